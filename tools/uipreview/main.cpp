// veltrane-ui-preview: renders components of the UI packages to PNG, headless (SDL software
// renderer, no display), so a layout can be checked by eye.
//
//   veltrane-ui-preview UIMain -o main.png --page c1=9 --size 720x1280
//   veltrane-ui-preview RulesFit/UIAgeFit
//   veltrane-ui-preview UITop --set n20=12345 --play CashChange --at 0.2
//   veltrane-ui-preview --all previews/          (every component, one PNG each)
//   veltrane-ui-preview UIMain --lang en          (the component's English texts)
//   veltrane-ui-preview --sheet build/contact-sheet-en --lang en
//                                                 (every window on a few contact sheets, -1.png, -2.png …)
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
#include "core/Text.h"
#include "ui/GButton.h"
#include "ui/GComponent.h"
#include "ui/GRoot.h"
#include "ui/GTween.h"
#include "ui/SdlRenderer.h"
#include "ui/TextLayout.h"
#include "ui/UIConfig.h"
#include "ui/UIPackage.h"

namespace {

// One picture to draw. The page, text and path strings stay as the user typed them and are taken
// apart only in Draw, so a wrong one is reported there. Requests are plain values: ContactSheets
// copies one and adds a page to get the next picture.
struct Request {
    std::string pkg = "VeltranePackage", name, out, size, play;
    std::vector<std::string> pages, texts, greys, selects;
    // An upper limit in seconds, not a fixed length: Draw stops earlier when the animation ends,
    // and a looping one is cut off here.
    float at = 10;
};

// Splits at the first '=' and then at the last '/' before it. For "n83/c1=1" the page is "1", the
// owner is the component at n83 and the switch is c1; without a slash the switch belongs to the
// component itself.
void SelectPage(GComponent& top, const std::string& choice) {
    const auto eq = choice.find('=');
    if (eq == std::string::npos) throw PlainError("--page wants SWITCH=N, e.g. c1=3 or n83/c1=1");
    std::string path = choice.substr(0, eq);
    const std::string page = choice.substr(eq + 1);
    GComponent* owner = &top;
    if (const auto slash = path.rfind('/'); slash != std::string::npos) {
        owner = dynamic_cast<GComponent*>(top.FindPath(path.substr(0, slash)));
        if (!owner) throw PlainError("no component at " + path.substr(0, slash));
        path = path.substr(slash + 1);
    }
    // Accepts the field name from the generated binding classes as well, so m_c1 means c1. Only
    // the switch name is trimmed here, not the path before it.
    if (path.starts_with("m_")) path = path.substr(2);
    Controller* c = owner->GetController(path);
    if (!c) throw PlainError("no page switch " + path + " in " + owner->Path());
    const int idx = c->PageIndex(page);
    if (idx < 0) throw PlainError("page switch " + path + " has no page " + page);
    c->SetSelectedIndex(idx);
}

// Draws the request headless; the renderer holds the picture.
std::unique_ptr<SdlRenderer> Draw(const Request& q) {
    // Each drawing starts from fresh singletons, so a picture cannot depend on the one before it.
    // The game setup is installed and the root fetched only after the reset.
    Singletons::ResetAll();
    GameSetup::Install();
    GRoot& root = GRoot::inst();
    auto* obj = dynamic_cast<GComponent*>(UIPackage::CreateObject(q.pkg, q.name));
    if (!obj) throw PlainError(q.name + " is not a component");
    // Counts as a window from the full design width and nine tenths of the design height, so
    // slightly shorter screens qualify too. With a design height of 1280 the limit would be about
    // 1152. The choice decides canvas size, scaling and backdrop below.
    const bool window = obj->Width() >= UIConfig::designWidth && obj->Height() >= UIConfig::designHeight * 0.9f;
    int w = static_cast<int>(UIConfig::designWidth), h = static_cast<int>(UIConfig::designHeight);
    constexpr int kPad = 24;
    if (!window) {
        // The margin is added on both sides: a part of 100 by 40 gets a canvas of 148 by 88.
        w = static_cast<int>(obj->Width()) + 2 * kPad;
        h = static_cast<int>(obj->Height()) + 2 * kPad;
    }
    // Both numbers must be read, so "720" alone is refused. The given size replaces the computed
    // one for windows and parts alike, but a part is still drawn at scale 1.
    if (!q.size.empty() && std::sscanf(q.size.c_str(), "%dx%d", &w, &h) != 2) throw PlainError("--size wants WxH");

    auto renderer = SdlRenderer::CreateSoftware(w, h);
    if (!renderer) throw PlainError("no software renderer");
    // The font library belongs to this renderer but is used through a global pointer. It is set
    // before the component is shown and laid out, and cleared at the end because the caller
    // decides when the renderer dies.
    SetUIFonts(&renderer->FontLibrary());
    if (window) {
        // The root gets its size before the window opens, so the window is shown at the final
        // size.
        root.SetWindowSize(w, h);
        obj->ShowUI();
    } else {
        // A part (a button, a list item) is shown at its own size on a neutral backdrop.
        root.SetWindowSizeScaled(w, h, 1);
        root.AddChild(obj);
        // Matches the margin added to the canvas, which centres the part.
        obj->SetXY(kPad, kPad);
    }
    // Pages are switched first; texts, greyed and selected states follow, so that a page change
    // cannot overwrite them.
    for (const auto& p : q.pages) SelectPage(*obj, p);
    for (const auto& t : q.texts) {
        // Only the first '=' separates, so the text may contain more of them. A missing '=' and an
        // unknown path both end in the same error.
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
        // A button in Common mode becomes a Check button so that it can hold the selected state;
        // buttons in other modes keep theirs.
        if (button->mode == ButtonMode::Common) button->mode = ButtonMode::Check;
        button->SetSelected(true);
    }
    // A step of zero length brings the tree up to date without using up any time of the animation
    // started below.
    root.Update(0);
    if (!q.play.empty()) {
        Transition* t = obj->GetTransition(q.play);
        if (!t) throw PlainError(q.name + " has no animation " + q.play);
        t->Play();
        // Time advances in fixed steps of a sixtieth of a second rather than by the clock, so the
        // same request gives the same frame on any machine. With --at 0.5 that is about 30 steps;
        // with --at 0 the animation is started but not advanced.
        for (float done = 0; done < q.at && t->Playing(); done += 1.f / 60) root.Update(1.f / 60);
    }
    // Laid out again after the last change, so that the picture shows the final texts, pages and
    // animation state.
    root.Layout();
    renderer->BeginFrame(window ? Color{0x20, 0x24, 0x2C, 0xFF} : Color{0xD8, 0xD2, 0xC8, 0xFF});
    root.DrawFrame(*renderer);
    renderer->EndFrame();
    // Tweens go first, because those still running may refer to objects of the tree that the reset
    // takes down. The fonts are released last; the finished pixels stay in the renderer's surface.
    GTween::KillAll();
    Singletons::ResetAll();
    SetUIFonts(nullptr);
    return renderer;
}

// Draw throws before anything is written, so a request that cannot be drawn leaves an existing
// file as it was.
void Render(const Request& q) {
    auto renderer = Draw(q);
    if (!renderer->SavePNG(q.out)) throw PlainError("cannot write " + q.out + ": " + SDL_GetError());
}

// Every window (a component the size of the screen) drawn at half size, eight to a sheet with its name
// under each, into PREFIX-1.png, PREFIX-2.png …; with everyPage, each page of a window's first page switch
// is a picture of its own (the main screen's always are: they are its tabs).
int ContactSheets(const std::string& prefix, bool everyPage) {
    std::vector<Request> shots;
    for (const auto& p : UIPackage::Packages())
        for (const auto& n : p->Def().order) {
            const ComponentDef* def = p->Find(n);
            // The same limits as in Draw, so what is picked here is also treated as a window
            // there.
            if (def->abstract || def->width < UIConfig::designWidth || def->height < UIConfig::designHeight * 0.9f) continue;
            Request one;
            one.pkg = p->Name();
            one.name = n;
            shots.push_back(one);
            if ((everyPage || n == "UIMain") && !def->controllers.empty()) {
                const ControllerDef& c = def->controllers.front();
                for (std::size_t i = 0; i < c.pages.size(); ++i) {
                    // The plain shot pushed above already shows the page selected at the start. A
                    // switch with four pages starting on page 0 therefore adds shots for pages 1,
                    // 2 and 3 only.
                    if (static_cast<int>(i) == c.selected) continue;
                    Request page = one;
                    page.pages.push_back(c.name + "=" + std::to_string(i));
                    shots.push_back(page);
                }
            }
        }
    constexpr int kCols = 4, kRows = 2, kTileW = 360, kTileH = 640, kLabel = 36, kGap = 12;
    // The extra gap closes the right and bottom edges: 4 * (360 + 12) + 12 = 1500 wide and 2 *
    // (640 + 36 + 12) + 12 = 1388 high.
    constexpr int kSheetW = kCols * (kTileW + kGap) + kGap, kSheetH = kRows * (kTileH + kLabel + kGap) + kGap;
    int failed = 0;
    const std::size_t perSheet = kCols * kRows;
    // The last sheet may be partly filled: 17 shots make sheets of 8, 8 and 1. Without shots no
    // file is written and the result is 0.
    for (std::size_t first = 0, sheetNo = 1; first < shots.size(); first += perSheet, ++sheetNo) {
        auto sheet = SdlRenderer::CreateSoftware(kSheetW, kSheetH);
        if (!sheet) throw PlainError("no software renderer");
        // Names are collected instead of drawn at once, since each call of Draw leaves the global
        // font library unset.
        std::vector<std::pair<std::string, SDL_Rect>> labels;
        // An empty frame fills the sheet with its background. It must come before the pictures are
        // copied, or it would wipe them out.
        sheet->BeginFrame(Color{0x30, 0x34, 0x3C, 0xFF});
        sheet->EndFrame();
        for (std::size_t k = first; k < std::min(shots.size(), first + perSheet); ++k) {
            // Tiles fill row by row. The sixth shot of a sheet has offset 5, so column 1 and row
            // 1, and lands at x = 12 + 372 = 384 and y = 12 + 688 = 700.
            const int col = static_cast<int>(k - first) % kCols, row = static_cast<int>(k - first) / kCols;
            SDL_Rect dst{kGap + col * (kTileW + kGap), kGap + row * (kTileH + kLabel + kGap), kTileW, kTileH};
            std::string label = shots[k].name + (shots[k].pages.empty() ? "" : " " + shots[k].pages.front());
            try {
                // Exactly twice the tile in both directions, so the scaled copy halves the picture
                // without distorting it.
                shots[k].size = "720x1280";
                auto shot = Draw(shots[k]);
                SDL_BlitScaled(shot->Surface(), nullptr, sheet->Surface(), &dst);
            } catch (const std::exception& e) {
                // A failed picture leaves its tile empty and is marked in its label; the rest of
                // the sheet goes on, and the count turns the exit code to 1.
                std::cerr << shots[k].pkg << "/" << shots[k].name << ": " << e.what() << "\n";
                label += " (failed)";
                ++failed;
            }
            labels.emplace_back(label, SDL_Rect{dst.x, dst.y + kTileH + 4, kTileW, kLabel});
        }
        // The names go on last: the sheet's renderer draws into the same pixels the pictures were copied to.
        SetUIFonts(&sheet->FontLibrary());
        for (const auto& [text, at] : labels)
            sheet->DrawText(text, 22, true, {static_cast<float>(at.x), static_cast<float>(at.y)}, Color{0xF0, 0xF0, 0xF0, 0xFF});
        sheet->EndFrame();
        SetUIFonts(nullptr);
        const std::string out = prefix + "-" + std::to_string(sheetNo) + ".png";
        // Unlike a single failed picture, a sheet that cannot be saved ends the whole command.
        if (!sheet->SavePNG(out)) throw PlainError("cannot write " + out + ": " + SDL_GetError());
        std::cout << out << "\n";
    }
    return failed ? 1 : 0;
}

}  // namespace

