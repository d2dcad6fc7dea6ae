#include "util/value.hpp"

#include <gtest/gtest.h>

TEST(Value, ReadsPositionsFromOneAndAbsorbsWhatIsMissing)
{
    const Value answer = *Value::parse(R"({"info": [7, "12", 2.5, null, "x", 9007199254740993]})");
    const Value& info = answer["info"];
    EXPECT_EQ(info.at(1).integer(), 7);
    EXPECT_EQ(info.at(2).integer(), 12);
    EXPECT_EQ(info.at(3).text(), "2.5");
    EXPECT_EQ(info.at(6).integer(), 9007199254740993);
    for (const Value& unreadable : {info.at(0), info.at(4), info.at(5), info.at(7), answer["none"]["deeper"].at(1)}) {
        EXPECT_THROW(unreadable.integer(), BadAnswer);
        EXPECT_EQ(unreadable.integerOr(-1), -1);
    }
    EXPECT_THROW(info.at(6).int32(), BadAnswer);
    EXPECT_THROW(Value(1e300).integer(), BadAnswer);
}

TEST(Value, RefusesMalformedAndBottomlessText)
{
    const std::string bottomless = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("[1,]"), bottomless})
        EXPECT_FALSE(Value::parse(text)) << text.substr(0, 10);
}

TEST(Value, WritesWholeNumbersWithoutAFractionAndSurvivesBrokenText)
{
    const Value request{{"cmd", "030201"}, {"list", Value::list(2.0, 0.5, true, Value(), 9007199254740993)}};
    EXPECT_EQ(request.dump(), R"({"cmd":"030201","list":[2,0.5,true,null,9007199254740993]})");
    EXPECT_EQ(*Value::parse(request.dump()), request);
    EXPECT_TRUE(Value::parse(Value("\xff").dump()));
}
