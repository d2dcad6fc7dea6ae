#include "util/typesetting.hpp"

#include <gtest/gtest.h>

TEST(Typesetting, KeepsShortWordsWithTheNextAndFiguresWithTheirUnits)
{
    const struct {
        std::u32string_view before, after;
        bool keeps;
    } cases[] = {
        {U"к", U"вам", true},
        {U"В", U"усадьбе", true},
        {U"(в", U"пути)", true},
        {U"«и", U"всё»", true},
        {U"из-за", U"дождя", true},
        {U"Не", U"участвует", true},
        {U"и,", U"вот", false},
        {U"вам", U"гости!", false},
        {U"15", U"мин.", true},
        {U"1,19", U"млн", true},
        {U"5", U"%,", true},
        {U"1–3", U"дн.", true},
        {U"3", U"советника", true},
        {U"ур.", U"5", true},
        {U"+1050", U"Монеты", false},
        {U"15", U"игроков", true},
        {U"500", U"ед.", true},
        {U"1\u00a0000", U"ед.", true},
        {U"15", U"вышли", false},
        // A counted noun of two words keeps with its figure, its words held together: "280 золотых слитков".
        {U"280", U"золотых\u00a0слитков,", true},
        {U"3", U"золотых", true},
        {U"2024.", U"год", false},
        {U"слово", U"—", true},
        {U"слово", U"–", true},
        {U"", U"вам", false},
        // A label keeps with its figure, not with a word.
        {U"Боеспособность:", U"1,23", true},
        {U"Сила:", U"−5", true},
        {U"Сила:", U"12\u00a0480.", true},
        {U"Время:", U"8:00–22:00", true},
        {U"Итог:", U"победа", false},
        {U"12:", U"30", false},
        // A date keeps with its time, and a server's name with its figure.
        {U"7", U"марта,", true},
        {U"марта,", U"00:00", true},
        {U"марта", U"2019,", true},
        {U"2019,", U"07:00", true},
        {U"05.03.2019", U"07:08:09", true},
        {U"марта", U"в", true},
        {U"—", U"22:00", true},
        {U"—", U"7", false},
        {U"00:00", U"Сбор", false},
        {U"марта", U"начнётся", false},
        {U"Сервер", U"15,", true},
        {U"сервера", U"2", true},
        {U"сервер", U"игрока", false},
        // An amount keeps with the name that it counts: "Монеты +5000", "Корзина плодов ×2".
        {U"Монеты", U"+5000", true},
        {U"Монеты", U"−4500", true},
        {U"−5", U"%", true},
        {U"активности", U"+10,", true},
        {U"плодов", U"×2", true},
        {U"Знак\u00a0честолюбцев", U"×1", true},
        {U"+10,", U"Монеты", false},
        {U"Монеты", U"5000", false},
    };
    for (std::size_t at = 0; at < std::size(cases); ++at)
        EXPECT_EQ(typesetting::keepsTogether(cases[at].before, cases[at].after), cases[at].keeps) << "case " << at;
}
