#include "drive/emptyCheck.hpp"
#include "app/playFixture.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "ui/layers.hpp"
#include "ui/text.hpp"

namespace {

class EmptyCheckTest : public PlayFixture {};

// A list passes while it shows a row, or while a line inside its window says that it has none; neither a title over the
// list nor a line of the screen beneath its frame counts, and a strip too small to be read as a list passes.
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
        bool isFault;
    } cases[] = {
        {"rows", 3, "", 400, false, false},
        {"no rows, no notice", 0, "", 400, false, true},
        {"no rows, a notice", 0, "Пока никого нет", 400, false, false},
        {"no rows, a line of the screen beneath", 0, "", 400, true, true},
        {"a strip too small to be a list", 0, "", 30, false, false},
    };
    for (const auto& [name, rows, notice, height, hasLineBeneath, isFault] : cases) {
        const auto beneath = ui::layers().popups->add<Group>();
        if (hasLineBeneath)
            ui::newText({.parent = beneath, .text = "Строка экрана под списком", .x = 375, .y = 400});
        const auto sheet = ui::layers().popups->add<Group>();
        ui::newText({.parent = sheet, .text = "Список", .size = 26, .x = 375, .y = 280});
        gUI::createRowView({.parent = sheet,
                            .name = "fixture",
                            .text = notice,
                            .area = {100, 300, 650, 300 + height},
                            .rowNum = rows,
                            .rowHeight = 100,
                            .createItemFunc = [](Handle<Group> row, int index) {
                                ui::newText({.parent = row, .text = fmt::format("Строка {}", index + 1)});
                            }});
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
