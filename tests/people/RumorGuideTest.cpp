// Rumors about the legend persons not met yet, and the tutorial guides.
#include <gtest/gtest.h>

#include <algorithm>

#include "people/PeopleActions.h"
#include "people/RewardActions.h"
#include "tests/people/PeopleWorld.h"

namespace {

using namespace people_test;

// Rumor tests on the shared PeopleWorld fixture. Random::Script fixes the draws, so each test can
// name the rumor it expects: a scripted 0 picks the first suitable rumor, 201, and a scripted 2
// the third, 203.
class Rumors : public PeopleWorld {
protected:
    static std::vector<std::int32_t> Suitable() {
        std::vector<std::int32_t> ids;
        for (const auto& r : rumors().SuitableRumor) ids.push_back(r.RumorID);
        return ids;
    }
    // Opening the window is not a plain read: with no rumor held it draws one and starts the
    // countdown. A test that depends on the draw must therefore script Random before the first
    // call.
    static std::string Shown() {
        std::string line;
        PeopleActions::OpenRumor(&line);
        return line;
    }
};

TEST_F(Rumors, TheFirstRumorIsDrawnWhenTheWindowFirstOpensAndTheRewardRevealsItsPlainestLine) {
    EXPECT_EQ(Suitable(), (std::vector<std::int32_t>{201, 202, 203}));
    EXPECT_FALSE(rumors().RumorData.Rumor);
    for (int day = 0; day < 200; ++day) rumors().ReduceDay();
    EXPECT_FALSE(rumors().RumorData.Rumor);  // nothing happens until the window opens

    // Index 1 of {201, 202, 203} draws rumor 202.
    Random::Script({1});
    EXPECT_EQ(Shown(), "有位女士在找合伙人。");
    EXPECT_EQ(rumors().RumorData.RemainTime, 90);
    ASSERT_TRUE(RewardActions::WatchRumor().ok);
    EXPECT_EQ(Shown(), "林女士1999年前在人才市场。");
    EXPECT_EQ(AnalyticsCount("Hearsay"), 1);

    // 89 of the 90 days leave one day, so the rumor and its revealed line must both still be
    // there.
    for (int day = 0; day < 89; ++day) rumors().ReduceDay();
    EXPECT_EQ(rumors().RumorData.Index, 2);
    // The draw happens inside ReduceDay when the countdown runs out, not at the next opening, so
    // the script has to be set before that day passes.
    Random::Script({2});
    rumors().ReduceDay();  // the 90th day: a new rumor, line 0 again
    EXPECT_EQ(Shown(), "有位老先生收古董。");
    EXPECT_EQ(rumors().RumorData.RemainTime, 90);
}

TEST_F(Rumors, AFriendIsNoLongerRumoredAfterTheNextRebuild) {
    Befriend(201);
    EXPECT_TRUE(rumors().InSuitableRumor(201));
    // Befriending alone leaves the suitable list as it was; the rebuild is what drops 201.
    rumors().ReflashRumor();
    EXPECT_FALSE(rumors().InSuitableRumor(201));
}

TEST_F(Rumors, AFriendWhoJoinedTheStaffIsNotRumoredEither) {
    Befriend(201, 100);
    SetPower(3);
    Random::Script({0});
    ASSERT_TRUE(friends().InviteToStaff(201)->HasReward);
    // 201 has left the friend list by now, so a rebuild that looked only at friends would offer
    // the rumor again.
    ASSERT_FALSE(friends().IsInFrendList(201));
    rumors().ReflashRumor();
    EXPECT_EQ(Suitable(), (std::vector<std::int32_t>{202, 203}));
}

TEST_F(Rumors, ARumorBeforeNinetyNineLastsUntilTheRebuildAtTheEndOfNinetyNine) {
    clock().CurrentTime = Time(1998, 12, 31, 3);
    data().setTime(clock().CurrentTime);
    clock().PassOneDay();  // the year-end rebuild still judges 1998
    EXPECT_TRUE(rumors().InSuitableRumor(202));
    // Jumps to the last day of 1999, so that one PassOneDay triggers the rebuild that judges 1999
    // and drops 202. That 203 survives shows the list was filtered, not emptied.
    clock().CurrentTime = Time(1999, 12, 31, 3);
    data().setTime(clock().CurrentTime);
    clock().PassOneDay();
    EXPECT_FALSE(rumors().InSuitableRumor(202));
    EXPECT_TRUE(rumors().InSuitableRumor(203));
}

TEST_F(Rumors, WithNothingToRumorTheOldRumorStaysAndTheCountdownRestarts) {
    Random::Script({0});
    EXPECT_EQ(Shown(), "听说有个做家电的大老板爱喝咖啡。");
    rumors().SuitableRumor.clear();
    // One day left makes the next ReduceDay the one that looks for a new rumor, here in an empty
    // list.
    rumors().RumorData.RemainTime = 1;
    rumors().ReduceDay();
    EXPECT_EQ(rumors().RumorData.Rumor->RumorID, 201);
    EXPECT_EQ(rumors().RumorData.RemainTime, 90);
}

// A rumor forgotten at a restart could be drawn again for free by reopening the window.
TEST_F(Rumors, ARestartKeepsTheRumorItsLineAndItsCountdown) {
    Random::Script({0});
    Shown();
    ASSERT_TRUE(RewardActions::WatchRumor().ok);
    const std::string revealed = Shown();
    // 30 of the 90 days pass, so 60 must remain after the restart.
    for (int day = 0; day < 30; ++day) rumors().ReduceDay();
    rumors().Init();
    ASSERT_TRUE(rumors().RumorData.Rumor);
    EXPECT_EQ(rumors().RumorData.Rumor->RumorID, 201);
    EXPECT_EQ(rumors().RumorData.Index, 2);
    EXPECT_EQ(rumors().RumorData.RemainTime, 60);
    // A fresh draw would now give 203, so seeing the same line again proves that the stored rumor
    // was used.
    Random::Script({2});
    EXPECT_EQ(Shown(), revealed);  // opening the window again draws nothing

    rumors().Settle();  // a run's end: the next run starts without a rumor
    rumors().Init();
    EXPECT_FALSE(rumors().RumorData.Rumor);
    EXPECT_EQ(rumors().RumorData.RemainTime, 0);
}

class Guides : public PeopleWorld {
protected:
    // The page numbers of the guide windows asked for, in order.
    std::vector<int> PagesShown() const {
        std::vector<int> shown;
        for (const auto& w : windows->made)
            if (w->windowClass.rfind("UI_UIGuide", 0) == 0) shown.push_back(w->args.front());
        return shown;
    }
};

TEST_F(Guides, AGuideOfFourPagesShowsPagesOneToThreeAndThenFinishes) {
    int redPoints = 0;
    center().CheckRedPoint.Add([&] { ++redPoints; });
    guides().StartGuide(GuideType::Project);
    EXPECT_TRUE(guides().IsOnGuiding(GuideType::Project));
    EXPECT_TRUE(guides().OnGuiding());
    // StartGuide has already shown page 1; these two calls show pages 2 and 3, and the third call
    // below finishes the guide without opening a window.
    guides().NextGuide();
    guides().NextGuide();
    EXPECT_FALSE(guides().HasFinish(GuideType::Project));
    guides().NextGuide();
    EXPECT_EQ(PagesShown(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(windows->made.back()->windowClass, "UI_UIGuideProject");
    EXPECT_TRUE(windows->made.back()->removed);
    EXPECT_TRUE(guides().HasFinish(GuideType::Project));
    EXPECT_FALSE(guides().OnGuiding());
    EXPECT_EQ(redPoints, 1);
    EXPECT_EQ(AnalyticsCount("Novice_2"), 1);
    EXPECT_TRUE(data().GetGuideData().GuideDicData.at(GuideType::Project).HasFinish);  // saved at once
}

TEST_F(Guides, OnlyOneGuideRunsAtATimeAndTheShopGuideStopsTheClock) {
    guides().StartGuide(GuideType::Shop);
    EXPECT_EQ(clock().CurrentState, TimeState::OnPause);
    guides().StartGuide(GuideType::Research);  // ignored
    EXPECT_FALSE(guides().IsOnGuiding(GuideType::Research));
    guides().PassGuidePage(GuideType::Friend);  // not the running guide: nothing
    EXPECT_EQ(PagesShown(), std::vector<int>{1});
    guides().PassGuidePage(GuideType::Shop);
    EXPECT_EQ(PagesShown(), (std::vector<int>{1, 2}));
}

TEST_F(Guides, NoviceEventsAreSentOnTheFirstFinishOnlyAndNeverForResearch) {
    guides().FinishGuide(GuideType::Friend);
    guides().FinishGuide(GuideType::Friend);
    guides().FinishGuide(GuideType::Research);
    guides().FinishGuide(GuideType::Shop);
    // Kept in one variable so that begin() and end() below belong to the same container.
    const auto sent = Analytics();
    EXPECT_EQ(AnalyticsCount("Novice_6"), 1);
    EXPECT_EQ(AnalyticsCount("Novice_1"), 1);
    const auto isNovice = [](const std::string& e) { return e.rfind("Novice_", 0) == 0; };
    // One event for Friend, whose second finish adds none, and one for Shop.
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), isNovice), 2);
}

