#pragma once
// The Java bridge to the Android activity: calls of named methods without arguments. Off Android every
// call does nothing. The platform is fixed at build time; tests may pretend to be on Android and plug in
// a recording activity to see which methods would be called.
#include <functional>
#include <string>
#include <string_view>

enum class RuntimePlatform { Desktop, Android, IPhone };

class AndroidBridge {
public:
    static RuntimePlatform Platform();
    static bool OnAndroid() { return Platform() == RuntimePlatform::Android; }

    // Calls `method` on the current activity; nothing happens unless on Android with an activity attached.
    static void CallActivity(std::string_view method);

    // For tests: pretend to run on `platform` and send activity calls to `activity`. Reset() undoes both.
    static void Pretend(RuntimePlatform platform, std::function<void(std::string_view)> activity);
    static void Reset();
};
