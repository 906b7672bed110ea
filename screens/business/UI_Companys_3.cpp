/*
 * Fills two lists from CompanyManager, the player's holdings and the current area's companies.
 * Init sets the renderers first, then Reflash sets the item counts, and it does so again on each
 * ReflashCompany signal. The renderers look the lists up at every call, so they keep no pointer to
 * a company between refreshes.
 */
#include "screens/business/UI_Companys_3.h"

#include "business/CompanyManager.h"
#include "people/GuideManager.h"
#include "screens/business/UI_companyItem.h"

namespace {
// Null counts as empty, so a renderer's index check also guards its dereference.
int Count(const std::vector<Company>* list) { return list ? static_cast<int>(list->size()) : 0; }
}  // namespace

void UI_Companys_3::Init() {
    m_n138->itemRenderer = [](int index, GObject* obj) {
        auto& companies = CompanyManager::Instance();
        auto* item = dynamic_cast<UI_companyItem*>(obj);
        if (item && companies.MyCompanyList && index < Count(&*companies.MyCompanyList))
            item->Fill((*companies.MyCompanyList)[static_cast<std::size_t>(index)]);
    };
    m_n154->itemRenderer = [](int index, GObject* obj) {
        auto& companies = CompanyManager::Instance();
        auto* item = dynamic_cast<UI_companyItem*>(obj);
        if (item && index < Count(companies.CurrentAreaCompany))
            item->Fill((*companies.CurrentAreaCompany)[static_cast<std::size_t>(index)]);
    };
    m_n153->onClick.Add([](EventContext&) { GuideManager::Instance().PassGuidePage(GuideType::Company); });
    subscriptions_.On(BusinessUi::Center().ReflashCompany, [this] { Reflash(); });
    Reflash();
}

void UI_Companys_3::Reflash() {
    auto& companies = CompanyManager::Instance();
    // Holdings not yet created count as 0, which also shows the hint.
    const int held = companies.MyCompanyList ? Count(&*companies.MyCompanyList) : 0;
    m_n138->SetNumItems(held);
    m_n154->SetNumItems(Count(companies.CurrentAreaCompany));
    m_n155->SetAlpha(held == 0 ? 1.f : 0.f);
}
