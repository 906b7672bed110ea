// The composition's two orders, pinned: who answers each clock signal in which order, and which managers a
// moment's save pass writes back in which order. A change to either changes what a day does or in which
// order its records are written, so it has to be made here on purpose.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/DataController.h"
#include "data/TimeController.h"
#include "game/GameSetup.h"

namespace {

using GameSetup::GameSignal;

TEST(GameOrder, EachSignalIsAnsweredInThisOrder) {
    std::map<GameSignal, std::vector<std::string>> answers;
    for (const auto& answer : GameSetup::SignalAnswers()) answers[answer.Signal].push_back(answer.Manager);
    using V = std::vector<std::string>;
    EXPECT_EQ(answers[GameSignal::Day],
              (V{"StaffManager", "InviteManager", "ProjectManager", "ShopManager", "RumorManager", "UIEventCenter"}));
    EXPECT_EQ(answers[GameSignal::Week], (V{"UIEventCenter"}));
    EXPECT_EQ(answers[GameSignal::TwoWeeks], (V{"ProjectManager"}));
    EXPECT_EQ(answers[GameSignal::Month], (V{"EventManager", "FriendManager", "StaffManager", "ShopManager",
                                             "CompanyManager", "CompanyManager", "UIEventCenter"}));
    EXPECT_EQ(answers[GameSignal::Quarter], (V{"QuarterReportManager"}));
    EXPECT_EQ(answers[GameSignal::Year], (V{"SettleManager", "StaffManager", "RumorManager", "UIEventCenter"}));
    EXPECT_EQ(answers[GameSignal::TimeOver], (V{"SettleManager"}));
    EXPECT_EQ(answers[GameSignal::TimeStateChange], (V{"UIEventCenter"}));
    EXPECT_EQ(answers[GameSignal::AreaChange], (V{"ShopManager", "CompanyManager"}));

    // Every answering manager is one the clock sets up.
    std::vector<std::string> steps;
    for (const auto& list : {GameSetup::StartUpSteps(), GameSetup::InitSteps()})
        for (const auto& step : list) steps.push_back(step.Name);
    for (const auto& [signal, managers] : answers)
        for (const auto& manager : managers) {
            if (manager == "UIEventCenter") continue;
            EXPECT_NE(std::find(steps.begin(), steps.end(), manager), steps.end()) << manager;
        }
}

TEST(GameOrder, TheSavePassWritesTheManagersBackInThisOrder) {
    std::vector<std::string> names;
    for (const auto& step : GameSetup::SaveSteps()) names.push_back(step.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"ShopManager", "ProjectManager", "CompanyManager", "StaffManager",
                                               "FriendManager", "EventManager", "InviteManager", "ItemManager",
                                               "PersonStrengthenManager", "QuarterReportManager", "ResearchManager",
                                               "PersonStrengthenManager", "SettleManager"}));
}

// A manager answers only once its Init step has run, and a second Install in the same world connects no
// answer twice.
TEST(GameOrder, OnlyLoadedManagersAnswerAndInstallingTwiceConnectsOnce) {
    Singletons::ResetAll();
    GameSetup::Install();
    GameSetup::Install();
    auto& clock = TimeController::Instance();
    EXPECT_EQ(clock.SpendOneDay.Count(), 1u);
    EXPECT_EQ(clock.SpendOneQuarter.Count(), 1u);
    clock.SpendOneQuarter.Raise();  // no manager loaded: nothing answers, nothing throws
    Singletons::ResetAll();
}

}  // namespace
