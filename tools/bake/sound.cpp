/*
 * Synthesises sound from the text of a score. playScore reads words followed by numbers, and play
 * adds each note to a common mix that grows as needed. Echo, loop and peak are applied after the
 * last note, in that order, wherever the score sets them. encodeMp3 passes finished samples to
 * ffmpeg.
 */
#include "bake/sound.hpp"

#include "bake/ffmpeg.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <random>
#include <sstream>

namespace bake {
namespace {

constexpr double turn = 2 * std::numbers::pi;
// In seconds. A note must end before this, which bounds the size of the mix.
constexpr double longestScore = 300;

// One sine wave of a tone, with its frequency as a multiple of the note's.
struct Partial {
    double ratio;
    double level;
    /// How many times faster than the note it dies away; 0 holds it.
    double damping;
};

struct Instrument {
    std::vector<Partial> partials;
    /// In seconds, and never more than half the note.
    double attack = .003;
    /// In semitones.
    double vibrato = 0;
    /// The level of noise, filtered around the pitch, and its damping.
    double breath = 0;
    double breathDamping = 0;
};

// Values follow the order of the fields, and those left out keep their defaults. An instrument
// without partials is noise alone.
const std::map<std::string, Instrument> instruments = {
    {"pluck", {{{1, 1, 1}, {2, .55, 1.5}, {3, .34, 2.2}, {4.01, .2, 3}, {5.02, .12, 4}, {6.03, .07, 6}}, .002, .04}},
    {"flute", {{{1, 1, 0}, {2, .22, 0}, {3, .09, 0}}, .07, .16, .1}},
    {"bow", {{{1, .8, 0}, {2, .5, 0}, {3, .36, 0}, {4, .17, 0}, {5, .12, 0}, {6, .05, 0}}, .11, .24}},
    {"horn", {{{1, .7, 0}, {2, .6, 0}, {3, .45, 0}, {4, .3, .2}, {5, .18, .3}, {6, .1, .4}}, .04, .05}},
    {"hum", {{{1, 1, 0}, {2, .3, 0}, {3, .1, 0}}, .5}},
    {"bell", {{{1, 1, 1}, {2.76, .35, 1.8}, {5.4, .14, 3}, {8.93, .05, 5}}}},
    {"gong", {{{1, 1, 1}, {1.012, .5, 1}, {1.52, .6, 1.1}, {2.05, .45, 1.3}, {2.74, .35, 1.5}, {4.3, .2, 2}}, .01}},
    {"wood", {{{1, 1, 1}, {2.6, .35, 2}}, .001, 0, .4, 4}},
    {"drum", {{{1, 1, 1}, {1.59, .4, 1.7}, {2.3, .25, 2.6}}, .002, 0, .8, 4}},
    {"hit", {{}, .001, 0, 1.5, 1}},
    {"wind", {{}, 10, 0, 1.2}},
};

struct Note {
    double start = 0;
    double length = 0;
    /// MIDI numbers: 60 is middle C.
    double pitch = 0;
    double gain = 1;
    // The pitch slides evenly from pitch to this over the note; equal values hold it.
    double endPitch = 0;
};

// Pitch 69 is 440 Hz and 12 more doubles it, so 81 is 880 Hz.
double hertz(double pitch)
{
    return 440 * std::exp2((pitch - 69) / 12);
}

void play(const Instrument& instrument, const Note& note, std::vector<float>& mix)
{
    // Pitch and levels are set once a block; within it each partial is a turning phasor.
    constexpr std::size_t block = 32;
    // Decay is measured over the note, not in seconds: with a damping of 1 a partial falls to
    // about .004 of its level by the end, however long the note.
    constexpr double decay = 5.5;
    const auto first = std::size_t(note.start * sampleRate);
    const auto count = std::size_t(note.length * sampleRate);
    // The spare block is needed because whole blocks are written even when the count is no
    // multiple of 32.
    mix.resize(std::max(mix.size(), first + count + block));
    const double attack = std::min(instrument.attack, note.length / 2);
    // At least .03 seconds, to avoid a click, but no more than half the note: a note of .04
    // seconds gets .02.
    const double release = std::min(std::max(attack, .03), note.length / 2);
    // The phasors live across blocks, so a wave runs on without a jump when its frequency changes.
    std::vector<std::complex<double>> phasors(instrument.partials.size(), 1);
    // Seeding from the start makes the same score give the same noise.
    std::minstd_rand dice(first + 1);
    double low = 0, band = 0;

    for (std::size_t done = 0; done < count; done += block) {
        const double time = double(done) / sampleRate;
        const double share = time / note.length;
        // Vibrato grows to its full depth over the first .4 seconds.
        const double wobble = instrument.vibrato * std::min(1.0, time * 2.5) * std::sin(turn * 5.3 * time);
        const double frequency = hertz(std::lerp(note.pitch, note.endPitch, share) + wobble);
        const double envelope = note.gain * std::min({1.0, time / attack, (note.length - time) / release});
        float* out = &mix[first + done];
        for (std::size_t p = 0; p < phasors.size(); ++p) {
            const auto& partial = instrument.partials[p];
            // Partials near or above half the sample rate would fold back as false lower tones.
            if (frequency * partial.ratio > sampleRate * .45)
                continue;
            const auto step = std::polar(1.0, turn * frequency * partial.ratio / sampleRate);
            const double level = envelope * partial.level * std::exp(-decay * partial.damping * share);
            for (std::size_t i = 0; i < block; ++i)
                out[i] += float(level * (phasors[p] *= step).imag());
        }
        if (instrument.breath == 0)
            continue;
        // The cap keeps the filter below from running away at high pitches. Dividing by the root
        // of the tuning makes up for the narrower band of low notes, which lets less noise
        // through.
        const double tuning = std::min(.9, turn * frequency / sampleRate);
        const double level =
            envelope * instrument.breath * std::exp(-decay * instrument.breathDamping * share) / std::sqrt(tuning);
        for (std::size_t i = 0; i < block; ++i) {
            low += tuning * band;
            band += tuning * (double(dice()) / double(dice.max()) * 2 - 1 - low - .8 * band);
            out[i] += float(level * band);
        }
    }
}

/// A hall made of a few damped echoes.
void addEcho(std::vector<float>& mix, double amount)
{
    constexpr double tail = 1.2;
    mix.resize(mix.size() + std::size_t(tail * sampleRate));
    // The delay lines read this copy, because mix changes as they are added and each would
    // otherwise echo the ones before it.
    const auto dry = mix;
    for (const std::size_t delay : {1913, 2477, 3001, 3571, 4391}) {
        std::vector<float> line(delay);
        // Chosen so that the repeats fall to .002 of their level after the tail, whatever the
        // delay.
        const float feedback = std::pow(.002F, float(double(delay) / sampleRate / tail));
        float damped = 0;
        for (std::size_t i = 0; i < mix.size(); ++i) {
            // The slot still holds what was stored one delay ago, so it has to be read before it
            // is overwritten.
            float& slot = line[i % delay];
            damped += .45F * (slot - damped);
            mix[i] += float(amount * .3) * damped;
            slot = dry[i] + feedback * damped;
        }
    }
}

/// What rings on past the end of a loop sounds over its beginning.
void fold(std::vector<float>& mix, std::size_t length)
{
    // Sample length + 5 is added to sample 5, and a longer tail wraps again. The length must be at
    // least 1. A mix shorter than the loop is padded with silence by the resize.
    for (std::size_t i = length; i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length);
}

} // namespace

std::vector<float> playScore(const std::string& score)
{
    std::vector<float> mix;
    std::map<std::string, double> settings = {{"loop", 0}, {"echo", 0}, {"peak", .7}};
    std::istringstream lines(score);
    for (std::string line; std::getline(lines, line, '\n');) {
        std::istringstream words(line);
        for (std::string word; words >> word;) {
            std::vector<double> values;
            // Looks for a letter first, since a failed read of a number would end the line there;
            // this lets several words share a line.
            for (double value = 0; !std::isalpha((words >> std::ws).peek()) && words >> value;)
                values.push_back(value);
            // A note gives start, length, pitch, gain and perhaps an end pitch: flute 0 2 60 .8 67
            // slides from 60 to 67 in two seconds.
            const auto instrument = instruments.find(word);
            if (settings.contains(word) && values.size() == 1)
                settings[word] = values[0];
            else if (instrument != instruments.end() && values.size() >= 4 && values[0] >= 0 && values[1] > 0 &&
                     values[0] + values[1] < longestScore)
                play(instrument->second,
                     {values[0], values[1], values[2], values[3], values[values.size() > 4 ? 4 : 2]}, mix);
            else
                throw Error("cannot play the line: " + line);
        }
    }
    // Echo comes before the fold, so that its tail also sounds over the start of the loop.
    if (settings["echo"] > 0)
        addEcho(mix, settings["echo"]);
    if (settings["loop"] * sampleRate >= 1)
        fold(mix, std::size_t(settings["loop"] * sampleRate));
    float loudest = 0;
    for (const float sample : mix)
        loudest = std::max(loudest, std::abs(sample));
    // Also catches an empty score, and keeps the division below from being by zero.
    if (loudest == 0)
        throw Error("the score is silent");
    // Gains matter relative to one another: if the loudest sample is .35 and the peak .7,
    // everything is doubled.
    const float gain = float(settings["peak"]) / loudest;
    for (float& sample : mix)
        sample *= gain;
    return mix;
}

std::string encodeMp3(const std::vector<float>& samples, const Path& scratch)
{
    Ffmpeg ffmpeg(scratch);
    ffmpeg.addSound(samples);
    return ffmpeg.encode({"-q:a", "5"}, ".mp3");
}

} // namespace bake
