#pragma once
// Rumors: hints about legend persons not yet befriended whose trigger event is still possible this year.
// The current rumor shows its first line, its plainest line once the rumor reward has been taken, and is
// replaced every 90 game days. Each change is saved in the rumor record as it happens, so a restart finds
// the rumor and its countdown where they were (and opening the rumor window again draws nothing new).
#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "data/Config.h"
#include "data/RumorData.h"

class RumorManager : public Singleton<RumorManager> {
public:
    static constexpr std::int32_t RumorDays = 90;
    static constexpr std::int32_t RevealedLine = 2;

    std::vector<RumorConfig> SuitableRumor;  // rumors that can be drawn now
    ::RumorData RumorData;
    std::vector<std::int32_t> HasHearRumor;  // declared; not used

    void Init();
    void ReflashRumor();
    void ReduceDay();
    // Keeps the old rumor when none is suitable; restarts the countdown either way.
    void GetRumor();
    void GetNewRumor();
    [[nodiscard]] bool InSuitableRumor(std::int32_t id) const;
    // The end of a run: no rumor, saved so, until the next run draws its own.
    void Settle();

    // The line on show; empty without a rumor (or a rumor shorter than its index).
    [[nodiscard]] const std::string* CurrentLine() const;

private:
    void Keep() const;
};
