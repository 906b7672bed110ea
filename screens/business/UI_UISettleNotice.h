#pragma once
// The warning that the run ends soon, with the years left. Queued; tells the queue when it closes.
#include <cstdint>
#include <string>

#include "VeltranePackage/UI_UISettleNoticeBase.h"

class UI_UISettleNotice : public UI_UISettleNoticeBase {
public:
    void Init(std::int32_t remainYear);
    // The numeral of the years left ("一" for one year); empty for a count the sentence cannot hold.
    [[nodiscard]] static std::string YearWord(std::int32_t remainYear);
};
