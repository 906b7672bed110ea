// veltrane-ui-preview: renders components of the UI packages to PNG, headless (SDL software
// renderer, no display), so a layout can be checked by eye.
//
//   veltrane-ui-preview UIMain -o main.png --page c1=9 --size 720x1280
//   veltrane-ui-preview RulesFit/UIAgeFit
//   veltrane-ui-preview UITop --set n20=12345 --play CashChange --at 0.2
//   veltrane-ui-preview --all previews/          (every component, one PNG each)
#include <SDL.h>

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "game/GameSetup.h"
#include "RulesFit/RulesFitBinder.h"
#include "VeltranePackage/VeltranePackageBinder.h"
#include "core/Error.h"
#include "core/Log.h"
#include "core/Singleton.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"
#include "ui/SdlRenderer.h"
#include "ui/TextLayout.h"
#include "ui/UIConfig.h"
#include "ui/UIPackage.h"

namespace {

// What to draw and where to write it. An empty size or play means the default size or no
// animation; the --all loop fills in only pkg, name and out.
struct Request {
    std::string pkg = "VeltranePackage", name, out, size, play;
    std::vector<std::string> pages, texts, greys, selects;
    // An upper limit in seconds: an animation that ends sooner stops the loop in Render, and a
    // longer or endless one is cut off here.
    float at = 10;
};

// Splits at the first '=' and then at the last '/': "n83/c1=1" selects page 1 of switch c1 in
// child n83, while "c1=3" acts on the component itself. Each part that cannot be resolved throws,
// so a mistyped option does not yield a misleading picture.
void SelectPage(GComponent& top, const std::string& choice) {
    const auto eq = choice.find('=');
    if (eq == std::string::npos) throw PlainError("--page wants SWITCH=N, e.g. c1=3 or n83/c1=1");
    std::string path = choice.substr(0, eq);
    const std::string page = choice.substr(eq + 1);
    GComponent* owner = &top;
    if (const auto slash = path.rfind('/'); slash != std::string::npos) {
        // The cast also gives null when the path leads to something that is not a component and so
        // has no switches.
        owner = dynamic_cast<GComponent*>(top.FindPath(path.substr(0, slash)));
        if (!owner) throw PlainError("no component at " + path.substr(0, slash));
        path = path.substr(slash + 1);
    }
    // Lets a name be copied from the generated classes, whose fields carry the prefix: m_c1
    // becomes c1.
    if (path.starts_with("m_")) path = path.substr(2);
    Controller* c = owner->GetController(path);
    if (!c) throw PlainError("no page switch " + path + " in " + owner->Path());
    const int idx = c->PageIndex(page);
    if (idx < 0) throw PlainError("page switch " + path + " has no page " + page);
    c->SetSelectedIndex(idx);
}

// Draws one component from a clean start: install the game's setup, create the object, size the
// canvas, attach it to the root, apply the requested state, run the animation, then lay out and
// save. The state must be applied after creation and before the first update. Any problem is
// thrown to main.
void Render(const Request& q) {
    // The --all loop calls this repeatedly in one process, so state of the previous picture must
    // not carry over. The root is fetched only after this.
    Singletons::ResetAll();
    GameSetup::Install();
    GRoot& root = GRoot::inst();
    auto* obj = dynamic_cast<GComponent*>(UIPackage::CreateObject(q.pkg, q.name));
    if (!obj) throw PlainError(q.name + " is not a component");
    // Something at least as wide as the design and 90% as high counts as a full window; with a
    // design height of 1000 that means 900 or more. Anything smaller is drawn as a part.
    const bool window = obj->Width() >= UIConfig::designWidth && obj->Height() >= UIConfig::designHeight * 0.9f;
    int w = static_cast<int>(UIConfig::designWidth), h = static_cast<int>(UIConfig::designHeight);
    constexpr int kPad = 24;
    // A part gets a margin of 24 pixels on each side: 100x40 makes a 148x88 canvas.
    if (!window) {
        w = static_cast<int>(obj->Width()) + 2 * kPad;
        h = static_cast<int>(obj->Height()) + 2 * kPad;
    }
    // Overrides either default, and both numbers must be read: "720" alone converts one and
    // throws. For a part it changes the canvas, not the part's own size.
    if (!q.size.empty() && std::sscanf(q.size.c_str(), "%dx%d", &w, &h) != 2) throw PlainError("--size wants WxH");

    auto renderer = SdlRenderer::CreateSoftware(w, h);
    if (!renderer) throw PlainError("no software renderer");
    // The font library belongs to the renderer, a local of this function, so the pointer has to be
    // cleared before returning.
    SetUIFonts(&renderer->FontLibrary());
    if (window) {
        root.SetWindowSize(w, h);
        obj->ShowUI();
    } else {
        // A part (a button, a list item) is shown at its own size on a neutral backdrop.
        root.SetWindowSizeScaled(w, h, 1);
        root.AddChild(obj);
        obj->SetXY(kPad, kPad);
    }
    // Pages come first, so the texts, greys and selections set afterwards stand where both touch
    // the same child.
    for (const auto& p : q.pages) SelectPage(*obj, p);
    for (const auto& t : q.texts) {
        // Only the first '=' separates, so TEXT may contain more of them. A missing '=' and an
        // unknown path both end in the error below.
        const auto eq = t.find('=');
        GObject* target = eq == std::string::npos ? nullptr : obj->FindPath(t.substr(0, eq));
        if (!target) throw PlainError("--set wants PATH=TEXT with PATH a child of " + q.name);
        target->SetText(t.substr(eq + 1));
    }
    auto find = [&](const std::string& path) {
        GObject* o = obj->FindPath(path);
        if (!o) throw PlainError("no child " + path + " in " + q.name);
        return o;
    };
    for (const auto& g : q.greys) find(g)->SetGrayed(true);
    for (const auto& b : q.selects) {
        auto* button = dynamic_cast<GButton*>(find(b));
        if (!button) throw PlainError(b + " is not a button");
        // Changed before the selection, so that SetSelected acts on a Check button rather than a
        // Common one; buttons of other modes keep theirs.
        if (button->mode == ButtonMode::Common) button->mode = ButtonMode::Check;
        button->SetSelected(true);
    }
    root.Update(0);
    if (!q.play.empty()) {
        Transition* t = obj->GetTransition(q.play);
        if (!t) throw PlainError(q.name + " has no animation " + q.play);
        t->Play();
        // Advances in steps of a sixtieth of a second, as frames would: --at 0.5 takes about 30
        // updates. With --at 0 the animation is started but not advanced.
        for (float done = 0; done < q.at && t->Playing(); done += 1.f / 60) root.Update(1.f / 60);
    }
    // Laid out again after the animation, which may have moved or resized things since the last
    // update.
    root.Layout();
    renderer->BeginFrame(window ? Color{0x20, 0x24, 0x2C, 0xFF} : Color{0xD8, 0xD2, 0xC8, 0xFF});
    root.DrawFrame(*renderer);
    renderer->EndFrame();
    if (!renderer->SavePNG(q.out)) throw PlainError("cannot write " + q.out + ": " + SDL_GetError());
    // --at can leave an animation half played, so its tweens are ended before the singletons are
    // reset. The fonts are detached last, while the renderer still exists.
    GTween::KillAll();
    Singletons::ResetAll();
    SetUIFonts(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    const SingletonsTeardown teardown;
    CLI::App app{"Renders UI components to PNG without a display"};
    Request q;
    std::string component, assets, all;
    app.set_version_flag("--version", std::string("veltrane-ui-preview ") + VELTRANE_VERSION);
    app.add_option("component", component, "component name, or Package/Component");
    app.add_option("-o,--output", q.out, "PNG file (default: COMPONENT.png)");
    app.add_option("--page", q.pages, "select a page: SWITCH=N, or PATH/SWITCH=N for a child's switch");
    app.add_option("--set", q.texts, "set a text: PATH=TEXT (PATH as n83/n24; TEXT may hold [color] tags)");
    app.add_option("--grey", q.greys, "grey out this child (PATH)");
    app.add_option("--select", q.selects, "show this button selected (PATH)");
    app.add_option("--size", q.size, "window size WxH in pixels (default: the design size, or the component's own)");
    app.add_option("--assets", assets, "assets folder");
    app.add_option("--play", q.play, "play this animation of the component before drawing");
    app.add_option("--at", q.at, "seconds of the animation to play (default: to its end)");
    app.add_option("--all", all, "render every component of both packages into this folder");
    CLI11_PARSE(app, argc, argv);
    // True when both are given or neither is: exactly one must be present. Exit code 2 keeps this
    // apart from a failure to render, which gives 1.
    if (component.empty() == all.empty()) {
        std::cerr << "veltrane-ui-preview: give a COMPONENT or --all DIR\n";
        return 2;
    }
    try {
        // The root has to be known before the packages are added, and the classes bound before
        // Render creates any object.
        if (!assets.empty()) UIPackage::SetAssetsRoot(assets);
        UIPackage::AddPackage("VeltranePackage");
        UIPackage::AddPackage("RulesFit");
        VeltranePackageBinder::BindAll();
        RulesFitBinder::BindAll();
        if (!all.empty()) {
            std::filesystem::create_directories(all);
            int failed = 0;
            for (const auto& p : UIPackage::Packages())
                for (const auto& n : p->Def().order) {
                    if (p->Find(n)->abstract) continue;
                    // A new request for each component, so --page, --set, --size and the like have
                    // no effect with --all.
                    Request one;
                    one.pkg = p->Name();
                    one.name = n;
                    // Components of the other package get its name in front, as in
                    // RulesFit_UIAgeFit.png, so equal names in the two packages do not overwrite
                    // each other.
                    one.out = (std::filesystem::path(all) / (p->Name() == "VeltranePackage" ? n : p->Name() + "_" + n)).string() + ".png";
                    // Caught for each component, so one that fails is reported and counted while
                    // the rest are still drawn; any failure makes the exit code 1.
                    try {
                        Render(one);
                        std::cout << one.out << "\n";
                    } catch (const std::exception& e) {
                        std::cerr << p->Name() << "/" << n << ": " << e.what() << "\n";
                        ++failed;
                    }
                }
            return failed ? 1 : 0;
        }
        // "RulesFit/UIAgeFit" splits into package and component, and ':' works as well; a bare
        // name stays in the default VeltranePackage.
        if (const auto sep = component.find_first_of("/:"); sep != std::string::npos) {
            q.pkg = component.substr(0, sep);
            q.name = component.substr(sep + 1);
        } else {
            q.name = component;
        }
        // Uses the name without its package, so RulesFit/UIAgeFit is written to UIAgeFit.png in
        // the current folder.
        if (q.out.empty()) q.out = q.name + ".png";
        Render(q);
        std::cout << q.out << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "veltrane-ui-preview: " << e.what() << "\n";
        return 1;
    }
}
