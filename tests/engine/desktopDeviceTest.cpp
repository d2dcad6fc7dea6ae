/*
 * Starts a desktop device on a temporary data folder that was damaged beforehand, then checks what
 * the device reports about it. The first block spoils the stored identifier, the second makes the
 * documents folder impossible to create.
 */
#include "engine/platform/desktopDevice.hpp"

#include <gtest/gtest.h>

TEST(DesktopDevice, KeepsWhatItSetAsideForTheGameToTellAndNamesAFolderWhereNothingCanBeWritten)
{
    const Path resources = filelib::installFolder() / "resources";
    {
        const filelib::TemporaryFolder data;
        ASSERT_TRUE(filelib::writeAtomically(data.path() / "documents/deviceID.txt", "cut"));
        const DesktopDevice device(Settings::from(Value{{"canPrint", 0}}), resources, data.path());
        ASSERT_EQ(device.spoiltAtStart.size(), 1U);
        EXPECT_EQ(device.spoiltAtStart[0].file, data.path() / "documents/deviceID.txt");
        EXPECT_EQ(filelib::read(device.spoiltAtStart[0].keptAs.value()), "cut");
        // The replacement identifier must be on disk as well as in the description, or the next
        // start would make another one.
        EXPECT_EQ(filelib::read(data.path() / "documents/deviceID.txt"), device.description.deviceID);
        EXPECT_EQ(device.unwritableFolder, std::nullopt);
    }
    {
        // A file where the documents should be stands for a disk that takes nothing.
        const filelib::TemporaryFolder data;
        ASSERT_TRUE(filelib::writeAtomically(data.path() / "documents", "a file"));
        const DesktopDevice device(Settings::from(Value{{"canPrint", 0}}), resources, data.path());
        EXPECT_EQ(device.unwritableFolder, data.path() / "documents");
        // With nowhere to store an identifier the device still starts, but it leaves the
        // identifier empty.
        EXPECT_TRUE(device.description.deviceID.empty());
    }
}
