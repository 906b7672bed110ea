// The SDL2_mixer sound device opens nothing at start-up: the audio device opens with the first sound
// played, clips are decoded when first played, and without an audio device the game runs silent with
// the music state kept as the null device keeps it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/sdl/SdlMixerDevice.h"

namespace {

const std::string kSounds = std::string(VELTRANE_SOURCE_DIR) + "/assets/sounds/";

class SoundDevice : public ::testing::Test {
protected:
    // The tests' sound card, also when the test runs outside the test presets (which set it too): SDL's
    // dummy audio driver, chosen before the fixture's device is made.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override {
        device.reset();
        SDL_Quit();
    }
    std::shared_ptr<SdlMixerDevice> device = SdlMixerDevice::Open();
};

TEST_F(SoundDevice, AudioOpensWithTheFirstSoundPlayed) {
    auto effect = device->LoadEffect(kSounds + "win.wav");
    auto music = device->LoadMusic(kSounds + "bgm.ogg");
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(device->LoadEffect(kSounds + "nosuch.wav"), nullptr);
    EXPECT_EQ(device->LoadMusic(kSounds + "nosuch.ogg"), nullptr);
    EXPECT_EQ(device->DeviceState(), SdlMixerDevice::State::NotYet);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

    device->PlayOnce(*effect);
    EXPECT_EQ(device->DeviceState(), SdlMixerDevice::State::Open);
    device->PlayLooping(*music);
    EXPECT_TRUE(device->MusicPlaying());
    device->PauseMusic();
    EXPECT_FALSE(device->MusicPlaying());
    device->PlayLooping(*music);  // resumes
    EXPECT_TRUE(device->MusicPlaying());
}

TEST_F(SoundDevice, WithoutAnAudioDeviceTheGameRunsSilentAndKeepsTheMusicState) {
    const std::string driver = std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto effect = device->LoadEffect(kSounds + "win.wav");
    auto music = device->LoadMusic(kSounds + "bgm.ogg");
    device->PlayOnce(*effect);
    EXPECT_EQ(device->DeviceState(), SdlMixerDevice::State::Silent);
    EXPECT_FALSE(device->MusicPlaying());
    device->PlayLooping(*music);
    EXPECT_TRUE(device->MusicPlaying());
    device->PauseMusic();
    EXPECT_FALSE(device->MusicPlaying());
    device->PlayOnce(*effect);  // tries no second time, quietly
    EXPECT_EQ(device->DeviceState(), SdlMixerDevice::State::Silent);
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
}

}  // namespace
