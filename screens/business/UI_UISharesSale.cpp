/*
 * Sets up a window that trades shares of one company at the price read when it opens. Init gives
 * each slider its range and wires sliders, steppers, buttons and the tab switch; slider changes
 * end in ShowTotals, which redraws the figures. A confirm button rounds its slider through Shares,
 * sends a positive count to BusinessActions and closes. Init holds the clock and Close releases
 * it.
 */
#include "screens/business/UI_UISharesSale.h"

#include <algorithm>
#include <cmath>

#include "business/BusinessActions.h"
#include "business/CompanyManager.h"
#include "data/ConfigManager.h"
#include "screens/business/BusinessUi.h"
#include "ui/GTextInput.h"

namespace {
// A slider cannot have an empty range: with nothing to buy it runs to a tenth of a share, which rounds to 0.
constexpr double kEmptyRange = 0.1;
}  // namespace

// nearbyint follows the current rounding mode, by default to nearest with ties to even: 2.5 gives
// 2, 3.5 gives 4.
std::int64_t UI_UISharesSale::Shares(double sliderValue) { return static_cast<std::int64_t>(std::nearbyint(sliderValue)); }

// Shares is 64-bit, so the product is too, although price_ has 32 bits: 2.4 at a price of 300
// gives 2 x 300 = 600.
std::int64_t UI_UISharesSale::Total(double sliderValue) const { return Shares(sliderValue) * price_; }

void UI_UISharesSale::Init(const Company& company) {
    companyId_ = company.Id;
    price_ = company.Price;
    BusinessUi::Hold();
    const CompanyConfig& config = ConfigManager::GetCompanyConfig(company.Id);
    const Company* holding = CompanyManager::Instance().GetCompanyInMyList(company.Id);
    const std::int64_t held = holding ? holding->Num : company.Num;
    m_n79->SetText(config.Name);
    m_n83->SetUrl(config.SpritePath);
    m_n81->SetText(NumberText::Grouped(held));
    if (held >= CompanyManager::GetHoldLimit(company.Id)) m_c2->SetSelectedIndex(1);

    const std::int64_t canBuy = BusinessActions::MaxBuyShares(company.Id);
    m_nsellin->SetMax(canBuy > 0 ? static_cast<double>(canBuy) : kEmptyRange);
    m_nsellin->SetValue(canBuy > 0 ? m_nsellin->Max() : 0);  // nothing to buy: the grip rests at 0, on the left
    m_nsellout->SetMax(std::max<double>(static_cast<double>(held), kEmptyRange));
    m_nsellout->SetValue(static_cast<double>(held));
    m_nsellin->onChanged.Add([this] { ShowTotals(m_nsellin->Value()); });
    m_nsellout->onChanged.Add([this] { ShowTotals(m_nsellout->Value()); });
    buying_.Wire(m_nsellin, m_n96, m_n98, m_n97, [this] { return Shares(m_nsellin->Value()); },
                 [this] { ShowTotals(m_nsellin->Value()); });
    selling_.Wire(m_nsellout, m_n99, m_n101, m_n100, [this] { return Shares(m_nsellout->Value()); },
                  [this] { ShowTotals(m_nsellout->Value()); });
    ShowTotals(m_nsellin->Value());
    // The tab switch shows the total of the slider on that tab.
    m_c1->onChanged.Add([this](Controller& c) { ShowTotals(c.SelectedIndex() == 0 ? m_nsellin->Value() : m_nsellout->Value()); });

    m_n69->onClick.Add([this](EventContext&) {
        // The count is rounded at the click. At 0 no order is sent, yet the window still closes,
        // as it does whatever Report returns.
        if (const std::int64_t n = Shares(m_nsellin->Value()); n > 0)
            BusinessUi::Report(BusinessActions::BuyShares(companyId_, n));
        Close();
    });
    m_n91->onClick.Add([this](EventContext&) {
        if (const std::int64_t n = Shares(m_nsellout->Value()); n > 0)
            BusinessUi::Report(BusinessActions::SellShares(companyId_, n));
        Close();
    });
    m_n70->onClick.Add([this](EventContext&) { Close(); });
}

// shownValue decides only the m_n82 total; the other figures are read from both sliders on each
// call, so either tab stays current.
void UI_UISharesSale::ShowTotals(double shownValue) {
    m_n82->SetText(NumberText::Grouped(Total(shownValue)));
    buying_.Show(Shares(m_nsellin->Value()));
    selling_.Show(Shares(m_nsellout->Value()));
    m_n95->SetTitle(NumberText::Grouped(Total(m_nsellin->Value())));
    m_n92->SetTitle(NumberText::Grouped(Total(m_nsellout->Value())));
}

void UI_UISharesSale::Close() {
    RemoveUI();
    BusinessUi::Release();
}
