#pragma once
// A fresh game for the people tests: an in-memory store with the new-game records, the small people
// configuration (tests/data/people/config: four legend persons, a few outcomes per action, one event of
// each kind and a handful of trigger events at the four places), the player in East on 1 January 1997, a
// device clock that stands still, and the clock's start-up and Init run, so that every manager of the game
// is loaded as in a real run. Windows the rules ask for are recorded.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "business/ProjectManager.h"
#include "business/StaffManager.h"
#include "core/DeviceClock.h"
#include "core/Paths.h"
#include "core/Random.h"
#include "core/Singleton.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigLoader.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "people/EventManager.h"
#include "people/FriendManager.h"
#include "people/GuideManager.h"
#include "people/InviteManager.h"
#include "people/PeoplePages.h"
#include "people/RumorManager.h"
#include "platform/rules/umengController.h"
#include "tests/save/TempFolder.h"
#include "trade/Buff.h"
#include "trade/BuffManager.h"
#include "trade/ItemManager.h"
#include "trade/ShopManager.h"
#include "game/GameSetup.h"

namespace people_test {

inline Config PeopleConfig() {
    return ConfigLoader::LoadConfigOrThrow(std::string(VELTRANE_TEST_DATA) + "/people/config/Config.json");
}

// Records what the rules asked of the UI; a guide window reports a page switch with `pages` pages.
class Windows final : public UIWindowFactory {
public:
    struct Window final : UIWindow {
        std::string windowClass;
        UIWindowArgs args;
        int pages = 0;
        bool removed = false;
        void ShowUI() override {}
        void RemoveUI() override { removed = true; }
        [[nodiscard]] std::optional<Pages> PageSwitch(std::string_view name) const override {
            if (name != "c1" || pages == 0 || args.empty()) return std::nullopt;
            return Pages{pages, args.front()};
        }
    };
    std::shared_ptr<UIWindow> Create(const std::string& windowClass, const UIWindowArgs& args) override {
        auto w = std::make_shared<Window>();
        w->windowClass = windowClass;
        w->args = args;
        if (windowClass.rfind("UI_UIGuide", 0) == 0) w->pages = guidePages;
        made.push_back(w);
        return w;
    }
    // The classes asked for, in order.
    [[nodiscard]] std::vector<std::string> Classes() const {
        std::vector<std::string> out;
        for (const auto& w : made) out.push_back(w->windowClass);
        return out;
    }
    [[nodiscard]] int Count(const std::string& windowClass) const {
        int n = 0;
        for (const auto& w : made) n += w->windowClass == windowClass;
        return n;
    }
    int guidePages = 4;
    std::vector<std::shared_ptr<Window>> made;
};

class PeopleWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Singletons::ResetAll();
        GameSetup::Install();
        Paths::SetDataFolder(folder.path());
        // 2021-03-04 12:00:00 UTC, shown at +08:00
        auto manual = std::make_unique<ManualDeviceClock>(
            DeviceTime{std::chrono::system_clock::time_point(std::chrono::seconds(1614859200)), 480});
        deviceClock = manual.get();
        DeviceClock::Use(std::move(manual));
        ConfigManager::UseConfig(Configure(PeopleConfig()));
        Random::Seed(7);
        windows = std::make_shared<Windows>();
        center().SetWindowFactory(windows);
        data().Start();
        data().SetBornArea(AreaName::East);
        data().setArea(AreaName::East);
        clock().Start();
        clock().Init();
        umengController::instance().umengLogin();
    }
    void TearDown() override {
        Singletons::ResetAll();
        DeviceClock::Use(nullptr);
        Random::Seed(1);
        Paths::SetDataFolder(std::nullopt);
    }
    // A test's own change of the fixture configuration, before it is installed.
    virtual Config Configure(Config config) { return config; }

    TempFolder folder;
    std::shared_ptr<Windows> windows;
    ManualDeviceClock* deviceClock = nullptr;  // owned by DeviceClock

    static DataController& data() { return DataController::inst(); }
    static TimeController& clock() { return TimeController::Instance(); }
    static UIEventCenter& center() { return UIEventCenter::Instance(); }
    static FriendManager& friends() { return FriendManager::Instance(); }
    static InviteManager& invites() { return InviteManager::Instance(); }
    static EventManager& events() { return EventManager::Instance(); }
    static RumorManager& rumors() { return RumorManager::Instance(); }
    static GuideManager& guides() { return GuideManager::Instance(); }
    static PeoplePages& pages() { return PeoplePages::Instance(); }
    static ItemManager& items() { return ItemManager::Instance(); }
    static StaffManager& staff() { return StaffManager::Instance(); }
    static ProjectManager& projects() { return ProjectManager::Instance(); }

    static UserData User() { return data().getUserData(); }
    static std::int64_t Cash() { return User().Cash; }
    static std::int32_t Power() { return User().Power; }
    static std::int32_t Fame() { return User().Fame; }
    static void SetPower(std::int32_t p) { data().setPower(p); }
    static void SetCash(std::int64_t c) { data().setCash(c); }
    static void SetDate(const Time& t) {
        data().setTime(t);
        clock().CurrentTime = t;
    }

    static void AddBuff(BuffType type, std::int32_t effect, std::int32_t id = 9000) {
        BuffManager::Instance().AddBuff(std::make_unique<Buff>(Buff{id, type, effect, {}}));
    }
    // Makes legend person id a friend with this relationship (the guide's extra power point taken back).
    static Friend& Befriend(std::int32_t id, std::int32_t relationShip = 0) {
        const std::int32_t power = Power();
        friends().AddFriend(FriendManager::MakeFriend(*ConfigManager::GetLegendPersonConfig(id)));
        SetPower(power);
        Friend& f = friends().GetFriend(id);
        f.RelationShip = relationShip;
        return f;
    }
    static void FinishGuide(GuideType type) { guides().FinishGuide(type); }

    // The analytics events sent so far, by name.
    std::vector<std::string> Analytics() const {
        std::vector<std::string> names;
        std::ifstream in(folder.path() / "analytics.log");
        for (std::string line; std::getline(in, line);) {
            const auto at = line.find("\"event\":\"");
            if (at == std::string::npos) continue;
            const auto from = at + 9;
            names.push_back(line.substr(from, line.find('"', from) - from));
        }
        return names;
    }
    int AnalyticsCount(const std::string& name) const {
        int n = 0;
        for (const auto& e : Analytics()) n += e == name;
        return n;
    }
};

}  // namespace people_test
