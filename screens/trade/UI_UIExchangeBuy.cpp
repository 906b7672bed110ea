#include "screens/trade/UI_UIExchangeBuy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/Text.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "people/GuideManager.h"
#include "screens/main/NumberText.h"
#include "ui/GTextInput.h"
#include "screens/trade/TradeKit.h"
#include "trade/ShopManager.h"
#include "trade/TradeActions.h"
#include "trade/TransportManager.h"
#include "ui/GButton.h"
#include "ui/GLoader.h"
#include "ui/GSlider.h"
#include "ui/GTextField.h"

void UI_UIExchangeBuy::Init(std::int32_t goodsId) {
    TradeKit::Pause();
    GoodsId = goodsId;
    UnitPrice = ShopManager::Instance().GetBuyPrice(goodsId);
    const double most = SliderMax(TradeActions::MaxBuyNum(goodsId));
    m_n57->SetMin(0);
    m_n57->SetMax(most);
    // It starts at the most that can be bought; with no whole unit to buy the grip rests at the left end,
    // where the quantity 0 it stands for is.
    m_n57->SetValue(most < 1 ? 0 : std::min(most, static_cast<double>(GuideStartQuantity())));
    // The shop guide's page for this window is passed by the purchase; choosing the quantity is part of it.
    m_n57->onChanged.Add([this] { ShowTotal(); });
    quantity_.Wire(m_n57, m_n72, m_n73, m_n71, [this] { return static_cast<std::int64_t>(Quantity()); },
                   [this] { ShowTotal(); });

    const GoodsConfig& config = ConfigManager::GetGoodsConfig(goodsId);
    m_n62->SetText(NumberText::Grouped(UnitPrice));
    m_n64->SetUrl(config.SpritePath);
    m_n65->SetText(config.Name);
    m_n66->SetText(config.Describe);
    ShowTotal();

    m_n55->onClick.Add([this](EventContext&) {
        const std::int32_t quantity = Quantity();
        const ActionResult bought = quantity > 0 ? TradeActions::BuyGoods(GoodsId, quantity) : ActionResult::Ok();
        Close();
        if (!bought) {
            TradeKit::ShowNotice(bought.notice);
            return;
        }
        TradeKit::Release();
        TradeKit::GuideStep(GuideType::Shop);
    });
    m_n56->onClick.Add([this](EventContext&) {
        Close();
        TradeKit::Release();
    });
}

std::int32_t UI_UIExchangeBuy::GuideStartQuantity() const {
    constexpr std::int32_t kAll = std::numeric_limits<std::int32_t>::max();
    auto& guides = GuideManager::Instance();
    const auto& transport = TransportManager::Instance();
    if (!guides.IsOnGuiding(GuideType::Shop) || UnitPrice <= 0 || transport.TransportList.empty()) return kAll;
    // The guide's trade carries the goods away before selling them: the purchase leaves the fare of its
    // trip by the cheapest means.
    const std::int64_t fare = static_cast<std::int64_t>(transport.TransportList.front()->CostCash) *
                              ConfigManager::GetAreaDis(DataController::inst().getArea(), GuideManager::ShopGuideDestination);
    const std::int64_t left = DataController::inst().getUserData().Cash - fare;
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, left / UnitPrice));
}

std::int32_t UI_UIExchangeBuy::RoundHalfToEven(double value) {
    const double down = std::floor(value);
    const double rest = value - down;
    double whole = rest < 0.5 ? down : rest > 0.5 ? down + 1 : (std::fmod(down, 2.0) == 0 ? down : down + 1);
    return static_cast<std::int32_t>(whole);
}

std::int32_t UI_UIExchangeBuy::Quantity() const { return RoundHalfToEven(m_n57->Value()); }

void UI_UIExchangeBuy::ShowTotal() {
    const std::int64_t total = static_cast<std::int64_t>(Quantity()) * UnitPrice;
    quantity_.Show(Quantity());
    m_n58->SetText(TrFormat("trade.buy_confirm", fmt::arg("total", NumberText::Grouped(total))));
}

void UI_UIExchangeBuy::Close() { RemoveUI(); }
