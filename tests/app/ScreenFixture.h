#pragma once
// Tests of windows on the real UI package, without a display: both packages registered and bound, a
// 720 x 1280 root, fresh singletons (with the game wired up) before and after, and time that passes as the frame loop passes it.
#include <gtest/gtest.h>

#include "RulesFit/RulesFitBinder.h"
#include "VeltranePackage/VeltranePackageBinder.h"
#include "core/Scheduler.h"
#include "core/Singleton.h"
#include "data/UIEventCenter.h"
#include "game/GameSetup.h"
#include "ui/GRoot.h"
#include "ui/UIPackage.h"

class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Singletons::ResetAll();
        GameSetup::Install();
        UIPackage::SetAssetsRoot(VELTRANE_SOURCE_ASSETS);
        UIPackage::AddPackage("UIFUIGame");
        VeltranePackageBinder::BindAll();
        UIPackage::AddPackage("RulesFit");
        RulesFitBinder::BindAll();
        GRoot::inst().SetWindowSize(720, 1280);
    }
    void TearDown() override {
        UIEventCenter::Instance().SetWindowFactory(nullptr);
        UIEventCenter::Instance().ClearAll();
        GRoot::inst().RemoveChildren(true);
        FlushDisposedObjects();
        Singletons::ResetAll();
    }
    // Timers, then the UI's per-frame work, in steps of `step` seconds.
    static void Advance(double seconds, double step = 0.1) {
        for (double t = 0; t < seconds - 1e-9; t += step) {
            Scheduler::Instance().Advance(step);
            GRoot::inst().Update(static_cast<float>(step));
        }
    }
};
