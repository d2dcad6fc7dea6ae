/*
 * Plays a film by asking the decoder, at each step of an animation, for the frames that are due by
 * the scheduler's clock. The step waits for the sound track to settle, shows the first frame, and
 * starts the sound with it. When the step returns false, finish reports the result and releases
 * the decoder. Without a file there is no decoder, so the first step already ends it.
 */
#include "engine/media/video.hpp"

#include "engine/media/filmDecoder.hpp"
#include "engine/platform/audio.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/resources.hpp"
#include "engine/render/painter.hpp"

#include <thread>

namespace {

/// The last channel is for voices.
constexpr int soundChannel = Audio::channelCount - 1;

/// A real clock runs on, and the picture is late; a virtual one waits, so that a film plays alike every time.
bool waitForDecoder()
{
    if (device().isRealTime())
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return true;
}

} // namespace

Video::Video(VideoOptions given) : options(std::move(given))
{
    setPosition(options.area.center());
    const auto pixels = [](float units) { return std::max(static_cast<int>(units), 2); };
    if (const auto file = resources().find(options.path))
        decoder = std::make_unique<FilmDecoder>(*file, pixels(options.area.width()), pixels(options.area.height()));
    scheduler().animate(this,
                        {.step = [this](double) { return decoder && advance(); }, .onComplete = [this] { finish(); }});
}

Video::~Video()
{
    stop();
}

bool Video::advance()
{
    while (!decoder->isSoundSettled())
        if (!waitForDecoder())
            return true;
    // Set anew until the first frame is out, so waiting for the decoder does not count as playing
    // time.
    if (shownCount == 0)
        startedAt = scheduler().now();

    // Frames that are overdue are passed over, so that the picture keeps up with the sound.
    const double due = (scheduler().now() - startedAt) * FilmDecoder::framesPerSecond / 1000;
    // At 100 ms due is 2.5, so frames 0, 1 and 2 are taken and shownCount ends at 3.
    while (shownCount <= due) {
        auto frame = decoder->takeFrame();
        if (!frame) {
            const bool isOver = decoder->outcome().has_value();
            if (isOver || !waitForDecoder())
                return !isOver;
            continue;
        }
        picture = std::make_shared<Picture>(std::move(*frame));
        invalidate();
        if (const auto sound = decoder->soundFile(); ++shownCount == 1 && sound) {
            audio().playSound(sound->string(), soundChannel);
            hasSound = true;
        }
    }
    return true;
}

void Video::stop()
{
    // The flag is cleared as it is read, so a second call, as from the destructor after finish,
    // leaves the channel alone.
    if (std::exchange(hasSound, false) && Audio::exists())
        audio().stop(soundChannel);
    decoder.reset();
}

void Video::finish()
{
    // Asked before stop, which destroys the decoder that knows the answer.
    const bool hasFailed = decoder && decoder->outcome() != true;
    stop();
    if (hasFailed)
        tryCall(options.onError, "Failed to play video '" + options.path + "'");
    // The error callback may have removed this object.
    if (isAlive())
        tryCall(options.onEnded);
}

void Video::paint(Painter& painter) const
{
    if (picture)
        painter.drawPicture(*picture, Rect::at({}, picture->size()), localBounds());
}

Handle<Video> newVideo(Handle<Group> parent, VideoOptions options)
{
    return parent->add<Video>(std::move(options));
}
