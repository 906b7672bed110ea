/*
 * Shows the player's stored data on a card and keeps it current through signals. Init fills all
 * fields and subscribes to the general refresh; Follow ties single fields to narrower signals.
 * Every handler is kept in listening_, which OnDispose empties.
 */
#include "screens/people/UI_PersonalInfo.h"

#include <string>

#include "core/Text.h"
#include "data/ContentText.h"
#include "data/ExtensionFunction.h"
#include "data/UIEventCenter.h"
#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "ui/GLoader.h"
#include "ui/GTextField.h"

namespace {
UserData User() { return DataController::inst().getUserData(); }
}  // namespace

void UI_PersonalInfo::Init() {
    // Each call adds another handler, so Init belongs once per card.
    listening_.On(UIEventCenter::Instance().ReflashPersonalInfo, [this] { ReflashAll(); });
    ReflashAll();
}

void UI_PersonalInfo::Follow(Signal<>& areaChange, Signal<>& nameChange, Signal<>& ageChange, Signal<>& titleChange,
                             Signal<>& portraitChange) {
    // Nothing is refreshed here; Init has already filled the card. Listening keeps references to
    // these signals, so they must still exist when the handlers are taken off.
    listening_.On(areaChange, [this] { ReflashArea(); });
    listening_.On(nameChange, [this] { ReflashName(); });
    listening_.On(ageChange, [this] { ReflashAge(); });
    listening_.On(titleChange, [this] { ReflashTitle(); });
    listening_.On(portraitChange, [this] { ReflashPortrait(); });
}

void UI_PersonalInfo::ReflashAll() {
    ReflashArea();
    ReflashName();
    ReflashAge();
    ReflashTitle();
    ReflashPortrait();
}

void UI_PersonalInfo::ReflashArea() { m_n7->SetText(ExtensionFunction::GetAreaLabel(User().CurrentArea)); }
// A player without a name yet shows as empty text.
void UI_PersonalInfo::ReflashName() { m_n4->SetText(ContentText::Show(User().Name.value_or(""))); }
void UI_PersonalInfo::ReflashAge() { m_n6->SetText(TrFormat("people.age", fmt::arg("n", User().Age))); }
void UI_PersonalInfo::ReflashTitle() { m_n5->SetText(ConfigManager::GetPrestigeConfigName(User().PrestigeLevel)); }
void UI_PersonalInfo::ReflashPortrait() {
    // With no portrait address, the picture already there stays.
    if (const std::string url = PeopleUi::PlayerPortrait(); !url.empty()) m_n3->SetUrl(url);
}

void UI_PersonalInfo::OnDispose() {
    listening_.Off();
    UI_PersonalInfoBase::OnDispose();
}