// Sets up language, packages and bindings once, then takes one of three ways: contact sheets, all
// components, or a single one. Returns 0 on success, 1 when something could not be drawn or
// written, and 2 when not exactly one of the three was asked for.
int main(int argc, char** argv) {
    const SingletonsTeardown teardown;
    CLI::App app{"Renders UI components to PNG without a display"};
    Request q;
    std::string component, assets, all, sheet, lang = "zh";
    bool everyPage = false;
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
    app.add_option("--sheet", sheet, "render every window onto contact sheets PREFIX-1.png, PREFIX-2.png …");
    app.add_flag("--every-page", everyPage, "on the contact sheets, each page of a window's first page switch too");
    app.add_option("--lang", lang, "the interface language of the texts: zh (default) or en")->check(CLI::IsMember({"zh", "en"}));
    CLI11_PARSE(app, argc, argv);
    if (static_cast<int>(!component.empty()) + static_cast<int>(!all.empty()) + static_cast<int>(!sheet.empty()) != 1) {
        std::cerr << "veltrane-ui-preview: give a COMPONENT, --all DIR or --sheet PREFIX\n";
        return 2;
    }
    // The option check lets only zh and en through, so the parsed language is used without a test.
    // It is set before the packages are loaded and any component is created.
    Text::SetCurrent(*Text::Parse(lang));
    try {
        // The root must be set before the packages are added, as they are looked up from it.
        if (!assets.empty()) UIPackage::SetAssetsRoot(assets);
        UIPackage::AddPackage("VeltranePackage");
        UIPackage::AddPackage("RulesFit");
        // The generated classes are registered before the first component is created, so that
        // components are made as those classes.
        VeltranePackageBinder::BindAll();
        RulesFitBinder::BindAll();
        if (!sheet.empty()) {
            // A prefix without a folder has an empty parent path, and there is nothing to create
            // then.
            if (const auto dir = std::filesystem::path(sheet).parent_path(); !dir.empty()) std::filesystem::create_directories(dir);
            return ContactSheets(sheet, everyPage);
        }
        if (!all.empty()) {
            std::filesystem::create_directories(all);
            int failed = 0;
            for (const auto& p : UIPackage::Packages())
                for (const auto& n : p->Def().order) {
                    if (p->Find(n)->abstract) continue;
                    Request one;
                    one.pkg = p->Name();
                    one.name = n;
                    // Components of the game package keep their bare name and others get the
                    // package in front, as in RulesFit_UIAgeFit.png, so equal names in the two
                    // packages do not overwrite each other.
                    one.out = (std::filesystem::path(all) / (p->Name() == "VeltranePackage" ? n : p->Name() + "_" + n)).string() + ".png";
                    // Caught per component, so one that fails is reported and the others are still
                    // rendered.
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
        // Either separator works, and the first one counts. Without one, the request keeps its
        // default package, VeltranePackage.
        if (const auto sep = component.find_first_of("/:"); sep != std::string::npos) {
            q.pkg = component.substr(0, sep);
            q.name = component.substr(sep + 1);
        } else {
            q.name = component;
        }
        // The default name leaves out the package and puts the file in the current directory.
        if (q.out.empty()) q.out = q.name + ".png";
        Render(q);
        std::cout << q.out << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "veltrane-ui-preview: " << e.what() << "\n";
        return 1;
    }
}
