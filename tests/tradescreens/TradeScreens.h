#pragma once
// The trade, travel, item, research and places windows on the real UI package and the shipped
// configuration, without a display: a running game in South on 1 January 1997 with every manager
// loaded, the windows created directly on a 720x1280 UI root, and time moved by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "RulesFit/RulesFitBinder.h"
#include "VeltranePackage/VeltranePackageBinder.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/Scheduler.h"
#include "core/Singleton.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "game/GameSetup.h"
#include "tests/save/TempFolder.h"
#include "trade/ShopManager.h"
#include "trade/TransportManager.h"
#include "ui/GButton.h"
#include "ui/GRoot.h"
#include "ui/GTextField.h"
#include "ui/GTween.h"
#include "ui/UIPackage.h"

namespace tradescreens {

class TradeScreens : public ::testing::Test {
protected:
    void SetUp() override {
        Singletons::ResetAll();
        GameSetup::Install();
        Paths::SetDataFolder(folder.path());
        ConfigManager::UseConfigFile(std::string(VELTRANE_SOURCE_ASSETS) + "/config/Config.json");
        Random::Seed(7);
        data().Start();
        data().setArea(AreaName::South);
        TimeController::Instance().Start();
        TimeController::Instance().Init();
        UIPackage::SetAssetsRoot(VELTRANE_SOURCE_ASSETS);
        UIPackage::AddPackage("UIFUIGame");
        VeltranePackageBinder::BindAll();
        UIPackage::AddPackage("RulesFit");
        RulesFitBinder::BindAll();
        GRoot::inst().SetWindowSize(720, 1280);
    }
    void TearDown() override {
        GRoot::inst().RemoveChildren(true);
        FlushDisposedObjects();
        GTween::KillAll();
        Singletons::ResetAll();
        Random::Seed(1);
        Paths::SetDataFolder(std::nullopt);
    }

    TempFolder folder;

    static DataController& data() { return DataController::inst(); }
    static ShopManager& shop() { return ShopManager::Instance(); }
    static TransportManager& travel() { return TransportManager::Instance(); }
    static TimeController& clock() { return TimeController::Instance(); }
    static UIEventCenter& center() { return UIEventCenter::Instance(); }
    static std::int64_t Cash() { return data().getUserData().Cash; }

    // Real seconds pass: the UI's tweens and animations, the timers and the game clock, in frames.
    static void Advance(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            Scheduler::Instance().Advance(1.0 / 60);
            clock().Update(1.0f / 60);
            GRoot::inst().Update(1.0f / 60);
        }
        FlushDisposedObjects();
    }
    // A tap on a control, as a player's finger makes it.
    static void Tap(GObject* obj) {
        ASSERT_NE(obj, nullptr);
        GRoot::inst().LayoutPass();
        GRoot::inst().Click(obj);
        FlushDisposedObjects();
    }
    static GObject* Screen(const char* name) { return GRoot::inst().GetChild(name); }
    // The text of the notice on screen, empty when none is open.
    static std::string Notice() {
        auto* notice = dynamic_cast<GComponent*>(Screen("m_UI_UINotice"));
        GObject* text = notice ? notice->GetChild("n88") : nullptr;
        return text ? text->Text() : std::string();
    }
    // Replaces the current market by exactly these listings.
    static void SetMarket(std::initializer_list<Goods> listings) {
        shop().CurrentShopGoods->clear();
        for (const Goods& g : listings) shop().CurrentShopGoods->Set(g.Id, g);
    }
};

}  // namespace tradescreens
