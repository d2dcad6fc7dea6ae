#include "util/russian.hpp"

#include <gtest/gtest.h>

TEST(Russian, NounAgreesWithCount)
{
    constexpr russian::Noun servants{"советник", "советника", "советников"};
    const struct {
        std::int64_t count;
        std::string_view text;
    } cases[] = {{0, "0 советников"}, {1, "1 советник"},     {2, "2 советника"},    {4, "4 советника"},
                 {5, "5 советников"}, {11, "11 советников"}, {12, "12 советников"}, {14, "14 советников"},
                 {21, "21 советник"}, {22, "22 советника"},  {101, "101 советник"}, {111, "111 советников"},
                 {-3, "-3 советника"}};
    for (const auto& [count, text] : cases)
        EXPECT_EQ(russian::counted(count, servants), text) << count;
}

TEST(Russian, JoinsKeepWordsApart)
{
    EXPECT_EQ(russian::times("Корзина плодов", 2), "Корзина плодов x2");
    EXPECT_EQ(russian::withNote("Сунь Хао", "1 Сервер"), "Сунь Хао (1 Сервер)");
}

TEST(Russian, PhraseClosesOverAnUnknownName)
{
    struct Case {
        std::string_view before, name, after, joined;
    };
    for (const Case& c :
         {Case{"Ваш советник ", "Ли Бо", " прибыл!", "Ваш советник Ли Бо прибыл!"},
          Case{"Ваш советник ", "", " прибыл!", "Ваш советник прибыл!"},
          Case{"Отправил советника ", "", ", который ", "Отправил советника, который "},
          Case{"отозвали советника ", "", "", "отозвали советника"}, Case{"Советник ", "", "", "Советник"}})
        EXPECT_EQ(russian::aroundName(c.before, c.name, c.after), c.joined) << c.before << '|' << c.after;
}
