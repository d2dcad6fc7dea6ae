#include "drive/layoutCheck.hpp"
#include "app/playFixture.hpp"
#include "engine/display/shapes.hpp"
#include "ui/layers.hpp"
#include "ui/text.hpp"

#include <algorithm>

namespace {

class LayoutCheckTest : public PlayFixture {};

// A text written over another meets it, unless a picture drawn between the two hides all of the lower one where
// they meet: a panel over the rows of a list that scrolled under it.
TEST_F(LayoutCheckTest, TextsMeetUnlessAPanelBetweenHidesTheLowerOne)
{
    play("start veteran\n");
    const struct {
        std::string_view name;
        /// The panel's span across the texts' line, none where empty; and its opacity.
        float panelLeft, panelRight, opacity;
        bool isFault;
    } cases[] = {
        {"nothing between", 0, 0, 1, true},
        {"an opaque panel", 100, 650, 1, false},
        {"a see-through panel", 100, 650, 0.3f, true},
        {"a panel over part of the meeting", 100, 330, 1, true},
    };
    for (const auto& [name, panelLeft, panelRight, opacity, isFault] : cases) {
        const auto sheet = ui::layers().popups->add<Group>();
        ui::newText({.parent = sheet,
                     .name = "lower",
                     .text = "Нижняя строка, что ушла под панель",
                     .size = 26,
                     .x = 375,
                     .y = 700});
        if (panelRight > panelLeft)
            newRect(sheet, {panelLeft, 640, panelRight, 760}, Color{0.2f, 0.1f, 0.1f, opacity});
        ui::newText({.parent = sheet,
                     .name = "upper",
                     .text = "Верхняя строка, написанная на панели",
                     .size = 26,
                     .x = 375,
                     .y = 700});
        const auto faults = drive::LayoutCheck().faults([&] { game.advance(16); });
        const bool meets = std::ranges::any_of(
            faults, [](const std::string& fault) { return fault.find("upper) overlaps") != std::string::npos; });
        EXPECT_EQ(meets, isFault) << name;
        sheet->removeSelf();
    }
}

} // namespace
