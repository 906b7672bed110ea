#pragma once
// The warning that the run ends soon, with the years left. Queued; tells the queue when it closes.
#include <cstdint>
#include <string>

#include "VeltranePackage/UI_UISettleNoticeBase.h"

class UI_UISettleNotice : public UI_UISettleNoticeBase {
public:
    void Init(std::int32_t remainYear);
    // The years left as the sentence holds them ("一" / "one year"); empty for a count it cannot hold.
    [[nodiscard]] static std::string YearWord(std::int32_t remainYear);
};
