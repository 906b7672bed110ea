/*
 * Handles one area's pin on either map. The tap handler is added once at construction and reads
 * the mode at each tap, so it does nothing until Init has given the area and InBornMap or
 * InMoveMap has set the mode.
 */
#include "screens/trade/UI_StateEast.h"

#include "game/StartActions.h"
#include "data/DataController.h"
#include "people/GuideManager.h"
#include "screens/trade/TradeKit.h"
#include "trade/TradeActions.h"

void UI_StateEast::ConstructFromXML(const ComponentDef& xml) {
    UI_StateEastBase::ConstructFromXML(xml);
    onClick.Add([this](EventContext&) {
        if (Area == AreaName::None) return;
        if (mode_ == Mode::BornMap) {
            // A refused pick stops here, so neither the area change nor the guide step follows it.
            if (!StartActions::PickBirthArea(Area)) return;
            if (areaChanged_) areaChanged_();
            if (Area == GuideManager::ShopGuideBirthArea) TradeKit::GuideStep(GuideType::Shop);
        } else if (mode_ == Mode::MoveMap) {
            // The area the player is already in cannot be chosen as a destination.
            if (Area == DataController::inst().getArea()) return;
            if (!TradeActions::ChooseDestination(Area)) return;  // the destination's refresh follows it
            if (Area == GuideManager::ShopGuideDestination) TradeKit::GuideStep(GuideType::Shop);
        }
    });
}

void UI_StateEast::Init(AreaName area) {
    Area = area;
    // The area's enum value is the page index, so AreaName and the pages of m_c1 must keep the
    // same order.
    m_c1->SetSelectedIndex(static_cast<int>(area));
    m_c2->SetSelectedIndex(0);
    m_n56->m_c1->SetSelectedIndex(0);
}

void UI_StateEast::Reset() { m_c2->SetSelectedIndex(0); }

void UI_StateEast::Highlight(bool destination) {
    m_c2->SetSelectedIndex(1);
    // Passing false leaves the flag as it is rather than clearing it; Init is what clears it.
    if (destination) m_n56->m_c1->SetSelectedIndex(1);
}

void UI_StateEast::InBornMap(std::function<void()> areaChanged) {
    mode_ = Mode::BornMap;
    areaChanged_ = std::move(areaChanged);
}

void UI_StateEast::InMoveMap() { mode_ = Mode::MoveMap; }
