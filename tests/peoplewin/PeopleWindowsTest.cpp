// The people, news and guide windows driven as a player drives them: taps on their controls, frames of
// virtual time, and what the stored game and the screen show afterwards.
#include "screens/people/UI_ContactItem.h"
#include "screens/people/UI_ContactPanel.h"
#include "screens/main/UI_PlayerInfo01.h"
#include "screens/main/UI_UINotice.h"
#include "screens/people/UI_Peoples_5.h"
#include "screens/people/UI_PersonalEvent_9.h"
#include "screens/people/UI_UIActions.h"
#include "screens/people/UI_UIFriendAction.h"
#include "screens/people/UI_UIGetFreeFriend.h"
#include "screens/people/UI_UIGuideFriend.h"
#include "screens/people/UI_UIGuideProject.h"
#include "screens/people/UI_UIGuideShop.h"
#include "screens/people/UI_UINewsPaper.h"
#include "screens/people/UI_UIPayForDinner.h"
#include "screens/people/UI_UIPeopleGift.h"
#include "screens/people/UI_UIPeopleInteractive.h"
#include "screens/people/UI_UIPeopleTalkProject.h"
#include "screens/people/UI_UIPeopleToBeMyStaff.h"
#include "screens/people/UI_UIRumor.h"
#include "tests/peoplewin/WindowWorld.h"
#include "ui/GList.h"
#include "ui/GTextField.h"
#include "ui/Transition.h"
#include "game/GameSetup.h"

namespace people_windows_test {
namespace {

constexpr std::int32_t kZhong = 201;  // 钟岳川: salary 12000, talks of level 1 give 3 or 5

using Windows = WindowWorld;

// These draws first, then the middle of every range asked for.
class FirstDraws final : public RandomSource {
public:
    // Copied into a deque because the draws are taken from the front.
    explicit FirstDraws(std::vector<int> draws) : draws_(draws.begin(), draws.end()) {}
    int NextInt(int lo, int hi) override {
        // The middle is computed from the distance, so lo + hi cannot overflow. From 0 to 100 it
        // gives 50.
        if (draws_.empty()) return lo + (hi - lo) / 2;
        // A listed draw is returned as it is, without being fitted to lo and hi, so a test must
        // list values that suit the ranges in the order they are asked for.
        const int v = draws_.front();
        draws_.pop_front();
        return v;
    }
    // Does not use up a listed draw, so requests for floats cannot shift the order of the
    // integers.
    float NextFloat(float lo, float hi) override { return (lo + hi) / 2; }

private:
    std::deque<int> draws_;
};

UI_UIPeopleInteractive* OpenFriend(std::int32_t id) {
    // EXPECT and not ASSERT below, because a failing ASSERT returns without a value and would not
    // compile in a function that returns a pointer.
    auto* w = UI_UIPeopleInteractive::Open(id);
    EXPECT_NE(w, nullptr);
    return w;
}

// ---- the friend window ---------------------------------------------------------------------------------

struct LevelCase {
    std::int32_t relationShip;
    // True means that the button is not greyed at this relationship.
    bool talk, gift, dinner, project, invite;
};

TEST_F(Windows, FriendWindowOffersTheInteractionsOfTheRelationshipLevel) {
    // Gift is first open in the row of 15, dinner at 30, project at 70 and invite at 90. The row
    // of 50 opens nothing new, and 89 against 90 pins the exact edge of the invitation.
    const LevelCase cases[] = {
        {0, true, false, false, false, false},   {15, true, true, false, false, false},
        {30, true, true, true, false, false},    {50, true, true, true, false, false},
        {70, true, true, true, true, false},     {89, true, true, true, true, false},
        {90, true, true, true, true, true},      {100, true, true, true, true, true},
    };
    Befriend(kZhong);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relationShip);
        // Written straight into the stored friend before the window opens, so no interaction or
        // draw is needed to reach the level.
        friends().GetFriend(kZhong).RelationShip = c.relationShip;
        auto* w = OpenFriend(kZhong);
        EXPECT_EQ(!w->m_n120->Grayed(), c.talk);
        EXPECT_EQ(!w->m_n121->Grayed(), c.gift);
        EXPECT_EQ(!w->m_n122->Grayed(), c.dinner);
        EXPECT_EQ(!w->m_n123->Grayed(), c.project);
        EXPECT_EQ(!w->m_n124->Grayed(), c.invite);
        // The window holds the clock while it is open, and closing it must let the clock go again.
        EXPECT_TRUE(clock().TempPause);
        Tap(w->m_n104);
        EXPECT_FALSE(clock().TempPause);
        // Clears away the closed window before the next round opens one for the same friend.
        FlushDisposedObjects();
    }
}

