// Sound on 32 numbered channels. The host supplies the implementation.
#pragma once

#include "util/service.hpp"

#include <string_view>

class Audio : public Service<Audio> {
public:
    static constexpr int channelCount = 32;
    static constexpr int musicChannel = 1;

    virtual ~Audio() = default;

    /// Plays a resource once. It is loaded whole on first use and kept; a missing file is reported.
    virtual void playSound(std::string_view path, int channel) = 0;
    /// Streams a resource on the music channel without end, from where it last stopped unless `fromStart`.
    virtual void playMusic(std::string_view path, bool fromStart) = 0;
    virtual void stop(int channel) = 0;
    virtual bool isPlaying(int channel) const = 0;
    /// From 0 to 1.
    virtual void setVolume(int channel, float volume) = 0;
    virtual float volume(int channel) const = 0;
};

inline Audio& audio()
{
    return Audio::instance();
}
