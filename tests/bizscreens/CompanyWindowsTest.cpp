// The company windows on the real package: the companies page, the first purchase, buying and selling
// shares with the sliders' bounds, and the business menu.
#include "tests/bizscreens/BizScreens.h"

#include "business/BusinessActions.h"
#include "business/CompanyManager.h"
#include "screens/business/BusinessUi.h"
#include "screens/business/UI_Companys_3.h"
#include "screens/business/UI_UIBusinesses.h"
#include "screens/business/UI_UIFirstInverstCompany.h"
#include "screens/business/UI_UISharesSale.h"
#include "screens/business/UI_companyItem.h"
#include "ui/Controller.h"

namespace biz_test {
namespace {

// Drives the companies page by real taps and checks what changes in cash, holdings and the texts
// on screen. The fixture puts the page on the root, so a tap on a listed row opens the
// first-purchase window while the company is not held and the shares window once it is. Cash is
// set before each window opens, because the buy slider's bound is worked out from it. Some tests
// take the first block directly through BusinessActions to reach the held state without the first
// window. Money and holdings are read back from the singletons, not from the page.
class CompanyWindows : public BizScreens {
protected:
    void SetUp() override {
        // The base runs first: creating the page needs the bound package, and its lists need the
        // area and managers set up there.
        BizScreens::SetUp();
        page = UI_Companys_3::CreateInstance();
        page->name = "m_UI_Companys_3";
        page->ShowUI();
        page->Init();
        Frames();
    }
    static CompanyManager& Companies() { return CompanyManager::Instance(); }
    // Returns a reference into the live list. The tests copy the Company, so the price they paid
    // stays at hand after prices move.
    const Company& Listed(int i) { return (*Companies().CurrentAreaCompany)[static_cast<std::size_t>(i)]; }
    // Row i is taken to show Listed(i). A missing row or one of another type gives null, which Tap
    // reports as a failure.
    UI_companyItem* ListedItem(int i) { return dynamic_cast<UI_companyItem*>(page->m_n154->GetChildAt(i)); }
    UI_Companys_3* page = nullptr;
};

TEST_F(CompanyWindows, PageListsTheAreasCompaniesAndHintsWhileNoneIsHeld) {
    ASSERT_FALSE(Companies().CurrentAreaCompany->empty());
    EXPECT_EQ(page->m_n154->NumItems(), static_cast<int>(Companies().CurrentAreaCompany->size()));
    EXPECT_EQ(page->m_n138->NumItems(), 0);
    EXPECT_EQ(page->m_n155->Alpha(), 1.f);
    EXPECT_EQ(ListedItem(0)->m_n145->Text(), "0");
    Shot("companies_page");
}

TEST_F(CompanyWindows, FirstPurchaseBuysTenThousandSharesOrRefusesWithoutTheCash) {
    const Company company = Listed(0);
    // Widened before multiplying: in 32 bits, 10000 shares would overflow at any price above
    // 214748.
    const std::int64_t cost = static_cast<std::int64_t>(company.Price) * 10000;
    // One unit short is the closest possible refusal; the exact cost further down must pass and
    // leave 0.
    SetCash(cost - 1);
    Tap(ListedItem(0));
    auto* first = OnScreen<UI_UIFirstInverstCompany>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_n107->Var("Money"), NumberText::Grouped(cost));
    Shot("company_first_purchase");
    Tap(first->m_n96);
    EXPECT_EQ(Notice(), "你当前的现金不足");
    EXPECT_EQ(Cash(), cost - 1);
    EXPECT_FALSE(Companies().IsCompanyInMyList(company.Id));
    CloseNotice();
    EXPECT_TRUE(TimeController::Instance().TempPause) << "the purchase window is still open";

