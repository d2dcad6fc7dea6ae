/*
 * Checks that a set of file changes reaches the overlay folder completely or not at all, even if
 * the process dies halfway. `apply` works on the "source" folder, with "source.new" and
 * "source.old" as its intermediate states, and constructing an OverlayFolder clears up whatever
 * was left behind.
 */
#include "net/update/overlayFolder.hpp"
#include "util/archive.hpp"

#include <gtest/gtest.h>

namespace {

archive::Files filesIn(const Path& folder)
{
    archive::Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder)] = filelib::read(entry.path()).value();
    return files;
}

TEST(OverlayFolderTest, AllChangesAreMadeOrNone)
{
    const filelib::TemporaryFolder documents;
    const OverlayFolder overlay(documents.path());
    ASSERT_TRUE(overlay.apply({{"kept", "1"}, {"changed", "1"}, {"folder/gone", "1"}}));
    const auto before = filesIn(documents.path());

    // An entry without content removes its path. The last entry cannot be made, as "kept" is a
    // file, so the two before it must leave no trace.
    EXPECT_FALSE(overlay.apply({{"changed", "2"}, {"folder"}, {"kept/belowAFile", "2"}}));
    EXPECT_EQ(filesIn(documents.path()), before);

    // Removing what is not there is no failure.
    EXPECT_TRUE(overlay.apply({{"changed", "2"}, {"folder"}, {"never there"}}));
    EXPECT_EQ(filesIn(documents.path()), (archive::Files{{"source/changed", "2"}, {"source/kept", "1"}}));
}

TEST(OverlayFolderTest, AKillAtAnyStepLeavesTheOldOverlayOrTheNew)
{
    const std::pair<archive::Files, const char*> leftBehind[] = {
        {{{"source/a", "old"}, {"source.new/half", "new"}}, "old"},
        {{{"source.old/a", "old"}, {"source.new/a", "new"}}, "old"},
        {{{"source.old/a", "old"}, {"source/a", "new"}}, "new"},
    };
    for (const auto& [files, survivor] : leftBehind) {
        const filelib::TemporaryFolder documents;
        ASSERT_TRUE(archive::extract(files, documents.path()));
        const OverlayFolder overlay(documents.path());
        EXPECT_EQ(filesIn(documents.path()), (archive::Files{{"source/a", survivor}}));
    }
}

} // namespace
