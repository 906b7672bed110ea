// The shop guide's own trade teaches that buying cheap and selling dear pays: with the shipped
// configuration, every goods of the guide's birth area's speciality, bought there at the dearest price
// its markets can ask while the guide runs, sells at the guide's destination above that price at the
// cheapest. The guide forces the middle price band, so a draw of the first band makes no difference.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "people/GuideManager.h"
#include "tests/trade/TradeWorld.h"

namespace {

// A trade world with the shipped configuration.
class ShopGuideTrade : public trade_test::TradeWorld {
protected:
    [[nodiscard]] std::filesystem::path ConfigPath() const override {
        return VELTRANE_SOURCE_DIR "/assets/config/Config.json";
    }

    // The listing of a goods in an area at the given percentage of its base price, the band draw being
    // the first band's (which the guide overrides).
    static int PriceIn(AreaName area, const GoodsConfig& goods, int percent) {
        DataController::inst().setArea(area);
        Random::Script({0, double(percent), double(goods.MinNum)});
        Goods listing = ShopManager::CreateShopGoods(goods);
        ShopManager::Instance().AddBuff(listing);
        return listing.Price;
    }
};

TEST_F(ShopGuideTrade, EveryGoodsOfTheGuidesSpecialitySellsDearerAtItsDestination) {
    GuideManager::Instance().GuideDic[GuideType::Shop] = true;  // the guide runs
    const GoodsType speciality = ConfigManager::GetAreaConfig(GuideManager::ShopGuideBirthArea).SpecialGoods;
    int checked = 0;
    for (const GoodsConfig& goods : ConfigManager::Instance().config.GoodsConfigs) {
        if (goods.Type != speciality) continue;
        const auto& band = goods.PriceFluctuationRates.at(GuideManager::ShopGuidePriceBand);
        int dearestBuy = 0, cheapestSale = std::numeric_limits<int>::max();
        for (int percent = band.Min; percent <= band.MaX; ++percent) {
            dearestBuy = std::max(dearestBuy, PriceIn(GuideManager::ShopGuideBirthArea, goods, percent));
            cheapestSale = std::min(cheapestSale, PriceIn(GuideManager::ShopGuideDestination, goods, percent));
        }
        EXPECT_GT(cheapestSale, dearestBuy) << goods.Name;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ShopGuideTrade, OutsideTheGuideTheBandDrawStands) {
    // The first band's draw with a middle-band percentage is refused by the scripted source: the band
    // is the drawn one again once the guide has ended.
    const GoodsConfig& goods = ConfigManager::GetGoodsConfig(25);
    Random::Script({0, double(goods.PriceFluctuationRates[2].Min), double(goods.MinNum)});
    EXPECT_ANY_THROW(ShopManager::CreateShopGoods(goods));
}

}  // namespace
