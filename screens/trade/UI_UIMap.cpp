/*
 * Drives the seven area buttons as a birth map or a travel map. InitBornMap or InitMoveToMap sets
 * the mode and subscribes to a redraw event. A tap is then handled by the button, which changes
 * shared state, and the event leads back to ShowCurrentArea or ShowDestination. Both start from a
 * full reset, so no old highlight or flag survives.
 */
#include "screens/trade/UI_UIMap.h"

#include "data/ConfigManager.h"
#include "data/DataController.h"
#include "screens/UIHandle.h"
#include "screens/trade/TradeKit.h"
#include "screens/trade/UI_StateEast.h"
#include "trade/TransportManager.h"
#include "ui/GTextField.h"

void UI_UIMap::resetPosition() {
    // None serves as the end of the range, so it must stay behind the real areas in the enum. A
    // value without a button is skipped.
    for (int a = 0; a < static_cast<int>(AreaName::None); ++a)
        if (UI_StateEast* button = GetAreaMatchUI(static_cast<AreaName>(a))) button->Init(static_cast<AreaName>(a));
}

UI_StateEast* UI_UIMap::GetAreaMatchUI(AreaName area) const {
    switch (area) {
        case AreaName::East: return m_East;
        case AreaName::South: return m_South;
        case AreaName::North: return m_North;
        case AreaName::Middle: return m_Middle;
        case AreaName::NorthWest: return m_NorthWest;
        case AreaName::NorthEast: return m_NorthEast;
        case AreaName::SouthWest: return m_SouthWest;
        // None ends here too, so callers test for null.
        default: return nullptr;
    }
}

void UI_UIMap::ShowCurrentArea() {
    resetPosition();
    if (UI_StateEast* here = GetAreaMatchUI(DataController::inst().getArea())) here->Highlight(false);
}

void UI_UIMap::InitBornMap(Signal<>& areaChanged, std::function<void()> updateAreaInfo) {
    // Calling an empty std::function throws, so an absent refresh is neither added nor run.
    if (updateAreaInfo) {
        areaChanged.Add(updateAreaInfo);
        updateAreaInfo();
    }
    ListenWhileAlive(this, UIEventCenter::Instance().ShowCurrentArea, [](UI_UIMap& m) { m.ShowCurrentArea(); });
    resetPosition();
    // The buttons keep a reference to the signal, not a copy, so areaChanged must outlive them.
    for (int a = 0; a < static_cast<int>(AreaName::None); ++a)
        if (UI_StateEast* button = GetAreaMatchUI(static_cast<AreaName>(a)))
            button->InBornMap([&areaChanged] { areaChanged.Raise(); });
}

void UI_UIMap::InitMoveToMap() {
    // Read before a destination can replace the text; ShowDestination puts it back when the choice
    // is gone.
    hint_ = m_n47->Text();
    // A destination left from an earlier journey would otherwise still count as chosen.
    TransportManager::Instance().Destination = AreaName::None;
    ListenWhileAlive(this, UIEventCenter::Instance().ShowDestination, [](UI_UIMap& m) { m.ShowDestination(); });
    resetPosition();
    ShowCurrentArea();
    m_c2->SetSelectedIndex(1);
    for (int a = 0; a < static_cast<int>(AreaName::None); ++a)
        if (UI_StateEast* button = GetAreaMatchUI(static_cast<AreaName>(a))) button->InMoveMap();
}

void UI_UIMap::ShowDestination() {
    ShowCurrentArea();
    const AreaName destination = TransportManager::Instance().Destination;
    // The player's own area counts as no destination. The redraw above has already removed the
    // flag, so the hint is what remains to restore.
    if (destination == AreaName::None || destination == DataController::inst().getArea()) {
        m_n47->SetText(hint_);
        return;
    }
    m_n47->SetText(ConfigManager::GetAreaConfig(destination).Describe2);
    // For a player in East going South, East is highlighted without a flag and South with one.
    if (UI_StateEast* button = GetAreaMatchUI(destination)) button->Highlight(true);
}
