/*
 * Checks the alliance model and the sentences of its record. The model's fields are set directly
 * or through mappingEnter and then read back through traBtn, refreshIsEliteBoss and the getters.
 * An entry answer also changes the fixture's user, which the model shares. describe turns a
 * numbered record and its arguments into runs of text, and takes prices from the adopted tables.
 */
#include "scene/map/alliance/allianceViewModel.hpp"
#include "scene/map/alliance/noticeText.hpp"
#include "support/modelFixture.hpp"

#include <gtest/gtest.h>

namespace alliance {
namespace {

class AllianceModelTest : public ModelFixture {
protected:
    // The elite tab depends on this switch, so it is on for each test and turned off where its
    // absence is checked.
    AllianceModelTest() { user.isOpenEliteBoss = true; }

    std::vector<BossEntry> bosses(std::vector<std::pair<int, BossState>> entries)
    {
        std::vector<BossEntry> list;
        for (const auto& [bossLV, state] : entries)
            list.push_back({.bossLV = bossLV, .state = state});
        return list;
    }

    std::shared_ptr<AllianceViewModel> model = std::make_shared<AllianceViewModel>();
};

TEST_F(AllianceModelTest, TheBossWindowOpensOnTheEliteTabOnlyWhenNoOrdinaryBossIsAwake)
{
    using enum BossState;
    // Level 6 with no bosses gives the elite tab, 2. An awake ordinary boss gives 1 even beside an
    // awake elite, and an ordinary one still asleep gives 0, so tab 2 needs the listed ordinary
    // ones defeated.
    const struct {
        int lv;
        std::vector<std::pair<int, BossState>> list;
        int tab;
    } cases[] = {{5, {{1, defeated}, {1001, asleep}}, 0},
                 {6, {}, 2},
                 {6, {{1, defeated}, {2, defeated}, {3, asleep}, {1001, asleep}}, 0},
                 {6, {{1, defeated}, {2, awake}, {1001, awake}}, 1},
                 {6, {{1, defeated}, {2, defeated}, {1001, asleep}}, 2},
                 {6, {{1, defeated}, {1001, awake}}, 2}};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        model->allianceInfo.base.lv = each.lv;
        model->bossList = bosses(each.list);
        EXPECT_EQ(model->traBtn(), each.tab);
    }
    // Level and list are still those of the last case, which gave 2, so the switch alone accounts
    // for the 0.
    user.isOpenEliteBoss = false;
    EXPECT_EQ(model->traBtn(), 0);
}

TEST_F(AllianceModelTest, TheEliteInstanceIsReadyWhenEveryOtherIsDefeated)
{
    using enum BossState;
    model->bossList = bosses({{1, defeated}, {2, defeated}, {1001, asleep}});
    model->refreshIsEliteBoss();
    EXPECT_TRUE(model->isEliteBoss);
    // An escaped boss is not a defeated one, so it holds the elite back.
    model->bossList = bosses({{1, defeated}, {2, escaped}, {1001, asleep}});
    model->refreshIsEliteBoss();
    EXPECT_FALSE(model->isEliteBoss);
    // Too short a list says nothing.
    model->isEliteBoss = true;
    model->bossList = bosses({{1001, asleep}});
    model->refreshIsEliteBoss();
    EXPECT_TRUE(model->isEliteBoss);
}

TEST_F(AllianceModelTest, AnEntryAnswerTakesItsPartsInOrderAndTheirDefaults)
{
    model->mappingEnter(json(R"({"info": [1, "Сбор", 2], "base": [100, 500, 200, 3600, [[1, 0], [2, 2000]]]})"));
    EXPECT_EQ(model->allianceInfo.base.allianceID, 0);
    EXPECT_EQ(model->allianceInfo.base.notice, "Сбор");
    EXPECT_EQ(model->settings.allianceFightOpenLv, 3);
    EXPECT_EQ(model->settings.famousBulidViewOpenLv, 2);
    EXPECT_EQ(model->settings.buildProtectHours, 0);
    EXPECT_EQ(model->settings.needContribution.at(2), 2000);
    // 100 + 3600, the first and the fourth number of `base`.
    EXPECT_EQ(model->getExitCanEnterTime(), 3700);

    // `aBase` comes after `info`, so its missing notice empties the one of `info`.
    model->mappingEnter(json(R"({"info": [1, "Сбор", 2], "aBase": [7, "Лотос", 3]})"));
    EXPECT_EQ(model->allianceInfo.base.allianceID, 7);
    EXPECT_EQ(model->allianceInfo.base.notice, "");
    EXPECT_EQ(user.alliance.allianceName, "Лотос");
    EXPECT_TRUE(model->rights().isChangeInfo);
}

TEST_F(AllianceModelTest, TheRecordReadsAsSentences)
{
    // Joins the runs, so the wording is compared and not how it is split. The arguments must be
    // valid JSON, since the parse result is dereferenced.
    const auto read = [](int type, std::string_view args) {
        std::string text;
        for (const TextRun& run : describe(NoticeRecord{.type = type, .args = *Value::parse(args)}).texts)
            text += run.text;
        return text;
    };
    // What an argument means depends on the type: in type 5 the 2 and the 1 become posts, in type
    // 11 the text "0" or "1" picks closing or opening, and in type 9 the level 1001 picks the
    // elite sentence.
    const struct {
        int type;
        std::string_view args;
        std::string_view text;
    } cases[] = {
        {0, R"(["Сыма Цянь"])", "Сыма Цянь основывает союз"},
        {4, R"(["Сыма Цянь", 0, "Хуан Цзюнь"])", "Глава союза Сыма Цянь исключает из союза: Хуан Цзюнь"},
        {5, R"(["Ян Хао", 2, "Сыма Цянь", 1])",
         "Ян Хао получает должность «Зам. главы союза». Назначение: Глава союза Сыма Цянь"},
        {11, R"(["Сыма Цянь", "0"])", "Глава союза Сыма Цянь закрывает свободное вступление"},
        {11, R"(["Сыма Цянь", "1"])", "Глава союза Сыма Цянь открывает свободное вступление"},
        {12, R"([3])", "Вести союза: союз достиг 3-го уровня!"},
        {9, R"([5])", "Вести союза: босс 5-го уровня не выдерживает натиска союза и бежит с поля боя!"},
        {9, R"([1001])", "Вести союза: элитный босс ушёл. Посмотрите итоги боя"},
        {14, R"(["Сыма Цянь", "Ян Хао"])",
         "Сыма Цянь передаёт должность главы: Ян Хао. Поздравляем нового главу союза!"},
        {15, R"(["Сыма Цянь", "Ян Хао"])",
         "Вести союза: глава союза Сыма Цянь не заходит в игру больше 15 дней, и новым главой становится Ян Хао"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(read(each.type, each.args), each.text);

    // A boss woken for gold: the price agrees with its count, and the level is spelt as a sentence does.
    server.adopt(sampleTables(json(R"({"allianceBoss": [[3, "Упырь", 1, 100, 10, 10, 1, 500, 21]]})")));
    // The argument 2 selects the gold price, 21, at the end of the table row; since 21 ends in 1,
    // the noun is singular.
    EXPECT_EQ(read(7, R"(["Ян Хао", 2, 3])"),
              "Ян Хао будит босса 3-го уровня за 21 золотой\u00a0слиток — скорее в бой!");
    // The argument 1 selects the 500 of the same row, paid from the alliance's wealth.
    EXPECT_EQ(read(7, R"(["Ян Хао", 1, 3])"),
              "Ян Хао будит босса 3-го уровня за 500 ед. богатства союза — скорее в бой!");
}

} // namespace
} // namespace alliance
