#include "util/numlib.hpp"

#include "util/identifiers.hpp"
#include "util/tablelib.hpp"

#include <gmock/gmock.h>

using namespace numlib;
using testing::ElementsAre;

TEST(Numlib, ShortensAmounts)
{
    const struct {
        Amount value;
        const char *y, *yw;
    } cases[] = {{999, "999", "999"},
                 {1005, "1005", "1тыс."},
                 {1500, "1500", "1.5тыс."},
                 {999999, "999999", "1000тыс."},
                 {1000000, "1 млн.", "1млн."},
                 {1234567, "1.23 млн.", "1.23млн."},
                 {1234567890, "1.23 млрд.", "1.23млрд."},
                 {2000000000000, "2000 млрд.", "2000млрд."},
                 {-5000000, "-5000000", "-5000000"}};
    for (const auto& [value, y, yw] : cases) {
        EXPECT_EQ(Y(value), y);
        EXPECT_EQ(YW(value), yw);
    }
}

TEST(Numlib, DecimalsDaysPricesAndRanges)
{
    EXPECT_EQ(numPointTwo(1.239), 1.23);
    EXPECT_EQ(numToWeek(7), "воскресенье");
    EXPECT_EQ(sumNeedPoint({.hadExhange = 2, .mutiple = 0.5}), 225);
    EXPECT_EQ(sumNeedPoint({.needIntegral = 5, .hadExhange = 3, .mutiple = 0.3}), 9);
    // Floored at each step: 100, 125, 156.25, 195.3125, 244.14 would give 244 at the end.
    for (const auto [times, price] : {std::pair{0, 100}, {1, 125}, {2, 156}, {3, 195}, {4, 243}})
        EXPECT_EQ(sumNeedPoint({.needIntegral = 100, .hadExhange = times, .mutiple = 0.25}), price) << times;
    EXPECT_THAT(quSortConnact({3, 1, 2, 7}, [](int n) { return std::to_string(n); }), ElementsAre("1-3", "7"));
    // A server named twice, as a group's list may name the login server again, stands once.
    EXPECT_THAT(quSortConnact({1, 2, 3, 4, 5, 5}, [](int n) { return std::to_string(n); }), ElementsAre("1-5"));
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
                 {"аб  ", {.len = 3}, "", "Длина не может превышать 3 символа!"},
                 {"  ", {.isRequired = true}, "", "Вы ничего не ввели"},
                 {"Ёж 『Li-7』", {.isName = true}, "Ёж 『Li-7』", ""},
                 {"a:b", {.isName = true}, "", notAName},
                 {"a,b", {.isName = true}, "", notAName},
                 {"天", {.isName = true}, "", notAName}};
    for (const auto& [typed, rules, text, complaint] : cases) {
        const auto checked = checkInput(typed, rules);
        EXPECT_EQ(checked.text, text) << typed;
        EXPECT_EQ(checked.complaint, complaint) << typed;
    }
}

TEST(Numlib, EscapesAndRestoresReservedCharacters)
{
    const std::string plain = "я\\\"',;@#{}|\r\n:[]1∀16∀";
    const std::string coded = "я∀01∀02∀03∀04∀05∀06∀07∀08∀09∀10∀11∀12∀13∀14∀151∀16∀";
    EXPECT_EQ(transferred(plain, Transfer::escape), coded);
    EXPECT_EQ(transferred(coded), plain);
}

TEST(Numlib, FindsTheLinkOfANotice)
{
    const std::pair<const char*, LinkedText> cases[] = {{"Сайт ##a.ru/b#c## тут", {"Сайт ", "a.ru/b#c", "## тут"}},
                                                        {"##a.ru##", {"", "a.ru", "##"}},
                                                        {"##site.рф", {"", "site.рф", "#"}},
                                                        {"Без ссылки", {"Без ссылки", "", ""}}};
    for (const auto& [text, parts] : cases)
        EXPECT_EQ(stringChangeUrl(text), parts) << text;
}

TEST(Tablelib, BubbleSortLeavesTiesAsItsExchangesDo)
{
    std::vector<std::string> list{"2a", "1b", "2c", "1d"};
    tablelib::bubbleSort(list, [](const auto& a, const auto& b) { return a[0] < b[0]; });
    EXPECT_THAT(list, ElementsAre("1d", "1b", "2a", "2c"));
}

TEST(Identifiers, HaveTheFormsThatServersRead)
{
    EXPECT_EQ(tablelib::tableToConcat("1\xff", 4), "196,1020");
    Random random(1);
    EXPECT_THAT(common::generalGUID(random), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{2}"));
}
