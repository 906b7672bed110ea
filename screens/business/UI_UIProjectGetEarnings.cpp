/*
 * Fills both values into one text and closes on a tap, without touching the clock.
 */
#include "screens/business/UI_UIProjectGetEarnings.h"

#include <string>

#include "screens/business/BusinessUi.h"

void UI_UIProjectGetEarnings::Init(std::int32_t fame, std::int64_t money) {
    m_n93->SetVar("Fame", std::to_string(fame));
    m_n93->SetVar("Money", NumberText::Grouped(money));
    m_n94->onClick.Add([this](EventContext&) { RemoveUI(); });
}
