#include "screens/trade/UI_MoveToMap_1.h"

#include "screens/trade/UI_MoveWays.h"
#include "screens/trade/UI_UIMap.h"

void UI_MoveToMap_1::Init() {
    m_n82->name = "MoveToMap_UI_MoveWays";
    m_n64->name = "MoveToMap_1_UIMap";
    // The map first: it clears the destination that the panel then shows.
    m_n64->InitMoveToMap();
    m_n82->Init();
}
