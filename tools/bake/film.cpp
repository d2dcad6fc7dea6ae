/*
 * Turns stills into a film with one ffmpeg filter graph: an input and a labelled chain per shot,
 * then a concat of the chains in the order of the shots. The sound is added after the shots, so
 * that input i stays shot i.
 */
#include "bake/film.hpp"

#include "bake/ffmpeg.hpp"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr int framesPerSecond = 25;
constexpr int shotFrames = 75;
constexpr int fadeFrames = 10;
/// An even number of pixels, since colour is stored for two rows at a time.
constexpr int step = 2;
// 75 frames of 2 pixels make 150, so the film is 150 rows lower than its shots.
constexpr int travel = shotFrames * step;

} // namespace

std::string encodeFilm(const std::vector<Bitmap>& shots, const std::vector<float>& samples, const Path& scratch)
{
    Ffmpeg ffmpeg(scratch);
    std::string graph;
    std::string reel;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        const Bitmap& shot = shots[i];
        ffmpeg.addInput({reinterpret_cast<const char*>(shot.pixels.data()), shot.pixels.size() * sizeof shot.pixels[0]},
                        {"-f", "rawvideo", "-pix_fmt", "bgra", "-r", std::to_string(framesPerSecond), "-s",
                         fmt::format("{}x{}", shot.width, shot.height)});
        // The one picture is repeated 74 times to fill 75 frames. The crop starts 150 rows down
        // and rises by 2 a frame, to row 2 at frame 74; the fade out starts at frame 65.
        graph += fmt::format("[{0}]format=yuv420p,loop={1}:1,setpts=N/{2}/TB,crop=iw:ih-{3}:0:{3}-{4}*n,"
                             "fade=in:0:{5},fade=out:{6}:{5}[shot{0}];",
                             i, shotFrames - 1, framesPerSecond, travel, step, fadeFrames, shotFrames - fadeFrames);
        reel += fmt::format("[shot{}]", i);
    }
    if (!samples.empty())
        ffmpeg.addSound(samples);
    graph += fmt::format("{}concat={}", reel, shots.size());
    return ffmpeg.encode({"-filter_complex", graph, "-r", std::to_string(framesPerSecond), "-c:v", "libx264", "-preset",
                          "superfast", "-crf", "24"},
                         ".mp4");
}

} // namespace bake
