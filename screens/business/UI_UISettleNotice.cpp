/*
 * Shows the years left as a Chinese numeral and reports to the window queue when closed. The clock
 * is held in Init, and the button leaves the rest to the queue's callback.
 */
#include "screens/business/UI_UISettleNotice.h"

#include <array>

#include "screens/business/BusinessUi.h"

std::string UI_UISettleNotice::YearWord(std::int32_t remainYear) {
    static constexpr std::array<const char*, 9> kWords{"一", "二", "三", "四", "五", "六", "七", "八", "九"};
    // 1 maps to index 0 and 9 to index 8; 0 or 10 would read outside the table and gives an empty
    // string.
    if (remainYear < 1 || remainYear > static_cast<std::int32_t>(kWords.size())) return {};
    return kWords[static_cast<std::size_t>(remainYear - 1)];
}

void UI_UISettleNotice::Init(std::int32_t remainYear) {
    BusinessUi::Hold();
    m_n91->SetVar("Year", YearWord(remainYear));
    m_n92->onClick.Add([this](EventContext&) {
        RemoveUI();
        BusinessUi::Center().CloseWindowCallBack(UIWindowType::SettleNotice);
    });
}
