// Encoding through the system's ffmpeg.
#pragma once

#include "bake/data.hpp"

namespace bake {

/// One run. Its inputs and its output are files whose names begin with `scratch`, and they go with it.
class Ffmpeg {
public:
    explicit Ffmpeg(Path scratch) : scratch(std::move(scratch)) {}
    Ffmpeg(const Ffmpeg&) = delete;
    Ffmpeg& operator=(const Ffmpeg&) = delete;
    ~Ffmpeg();

    /// `format` is the arguments that describe the raw bytes.
    void addInput(std::string_view bytes, const std::vector<std::string>& format);
    /// Mono, at `sampleRate`.
    void addSound(const std::vector<float>& samples);
    /// Gives the encoded file, whose ending chooses its format.
    std::string encode(const std::vector<std::string>& options, std::string_view ending);

private:
    const std::string& newFile(std::string_view ending);

    Path scratch;
    std::vector<std::string> words{"ffmpeg", "-nostdin", "-y", "-v", "error"};
    std::vector<std::string> files;
};

} // namespace bake
