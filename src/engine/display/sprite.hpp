// An image that plays named sequences of a sheet's frames.
#pragma once

#include "engine/display/image.hpp"

struct Sequence {
    std::string name;
    std::vector<Frame> frames;
    /// Of one pass over the frames.
    Millis time = 1000;
    int loopCount = forever;
    /// A pass runs forward and back again.
    bool isBounce = false;
};

class Sprite : public Image {
public:
    /// Stands on the first frame of the first sequence.
    explicit Sprite(std::vector<Sequence> sequences);

    /// Stops on that sequence's first frame. An unknown name gives false and changes nothing.
    bool setSequence(std::string_view name);
    const std::string& sequence() const { return sequences[current].name; }
    /// Goes on from the present frame; from the first once the sequence has ended. One without frames ends as well.
    void play();
    void pause() { motion.cancel(); }
    bool isPlaying() const { return motion.isActive(); }
    /// Counted from 1 within the sequence.
    void showFrame(int number);
    int frameNumber() const { return index + 1; }
    /// Those of the present sequence, in the order shown.
    const std::vector<Frame>& frames() const { return sequences[current].frames; }

    float timeScale = 1;
    Callback<> onEnded;

private:
    bool advance(double millis);
    void show(int frameIndex);

    std::vector<Sequence> sequences;
    std::size_t current = 0;
    int index = 0;
    /// Frames gone since the sequence began.
    double progress = 0;
    Timer motion;
};
