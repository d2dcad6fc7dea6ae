#include "drive/wordingCheck.hpp"
#include "engine/text/textField.hpp"
#include "gamelib/allianceBattle/battleWording.hpp"
#include "support/engineFixture.hpp"
#include "ui/text.hpp"
#include "util/files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {

TEST(WordingCheck, FindsWhatDoesNotReadAsRussian)
{
    const struct {
        std::string_view text;
        std::string_view fault;
    } cases[] = {
        {"副本规则", "Chinese"},
        {"Поклон战况", "Chinese"},
        {"】\nНельзя участвовать", "Chinese"},
        {"Вступите в группу！", "Chinese"},
        {"ОтрядДобывается в столице", "small letter runs into a capital in \"ОтрядДобывается\""},
        {"Лю Цин ОсталосьЛю", "small letter runs into a capital"},
        {"БитваСписок повышенных", "small letter runs into a capital"},
        {"использует Боевой ,", "blank stands before"},
        {"Рейтинг :", "blank stands before"},
        {"VXСлишком длинно!", "Latin letters run together in \"VXСлишком\""},
        {"Корзина плодовx2", "Latin"},
        {"личного рейтинга1 месте", "word runs into a number in \"рейтинга1\""},
        {"Скидка: 50скидка", "number runs into a word in \"50скидка\""},
        {"100Очки", "number runs into a word"},
        {"8ед.-22ед.", "number runs into a word in \"8ед\""},
        {"Парадная мантиях1", "word runs into a number in \"мантиях1\""},
        {"Опыт знаний0", "word runs into a number"},
        {"Мл. чиновник V ранга ранга", "\"ранга\" is written twice"},
        {"Ранга ранга", "written twice"},
        {"1.[Полная казна]", "number of a list runs into its text"},
        {"Победа над змеем,Полученные баллы", "punctuation runs into the next word"},
        {"повышается на 22%!Боеспособность: 600", "punctuation runs into the next word"},
        {"7 дн.Фонд урожая", "punctuation runs into the next word"},
        {"Правила:\n2.Награда за победу", "number of a list runs into its text"},
        {"баллы трибунала -8(теряет в два раза больше баллов)", "bracket runs into a word"},
        {"Лю Цзюнь (2 Сервер)нанес урон", "bracket runs into a word"},
        {"Ли Вэй(1 Сервер)", "bracket runs into a word"},
        {"[Грабеж]Безграничная сила!", "bracket runs into a word"},
        {"Вэй Чжэн«Кулачный бой» +1", "bracket runs into a word"},
        {"Вэй Чжэн «Кулачный бой»+1", "word runs into a sign and a number"},
        {"Название союза:(Обязательно)", "punctuation runs into the next word"},
        {"6.VIP6 открывает арест", "number of a list runs into its text"},
        {"Денег-4500", "word runs into a sign and a number"},
        {"Успешно отозвано: Золотые слитки+64", "word runs into a sign and a number"},
        {"На этом этапе исключается 30  игрок", "two blanks stand between words"},
        {"B соответствие с расположением баз", "Latin letter stands for a Cyrillic one in \"B\""},
        {"Правила:\n3, во время состязания", "number of a list is followed by a comma"},
        {"Потратить Сладости наследника x1 Быстрое развитие здоровья", "phrase runs on after a count"},
        {"Использовать Приказ x2 Вернуть советника", "phrase runs on after a count"},
        {"Ваш советник Ли Бо победил 1 советников", "\"1 советников\" does not agree"},
        {"Красавица Чао Юнь проживёт здесь 3 дней.", "\"3 дней\" does not agree"},
        {"Господин потратил 22322 монет", "does not agree"},
        {"Возможность возникновения в день: 4 раз", "does not agree"},
        {"Только спустя 21 часов после вступления", "does not agree"},
        {"Советник сослан на 5 дня", "does not agree"},
        {"По окончанию события игроки могут получить награды", "\"по окончанию\" takes the prepositional case"},
        {"*По достижению ранга Ст. чиновник IX ранга можно отправлять сообщения", "prepositional case"},
        {"Героиня\nОткроется по достижению максимального уровня", "prepositional case"},
        {"По завершению задания канцелярии, вы получите щедрые награды", "prepositional case"},
    };
    for (const auto& [text, fault] : cases) {
        const auto faults = drive::wordingFaults(text);
        ASSERT_FALSE(faults.empty()) << text;
        EXPECT_NE(faults[0].find(fault), std::string::npos) << text << ": " << faults[0];
    }
}

TEST(WordingCheck, LeavesPlainRussianAlone)
{
    for (const std::string_view text : {
             "Мл. чиновник V ранга",                          // a Roman numeral on its own
             "Получено 5тыс. серебра",                        // the short form of a large number
             "Богатство: 3млрд.",                             // likewise
             "Открыто с 8ч. до 22ч.",                         // hours
             "Осталось 2д 10мин",                             // a countdown
             "Корзина плодов x2",                             // a multiple, either alphabet
             "Корзина плодов 2х",                             //
             "Потратить Приказ x1, чтобы вернуть советника?", // a sentence that goes on after a count
             "Ур.22, VIP3, №30, 1-й, 3/3",                    // signs and hyphens keep words apart
             "Лю Цин: осталось 3 попытки!",
             "ха-ха, так-так",             // a word twice across a hyphen
             "Цао Цао",                    // a name that repeats itself
             "Сила. Сила духа",            // across a full stop
             "т.е. так, 12:00",            // an abbreviation; a time
             "1. Правила, ур.22, 1.5тыс.", // a list's number apart; a level and a fraction
             "Ли Вэй принес(ла) подарок",  // a word's ending in brackets
             "Ли Вэй (1 Сервер), [Грабеж] (ур. 5)",
             "Топ-8 рейтинга, Золотые слитки +64, -4, 1-3",
             "Никнейм: Сыма Цянь   Рейтинг: 1   Баллы: 3",    // columns laid out with blanks
             "Победил 3 советников, 1 советника и 21 игрока", // an animate object
             "В течение 2 дней, не более 3 часов, после 1 победы",
             "По окончании события, по достижении ранга, к завершению стройки",
             "Осталось 1.5 дня, 21 день, 5 побед, 2 попытки, 11 раз, 12 монет",
             "",
         })
        EXPECT_TRUE(drive::wordingFaults(text).empty()) << text << ": " << drive::wordingFaults(text).at(0);
}

