// The real client, in a window of a virtual display, against the real server over HTTP.
#include "app/process.hpp"

#include <gtest/gtest.h>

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
