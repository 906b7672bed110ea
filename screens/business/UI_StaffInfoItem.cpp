/*
 * Fills one row of the staff chooser, picking the ability shown by the kind of post.
 */
#include "screens/business/UI_StaffInfoItem.h"
#include "data/ContentText.h"

#include <string>

void UI_StaffInfoItem::Fill(const Staff& member, DistrubuteType type) {
    m_c1->SetSelectedIndex(0);
    m_c2->SetSelectedIndex(static_cast<int>(type));
    m_n101->SetUrl(member.Icon.value_or(""));
    m_n102->SetText(ContentText::Show(member.Name.value_or("")));
    // Shops show Mind, projects WillPower, and every other type falls through to Management.
    const std::int32_t ability = type == DistrubuteType::Shop      ? member.Mind
                                 : type == DistrubuteType::Project ? member.WillPower
                                                                   : member.Management;
    m_n106->SetText(std::to_string(ability));
}