TEST(WordingCheck, NamesEachFaultOfOneText)
{
    EXPECT_EQ(drive::wordingFaults("战况: 100Очки и ОтрядДобывается").size(), 3u);
}

} // namespace

TEST(WordingCheck, OfferedNamesReadAsRussian)
{
    const auto names = filelib::readJson("content/names.json");
    ASSERT_TRUE(names);
    for (const char* list : {"firstNames", "epithets", "firstInitials", "secondInitials"}) {
        ASSERT_GT((*names)[list].size(), 0) << list;
        for (const Value& name : (*names)[list].items())
            EXPECT_EQ(drive::wordingFaults(name.text()), std::vector<std::string>{}) << list << ": " << name.text();
    }
}

namespace {

void collectFaults(const Value& value, const std::string& where, std::vector<std::string>& faults)
{
    // A text that begins with "=" is a formula that the tables compute, never shown.
    if (value.isText() && !value.text().starts_with('='))
        for (const std::string& fault : drive::wordingFaults(value.text()))
            faults.push_back(where + ": \"" + value.text() + "\": " + fault);
    for (const Value& item : value.items())
        collectFaults(item, where, faults);
    if (value.isRecord())
        for (const auto& [name, field] : value.fields())
            collectFaults(field, where, faults);
}

} // namespace

// The tables that the client ships and those that the development server sends hold what the screens show: names of
// items, places, titles and the lines of rules and quests.
TEST(WordingCheck, TablesReadAsRussian)
{
    std::vector<std::string> faults;
    int tables = 0;
    for (const char* folder : {"content/tables", "devserver/tables"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".json") {
                const auto table = filelib::readJson(entry.path());
                ASSERT_TRUE(table) << entry.path();
                collectFaults(*table, entry.path().string(), faults);
                ++tables;
            }
    EXPECT_GT(tables, 100);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// The stand-in art paints words too: the signs over halls and gates, the captions of pieces. A quoted text in its
// sources is what a picture will show.
TEST(WordingCheck, ArtPaintsNoChinese)
{
    const std::regex quoted("'([^']*)'");
    std::vector<std::string> faults;
    int sources = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator("art"))
        if (entry.path().extension() == ".svg") {
            const std::string source = filelib::read(entry.path()).value_or("");
            for (auto match = std::sregex_iterator(source.begin(), source.end(), quoted);
                 match != std::sregex_iterator(); ++match)
                for (const std::string& fault : drive::wordingFaults((*match)[1].str()))
                    if (fault.find("Chinese") != std::string::npos)
                        faults.push_back(entry.path().string() + ": " + (*match)[0].str());
            ++sources;
        }
    EXPECT_GT(sources, 50);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// The alliance battle's and the war's lines that only a lost, short or disbanded side shows.
TEST(WordingCheck, BattleWordingsReadAsRussian)
{
    for (const allianceBattle::BattleWording* wording : {&allianceBattle::battleWording, &allianceBattle::warWording}) {
        const auto& [participants, replay, commentary] = *wording;
        for (const std::string_view text :
             {participants.shortOfMembers, participants.battleLost, participants.disbanded, participants.noOpponent,
              replay.victory, replay.defeatShort, replay.defeat, replay.noOpponent, replay.pointsLabel,
              commentary.winnerClose, commentary.afterPoisonName, commentary.afterBagName, commentary.knockedOut,
              commentary.streakDone})
            EXPECT_EQ(drive::wordingFaults(text), std::vector<std::string>{}) << text;
        for (const std::string_view position : replay.positions)
            EXPECT_EQ(drive::wordingFaults(position), std::vector<std::string>{}) << position;
    }
}

namespace {

using PlayersWritingOnStage = EngineFixture;

// A name or a line that the player typed is the player's to word; the same fault in the game's own words is caught.
TEST_F(PlayersWritingOnStage, IsLeftAloneWhileTheGamesOwnWordsAreRead)
{
    drive::PlayersWriting writing;
    writing.add("Б4");
    writing.add(" 『К и』 ");
    writing.add("100"); // a figure stays the game's
    const auto gamesText = ui::newText({.parent = root, .text = "Б4 вступает в союз «『К и』»"});
    EXPECT_EQ(drive::findWordingFaults(writing), std::vector<std::string>{});
    EXPECT_EQ(drive::findWordingFaults().size(), 2u); // nobody typed them: the game wrote them
    gamesText->setText("Б4 вступаетВ союз, 1 слитков");
    EXPECT_EQ(drive::findWordingFaults(writing).size(), 2u);
    gamesText.remove();

    // A field shows what the player types.
    root->add<TextField>(TextFieldOptions{.area = Rect::at({}, {200, 40}), .text = "天下太平"});
    EXPECT_EQ(drive::findWordingFaults(), std::vector<std::string>{});
    ui::newText({.parent = root, .text = "天下太平"});
    EXPECT_EQ(drive::findWordingFaults().size(), 1u);
}

} // namespace
