#include "drive/emptyCheck.hpp"
#include "app/playFixture.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "ui/layers.hpp"
#include "ui/text.hpp"

namespace {

class EmptyCheckTest : public PlayFixture {};

// A list passes while it shows a row, or while a line inside its window says that it has none; neither a title over the
// list nor a line of the screen beneath its frame counts, and a strip too small to be read as a list passes. A list may
// name the line outside it that says why it is empty, which must then be shown, or name itself when nothing is said.
TEST_F(EmptyCheckTest, AListWithoutRowsMustSaySo)
{
    play("start veteran\n");
    const struct {
        std::string_view name;
        int rows;
        std::string notice;
        /// The list's height; a title stands above its window.
        float height;
        /// Drawn before the list's own group, in its window.
        bool hasLineBeneath;
        /// What the list declares of its emptiness.
        std::string saidBy;
        bool isFault;
    } cases[] = {
        {"rows", 3, "", 400, false, "", false},
        {"no rows, no notice", 0, "", 400, false, "", true},
        {"no rows, a notice", 0, "Пока никого нет", 400, false, "", false},
        {"no rows, a line of the screen beneath", 0, "", 400, true, "", true},
        {"a strip too small to be a list", 0, "", 30, false, "", false},
        {"no rows, the title above named", 0, "", 400, false, "heading", false},
        {"no rows, a line named that is not shown", 0, "", 400, false, "closed", true},
        {"no rows, left empty by the screen", 0, "", 400, false, "fixture", false},
    };
    for (const auto& [name, rows, notice, height, hasLineBeneath, saidBy, isFault] : cases) {
        const auto beneath = ui::layers().popups->add<Group>();
        if (hasLineBeneath)
            ui::newText({.parent = beneath, .text = "Строка экрана под списком", .x = 375, .y = 400});
        const auto sheet = ui::layers().popups->add<Group>();
        ui::newText({.parent = sheet, .name = "heading", .text = "Список", .size = 26, .x = 375, .y = 280});
        const auto list =
            gUI::createRowView({.parent = sheet,
                                .name = "fixture",
                                .text = notice,
                                .area = {100, 300, 650, 300 + height},
                                .rowNum = rows,
                                .rowHeight = 100,
                                .createItemFunc = [](Handle<Group> row, int index) {
                                    ui::newText({.parent = row, .text = fmt::format("Строка {}", index + 1)});
                                }});
        list->emptySaidBy = saidBy;
        game.advance(16);
        const auto faults = drive::findEmptyLists();
        EXPECT_EQ(faults, isFault ? std::vector<std::string>{"empty list #popups/fixture says nothing"}
                                  : std::vector<std::string>{})
            << name;
        sheet->removeSelf();
        beneath->removeSelf();
    }
}

} // namespace
