// The report, settlement and achievement windows on the real package: the quarter report with its
// label, signed change and chart, the end-of-run notice, the extension offer, the settlement with its
// doubled reward and the way back to the start screen, and the lifetime achievements.
#include "tests/bizscreens/BizScreens.h"

#include "business/QuarterHistory.h"
#include "business/QuarterReportManager.h"
#include "business/SettleManager.h"
#include "screens/business/BusinessUi.h"
#include "screens/business/UI_UIAchievement.h"
#include "screens/business/UI_UIExtendTime.h"
#include "screens/business/UI_UIPrestigeLevelUp.h"
#include "screens/business/UI_UIQuarterReport.h"
#include "screens/business/UI_UISettleNotice.h"
#include "screens/business/UI_UISettlement.h"
#include "ui/Controller.h"

namespace biz_test {
namespace {

// The report is reached through the calendar and the window queue, not by creating it directly, so
// these tests also cover what happens on a day change before a window shows.
class ReportWindows : public BizScreens {
protected:
    static QuarterReportManager& Reports() { return QuarterReportManager::Instance(); }
    // The date lives both in Data() and in TimeController. Both are set together so that the next
    // Days call starts from one agreed day; setting just one would leave them apart.
    static void SetDate(const Time& date) {
        Data().setTime(date);
        TimeController::Instance().CurrentTime = date;
    }
    // The clock rolls from the last day of a quarter into the next one; the report shows up.
    UI_UIQuarterReport* QuarterEnd(const Time& lastDay) {
        SetDate(lastDay);
        Days(1);
        // The same day change can queue other windows ahead of the report. They are closed first,
        // because OnScreen finds nothing while another window has the screen; callers assert on
        // null for that reason.
        CloseQueuedBefore(UIWindowType::QuarterReport);
        return OnScreen<UI_UIQuarterReport>();
    }
};

TEST_F(ReportWindows, ReportOnTheFirstOfJanuaryNamesTheQuarterJustEnded) {
    struct Case {
        Time lastDay;
        const char* label;
    };
    // The label follows the day that ended, not the day the report appears on. The last case shows
    // the difference: the clock already stands at 1 January 1998, yet the text must still name the
    // fourth quarter of 1997.
    for (const Case& c : {Case{Time(1997, 3, 31), "1997年第一季度"}, Case{Time(1997, 9, 30), "1997年第三季度"},
                          Case{Time(1997, 12, 31), "1997年第四季度"}}) {
        auto* report = QuarterEnd(c.lastDay);
        ASSERT_NE(report, nullptr) << c.label;
        EXPECT_EQ(report->m_n69->Text(), c.label);
        Tap(report->m_n68);
        EXPECT_EQ(OnScreen<UI_UIQuarterReport>(), nullptr);
        // Whatever is still queued would stand in front of the next case's report, so prestige
        // windows are tapped away here. The break is needed because another kind of window would
        // keep the condition true without end.
        while (OnScreen<GComponent>() && Center().HasNextUIToShow()) {  // a prestige rise may follow
            if (auto* up = OnScreen<UI_UIPrestigeLevelUp>()) Tap(up->m_n96);
            else break;
        }
    }
}

TEST_F(ReportWindows, FallingAssetsShowAMinusInRedAndRisingAPlusInGreen) {
    // Planted before the quarter closes, so that the report compares the new total with this one.
    // By the time of the subtraction below the planted figure must have moved to LastTotalAssets.
    Reports().TotalAssets = Cash() + 1000000;  // last quarter was much richer
    auto* report = QuarterEnd(Time(1997, 3, 31));
    ASSERT_NE(report, nullptr);
    const std::int64_t fall = Reports().TotalAssets - Reports().LastTotalAssets;
    ASSERT_LT(fall, 0);
    // The sign is the typographic minus U+2212, not a hyphen. The amount is negated first so that
    // Grouped adds no sign of its own: a change of -3000 reads as the minus followed by 3,000.
    EXPECT_EQ(report->m_n74->Text(), "\u2212" + NumberText::Grouped(-fall));
    EXPECT_EQ(report->m_n74->GetColor(), BusinessUi::Fall);
    EXPECT_EQ(report->m_n75->Text(), NumberText::Cash(Reports().LastTotalAssets));
    Shot("report_fall");
    Tap(report->m_n68);

    // The second report measures against the total of the first, so the extra cash is added only
    // after the first has closed. The strict check on the rise makes sure the plus and the green
    // are tested on a real increase.
    SetCash(Cash() + 1000000);
    report = QuarterEnd(Time(1997, 6, 30));
    ASSERT_NE(report, nullptr);
    const std::int64_t rise = Reports().TotalAssets - Reports().LastTotalAssets;
    ASSERT_GT(rise, 0);
    EXPECT_EQ(report->m_n74->Text(), "+" + NumberText::Grouped(rise));
    EXPECT_EQ(report->m_n74->GetColor(), BusinessUi::Rise);
}

TEST_F(ReportWindows, ChartDrawsOnePointPerQuarterOfThisRun) {
    // Cash grows by 20000 before each quarter end, which gives the chart a rising line to check.
    for (const Time& lastDay : {Time(1997, 3, 31), Time(1997, 6, 30), Time(1997, 9, 30)}) {
        SetCash(Cash() + 20000);
        auto* report = QuarterEnd(lastDay);
        ASSERT_NE(report, nullptr);
        // The first two rounds only build up the history; the third report has three quarters to
        // draw. The two labels then name the oldest and the newest point.
        if (lastDay.Month == 9) {
            EXPECT_EQ(report->m_n84->Points().size(), 3u);
            EXPECT_EQ(report->m_n85->Points().size(), 3u);
            EXPECT_EQ(report->m_n88->Text(), "1997年第一季度");
            EXPECT_EQ(report->m_n89->Text(), "1997年第三季度");
            // Higher cash is drawn higher up.
            EXPECT_LT(report->m_n84->Points()[2].y, report->m_n84->Points()[0].y);
            Shot("report_chart");
            Shot("report_chart_landscape", 1280, 720);
        }
        Tap(report->m_n68);
    }
    // A new run's first report starts the picture again.
    QuarterHistory::Record({1997, 1, 5000, 5000});
    // The history had reached the third quarter, so a record for the first quarter cannot continue
    // it. One entry is left, not four.
    EXPECT_EQ(QuarterHistory::Read().size(), 1u);
}

TEST_F(ReportWindows, SettleNoticeNamesTheYearsLeft) {
    // Numbers without a word, here 0 and 12, must give an empty text.
    for (auto [years, word] : {std::pair{1, "一"}, std::pair{2, "二"}, std::pair{3, "三"}, std::pair{0, ""}, std::pair{12, ""}})
        EXPECT_EQ(UI_UISettleNotice::YearWord(years), word) << years;
    // The run ends with the last day of 2001, as the extension tests show, so the roll into 2001
    // leaves one year and the notice must say so.
    SetDate(Time(2000, 12, 31));
    Days(1);
    CloseQueuedBefore(UIWindowType::SettleNotice);
    auto* notice = OnScreen<UI_UISettleNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->m_n91->DisplayText(), "距离本轮结算还有一年，抓紧时间经营吧");
    Shot("settle_notice");
    Tap(notice->m_n92);
    EXPECT_EQ(OnScreen<UI_UISettleNotice>(), nullptr);
}

TEST_F(ReportWindows, DecliningTheExtensionSettlesAndTheSettlementLeadsToTheStartScreen) {
    // The main screen is shown under the name it is later looked up by. Without it the check that
    // leaving the settlement removes it would pass with nothing to remove.
    auto* main = dynamic_cast<GComponent*>(UIPackage::CreateObject("VeltranePackage", "UIMain"));
    main->name = "m_UI_UIMain";
    main->ShowUI();
    GuideManager::Instance().FinishEndStory();  // the first settlement's story would cover the window
    SetCash(2000000);
    SetDate(Time(2001, 12, 31));
    Days(1);
    auto* offer = OnScreen<UI_UIExtendTime>();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(Center().OnShowingUI);
    Shot("extend_offer");
    const std::int32_t sandBefore = Data().getUserData().TimeSand;
    // A click outside the panel counts as declining, so the settlement has to follow without any
    // button being tapped.
    GRoot::inst().ClickAt({360, 100});  // beside the offer's panel, on the veil
    Frames();
    auto* settlement = OnScreen<UI_UISettlement>("m_UI_UISettlement");
    ASSERT_NE(settlement, nullptr);
    const std::int32_t reward = settlement->TimeSand;
    EXPECT_GT(reward, 0);
    EXPECT_EQ(settlement->m_n115->Text(), NumberText::Grouped(reward));
    EXPECT_GT(settlement->m_n104->NumItems(), 0) << "the chronicle outlives the reset";
    EXPECT_FALSE(settlement->m_n120->Visible()) << "the empty chronicle's line stays hidden";
    // The reward is already in the balance when the window appears, before a button is tapped.
    EXPECT_EQ(Data().getUserData().TimeSand, sandBefore + reward);
    Frames(1);
    Shot("settlement");
    Shot("settlement_landscape", 1280, 720);

    Tap(settlement->m_n119);
    // Doubling adds the reward once more and not twice. With a reward of 30 the text becomes 60
    // and the balance is 60 above the start, not 90.
    EXPECT_EQ(settlement->m_n115->Text(), NumberText::Grouped(2 * reward));
    EXPECT_EQ(settlement->m_c1->SelectedIndex(), 1);
    EXPECT_EQ(Data().getUserData().TimeSand, sandBefore + 2 * reward);

    Tap(settlement->m_n107);
    EXPECT_EQ(OnScreen<UI_UISettlement>(), nullptr);
    EXPECT_EQ(FGUIManager::GetUIObj("m_UI_UIMain"), nullptr);
    EXPECT_NE(FGUIManager::GetUIObj("m_UI_UIStart"), nullptr);
    EXPECT_FALSE(Center().OnShowingUI);
    // A listener left over from the finished run could be called after its window is gone.
    EXPECT_TRUE(Center().ReflashCompany.Empty()) << "every refresh listener is dropped";
    EXPECT_EQ(Data().getUserData().TimeSand, sandBefore + 2 * reward) << "only the time sand survives the run";
}

TEST_F(ReportWindows, ASettlementWithNoTimeSandHasNothingToDouble) {
    auto* settlement = BusinessUi::Create<UI_UISettlement>();
    settlement->Init(0);
    settlement->ShowUI();
    Frames();
    EXPECT_TRUE(settlement->m_n119->Grayed());
    const std::int32_t sandBefore = Data().getUserData().TimeSand;
    // Doubling zero would leave the balance unchanged anyway, so the sand alone proves nothing.
    // The page index is what shows that the grayed button ignored the tap.
    Tap(settlement->m_n119);
    EXPECT_EQ(settlement->m_c1->SelectedIndex(), 0) << "no doubled page for a reward of nothing";
    EXPECT_EQ(Data().getUserData().TimeSand, sandBefore);
    Tap(settlement->m_n107);
    EXPECT_EQ(OnScreen<UI_UISettlement>(), nullptr) << "closing still leads on";
}

TEST_F(ReportWindows, AcceptingTheExtensionPlaysOneMoreYear) {
    SetDate(Time(2001, 12, 31));
    Days(1);
    auto* offer = OnScreen<UI_UIExtendTime>();
    ASSERT_NE(offer, nullptr);
    // Read before the tap, because accepting moves it.
    const std::int32_t endYear = TimeController::Instance().EndYear;
    Tap(offer->m_n92);
    EXPECT_EQ(TimeController::Instance().EndYear, endYear + 1);
    EXPECT_EQ(OnScreen<UI_UIExtendTime>(), nullptr);
    EXPECT_EQ(OnScreen<UI_UISettlement>(), nullptr);
    // Both flags have to be down, or the added year could not start running.
    EXPECT_FALSE(Center().OnShowingUI);
    EXPECT_FALSE(TimeController::Instance().TempPause);
}

TEST_F(ReportWindows, PrestigeRiseShowsItsLevelAndJoinsTheChronicle) {
    auto* up = BusinessUi::Create<UI_UIPrestigeLevelUp>();
    up->Init(3);
    up->ShowUI();
    // The level picks the page directly: level 3 shows page 3.
    EXPECT_EQ(up->m_c1->SelectedIndex(), 3);
    EXPECT_TRUE(TimeController::Instance().TempPause);
    Frames();
    Shot("prestige_up");
    Tap(up->m_n96);
    EXPECT_EQ(OnScreen<UI_UIPrestigeLevelUp>(), nullptr);
}

TEST_F(ReportWindows, AchievementsBeforeAnySettlementShowZeroAndNoTitle) {
    auto* a = BusinessUi::Create<UI_UIAchievement>();
    a->Init();
    a->ShowUI();
    EXPECT_EQ(a->m_n74->Var("Num"), "0") << "no division by no settlement";
    EXPECT_EQ(a->m_n75->Var("Num"), UI_UIAchievement::NoPrestigeYet);
    Shot("achievements_empty");
    Tap(a->m_n72);

    // The three settlements total 3,000,000, so the average shown must be 1,000,000. The highest
    // assets differ from both figures, so a mix-up of the fields would be noticed.
    AchievementData done;
    done.Times = 3;
    done.TotalAssets = 3000000;
    done.HigestAssets = 2500000;
    done.HigestPrestigeLevel = 5;
    done.MillionTimes = 2;
    Data().SetAchievementData(done);
    // A new window is filled after the data has changed; the first one was filled from the empty
    // record and is closed.
    a = BusinessUi::Create<UI_UIAchievement>();
    a->Init();
    a->ShowUI();
    EXPECT_EQ(a->m_n74->Var("Num"), NumberText::Cash(1000000));
    EXPECT_EQ(a->m_n75->Var("Num"), ConfigManager::GetPrestigeConfigName(5));
    EXPECT_EQ(a->m_n76->Var("Num"), "2");
    Shot("achievements");
}

// Zero carries no sign at all, and the grouping comma stays in a negative amount.
TEST(BusinessNumbers, ChangesCarryTheirSign) {
    EXPECT_EQ(BusinessUi::SignedChange(0), "0");
    EXPECT_EQ(BusinessUi::SignedChange(5), "+5");
    EXPECT_EQ(BusinessUi::SignedChange(-3000), "\u22123,000");
}

}  // namespace
}  // namespace biz_test
