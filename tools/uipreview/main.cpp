// veltrane-ui-preview: renders one component of the UI packages to PNG, headless (SDL software
// renderer, no display), so a layout can be checked by eye.
//
//   veltrane-ui-preview UIMain -o main.png --page c1=9 --size 720x1280
//   veltrane-ui-preview RulesFit/UIAgeFit
//   veltrane-ui-preview UITop --page n83/c1=1 --play CashChange --at 0.2
#include <SDL.h>

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "RulesFit/RulesFitBinder.h"
#include "VeltranePackage/VeltranePackageBinder.h"
#include "core/Error.h"
#include "core/Log.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/SdlRenderer.h"
#include "ui/TextLayout.h"
#include "ui/UIConfig.h"
#include "ui/UIPackage.h"

namespace {

void SelectPage(GComponent& top, const std::string& spec) {
    const auto eq = spec.find('=');
    if (eq == std::string::npos) throw PlainError("--page wants SWITCH=N, e.g. c1=3 or n83/c1=1");
    std::string path = spec.substr(0, eq);
    const std::string page = spec.substr(eq + 1);
    GComponent* owner = &top;
    if (const auto slash = path.rfind('/'); slash != std::string::npos) {
        owner = dynamic_cast<GComponent*>(top.FindPath(path.substr(0, slash)));
        if (!owner) throw PlainError("no component at " + path.substr(0, slash));
        path = path.substr(slash + 1);
    }
    if (path.starts_with("m_")) path = path.substr(2);
    Controller* c = owner->GetController(path);
    if (!c) throw PlainError("no page switch " + path + " in " + owner->Path());
    const int idx = c->PageIndex(page);
    if (idx < 0) throw PlainError("page switch " + path + " has no page " + page);
    c->SetSelectedIndex(idx);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders a UI component to PNG without a display"};
    std::string component, out, size, assets, play;
    std::vector<std::string> pages, texts;
    float at = 10;
    app.add_option("component", component, "component name, or Package/Component")->required();
    app.add_option("-o,--output", out, "PNG file (default: COMPONENT.png)");
    app.add_option("--page", pages, "select a page: SWITCH=N, or PATH/SWITCH=N for a child's switch");
    app.add_option("--set", texts, "set a text: PATH=TEXT (PATH as n83/n24; TEXT may hold [color] tags)");
    app.add_option("--size", size, "window size WxH in pixels (default: the design size, or the component's own)");
    app.add_option("--assets", assets, "assets folder");
    app.add_option("--play", play, "play this animation of the component before drawing");
    app.add_option("--at", at, "seconds of the animation to play (default: to its end)");
    CLI11_PARSE(app, argc, argv);

    try {
        if (!assets.empty()) UIPackage::SetAssetsRoot(assets);
        std::string pkg = "VeltranePackage", name = component;
        if (const auto sep = component.find_first_of("/:"); sep != std::string::npos) {
            pkg = component.substr(0, sep);
            name = component.substr(sep + 1);
        }
        UIPackage::AddPackage("VeltranePackage");
        UIPackage::AddPackage("RulesFit");
        VeltranePackageBinder::BindAll();
        RulesFitBinder::BindAll();

        GRoot& root = GRoot::inst();
        auto* obj = dynamic_cast<GComponent*>(UIPackage::CreateObject(pkg, name));
        if (!obj) throw PlainError(component + " is not a component");
        const bool window = obj->Width() >= UIConfig::designWidth && obj->Height() >= UIConfig::designHeight * 0.9f;
        int w = static_cast<int>(UIConfig::designWidth), h = static_cast<int>(UIConfig::designHeight);
        constexpr int kPad = 24;
        if (!window) {
            w = static_cast<int>(obj->Width()) + 2 * kPad;
            h = static_cast<int>(obj->Height()) + 2 * kPad;
        }
        if (!size.empty() && std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2) throw PlainError("--size wants WxH");

        auto renderer = SdlRenderer::CreateSoftware(w, h);
        if (!renderer) return 1;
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
        for (const auto& p : pages) SelectPage(*obj, p);
        for (const auto& t : texts) {
            const auto eq = t.find('=');
            GObject* target = eq == std::string::npos ? nullptr : obj->FindPath(t.substr(0, eq));
            if (!target) throw PlainError("--set wants PATH=TEXT with PATH a child of " + component);
            target->SetText(t.substr(eq + 1));
        }
        root.Update(0);
        if (!play.empty()) {
            Transition* t = obj->GetTransition(play);
            if (!t) throw PlainError(component + " has no animation " + play);
            t->Play();
            for (float done = 0; done < at && t->Playing(); done += 1.f / 60) root.Update(1.f / 60);
        }
        root.Layout();
        renderer->BeginFrame(window ? Color{0x20, 0x24, 0x2C, 0xFF} : Color{0xD8, 0xD2, 0xC8, 0xFF});
        root.DrawFrame(*renderer);
        renderer->EndFrame();
        if (out.empty()) out = name + ".png";
        if (!renderer->SavePNG(out)) throw PlainError("cannot write " + out + ": " + SDL_GetError());
        std::cout << out << "\n";
        SetUIFonts(nullptr);
        Singletons::ResetAll();
        renderer.reset();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "veltrane-ui-preview: " << e.what() << "\n";
        return 1;
    }
}
