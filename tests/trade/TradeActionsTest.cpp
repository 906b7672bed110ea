// The trading player's actions refuse what the windows refuse, with the windows' notices, and change
// nothing when they do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/NoticeText.h"
#include "core/Text.h"
#include "tests/trade/TradeWorld.h"
#include "trade/TradeActions.h"

namespace {
using trade_test::TradeWorld;

// Fixture for the action tests. A refused action is checked by its notice, and a test that also
// cares about side effects watches signals through one shared log, so both their order and their
// absence can be asserted.
class Actions : public TradeWorld {
protected:
    // The action has already run when its result arrives here, and just the result is checked.
    // Unchanged cash, slots or travel state need their own expectations after the call.
    static void Refused(const ActionResult& r, const std::string& notice) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.notice, notice);
    }
    // The handler keeps the bare name pointer and this, so pass a string literal and don't raise
    // the signal once the fixture is gone.
    void Watch(Signal<>& s, const char* name) {
        s += [this, name] { raised.push_back(name); };
    }
    std::vector<std::string> raised;
};

TEST_F(Actions, BuyingStopsAtTheCashAndTheStock) {
    SetMarket({Goods{0, 100, 50, 3}, Goods{1, 30, 5, 4}});
    SetCash(950);
    Watch(center().ReflashUserResource, "UserResource");
    Watch(center().ReflashShop, "Shop");
    // Ten at 100 cost 1000 against 950 in cash. Nine cost 900 and leave 50.
    Refused(TradeActions::BuyGoods(0, 10), NoticeText::InsufficientBalance);
    EXPECT_EQ(Cash(), 950);
    EXPECT_TRUE(raised.empty());
    ASSERT_TRUE(TradeActions::BuyGoods(0, 9));
    EXPECT_EQ(Cash(), 50);
    EXPECT_EQ(raised, (std::vector<std::string>{"UserResource", "Shop"}));

    // Cash is now ample, six at 30 being just 180, so the next refusals come from the stock of 5,
    // the zero amount and the unlisted id.
    SetCash(10000);
    Refused(TradeActions::BuyGoods(1, 6), TradeActions::NotEnoughStock);
    Refused(TradeActions::BuyGoods(1, 0), TradeActions::NothingToBuy);
    Refused(TradeActions::BuyGoods(7, 1), TradeActions::NotInMarket);
    EXPECT_TRUE(TradeActions::BuyGoods(1, 5));
    shop().CurrentShopGoods->Set(3, Goods{3, 0, 9, 6});  // nothing is affordable at a price of 0
    Refused(TradeActions::BuyGoods(3, 1), NoticeText::InsufficientBalance);
}

// The check-only form answers what the purchase would, changes nothing, and agrees with the buy window's
// most (MaxBuyNum): every amount from 1 to the most is allowed, one more is not.
TEST_F(Actions, TheBuyCheckAgreesWithThePurchaseAndTheWindowsMost) {
    SetMarket({Goods{0, 100, 50, 3}, Goods{1, 30, 5, 4}, Goods{3, 0, 9, 6}});
    SetCash(950);
    struct Case {
        std::int32_t goods, most;
    };
    // Goods 0 is bounded by cash (950 / 100 gives 9), goods 1 by its stock of 5 although the cash
    // would cover 31. A price of 0 and an unlisted id both give 0.
    for (const Case c : {Case{0, 9}, Case{1, 5}, Case{3, 0}, Case{7, 0}}) {
        SCOPED_TRACE(c.goods);
        EXPECT_EQ(TradeActions::MaxBuyNum(c.goods), c.most);
        for (std::int32_t n : {0, 1, c.most, c.most + 1}) {
            const ActionResult check = TradeActions::CanBuyGoods(c.goods, n);
            EXPECT_EQ(check.ok, n >= 1 && n <= c.most) << n;
            EXPECT_EQ(Cash(), 950) << "checking bought nothing";
            // Real purchases are tried just for refused amounts, so the cash stays at 950 for the
            // cases that follow.
            if (!check.ok) Refused(TradeActions::BuyGoods(c.goods, n), check.notice);
        }
    }
}

TEST_F(Actions, PuttingOnSaleNeedsAFreeSlot) {
    SetMarket({Goods{0, 100, 50, 3}, Goods{1, 30, 5, 4}});
    ASSERT_TRUE(TradeActions::BuyGoods(0, 5));
    ASSERT_TRUE(TradeActions::BuyGoods(1, 5));
    Watch(center().ReflashDistrubute, "Distrubute");
    EXPECT_TRUE(TradeActions::PutOnSale(0));
    Refused(TradeActions::PutOnSale(1), NoticeText::NoSellSlot);
    EXPECT_NE(shop().GetStoreRoomGoods(1), nullptr);  // still in the storeroom
    // The slot is still taken by goods 0 here, yet the notice is about the storeroom: that check
    // comes before the one for a free slot.
    Refused(TradeActions::PutOnSale(0), TradeActions::NotInStoreRoom);
    Refused(TradeActions::TakeOffSale(1), TradeActions::NotOnSale);
    EXPECT_TRUE(TradeActions::TakeOffSale(0));
    EXPECT_TRUE(TradeActions::PutOnSale(1));
    // Two placements and one removal succeeded, each raising the signal once. The three refusals
    // raised nothing.
    EXPECT_EQ(raised.size(), 3u);
}