TEST_F(Windows, AGreyedInteractionShowsTheHintAndChangesNothing) {
    Befriend(kZhong, 0);
    SetPower(5);
    auto* w = OpenFriend(kZhong);
    // At relationship 0 the invitation is greyed, yet the button still takes the tap: it plays the
    // hint, spends no power and leaves the window open.
    Tap(w->m_n124);
    EXPECT_TRUE(w->m_t0->Playing());
    EXPECT_EQ(Power(), 5);
    EXPECT_EQ(friends().GetFriend(kZhong).RelationShip, 0);
    EXPECT_EQ(Find<UI_UIPeopleInteractive>(), w);
}

TEST_F(Windows, TalkRaisesTheRelationshipAndShowsItsOutcomeForTwoSeconds) {
    Befriend(kZhong, 0);
    SetPower(5);
    // The contacts page is on the screen during the talk because its card has to receive the
    // outcome's text as well.
    auto* page = UI_Peoples_5::CreateInstance();
    page->Init();
    GRoot::inst().AddChild(page);
    Tap(OpenFriend(kZhong)->m_n120);

    EXPECT_EQ(Power(), 4);
    EXPECT_GT(friends().GetFriend(kZhong).RelationShip, 0);
    // The friend window gives way to the outcome, which now holds both the queue and the clock.
    EXPECT_EQ(Find<UI_UIPeopleInteractive>(), nullptr);
    auto* shown = Find<UI_UIFriendAction>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->m_n181->m_c1->SelectedIndex(), 1);
    EXPECT_TRUE(center().OnShowingUI);
    EXPECT_TRUE(clock().TempPause);
    EXPECT_EQ(page->m_n73->m_n77->Text(), "聊天：");
    EXPECT_NE(page->m_n73->m_n78->Text().find("钟岳川"), std::string::npos);

    // The two steps stand on either side of the two seconds: still shown at 1.9, gone at 2.1.
    Advance(1.9);
    EXPECT_NE(Find<UI_UIFriendAction>(), nullptr);
    Advance(0.2);
    EXPECT_EQ(Find<UI_UIFriendAction>(), nullptr);
    EXPECT_FALSE(center().OnShowingUI);
    EXPECT_FALSE(clock().TempPause);
}

// The outcome never reaches the end of its two seconds here, so the queue must be released by its
// removal. If OnShowingUI stayed set, the queue would go on waiting for a window that no longer
// exists.
TEST_F(Windows, AnOutcomeTakenAwayUnfinishedDoesNotHoldTheQueue) {
    Befriend(kZhong, 0);
    SetPower(5);
    Tap(OpenFriend(kZhong)->m_n120);
    ASSERT_TRUE(center().OnShowingUI);
    // The run ends under it: every screen goes.
    GRoot::inst().RemoveChildren(true);
    FlushDisposedObjects();
    EXPECT_FALSE(center().OnShowingUI);
}

TEST_F(Windows, WithoutPowerAnInteractionOpensThePowerRewardInstead) {
    // 40 is enough for talk, gift and dinner, so none of the three buttons is greyed. A greyed one
    // would only play its hint and never get as far as the power.
    Befriend(kZhong, 40);
    SetPower(0);
    // Pointers to the window's members let one loop body tap a different button of a newly opened
    // window each round.
    for (auto button : {&UI_UIPeopleInteractive::m_n120, &UI_UIPeopleInteractive::m_n121, &UI_UIPeopleInteractive::m_n122}) {
        // The count runs on over the rounds, so each round compares with its own starting value.
        const int before = windows->Count("UI_UIADSPower");
        auto* w = OpenFriend(kZhong);
        Tap(w->*button);
        EXPECT_EQ(windows->Count("UI_UIADSPower"), before + 1);
        EXPECT_EQ(Find<UI_UIPeopleInteractive>(), nullptr);
        EXPECT_EQ(Find<UI_UIPeopleGift>(), nullptr);
        EXPECT_EQ(Find<UI_UIPayForDinner>(), nullptr);
        EXPECT_EQ(friends().GetFriend(kZhong).RelationShip, 40);
        FlushDisposedObjects();
    }
}

