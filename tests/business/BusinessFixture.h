#pragma once
// The business rule tests' world: a fresh in-memory store with the records of a new game, the business
// fixture configuration (areas whose draws are fixed: East offers only food projects and companies,
// South only business, North only electronics), a birth area chosen, and a window factory that records
// what the rules open.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>

#include "core/Random.h"
#include "core/Singleton.h"
#include "data/TimeController.h"
#include "data/UIEventCenter.h"
#include "data/ConfigLoader.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "game/GameSetup.h"
#include "people/EventManager.h"
#include "tests/trade/RecordingWindowFactory.h"
#include "trade/Buff.h"
#include "trade/BuffManager.h"

// Readable dates in failure messages.
inline void PrintTo(const Time& t, std::ostream* os) { *os << t.ToString() << " (week day " << t.WeekDay << ")"; }

inline Config BusinessConfig() {
    return ConfigLoader::LoadConfigOrThrow(std::string(VELTRANE_TEST_DATA) + "/business/config/Config.json");
}

class BusinessTest : public ::testing::Test {
protected:
    void SetUp() override {
        Singletons::ResetAll();
        GameSetup::Install();
        Random::Seed(7);

        ConfigManager::UseConfig(Configure(BusinessConfig()));
        auto& data = DataController::inst();
        data.Start();
        data.SetBornArea(AreaName::East);
        data.setArea(AreaName::East);
        windows = std::make_shared<RecordingWindowFactory>();
        UIEventCenter::Instance().SetWindowFactory(windows);
        TimeController::Instance().CurrentTime = Time::StartTime();
        TimeController::Instance().EndYear = 2002;
    }
    void TearDown() override {
        Singletons::ResetAll();
    }
    // A test's own change of the fixture configuration, before it is installed.
    virtual Config Configure(Config config) { return config; }

    DataController& Data() { return DataController::inst(); }
    std::int64_t Cash() { return Data().getUserData().Cash; }
    void SetCash(std::int64_t cash) { Data().setCash(cash); }
    void SetDate(const Time& date) {
        Data().setTime(date);
        TimeController::Instance().CurrentTime = date;
    }
    static void AddBuff(BuffType type, std::int32_t effect, std::int32_t id = 1) {
        auto buff = std::make_unique<Buff>();
        buff->Id = id;
        buff->Type = type;
        buff->BuffEffect = effect;
        BuffManager::Instance().AddBuff(std::move(buff));
    }
    // The news events in effect are exactly these results, in every area (none: no event runs).
    static void RunningEvents(std::initializer_list<Result> results) {
        auto& events = EventManager::Instance();
        if (!events.IsLoaded()) GameSetup::RunStep("EventManager");
        events.EffectiveEvent->clear();
        if (results.size() == 0) return;
        EventConfig event;
        event.AreaList = {AreaName::None};
        event.DurationTime = 1;
        event.Results = results;
        events.EffectiveEvent->push_back(event);
    }
    // Windows the rules asked for, by class, in order.
    int Created(const std::string& windowClass) const {
        int n = 0;
        for (const auto& w : windows->made)
            if (w->windowClass == windowClass) ++n;
        return n;
    }

    std::shared_ptr<RecordingWindowFactory> windows;
};
