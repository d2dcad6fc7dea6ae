#include "util/settings.hpp"

#include "util/cipher.hpp"

#include <gtest/gtest.h>

TEST(Settings, TakeAnUpdateKeyOnlyWhenItIsAKeyOrNone)
{
    const std::string key = cipher::generateKeyPair().publicKey;
    const struct {
        std::string value;
        bool isTaken;
    } cases[] = {
        {key, true},
        {"", true},
        {key.substr(0, key.size() - 4), false},
        {key + "AAAA", false},
        {"not a key at all", false},
        {"!" + key.substr(1), false},
    };
    for (const auto& [value, isTaken] : cases) {
        const Value json{{"updatePublicKey", value}};
        if (isTaken)
            EXPECT_EQ(Settings::from(json).updatePublicKey, value);
        else
            EXPECT_THROW(Settings::from(json), std::runtime_error) << value;
    }
}

TEST(Settings, RefuseANumberOutsideItsRangeAndNameIt)
{
    // A byte times the factor must fit an int; a deadline in milliseconds too.
    const struct {
        std::string_view key;
        std::int64_t value;
        bool isTaken;
    } cases[] = {
        {"concatFactor", 4, true},          {"concatFactor", 1, true},           {"concatFactor", 8'421'504, true},
        {"concatFactor", 8'421'505, false}, {"concatFactor", 2147483647, false}, {"concatFactor", 0, false},
        {"concatFactor", -4, false},        {"requestDeadline", 1, true},        {"requestDeadline", 86'400, true},
        {"requestDeadline", 86'401, false}, {"requestDeadline", 0, false},       {"requestDeadline", 2147483647, false},
    };
    for (const auto& [key, value, isTaken] : cases) {
        const Value json{{std::string(key), value}};
        if (isTaken) {
            EXPECT_NO_THROW(Settings::from(json)) << key << " " << value;
            continue;
        }
        try {
            Settings::from(json);
            ADD_FAILURE() << key << " " << value << " was taken";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string_view(error.what()).find(key), std::string_view::npos) << error.what();
        }
    }
}
