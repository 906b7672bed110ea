#pragma once
// The reward windows over a run in progress (the business windows' world: the real UI package headless,
// the shipped configuration, the player in East on 1 January 1997), with a device clock the test moves.
#include <chrono>
#include <memory>
#include <string>

#include "core/DeviceClock.h"
#include "data/TimeController.h"
#include "tests/bizscreens/BizScreens.h"

namespace reward_test {

class RewardWorld : public biz_test::BizScreens {
protected:
    void SetUp() override {
        BizScreens::SetUp();
        auto clock = std::make_unique<ManualDeviceClock>(
            DeviceTime{std::chrono::system_clock::time_point(std::chrono::seconds(1614859200)), 480});
        deviceClock = clock.get();
        DeviceClock::Use(std::move(clock));
    }

    // The window of this class on screen, by its screen name, or null.
    static GComponent* Window(const std::string& windowClass) {
        return dynamic_cast<GComponent*>(GRoot::inst().GetChild("m_" + windowClass));
    }
    static bool Held() { return TimeController::Instance().TempPause; }
    // Real seconds pass on the device clock and as frames.
    void Wait(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            deviceClock->Advance(std::chrono::seconds(1));
            Frames(1.0);
        }
    }

    ManualDeviceClock* deviceClock = nullptr;
};

}  // namespace reward_test
