#include "drive/contrastCheck.hpp"

#include "engine/display/shapes.hpp"
#include "engine/display/stage.hpp"
#include "engine/render/renderer.hpp"
#include "support/engineFixture.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"

using testing::HasSubstr;

namespace {

using ContrastCheck = EngineFixture;

// Light words on a light ground are lost; an outline or a darker ink carries them. What a popup's dimming lies over is
// not judged, nor what a picture hides.
TEST_F(ContrastCheck, FailsInkThatItsGroundSwallows)
{
    newRect(root, Rect::at({0, 0}, {500, 200}), Color::rgb(0xf4efe4));
    const auto text = ui::newText({.parent = root,
                                   .text = "Событие ещё не завершилось",
                                   .size = 26,
                                   .color = gColor::lightWhite,
                                   .x = 250,
                                   .y = 100});
    const std::vector<std::string> faults = drive::findFaintTexts();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_THAT(faults.front(), HasSubstr("\"Событие ещё не завершилось\""));
    EXPECT_LT(drive::faintestContrast(*text).value_or(99), 1.5f);

    TextStyle outlined = text->style();
    outlined.strokeWidth = 1.5f;
    outlined.strokeColor = gColor::lacquer;
    text->setStyle(outlined);
    EXPECT_EQ(drive::findFaintTexts(), std::vector<std::string>{});
    outlined.strokeWidth = 0;
    outlined.color = gColor::lacquer;
    text->setStyle(outlined);
    EXPECT_EQ(drive::findFaintTexts(), std::vector<std::string>{});

    text->setColor(gColor::lightWhite);
    ASSERT_EQ(drive::findFaintTexts().size(), 1u);
    const auto mask = ui::newMaskLayer(root, 0.6f);
    EXPECT_EQ(drive::findFaintTexts(), std::vector<std::string>{});
    mask->removeSelf();
    // A paper laid over the words, nearly of their colour, hides them: they are not there to be read.
    const auto paper = newRect(root, Rect::at({0, 50}, {500, 100}), Color::rgb(0xfbf0de));
    EXPECT_EQ(drive::faintestContrast(*text), std::nullopt);
    EXPECT_EQ(drive::findFaintTexts(), std::vector<std::string>{});
}

// Letters are read against what lies right around them: the ground, or their outline where they have one. Pale
// letters are lost over a pale plate or the pale half of a striped one; an outline that stands out from them carries
// them over either, and one as pale as they are does not. The bottom menu's light names with a dark rim read over its
// dark bar, though the rim is as dark as the bar.
TEST_F(ContrastCheck, ReadsLettersAgainstTheirOutlineOrTheirGround)
{
    const Color dark = Color::rgb(0x381f1a), pale = Color::rgb(0xede5d1), black = Color::rgb(0x000000);
    const struct {
        std::string_view name;
        Color ground;
        bool isStriped;
        float outline;
        Color outlineColor;
        bool isFault;
    } cases[] = {
        {"on a dark plate", dark, false, 0, {}, false},
        {"on a pale plate", pale, false, 0, {}, true},
        {"on pale and dark stripes", dark, true, 0, {}, true},
        {"outlined in black on the stripes", dark, true, 2, black, false},
        {"outlined as pale as the letters", pale, false, 2, Color::rgb(0xe6e0cc), true},
    };
    for (const auto& [name, ground, isStriped, outline, outlineColor, isFault] : cases) {
        const auto sheet = root->add<Group>();
        newRect(sheet, Rect::at({0, 0}, {600, 200}), ground);
        if (isStriped)
            for (float left = 0; left < 600; left += 60)
                newRect(sheet, Rect::at({left, 0}, {30, 200}), pale);
        ui::newText({.parent = sheet,
                     .text = "Войско ещё не подошло к полю",
                     .size = 26,
                     .color = gColor::lightWhite,
                     .strokeColor = outlineColor,
                     .offset = outline > 0 ? std::optional(outline) : std::nullopt,
                     .x = 300,
                     .y = 100});
        EXPECT_EQ(drive::findFaintTexts().size(), isFault ? 1u : 0u) << name;
        sheet->removeSelf();
    }
    newRect(root, Rect::at({0, 0}, {600, 200}), gColor::lacquer);
    ui::newStrokeText({.parent = root,
                       .text = "Сумка",
                       .size = 20,
                       .color = gColor::color3,
                       .isBold = true,
                       .offset = 2,
                       .x = 300,
                       .y = 100});
    EXPECT_EQ(drive::findFaintTexts(), std::vector<std::string>{});
    // A veil over them, as a spotlight's dimming, mutes them on purpose, though their dark rim still shows.
    newRect(root, Rect::at({0, 0}, {600, 200}), Color{0, 0, 0, 0.5f});
    EXPECT_EQ(drive::findFaintTexts(), std::vector<std::string>{});
}

} // namespace
