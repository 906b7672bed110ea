// The research and training screens, the announcement windows and the places page.
#include <gtest/gtest.h>

#include "business/PersonStrengthenManager.h"
#include "people/PeoplePages.h"
#include "screens/trade/UI_Places_7.h"
#include "screens/trade/UI_ResearchItem.h"
#include "screens/trade/UI_UIComfirmResearch.h"
#include "screens/trade/UI_UIReappearItemOrResearch.h"
#include "screens/trade/UI_UIResearch.h"
#include "screens/trade/UI_UIResearch2.h"
#include "screens/trade/UI_WeiDuItem.h"
#include "tests/tradescreens/TradeScreens.h"
#include "trade/ResearchManager.h"
#include "ui/GList.h"

namespace tradescreens {
namespace {

// Taps through the research screen, its confirm window, the gained-again window, a training card
// and the places page, and checks both the shown page or text and the state behind it. The fixture
// resets every singleton before each test, so time sand, power and the research list never carry
// over. Tests set the resource a tap will spend first, because that amount decides between the
// paid path and the refused one. The wrap-around check calls a static function and needs no
// fixture.
class ResearchWindows : public TradeScreens {
protected:
    static UI_UIResearch* OpenResearch() {
        auto* screen = UI_UIResearch::CreateInstance();
        screen->name = UI_UIResearch::ScreenName;
        screen->ShowUI();
        screen->Init();
        return screen;
    }
    // Searches only m_n66, so an id that has no card there gives nullptr. Callers that reach
    // straight through the result to a control rely on the id being listed.
    static UI_ResearchItem* Card(UI_UIResearch* screen, std::int32_t id) {
        for (int i = 0; i < screen->m_n66->NumItems(); ++i)
            if (auto* card = dynamic_cast<UI_ResearchItem*>(screen->m_n66->GetChildAt(i)); card && card->ResearchId == id) return card;
        return nullptr;
    }
};

TEST_F(ResearchWindows, OnlyTheFirstGradeOfAKindCanBeResearchedAndALaterOneNamesItsPredecessor) {
    UI_UIResearch* screen = OpenResearch();
    // Grades that cannot be researched yet have cards too, so the count is that of everything
    // still locked.
    EXPECT_EQ(screen->m_n66->NumItems(), ResearchManager::Instance().GetLockReserchNum());
    EXPECT_EQ(screen->m_n69->NumItems(), 0);
    EXPECT_TRUE(screen->m_n75->Visible());
    UI_ResearchItem* first = Card(screen, 7001);
    UI_ResearchItem* second = Card(screen, 7002);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->m_c1->SelectedIndex(), 0);
    EXPECT_EQ(first->m_n65->DisplayText(), "40");
    EXPECT_EQ(second->m_c1->SelectedIndex(), 1);
    EXPECT_EQ(second->m_n67->DisplayText(), "需先研究\n推销术·初级");
}

TEST_F(ResearchWindows, ResearchingPaysTheTimeSandOrSaysItIsShort) {
    UI_UIResearch* screen = OpenResearch();
    const bool paused = clock().TempPause;
    // Taken after the research screen is open, so the later comparison measures the confirm window
    // and the notice alone.
    data().setTimeSand(39);
    Tap(Card(screen, 7001)->m_n62);
    auto* confirm = dynamic_cast<UI_UIComfirmResearch*>(Screen("m_UI_UIComfirmResearch"));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->m_n66->Text(), "这项研究需要时之砂 40，你现有 39，还不够。");
    Tap(confirm->m_n71);
    EXPECT_EQ(Notice(), "时之砂不足");
    // A refusal closes the confirm window as well, so the second attempt below has to open a new
    // one.
    EXPECT_EQ(Screen("m_UI_UIComfirmResearch"), nullptr);
    EXPECT_FALSE(ResearchManager::Instance().IsOnResearchList(7001));
    Tap(dynamic_cast<GComponent*>(Screen("m_UI_UINotice"))->GetChild("n87"));
    EXPECT_EQ(clock().TempPause, paused);  // this notice leaves the clock alone

