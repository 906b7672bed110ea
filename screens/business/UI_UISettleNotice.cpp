/*
 * Shows the years left as a word from the text table and tells the window queue when it is closed.
 */
#include "screens/business/UI_UISettleNotice.h"

#include <array>

#include "core/Text.h"
#include "screens/business/BusinessUi.h"

// Years count from 1 and the array from 0, so 1 takes the first entry and 9 the last, while 0 or
// 10 gives an empty string.
std::string UI_UISettleNotice::YearWord(std::int32_t remainYear) {
    static constexpr std::array<TextRef, 9> kWords{
        TextRef{"business.settle_years.1"}, TextRef{"business.settle_years.2"}, TextRef{"business.settle_years.3"},
        TextRef{"business.settle_years.4"}, TextRef{"business.settle_years.5"}, TextRef{"business.settle_years.6"},
        TextRef{"business.settle_years.7"}, TextRef{"business.settle_years.8"}, TextRef{"business.settle_years.9"}};
    if (remainYear < 1 || remainYear > static_cast<std::int32_t>(kWords.size())) return {};
    return kWords[static_cast<std::size_t>(remainYear - 1)];
}

void UI_UISettleNotice::Init(std::int32_t remainYear) {
    BusinessUi::Hold();
    m_n91->SetVar("Year", YearWord(remainYear));
    m_n92->onClick.Add([this](EventContext&) {
        // The window is removed before the queue is told, so it is gone when the callback runs.
        RemoveUI();
        BusinessUi::Center().CloseWindowCallBack(UIWindowType::SettleNotice);
    });
}
