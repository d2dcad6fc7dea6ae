/*
 * Feeds the installation identifier one good and several bad stored values, each in its own
 * folder. A good one comes back unchanged; a bad one is replaced, and its old content is kept in
 * another file.
 */
#include "engine/platform/installationID.hpp"

#include <gtest/gtest.h>

TEST(InstallationID, KeepsAnIdentifierAndSetsAsideAnythingElse)
{
    const std::string id = "0123456789abcdef0123456789abcdef";
    const struct {
        std::string stored;
        bool isKept;
    } cases[] = {
        {id, true},         {id.substr(0, 20), false},      {id + "\n0", false},
        {"garbage", false}, {std::string(32, '\0'), false}, {"0123456789ABCDEF0123456789ABCDEF", false},
    };
    for (const auto& [stored, isKept] : cases) {
        const filelib::TemporaryFolder documents;
        const Path file = documents.path() / "deviceID.txt";
        ASSERT_TRUE(filelib::writeAtomically(file, stored));
        std::vector<SpoiltFile> spoilt;
        // A missing identifier becomes an empty string, which the next check rejects with a plain
        // message.
        const std::string made = installationID(documents.path(), spoilt).value_or("");
        EXPECT_TRUE(isInstallationID(made)) << made;
        EXPECT_EQ(made == stored, isKept) << stored;
        EXPECT_EQ(spoilt.empty(), isKept) << stored;
        if (!isKept) {
            ASSERT_EQ(spoilt.size(), 1U);
            EXPECT_EQ(filelib::read(spoilt[0].keptAs.value()), stored);
        }
        EXPECT_EQ(filelib::read(file), made);
        // The next start reads what this one wrote.
        std::vector<SpoiltFile> none;
        EXPECT_EQ(installationID(documents.path(), none), made);
        EXPECT_TRUE(none.empty());
    }
}
