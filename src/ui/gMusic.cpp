/*
 * Looks sounds up by name and shares out the audio channels: one for the track, the last for the
 * voice, and those between for effects. Stopping goes through `stopChannel`, which keeps the
 * record of whether a track is playing in step with the music channel.
 */
#include "ui/gMusic.hpp"

#include "engine/platform/audio.hpp"
#include "engine/platform/resources.hpp"
#include "util/diagnostics.hpp"

#include <fmt/format.h>

namespace {
constexpr int firstEffectChannel = Audio::musicChannel + 1;
constexpr int voiceChannel = Audio::channelCount;
} // namespace

Music::Music()
{
    const Value sounds = resources().readData("content/sounds.json").value_or(Value());
    bgmData = sounds["bgmData"];
    effectData = sounds["effectData"];
}

int Music::playEffect(std::string_view name)
{
    const Value& path = effectData[name];
    if (path.isAbsent()) {
        debugPrint(fmt::format("no sound effect is named \"{}\"", name));
        return 0;
    }
    // Takes the first idle channel and never cuts off a sounding effect. The voice channel is left
    // out.
    for (int channel = firstEffectChannel; channel < voiceChannel; ++channel) {
        if (!audio().isPlaying(channel)) {
            audio().playSound(path.text(), channel);
            return channel;
        }
    }
    return 0;
}

void Music::startTrack(std::string_view name, bool fromStart)
{
    // After a stop the name is still held, so the flag is what lets the same track start again.
    if (isTrackPlaying && name == track)
        return;
    // Runs before the lookup, so an unknown name still ends the old track, while `track` keeps the
    // old name.
    stopChannel(Audio::musicChannel);
    if (const Value& path = bgmData[name]; path.isPresent()) {
        track = name;
        isTrackPlaying = true;
        audio().playMusic(path.text(), fromStart);
    }
}

void Music::playDub(std::string_view name)
{
    stopChannel(voiceChannel);
    if (const Value& path = effectData[name]; path.isPresent())
        audio().playSound(path.text(), voiceChannel);
}

void Music::stopChannel(int channel)
{
    if (channel == Audio::musicChannel)
        isTrackPlaying = false;
    // Numbers out of range, such as the 0 of a failed `playEffect`, stop nothing.
    if (channel > 0 && channel <= Audio::channelCount)
        audio().stop(channel);
}

void Music::stop()
{
    for (int channel = 1; channel <= Audio::channelCount; ++channel)
        stopChannel(channel);
}
