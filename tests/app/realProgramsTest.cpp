// The real client, in a window of a virtual display, against the real server over HTTP.
#include "app/process.hpp"
#include "engine/render/imageFile.hpp"
#include "util/folderLock.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <thread>

namespace {

/// These programs run on the wall clock, so there is nothing for it but to look until it is so.
bool comesTrue(const std::function<bool()>& isMet)
{
    using namespace std::chrono_literals;
    for (const auto end = std::chrono::steady_clock::now() + 90s; !isMet(); std::this_thread::sleep_for(100ms))
        if (std::chrono::steady_clock::now() > end)
            return false;
    return true;
}

TEST(RealProgramsTest, TheClientLogsInOverHttpAndEndsInOrder)
{
    const filelib::TemporaryFolder folder;
    const Path development = filelib::installFolder() / "settings/development.json";
    Process server(
        {Process::program("vermilion-devserver"), "--port", "0", "--settings", development, "--role", "newcomer"});
    Process screen({"Xvfb", "-displayfd", "1", "-screen", "0", "400x740x24", "-nolisten", "tcp", "-noreset"});
    ASSERT_TRUE(comesTrue([&] { return !server.firstLine().empty() && !screen.firstLine().empty(); }));
    const std::string address = server.firstLine().substr(server.firstLine().find("http"));
    const std::string display = "DISPLAY=:" + screen.firstLine();

    Value settings = filelib::readJson(development).value();
    settings.set("lineUrl", address + "/Lines_RUS/lines");
    ASSERT_TRUE(filelib::writeAtomically(folder.path() / "settings.json", settings.dump()));
    // The system's graphics drivers keep memory to the end, which is not ours to free.
    Process client({"env", display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
                    Process::program("vermilion"), "--settings", folder.path() / "settings.json", "--data-dir",
                    folder.path()});

    // The tables are kept once the role is in the game; until then, press the start button.
    const Path documents = folder.path() / "documents";
    EXPECT_TRUE(comesTrue([&] {
        return Process({"env", display, "xdotool", "mousemove", "200", "616", "click", "1"}).succeeds() &&
               exists(documents / "commonData.jpg");
    }));
    EXPECT_TRUE(client.stop());
    EXPECT_FALSE(exists(documents / "crashes"));
}

/// What a virtual display started with `-fbdir` shows now: its frame buffer is kept there as an XWD file.
std::optional<Bitmap> screenOf(const Path& frameBufferFolder)
{
    const std::string bytes = filelib::read(frameBufferFolder / "Xvfb_screen0").value_or("");
    const auto word = [&](std::size_t at, bool isBigEndian) {
        std::uint32_t value = 0;
        for (std::size_t index = 0; index < 4; ++index) {
            const auto byte = static_cast<std::uint8_t>(bytes.at(at + (isBigEndian ? index : 3 - index)));
            value = (value << 8) | byte;
        }
        return value;
    };
    const auto field = [&](std::size_t index) { return word(index * 4, true); };
    if (bytes.size() < 100 || field(11) != 32)
        return std::nullopt;
    Bitmap screen{static_cast<int>(field(4)), static_cast<int>(field(5)), {}};
    const std::size_t start = field(0) + field(19) * 12;
    const std::size_t line = field(12);
    const bool isBigEndian = field(7) != 0;
    if (bytes.size() < start + line * static_cast<std::size_t>(screen.height))
        return std::nullopt;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) {
            const std::uint32_t pixel = word(start + line * static_cast<std::size_t>(y) + 4 * x, isBigEndian);
            for (const std::uint32_t mask : {field(14), field(15), field(16)})
                pixels.push_back(static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask)));
            pixels.push_back(255);
        }
    screen.pixels = pixels;
    return screen;
}

/// The share of the screen in that colour.
double shareOf(const Bitmap& screen, std::uint32_t rgb)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at + 3 < screen.pixels.size(); at += 4)
        count += screen.pixels[at] == (rgb >> 16 & 0xff) && screen.pixels[at + 1] == (rgb >> 8 & 0xff) &&
                 screen.pixels[at + 2] == (rgb & 0xff);
    return static_cast<double>(count) / static_cast<double>(std::max<std::size_t>(screen.pixels.size() / 4, 1));
}

