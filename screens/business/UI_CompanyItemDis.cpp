/*
 * Fills a holding's card from its configuration and from the staff member who manages it, and
 * wires the buttons that choose or remove that manager. A card can be filled again for another
 * holding: the click handlers read companyId_ when they run, so they act on the holding last
 * filled in.
 */
#include "screens/business/UI_CompanyItemDis.h"

#include <string>

#include "core/Text.h"
#include "business/BusinessActions.h"
#include "business/DistrubuteType.h"
#include "business/StaffManager.h"
#include "data/ConfigManager.h"
#include "data/ContentText.h"
#include "screens/business/BusinessUi.h"
#include "screens/business/UI_UIStaffInfo.h"

void UI_CompanyItemDis::Fill(const Company& holding) {
    companyId_ = holding.Id;
    // The handlers are added on the first fill only; adding them at each refresh would make one
    // click act several times.
    if (!wired_) {
        wired_ = true;
        m_n271->m_n273->onClick.Add([this](EventContext&) { UI_UIStaffInfo::Open(companyId_, DistrubuteType::Company); });
        m_n271->m_n268->onClick.Add([this](EventContext&) { BusinessUi::Report(BusinessActions::RemoveManager(companyId_)); });
    }
    const CompanyConfig& config = ConfigManager::GetCompanyConfig(holding.Id);
    m_n259->SetUrl(config.SpritePath);
    m_n260->SetText(config.Name);
    m_n266->SetText(Tr("business.company.rise_rate"));
    auto& staffs = StaffManager::Instance();
    const Staff* manager = staffs.GetManagerStaff(holding.Id);
    UI_LeaderChange& box = *m_n271;
    if (!manager) {
        box.m_c1->SetSelectedIndex(0);
        box.m_n265->SetText("");
        box.m_n267->SetText("+0%");
        return;
    }
    box.m_c1->SetSelectedIndex(1);
    box.m_n269->SetText(ContentText::Show(manager->Name.value_or("")));
    box.m_n265->SetText(std::to_string(manager->Management));
    // Integer division drops the remainder: a management of 50 shows +6% (50 / 8), or +12% (50 /
    // 4) while OnStruggleBuff is set.
    const std::int32_t bonus = manager->Management / (staffs.OnStruggleBuff ? 4 : 8);
    box.m_n267->SetText("+" + std::to_string(bonus) + "%");
}
