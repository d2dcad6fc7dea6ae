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

Bitmap shot()
{
    return renderer().capture(*stage().root(), stageRect, Color::rgb(0x000000));
}

// Light words on a light ground are lost; an outline or a darker ink carries them. What a popup's dimming lies over is
// not judged, nor what its window scrolls out of view.
TEST_F(ContrastCheck, FailsInkThatItsGroundSwallows)
{
    newRect(root, Rect::at({0, 0}, {500, 200}), Color::rgb(0xf4efe4));
    const auto text = ui::newText({.parent = root,
                                   .text = "Событие ещё не завершилось",
                                   .size = 26,
                                   .color = gColor::lightWhite,
                                   .x = 250,
                                   .y = 100});
    const std::vector<std::string> faults = drive::findFaintTexts(shot());
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_THAT(faults.front(), HasSubstr("\"Событие ещё не завершилось\""));
    EXPECT_LT(drive::faintestContrast(*text, shot()).value_or(99), 1.5f);

    TextStyle outlined = text->style();
    outlined.strokeWidth = 1.5f;
    outlined.strokeColor = gColor::lacquer;
    text->setStyle(outlined);
    EXPECT_EQ(drive::findFaintTexts(shot()), std::vector<std::string>{});
    outlined.strokeWidth = 0;
    outlined.color = gColor::lacquer;
    text->setStyle(outlined);
    EXPECT_EQ(drive::findFaintTexts(shot()), std::vector<std::string>{});

    text->setColor(gColor::lightWhite);
    ASSERT_EQ(drive::findFaintTexts(shot()).size(), 1u);
    const auto mask = ui::newMaskLayer(root, 0.6f);
    EXPECT_EQ(drive::findFaintTexts(shot()), std::vector<std::string>{});
    EXPECT_EQ(drive::faintestContrast(*text, shot()), std::nullopt);
}

} // namespace
