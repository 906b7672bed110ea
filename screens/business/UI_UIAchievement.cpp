/*
 * Copies the stored achievement data into the window's texts once, when it is opened. The clock is
 * neither held nor released here.
 */
#include "screens/business/UI_UIAchievement.h"

#include <algorithm>

#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "screens/business/BusinessUi.h"

std::string UI_UIAchievement::PrestigeName(std::int32_t level) {
    const auto& rows = ConfigManager::Instance().config.PrestigeConfigs;
    // A level without a configuration row, such as 0, falls back to NoPrestigeYet.
    const auto it = std::find_if(rows.begin(), rows.end(), [level](const PrestigeConfig& p) { return p.Level == level; });
    return it != rows.end() ? it->Name : NoPrestigeYet;
}

void UI_UIAchievement::Init() {
    const AchievementData a = DataController::inst().GetAchievementData();
    m_n73->SetVar("Num", NumberText::Cash(a.HigestAssets));
    // The average assets per settled run; before the first one Times is 0, and the check avoids
    // dividing by it.
    m_n74->SetVar("Num", NumberText::Cash(a.Times > 0 ? a.TotalAssets / a.Times : 0));
    m_n75->SetVar("Num", PrestigeName(a.HigestPrestigeLevel));
    m_n76->SetVar("Num", std::to_string(a.MillionTimes));
    m_n77->SetVar("Num", std::to_string(a.TenMillionTimes));
    m_n78->SetVar("Num", std::to_string(a.HunderdMillionTimes));
    m_n72->onClick.Add([this](EventContext&) { RemoveUI(); });
}
