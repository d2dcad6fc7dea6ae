#include "drive/typesettingCheck.hpp"

#include "model/names.hpp"
#include "support/engineFixture.hpp"
#include "ui/text.hpp"

namespace {

using TypesettingCheck = EngineFixture;

// A figure or a name fitted into a room too small for it is squeezed past a glance; other words may shrink further.
TEST_F(TypesettingCheck, AFigureOrANameSqueezedPastAGlanceIsAFault)
{
    const float room = measureText("Мощь: 868 322", {.size = 20}).width;
    const auto force = ui::newText({.parent = root, .text = "Мощь: 868 322 444 902", .size = 20, .fitWidth = room});
    ASSERT_LT(force->fittedSize(), 0.8f * 20);
    const std::vector<std::string> faults = drive::squeezedFaults(*force);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_THAT(faults.front(), testing::StartsWith("it is set at 6"));

    force->setText("Мощь: 868 322");
    EXPECT_EQ(drive::squeezedFaults(*force), std::vector<std::string>{});
    const auto name = ui::newText({.parent = root, .text = "ЩШЖМЩШЖМЩШЖМЩШЖМ", .size = 20, .fitWidth = room});
    name->markAsPlayersWriting();
    EXPECT_EQ(drive::squeezedFaults(*name).size(), 1u);
    const auto caption = ui::newText({.parent = root, .text = "Поменять государство", .size = 20, .fitWidth = room});
    ASSERT_LT(caption->fittedSize(), 0.8f * 20);
    EXPECT_EQ(drive::squeezedFaults(*caption), std::vector<std::string>{});
}

// Items in a list are parted by commas, and the list ends with its last count.
TEST_F(TypesettingCheck, ItemsThatRunTogetherAreAFault)
{
    const struct {
        std::string_view text;
        std::vector<std::string> faults;
    } cases[] = {
        {"Приказ о выступлении ×2 Кирпичи союза ×3 ",
         {"\"×2\" runs into the next item without a comma", "it ends in a blank after \"×3\""}},
        {"Приказ о выступлении ×2, Кирпичи союза ×3", {}},
        {"Награда: Кирпичи союза ×1\u00a0000 ", {"it ends in a blank after \"×1\u00a0000\""}},
        {"Знак царств ×1 (у вас 0)", {}},
        {"Корзина плодов ×2\nМонеты +5000", {}},
        {"★×3 Шесть секретных учений", {"\"×3\" runs into the next item without a comma"}},
    };
    const auto text = ui::newText({.parent = root});
    for (const auto& [shown, faults] : cases) {
        text->setText(std::string(shown));
        EXPECT_EQ(drive::runTogetherFaults(*text), faults) << shown;
    }
}

// A name in quotes keeps to one line, wherever the wrap falls; a quoted phrase longer than a name may wrap, and a line
// feed of the text's own parts nothing.
TEST_F(TypesettingCheck, AQuotedNamePartedByTheWrapIsAFault)
{
    const std::string task = "Получите должность «Ст. чиновник IX ранга».";
    const auto text = ui::newText({.parent = root,
                                   .text = task,
                                   .size = 24,
                                   .width = measureText("Получите должность «Ст.", {.size = 24}).width});
    // A paragraph laid out so keeps the name whole; a text set afresh is taken as it is.
    EXPECT_EQ(drive::partedQuotedNames(*text), std::vector<std::string>{});
    text->setText(task);
    ASSERT_GT(text->lineCount(), 1);
    EXPECT_EQ(drive::partedQuotedNames(*text),
              std::vector<std::string>{"a line parts the name «Ст. чиновник IX ранга»"});
    const std::string phrase = "Девиз: «Кто рано встаёт, тому и монеты в хозяйстве достаются первым».";
    for (const std::string& whole :
         {withQuotedNamesWhole(task), std::string("Получите должность\n«Ст. чиновник IX ранга»."), phrase}) {
        text->setText(whole);
        EXPECT_EQ(drive::partedQuotedNames(*text), std::vector<std::string>{}) << whole;
    }
}

// Two blanks together show a hole in the line, whether two spaces or a space beside the thin spaces about a dash; one
// blank, or a thin space on each side of a dash, does not.
TEST_F(TypesettingCheck, TwoBlanksTogetherAreAFault)
{
    const struct {
        std::string_view text;
        std::vector<std::string> faults;
    } cases[] = {
        {"Места 4–10", {}},
        {"Места  4–10", {"it sets two blanks together after \"Места\""}},
        {"5 марта, 00:00\u2009—\u20097 марта", {}},
        {"5 марта, 00:00 \u2009— 7 марта", {"it sets two blanks together after \"00:00\""}},
        {"Монеты:\u00a0 200\nОсталось:  3",
         {"it sets two blanks together after \"Монеты:\"", "it sets two blanks together after \"Осталось:\""}},
    };
    const auto text = ui::newText({.parent = root});
    for (const auto& [shown, faults] : cases) {
        text->setText(std::string(shown));
        EXPECT_EQ(drive::doubledBlanks(*text), faults) << shown;
    }
}

} // namespace
