#include "util/value.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>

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

TEST(Value, RefusesMalformedBottomlessAndOversizedText)
{
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::string oversized = "[\"" + std::string(std::size_t{64} << 20, 'a') + "\"]";
    const std::string refused[] = {"",
                                   " ",
                                   "{\"a\":",
                                   "[1,]",
                                   "[1 2]",
                                   "{\"a\" 1}",
                                   "{1:2}",
                                   "[1] x",
                                   std::string("[1]\0", 4),
                                   "[\"open]",
                                   "[tru]",
                                   "[01]",
                                   "[1.]",
                                   "[-]",
                                   "[NaN]",
                                   "[1e400]",
                                   "[\"a\tb\"]",
                                   "[\"\\x\"]",
                                   "[\"\\ud800\"]",
                                   "[\"\xff\"]",
                                   "[\"\xc3\"]",
                                   nested(65),
                                   nested(100000),
                                   oversized};
    for (const std::string& text : refused)
        EXPECT_FALSE(Value::parse(text)) << text.substr(0, 20);
    EXPECT_EQ(Value::parse(nested(64)).value().at(1).size(), 1);
    EXPECT_EQ(Value::parse("\xEF\xBB\xBF [\"\xD0\x9B\xD0\xB8\", 1e-400] ").value(), Value::list("Ли", 0));
}

TEST(Value, ReadsATextWithRoomAfterItInPlaceAndTakesNothingFromTheRoom)
{
    // Each text, then what its string holds past its end, where the parser reads but must not take anything.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"[12", "34]"},         {R"(["ab)", R"(c"])"},
        {R"({"a": tr)", "ue}"}, {"[1,", "2]"},
        {"[12]", "345"},        {R"({"name": "a text longer than the short ones", "ids": [7, 8]})", R"(, "more": 1})"}};
    for (const auto& [text, after] : cases) {
        std::string held(std::string(text) + std::string(after) + std::string(Value::roomReadPastTheEnd, ']'));
        held.resize(text.size());
        ASSERT_GE(held.capacity() - held.size(), Value::roomReadPastTheEnd);
        const auto inPlace = Value::parse(held);
        const auto copied = Value::parse(std::string_view(held));
        EXPECT_EQ(inPlace.has_value(), copied.has_value()) << text;
        if (inPlace && copied)
            EXPECT_EQ(*inPlace, *copied) << text;
    }
    EXPECT_FALSE(Value::parse(std::string_view("[12")));
    EXPECT_EQ(Value::parse(std::string_view("[12]")).value(), Value::list(12));
}

TEST(Value, ACopyKeepsItsContentWhateverIsEditedAfter)
{
    Value original = *Value::parse(R"({"rows": [[1, "a text longer than the short ones"]], "name": "Ли"})");
    const Value copy = original;
    Value& rows = original.slot("rows");
    const Value edited = original;
    rows.editItems()[0].push(2);
    rows.push(3);
    original.set("name", "Ван");
    original.erase("none");
    EXPECT_EQ(copy.dump(), R"({"name":"Ли","rows":[[1,"a text longer than the short ones"]]})");
    EXPECT_EQ(edited, copy);
    EXPECT_EQ(original.dump(), R"({"name":"Ван","rows":[[1,"a text longer than the short ones",2],3]})");

    Value::List& items = rows.editItems();
    const Value beforePush = rows;
    items.emplace_back("lent");
    EXPECT_EQ(beforePush.size(), 2);
    EXPECT_EQ(rows.size(), 3);
}

