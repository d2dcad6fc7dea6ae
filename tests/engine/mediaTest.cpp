/*
 * Plays real films generated by FFmpeg and drives a web panel with scripted HTTP answers. Film
 * callbacks append to one shared list of events, and nothing reaches it until a test moves the
 * clock on, so tests start a film, jump frame by frame and then compare the list's order.
 */
#include "engine/media/video.hpp"
#include "engine/media/webView.hpp"
#include "engine/text/text.hpp"
#include "support/engineFixture.hpp"
#include "support/netFixture.hpp"

#include <fmt/format.h>
#include <sys/wait.h>

using testing::ElementsAre;

namespace {

class MediaTest : public EngineFixture {
protected:
    /// With sound, under a name that a shell or FFmpeg would misread.
    Path makeFilm(int seconds)
    {
        const Path file = machine.folder.path() / "-a b;c:d.mp4";
        // The quotes keep the shell from splitting the name at its space and semicolon, and the
        // file: prefix keeps FFmpeg from taking what precedes the colon for a protocol.
        const auto command = fmt::format(
            "ffmpeg -loglevel error -f lavfi -i testsrc=s=64x48:r=25:d={0} -f lavfi -i sine=d={0} 'file:{1}'", seconds,
            file.string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        return file;
    }

    Handle<Video> play(const Path& file)
    {
        return newVideo(root, {.path = file,
                               .area = {0, 0, 75, 133},
                               .onEnded = [this] { events.push_back("ended"); },
                               .onError = [this](const std::string&) { events.push_back("error"); }});
    }

    void playToTheEnd()
    {
        while (scheduler().hasWorkWithin(0))
            jump(frameMillis);
    }

    std::vector<std::string> events;
};

TEST_F(MediaTest, AFilmPlaysEveryFrameWithItsSoundAndEndsOnce)
{
    const auto video = play(makeFilm(1));
    playToTheEnd();
    // One second at the generated 25 frames a second.
    EXPECT_EQ(video->framesShown(), 25);
    EXPECT_EQ(audio.played.size(), 1u);
    EXPECT_THAT(events, ElementsAre("ended"));
}

TEST_F(MediaTest, AMissingFilmJustEndsAndABrokenOneReportsFirst)
{
    play("sdks/none.mp4");
    EXPECT_THAT(events, ElementsAre());
    playToTheEnd();
    const Path broken = machine.folder.path() / "broken.mp4";
    ASSERT_TRUE(filelib::writeAtomically(broken, "not a film"));
    play(broken);
    playToTheEnd();
    // The list runs on from the missing film: its "ended" comes first, then the broken film's
    // "error" and "ended".
    EXPECT_THAT(events, ElementsAre("ended", "error", "ended"));
}

TEST_F(MediaTest, SkippingAFilmLeavesNoSoundAndNoProcess)
{
    const auto video = play(makeFilm(5));
    // A film that fails to start would show no frame, so an event also ends the wait, and the
    // check for no events below then fails.
    while (video->framesShown() == 0 && events.empty())
        jump(frameMillis);
    video.remove();
    jump(frameMillis);
    EXPECT_THAT(events, ElementsAre());
    for (int channel = 1; channel <= Audio::channelCount; ++channel)
        EXPECT_FALSE(audio.isPlaying(channel));
    // With WNOHANG, waitpid gives 0 while a child still runs and its id if it has exited unreaped;
    // -1 means that no child is left at all.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST_F(MediaTest, TheWebPanelShowsItsPagesTitleAndOpensItsAddress)
{
    ScriptedHttp http;
    const auto shownPage = [&](const HttpResponse& page) {
        const auto panel = newWebView(root, {50, 50, 650, 650}, "https://vermilion.test/notice");
        const auto* title = dynamic_cast<const Text*>(panel->find("page").get());
        EXPECT_NE(title, nullptr);
        EXPECT_EQ(http.next().url, "https://vermilion.test/notice");
        http.respond(page);
        // Copied before the panel goes, since the title belongs to it.
        const std::string shown = title->text();
        panel.remove();
        return shown;
    };
    const std::string page = "<html><head><title>Указы двора</title></head><body></body></html>";
    EXPECT_EQ(shownPage({.status = 200, .body = page}), "Указы двора");
    // A player never reads an address: a page that cannot be had, or has no title, is named as such.
    EXPECT_EQ(shownPage({.status = 404, .body = page}), "Страницу не удалось загрузить");
    EXPECT_EQ(shownPage({.status = 200, .body = "<html><title></title></html>"}), "Страница");
    EXPECT_EQ(shownPage({.isError = true}), "Страницу не удалось загрузить");

    newWebView(root, {50, 50, 650, 650}, "https://vermilion.test/notice");
    tap({350, 400});
    EXPECT_THAT(device.openedUrls, ElementsAre("https://vermilion.test/notice"));
}

} // namespace
