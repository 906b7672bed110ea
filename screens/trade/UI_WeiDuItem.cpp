/*
 * Shows one person on a card and trains that person with the option chosen. ConstructFromXML wires
 * the buttons, and Init fills the card and may be called again for another person. The card keeps
 * the person's id and looks the person up at each press, so it works on the current values. It
 * also remembers the abilities it last showed, from which Train works out the gain.
 */
#include "screens/trade/UI_WeiDuItem.h"

#include <string>

#include "core/Text.h"
#include "business/BusinessActions.h"
#include "business/PersonStrengthenManager.h"
#include "data/ConfigManager.h"
#include "screens/main/FGUIManager.h"
#include "screens/main/NumberText.h"
#include "screens/trade/TradeKit.h"
#include "screens/trade/UI_UIResearch2.h"
#include "ui/GButton.h"
#include "ui/GLoader.h"
#include "ui/GTextField.h"

namespace {
// Taken from the config at each call. StepOption and ChangeGrowUp both allow for 0.
std::int32_t OptionCount() { return static_cast<std::int32_t>(ConfigManager::Instance().config.PersonGrowUpConfigs.size()); }
}  // namespace

std::int32_t UI_WeiDuItem::StepOption(std::int32_t index, std::int32_t step, std::int32_t count) {
    if (count <= 0) return 0;
    // A remainder of a negative number is negative in C++, hence the added count and the second
    // remainder. With 4 options, back from 0 gives -1, then 3; forward from 3 gives 0, then 4 % 4
    // = 0.
    return ((index + step) % count + count) % count;
}

void UI_WeiDuItem::ConstructFromXML(const ComponentDef& xml) {
    UI_WeiDuItemBase::ConstructFromXML(xml);
    auto step = [this](std::int32_t by) {
        CurrrentGrowIndex = StepOption(CurrrentGrowIndex, by, OptionCount());
        if (const StrengthenPerson* p = PersonStrengthenManager::Instance().GetPerson(PersonId)) ChangeGrowUp(p->StrengthenTimes);
    };
    m_n85->onClick.Add([step](EventContext&) { step(1); });
    m_n86->onClick.Add([step](EventContext&) { step(-1); });
    m_n92->onClick.Add([this](EventContext&) { m_c2->SetSelectedIndex(m_c2->SelectedIndex() == 0 ? 1 : 0); });
    m_n78->onClick.Add([this](EventContext&) { Train(); });
}

void UI_WeiDuItem::Init(const StrengthenPerson& person) {
    PersonId = person.Id;
    // A card filled again starts at the first option, whatever was chosen on it before.
    CurrrentGrowIndex = 0;
    if (const LegendPersonConfig* config = ConfigManager::GetLegendPersonConfig(person.Id)) {
        m_n92->SetUrl(config->SpritePath);
        m_n97->SetText(config->Name);
        m_n110->SetVar("Name", config->Name)
            ->SetVar("Position", config->Position)
            ->SetVar("Salary", NumberText::Grouped(config->Salary))
            ->SetVar("Describe", config->Describe);
    }
    ShowAbilities(person);
    ChangeGrowUp(person.StrengthenTimes);
    m_c1->SetSelectedIndex(PersonStrengthenManager::IsPersonMax(person) ? 1 : 0);
}

void UI_WeiDuItem::ShowAbilities(const StrengthenPerson& person) {
    // The baseline for the next training's gain, so it must match the numbers on the card.
    shownMind_ = person.Mind;
    shownWillPower_ = person.WillPower;
    shownManagement_ = person.Management;
    m_n93->SetText(std::to_string(person.Mind));
    m_n95->SetText(std::to_string(person.WillPower));
    m_n96->SetText(std::to_string(person.Management));
}

void UI_WeiDuItem::ChangeGrowUp(std::int32_t Times) {
    if (OptionCount() == 0) return;
    const PersonGrowUpConfig& option = ConfigManager::GetGrowUpConfig(CurrrentGrowIndex);
    m_n84->SetText(option.GrowUpName);
    m_n99->SetText(option.Describe);
    // The cost is asked for a person, but only the number of trainings is known here, so a blank
    // person carries it.
    StrengthenPerson trained;
    trained.StrengthenTimes = Times;
    m_n98->SetText(TrFormat("people.training_cost", fmt::arg("n", PersonStrengthenManager::TrainingCost(trained, option))));
}

void UI_WeiDuItem::Train() {
    // A refused training ends here with its notice; the card and its baseline stay as they were.
    if (auto r = BusinessActions::TrainLegendPerson(PersonId, CurrrentGrowIndex); !r) {
        TradeKit::ShowNotice(r.notice, true);
        return;
    }
    const StrengthenPerson* person = PersonStrengthenManager::Instance().GetPerson(PersonId);
    if (!person) return;
    // The gains come before ShowAbilities, which overwrites the baseline. With 40 shown and 43
    // now, Num is 3; in the other order it would be 0.
    m_n104->SetVar("Num", std::to_string(person->Mind - shownMind_));
    m_n105->SetVar("Num", std::to_string(person->WillPower - shownWillPower_));
    m_n106->SetVar("Num", std::to_string(person->Management - shownManagement_));
    ShowAbilities(*person);
    if (m_t0) m_t0->Play();
    // The time sand is shown by the screen, not the card, so the screen is told to show the new
    // amount.
    if (auto* screen = dynamic_cast<UI_UIResearch2*>(FGUIManager::GetUIObj(UI_UIResearch2::ScreenName))) screen->ReflashTimeSand();
    ChangeGrowUp(person->StrengthenTimes);
    m_c1->SetSelectedIndex(PersonStrengthenManager::IsPersonMax(*person) ? 1 : 0);
}
