/*
 * Chooses the class to instantiate for a component definition or a child element. Registered
 * creators, looked up by address, come before the built-in kinds. The objects are returned as raw
 * pointers for the caller to own and build.
 */
#include "ui/UIObjectFactory.h"

#include <unordered_map>

#include "ui/GButton.h"
#include "ui/GComboBox.h"
#include "ui/GGraph.h"
#include "ui/GGroup.h"
#include "ui/GImage.h"
#include "ui/GLabel.h"
#include "ui/GList.h"
#include "ui/GLoader.h"
#include "ui/GMovieClip.h"
#include "ui/GProgressBar.h"
#include "ui/GScrollBar.h"
#include "ui/GSlider.h"
#include "ui/GTextField.h"
#include "ui/GTextInput.h"
#include "ui/PackageFormat.h"

namespace {
// Created on first use, so registration works even from another file's static initialiser.
std::unordered_map<std::string, UIObjectFactory::Creator>& Extensions() {
    static std::unordered_map<std::string, UIObjectFactory::Creator> m;
    return m;
}
}  // namespace

// Registering an address again replaces its creator.
void UIObjectFactory::SetPackageItemExtension(const std::string& url, Creator creator) { Extensions()[url] = std::move(creator); }
bool UIObjectFactory::HasExtension(const std::string& url) { return Extensions().count(url) > 0; }
void UIObjectFactory::ClearExtensions() { Extensions().clear(); }

GComponent* UIObjectFactory::NewComponent(const ComponentDef& def) {
    auto it = Extensions().find(def.Url());
    // An empty creator counts as registered for HasExtension, but is skipped here in favour of the
    // kind.
    if (it != Extensions().end() && it->second) return it->second();
    const std::string& k = def.kind;
    if (k == "button") return new GButton();
    if (k == "label") return new GLabel();
    if (k == "progress") return new GProgressBar();
    if (k == "slider") return new GSlider();
    if (k == "combobox") return new GComboBox();
    if (k == "scrollbar") return new GScrollBar();
    // Unknown kinds fall back to a plain component, without an error.
    return new GComponent();
}

// Matches exact, case-sensitive names. Unlike NewComponent it has no fallback, so callers must
// handle null.
GObject* UIObjectFactory::NewObject(std::string_view k) {
    if (k == "graph") return new GGraph();
    if (k == "image") return new GImage();
    if (k == "text") return new GTextField();
    if (k == "richtext") return new GRichTextField();
    if (k == "input") return new GTextInput();
    if (k == "loader") return new GLoader();
    if (k == "list") return new GList();
    if (k == "group") return new GGroup();
    if (k == "movieclip") return new GMovieClip();
    return nullptr;
}
