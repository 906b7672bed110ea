#include "screens/trade/UI_exchangeItem.h"

#include <string>

#include "core/Text.h"
#include "data/ExtensionFunction.h"
#include "data/ConfigManager.h"
#include "screens/main/NumberText.h"
#include "screens/trade/TradeKit.h"
#include "screens/trade/UI_GoodsLabel.h"
#include "screens/trade/UI_UIExchangeBuy.h"
#include "data/DataController.h"
#include "trade/PriceBoard.h"
#include "trade/ShopManager.h"
#include "ui/GLoader.h"
#include "ui/GTextField.h"

void UI_exchangeItem::ConstructFromXML(const ComponentDef& xml) {
    UI_exchangeItemBase::ConstructFromXML(xml);
    onClick.Add([this](EventContext&) {
        if (GoodsId < 0) return;
        // The guide's page first: passing it empties the window queue, which releases the clock, and the
        // window opened after it holds the clock again.
        TradeKit::GuideStep(GuideType::Shop);
        TradeKit::Open<UI_UIExchangeBuy>("m_UI_UIExchangeBuy", GoodsId);
    });
}

void UI_exchangeItem::Init(const Goods& goods, bool speciality) {
    GoodsId = goods.Id;
    const GoodsConfig& config = ConfigManager::GetGoodsConfig(goods.Id);
    m_n98->SetText(TrFormat("trade.count", fmt::arg("n", goods.Num)));
    m_n100->SetText(TrFormat("trade.price_label", fmt::arg("amount", NumberText::Grouped(goods.Price))));
    m_n101->SetText(config.Name);
    m_n107->SetText(PriceBoard::CardText(config.Id, DataController::inst().getArea()));
    m_n103->SetText(ExtensionFunction::GetGoodsTypeName(config.Type));
    m_n104->SetUrl(config.SpritePath);
    m_n111->Init(GetPriceDesribe(goods.Id, goods.Price));
    m_c1->SetSelectedIndex(speciality ? 1 : 0);
    // bought while on sale, the goods joins its slot, not the storeroom
    m_c2->SetSelectedIndex(ShopManager::Instance().GetSlotOf(goods.Id) >= 0 ? 1 : 0);
}

int UI_exchangeItem::GetPriceDesribe(std::int32_t GoodsId, std::int32_t Price) {
    const std::int32_t base = ConfigManager::GetGoodsConfig(GoodsId).Price;
    // In single precision throughout, so that exactly 60 %, 80 % and 120 % fall on the side of their band.
    const float r = static_cast<float>(Price) / static_cast<float>(base);
    if (r < 0.6f) return 0;
    if (r <= 0.8f) return 1;
    if (r <= 1.2f) return 2;
    if (r < 1.5f) return 3;
    return 4;
}
