/*
 * Exercises the sign-in, analytics, ad, rating and sound controllers on a desktop machine that
 * only pretends to be Android. The fixture gives AndroidBridge a recorder, so a call to the
 * activity ends as a method name in a list, and quitting the app merely raises a counter. Sign-in
 * talks to a compliance service, either scripted or local, and the tests follow its numeric
 * answers to what they set off. The singletons, the bridge and the data folder belong to the whole
 * process, so they are reset before the controllers of a test are built and again after it.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/Error.h"
#include "core/Paths.h"
#include "core/Singleton.h"
#include "platform/rules/Prefs.h"
#include "platform/rules/AndroidBridge.h"
#include "platform/rules/Guid.h"
#include "platform/rules/LocalComplianceService.h"
#include "platform/rules/PlatformHooks.h"
#include "platform/rules/adController.h"
#include "platform/rules/rateController.h"
#include "platform/rules/soundController.h"
#include "platform/rules/taptapController.h"
#include "platform/rules/umengController.h"

namespace {

// Every bridge test starts from a clean process: no singletons, no hooks, the desktop platform, and a
// private data folder for the analytics sink.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Singletons::ResetAll();
        AndroidBridge::Reset();
        // The process id and the test name keep runs side by side out of each other's folder. It
        // is removed before use in case an earlier run with the same id left files there.
        dir_ = std::filesystem::temp_directory_path() /
               (std::string("vt-bridge-") + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        Paths::SetDataFolder(dir_);
        // The hook captures the fixture, so it must not be called once the test is over.
        PlatformHooks::Instance().QuitApp = [this] { ++quits; };
    }
    // The folder goes last, after the objects that might still write into it have been reset.
    void TearDown() override {
        AndroidBridge::Reset();
        Paths::SetDataFolder(std::nullopt);
        Singletons::ResetAll();
        std::filesystem::remove_all(dir_);
    }
    // Call this before the first request, since calls are recorded only from here on. The name
    // arrives as a view and is stored as an owned string.
    void OnAndroid() {
        AndroidBridge::Pretend(RuntimePlatform::Android, [this](std::string_view m) { calls.emplace_back(m); });
    }

    std::filesystem::path dir_;
    int quits = 0;
    std::vector<std::string> calls;
};

// A service that answers whatever the test tells it, as often as told.
class ScriptedService final : public ComplianceService {
public:
    // The callback is kept and not answered, so a test decides when an answer comes and how often.
    void Init(const ComplianceConfig& c, ResultCallback cb) override {
        config = c;
        callback = std::move(cb);
    }
    void Startup(const std::string& id) override {
        // Thrown before the id is stored, as a service that cannot be reached would never have
        // seen it.
        if (failStartup) throw PlainError("service unreachable");
        userId = id;
    }
    void EnterGame() override { ++entered; }
    void Exit() override { ++exited; }

    ComplianceConfig config;
    ResultCallback callback;
    std::string userId;
    bool failStartup = false;
    int entered = 0, exited = 0;
};

TEST(Guid, HasTheUsualFormAndDiffers) {
    // The fixed 4 and the choice of 8, 9, a or b are the version and variant marks of a random
    // UUID.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const auto g = Guid::NewText();
        EXPECT_TRUE(std::regex_match(g, form)) << g;
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST_F(BridgeTest, FirstLaunchStoresAUserIdAndLaterLaunchesReuseIt) {
    std::string firstId;
    {
        // Each block is one launch: the controller dies at its end while the stored preferences
        // stay. The cast relies on the local service being the default when none is passed in.
        taptapController signIn;
        signIn.TapTapLogin();
        firstId = static_cast<LocalComplianceService&>(signIn.Service()).UserId();
    }
    EXPECT_EQ(firstId, DataPrefs::userID());
    // A GUID in text form is 32 hex digits and 4 hyphens.
    EXPECT_EQ(firstId.size(), 36u);
    {
        taptapController signIn;  // the next launch
        signIn.TapTapLogin();
        EXPECT_EQ(static_cast<LocalComplianceService&>(signIn.Service()).UserId(), firstId);
    }
    EXPECT_EQ(DataPrefs::userID(), firstId);
}

TEST_F(BridgeTest, LetInStartsAnalyticsAndAdLoadingOnce) {
    OnAndroid();
    adController ads;
    auto service = std::make_unique<ScriptedService>();
    // The controller takes ownership on the next line, so this plain pointer is the way to reach
    // the service afterwards. It is valid as long as signIn lives.
    auto* s = service.get();
    taptapController signIn(std::move(service));
    signIn.TapTapLogin();
    EXPECT_FALSE(s->config.storeLogin);
    EXPECT_FALSE(s->config.switchAccount);
    EXPECT_EQ(s->config.gameId.size(), 18u);
    // Logging in alone starts nothing; analytics has to wait for the answer.
    EXPECT_FALSE(umengController::instance().IsStarted());

    // 500 is the answer that lets the player in. It is sent twice, and the single load request and
    // single entry show that the second changes nothing.
    s->callback(500, "ok");
    s->callback(500, "ok again");
    EXPECT_TRUE(umengController::instance().IsStarted());
    EXPECT_EQ(calls, (std::vector<std::string>{"request_android_loadAD"}));
    EXPECT_EQ(s->entered, 1);
    EXPECT_EQ(quits, 0);

    s->callback(1234, "something else");  // other answers change nothing
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(quits, 0);
}

TEST_F(BridgeTest, QuitAnswerExitsTheServiceAndTheApp) {
    // The local service is built to give 9002, the answer that ends the session. The player must
    // never be entered and analytics must stay off.
    taptapController signIn(std::make_unique<LocalComplianceService>(9002));
    signIn.TapTapLogin();
    EXPECT_TRUE(static_cast<LocalComplianceService&>(signIn.Service()).Exited());
    EXPECT_FALSE(static_cast<LocalComplianceService&>(signIn.Service()).Entered());
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(umengController::instance().IsStarted());
}

TEST_F(BridgeTest, FailedStartIsRaisedAgain) {
    auto service = std::make_unique<ScriptedService>();
    service->failStartup = true;
    taptapController signIn(std::move(service));
    // The error has to reach the caller of the login instead of being swallowed there.
    EXPECT_THROW(signIn.TapTapLogin(), PlainError);
}

TEST_F(BridgeTest, OffAndroidTheBridgeCallsNothing) {
    // The recorder is installed here too, so a call that slipped through would be seen.
    AndroidBridge::Pretend(RuntimePlatform::Desktop, [this](std::string_view m) { calls.emplace_back(m); });
    adController ads;
    rateController rate;
    ads.AdStart();
    ads.request_intel();
    ads.request_InfeedAd();
    ads.request_quanping();
    rate.rateme();
    EXPECT_TRUE(calls.empty());
}

TEST_F(BridgeTest, OnAndroidEachRequestCallsItsActivityMethod) {
    OnAndroid();
    adController ads;
    rateController rate;
    ads.request_intel();
    ads.request_quanping();
    ads.request_InfeedAd();
    ads.request_hide_InfeedAd();
    rate.rateme();
    Prefs::SetIsADRemoved(true);  // a player who removed the ads sees no in-feed ads
    ads.request_InfeedAd();
    ads.request_hide_InfeedAd();
    // Seven requests give five calls, because the last two, made after the ads were removed, are
    // dropped. Hiding the in-feed ad is dropped as well as showing it.
    EXPECT_EQ(calls, (std::vector<std::string>{"request_android_intel", "request_android_fullvideo",
                                                "request_android_infeedad", "request_android_hide_infeedad",
                                                "rateme"}));
}

TEST_F(BridgeTest, VideoShowsTheWaitPanePausesMusicAndRewardsOnlyOnSuccess) {
    OnAndroid();
    int shown = 0, hidden = 0, rewards = 0;
    PlatformHooks::Instance().ShowLoading = [&] { ++shown; };
    PlatformHooks::Instance().HideLoading = [&] { ++hidden; };
    auto device = std::make_shared<NullSoundDevice>();
    soundController sound(device);
    // The clip is set by hand since no manifest is loaded; without one there would be no music to
    // pause.
    sound.bgmSound.clip = std::make_shared<SoundClip>();
    sound.PlayBGM();
    adController ads;
    // Set once for both videos, so the failed first one must not use it up.
    ads.RewardCallBack = [&] { ++rewards; };

    ads.request_video();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(sound.MusicPlaying());
    EXPECT_EQ(calls, (std::vector<std::string>{"request_android_video"}));

    // Failure and success both hide the pane and resume the music; they differ only in the reward.
    ads.callbackfailed_video();
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(sound.MusicPlaying());

    ads.request_video();
    ads.callback_video();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(hidden, 2);
    EXPECT_TRUE(sound.MusicPlaying());
}

}  // namespace