    data().setTimeSand(100);
    Tap(Card(screen, 7001)->m_n62);
    confirm = dynamic_cast<UI_UIComfirmResearch*>(Screen("m_UI_UIComfirmResearch"));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->m_n66->Text(), "这项研究需要时之砂 40，你现有 100。\n确认研究吗？");
    Tap(confirm->m_n71);
    // After a success the window stays open and turns to its other page. The payment is 100 - 40 =
    // 60.
    EXPECT_EQ(confirm->m_c1->SelectedIndex(), 1);
    EXPECT_EQ(data().getUserData().TimeSand, 60);
    EXPECT_TRUE(ResearchManager::Instance().IsOnResearchList(7001));
    EXPECT_EQ(screen->m_n69->NumItems(), 1);
    EXPECT_FALSE(screen->m_n75->Visible());
    EXPECT_EQ(screen->m_n74->Text(), "60");
    EXPECT_EQ(Card(screen, 7002)->m_c1->SelectedIndex(), 0);  // the next grade is now the first of its kind
}

TEST_F(ResearchWindows, EachGainedAgainWindowGivesTwentyTimeSandOnce) {
    const std::int32_t before = data().getUserData().TimeSand;
    // One item and one research take the two branches of Init; each tap adds 20, so the pair makes
    // 40.
    for (const auto& [id, isItem] : {std::pair{401, true}, std::pair{7001, false}}) {
        auto* w = UI_UIReappearItemOrResearch::CreateInstance();
        w->Init(id, isItem);
        w->ShowUI();
        Tap(w->m_n96);
    }
    EXPECT_EQ(data().getUserData().TimeSand, before + 40);
}

TEST(TrainingOptions, StepsWrapAroundTheSevenOptions) {
    struct Case {
        int from, step, to;
    };
    // Both ends matter: 6 + 1 = 7 must become 0, and 0 - 1 = -1 must become 6. In C++ -1 % 7 is
    // -1, so a bare remainder would miss the second.
    for (const Case c : {Case{6, 1, 0}, Case{0, -1, 6}, Case{3, 1, 4}, Case{3, -1, 2}})
        EXPECT_EQ(UI_WeiDuItem::StepOption(c.from, c.step, 7), c.to) << c.from << " " << c.step;
}

TEST_F(ResearchWindows, APersonTrainedTwiceBeforePaysTheOptionsCostAndTen) {
    StrengthenPerson person;
    // Taken from the configuration, so the id is one that exists there.
    person.Id = ConfigManager::Instance().config.LegendPersonConfigs.front().Id;
    person.StrengthenTimes = 2;
    auto* card = UI_WeiDuItem::CreateInstance();
    // Tap sends its click through the root, so the card has to hang under it.
    GRoot::inst().AddChild(card);
    card->Init(person);
    const auto& option = ConfigManager::GetGrowUpConfig(0);
    EXPECT_EQ(card->m_n98->Text(), std::to_string(option.TimeSandCost + 10) + "时之砂");
    Tap(card->m_n86);  // back from the first option: the last
    EXPECT_EQ(card->CurrrentGrowIndex, 6);
    card->Dispose();
}

TEST_F(ResearchWindows, AVisitCostsAPointOfPowerAndWithoutPowerTheVisitDoesNotStart) {
    auto* page = UI_Places_7::CreateInstance();
    page->ShowUI();
    page->Init();
    // Exactly one point: the first visit uses it up and the second tap below meets zero.
    data().setPower(1);
    Tap(page->m_n228);
    EXPECT_EQ(data().getUserData().Power, 0);
    EXPECT_EQ(page->m_c1->SelectedIndex(), 1);
    ASSERT_NE(page->EventConfig, nullptr);
    EXPECT_EQ(page->m_n259->Url(), page->EventConfig->SpritePath);

    Tap(page->m_n327);
    EXPECT_EQ(page->m_c1->SelectedIndex(), 0);
    // The visit must be over before the second tap, otherwise page 0 afterwards would not show
    // that a new one was refused.
    EXPECT_FALSE(PeoplePages::Instance().CurrentVisit);
    Tap(page->m_n228);
    EXPECT_EQ(page->m_c1->SelectedIndex(), 0);
    EXPECT_EQ(data().getUserData().Power, 0);
    // Notice() also returns an empty string when no notice window is open, which is the case meant
    // here.
    EXPECT_EQ(Notice(), "");  // the power advertisement opens instead
}

}  // namespace
}  // namespace tradescreens
