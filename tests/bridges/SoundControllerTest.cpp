/*
 * Tests the sound controller against a device that records what it is told to play. A fixture test
 * writes a manifest into a temporary folder, lets SetUp load it and then plays by name; effects
 * arrive as file names in a list, music as a flag and a count of starts. The controller and the
 * test share the device, so the result can be read directly from it. Two further tests stand
 * apart: one checks the sounds that ship with the game, the other which of two controllers becomes
 * the registered one.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "core/Singleton.h"
#include "platform/rules/soundController.h"

namespace {

// Remembers what it was asked to play; a clip is its file name.
class RecordingDevice final : public SoundDevice {
public:
    struct Clip final : SoundClip {
        explicit Clip(std::string f) : file(std::move(f)) {}
        std::string file;
    };
    std::shared_ptr<SoundClip> LoadEffect(const std::string& path) override { return Load(path); }
    std::shared_ptr<SoundClip> LoadMusic(const std::string& path) override { return Load(path); }
    // The cast is valid because Load is the one source of clips here and it makes nothing but this
    // type.
    void PlayOnce(const SoundClip& c) override { played.push_back(static_cast<const Clip&>(c).file); }
    // Starts are counted apart from the flag, since a restart of music that already plays would
    // not change the flag.
    void PlayLooping(const SoundClip&) override {
        ++musicStarts;
        playing = true;
    }
    void PauseMusic() override { playing = false; }
    [[nodiscard]] bool MusicPlaying() const override { return playing; }

    std::vector<std::string> played;
    int musicStarts = 0;
    bool playing = false;

private:
    // A missing file gives null, which is how the tests produce a clip that fails to load. The
    // contents are not read.
    static std::shared_ptr<SoundClip> Load(const std::string& path) {
        if (!std::filesystem::exists(path)) return nullptr;
        return std::make_shared<Clip>(std::filesystem::path(path).filename().string());
    }
};

class SoundControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Singletons::ResetAll();
        dir_ = std::filesystem::temp_directory_path() /
               ("vt-sound-" + std::to_string(::getpid()) + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // One letter is enough, because the device only asks whether the file exists. Each stream
        // is a temporary that closes at the end of its statement, so the file is complete before
        // SetUp looks for it.
        for (const char* f : {"question.wav", "over.wav", "win.wav", "bgm.ogg"}) std::ofstream(dir_ / f) << "x";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    void WriteManifest(const std::string& text) { std::ofstream(dir_ / "sounds.json") << text; }

    std::filesystem::path dir_;
    std::shared_ptr<RecordingDevice> device_ = std::make_shared<RecordingDevice>();
};

// The name "question" appears twice with different files, at positions 0 and 3, to show which one
// wins.
constexpr const char* kManifest = R"({
  "music": "bgm.ogg", "soundIsOn": true, "effectIsOn": true,
  "sounds": [{"soundName": "question", "file": "question.wav"},
             {"soundName": "over", "file": "over.wav"},
             {"soundName": "win", "file": "win.wav"},
             {"soundName": "question", "file": "win.wav"}]
})";

TEST_F(SoundControllerTest, PlaysTheFirstSoundOfAName) {
    WriteManifest(kManifest);
    soundController sound(device_);
    ASSERT_TRUE(sound.SetUp(dir_));
    EXPECT_EQ(sound.FindSound("question"), 0);
    EXPECT_EQ(sound.FindSound("win"), 2);
    // The four entries have the positions 0 to 3, so 4 can never be a real one and callers must
    // check for it before indexing.
    EXPECT_EQ(sound.FindSound("keyboard"), 4);  // not there: the list's length

    sound.PlayingSound("question");
    sound.PlayingSound("keyboard");  // nothing to play, and no harm done
    EXPECT_EQ(device_->played, (std::vector<std::string>{"question.wav"}));
}

TEST_F(SoundControllerTest, SwitchSilencesEffectsButNotTheMusic) {
    WriteManifest(kManifest);
    soundController sound(device_);
    ASSERT_TRUE(sound.SetUp(dir_));
    // Switched off after SetUp, because the manifest carries the same switch and has it on.
    sound.soundIsOn = false;
    sound.PlayingSound("question");
    sound.PlayBGM();
    EXPECT_TRUE(device_->played.empty());
    EXPECT_TRUE(sound.MusicPlaying());
}

TEST_F(SoundControllerTest, MusicStartsOnceAndPausesForGameOver) {
    WriteManifest(kManifest);
    soundController sound(device_);
    ASSERT_TRUE(sound.SetUp(dir_));
    sound.PlayBGM();
    sound.togglePlayBGM();  // already playing: not restarted
    EXPECT_EQ(device_->musicStarts, 1);

    sound.PlayGameOver();
    EXPECT_FALSE(sound.MusicPlaying());
    EXPECT_EQ(device_->played, (std::vector<std::string>{"over.wav"}));
    // The music is started again so that the pause by the win sound can be seen; it was already
    // off after the game over.
    sound.PlayBGM();
    sound.PlayGameWin();
    EXPECT_FALSE(sound.MusicPlaying());
    EXPECT_EQ(device_->played.back(), "win.wav");
}

TEST_F(SoundControllerTest, MuteSilencesEverythingAndBringsBackTheMusicAskedFor) {
    WriteManifest(kManifest);
    soundController sound(device_);
    ASSERT_TRUE(sound.SetUp(dir_));
    // The controller has to remember whether music is wanted apart from whether it is heard. Three
    // orders are tried: play then mute, stop then mute, and mute then play. After unmuting, the
    // music returns in the first and the last but not in the second.
    sound.PlayBGM();
    sound.SetMuted(true);
    EXPECT_FALSE(sound.MusicPlaying());
    sound.PlayingSound("question");
    EXPECT_TRUE(device_->played.empty());
    sound.SetMuted(false);
    EXPECT_TRUE(sound.MusicPlaying());

    sound.StopBGM();  // paused by the game (a video) ...
    sound.SetMuted(true);
    sound.SetMuted(false);
    EXPECT_FALSE(sound.MusicPlaying());  // ... stays paused after the mute
    sound.SetMuted(true);
    sound.PlayBGM();  // the logo is done while muted: the music waits for the sound to come back
    EXPECT_FALSE(sound.MusicPlaying());
    sound.SetMuted(false);
    EXPECT_TRUE(sound.MusicPlaying());
}

TEST_F(SoundControllerTest, BrokenSetUpLeavesTheGameSilentNotBroken) {
    struct Case {
        const char* manifest;  // nullptr: no file at all
        bool usable;
        std::size_t sounds;
    };
    // In the third case one entry has no file and one is not an object, so a single sound remains
    // of three. In the fourth the entry is well formed and stays in the list although its clip is
    // missing. Only a manifest that is absent or cannot be parsed makes SetUp fail.
    const Case cases[] = {
        {nullptr, false, 0},
        {"{ not json", false, 0},
        {R"({"sounds": [{"soundName": "question"}, 7, {"soundName": "over", "file": "over.wav"}]})", true, 1},
        {R"({"sounds": [{"soundName": "gone", "file": "missing.wav"}], "music": "missing.ogg"})", true, 1},
    };
    for (const auto& c : cases) {
        // Removed in each round so that the case without a file does not depend on its place in
        // the table.
        std::filesystem::remove(dir_ / "sounds.json");
        if (c.manifest) WriteManifest(c.manifest);
        // A new controller for each round, so no sounds carry over from the case before.
        soundController sound(device_);
        EXPECT_EQ(sound.SetUp(dir_), c.usable) << (c.manifest ? c.manifest : "(no file)");
        EXPECT_EQ(sound.sound_List.size(), c.sounds) << (c.manifest ? c.manifest : "(no file)");
        sound.PlayingSound("gone");  // a listed sound whose clip failed to load plays nothing
        sound.PlayBGM();             // no music: nothing happens
        EXPECT_FALSE(sound.MusicPlaying());
    }
}

TEST(ShippedSounds, EveryNameTheGamePlaysHasAClipAndTheMusicIsThere) {
    const std::filesystem::path dir = std::filesystem::path(VELTRANE_SOURCE_ASSETS) / "sounds";
    std::ifstream in(dir / "sounds.json");
    ASSERT_TRUE(in) << "assets/sounds/sounds.json is missing";
    const auto manifest = nlohmann::json::parse(in);
    std::set<std::string> names;
    // A missing key makes at() throw, which fails the test as well.
    for (const auto& s : manifest.at("sounds")) {
        names.insert(s.at("soundName").get<std::string>());
        EXPECT_TRUE(std::filesystem::is_regular_file(dir / s.at("file").get<std::string>())) << s.dump();
    }
    // These names are spelled out by hand, so a new sound played by the game has to be added here
    // to be covered.
    for (const char* name : {"keyboard", "question", "hiteckCenter", "DNADevice", "loading", "over", "win"})
        EXPECT_TRUE(names.count(name)) << name;
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / manifest.at("music").get<std::string>()));
}

TEST(LongLivedComponents, TheFirstStaysInCharge) {
    {
        // Built in this order, the first takes the static pointer and the second finds it taken.
        // They are destroyed in reverse, and once both are gone the pointer must be null and not
        // left on a dead object.
        soundController first;
        soundController second;
        EXPECT_EQ(soundController::instance, &first);
        EXPECT_FALSE(second.IsRegistered());
    }
    EXPECT_EQ(soundController::instance, nullptr);
}

}  // namespace
