/*
 * Builds one ffmpeg command line word by word, runs it and reads back the result. Inputs go to
 * numbered scratch files, named on the line after the arguments that describe them. encode() adds
 * the options and the output, so it has to come last.
 */
#include "bake/ffmpeg.hpp"

#include "bake/sound.hpp"

#include <fmt/format.h>
#include <glib.h>

namespace bake {

Ffmpeg::~Ffmpeg()
{
    std::error_code ignored;
    for (const auto& file : files)
        std::filesystem::remove(file, ignored);
}

const std::string& Ffmpeg::newFile(std::string_view ending)
{
    // The number is the count of files so far, as in scratch.0.raw, then scratch.1.mp4. The
    // reference holds only until the next call, which may move the strings.
    return files.emplace_back(fmt::format("{}.{}{}", scratch.string(), files.size(), ending));
}

void Ffmpeg::addInput(std::string_view bytes, const std::vector<std::string>& format)
{
    const auto& file = newFile(".raw");
    writeFile(file, bytes);
    words.insert(words.end(), format.begin(), format.end());
    words.insert(words.end(), {"-i", file});
}

void Ffmpeg::addSound(const std::vector<float>& samples)
{
    addInput({reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)},
             {"-f", "f32le", "-ar", std::to_string(sampleRate), "-ac", "1"});
}

std::string Ffmpeg::encode(const std::vector<std::string>& options, std::string_view ending)
{
    // Written to a file, where ffmpeg can go back and note an index, or the padding that a gapless loop must skip.
    words.insert(words.end(), options.begin(), options.end());
    words.push_back(newFile(ending));
    std::vector<char*> command;
    for (auto& word : words)
        command.push_back(word.data());
    // g_spawn_sync() finds the end of the arguments by this null. The pointers lead into `words`,
    // which must not change before the call.
    command.push_back(nullptr);
    int status = 0;
    const bool hasRun = g_spawn_sync(nullptr, command.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                                     nullptr, &status, nullptr);
    if (!hasRun || status != 0)
        throw Error("ffmpeg could not encode it");
    return readFile(files.back());
}

} // namespace bake
