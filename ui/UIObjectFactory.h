#pragma once
// Which class is made for a package item. A binder registers a creator per item address (URL); an
// item without one becomes the toolkit class of its kind (component, button, progress bar, ...).
#include <functional>
#include <string>
#include <string_view>

class GComponent;
class GObject;
struct ComponentDef;

class UIObjectFactory {
public:
    using Creator = std::function<GComponent*()>;
    static void SetPackageItemExtension(const std::string& url, Creator creator);
    [[nodiscard]] static bool HasExtension(const std::string& url);
    static void ClearExtensions();
    // The object for a component definition, not yet built (ConstructFromXML is the caller's next step).
    static GComponent* NewComponent(const ComponentDef& def);
    // A primitive child by kind name ("graph", "text", "list", ...); nothing for "component".
    static GObject* NewObject(std::string_view kind);
};
