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
