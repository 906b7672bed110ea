// The travel page: the map and the travel panel following each other, the departure and its refusal,
// and the journey window from its 2.5 seconds to the arrival.
#include <gtest/gtest.h>

#include "core/NoticeText.h"
#include "screens/main/NumberText.h"
#include "screens/trade/UI_MoveToMap_1.h"
#include "screens/trade/UI_MoveWays.h"
#include "screens/trade/UI_StateEast.h"
#include "screens/trade/UI_UIMap.h"
#include "screens/trade/UI_UIOnTransport.h"
#include "tests/tradescreens/TradeScreens.h"
#include "ui/GComboBox.h"
#include "ui/GProgressBar.h"

namespace tradescreens {
namespace {

// Works the travel page by taps and box choices and checks that the map, the panel and the travel
// manager agree. A choice on either side sets the manager's destination, and the other side has to
// follow. Tests start from the base fixture's game in South, with no destination chosen. Departure
// goes through the panel's button, which opens the journey window if the cash suffices, and
// Advance then moves the journey on by hand.
class TravelWindows : public TradeScreens {
protected:
    // The base SetUp has to run first: it loads the configuration, the managers and the UI
    // packages that the page is built from. No matching TearDown is needed, as the base one clears
    // the root.
    void SetUp() override {
        TradeScreens::SetUp();
        page = UI_MoveToMap_1::CreateInstance();
        page->name = "m_UI_MoveToMap_1";
        page->ShowUI();
        page->Init();
    }
    UI_UIMap* Map() const { return page->m_n64; }
    UI_MoveWays* Panel() const { return page->m_n82; }
    // Set for the player's own area as well as for the destination, so two areas can be
    // highlighted at once.
    static bool Highlighted(UI_StateEast* b) { return b->m_c2->SelectedIndex() == 1; }
    // Set for the destination only; the player's own area is highlighted without it.
    static bool Flagged(UI_StateEast* b) { return b->m_n56->m_c1->SelectedIndex() == 1; }
    UI_MoveToMap_1* page = nullptr;
};

TEST_F(TravelWindows, TheMapStartsOnThePlayersAreaWithoutADestination) {
    EXPECT_EQ(travel().Destination, AreaName::None);
    EXPECT_TRUE(Highlighted(Map()->m_South));
    EXPECT_FALSE(Highlighted(Map()->m_East));
    EXPECT_EQ(Map()->m_c2->SelectedIndex(), 1);
    EXPECT_EQ(Panel()->m_n91->Text(), "目的地：未选择");
    EXPECT_EQ(Panel()->m_n86->Text(), "花费：0");
    // Nothing is selected in the box, as opposed to position 0, which is East.
    EXPECT_EQ(Panel()->m_n89->SelectedIndex(), -1);
}

TEST_F(TravelWindows, ADestinationChosenOnTheMapFillsThePanel) {
    Tap(Map()->m_NorthWest);
    EXPECT_EQ(travel().Destination, AreaName::NorthWest);
    EXPECT_TRUE(Highlighted(Map()->m_NorthWest) && Flagged(Map()->m_NorthWest));
    EXPECT_TRUE(Highlighted(Map()->m_South));
    EXPECT_FALSE(Flagged(Map()->m_South));
    EXPECT_EQ(Map()->m_n47->Text(), ConfigManager::GetAreaConfig(AreaName::NorthWest).Describe2);
    EXPECT_EQ(Panel()->m_n89->Value(), "4");
    EXPECT_EQ(Panel()->m_n91->Text(), "目的地：西北地区");
    // The expected texts are built from the manager's figures, so changed prices or distances do
    // not break them.
    EXPECT_EQ(Panel()->m_n86->Text(), "花费：" + NumberText::Grouped(travel().GetTransCostCash()));
    EXPECT_EQ(Panel()->m_n87->Text(), "预计到达：" + std::to_string(travel().GetTransCostDay()) + "天");
    // Without this, a journey of zero days would pass the comparison above.
    EXPECT_GT(travel().GetTransCostDay(), 0);

    // The player's own area does nothing.
    Tap(Map()->m_South);
    EXPECT_EQ(travel().Destination, AreaName::NorthWest);
}

TEST_F(TravelWindows, ADestinationChosenInTheBoxMovesTheMapsFlag) {
    // North comes first so that there is an old flag and highlight to be taken away.
    Tap(Map()->m_North);
    Panel()->m_n89->ChooseItem(0);  // East
    EXPECT_EQ(travel().Destination, AreaName::East);
    EXPECT_TRUE(Flagged(Map()->m_East));
    EXPECT_FALSE(Flagged(Map()->m_North) || Highlighted(Map()->m_North));
    EXPECT_EQ(Panel()->m_n91->Text(), "目的地：华东地区");

    // Another transport changes the days and the cost.
    const std::int32_t days = travel().GetTransCostDay();
    // Positions count from 0 and transport ids from 1, so position 4 is the transport with id 5.
    Panel()->m_n90->ChooseItem(4);  // the aeroplane
    EXPECT_EQ(travel().SelectTransport->Id, 5);
    EXPECT_LT(travel().GetTransCostDay(), days);
    EXPECT_EQ(Panel()->m_n87->Text(), "预计到达：" + std::to_string(travel().GetTransCostDay()) + "天");
}

TEST_F(TravelWindows, DepartureWithoutTheCashSaysSoAndChangesNothing) {
    Tap(Map()->m_NorthEast);
    Panel()->m_n90->ChooseItem(4);
    // One below the price. The transport has to be chosen before this line, because the cost
    // depends on it.
    data().setCash(travel().GetTransCostCash() - 1);
    const std::int64_t cash = Cash();
    Tap(Panel()->m_n67);
    EXPECT_EQ(Notice(), NoticeText::InsufficientBalance);
    EXPECT_EQ(Cash(), cash);
    EXPECT_FALSE(travel().OnMoving);
    // The choice survives the refusal.
    EXPECT_EQ(travel().Destination, AreaName::NorthEast);
    EXPECT_EQ(Screen("m_UI_UIOnTransport"), nullptr);
}

TEST_F(TravelWindows, AJourneyRunsTwoAndAHalfSecondsThenArrives) {
    Tap(Map()->m_East);
    // Cost, cash and time are taken before the tap, since departing pays at once and closing the
    // journey clears the destination.
    const std::int64_t cost = travel().GetTransCostCash();
    const std::int64_t cash = Cash();
    const Time start = data().getUserData().CurrentTime;
    Tap(Panel()->m_n67);
    auto* journey = dynamic_cast<UI_UIOnTransport*>(Screen("m_UI_UIOnTransport"));
    ASSERT_NE(journey, nullptr);
    EXPECT_EQ(Cash(), cash - cost);
    EXPECT_TRUE(center().OnShowingUI);
    EXPECT_EQ(journey->m_c2->SelectedIndex(), 0);
    EXPECT_EQ(journey->m_n79->m_c1->SelectedIndex(), 1);  // the bicycle

    // 2.4 and then 0.2 more, 2.6 in all, enclose the 2.5 seconds. The fare is paid at departure,
    // but the area changes only on arrival.
    Advance(2.4);
    EXPECT_EQ(journey->m_c2->SelectedIndex(), 0);
    EXPECT_EQ(data().getArea(), AreaName::South);
    Advance(0.2);
    EXPECT_EQ(journey->m_c2->SelectedIndex(), 1);
    EXPECT_EQ(journey->m_n94->Text(), "你已到达华东地区");
    EXPECT_EQ(data().getArea(), AreaName::East);
    EXPECT_TRUE(clock().TempPause);
    EXPECT_NE(data().getUserData().CurrentTime.Day, start.Day);  // the journey's days passed

    // Closing the window is what lets the clock run again, ends the journey and clears the
    // destination.
    Tap(journey->m_n93);
    EXPECT_EQ(Screen("m_UI_UIOnTransport"), nullptr);
    EXPECT_FALSE(clock().TempPause);
    EXPECT_FALSE(center().OnShowingUI);
    EXPECT_FALSE(travel().OnMoving);
    EXPECT_TRUE(Highlighted(Map()->m_East));
    // East is now the player's own area: highlighted, but no longer flagged.
    EXPECT_FALSE(Highlighted(Map()->m_South) || Flagged(Map()->m_East));
    EXPECT_EQ(Panel()->m_n91->Text(), "目的地：未选择");
}

TEST_F(TravelWindows, EachTransportShowsItsOwnVehicle) {
    for (std::int32_t id = 1; id <= 8; ++id) {
        auto* w = UI_UIOnTransport::CreateInstance();
        w->Init(id);
        EXPECT_EQ(w->m_c1->SelectedIndex(), id);
        EXPECT_EQ(w->m_n79->m_c1->SelectedIndex(), id);
        // Controller pages match the transport id, but children count from 0, so id 6 is child 5.
        auto* vehicle = dynamic_cast<GComponent*>(w->m_n79->GetChildAt(id - 1));
        ASSERT_NE(vehicle, nullptr);
        EXPECT_TRUE(vehicle->GetTransition("t0")->Playing()) << id;
        EXPECT_TRUE(vehicle->Shown());
        if (id == 6) {
            EXPECT_EQ(vehicle, static_cast<GComponent*>(w->m_n79->m_n5));  // the rubbish truck
        }
        // The tweens Init started are stopped before the window is disposed of, so that none runs
        // on a dead object or reaches the arrival.
        GTween::KillAll();
        w->Dispose();
    }
    // The windows were disposed of without being closed by their button, so the shared flag is
    // reset by hand.
    center().OnShowingUI = false;
}

}  // namespace
}  // namespace tradescreens
