/*
 * Draws one company row and opens the matching window when it is tapped. Fill can run again on the
 * same row with another company: texts and colour are set anew each time, while the click handler
 * is added once and looks up companyId_ at the tap.
 */
#include "screens/business/UI_companyItem.h"

#include <string>

#include "core/Text.h"
#include "business/CompanyManager.h"
#include "data/ExtensionFunction.h"
#include "data/ConfigManager.h"
#include "screens/business/BusinessUi.h"
#include "screens/business/UI_UIFirstInverstCompany.h"
#include "screens/business/UI_UISharesSale.h"

void UI_companyItem::Fill(const Company& company) {
    companyId_ = company.Id;
    const CompanyConfig& config = ConfigManager::GetCompanyConfig(company.Id);
    const Company* holding = CompanyManager::Instance().GetCompanyInMyList(company.Id);
    m_n135->SetUrl(config.SpritePath);
    m_n139->SetText(config.Name);
    m_n143->SetText(NumberText::Grouped(company.LastWeekPrice));
    // A rise since last month in red with a rising mark, a fall in green with a falling one.
    const char* mark = company.Price > company.LastWeekPrice ? "▲" : company.Price < company.LastWeekPrice ? "▼" : "";
    m_n144->SetText(mark + NumberText::Grouped(company.Price));
    m_n145->SetText(NumberText::Grouped(holding ? holding->Num : company.Num));
    m_n146->SetText(TrFormat("business.company.dividend", fmt::arg("n", config.Dividend)));
    m_n155->SetText(ExtensionFunction::GetProjectTypeName(config.Type));
    // The text's own colour is saved on the first Fill, before SetColor below; read later, it
    // could be the red or green of an earlier company.
    if (!wired_) priceColor_ = m_n144->GetColor();
    m_n144->SetColor(company.Price > company.LastWeekPrice   ? BusinessUi::Rise
                     : company.Price < company.LastWeekPrice ? BusinessUi::Fall
                                                             : priceColor_);
    // A second handler would open two windows on one tap.
    if (wired_) return;
    wired_ = true;
    onClick.Add([this](EventContext&) {
        auto& companies = CompanyManager::Instance();
        // Holdings are asked at the tap, so shares bought or sold since Fill still lead to the
        // right window.
        if (const Company* held = companies.GetCompanyInMyList(companyId_)) {
            auto* sale = BusinessUi::Create<UI_UISharesSale>();
            sale->Init(*held);
            sale->ShowUI();
            return;
        }
        const Company* listed = companies.GetCompanyInCurrentArea(companyId_);
        if (!listed) return;
        auto* first = BusinessUi::Create<UI_UIFirstInverstCompany>();
        first->Init(*listed);
        first->ShowUI();
    });
}