TEST_F(Guides, AGuideInterruptedByQuittingStartsAgainFromItsFirstPage) {
    guides().StartGuide(GuideType::Project);
    guides().NextGuide();
    guides().Init();  // the next launch: the running guides are not saved
    EXPECT_FALSE(guides().OnGuiding());
    guides().StartGuide(GuideType::Project);
    EXPECT_EQ(PagesShown(), (std::vector<int>{1, 2, 1}));
}

TEST_F(Guides, StartingAGuideSavesTheGameAndAFinishedGuideOutlivesTheRun) {
    Befriend(201, 12);
    guides().StartGuide(GuideType::Friend);
    // Read from the stored data, not from the manager: the friend made just before must have been
    // written by StartGuide.
    EXPECT_EQ(data().GetFriendData().FriendList.size(), 1u);
    FinishGuide(GuideType::Company);
    guides().FinishOpeningStory();
    // a new run: the per-run records are fresh, the guide record is not
    friends().Settle();
    guides().Init();
    EXPECT_TRUE(guides().HasFinish(GuideType::Company));
    EXPECT_TRUE(guides().Data->FinishOpeningStory);
}

TEST_F(Guides, AGuideMissingFromTheRecordCountsAsUnfinishedAndIsAddedBack) {
    GuideData damaged = data().GetGuideData();
    damaged.GuideDicData.Remove(GuideType::Invite);
    data().SetGuideData(damaged);
    // Drops the copy in memory, so that Init has to work from the damaged record.
    guides().Data.reset();
    EXPECT_FALSE(guides().HasFinish(GuideType::Invite));
    guides().Init();
    EXPECT_TRUE(data().GetGuideData().GuideDicData.ContainsKey(GuideType::Invite));
}

TEST_F(Guides, WithoutAGuideWindowTheGuideEndsAtTheFirstPass) {
    center().SetWindowFactory(nullptr);
    guides().StartGuide(GuideType::Invite);
    EXPECT_TRUE(guides().IsOnGuiding(GuideType::Invite));
    // With windows, the four-page guide needs three calls to finish; here the first call is
    // enough.
    guides().NextGuide();
    EXPECT_TRUE(guides().HasFinish(GuideType::Invite));
}

}  // namespace
