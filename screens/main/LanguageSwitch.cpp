#include "screens/main/LanguageSwitch.h"

#include <chrono>
#include <string_view>
#include <vector>

#include "core/Log.h"
#include "core/Scheduler.h"
#include "data/UIEventCenter.h"
#include "game/Language.h"
#include "people/GuideManager.h"
#include "screens/UIHandle.h"
#include "screens/main/UI_UIMain.h"
#include "screens/start/UI_UISystemOptions.h"
#include "ui/GRoot.h"

namespace {

// Puts `fresh` on the root in the place of `old`, which goes: full-screen, following the root's size,
// as ShowUI places a window, but at the old one's depth so that the windows keep their order.
void Replace(GComponent& old, GComponent& fresh) {
    GRoot& root = GRoot::inst();
    const int index = root.GetChildIndex(&old);
    old.RemoveUI();
    fresh.SetSize(root.Width(), root.Height());
    root.AddChildAt(&fresh, index < 0 ? root.NumChildren() : index);
    fresh.AddRelation(&root, RelSize);
}

void RebuildOptions(GComponent& old) {
    auto* options = UI_UISystemOptions::CreateInstance();
    options->name = UI_UISystemOptions::ScreenName;
    Replace(old, *options);
    options->Init();
}

void RebuildMain(GComponent& old) {
    auto& main = static_cast<UI_UIMain&>(old);
    auto* fresh = UI_UIMain::CreateInstance();
    fresh->name = UI_UIMain::ScreenName;
    fresh->TakeOver(main);  // reads the old screen before it goes
    const UI_UIMain::Shown shown = main.WhatIsShown();
    Replace(old, *fresh);
    fresh->ShowAgain(shown);
}

// The screens that are built again, by screen name; a running guide's page is built again in its place
// in the popup queue. Other windows keep what they show (a notice, a newspaper waiting in the queue):
// they are short-lived and show the texts they were opened with.
struct Rebuilder {
    std::string_view screen;
    void (*rebuild)(GComponent& old);
};
constexpr Rebuilder kRebuilders[] = {
    {UI_UIMain::ScreenName, RebuildMain},
    {UI_UISystemOptions::ScreenName, RebuildOptions},
};

// The page of a running guide, built again in its place in the popup queue.
void RebuildGuidePage() {
    auto& guides = GuideManager::Instance();
    if (!guides.OnGuiding() || !guides.GuideCom) return;
    const auto pages = guides.GuideCom->PageSwitch(GuideManager::PageSwitch);
    if (!pages) return;
    if (auto fresh = UIEventCenter::Instance().RebuildGuideUI(guides.OnGuideType, pages->selected, guides.GuideCom))
        guides.GuideCom = std::move(fresh);
}

}  // namespace

LanguageSwitch::LanguageSwitch() {
    connection_ = GameLanguage::Changed().Add([this](Lang) {
        if (pending_) return;
        pending_ = true;
        Scheduler::Instance().After(0, [this, alive = std::weak_ptr<int>(alive_)] {
            if (alive.expired()) return;
            pending_ = false;
            RebuildScreens();
        });
    });
}

LanguageSwitch::~LanguageSwitch() { GameLanguage::Changed().Remove(connection_); }

void LanguageSwitch::RebuildScreens() {
    const auto start = std::chrono::steady_clock::now();
    // By handle: a rebuild disposes what it replaces, and a set-up may open or close other windows.
    std::vector<UIHandle<GComponent>> screens;
    for (GObject* child : GRoot::inst().Children())
        if (auto* c = dynamic_cast<GComponent*>(child)) screens.emplace_back(c);
    for (const auto& handle : screens) {
        GComponent* screen = handle.get();
        if (!screen || screen->Parent() != &GRoot::inst()) continue;
        for (const Rebuilder& r : kRebuilders) {
            if (screen->name != r.screen) continue;
            try {
                r.rebuild(*screen);
            } catch (const std::exception& e) {
                Log::Error("the screen {} could not be built again: {}", r.screen, e.what());
            }
            break;
        }
    }
    try {
        RebuildGuidePage();
    } catch (const std::exception& e) {
        Log::Error("the guide's page could not be built again: {}", e.what());
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    Log::Info("the interface in {}: the screens on show built again in {:.0f} ms", Text::Code(Text::Current()),
              took.count());
}
