/*
 * Fills one contact entry from a Friend: portrait and texts come from the person's
 * LegendPersonConfig, level page and bar from the relationship value.
 */
#include "screens/people/UI_ContactItem.h"

#include <algorithm>
#include <string>

#include "core/Text.h"
#include "data/ConfigManager.h"
#include "data/Friend.h"
#include "ui/GLoader.h"
#include "ui/GTextField.h"
#include "screens/main/NumberText.h"

void UI_ContactItem::Init(const Friend& person) {
    data = person.Id;
    const LegendPersonConfig* config = ConfigManager::GetLegendPersonConfig(person.Id);
    // Without a configuration these four fields stay untouched, while level and bar are still set.
    if (config) {
        m_n92->SetUrl(config->SpritePath);
        m_n93->SetText(config->Name);
        m_n94->SetText(config->Position);
        m_n95->SetText(TrFormat("people.contact.salary", fmt::arg("amount", NumberText::Grouped(config->Salary))));
    }
    const int level = ConfigManager::GetRelationShipLevel(person.RelationShip);
    // A level without a page of its own keeps the current page.
    if (level >= 0 && level < m_c1->PageCount()) m_c1->SetSelectedIndex(level);
    // A relationship can sink below zero; the bar shows it empty.
    m_n97->SetValue(std::clamp(person.RelationShip, 0, 100));
}
