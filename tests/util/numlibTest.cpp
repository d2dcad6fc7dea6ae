/*
 * Checks how numbers are shortened, grouped and turned into percentages for display, then prices,
 * typed input, escaping, links, sorting and identifiers. Most tests walk a table of inputs and
 * expected texts. Expected figures are written with "_" and pass through `spaced` before
 * comparison, so a plain blank in a result fails. Amounts are rounded to the nearest hundredth of
 * a unit unless a direction is given, whereas percentages are cut.
 */
#include "util/numlib.hpp"

#include "util/identifiers.hpp"
#include "util/tablelib.hpp"

#include <gmock/gmock.h>

using namespace numlib;
using testing::ElementsAre;

namespace {

/// The text with each "_" turned into the no-break space that figures are written with.
std::string spaced(std::string_view text)
{
    std::string result;
    // Going byte by byte leaves Cyrillic intact, since the byte of "_" never occurs inside a
    // longer UTF-8 character.
    for (const char c : text)
        result += c == '_' ? std::string(noBreakSpace) : std::string(1, c);
    return result;
}

} // namespace

TEST(Numlib, ShortensAmounts)
{
    // `y` stays in full below a million, while `yw` shortens thousands too: 999'499 is 999.499
    // thousand and reads 999,5. The negative row is written in full by both.
    const struct {
        Amount value;
        const char *y, *yw;
    } cases[] = {{999, "999", "999"},
                 {1005, "1005", "1_тыс."},
                 {1500, "1500", "1,5_тыс."},
                 {18'000, "18_000", "18_тыс."},
                 {999'499, "999_499", "999,5_тыс."},
                 // At a unit's edge the nearest figure is one of the next unit, never a thousand of this one.
                 {999'999, "999_999", "1_млн"},
                 {1'000'000, "1_млн", "1_млн"},
                 {1'234'567, "1,23_млн", "1,23_млн"},
                 {999'999'999, "1_млрд", "1_млрд"},
                 {1'234'567'890, "1,23_млрд", "1,23_млрд"},
                 {999'999'999'999, "1_трлн", "1_трлн"},
                 {2'000'000'000'000, "2_трлн", "2_трлн"},
                 {123'456'000'000'000, "123,46_трлн", "123,46_трлн"},
                 {9'223'372'036'854'775'807, "9_223_372,04_трлн", "9_223_372,04_трлн"},
                 {-5'000'000, "−5_000_000", "−5_000_000"}};
    for (const auto& [value, y, yw] : cases) {
        EXPECT_EQ(Y(value), spaced(y)) << value;
        EXPECT_EQ(YW(value), spaced(yw)) << value;
    }
    // To the nearest this would read as 1 billion; rounding down keeps 999,99 million. Upwards,
    // 1.001 thousand becomes 1,01.
    EXPECT_EQ(Y(999'999'999, Rounding::down), spaced("999,99_млн"));
    EXPECT_EQ(YW(1'001, Rounding::up), spaced("1,01_тыс."));
    // Grouping starts at five digits: 9999 stays together, 10000 is split.
    for (const auto [value, text] : {std::pair<Amount, const char*>{9999, "9999"},
                                     {10000, "10_000"},
                                     {-12480, "−12_480"},
                                     {123456789, "123_456_789"},
                                     {-100000, "−100_000"}})
        EXPECT_EQ(grouped(value), spaced(text)) << value;
    // The text form takes figures longer than 64 bits, here 21 digits, and keeps a trailing "+".
    // Text without digits comes back unchanged.
    for (const auto [text, shown] :
         {std::pair<std::string_view, const char*>{"123456789012345678901", "123_456_789_012_345_678_901"},
          {"-12480", "−12_480"},
          {"1234", "1234"},
          {"10000+", "10_000+"},
          {"+", "+"},
          {"", ""},
          {"-", "-"},
          {"Нет", "Нет"}})
        EXPECT_EQ(grouped(text), spaced(shown)) << text;
    EXPECT_EQ(signedGrouped(12480), spaced("+12_480"));
    EXPECT_EQ(signedGrouped(-12480), spaced("−12_480"));
    EXPECT_EQ(signedGrouped(0), "+0");
    EXPECT_EQ(spanned(10001, 51500), spaced("10_001–51_500"));
    EXPECT_EQ(spanned(7, 7), "7");
}

TEST(Numlib, AFigureShortOfItsGoalNeverReadsAsTheGoal)
{
    // While the part is short of the goal, it is rounded down and the goal up: 5'000'500 of
    // 5'001'000 gives 5 and 5,01, though both are 5 to the nearest. Once the goal is reached the
    // nearest figure serves again, so 7'777'777 reads 7,78.
    const struct {
        Amount part, goal;
        const char *y, *yGoal, *yw, *ywGoal;
    } cases[] = {{4'999'995, 5'000'000, "4,99_млн", "5_млн", "4,99_млн", "5_млн"},
                 {5'000'500, 5'001'000, "5_млн", "5,01_млн", "5_млн", "5,01_млн"},
                 {5'000'000, 5'000'000, "5_млн", "5_млн", "5_млн", "5_млн"},
                 {7'777'777, 5'000'000, "7,78_млн", "5_млн", "7,78_млн", "5_млн"},
                 {1'499, 1'500, "1499", "1500", "1,49_тыс.", "1,5_тыс."},
                 {0, 999'999'999, "0", "1_млрд", "0", "1_млрд"}};
    for (const auto& [part, goal, y, yGoal, yw, ywGoal] : cases) {
        const Towards shortY = towardsY(part, goal);
        const Towards shortYW = towardsYW(part, goal);
        EXPECT_EQ(shortY.part, spaced(y)) << part;
        EXPECT_EQ(shortY.goal, spaced(yGoal)) << part;
        EXPECT_EQ(shortYW.part, spaced(yw)) << part;
        EXPECT_EQ(shortYW.goal, spaced(ywGoal)) << part;
    }
}

TEST(Numlib, PercentagesAreCutOnWholeNumbers)
{
    // Each of these lands a little below the exact hundredth when computed in floating point first.
    const struct {
        Amount part, whole;
        double percent;
        const char* text;
    } cases[] = {{346'000, 4'000'000, 8.65, "8,65_%"},
                 {29'000, 100'000, 29, "29_%"},
                 {9'000, 2'000'000, 0.45, "0,45_%"},
                 {57, 100, 57, "57_%"},
                 {1, 3, 33.33, "33,33_%"},
                 {2, 3, 66.66, "66,66_%"},
                 {1, 1'000'000, 0, "0_%"},
                 {4'000'000, 4'000'000, 100, "100_%"},
                 {9'000'000'000'000'000'000, 9'100'000'000'000'000'000, 98.9, "98,9_%"},
                 {5, 0, 0, "0_%"}};
    // The row of 9'000'000'000'000'000'000 leaves no room in 64 bits to multiply the part by
    // 10'000 before dividing. A whole of 0 gives 0 instead of a division by zero.
    for (const auto& [part, whole, percent, text] : cases) {
        EXPECT_EQ(percentOf(part, whole), percent) << part << " of " << whole;
        EXPECT_EQ(percentText(percentOf(part, whole)), spaced(text)) << part << " of " << whole;
    }
    EXPECT_EQ(percentText(0.01), spaced("0,01_%"));
    for (const auto [number, text] : {std::pair<double, const char*>{1.5, "1,5"},
                                      {12, "12"},
                                      {-0.5, "−0,5"},
                                      {12345.25, "12_345,25"},
                                      {-1234567, "−1_234_567"},
                                      {1e15, "1e+15"}})
        EXPECT_EQ(decimalText(number), spaced(text)) << number;
}

TEST(Numlib, DaysPricesAndRanges)
{
    EXPECT_EQ(numToWeek(7), "воскресенье");
    // The base price left out here is 100: 100, 150, 225.
    EXPECT_EQ(sumNeedPoint({.hadExhange = 2, .mutiple = 0.5}), 225);
    // Each step is floored: 5, 6, 7, 9. Flooring only at the end would give 10.
    EXPECT_EQ(sumNeedPoint({.needIntegral = 5, .hadExhange = 3, .mutiple = 0.3}), 9);
    // Floored at each step: 100, 125, 156.25, 195.3125, 244.14 would give 244 at the end.
    for (const auto [times, price] : {std::pair{0, 100}, {1, 125}, {2, 156}, {3, 195}, {4, 243}})
        EXPECT_EQ(sumNeedPoint({.needIntegral = 100, .hadExhange = times, .mutiple = 0.25}), price) << times;
    // Numbers are put in order before runs are joined, so 3, 1, 2 becomes one range and 7 stands
    // alone.
    EXPECT_THAT(quSortConnact({3, 1, 2, 7}, [](int n) { return std::to_string(n); }), ElementsAre("1–3", "7"));
    // A server named twice, as a group's list may name the login server again, stands once.
    EXPECT_THAT(quSortConnact({1, 2, 3, 4, 5, 5}, [](int n) { return std::to_string(n); }), ElementsAre("1–5"));
}

TEST(Numlib, ChecksTypedTexts)
{
    const char* const notAName = "Пожалуйста, используйте только русские или латинские буквы и цифры";
    const struct {
        const char* typed;
        InputRules rules;
        const char *text, *complaint;
    } cases[] = {{" \tа   б \n", {}, "а б", ""},
                 {"абв", {.len = 3}, "абв", ""},
                 {"аб  ", {.len = 3}, "", "Длина не может превышать 3 символа"},
                 {"  ", {.isRequired = true}, "", "Вы ничего не ввели"},
                 {"Ёж 『Li-7』", {.isName = true}, "Ёж 『Li-7』", ""},
                 {"a:b", {.isName = true}, "", notAName},
                 {"a,b", {.isName = true}, "", notAName},
                 {"天", {.isName = true}, "", notAName}};
    // Length is counted in characters, not bytes, and before trimming: "абв" fits a limit of 3,
    // but "аб" with two blanks after it does not. A complaint comes with an empty text.
    for (const auto& [typed, rules, text, complaint] : cases) {
        const auto checked = checkInput(typed, rules);
        EXPECT_EQ(checked.text, text) << typed;
        EXPECT_EQ(checked.complaint, complaint) << typed;
    }
}

TEST(Numlib, EscapesAndRestoresReservedCharacters)
{
    // A code is "∀" and exactly two digits, so "∀151" comes back as "]" and "1". "∀16" and a lone
    // "∀" are no codes and pass unchanged both ways.
    const std::string plain = "я\\\"',;@#{}|\r\n:[]1∀16∀";
    const std::string coded = "я∀01∀02∀03∀04∀05∀06∀07∀08∀09∀10∀11∀12∀13∀14∀151∀16∀";
    EXPECT_EQ(transferred(plain, Transfer::escape), coded);
    EXPECT_EQ(transferred(coded), plain);
}

TEST(Numlib, FindsTheLinkOfANotice)
{
    // A single "#" belongs to the link, as in "a.ru/b#c". The closing "##" ends it and stays at
    // the head of the text after it.
    const std::pair<const char*, LinkedText> cases[] = {{"Сайт ##a.ru/b#c## тут", {"Сайт ", "a.ru/b#c", "## тут"}},
                                                        {"##a.ru##", {"", "a.ru", "##"}},
                                                        {"##site.рф", {"", "site.рф", "#"}},
                                                        {"Без ссылки", {"Без ссылки", "", ""}}};
    for (const auto& [text, parts] : cases)
        EXPECT_EQ(stringChangeUrl(text), parts) << text;
}

TEST(Tablelib, BubbleSortLeavesTiesAsItsExchangesDo)
{
    // The comparison sees only the digit. "1b" and "1d" come out in reverse while "2a" and "2c"
    // keep their order, so a stable sort in its place would change the result.
    std::vector<std::string> list{"2a", "1b", "2c", "1d"};
    tablelib::bubbleSort(list, [](const auto& a, const auto& b) { return a[0] < b[0]; });
    EXPECT_THAT(list, ElementsAre("1d", "1b", "2a", "2c"));
}

TEST(Identifiers, HaveTheFormsThatServersRead)
{
    // Each byte is multiplied by the second argument and read as unsigned: 49 × 4 = 196, 255 × 4 =
    // 1020.
    EXPECT_EQ(tablelib::tableToConcat("1\xff", 4), "196,1020");
    Random random(1);
    // The last group has two digits, not the twelve of a standard GUID.
    EXPECT_THAT(common::generalGUID(random), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{2}"));
}