TEST(Value, WhatIsKeptOfAnAnswerOutlivesIt)
{
    Value row;
    Value text;
    Value player;
    {
        const Value answer = *Value::parse(
            R"({"rows": [[1, "a text longer than the short ones"], [2]], "players": [{"name": "Ли", "ids": [7]}]})");
        row = answer["rows"].at(1);
        text = row.at(2);
        player = answer["players"].at(1);
    }
    row.push(3);
    EXPECT_EQ(row.dump(), R"([1,"a text longer than the short ones",3])");
    row = Value();
    EXPECT_EQ(text.text(), "a text longer than the short ones");
    player.set("level", 2);
    EXPECT_EQ(player.dump(), R"({"ids":[7],"level":2,"name":"Ли"})");
    EXPECT_EQ(Value::parse(R"({"a": [1], "b": 2, "a": "a text longer than the short ones"})").value()["a"].text(),
              "a text longer than the short ones");
}

TEST(Value, ASharedTextOutlivesItsValueAndReadsAsTextDoes)
{
    SharedText kept;
    {
        const Value answer = *Value::parse(R"(["a text longer than the short ones", "Ли", 12, 2.5, null, [1]])");
        kept = answer.at(1).sharedText();
        EXPECT_EQ(answer.at(2).sharedText(), "Ли");
        for (int position = 3; position <= 5; ++position)
            EXPECT_EQ(answer.at(position).sharedTextOr("none"), answer.at(position).textOr("none")) << position;
        EXPECT_THROW(answer.at(6).sharedText(), BadAnswer);
    }
    EXPECT_EQ(kept, "a text longer than the short ones");
    EXPECT_EQ(SharedText(std::string(40, 'x')).str(), std::string(40, 'x'));
    EXPECT_EQ("<" + SharedText("Ли") + ">", "<Ли>");
}

TEST(Value, TextsBorrowedFromAnOwnerLastAsLongAsItAndTheirCopiesLonger)
{
    constexpr std::string_view owned = "a text longer than the short ones";
    constexpr std::string_view elsewhere = "a text from another answer, also long";
    SharedText copied;
    SharedText notBorrowed;
    {
        const Value owner = *Value::parse(fmt::format(R"(["{}", 7])", owned));
        std::optional<Value> other = Value::parse(fmt::format(R"(["{}"])", elsewhere));
        const BorrowedTexts borrowing(owner);
        const SharedText borrowed = owner.at(1).sharedText();
        copied = borrowed;
        notBorrowed = other->at(1).sharedText();
        other.reset();
        EXPECT_EQ(borrowed, owned);
        EXPECT_EQ(owner.at(2).sharedText(), "7");
        EXPECT_EQ(Value(borrowed.str()).sharedText(), owned);
    }
    EXPECT_EQ(copied, owned);
    EXPECT_EQ(notBorrowed, elsewhere);
}

TEST(Value, WritesWholeNumbersWithoutAFractionAndSurvivesBrokenText)
{
    const Value request{{"cmd", "030201"}, {"list", Value::list(2.0, 0.5, true, Value(), 9007199254740993)}};
    EXPECT_EQ(request.dump(), R"({"cmd":"030201","list":[2,0.5,true,null,9007199254740993]})");
    EXPECT_EQ(*Value::parse(request.dump()), request);
    EXPECT_TRUE(Value::parse(Value("\xff").dump()));
}

TEST(Value, ReadsAndWritesNumbersAndTextsExactly)
{
    const std::string texts[] = {
        R"([0.1,-2.5e-7,123456789.123,1.7976931348623157e+308,5e-324,-9223372036854775808,18446744073709551615])",
        R"(["Ли Бо","a text in 🀄 that is longer than the short ones","\"quoted\"\n","\u0000"])",
    };
    for (const std::string& text : texts) {
        const Value read = Value::parse(text).value();
        EXPECT_EQ(Value::parse(read.dump()).value(), read) << text;
    }
    const Value numbers = Value::parse(texts[0]).value();
    EXPECT_EQ(numbers.at(1).number(), 0.1);
    EXPECT_EQ(numbers.at(4).number(), 1.7976931348623157e308);
    EXPECT_EQ(numbers.at(6).integer(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(numbers.at(7).number(), 18446744073709551615.0);
    EXPECT_EQ(Value::parse(texts[1]).value().at(2).text(), "a text in 🀄 that is longer than the short ones");
}
