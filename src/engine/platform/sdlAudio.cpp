/*
 * Sounds are played through SDL_mixer, with music handled apart from the effect channels. The
 * constructor makes the Mixer only once the device is open, and the other methods take its
 * presence as the sign that there is sound. Files are loaded on first use and kept until the Mixer
 * goes, so the raw track pointers it holds stay valid.
 */
#include "engine/platform/sdlAudio.hpp"

#include "engine/platform/resources.hpp"
#include "util/diagnostics.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr int sampleRate = 44100;
constexpr int bufferSamples = 1024;
constexpr float firstMusicVolume = 0.7f;

/// A file that cannot be loaded is reported once, and stays null.
template <class Sound, auto Load, auto Free>
class SoundCache {
public:
    Sound* get(std::string_view path)
    {
        // A failed load leaves its null entry in the map, so the path is neither tried nor
        // reported again.
        const auto [entry, isNew] = sounds.try_emplace(std::string(path), nullptr, Free);
        if (isNew) {
            if (const auto file = resources().find(path))
                entry->second.reset(Load(file->c_str()));
            if (!entry->second)
                reportFailure(fmt::format("cannot load the sound {}", path));
        }
        return entry->second.get();
    }

private:
    std::map<std::string, std::unique_ptr<Sound, decltype(Free)>> sounds;
};

} // namespace

struct SdlAudio::Mixer {
    SoundCache<Mix_Chunk, Mix_LoadWAV, Mix_FreeChunk> effects;
    SoundCache<Mix_Music, Mix_LoadMUS, Mix_FreeMusic> tracks;
    Mix_Music* playing = nullptr;
    /// In seconds.
    std::map<Mix_Music*, double> stoppedAt;
};

SdlAudio::SdlAudio()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        debugPrint(fmt::format("no sound: {}", SDL_GetError()));
    } else if (Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, bufferSamples) != 0) {
        debugPrint(fmt::format("no sound: {}", Mix_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        Mix_AllocateChannels(channelCount + 1);
        mixer = std::make_unique<Mixer>();
    }
    volumes.fill(1);
    SdlAudio::setVolume(musicChannel, firstMusicVolume);
}

SdlAudio::~SdlAudio()
{
    if (!mixer)
        return;
    // Chunks and tracks must be freed while the mixer is still open, so the caches go before
    // Mix_CloseAudio.
    mixer.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::playSound(std::string_view path, int channel)
{
    if (Mix_Chunk* sound = mixer ? mixer->effects.get(path) : nullptr)
        Mix_PlayChannel(channel, sound, 0);
}

void SdlAudio::playMusic(std::string_view path, bool fromStart)
{
    if (!mixer)
        return;
    // Stopping comes first because it notes the old track's position: the same track asked for
    // again without fromStart then goes on from there.
    stop(musicChannel);
    mixer->playing = mixer->tracks.get(path);
    // It loops without end and without a fade; a track never stopped before gets 0 from the map.
    if (mixer->playing)
        Mix_FadeInMusicPos(mixer->playing, -1, 0, fromStart ? 0 : mixer->stoppedAt[mixer->playing]);
}

void SdlAudio::stop(int channel)
{
    if (!mixer)
        return;
    if (channel != musicChannel) {
        Mix_HaltChannel(channel);
    } else if (Mix_Music* track = std::exchange(mixer->playing, nullptr)) {
        const double position = Mix_GetMusicPosition(track);
        // A position outside the track, or a negative one or duration where the library cannot
        // tell, becomes 0, so the next start is from the beginning.
        mixer->stoppedAt[track] = position > 0 && position < Mix_MusicDuration(track) ? position : 0;
        Mix_HaltMusic();
    }
}

bool SdlAudio::isPlaying(int channel) const
{
    return mixer && (channel == musicChannel ? Mix_PlayingMusic() : Mix_Playing(channel)) != 0;
}

void SdlAudio::setVolume(int channel, float volume)
{
    volume = std::clamp(volume, 0.f, 1.f);
    // The clamped volume is kept even without a device, and `at` throws for a channel out of
    // range.
    volumes.at(static_cast<std::size_t>(channel)) = volume;
    if (!mixer)
        return;
    // With SDL's maximum of 128, 0.7 becomes 89.6 and is rounded to 90.
    const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
    if (channel == musicChannel)
        Mix_VolumeMusic(level);
    else
        Mix_Volume(channel, level);
}

float SdlAudio::volume(int channel) const
{
    return volumes.at(static_cast<std::size_t>(channel));
}
