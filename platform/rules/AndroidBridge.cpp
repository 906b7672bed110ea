/*
 * Forwards named calls to one plugged-in function, and only while the platform counts as Android.
 * Platform and function are shared by the whole program, so a test that calls Pretend has to call
 * Reset before other code relies on the real platform.
 */
#include "platform/rules/AndroidBridge.h"

#include "core/Log.h"

namespace {

constexpr RuntimePlatform BuildPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    return RuntimePlatform::IPhone;
#else
    return RuntimePlatform::Desktop;
#endif
}

RuntimePlatform g_platform = BuildPlatform();
std::function<void(std::string_view)> g_activity;

}  // namespace

RuntimePlatform AndroidBridge::Platform() { return g_platform; }

void AndroidBridge::CallActivity(std::string_view method) {
    if (!OnAndroid()) return;
    if (!g_activity) {
        // A missing activity costs only this call: it is logged and dropped, not queued.
        Log::Warn("no Android activity to call {}", method);
        return;
    }
    g_activity(method);
}

void AndroidBridge::Pretend(RuntimePlatform platform, std::function<void(std::string_view)> activity) {
    g_platform = platform;
    g_activity = std::move(activity);
}

void AndroidBridge::Reset() {
    g_platform = BuildPlatform();
    g_activity = nullptr;
}
