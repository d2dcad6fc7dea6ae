/*
 * Plays a sequence by turning elapsed time into a count of frames gone, `progress`, and showing
 * the frame that it falls on. `index` is the frame on show, while `progress` also keeps the
 * fraction between steps.
 */
#include "engine/display/sprite.hpp"

namespace {

/// How many frames one pass shows.
int passLength(const Sequence& sequence)
{
    const auto count = static_cast<int>(sequence.frames.size());
    // Bouncing does not repeat the end frames: four frames run 0, 1, 2, 3, 2, 1, a pass of six.
    return std::max(1, sequence.isBounce ? 2 * count - 2 : count);
}

} // namespace

Sprite::Sprite(std::vector<Sequence> all) : Image(Frame{}), sequences(std::move(all))
{
    // One empty sequence keeps `sequences[current]` valid.
    if (sequences.empty())
        sequences.push_back({.loopCount = 1});
    show(0);
}

void Sprite::show(int frameIndex)
{
    const auto& frames = sequences[current].frames;
    index = std::clamp(frameIndex, 0, std::max(0, static_cast<int>(frames.size()) - 1));
    setFrame(frames.empty() ? Frame{} : frames[index]);
}

bool Sprite::setSequence(std::string_view name)
{
    const auto found = std::ranges::find(sequences, name, &Sequence::name);
    if (found == sequences.end())
        return false;
    // The running motion belongs to the old sequence, so the caller must call `play` again.
    pause();
    current = found - sequences.begin();
    showFrame(1);
    return true;
}

void Sprite::showFrame(int number)
{
    show(number - 1);
    progress = index;
}

void Sprite::play()
{
    if (isPlaying())
        return;
    // The scheduler gives the total time, and `advance` needs the difference: 16 and then 33 give
    // 16 and 17.
    const auto step = [this, before = 0.0](double elapsed) mutable {
        return advance(elapsed - std::exchange(before, elapsed));
    };
    // A copy runs, since the listener may well set the next one.
    const auto ended = [this] { tryCall(Callback<>(onEnded)); };
    motion = scheduler().animate(
        this, {.isEndless = sequences[current].loopCount == forever, .step = step, .onComplete = ended});
}

bool Sprite::advance(double millis)
{
    const Sequence& sequence = sequences[current];
    const auto count = static_cast<int>(sequence.frames.size());
    const int length = passLength(sequence);
    // Four frames in 1000 ms take 250 ms each, so a bouncing pass of six steps takes 1500.
    progress += millis * timeScale * std::max(count, 1) / std::max(sequence.time, 1);

    if (sequence.loopCount != forever && progress >= length * sequence.loopCount) {
        show(sequence.isBounce ? 0 : count - 1);
        progress = 0;
        return false;
    }
    const auto within = static_cast<int>(static_cast<std::int64_t>(progress) % length);
    if (const int next = within < count ? within : length - within; next != index)
        show(next);
    return true;
}
