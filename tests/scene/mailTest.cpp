/*
 * Checks that a mail text loses everything from its first opening brace to the last closing one
 * after it.
 */
#include "scene/home/mail/mailViewModel.hpp"

#include <gtest/gtest.h>

TEST(Mail, AnExceptedChannelLosesAllBetweenTheOuterBraces)
{
    const std::pair<std::string, std::string> cases[] = {
        {"a{b}c{d}e", "ae"}, {"plain", "plain"}, {"a{b", "a{b"}, {"a}b", "a}b"}, {"a}b{c", "a}b{c"}};
    for (const auto& [body, shown] : cases)
        EXPECT_EQ(mail::withoutBraces(body), shown);
}
