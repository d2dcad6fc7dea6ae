/*
 * Runs the same sound, music, stop and volume calls under a driver with a device and one without,
 * expecting only the playing state to differ.
 */
#include "engine/platform/sdlAudio.hpp"

#include "engine/platform/resources.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(SdlAudio, PlaysWithADeviceAndKeepsItsVolumesWithout)
{
    Resources files(filelib::installFolder() / "resources");
    for (const auto& [driver, hasDevice] : {std::pair{"dummy", true}, std::pair{"absent", false}}) {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        // Built after the variable is set and destroyed at the end of each pass, so no pass
        // inherits audio opened under the other driver.
        SdlAudio sound;
        sound.playSound("assets/music/common/button.mp3", 2);
        for (const bool fromStart : {true, false}) {
            sound.playMusic("assets/music/bgm/home.mp3", fromStart);
            EXPECT_EQ(sound.isPlaying(Audio::musicChannel), hasDevice) << driver;
            sound.stop(Audio::musicChannel);
            EXPECT_FALSE(sound.isPlaying(Audio::musicChannel));
        }
        // 0.25 is exact in binary, so the value read back can be compared for equality.
        sound.setVolume(Audio::channelCount, 0.25f);
        EXPECT_EQ(sound.volume(Audio::channelCount), 0.25f);
    }
    ::unsetenv("SDL_AUDIODRIVER");
}
