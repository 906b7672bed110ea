#pragma once
// The advertisement bridge to the Android activity (load, rewarded video, full-screen video, interstitial,
// in-feed) and the callbacks the Java side invokes by method name. Off Android every request is a no-op;
// the game's rewards never wait for it.
#include <functional>

#include "platform/rules/LongLived.h"

enum class AdRewardType : int {
    RandomItem = 0,
    LegendPerson = 1,
    Cash = 2,
    TimeSand = 3,
    Rumor = 4,
    Power = 5,
    FreeWages = 6,
    DoubleTimeSand = 7,
    GoodsSellPrice = 8,
    TimeSpeedUp = 9,
};

class adController : public LongLived<adController> {
public:
    float m_adValue = 50.0f;
    AdRewardType RewardType = AdRewardType::RandomItem;
    std::function<void()> RewardCallBack;
    int mAdTimes = 0;

    // Every reward of the game is requested here with its grant as the completion action. This build shows
    // no advertisement: the request completes at once and the action runs now.
    void request_jili(const std::function<void()>& action);
    // The rewarded-video path (no game code takes it): keeps the kind and starts a video, whose success
    // callback runs RewardCallBack.
    void request_jili(AdRewardType type);

    void request_loadAD();
    void request_video();
    void request_quanping();
    void request_intel();
    void request_InfeedAd();
    void request_hide_InfeedAd();
    void AdStart();
    void request_banner();
    void showInter();

    // Invoked by the Java side.
    void callback_video();
    void callbackfailed_video();
    void callback_quanping();
    void callbackfailed_quanping();
};
