#pragma once
// The device's wall clock (local date and time with its UTC offset). Real by default; tests and the
// headless script install a settable one so that cooldowns and real-day counts are deterministic.
#include <chrono>
#include <memory>

struct DeviceTime {
    std::chrono::system_clock::time_point utc;
    int utcOffsetMinutes = 0;  // local = utc + offset
};

class DeviceClockSource {
public:
    virtual ~DeviceClockSource() = default;
    virtual DeviceTime Now() = 0;
};

class DeviceClock {
public:
    static DeviceTime Now();
    static void Use(std::unique_ptr<DeviceClockSource> source);  // nullptr restores the real clock
};

// A clock that stands still until moved; for tests and the headless harness.
class ManualDeviceClock final : public DeviceClockSource {
public:
    explicit ManualDeviceClock(DeviceTime start) : now_(start) {}
    DeviceTime Now() override { return now_; }
    void Advance(std::chrono::milliseconds by) { now_.utc += by; }
    void Set(DeviceTime t) { now_ = t; }

private:
    DeviceTime now_;
};
