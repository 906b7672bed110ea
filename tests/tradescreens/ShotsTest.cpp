// Every window of the trade, travel, item, research and places screens drawn in the middle of a run,
// on a phone-shaped and on a landscape window. Drawing must not fail; with VELTRANE_SHOTS=DIR set the
// pictures are written there to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include <fmt/format.h>

#include "business/PersonStrengthenManager.h"
#include "data/ExtensionFunction.h"
#include "people/GuideManager.h"
#include "people/PeopleActions.h"
#include "screens/main/UI_UIMain.h"
#include "screens/trade/TradeKit.h"
#include "screens/trade/UI_Distrubute_8.h"
#include "screens/trade/UI_ExchangeItems_6.h"
#include "screens/trade/UI_MoveToMap_1.h"
#include "screens/trade/UI_Places_7.h"
#include "screens/trade/UI_UIComfirmResearch.h"
#include "screens/trade/UI_UIExchangeBuy.h"
#include "screens/trade/UI_UIMap.h"
#include "screens/trade/UI_UINeedOnSaleExchange.h"
#include "screens/trade/UI_UIOnTransport.h"
#include "screens/trade/UI_UIReappearItemOrResearch.h"
#include "screens/trade/UI_UIResearch.h"
#include "screens/trade/UI_UIResearch2.h"
#include "screens/trade/UI_UISellItem.h"
#include "screens/trade/UI_UIUnlockItem.h"
#include "screens/trade/UI_UIUnlockResearch.h"
#include "screens/trade/UI_UsedItemMarket_2.h"
#include "tests/tradescreens/TradeScreens.h"
#include "trade/ItemManager.h"
#include "trade/TradeActions.h"
#include "ui/SdlRenderer.h"
#include "ui/TextLayout.h"

namespace tradescreens {
namespace {

// Brings a game into the middle of a run, opens its windows one after another and renders the UI
// root in software at 720x1280 and 1280x720. Populate builds the state, Frame puts it inside the
// main screen for the pages, and Shoot draws whatever is on the root at that moment. A test
// therefore has to remove a window before the next picture unless both should be seen together.
// Shoot lends the text layout the fonts of a short-lived renderer and afterwards returns the root
// to the phone size.
class Shots : public TradeScreens {
protected:
    // A run some weeks in: goods bought and one batch selling, two items, a research made.
    static void Populate() {
        data().setCash(86000);
        data().setTimeSand(320);
        int bought = 0;
        // Stops after three successful purchases or at the end of the market; a refused purchase
        // is not counted and the loop goes on. At most 20 of a listing are bought: 50 on offer
        // gives 20, 8 on offer gives 8.
        for (std::size_t i = 0; i < shop().CurrentShopGoods->size() && bought < 3; ++i) {
            const Goods& g = *ExtensionFunction::GetGoodsFormDicIndex(*shop().CurrentShopGoods, static_cast<int>(i));
            if (TradeActions::BuyGoods(g.Id, std::min(g.Num, 20))) ++bought;
        }
        // Twelve days lie between buying and putting on sale, and one more follows with the batch
        // on sale. Taking entry 0 of the storeroom needs at least one purchase to have succeeded.
        for (int day = 0; day < 12; ++day) clock().PassOneDay();
        (void)TradeActions::PutOnSale((*shop().StoreRoomGoods)[0].Id);
        clock().PassOneDay();
        ItemManager::Instance().AddItem(401);
        // The last configured item, whatever its id, so the line holds when the configuration
        // grows.
        ItemManager::Instance().AddItem(ConfigManager::Instance().config.ItemConfigs.back().Id);
        (void)TradeActions::Research(7001);
        PersonStrengthenManager::Instance().AddPerson(ConfigManager::Instance().config.LegendPersonConfigs.front().Id);
        // Raised once the whole state is in place, so that listeners refresh from the final
        // values.
        center().ReflashShop.Raise();
        center().ReflashUserResource.Raise();
    }

    // Draws the root as it stands at both sizes; a page is shown inside the main screen's frame.
    void Shoot(const std::string& name) {
        for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{1280, 720}}) {
            // The size must be set before the layout pass, which arranges the windows for the
            // current shape.
            GRoot::inst().SetWindowSize(w, h);
            auto renderer = SdlRenderer::CreateSoftware(w, h);
            ASSERT_NE(renderer, nullptr);
            // The layout needs fonts to measure text, so they are set before the update and the
            // layout pass.
            SetUIFonts(&renderer->FontLibrary());
            // Zero seconds pass, so tweens and animations are drawn where the test left them.
            GRoot::inst().Update(0);
            GRoot::inst().LayoutPass();
            renderer->BeginFrame(Color{0x20, 0x24, 0x2C, 0xFF});
            GRoot::inst().DrawFrame(*renderer);
            renderer->EndFrame();
            // Without the variable everything is still drawn and only the writing is skipped. With
            // it, the market page gives market-720x1280.png and market-1280x720.png.
            if (const char* dir = std::getenv("VELTRANE_SHOTS")) {
                std::filesystem::create_directories(dir);
                EXPECT_TRUE(renderer->SavePNG(fmt::format("{}/{}-{}x{}.png", dir, name, w, h)));
            }
            // The font library belongs to this pass's renderer, which is destroyed at the closing
            // brace; leaving the pointer set would make it dangle.
            SetUIFonts(nullptr);
        }
        GRoot::inst().SetWindowSize(720, 1280);
    }
    // The main screen as a run in progress opens it, with page `page` shown.
    static UI_UIMain* Frame(int page) {
        auto& guide = GuideManager::Instance();
        guide.FinishOpeningStory();
        guide.Data->GuideDicData[GuideType::Shop].HasFinish = true;
        auto* main = UI_UIMain::CreateInstance();
        main->name = UI_UIMain::ScreenName;
        main->Init();
        main->ShowUI();
        main->BindingAllComponents();
        // Comes after the binding, so the events raised at the end of Populate can reach the main
        // screen's components. The page is chosen last, when there is something to show.
        Populate();
        main->m_c1->SetSelectedIndex(page);
        return main;
    }
};

