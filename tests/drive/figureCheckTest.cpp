#include "drive/figureCheck.hpp"
#include "drive/shownFigures.hpp"
#include "engine/text/textField.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "support/engineFixture.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <gtest/gtest.h>

namespace {

TEST(FigureCheck, FindsFiguresOfFiveDigitsOrMoreWrittenInOneRun)
{
    const struct {
        std::string_view text;
        std::vector<std::string> ungrouped;
    } cases[] = {
        {"Богатство: 60000", {"60000"}},
        {"Наносит 1800000 ед. урона", {"1800000"}},
        {"18030/58000", {"18030", "58000"}},
        {"+264164", {"264164"}},
        {"10000+: Лотос", {"10000"}},
        {"Опыт: 12345,5", {"12345"}},
        {"-12345", {"12345"}},
        {"Монеты −12345", {"12345"}},
        // Written as the house writes them, or too short to group.
        {"Богатство: 60\u00a0000", {}},
        {"1\u00a0800\u00a0000/2\u00a0000\u00a0000", {}},
        {"9999", {}},
        {"1,23 млн", {}},
        // Dates and times.
        {"05.03.2024 09:00:04", {}},
        {"23:59:48", {}},
        // Identifiers and codes.
        {"Номер игрока: 100037", {}},
        {"Лю Цзюнь (Номер: 200001)", {}},
        {"Номер главы отряда: 100030", {}},
        {"ID игрока: 100037", {}},
        {"Сыма Цянь (Сервер 1, 100037)", {}},
        {"Сыма Цянь (Сервер\u00a01, 100037)", {}},
        {"Группа ВКонтакте: 12345678", {}},
        {"Код: VIP12345", {}},
        {"item_100000", {}},
        // An identifier's mark does not reach the figures after it.
        {"Номер: 7, сила: 12345", {"12345"}},
        {"(Сервер 1, 100037) Урон: 123456", {"123456"}},
    };
    for (const auto& [text, ungrouped] : cases)
        EXPECT_EQ(drive::ungroupedFigures(text), ungrouped) << text;
}

TEST(FigureCheck, FindsAShortenedFigureWithItsUnitJoined)
{
    const struct {
        std::string_view text;
        std::vector<std::string> joined;
    } cases[] = {
        {"Влияние: 1,19млн", {"1,19млн"}},
        {"18тыс.", {"18тыс."}},
        {"2млрд/5млн", {"2млрд", "5млн"}},
        {"1,19\u00a0млн", {}},
        {"1 млрд", {}},
        {"тыс. лет", {}},
    };
    for (const auto& [text, joined] : cases)
        EXPECT_EQ(drive::joinedUnits(text), joined) << text;
}

// The figure that a screen shows against the server's: a loss is read below nothing, whether the number helpers wrote
// its minus sign or a record's text put a hyphen for it, but a hyphen that joins a figure to a word takes no sign.
TEST(FigureCheck, ReadsTheLastFigureWithItsSign)
{
    const struct {
        std::string_view text;
        std::optional<Amount> figure;
    } cases[] = {
        {"Баллы трибунала −4", -4},
        {"Монеты −4\u00a0500", -4500},
        {"−5", -5},
        {"Счёт: -12", -12},
        {"Баллы +64", 64},
        {"Кампания: 66-1", 1},
        {"Богатство: 12\u00a0480", 12480},
        {"Без рейтинга", std::nullopt},
    };
    for (const auto& [text, figure] : cases)
        EXPECT_EQ(drive::lastNumberIn(text), figure) << text;
}

using FiguresOnStage = EngineFixture;

TEST_F(FiguresOnStage, AreReadInDigitPicturesAsTheyAreDrawn)
{
    const auto wealth = gUI::createNumImg({.parent = root, .name = "wealth", .text = "264164"});
    EXPECT_EQ(drive::findUngroupedFigures().size(), 1u);
    wealth->setText(numlib::grouped(264164));
    EXPECT_EQ(wealth->drawn(), "264\u00a0164");
    EXPECT_TRUE(drive::findUngroupedFigures().empty());
    wealth->setText(numlib::Y(1'190'000));
    EXPECT_EQ(wealth->drawn(), "1,19\u00a0млн");
    EXPECT_TRUE(drive::findUngroupedFigures().empty());
}

TEST_F(FiguresOnStage, AreReadInEveryTextButWhatPlayersWrote)
{
    const auto shown = ui::newText({.parent = root, .name = "wealth", .text = "Богатство: 60000"});
    ui::newText({.parent = root, .text = "Богатство: " + numlib::grouped(60000)});
    root->add<TextField>(TextFieldOptions{.area = Rect::at({}, {200, 40}), .text = "12345"});
    drive::PlayersWriting writing;
    writing.add("Ли12345");
    ui::newText({.parent = root, .text = "Ли12345 вступает в союз"});
    ui::newText({.parent = root, .name = "userID", .text = "100012"});
    // Typed as a name of digits alone, it is the player's wherever it is shown back: whole, as an heir's, or after its
    // label, as a squad's. Digits that nobody typed are the game's figure.
    writing.add("100001");
    // Nothing typed, or blanks alone, stand for no text.
    writing.add("");
    writing.add("  ");
    ui::newText({.parent = root, .name = "heirName", .text = "100001"});
    ui::newText({.parent = root, .name = "squadName", .text = "Название отряда: 100001"});
    const auto given = ui::newText({.parent = root, .name = "given", .text = "Подарено: 100002"});

    const std::vector<std::string> faults = drive::findUngroupedFigures(writing);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("/wealth"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("/given"), std::string::npos) << faults[1];
    EXPECT_EQ(drive::findUngroupedFigures().size(), 5u); // nobody typed the names: the game wrote them
    given->removeSelf();
    shown->setText("Богатство: " + numlib::grouped(60000));
    EXPECT_TRUE(drive::findUngroupedFigures(writing).empty());
}

} // namespace
