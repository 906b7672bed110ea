/*
 * Shows the price of a company's first block of shares and buys it on confirmation. Both ways out
 * release the hold taken in Init.
 */
#include "screens/business/UI_UIFirstInverstCompany.h"

#include "business/BusinessActions.h"
#include "business/CompanyManager.h"
#include "data/ConfigManager.h"
#include "people/GuideManager.h"
#include "screens/business/BusinessUi.h"

void UI_UIFirstInverstCompany::Init(const Company& company) {
    companyId_ = company.Id;
    BusinessUi::Hold();
    const CompanyConfig& config = ConfigManager::GetCompanyConfig(company.Id);
    m_n103->SetUrl(config.SpritePath);
    m_n104->SetText(config.Name);
    // Widened before multiplying: a price of 300000 times 10000 shares is 3000000000, too much for
    // 32 bits.
    m_n107->SetVar("Money", NumberText::Grouped(static_cast<std::int64_t>(company.Price) * CompanyManager::FirstPurchase));
    m_n96->onClick.Add([this](EventContext&) {
        // A refused purchase keeps the window, its hold and the guide's step as they are.
        if (!BusinessUi::Report(BusinessActions::BuyFirstShares(companyId_), false)) return;
        RemoveUI();
        BusinessUi::Release();
        GuideManager::Instance().PassGuidePage(GuideType::Company);
    });
    m_n97->onClick.Add([this](EventContext&) {
        RemoveUI();
        BusinessUi::Release();
    });
}