TEST_F(Actions, TheDoubleSaleIsOfferedAfterFiveSellOutsForABigEnoughBatch) {
    SetMarket({Goods{0, 100, 50, 3}});
    *shop().StoreRoomGoods = {Goods{0, 100, 30, 3}};  // worth 3000 at cost and in this market
    SetCash(0);
    shop().SellNums = 4;
    // With no cash the batch is all the assets, and a tenth of 3000 is far below it, so the
    // sell-out count of 4 is what refuses.
    Refused(TradeActions::PutOnDoubleSale(0), TradeActions::NoDoubleSaleOffer);
    shop().SellNums = 5;
    SetCash(27000);  // total assets 30000: a tenth is 3000, not below the batch
    EXPECT_FALSE(TradeActions::IsDoubleSaleOffered(0));
    // One less in cash brings the total to 29999, whose tenth falls below the batch's 3000, so the
    // offer appears.
    SetCash(26999);
    EXPECT_TRUE(TradeActions::IsDoubleSaleOffered(0));
    // Occupies the slot directly with a default record, so the refusal is about the slot and not
    // the offer. The reset below frees it again.
    shop().OnSellGoods->at(0) = ::OnSellGoods{};
    Refused(TradeActions::PutOnDoubleSale(0), NoticeText::NoSellSlot);
    shop().OnSellGoods->at(0).reset();
    EXPECT_TRUE(TradeActions::PutOnDoubleSale(0));
    EXPECT_EQ(*shop().DoublePriceGoods, (std::vector<std::int32_t>{0}));
}

// A journey takes three calls in order: Travel charges the fare, FinishJourney changes the area,
// and CloseJourney releases the clock and the screen. OnMoving stays true until the last one.
TEST_F(Actions, TravelChecksDestinationTransportAndCashThenHoldsTheScreen) {
    Refused(TradeActions::Travel(), TradeActions::NoDestination);
    Refused(TradeActions::ChooseDestination(AreaName::None), TradeActions::NoDestination);
    Refused(TradeActions::ChooseTransport(2), TradeActions::NoTransport);
    ASSERT_TRUE(TradeActions::ChooseTransport(3));
    ASSERT_TRUE(TradeActions::ChooseDestination(AreaName::SouthWest));  // 6 x 300
    // One short of the fare of 1800; the refusal must neither take cash nor start the journey.
    SetCash(1799);
    Refused(TradeActions::Travel(), NoticeText::InsufficientBalance);
    EXPECT_FALSE(travel().OnMoving);
    EXPECT_EQ(Cash(), 1799);
    Refused(TradeActions::FinishJourney(), TradeActions::NotTravelling);

    SetCash(1800);
    ASSERT_TRUE(TradeActions::Travel());
    EXPECT_TRUE(center().OnShowingUI);
    EXPECT_EQ(Cash(), 0);
    ASSERT_TRUE(TradeActions::FinishJourney());
    EXPECT_EQ(data().getArea(), AreaName::SouthWest);
    EXPECT_TRUE(clock().TempPause);  // held for the arrival message
    EXPECT_TRUE(travel().OnMoving);
    ASSERT_TRUE(TradeActions::CloseJourney());
    EXPECT_FALSE(clock().TempPause);
    EXPECT_FALSE(center().OnShowingUI);
    EXPECT_FALSE(travel().OnMoving);
}

TEST_F(Actions, SellingAnItemNeedsTheItem) {
    Refused(TradeActions::SellItem(401), TradeActions::ItemNotOwned);
    items().AddItem(401);
    EXPECT_TRUE(TradeActions::SellItem(401));
    // The starting 5000 plus the item's price of 5000.
    EXPECT_EQ(Cash(), 10000);
}

TEST_F(Actions, ResearchNeedsTheFirstGradeAndEnoughTimeSand) {
    research().AddLockResearch(1002);
    // The record is read whole, changed and set back, so the other user fields keep their values.
    UserData u = data().getUserData();
    u.TimeSand = 9;
    data().setUserData(u);
    Refused(TradeActions::Research(1001), TradeActions::NotEnoughTimeSand);
    Refused(TradeActions::Research(1002), TradeActions::ResearchNotAvailable);  // 1001 comes first
    Refused(TradeActions::Research(1003), TradeActions::ResearchNotAvailable);
    EXPECT_EQ(TimeSand(), 9);
    // Exactly the price of 1001, so the sand ends at 0. Finishing 1001 is what opens 1002.
    data().setTimeSand(10);
    EXPECT_TRUE(TradeActions::Research(1001));
    EXPECT_EQ(TimeSand(), 0);
    EXPECT_TRUE(research().IsCanResearch(1002));
}

// A refusal reads in the language in use when it is made: the same action refused in Chinese, then in
// English.
TEST_F(Actions, RefusalsReadInTheCurrentLanguage) {
    // The language is shared by the whole process. The guard saves it on construction, so it must
    // stand before the first SetCurrent, and its destructor restores it even if the test leaves
    // early.
    struct LangGuard {
        Lang was = Text::Current();
        ~LangGuard() { Text::SetCurrent(was); }
    } guard;
    SetMarket({Goods{0, 100, 50, 3}});
    SetCash(10);
    struct Case {
        Lang lang;
        const char* cash;
        const char* missing;
        const char* destination;
    };
    for (const Case c : {Case{Lang::Zh, "你当前的现金不足", "当前市场没有这种商品", "请选择目的地"},
                         Case{Lang::En, "You don't have enough cash", "This market doesn't sell those goods",
                              "Choose a destination"}}) {
        // The language has to be set before the actions run, since the notice text is settled at
        // the refusal. Refusals change nothing, so one market and 10 in cash serve both rounds.
        Text::SetCurrent(c.lang);
        Refused(TradeActions::BuyGoods(0, 1), c.cash);
        Refused(TradeActions::BuyGoods(7, 1), c.missing);
        Refused(TradeActions::Travel(), c.destination);
    }
}

}  // namespace
