/*
 * Checks what a builder adds to a landmark, the name shown for the attribute, and which values
 * allow a claim.
 */
#include "rules/landmarkRules.hpp"

#include <gtest/gtest.h>

namespace {

TEST(LandmarkRules, ABuilderAddsHisValueOfTheLandmarksAttributeOrTheSumOfAll)
{
    // The values occupy different decimal digits, so the sum 43210 would reveal a missing or
    // doubled attribute. Both 0 and 5 select the sum, while 1 to 4 select a single attribute.
    Attributes attributes;
    attributes[Attribute::force] = 10;
    attributes[Attribute::brains] = 200;
    attributes[Attribute::political] = 3000;
    attributes[Attribute::charm] = 40000;
    const struct {
        int prope;
        Amount value;
        std::string_view name;
    } cases[] = {{1, 10, "Мощь"},       {2, 200, "Интеллект"}, {3, 3000, "Политика"},
                 {4, 40000, "Харизма"}, {0, 43210, "Общие"},   {5, 43210, "Общие"}};
    for (const auto& each : cases) {
        EXPECT_EQ(landmarkRules::builderValue(attributes, each.prope), each.value) << each.prope;
        EXPECT_EQ(landmarkRules::indexChangePrope(each.prope), each.name) << each.prope;
    }
    EXPECT_TRUE(landmarkRules::mayClaim(1));
    EXPECT_TRUE(landmarkRules::mayClaim(2));
    EXPECT_FALSE(landmarkRules::mayClaim(3));
}

} // namespace
