#pragma once
// The settlement of a run: the prestige badge, the run's chronicle, the final assets and the time sand
// earned (doubled once after an advertisement). Closing it leads back to the start screen. It keeps
// what it shows, for the run's records are reset right after it opens.
#include <cstdint>
#include <string>
#include <vector>

#include "VeltranePackage/UI_UISettlementBase.h"

class UI_UISettlement : public UI_UISettlementBase {
public:
    static constexpr const char* ScreenName = "m_UI_UISettlement";
    std::int32_t TimeSand = 0;
    void Init(std::int32_t timeSand);

private:
    std::vector<std::string> chronicle_;
    bool doubled_ = false;
};
