/*
 * Runs two FFmpeg processes for a film: one writes the sound into a temporary folder, the other
 * sends raw RGBA pictures down a pipe. A reader thread cuts the pipe's bytes into frames and
 * queues them, and takeFrame hands them out in order. The mutex guards the queue and isDrained,
 * which both threads use. The film's outcome is given only once the pipe has ended and the queue
 * is empty.
 */
#include "engine/media/filmDecoder.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <span>

namespace {

// At 25 frames a second this is 160 ms of film; the reader may hold one more frame while it waits
// for room.
constexpr std::size_t framesAhead = 4;
constexpr std::string_view soundName = "sound.wav";

// One read may bring only part of a frame, so it repeats until the span is full. False means that
// the pipe ended or failed, perhaps within a frame, which is then dropped.
bool readWhole(int pipe, std::span<std::uint8_t> bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = read(pipe, bytes.data(), bytes.size());
        if (count > 0)
            bytes = bytes.subspan(count);
        else if (count == 0 || errno != EINTR)
            return false;
    }
    return true;
}

/// With the protocol named, no file name can pass for an option or an address.
std::string addressOf(const Path& file)
{
    return "file:" + file.string();
}

} // namespace

void FilmDecoder::Process::start(const Path& input, std::vector<std::string> outputArguments, int output)
{
    std::vector<std::string> words{"ffmpeg", "-nostdin", "-loglevel", "quiet", "-i", addressOf(input)};
    words.insert(words.end(), outputArguments.begin(), outputArguments.end());
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output >= 0)
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    if (posix_spawnp(&id, arguments.front(), &actions, nullptr, arguments.data(), environ) != 0)
        id = 0;
    posix_spawn_file_actions_destroy(&actions);
}

std::optional<bool> FilmDecoder::Process::outcome()
{
    if (id != 0) {
        int status = 0;
        const int ended = waitpid(id, &status, WNOHANG);
        if (ended == 0)
            return std::nullopt;
        // An ended process can be waited for only once, so the id is cleared and the result kept
        // for later calls. A failed wait or a death by signal counts as failure.
        hasSucceeded = ended == std::exchange(id, 0) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return hasSucceeded;
}

void FilmDecoder::Process::kill()
{
    if (id == 0)
        return;
    ::kill(id, SIGKILL);
    waitpid(std::exchange(id, 0), nullptr, 0);
}

FilmDecoder::FilmDecoder(const Path& file, int width, int height)
{
    int ends[2]{};
    if (pipe2(ends, O_CLOEXEC) != 0) {
        // No process was started, so outcome reports failure at once.
        isDrained = true;
        return;
    }
    const std::string filters =
        fmt::format("fps={0},scale={1}:{2}:force_original_aspect_ratio=decrease,format=rgba,pad={1}:{2}:-1:-1",
                    framesPerSecond, width, height);
    pictureProcess.start(file, {"-an", "-vf", filters, "-f", "rawvideo", "-pix_fmt", "rgba", "pipe:1"}, ends[1]);
    // While this copy of the writing end stayed open, the reader would never see the pipe end.
    close(ends[1]);
    soundProcess.start(file, {"-vn", "-ac", "2", addressOf(folder.path() / soundName)}, -1);
    reader = std::jthread([=, this, pipe = ends[0]](std::stop_token stop) { readFrames(stop, pipe, width, height); });
}

// The reader is declared last, so it is stopped and joined before the queue and mutex it uses are
// destroyed.
FilmDecoder::~FilmDecoder()
{
    // This closes the pipe, which frees the reader to be joined.
    pictureProcess.kill();
}

std::optional<Path> FilmDecoder::soundFile()
{
    return soundProcess.outcome() == true ? std::optional(folder.path() / soundName) : std::nullopt;
}

std::optional<Bitmap> FilmDecoder::takeFrame()
{
    const std::scoped_lock lock(mutex);
    if (frames.empty())
        return std::nullopt;
    Bitmap frame = std::move(frames.front());
    frames.pop_front();
    hasRoom.notify_one();
    return frame;
}

std::optional<bool> FilmDecoder::outcome()
{
    const std::scoped_lock lock(mutex);
    return isDrained && frames.empty() ? pictureProcess.outcome() : std::nullopt;
}

void FilmDecoder::readFrames(std::stop_token stop, int pipe, int width, int height)
{
    for (;;) {
        Bitmap frame{width, height, PixelBytes(std::size_t{4} * width * height)};
        const bool isWhole = readWhole(pipe, frame.pixels);
        std::unique_lock lock(mutex);
        // The wait gives false when a stop is requested while the queue is still full.
        if (!isWhole || !hasRoom.wait(lock, stop, [this] { return frames.size() < framesAhead; })) {
            isDrained = true;
            break;
        }
        frames.push_back(std::move(frame));
    }
    close(pipe);
}
