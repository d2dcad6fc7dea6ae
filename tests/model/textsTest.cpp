/*
 * Checks the words shown to the player: award names, stage and server labels, speech lines, and
 * the refusals of typed input. The tests pass small samples to the text functions and compare
 * whole strings, no-break spaces included. Heir speech and server labels also depend on shared
 * state, the user's figureID and the runtime's routeData, so the tests set that before the call.
 */
#include "model/inputChecks.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "model/speech.hpp"
#include "support/modelFixture.hpp"

namespace {

using Texts = ModelFixture;
using Cases = std::initializer_list<std::pair<const char*, const char*>>;

TEST_F(Texts, AwardNames)
{
    // In the attribute rows an amount of 3 becomes +3000 and 15 becomes +15 000: digits are
    // grouped in the five-digit figure but not in the four-digit one. Item 777 gives an empty text
    // rather than an error.
    for (const auto& [entry, name] : Cases{{"[1, 2, 0, 5]", "Монеты"},
                                           {"[2, 12, 0, 1]", "Свиток"},
                                           {"[2, 777, 0, 1]", ""},
                                           {"[3, 1, 6, 3]", "Интеллект +3000"},
                                           {"[3, 1, 6, 15]", "Интеллект +15\u00a0000"},
                                           {"[3, 1, 11, 1]", "Опыт знаний"},
                                           {"[3, 1, 17, 1]", "Ли\u00a0Вэй"}, // a name keeps its words on one line
                                           {"[4, 1, 1, 1]", "Близость"},
                                           {"[4, 1, 4, 1]", "Мэй"},
                                           {"[8, 101, 0, 1]", "Латы"},
                                           {"[8, 1011, 0, 1]", "Латы\u00a0на\u00a0неделю"},
                                           {"[6, 1, 0, 1]", ""}})
        EXPECT_EQ(getFormatName(AwardEntry::from(json(entry))), name) << entry;

    const Awards awards = awardsFrom(json("[[1, 2, 0, 500], [4, 1, 2, 3]]"));
    EXPECT_EQ(gFunc::getAwardToStr(awards), "Монеты +500, Обаяние +3");
    EXPECT_EQ(gFunc::getAwardToFullStr(awards, " ×"), "Монеты ×500, Мэй: Обаяние ×3");
    // An award of nothing is left out, as the settlement of a day without a gain shows.
    EXPECT_EQ(gFunc::getAwardToStr(awardsFrom(json("[[1, 5, 0, 0], [1, 2, 0, 500], [2, 1, 0, 0]]")), " ×"),
              "Монеты ×500");
}

TEST_F(Texts, StageNames)
{
    // Read from the right, a code has two digits that the label does not show, two for the stage,
    // and the rest for the chapter: 0021203 gives 2-12. The code 0030101 is labelled with the
    // chapter before its own.
    for (const auto& [code, label] : Cases{{"0021203", "2-12"}, {"10502", "1-5"}, {"0030101", "2-6"}, {"", "0-0"}})
        EXPECT_EQ(gFunc::getPointName(code), label);
}

// A server's words are held together by no-break spaces, so that a narrow line never parts «Сервер» from its number.
TEST_F(Texts, ServerNumbers)
{
    // The expected labels fit districts that start after 5000 and halve in size: 2500, 1250, 625,
    // 312 and 156 make 4843, so 9844 is the first place of the sixth. Numbers up to 5000 and above
    // 10000 are shown as they are.
    const std::pair<int, const char*> cases[] = {{5000, "5000"},
                                                 {5001, "1,\u00a0район\u00a01"},
                                                 {7500, "2500,\u00a0район\u00a01"},
                                                 {9844, "1,\u00a0район\u00a06"},
                                                 {10001, "10001"}};
    for (const auto& [area, label] : cases)
        EXPECT_EQ(gFunc::getPlatQu(area), label);

    runtime.routeData = RouteData{.other = {.basecount = 100}};
    EXPECT_EQ(gFunc::getPlatString(100), "Сервер\u00a0100");
    EXPECT_EQ(gFunc::getPlatString(112), "Сервер\u00a012");
    // The basecount comes off before the district is worked out: 5101 - 100 = 5001, which is place
    // 1 of district 1.
    EXPECT_EQ(gFunc::getPlatString(5101), "Сервер\u00a01,\u00a0район\u00a01");
    EXPECT_EQ(gFunc::serverTag(5101), "[сервер\u00a01,\u00a0район\u00a01]");
}

TEST_F(Texts, Speech)
{
    BattleCries cries(1);
    std::string last;
    for (int turn = 0; turn < 50; ++turn) {
        const std::string cry = cries.getRandomChat();
        // The exchange hands back the previous cry while storing the new one, so two neighbouring
        // turns are compared.
        EXPECT_NE(std::exchange(last, cry), cry);
    }
    BattleCries single(2);
    EXPECT_EQ(single.getRandomChat(), single.getRandomChat());

    EXPECT_EQ(getSpaeckText(2), "Здравствуй");
    EXPECT_EQ(getHeirSpeech(7), "Папа, хочу вкусняшек!");
    user.figureID = 1003;
    EXPECT_EQ(getHeirSpeech(7), "Мама, хочу вкусняшек!");
    EXPECT_EQ(getHeirSpeech(10), "Поиграй со мной.");
    EXPECT_EQ(heirSoundName({.childID = 40, .lv = 5}), "child1");
    EXPECT_EQ(heirSoundName({.childID = 40, .lv = 4}), "child0");
}

TEST(InputChecks, ChatMessagesNumbersAndPasswords)
{
    // The sample with both a quote and a backslash is refused for the backslash, so that check has
    // precedence. The wide space U+3000 counts as blank.
    for (const auto& [message, refusal] : Cases{{" \u3000 ", "Заполните поле"},
                                                {"\"а\\б", "Нельзя использовать знак «\\»"},
                                                {"а\"б", "Нельзя использовать прямые кавычки"},
                                                {" привет ", ""}})
        EXPECT_EQ(checkContent(message).value_or(""), refusal);

    EXPECT_TRUE(gFunc::isLettersAndDigits("Pass09"));
    EXPECT_FALSE(gFunc::isLettersAndDigits("пароль"));
    EXPECT_TRUE(isHasSymbols("Ли:Вэй"));
    EXPECT_FALSE(isHasSymbols("Ли Вэй"));
}

} // namespace