TEST_F(Shots, Pages) {
    UI_UIMain* main = Frame(2);
    Shoot("market");
    // The storeroom is not a page of the main screen: it is the second state of the market page's
    // own controller.
    main->m_n91->m_c1->SetSelectedIndex(1);
    Shoot("storeroom");

    main->m_c1->SetSelectedIndex(1);
    (void)TradeActions::ChooseDestination(AreaName::NorthEast);
    Shoot("travel");

    main->m_c1->SetSelectedIndex(6);
    Shoot("items");

    main->m_c1->SetSelectedIndex(8);
    Shoot("staff");

    main->m_c1->SetSelectedIndex(7);
    Shoot("places");
    // Visits cost power, so there has to be enough for all three places.
    data().setPower(10);
    for (EventPlace place : {EventPlace::Office, EventPlace::Fair, EventPlace::CoffeeHouse}) {
        main->m_n237->GoToPlace(place);
        Shoot(fmt::format("visit-{}", static_cast<int>(place)));
        // Only a visit in this state offers a choice, so only then is there a second picture. m_c3
        // tells which of the two buttons to tap, and the cast gives both branches one pointer
        // type.
        if (main->m_n237->m_c2->SelectedIndex() == 1) {
            auto* places = main->m_n237;
            Tap(places->m_c3->SelectedIndex() == 0 ? static_cast<GObject*>(places->m_n323) : places->m_n336);
            Shoot(fmt::format("visit-{}-chosen", static_cast<int>(place)));
        }
        (void)PeopleActions::LeaveVisit();
        // The visit was left through the rules and not through a control on the page, so the page
        // is told to show the new state.
        main->m_n237->ShowVisit();
    }
}

TEST_F(Shots, Dialogs) {
    Frame(2);
    const Goods& first = *ExtensionFunction::GetGoodsFormDicIndex(*shop().CurrentShopGoods, 0);
    auto* buy = TradeKit::Open<UI_UIExchangeBuy>("m_UI_UIExchangeBuy", first.Id);
    Shoot("buy");
    buy->RemoveUI();
    auto* sale = TradeKit::Open<UI_UINeedOnSaleExchange>("m_UI_UINeedOnSaleExchange", 0);
    Shoot("put-on-sale");
    sale->RemoveUI();
    auto* sell = TradeKit::Open<UI_UISellItem>("m_UI_UISellItem", 401);
    Shoot("sell-item");
    sell->RemoveUI();
    TradeKit::ShowNotice("售卖槽位已满");
    Shoot("notice");
    // Shoot does not carry out deferred disposals as Tap and Advance do, so it is done by hand
    // before the journey.
    FlushDisposedObjects();

    (void)TradeActions::ChooseDestination(AreaName::North);
    ASSERT_TRUE(TradeActions::Travel());
    auto* journey = TradeKit::Open<UI_UIOnTransport>("m_UI_UIOnTransport", 5);
    // The journey lasts 2.5 seconds: 1.2 is still on the way, and 1.2 + 1.5 = 2.7 is past the
    // arrival.
    Advance(1.2);
    Shoot("journey");
    Advance(1.5);
    Shoot("arrived");
    journey->RemoveUI();
    (void)TradeActions::CloseJourney();

    for (std::int32_t id : {6, 1}) {
        auto* w = TradeKit::Open<UI_UIOnTransport>("m_UI_UIOnTransport", id);
        Advance(1.0);
        Shoot(fmt::format("journey-{}", id));
        // One second in, the journey's tweens are still running; they are stopped before the
        // window goes, so that none acts on a removed window.
        GTween::KillAll();
        w->RemoveUI();
    }
    // These windows were removed without their closing button, which would otherwise clear the
    // flag.
    center().OnShowingUI = false;

    auto* unlockItem = TradeKit::Open<UI_UIUnlockItem>(nullptr, 401);
    Shoot("unlock-item");
    unlockItem->RemoveUI();
    auto* unlockResearch = TradeKit::Open<UI_UIUnlockResearch>(nullptr, 7002);
    Shoot("unlock-research");
    unlockResearch->RemoveUI();
    auto* again = TradeKit::Open<UI_UIReappearItemOrResearch>(nullptr, 401, true);
    Shoot("gained-again");
    again->RemoveUI();
}

TEST_F(Shots, ResearchScreens) {
    Populate();
    auto* research = TradeKit::Open<UI_UIResearch>(UI_UIResearch::ScreenName);
    Shoot("research");
    // Drawn on top of the research screen. Populate has already researched 7001, so 7002 is the
    // next grade.
    TradeKit::Open<UI_UIComfirmResearch>("m_UI_UIComfirmResearch", 7002);
    Shoot("confirm-research");
    research->RemoveUI();
    FlushDisposedObjects();
    // Clears what is left on the root, the confirm window included, so the training screen is
    // drawn alone.
    GRoot::inst().RemoveChildren(true);
    TradeKit::Open<UI_UIResearch2>(UI_UIResearch2::ScreenName);
    Shoot("training");
}

}  // namespace
}  // namespace tradescreens
