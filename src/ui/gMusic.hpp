// Every sound by its name: one looping track, effects that may overlap, and one voice at a time.
#pragma once

#include "util/service.hpp"
#include "util/value.hpp"

class Music : public Service<Music> {
public:
    /// Takes the names from content/sounds.json.
    Music();

    /// Gives the channel, for `stopChannel`; 0 when the name is unknown or no channel is free.
    int playEffect(std::string_view name);
    /// Goes on from where that track last stopped. A track that is playing is left alone; an unknown one is silence.
    void playBGM(std::string_view name) { startTrack(name, false); }
    /// The same, but from the track's beginning.
    void rePlayBGM(std::string_view name) { startTrack(name, true); }
    /// Stops the voice that is speaking, then starts this one, if there is such.
    void playDub(std::string_view name = {});
    void stopChannel(int channel);
    /// Every channel.
    void stop();

    /// The track last started.
    const std::string& currentBGM() const { return track; }

private:
    void startTrack(std::string_view name, bool fromStart);

    Value bgmData;
    Value effectData;
    std::string track;
    bool isTrackPlaying = false;
};

inline Music& gMusic()
{
    return Music::instance();
}
