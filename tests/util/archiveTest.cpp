/*
 * Round trips through gzip and zip must give back equal data, and input that is damaged, too large
 * or badly named must be refused whole. Most of the bad archives start as good ones that are then
 * cut, extended or patched byte by byte.
 */
#include "util/archive.hpp"

#include "util/cipher.hpp"

#include <gtest/gtest.h>

TEST(Archive, UngzipRefusesDamageAndBombs)
{
    const std::string content(100'000, 'a');
    const std::string packed = archive::gzip(content);
    EXPECT_EQ(archive::ungzip(packed, content.size()), content);
    // The size limit is inclusive: 100'000 bytes pass a limit of 100'000 and fail one of 99'999.
    EXPECT_FALSE(archive::ungzip(packed, content.size() - 1));
    EXPECT_FALSE(archive::ungzip(packed.substr(0, packed.size() - 1)));
    EXPECT_FALSE(archive::ungzip(packed + "x"));
    EXPECT_FALSE(archive::ungzip(""));
}

TEST(Archive, AZipComesBackWholeAndLandsInItsFolder)
{
    const archive::Files files{{"a.png", std::string("\0\1", 2)}, {"empty", ""}, {"deep/er/я.txt", "text"}};
    EXPECT_EQ(archive::unzip(archive::zip(files)), files);
    EXPECT_EQ(archive::unzip(archive::zip({})), archive::Files{});

    const filelib::TemporaryFolder folder;
    ASSERT_TRUE(archive::extract(files, folder.path() / "pack"));
    EXPECT_EQ(filelib::read(folder.path() / "pack/deep/er/я.txt"), "text");
    // From "pack" this path would land at "out" beside it, which is where the next check looks.
    EXPECT_FALSE(archive::extract({{"../out", ""}}, folder.path() / "pack"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "out"));
}

TEST(Archive, OneBadEntryRefusesTheWholeZip)
{
    for (const char* path : {"", "/etc/passwd", "../up", "a/../../up", "a\\b", "a//b", "../"})
        EXPECT_FALSE(archive::unzip(archive::zip({{"good", "1"}, {path, "2"}}))) << path;

    // One entry: a symbolic link to /etc.
    EXPECT_FALSE(
        archive::unzip(cipher::fromBase64("UEsDBBQAAAAAAAAAIQCv5eEIBAAAAAQAAAABAAAAYS9ldGNQSwECFAMUAAAAAAAAACEAr+"
                                          "XhCAQAAAAEAAAAAQAAAAAAAAAAAAAA/6EAAAAAYVBLBQYAAAAAAQABAC8AAAAjAAAAAAA=")
                           .value()));

    std::string twice = archive::zip({{"name1", "1"}, {"name2", "2"}});
    // A zip holds each name twice, in the entry's own header and in the central directory, so both
    // are replaced. The new name is as long as the old, which keeps the stored offsets right.
    while (twice.find("name2") != twice.npos)
        twice.replace(twice.find("name2"), 5, "name1");
    EXPECT_FALSE(archive::unzip(twice));
}

TEST(Archive, UnzipRefusesDamageAndBombs)
{
    const std::string packed = archive::zip({{"a", std::string(600, 'a')}, {"b", std::string(600, 'b')}});
    // The limit covers all entries together: 600 + 600 = 1200.
    EXPECT_TRUE(archive::unzip(packed, 1200));
    EXPECT_FALSE(archive::unzip(packed, 1199));
    EXPECT_FALSE(archive::unzip(packed.substr(0, packed.size() / 2)));
    EXPECT_FALSE(archive::unzip(""));

    std::string flipped = archive::zip({{"a", "xyz"}});
    flipped[32] ^= 1;
    EXPECT_FALSE(archive::unzip(flipped));
}
