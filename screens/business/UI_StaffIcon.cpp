/*
 * Fills a staff list icon and wires its tap once, so a reused icon opens the member it shows now.
 */
#include "screens/business/UI_StaffIcon.h"

#include "business/StaffManager.h"
#include "screens/business/UI_UIStaffInfoDetail.h"
#include "data/ContentText.h"

void UI_StaffIcon::Fill(const Staff& member) {
    staffId_ = member.Id;
    m_n254->SetUrl(member.Icon.value_or(""));
    m_n255->SetText(ContentText::Show(member.Name.value_or("")));
    m_c1->SetSelectedIndex(member.HasDistrubute ? 1 : 0);
    m_c2->SetSelectedIndex(StaffManager::Instance().OnStruggleBuff ? 1 : 0);
    if (wired_) return;
    wired_ = true;
    onClick.Add([this](EventContext&) {
        // Looked up by id at tap time; a member no longer on the staff opens nothing.
        if (const Staff* found = StaffManager::Instance().GetStaff(staffId_)) UI_UIStaffInfoDetail::Open(*found);
    });
}
