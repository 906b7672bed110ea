/*
 * Writes a candidate's portrait, name, abilities and salary onto the card and returns it to page 0
 * at each fill; a missing portrait path or name becomes empty text.
 */
#include "screens/business/UI_InviteStaffInfo.h"

#include <string>

#include "screens/business/BusinessUi.h"
#include "data/ContentText.h"

void UI_InviteStaffInfo::Fill(const Person& person) {
    m_c1->SetSelectedIndex(0);
    m_n1->SetUrl(person.SpritePath.value_or(""));
    m_n2->SetText(ContentText::Show(person.Name.value_or("")));
    m_n7->SetText(std::to_string(person.Mind));
    m_n8->SetText(std::to_string(person.Management));
    m_n9->SetText(std::to_string(person.WillPower));
    m_n10->SetVar("Salary", NumberText::Grouped(person.Salary));
}
