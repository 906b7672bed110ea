/*
 * Serves the current time from one replaceable source, the system clock unless another is
 * installed.
 */
#include "core/DeviceClock.h"

#include <ctime>

namespace {

class RealDeviceClock final : public DeviceClockSource {
public:
    DeviceTime Now() override {
        const auto now = std::chrono::system_clock::now();
        const std::time_t t = std::chrono::system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&t, &local);
        // The offset tm_gmtoff is in seconds east of UTC: 28800 becomes 480 minutes.
        return DeviceTime{now, static_cast<int>(local.tm_gmtoff / 60)};
    }
};

std::unique_ptr<DeviceClockSource>& Source() {
    // Built on first use, so a call during static initialisation still finds a source.
    static std::unique_ptr<DeviceClockSource> source = std::make_unique<RealDeviceClock>();
    return source;
}

}  // namespace

DeviceTime DeviceClock::Now() { return Source()->Now(); }

void DeviceClock::Use(std::unique_ptr<DeviceClockSource> source) {
    Source() = source ? std::move(source) : std::make_unique<RealDeviceClock>();
}
