// The audio channels on SDL's mixer. Without a sound device it keeps the volumes and plays nothing.
#pragma once

#include "engine/platform/audio.hpp"

#include <array>
#include <memory>

class SdlAudio : public Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    void playSound(std::string_view path, int channel) override;
    void playMusic(std::string_view path, bool fromStart) override;
    void stop(int channel) override;
    bool isPlaying(int channel) const override;
    void setVolume(int channel, float volume) override;
    float volume(int channel) const override;

private:
    struct Mixer;

    /// Null without a sound device.
    std::unique_ptr<Mixer> mixer;
    /// By channel; the first is unused.
    std::array<float, channelCount + 1> volumes;
};
