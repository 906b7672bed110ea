#pragma once
// The clock's speed states. Stored as 32-bit integers; OnStop and OnFinish exist in the enumeration only.
#include <cstdint>

enum class TimeState : std::int32_t { OnRunning, OnTwoSpeedUp, OnFourSpeedUp, OnPause, OnStop, OnFinish };