TEST_F(Windows, ADinnerTheCashCannotPayShowsTheNoticeAndChangesNothing) {
    Befriend(kZhong, 40);
    SetPower(5);
    SetCash(1000);  // the dinner costs 6000
    Tap(OpenFriend(kZhong)->m_n122);
    auto* dinner = Find<UI_UIPayForDinner>();
    ASSERT_NE(dinner, nullptr);
    EXPECT_EQ(dinner->m_n145->DisplayText(), "￥6000");
    // The refusal comes at the payment, not at the opening of the dinner window.
    Tap(dinner->m_n146);

    EXPECT_EQ(NoticeText(), "你当前的现金不足");
    EXPECT_EQ(Cash(), 1000);
    // Power goes only with a dinner that is paid for; choosing dinner and being refused for lack
    // of cash leaves all five points.
    EXPECT_EQ(Power(), 5);
    EXPECT_EQ(friends().GetFriend(kZhong).RelationShip, 40);
    EXPECT_EQ(Find<UI_UIFriendAction>(), nullptr);
    EXPECT_FALSE(clock().TempPause);  // nothing is left open that would let the clock go on
}

TEST_F(Windows, ARefusedGiftShowsItsPanelAndTheItemStays) {
    // The lowest relationship in the level table at which the gift button is open.
    Befriend(kZhong, 15);
    SetPower(5);
    items().AddItem(401);
    Tap(OpenFriend(kZhong)->m_n121);
    auto* gift = Find<UI_UIPeopleGift>();
    ASSERT_NE(gift, nullptr);
    Tap(gift->m_n136);  // nothing chosen yet: it says so, and nothing is given
    EXPECT_EQ(Find<UI_UIPeopleGift>(), gift);
    EXPECT_EQ(NoticeText(), "请先选一件礼物");
    EXPECT_TRUE(items().IsInItemList(401));
    ASSERT_NE(Find<UI_UINotice>(), nullptr);
    Tap(Find<UI_UINotice>()->m_n87);  // the player closes it and chooses

    // The list must be laid out before its entry can be counted and tapped.
    GRoot::inst().LayoutPass();
    ASSERT_EQ(gift->m_n135->NumChildren(), 1);
    Tap(gift->m_n135->GetChildAt(0));
    // Scripted only now, directly before the gift is given, so that nothing earlier can use up the
    // draw.
    Random::Script({80});  // past the 70 of the accepted gift: the refusal
    Tap(gift->m_n136);

    // A refusal keeps the item but is not free of effects: the power point is spent, 5 to 4, and
    // the relationship still gains one, 15 to 16.
    EXPECT_TRUE(items().IsInItemList(401));
    EXPECT_EQ(friends().GetFriend(kZhong).RelationShip, 16);
    EXPECT_EQ(Power(), 4);
    auto* shown = Find<UI_UIFriendAction>();
    ASSERT_NE(shown, nullptr);
    // Panel 3 is the refused gift; an accepted one would show panel 2.
    EXPECT_EQ(shown->m_n181->m_c1->SelectedIndex(), 3);
}

TEST_F(Windows, AnAcceptedInvitationEndsInTheNewStaffWindow) {
    Befriend(kZhong, 100);
    SetPower(5);
    Random::Script({0});  // the 85 of the acceptance
    Tap(OpenFriend(kZhong)->m_n124);
    // The friend leaves the contacts as soon as the invitation is accepted, while the staff window
    // waits until the outcome has been shown.
    EXPECT_FALSE(friends().IsInFrendList(kZhong));
    ASSERT_NE(Find<UI_UIFriendAction>(), nullptr);
    EXPECT_EQ(Find<UI_UIFriendAction>()->m_n181->m_c1->SelectedIndex(), 8);
    EXPECT_EQ(Find<UI_UIPeopleToBeMyStaff>(), nullptr);
    // Just past the three seconds of the invitation's panel.
    Advance(3.05);
    auto* staffWindow = Find<UI_UIPeopleToBeMyStaff>();
    ASSERT_NE(staffWindow, nullptr);
    EXPECT_EQ(staffWindow->m_n174->Text(), "钟岳川");
    EXPECT_TRUE(clock().TempPause);
    Tap(staffWindow->m_n176);
    // The clock stays held from the outcome through to the staff window and runs on only when that
    // is closed.
    EXPECT_FALSE(clock().TempPause);
    // The staff list is tested for existence before it is dereferenced for its size.
    ASSERT_TRUE(staff().MyStaff);
    EXPECT_EQ(staff().MyStaff->size(), 1u);
}