/// A client that cannot start tells why on the alert's paper, over the darkened window, and ends in order once the
/// player has read it.
void tellsInTheWindowAndEnds(Process& client, const Path& frameBufferFolder, const std::string& display,
                             const std::string& shot)
{
    constexpr std::uint32_t paper = 0xf4f4f6;
    std::optional<Bitmap> shown;
    EXPECT_TRUE(comesTrue([&] {
        shown = screenOf(frameBufferFolder);
        return client.exitCode() || (shown && shareOf(*shown, paper) > 0.05);
    }));
    ASSERT_TRUE(shown);
    EXPECT_TRUE(imageFile::save(*shown, filelib::installFolder() / ("shots/realPrograms/" + shot + ".png")));
    EXPECT_GT(shareOf(*shown, paper), 0.05);
    ASSERT_EQ(client.exitCode(), std::nullopt) << "it ended before the player could read why";

    // Its one button spans the box, so a tap somewhere down the middle finds it.
    for (int y = 370; y < 740 && !client.exitCode(); y += 10) {
        EXPECT_TRUE(
            Process({"env", display, "xdotool", "mousemove", "200", std::to_string(y), "click", "1"}).succeeds());
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    EXPECT_TRUE(comesTrue([&] { return client.exitCode().has_value(); }));
    EXPECT_EQ(client.exitCode(), 1) << "it did not start, and ends in order";
}

TEST(RealProgramsTest, ADataFolderOnAFullDiskIsToldInTheWindowUntilThePlayerQuits)
{
    const filelib::TemporaryFolder folder;
    const Path data = folder.path() / "data";
    std::filesystem::create_directories(data);
    Process screen({"Xvfb", "-displayfd", "1", "-screen", "0", "400x740x24", "-nolisten", "tcp", "-noreset", "-fbdir",
                    folder.path()});
    ASSERT_TRUE(comesTrue([&] { return !screen.firstLine().empty(); }));
    const std::string display = "DISPLAY=:" + screen.firstLine();

    // A disk of one page, full before the game starts, mounted where only the client sees it.
    Process client({"unshare", "--map-root-user", "--mount", "sh", "-c",
                    R"(mount -t tmpfs -o size=4k tmpfs "$0" && { cat /dev/zero >"$0/filler" 2>/dev/null; exec "$@"; })",
                    data, "env", display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                    // A report of the sanitizers ends it otherwise than a start that did not happen.
                    "ASAN_OPTIONS=detect_leaks=0:exitcode=99", Process::program("vermilion"), "--settings",
                    filelib::installFolder() / "settings/development.json", "--data-dir", data});

    tellsInTheWindowAndEnds(client, folder.path(), display, "fullDisk");
}

TEST(RealProgramsTest, ASecondClientOnTheSameDataFolderSaysSoAndWritesNothing)
{
    const filelib::TemporaryFolder folder;
    const Path data = folder.path() / "data";
    Process screen({"Xvfb", "-displayfd", "1", "-screen", "0", "400x740x24", "-nolisten", "tcp", "-noreset", "-fbdir",
                    folder.path()});
    ASSERT_TRUE(comesTrue([&] { return !screen.firstLine().empty(); }));
    const std::string display = "DISPLAY=:" + screen.firstLine();

    // The first client, on a folder still empty, holds its lock.
    const FolderLock first(data);
    ASSERT_FALSE(first.isElsewhere());
    Process client({"env", display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
                    Process::program("vermilion"), "--settings", filelib::installFolder() / "settings/development.json",
                    "--data-dir", data});
    tellsInTheWindowAndEnds(client, folder.path(), display, "secondClient");
    EXPECT_EQ(filelib::listWithin(data, data), std::vector<Path>{data / FolderLock::fileName});
}

TEST(RealProgramsTest, TheMonkeyPlaysAgainstARunningServerAndWritesAJourneyThatRepeatsIt)
{
    const filelib::TemporaryFolder folder;
    Process server({Process::program("vermilion-devserver"), "--port", "0", "--settings",
                    filelib::installFolder() / "settings/development.json", "--role", "veteran"});
    ASSERT_TRUE(comesTrue([&] { return !server.firstLine().empty(); }));
    const std::string address = server.firstLine().substr(server.firstLine().find("http"));

    Process monkey({Process::program("vermilion-drive"), "--server", address, "--monkey", "2000", "--seed", "3",
                    "--out", folder.path()});
    EXPECT_TRUE(monkey.succeeds());
    const std::string journey = filelib::read(folder.path() / "monkey3.journey").value_or("");
    // The role is the server's; each way out of a window ends in the check that it is one.
    EXPECT_TRUE(journey.starts_with("restart\n")) << journey;
    EXPECT_TRUE(journey.ends_with("\nfree\n")) << journey;

    // The next run is another new account, and the server readies a veteran for it too.
    Process again({Process::program("vermilion-drive"), "--server", address, "--monkey", "20", "--seed", "4", "--out",
                   folder.path()});
    EXPECT_TRUE(again.succeeds());
}

} // namespace
