/*
 * Checks what the game deletes in its data folder, how the folder's lock is held, and what a
 * failed save shows. The first three tests put a symbolic link to a separate folder of 60 files
 * where the game cleans up, trigger the cleanup, then count those files again. The lock test uses
 * two holders in one process, then a killed child process. The last test blocks the save files and
 * suspends twice.
 */
#include "app/playFixture.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "util/folderLock.hpp"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace fs = std::filesystem;

namespace {

/// A folder of the player's own, outside the data folder, that a link in it leads to.
class DataFolderTest : public PlayFixture {
protected:
    void SetUp() override
    {
        // Sixty is more than the 50 reports that are kept, so pruning through a link would lower
        // the count.
        for (int file = 0; file < 60; ++file)
            ASSERT_TRUE(filelib::writeAtomically(own.path() / fmt::format("{:02}.txt", file), "mine"));
    }

    void linkInPlaceOf(const Path& folder) const
    {
        // The link cannot be made while something has its name; remove_all takes away a link
        // itself, not its target.
        fs::remove_all(folder);
        fs::create_directory_symlink(own.path(), folder);
    }
    std::size_t ownFiles() const { return filelib::listWithin(own.path(), own.path()).size(); }

    static void writeCrashReports(int count)
    {
        for (int report = 0; report < count; ++report)
            nativeBridge().cpSaveCrashInfo("KezException", "test", fmt::format("report {}", report));
    }

    filelib::TemporaryFolder own;
};

} // namespace

TEST_F(DataFolderTest, CrashReportsArePrunedInTheirFolderAndNeverThroughALink)
{
    play("start none");
    const Path crashes = documents() / "crashes";
    writeCrashReports(53);
    // 53 reports were written, so three had to go.
    EXPECT_EQ(filelib::listWithin(documents(), crashes).size(), 50U);

    linkInPlaceOf(crashes);
    writeCrashReports(4);
    EXPECT_EQ(ownFiles(), 60U);
    EXPECT_TRUE(fs::is_symlink(crashes));
}

TEST_F(DataFolderTest, TheTemporaryFolderIsEmptiedAtStartButNotThroughALink)
{
    play("start none");
    const Path temporary = game.machine.folder.path() / "temporary";
    ASSERT_TRUE(filelib::writeAtomically(temporary / "left" / "over.zip", "cut"));
    play("restart only");
    EXPECT_TRUE(fs::is_empty(temporary));

    linkInPlaceOf(temporary);
    play("restart only");
    EXPECT_EQ(ownFiles(), 60U);
}

TEST_F(DataFolderTest, TheOverlayAndThePackFolderGoWithoutWhatTheirLinksLeadTo)
{
    play("start none");
    for (const char* folder : {"source", "fix"})
        linkInPlaceOf(documents() / folder);
    // A newer package discards the overlay and every waiting pack.
    ASSERT_TRUE(filelib::writeAtomically(documents() / "boot_config.dt", R"({"ver": 2329})"));
    play("restart only");
    EXPECT_EQ(ownFiles(), 60U);
    EXPECT_FALSE(fs::is_symlink(documents() / "source"));
}

TEST(DataFolderLockTest, OneHolderAtATimeAndNoneAfterItsProcessDies)
{
    const filelib::TemporaryFolder folder;
    const Path data = folder.path() / "data";
    {
        const FolderLock first(data);
        ASSERT_FALSE(first.isElsewhere());
        const FolderLock second(data);
        EXPECT_TRUE(second.isElsewhere());
    }
    EXPECT_FALSE(FolderLock(data).isElsewhere());

    // A process that takes it and is killed, with no chance to let go.
    const pid_t child = ::fork();
    // The child sleeps in pause() until SIGKILL, so the destructor of its lock never runs.
    if (child == 0) {
        const FolderLock held(data);
        ::pause();
    }
    ASSERT_GT(child, 0);
    bool isTaken = false;
    // The child takes the lock in its own time, so the parent asks up to 500 times, 10 ms apart:
    // about five seconds of sleep.
    for (int attempt = 0; attempt < 500 && !isTaken; ++attempt, ::usleep(10'000))
        isTaken = FolderLock(data).isElsewhere();
    EXPECT_TRUE(isTaken);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_FALSE(FolderLock(data).isElsewhere());
    EXPECT_EQ(filelib::listWithin(data, data), std::vector<Path>{data / FolderLock::fileName});
}

TEST_F(DataFolderTest, AFolderThatTakesNoMoreWritesIsToldOnceAndTheGamePlaysOn)
{
    play("start newcomer");
    // What a full disk does to a save, for a player the system lets write anywhere.
    for (const char* file : {"data.jpg", "commonData.jpg", "readPointData.jpg"}) {
        fs::remove(documents() / file);
        // A folder with a file in it now has the save file's name, so no file can be put there.
        ASSERT_TRUE(filelib::writeAtomically(documents() / file / "in the way", ""));
    }
    // Held by reference, so each check below sees the device's alert as it then stands.
    const auto& alert = game.host().device.alert;
    play("suspend 1");
    ASSERT_TRUE(alert.has_value());
    EXPECT_EQ(alert->title, "Не удалось сохранить данные");
    ASSERT_TRUE(game.host().device.answerAlert("Продолжить"));
    play("suspend 1\nwait 500");
    // The names are still blocked at the second suspend, yet no new alert comes.
    EXPECT_FALSE(alert.has_value());
}