TEST_F(Windows, ARefusedInvitationShowsItsPanelAndTheFriendStays) {
    Befriend(kZhong, 100);
    SetPower(5);
    Random::Script({90});  // past the 85: the refusal
    Tap(OpenFriend(kZhong)->m_n124);
    EXPECT_TRUE(friends().IsInFrendList(kZhong));
    // The attempt costs its power point even when the friend declines.
    EXPECT_EQ(Power(), 4);
    // The same wait as after an acceptance, but here no staff window may follow and the clock must
    // run again.
    Advance(3.05);
    EXPECT_EQ(Find<UI_UIFriendAction>(), nullptr);
    EXPECT_EQ(Find<UI_UIPeopleToBeMyStaff>(), nullptr);
    EXPECT_FALSE(clock().TempPause);
}

TEST_F(Windows, AProjectOfferedInATalkWaitsForTheCashItCosts) {
    Befriend(kZhong, 95);
    SetPower(5);
    // Only the first two draws are fixed. Everything after them takes the middle of its range, so
    // the price is not written down here but read from the offer.
    Random::Use(std::make_unique<FirstDraws>(std::vector<int>{50, 2}));  // the offered project, at level 2
    Tap(OpenFriend(kZhong)->m_n123);
    Advance(3.05);
    auto* offer = Find<UI_UIPeopleTalkProject>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->m_c1->SelectedIndex(), 0);
    // A copy, so that the checks after the tap do not depend on the offer still being held by the
    // page.
    const Project project = *pages().TalkOffer;
    EXPECT_EQ(offer->m_n159->Text(), "￥" + std::to_string(project.Price));

    // One below the price, the largest amount that must still be refused.
    SetCash(project.Price - 1);
    Tap(offer->m_n160);
    EXPECT_EQ(NoticeText(), "你当前的现金不足");
    EXPECT_EQ(Cash(), project.Price - 1);
    EXPECT_FALSE(projects().IsOnMyProject(project.Id));
    EXPECT_FALSE(clock().TempPause);
}

