/*
 * Checks that a duration is rounded up and moves to a larger unit only when it exceeds one of it:
 * 3600 s stay 60 minutes, 3601 become 2 hours.
 */
#include "scene/map/college/collegeViewModel.hpp"

#include <gtest/gtest.h>

TEST(College, ADurationIsRoundedUpInItsLargestUnit)
{
    const std::pair<Seconds, std::string> cases[] = {
        {10800, "3 ч"}, {3601, "2 ч"}, {3600, "60 мин"}, {61, "2 мин"}, {60, "60 секунд"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(college::getSecToUp(seconds), text);
}
