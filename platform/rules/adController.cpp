/*
 * Forwards advertisement requests to the Android activity by method name and handles the video
 * results. A video request shows the loading screen and stops the music; both video callbacks hide
 * the screen and ask for the music again, but only the successful one runs RewardCallBack. The
 * request that takes an action bypasses this path.
 */
#include "platform/rules/adController.h"

#include "core/Log.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/AndroidBridge.h"
#include "platform/rules/PlatformHooks.h"
#include "platform/rules/soundController.h"
#include "platform/rules/umengController.h"

namespace {

bool AdRemoved() { return Prefs::IsADRemoved(); }

void ResumeMusic() {
    if (soundController::instance) soundController::instance->PlayBGM();
}

}  // namespace

// The action runs before this returns. An empty function is skipped, since calling one throws
// std::bad_function_call.
void adController::request_jili(const std::function<void()>& action) {
    if (action) action();
}

// Leaves RewardCallBack as it is, so a grant must be stored there before the success callback
// arrives.
void adController::request_jili(AdRewardType type) {
    RewardType = type;
    request_video();
}

void adController::request_loadAD() { AndroidBridge::CallActivity("request_android_loadAD"); }

void adController::request_video() {
    PlatformHooks::Call(&PlatformHooks::ShowLoading);
    AndroidBridge::CallActivity("request_android_video");
    if (AndroidBridge::OnAndroid()) umengController::instance().UmengEvent("AdVideo");
    if (soundController::instance) soundController::instance->StopBGM();
}

void adController::request_quanping() {
    AndroidBridge::CallActivity("request_android_fullvideo");
    umengController::instance().UmengEvent("AdFullVideo");
}

void adController::request_intel() {
    Log::Info("interstitial advertisement requested");
    AndroidBridge::CallActivity("request_android_intel");
}

void adController::request_InfeedAd() {
    if (AdRemoved()) return;
    AndroidBridge::CallActivity("request_android_infeedad");
}

void adController::request_hide_InfeedAd() {
    if (AdRemoved()) return;
    AndroidBridge::CallActivity("request_android_hide_infeedad");
}

void adController::AdStart() {
    request_loadAD();
    request_banner();
}

void adController::request_banner() {}
void adController::showInter() {}

void adController::callback_video() {
    // The reward runs first, while the loading screen is still up.
    if (RewardCallBack) RewardCallBack();
    PlatformHooks::Call(&PlatformHooks::HideLoading);
    // If the sound is muted, PlayBGM only notes the wish, and the music starts on unmuting.
    ResumeMusic();
}

void adController::callbackfailed_video() {
    PlatformHooks::Call(&PlatformHooks::HideLoading);
    ResumeMusic();
}

void adController::callback_quanping() {}
void adController::callbackfailed_quanping() {}