// A plain TEST without the windows' world, since PanelOf derives the panel and its time from the
// outcome alone.
TEST(FriendActionPanels, EachOutcomeHasItsPanelAndTime) {
    struct Case {
        ActionType type;
        ActionRewardType rewardType;
        std::int32_t reward;
        int page;
        float seconds;
    };
    // Gift and dinner have two panels and the size of the reward decides: a gift worth 5 shows
    // panel 2 and one worth 1 shows panel 3, a dinner worth 8 shows panel 4 and one worth 2 panel
    // 5. A project goes by the reward type instead. An action type outside the known ones yields
    // panel 0 and no time.
    const Case cases[] = {
        {ActionType::Chat, ActionRewardType::GoodWill, 3, 1, 2},
        {ActionType::Gift, ActionRewardType::GoodWill, 5, 2, 3},
        {ActionType::Gift, ActionRewardType::GoodWill, 1, 3, 3},
        {ActionType::Dinner, ActionRewardType::GoodWill, 8, 4, 3},
        {ActionType::Dinner, ActionRewardType::GoodWill, 2, 5, 3},
        {ActionType::Project, ActionRewardType::NormalProject, 1, 6, 3},
        {ActionType::Project, ActionRewardType::NoReward, 0, 7, 3},
        {ActionType::Invite, ActionRewardType::NoReward, 0, 8, 3},
        {static_cast<ActionType>(9), ActionRewardType::NoReward, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Only the three fields that differ between the rows are filled in.
        InterActionConfig outcome;
        outcome.ActionType = c.type;
        outcome.RewardType = c.rewardType;
        outcome.Reward = c.reward;
        const auto panel = UI_UIFriendAction::PanelOf(outcome);
        EXPECT_EQ(panel.page, c.page) << static_cast<int>(c.type) << " reward " << c.reward;
        EXPECT_EQ(panel.seconds, c.seconds) << static_cast<int>(c.type);
    }
}

// ---- the contacts ------------------------------------------------------------------------------------------

TEST_F(Windows, AnInteractionsOutcomeStaysInsideItsCardAboveTheContacts) {
    auto* page = UI_Peoples_5::CreateInstance();
    page->Init();
    GRoot::inst().AddChild(page);
    // The card's state is kept in the panel's m_c3: 0 without a card, 1 with one.
    UI_ContactPanel* panel = page->m_n73;
    EXPECT_EQ(panel->m_c3->SelectedIndex(), 0) << "no card before the first interaction";

    // One line and about the longest an outcome gets (a refused gift of a long-named item): either fits
    // its card whole, clear of the first contact below.
    for (const char* text : {"你和钟岳川聊起了芯片的设计，钟岳川来了兴致，关系提升[color=#c9ff6b]5[/color]。",
                             "钟岳川婉拒了你送的进口瑞士机械手表：“心意我领了，东西你拿回去吧。”关系增加[color=#c9ff6b]-5[/color]。"}) {
        // The event is raised directly, without playing an interaction, so that the test can
        // choose the length of the text.
        center().ReflashActionResult.Raise("送礼：", text);
        // Positions and text measurements are read below, so the layout has to be brought up to
        // date first.
        GRoot::inst().LayoutPass();
        EXPECT_EQ(panel->m_c3->SelectedIndex(), 1);
        GTextField* shown = panel->m_n78;
        // The text must fit its field without being cut, the field must lie inside the card, and
        // the card must end above the list. Checking only the text would miss a card that covers
        // the first contact.
        EXPECT_FALSE(shown->Lines().truncated) << text;
        EXPECT_LE(shown->TextHeight(), shown->Height()) << text;
        EXPECT_LE(shown->TextWidth(), shown->Width()) << text;
        const GObject* card = panel->m_n90;
        EXPECT_GE(shown->Y(), card->Y());
        EXPECT_LE(shown->Y() + shown->Height(), card->Y() + card->Height());
        EXPECT_LE(card->Y() + card->Height(), panel->m_n79->Y()) << "the card ends above the contacts";
    }
    // An outcome with empty title and text takes the card away again.
    center().ReflashActionResult.Raise("", "");
    EXPECT_EQ(panel->m_c3->SelectedIndex(), 0);
}

TEST_F(Windows, ContactsShowTheEmptyPageThenOneEntryPerFriend) {
    auto* page = UI_Peoples_5::CreateInstance();
    page->Init();
    GRoot::inst().AddChild(page);
    EXPECT_EQ(page->m_n73->m_c1->SelectedIndex(), 1);

    // The page is already open when the friends arrive, so it has to leave its empty state without
    // being built again.
    Befriend(kZhong, 55);
    Befriend(202, 0);
    EXPECT_EQ(page->m_n73->m_c1->SelectedIndex(), 0);
    // Needed before the entries can be counted and fetched from the list.
    GRoot::inst().LayoutPass();
    ASSERT_EQ(page->m_n73->m_n79->NumChildren(), 2);
    // The list hands out general objects; the cast also proves that the entry is of the expected
    // kind.
    auto* first = dynamic_cast<UI_ContactItem*>(page->m_n73->m_n79->GetChildAt(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_n93->Text(), "钟岳川");
    EXPECT_EQ(first->m_n95->Text(), "薪资：12,000");
    EXPECT_EQ(first->m_c1->SelectedIndex(), 4);
    EXPECT_EQ(first->m_n97->Value(), 55);

    // Tapping an entry opens the friend window for that same person, which the name confirms.
    Tap(first);
    auto* w = Find<UI_UIPeopleInteractive>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_n107->Text(), "钟岳川");
}

// ---- the free friend -----------------------------------------------------------------------------------------

TEST_F(Windows, TheFreeFriendIsNobodyMetBeforeAndItsCloseTellsTheQueue) {
    const auto& legends = ConfigManager::Instance().config.LegendPersonConfigs;
    // Befriends everybody but the last, which leaves a single candidate for the free friend,
    // whatever is drawn. Writing i + 1 < size keeps the unsigned arithmetic from wrapping when the
    // list is empty.
    for (std::size_t i = 0; i + 1 < legends.size(); ++i) Befriend(legends[i].Id);
    const std::int32_t last = legends.back().Id;
    center().ShowFreeFriend();
    // The window comes through the queue, so a little time has to pass before it can be found.
    Advance(0.1);
    auto* w = Find<UI_UIGetFreeFriend>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(friends().IsInFrendList(last));
    EXPECT_NE(w->m_n216->DisplayText().find(PeopleUi::LegendName(last)), std::string::npos);
    Tap(w->m_n219);
    // If closing did not report back, the queue would still count this window as waiting.
    EXPECT_FALSE(center().HasNextUIToShow());
    EXPECT_FALSE(clock().TempPause);
}

// ---- news -------------------------------------------------------------------------------------------------------

EventConfig Personal(std::vector<Result> results) {
    EventConfig e;
    e.Id = 3999;
    e.Type = EventType::Personal;
    e.EventText = "个人际遇";
    e.Results = std::move(results);
    return e;
}

// The month's paper opens while the saved date is still the month's last day and the clock stands on the
// 1st; opened again later in the month it keeps its number.
TEST_F(Windows, TheNewspaperCountsItsIssueFromTheFirstMonthsPaper) {
    // Three empty slots, because this test is only about the date and the issue number.
    events().CurrentEvent = std::vector<std::optional<EventConfig>>{std::nullopt, std::nullopt, std::nullopt};
    struct Case {
        Time saved, clock;
        const char* issue;
    };
    // The number counts the months of the clock since January 1997: February 1997 gives 1 and
    // January 1998 gives 12. Counting by the saved date would give 0 for the first row and 11 for
    // the last.
    const Case cases[] = {
        {Time(1997, 1, 31), Time(1997, 2, 1), "第1期"},
        {Time(1997, 2, 15), Time(1997, 2, 15), "第1期"},
        {Time(1997, 12, 31), Time(1998, 1, 1), "第12期"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.issue);
        // The saved date and the clock are set apart on purpose: the date line prints the saved
        // day while the issue follows the clock.
        data().setTime(c.saved);
        clock().CurrentTime = c.clock;
        auto* paper = UI_UINewsPaper::CreateInstance();
        paper->Init();
        EXPECT_EQ(paper->m_n264->Text(), c.saved.ToString());
        EXPECT_EQ(paper->m_n265->Text(), c.issue);
        // The paper was never added to the root, so the test disposes of it itself.
        paper->Dispose();
    }
}

TEST_F(Windows, TheNewspaperShowsTheMonthsNewsAndThePersonalReward) {
    SetDate(Time(1997, 4, 1));
    struct Case {
        const char* what;
        std::optional<EventConfig> personal;
        int c3, c4, c5;
        std::string amount;
    };
    // c3 is 1 when there is a personal event. c4 is 1 for rewards shown as goods or an item. c5 is
    // 1 for a gain and 2 for a loss of fame or cash, and 0 otherwise. The amount carries its sign,
    // except that an item shows its name there.
    const Case cases[] = {
        {"free goods", Personal({{ResultType::FreeGoods, 0, 50}}), 1, 1, 0, "+50"},
        {"fame lost", Personal({{ResultType::Fame, 0, -20}}), 1, 0, 2, "-20"},
        {"cash", Personal({{ResultType::Cash, 0, 800}}), 1, 0, 1, "+800"},
        {"an item, named beside its picture", Personal({{ResultType::Item, 401, 1}}), 1, 1, 0, "祖传铁算盘"},
        {"no personal event", std::nullopt, 0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The personal event sits in the third slot; the first two stay empty in every row.
        events().CurrentEvent = std::vector<std::optional<EventConfig>>{std::nullopt, std::nullopt, c.personal};
        // Set again for every row, so that a paper built earlier cannot affect the goods the next
        // one reads.
        events().FreeGetGoods = Goods{0, 0, 50};
        auto* paper = UI_UINewsPaper::CreateInstance();
        paper->Init();
        EXPECT_EQ(paper->m_n264->Text(), "1997年4月1日");
        // April is three months after January 1997, so this is issue 3.
        EXPECT_EQ(paper->m_n265->Text(), "第3期");
        EXPECT_EQ(paper->m_c1->SelectedIndex(), 1);
        EXPECT_EQ(paper->m_c2->SelectedIndex(), 1);
        EXPECT_EQ(paper->m_c3->SelectedIndex(), c.c3);
        EXPECT_EQ(paper->m_c4->SelectedIndex(), c.c4);
        EXPECT_EQ(paper->m_c5->SelectedIndex(), c.c5);
        EXPECT_EQ(paper->m_n282->Text(), c.amount);
        paper->Dispose();
    }
}

// The people page's player card follows the fame shown in the top bar: both are refreshed with the
// player's resources after an event, a talk or a reward changed it.
TEST_F(Windows, ThePlayerCardShowsTheFameOfTheTopBar) {
    auto* card = UI_PlayerInfo01::CreateInstance();
    GRoot::inst().AddChild(card);
    card->Init();
    data().setFame(3);
    // Setting the fame is followed by the refresh event, which is what makes the card read the
    // value again. The second round shows that it follows a later change and groups thousands.
    center().ReflashUserResource.Raise();
    EXPECT_EQ(card->m_n90->Text(), "名声：3");
    data().setFame(1250);
    center().ReflashUserResource.Raise();
    EXPECT_EQ(card->m_n90->Text(), "名声：1,250");
    card->Dispose();
}

TEST_F(Windows, TheHomePagesNewspaperButtonWaitsForTheFirstMonthEnd) {
    auto* home = UI_PersonalEvent_9::CreateInstance();
    home->Init();
    GRoot::inst().AddChild(home);
    // No month has ended in the fresh world, so there is no paper to open and the tap must lead to
    // nothing.
    Tap(home->m_n246);
    Advance(0.1);
    EXPECT_EQ(Find<UI_UINewsPaper>(), nullptr);

    SetDate(Time(1997, 2, 1));
    // Three empty slots are enough: once the first month is over the paper opens even without news
    // to show.
    events().CurrentEvent = std::vector<std::optional<EventConfig>>(3);
    Tap(home->m_n246);
    Advance(0.1);
    ASSERT_NE(Find<UI_UINewsPaper>(), nullptr);
    Tap(Find<UI_UINewsPaper>()->m_n286);
    EXPECT_FALSE(center().HasNextUIToShow());
}

TEST_F(Windows, TheDiaryTypesOneCharacterEveryTenthOfASecond) {
    auto* home = UI_PersonalEvent_9::CreateInstance();
    // Set before Init, because Init starts the typing and already shows the first character. The
    // characters take three bytes each in UTF-8, so counting bytes would give 90 here and not 30.
    home->m_n250->SetText("一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十");  // 30 characters
    home->Init();
    GRoot::inst().AddChild(home);
    EXPECT_EQ(home->TypedChars(), 1);
    Advance(1.0);
    // One character at once and ten more in the first second make 11.
    EXPECT_EQ(home->TypedChars(), 11);
    // Now at 2.85 seconds with 29 characters. The 30th is due at 2.9, which the last step to 2.95
    // passes.
    Advance(1.85);
    EXPECT_LT(home->TypedChars(), 30);
    Advance(0.1);
    EXPECT_EQ(home->TypedChars(), 30);
}

TEST_F(Windows, TheRumorShowsItsFirstLineThenThePlainOneAfterTheReward) {
    auto* rumor = UI_UIRumor::Open();
    ASSERT_TRUE(rumors().RumorData.Rumor);
    EXPECT_EQ(rumor->m_c1->SelectedIndex(), 1);
    EXPECT_EQ(rumor->m_n294->Text(), rumors().RumorData.Rumor->RumorText[0]);
    EXPECT_TRUE(clock().TempPause);
    Tap(rumor->m_n297);
    EXPECT_EQ(rumor->m_c1->SelectedIndex(), 2);
    EXPECT_EQ(rumor->m_n294->Text(), rumors().RumorData.Rumor->RumorText[2]);
    // The clock is held until this second button closes the rumor.
    Tap(rumor->m_n298);
    EXPECT_FALSE(clock().TempPause);
}

// ---- guides -------------------------------------------------------------------------------------------------------

TEST_F(Windows, AGuidesPagesArePassedByTapsAndItEndsAfterItsLast) {
    guides().StartGuide(GuideType::Friend);
    Advance(0.1);
    // Pages count from 1. The window is looked up afresh for each page and not kept over a turn,
    // and the short wait lets the next page come up after a tap.
    for (int page = 1; page <= 4; ++page) {
        auto* g = Find<UI_UIGuideFriend>();
        ASSERT_NE(g, nullptr) << page;
        EXPECT_EQ(g->m_c1->SelectedIndex(), page);
        GRoot::inst().LayoutPass();
        // A tap on an arbitrary spot near the corner is enough to turn this guide's page; no
        // particular control has to be hit.
        GRoot::inst().ClickAt({20, 20});
        FlushDisposedObjects();
        Advance(0.1);
    }
    // After the fourth tap the guide must be closed, recorded as finished and no longer running.
    EXPECT_EQ(Find<UI_UIGuideFriend>(), nullptr);
    EXPECT_TRUE(guides().HasFinish(GuideType::Friend));
    EXPECT_FALSE(guides().OnGuiding());
}

TEST_F(Windows, TheShopGuideLetsTapsThroughUntilItsLastPage) {
    guides().StartGuide(GuideType::Shop);
    Advance(0.1);
    auto* g = Find<UI_UIGuideShop>();
    ASSERT_NE(g, nullptr);
    GRoot::inst().LayoutPass();
    // The same tap that turns a page of the friend guide leaves this one where it is.
    GRoot::inst().ClickAt({20, 20});
    EXPECT_EQ(Find<UI_UIGuideShop>(), g);
    EXPECT_EQ(g->m_c1->SelectedIndex(), 1);

    const int last = g->m_c1->PageCount() - 1;
    // The guide stands on page 1, so last - 1 passes bring it to its last page. With five pages in
    // the controller, last is 4 and three passes are made.
    for (int page = 1; page < last; ++page) {
        guides().PassGuidePage(GuideType::Shop);
        FlushDisposedObjects();
        Advance(0.1);
    }
    // Fetched again, because the pointer from the first page must not be relied on after the
    // passes and flushes.
    g = Find<UI_UIGuideShop>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->m_c1->SelectedIndex(), last);
    GRoot::inst().LayoutPass();
    // The spot that did nothing on page 1 now ends the guide, since the last page does take the
    // tap.
    GRoot::inst().ClickAt({20, 20});
    EXPECT_TRUE(guides().HasFinish(GuideType::Shop));
}

// A notice answers what the player just did: during a guide it must show over the guide's veil and ring,
// and its button must take the tap (not the guide, which would turn a page).
TEST_F(Windows, ANoticeDuringAGuideShowsOverItAndTakesItsTap) {
    guides().StartGuide(GuideType::Project);
    Advance(0.1);
    auto* g = Find<UI_UIGuideProject>();
    ASSERT_NE(g, nullptr);
    // Remembered before the notice appears, to be compared after its button has been tapped.
    const int page = g->m_c1->SelectedIndex();
    auto* notice = UI_UINotice::Show("你当前的现金不足");
    Advance(0.1);
    GRoot::inst().LayoutPass();
    GRoot::inst().Click(notice->m_n87);
    FlushDisposedObjects();
    Advance(0.1);
    EXPECT_EQ(Find<UI_UINotice>(), nullptr) << "the notice's button took the tap";
    // The same window object must still be there, so the guide was neither closed nor opened again
    // by the tap.
    ASSERT_EQ(Find<UI_UIGuideProject>(), g);
    EXPECT_EQ(g->m_c1->SelectedIndex(), page) << "the guide did not turn a page under the notice";
}

TEST_F(Windows, AGuideInterruptedByAQuitStartsAgainAtItsFirstPage) {
    guides().StartGuide(GuideType::Project);
    Advance(0.1);
    GRoot::inst().LayoutPass();
    GRoot::inst().ClickAt({20, 20});
    Advance(0.1);
    // Proves that the guide really stood on its second page when the app quits; otherwise a
    // restart at page 1 would show nothing.
    ASSERT_EQ(Find<UI_UIGuideProject>()->m_c1->SelectedIndex(), 2);

    // The app quits: the game is saved, the process ends, and the next one starts from the store.
    data().SaveData();
    // The screens go before the singletons are reset, so that windows being torn down still find
    // the objects they refer to.
    GRoot::inst().RemoveChildren(true);
    FlushDisposedObjects();
    // Drops everything held in memory, so what remains comes from the save. The steps after it
    // repeat a start: install the game, give the new center its window factory again, and start
    // the clock.
    Singletons::ResetAll();
    GameSetup::Install();
    center().SetWindowFactory(std::make_shared<Factory>(windows));
    clock().Start();
    clock().Init();
    // A guide that was broken off is not stored as finished.
    EXPECT_FALSE(guides().HasFinish(GuideType::Project));
    guides().StartGuide(GuideType::Project);
    Advance(0.1);
    ASSERT_NE(Find<UI_UIGuideProject>(), nullptr);
    // Page 1 and not 2: the page reached before the quit is not taken up again.
    EXPECT_EQ(Find<UI_UIGuideProject>()->m_c1->SelectedIndex(), 1);
}

// ---- the actions window ---------------------------------------------------------------------------------------------

TEST_F(Windows, TheActionsWindowLocksStaffAssignmentUntilThereIsStaff) {
    auto* w = UI_UIActions::Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->m_n197->m_n193->Grayed());
    // With no staff the assignment button is greyed. The tap plays the hint, keeps the window open
    // and starts no guide.
    Tap(w->m_n197->m_n193);
    EXPECT_TRUE(w->m_t0->Playing());
    EXPECT_EQ(Find<UI_UIActions>(), w);
    EXPECT_FALSE(guides().OnGuiding());

    // Leaving through this button closes the window and releases the clock.
    Tap(w->m_n197->m_n195);
    EXPECT_EQ(Find<UI_UIActions>(), nullptr);
    EXPECT_FALSE(clock().TempPause);
}

}  // namespace
}  // namespace people_windows_test
