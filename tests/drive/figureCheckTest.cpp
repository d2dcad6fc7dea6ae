#include "drive/figureCheck.hpp"
#include "engine/text/textField.hpp"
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

using FiguresOnStage = EngineFixture;

TEST_F(FiguresOnStage, AreReadInEveryTextButWhatPlayersWrote)
{
    const auto shown = ui::newText({.parent = root, .name = "wealth", .text = "Богатство: 60000"});
    ui::newText({.parent = root, .text = "Богатство: " + numlib::grouped(60000)});
    root->add<TextField>(TextFieldOptions{.area = Rect::at({}, {200, 40}), .text = "12345"});
    drive::PlayersWriting writing;
    writing.add("Ли12345");
    ui::newText({.parent = root, .text = "Ли12345 вступает в союз"});
    ui::newText({.parent = root, .name = "userID", .text = "100012"});

    const std::vector<std::string> faults = drive::findUngroupedFigures(writing);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults.front().find("/wealth"), std::string::npos) << faults.front();
    EXPECT_EQ(drive::findUngroupedFigures().size(), 2u); // nobody typed the name: the game wrote it
    shown->setText("Богатство: " + numlib::grouped(60000));
    EXPECT_TRUE(drive::findUngroupedFigures(writing).empty());
}

} // namespace