    SetCash(cost);
    // The pointer is still valid because the refusal left the window on the root. Once this
    // purchase goes through the window is removed and freed, so it must not be used again.
    Tap(first->m_n96);
    EXPECT_EQ(Cash(), 0);
    ASSERT_TRUE(Companies().IsCompanyInMyList(company.Id));
    EXPECT_EQ(Companies().GetCompanyInMyList(company.Id)->Num, 10000);
    EXPECT_EQ(OnScreen<UI_UIFirstInverstCompany>(), nullptr);
    EXPECT_FALSE(TimeController::Instance().TempPause);
    EXPECT_EQ(page->m_n138->NumItems(), 1);
    EXPECT_EQ(page->m_n155->Alpha(), 0.f);
}

TEST_F(CompanyWindows, BuySliderIsBoundByCashAndTheHoldingLimit) {
    const Company company = Listed(0);
    SetCash(static_cast<std::int64_t>(company.Price) * 10000);
    ASSERT_TRUE(BusinessActions::BuyFirstShares(company.Id));
    // The limit counts shares already held, so the first block of 10000 comes off what can still
    // be bought.
    const std::int64_t room = CompanyManager::GetHoldLimit(company.Id) - 10000;
    struct Case {
        const char* what;
        std::int64_t cash;
        double max;
    };
    const std::int64_t price = company.Price;
    // The first case stops one unit short of the 1667th share: at a price of 30 the cash is 49980
    // + 29 = 50009, which still buys 1666. The smaller of that and the remaining room is the
    // bound. In the second case the maximum is 0.1 and not 0, and 0.1 rounds to no shares.
    for (const Case& c : {Case{"cash for 1666 shares", price * 1666 + price - 1, static_cast<double>(std::min<std::int64_t>(1666, room))},
                          Case{"cash below one share", price - 1, 0.1}}) {
        SCOPED_TRACE(c.what);
        SetCash(c.cash);
        Tap(ListedItem(0));
        auto* sale = OnScreen<UI_UISharesSale>();
        ASSERT_NE(sale, nullptr);
        EXPECT_DOUBLE_EQ(sale->m_nsellin->Max(), c.max);
        // It starts at its maximum, or at 0 (the grip on the left) when not one share can be bought.
        EXPECT_DOUBLE_EQ(sale->m_nsellin->Value(), c.max < 1 ? 0 : c.max);
        EXPECT_EQ(sale->m_n82->Text(), NumberText::Grouped(UI_UISharesSale::Shares(c.max) * price));
        if (c.max > 1) Shot("company_shares");
        // With 0.1 as the maximum this buys nothing, yet the window still closes and no notice
        // appears.
        Tap(sale->m_n69);
        EXPECT_EQ(Companies().GetCompanyInMyList(company.Id)->Num, 10000 + UI_UISharesSale::Shares(c.max));
        EXPECT_EQ(OnScreen<UI_UISharesSale>(), nullptr);
        EXPECT_EQ(Notice(), "");
        // Back to the first block for the next case.
        const std::int64_t extra = Companies().GetCompanyInMyList(company.Id)->Num - 10000;
        // The second case bought nothing, so there is nothing to sell back. The cash from a sale
        // does not matter, as the next case sets its own.
        if (extra > 0) {
            ASSERT_TRUE(BusinessActions::SellShares(company.Id, extra));
        }
    }
}

TEST_F(CompanyWindows, SellingEveryShareRemovesTheHoldingAndShowsTheHint) {
    const Company company = Listed(0);
    SetCash(static_cast<std::int64_t>(company.Price) * 10000);
    ASSERT_TRUE(BusinessActions::BuyFirstShares(company.Id));
    // The purchase went past the page without a tap, so frames are run here before the held row is
    // read.
    Frames();
    auto* held = dynamic_cast<UI_companyItem*>(page->m_n138->GetChildAt(0));
    ASSERT_NE(held, nullptr);
    Tap(held);
    auto* sale = OnScreen<UI_UISharesSale>();
    ASSERT_NE(sale, nullptr);
    // Index 1 turns the window to selling, where the slider is bounded by the shares held and not
    // by cash.
    sale->m_c1->SetSelectedIndex(1);
    EXPECT_DOUBLE_EQ(sale->m_nsellout->Max(), 10000);
    EXPECT_EQ(sale->m_n82->Text(), NumberText::Grouped(10000LL * company.Price));
    Tap(sale->m_n91);
    EXPECT_FALSE(Companies().IsCompanyInMyList(company.Id));
    // The first block used up all the cash, so the balance is exactly the proceeds: the full price
    // with nothing deducted.
    EXPECT_EQ(Cash(), 10000LL * company.Price);
    EXPECT_EQ(page->m_n138->NumItems(), 0);
    EXPECT_EQ(page->m_n155->Alpha(), 1.f);
}

TEST_F(CompanyWindows, SharesBoughtNowAreSoldAtALaterMonthsPrice) {
    const Company company = Listed(0);
    SetCash(static_cast<std::int64_t>(company.Price) * 10000);
    Tap(ListedItem(0));
    Tap(OnScreen<UI_UIFirstInverstCompany>()->m_n96);
    ASSERT_TRUE(Companies().IsCompanyInMyList(company.Id));
    Data().setTime(Time(1997, 1, 31));
    // The saved date and the clock's own are set together, so that the one day passed next crosses
    // from 31 January into February.
    TimeController::Instance().CurrentTime = Time(1997, 1, 31);
    Days(1);  // the month ends: prices move
    // Windows queued by the month's end would otherwise cover the page and take the tap meant for
    // the held row.
    CloseQueuedBefore(UIWindowType::FreeFriend);
    const std::int32_t later = Companies().GetCompanyInMyList(company.Id)->Price;
    auto* held = dynamic_cast<UI_companyItem*>(page->m_n138->GetChildAt(0));
    ASSERT_NE(held, nullptr);
    // The price with its mark against last month's: a rise ▲, a fall ▼, none when unchanged.
    const char* mark = later > company.Price ? "▲" : later < company.Price ? "▼" : "";
    EXPECT_EQ(held->m_n144->Text(), mark + NumberText::Grouped(later));
    EXPECT_EQ(held->m_n143->Text(), NumberText::Grouped(company.Price)) << "last month's price beside it";
    Tap(held);
    auto* sale = OnScreen<UI_UISharesSale>();
    ASSERT_NE(sale, nullptr);
    sale->m_c1->SetSelectedIndex(1);
    // Read only now, after the month's end may have moved the cash, so the difference below is the
    // sale alone.
    const std::int64_t cash = Cash();
    Tap(sale->m_n91);
    EXPECT_EQ(Cash(), cash + 10000LL * later);
}

TEST_F(CompanyWindows, SliderTotalsRoundHalvesToEven) {
    const Company company = Listed(0);
    SetCash(static_cast<std::int64_t>(company.Price) * 10000);
    ASSERT_TRUE(BusinessActions::BuyFirstShares(company.Id));
    Tap(dynamic_cast<UI_companyItem*>(page->m_n154->GetChildAt(0)));
    auto* sale = OnScreen<UI_UISharesSale>();
    ASSERT_NE(sale, nullptr);
    // 2.5 gives 2 and 3.5 gives 4, which tells this rounding from rounding halves up (3 and 4) and
    // from cutting off (2 and 3). Total is asked directly, so the values need not lie within the
    // slider's bound.
    for (auto [value, shares] : {std::pair{2.5, 2LL}, std::pair{3.5, 4LL}, std::pair{3.4, 3LL}}) {
        EXPECT_EQ(UI_UISharesSale::Shares(value), shares);
        EXPECT_EQ(sale->Total(value), shares * company.Price);
    }
}

TEST_F(CompanyWindows, BusinessMenuLightsTheCompaniesDotWithHalfAMillionAndTakesToThePage) {
    // The main screen as built from the package, for its page switch.
    auto* main = dynamic_cast<GComponent*>(UIPackage::CreateObject("VeltranePackage", "UIMain"));
    ASSERT_NE(main, nullptr);
    main->name = "m_UI_UIMain";
    main->ShowUI();
    // The two amounts sit on either side of the threshold: 499999 leaves the dot off and exactly
    // 500000 lights it. Each pass builds a new menu after the cash is set.
    for (auto [cash, dot] : {std::pair{499999LL, 0}, std::pair{500000LL, 1}}) {
        SetCash(cash);
        auto* menu = BusinessUi::Create<UI_UIBusinesses>("m_UI_UIBusinesses");
        menu->Init();
        menu->ShowUI();
        Frames();
        EXPECT_EQ(menu->m_n48->m_n17->m_c1->SelectedIndex(), dot) << cash;
        if (dot) {
            Shot("businesses_menu");
            GuideManager::Instance().FinishGuide(GuideType::Project);  // else the tap starts its guide
            Tap(menu->m_n48->m_n18);
            // The tap must do three things: switch the main screen to page 4, take the menu off
            // the root and release the pause.
            EXPECT_EQ(main->GetController("c1")->SelectedIndex(), 4);
            EXPECT_EQ(OnScreen<UI_UIBusinesses>(), nullptr);
            EXPECT_FALSE(TimeController::Instance().TempPause);
        } else {
            Tap(menu->m_n50);
        }
    }
}

}  // namespace
}  // namespace biz_test
