/*
 * Pruning and removal inside a data folder must not reach the player's files through links, ".."
 * or outside paths. Each test runs on a fresh pair of temporary folders joined by two links, and
 * counts the player's three photos after the calls to show that none was lost.
 */
#include "util/files.hpp"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

/// A data folder whose "linked" is a link to the player's own folder, and whose "real" holds a link to it too.
class CleaningTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (int file = 0; file < 3; ++file) {
            ASSERT_TRUE(filelib::writeAtomically(player.path() / ("photo" + std::to_string(file)), "mine"));
            ASSERT_TRUE(filelib::writeAtomically(real() / ("report" + std::to_string(file)), "ours"));
        }
        fs::create_directory_symlink(player.path(), root() / "linked");
        fs::create_directory_symlink(player.path(), real() / "inner");
    }

    Path root() const { return data.path(); }
    Path real() const { return data.path() / "real"; }
    // The player's folder is its own root here, so no link lies on the way and the count shows
    // what is really there.
    std::size_t playerFiles() const { return filelib::listWithin(player.path(), player.path()).size(); }

    filelib::TemporaryFolder data;
    filelib::TemporaryFolder player;
};

TEST_F(CleaningTest, NothingIsRemovedOrListedThroughALink)
{
    EXPECT_TRUE(filelib::listWithin(root(), root() / "linked").empty());
    filelib::pruneWithin(root(), root() / "linked", 0);
    filelib::removeWithin(root(), root() / "linked" / "photo0");
    filelib::removeWithin(root(), player.path() / "photo1");
    // The path begins under the root but climbs out through "..", so comparing its beginning alone
    // would let it pass.
    filelib::removeWithin(root(), root() / "real" / ".." / ".." / fs::relative(player.path(), root().parent_path()));
    filelib::removeWithin(root(), root() / "real" / "inner" / "photo2");
    EXPECT_EQ(playerFiles(), 3U);
    EXPECT_TRUE(fs::is_symlink(root() / "linked"));

    // The links themselves go.
    filelib::removeWithin(root(), root() / "linked");
    filelib::removeWithin(root(), real());
    // symlink_status looks at the link itself, so even a link whose target is gone would be
    // noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(root() / "linked")));
    EXPECT_FALSE(fs::exists(real()));
    EXPECT_EQ(playerFiles(), 3U);
}

TEST_F(CleaningTest, APruneKeepsTheLastInNameOrderAndGoesNoDeeper)
{
    filelib::pruneWithin(root(), real(), 2);
    // Of report0 to report2 the last two by name stay.
    EXPECT_EQ(filelib::listWithin(root(), real()), (std::vector<Path>{real() / "report1", real() / "report2"}));
    filelib::pruneWithin(root(), real(), 0);
    EXPECT_TRUE(fs::is_empty(real()));
    EXPECT_EQ(playerFiles(), 3U);
    filelib::removeWithin(root(), root());
    EXPECT_TRUE(fs::exists(root()));
}

} // namespace
