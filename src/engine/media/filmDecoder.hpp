// Decodes a film in FFmpeg processes of its own, a few frames ahead of their showing.
#pragma once

#include "engine/render/picture.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class FilmDecoder {
public:
    static constexpr int framesPerSecond = 25;

    /// Frames come fitted into that many pixels.
    FilmDecoder(const Path& file, int width, int height);
    ~FilmDecoder();

    /// Whether the sound track, which is decoded whole, is done with.
    bool isSoundSettled() { return soundProcess.outcome().has_value(); }
    /// A WAV file, once settled; nothing for a silent film.
    std::optional<Path> soundFile();

    /// Nothing while the next frame is not there yet.
    std::optional<Bitmap> takeFrame();
    /// Once every frame has been taken, whether the film was decoded to its end.
    std::optional<bool> outcome();

private:
    class Process {
    public:
        Process() = default;
        Process(const Process&) = delete;
        Process& operator=(const Process&) = delete;
        ~Process() { kill(); }

        /// FFmpeg's standard output goes to `output`, unless that is negative.
        void start(const Path& input, std::vector<std::string> outputArguments, int output);
        /// Nothing while it runs; then whether it succeeded.
        std::optional<bool> outcome();
        void kill();

    private:
        int id = 0;
        bool hasSucceeded = false;
    };

    void readFrames(std::stop_token stop, int pipe, int width, int height);

    filelib::TemporaryFolder folder;
    Process soundProcess;
    Process pictureProcess;
    std::mutex mutex;
    std::condition_variable_any hasRoom;
    std::deque<Bitmap> frames;
    bool isDrained = false;
    std::jthread reader;
};
