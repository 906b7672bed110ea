/*
 * Writes the player's four summary lines from the current user data. Init fills them at once and
 * then listens to two signals, both of which lead to the same full rewrite, so no line can lag
 * behind the others.
 */
#include "screens/main/UI_PlayerInfo01.h"

#include "core/Text.h"
#include "data/ContentText.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "screens/UIHandle.h"
#include "screens/main/NumberText.h"
#include "ui/GTextField.h"

void UI_PlayerInfo01::Init() {
    ReflashUserDate();
    auto& center = UIEventCenter::Instance();
    // The listeners are tied to this card's life, so Init should run once per card; a second call
    // would add them again.
    ListenWhileAlive(this, center.ReflashPersonalInfo, [](UI_PlayerInfo01& p) { p.ReflashUserDate(); });
    // Fame changes with events, talks and rewards, which refresh the player's resources, not the card.
    ListenWhileAlive(this, center.ReflashUserResource, [](UI_PlayerInfo01& p) { p.ReflashUserDate(); });
}

void UI_PlayerInfo01::ReflashUserDate() {
    const UserData user = DataController::inst().getUserData();
    // A player without a name yet is shown with an empty one.
    m_n87->SetText(TrFormat("label.name", fmt::arg("name", ContentText::Show(user.Name.value_or("")))));
    m_n88->SetText(TrFormat("main.player.title", fmt::arg("title", ConfigManager::GetPrestigeConfigName(user.PrestigeLevel))));
    m_n89->SetText(TrFormat("main.player.age", fmt::arg("n", user.Age)));
    m_n90->SetText(TrFormat("main.player.fame", fmt::arg("n", NumberText::Grouped(user.Fame))));
}
