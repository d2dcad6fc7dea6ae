/*
 * Typed text becomes a whole number within a given range, or a fault that tells a malformed text
 * from a number out of range. The table runs against `typedIds`, whose accepted ends here are 1
 * and 2147483647, and the last checks pass ranges of their own.
 */
#include "util/numberText.hpp"

#include <gtest/gtest.h>

TEST(ParseTyped, TakesWholeNumbersInTheRangeAndSaysWhyItRefusesTheRest)
{
    using Fault = TypedWhole::Fault;
    // Form is judged apart from size: twenty digits are out of range though they overflow 64 bits,
    // while "1e300" is not whole. Refused rows leave `value` at 0, which is not compared.
    const struct {
        const char* typed;
        Fault fault;
        std::int64_t value = 0;
    } cases[] = {
        {"100007", Fault::none, 100007},
        {" 42 ", Fault::none, 42},
        {"007", Fault::none, 7},
        {"2147483647", Fault::none, 2147483647},
        {"1", Fault::none, 1},
        {"0", Fault::outOfRange},
        {"-3", Fault::outOfRange},
        {"2147483648", Fault::outOfRange},
        {"9223372036854775807", Fault::outOfRange},
        {"9223372036854775808", Fault::outOfRange},
        {"99999999999999999999", Fault::outOfRange},
        {"-99999999999999999999", Fault::outOfRange},
        {"1e300", Fault::notWhole},
        {"-1e300", Fault::notWhole},
        {"1e3", Fault::notWhole},
        {"12.5", Fault::notWhole},
        {"12.0", Fault::notWhole},
        {"0x1F", Fault::notWhole},
        {"+5", Fault::notWhole},
        {"12a", Fault::notWhole},
        {"1 2", Fault::notWhole},
        {"-", Fault::notWhole},
        {"inf", Fault::notWhole},
        {"nan", Fault::notWhole},
        {"", Fault::notWhole},
        {"   ", Fault::notWhole},
        {"１２", Fault::notWhole},
    };
    for (const auto& [typed, fault, value] : cases) {
        const TypedWhole parsed = parseTyped(typed, typedIds);
        EXPECT_EQ(parsed.fault, fault) << typed;
        EXPECT_EQ(static_cast<bool>(parsed), fault == Fault::none) << typed;
        if (parsed)
            EXPECT_EQ(parsed.value, value) << typed;
    }
    // A minus is refused by the range, not by the form.
    EXPECT_EQ(parseTyped("-5", {-10, 10}).value, -5);
    EXPECT_EQ(parseTyped("9223372036854775807", {0, INT64_MAX}).value, INT64_MAX);
}
