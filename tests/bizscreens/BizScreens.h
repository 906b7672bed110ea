#pragma once
// The business windows on the real UI package, headless: a fresh game on an in-memory store with the
// shipped configuration, the player in East on 1 January 1997 with the clock's Init run (every manager
// loaded as in a run), the UI root at the phone's design size, and the game's window table building the
// windows the rules open. Shot(name) renders the root to $BIZ_SHOTS/name.png when that is set, for
// looking at the windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "RulesFit/RulesFitBinder.h"
#include "VeltranePackage/VeltranePackageBinder.h"
#include "screens/main/UI_UINotice.h"
#include "screens/WindowRegistry.h"
#include "core/DeviceClock.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/Scheduler.h"
#include "core/Singleton.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigLoader.h"
#include "game/GameSetup.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "people/GuideManager.h"
#include "screens/main/FGUIManager.h"
#include "tests/save/TempFolder.h"
#include "ui/GButton.h"
#include "ui/GRoot.h"
#include "ui/GTextField.h"
#include "ui/GTween.h"
#include "ui/SdlRenderer.h"
#include "ui/TextLayout.h"
#include "ui/UIPackage.h"

namespace biz_test {

class BizScreens : public ::testing::Test {
protected:
    void SetUp() override {
        Singletons::ResetAll();
        GameSetup::Install();
        Paths::SetDataFolder(folder.path());
        DeviceClock::Use(std::make_unique<ManualDeviceClock>(
            DeviceTime{std::chrono::system_clock::time_point(std::chrono::seconds(1614859200)), 480}));
        ConfigManager::UseConfig(ConfigLoader::LoadConfigOrThrow(std::string(VELTRANE_SOURCE_ASSETS) + "/config/Config.json"));
        Random::Seed(7);
        UIPackage::SetAssetsRoot(VELTRANE_SOURCE_ASSETS);
        UIPackage::AddPackage("UIFUIGame");
        VeltranePackageBinder::BindAll();
        UIPackage::AddPackage("RulesFit");
        RulesFitBinder::BindAll();
        GRoot::inst().SetWindowSize(720, 1280);
        UIEventCenter::Instance().SetWindowFactory(WindowRegistry::Game().MakeFactory());
        auto& data = DataController::inst();
        data.Start();
        data.SetBornArea(AreaName::East);
        data.setArea(AreaName::East);
        TimeController::Instance().Start();
        TimeController::Instance().Init();
        UIEventCenter::Instance().Init();  // as the main screen does once its pages are set up
        // The guides of other areas are done; the project and company guides stay, for the red dots.
        for (GuideType g : {GuideType::Shop, GuideType::Invite, GuideType::Distrubute, GuideType::Friend, GuideType::Research})
            GuideManager::Instance().FinishGuide(g);
    }
    void TearDown() override {
        GRoot::inst().RemoveChildren(true);
        FlushDisposedObjects();
        GTween::KillAll();
        Singletons::ResetAll();
        DeviceClock::Use(nullptr);
        Random::Seed(1);
        Paths::SetDataFolder(std::nullopt);
    }

    static DataController& Data() { return DataController::inst(); }
    static std::int64_t Cash() { return Data().getUserData().Cash; }
    static void SetCash(std::int64_t cash) { Data().setCash(cash); }
    static UIEventCenter& Center() { return UIEventCenter::Instance(); }

    // Frames pass: timers, then the UI's per-frame work; removed windows are freed.
    static void Frames(double seconds = 0.1) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            Scheduler::Instance().Advance(0.05);
            GRoot::inst().Update(0.05f);
        }
        GRoot::inst().Layout();
        FlushDisposedObjects();
    }
    // Game days pass as the clock passes them (queued windows show up as they would).
    static void Days(int n) {
        for (int i = 0; i < n; ++i) {
            TimeController::Instance().PassOneDay();
            Frames(0.6);
        }
    }

    // Closes the queued windows that come before `wanted` (the month's newspaper and the like), as a player
    // would, so that the window under test is the one on screen.
    static void CloseQueuedBefore(UIWindowType wanted) {
        auto& center = Center();
        for (int guard = 0; guard < 32; ++guard) {
            auto it = std::find_if(center.WindowDic.begin(), center.WindowDic.end(), [](const auto& e) { return !e.second.empty(); });
            if (it == center.WindowDic.end() || it->first >= wanted) return;
            const UIWindowType type = it->first;
            it->second.front()->RemoveUI();
            center.CloseWindowCallBack(type);
            Frames(0.6);
        }
    }

    template <class W>
    static W* OnScreen(std::string_view name = {}) {
        GRoot& root = GRoot::inst();
        for (int i = root.NumChildren() - 1; i >= 0; --i)
            if (auto* w = dynamic_cast<W*>(root.GetChildAt(i)); w && (name.empty() || w->name == name)) return w;
        return nullptr;
    }
    // The text of the notice on screen, empty when none is shown.
    static std::string Notice() {
        auto* notice = OnScreen<UI_UINotice>();
        return notice ? notice->m_n88->Text() : std::string();
    }
    static void CloseNotice() {
        if (auto* notice = OnScreen<UI_UINotice>()) Tap(notice->m_n87);
        Frames();
    }
    // A real tap at the centre of the control.
    static void Tap(GObject* control) {
        ASSERT_NE(control, nullptr);
        GRoot::inst().Layout();
        GRoot::inst().Click(control);
        Frames();
    }

    void Shot(const std::string& name, int width = 720, int height = 1280) {
        const char* dir = std::getenv("BIZ_SHOTS");
        if (!dir || !*dir) return;
        GRoot& root = GRoot::inst();
        auto renderer = SdlRenderer::CreateSoftware(width, height);
        ASSERT_TRUE(renderer);
        SetUIFonts(&renderer->FontLibrary());
        root.SetWindowSize(width, height);
        root.Update(0);
        root.Layout();
        renderer->BeginFrame(Color{0x20, 0x24, 0x2C, 0xFF});
        root.DrawFrame(*renderer);
        renderer->EndFrame();
        std::filesystem::create_directories(dir);
        renderer->SavePNG((std::filesystem::path(dir) / (name + ".png")).string());
        root.SetWindowSize(720, 1280);
        SetUIFonts(nullptr);
    }

    TempFolder folder;
};

}  // namespace biz_test
