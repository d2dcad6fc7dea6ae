#include "app/playFixture.hpp"
#include "engine/platform/nativeBridge.hpp"

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace {

/// A folder of the player's own, outside the data folder, that a link in it leads to.
class DataFolderTest : public PlayFixture {
protected:
    void SetUp() override
    {
        for (int file = 0; file < 60; ++file)
            ASSERT_TRUE(filelib::writeAtomically(own.path() / fmt::format("{:02}.txt", file), "mine"));
    }

    void linkInPlaceOf(const Path& folder) const
    {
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
