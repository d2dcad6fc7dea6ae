/*
 * Builds the controls for the luck to keep up and for the resources that may pay for it. Slider
 * and round buttons hand their change to the model, then text and slider are set again from what
 * the model accepted. The two check boxes report their states together. The panel keeps a
 * reference to the model, which must outlive it.
 */
#include "scene/map/outings/autoReliefPanel.hpp"

#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/slider.hpp"
#include "ui/checkBox.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <cmath>

namespace outings {
namespace {

constexpr float panelHeight = 190;
constexpr float rowStep = 60;
// The slider ends 215 from the middle and a button's near edge lies at 262 - 27 = 235, which
// leaves a gap of 20.
constexpr float stepperX = 262;

} // namespace

AutoReliefPanel::AutoReliefPanel(FindViewModel& model, float width) : model(model)
{
    setName("auto");
    gUI::createPlate({.parent = this, .kind = gUI::PlateKind::well, .width = width, .height = panelHeight});
    addThreshold();
    coins = addPayer("coins", "Монетами: ", Resource::money, -142);
    food = addPayer("food", "Продовольствием: ", Resource::food, 172);
    // Fills the text and the slider, so it must follow addThreshold, which creates them.
    refreshAutoLuck();
}

void AutoReliefPanel::addThreshold()
{
    threshold = gUI::createValueLine({.parent = this,
                                      .name = "threshold",
                                      .text = "Поддерживать удачу: ",
                                      .size = 24,
                                      .valueColor = gColor::golden,
                                      .y = -rowStep,
                                      .anchor = anchor::center});
    slider = gUI::newSlider({.parent = this, .width = 430, .listener = [this](float position) {
                                 // Rounds up to a whole unit: 41.2 becomes 42. The far left gives
                                 // 0, which the model raises to 1, and the refresh then moves the
                                 // slider to the accepted value.
                                 model.setAutoLuck(static_cast<int>(std::ceil(position * ordinaryLuck)));
                                 refreshAutoLuck();
                             }});
    for (const int by : {-1, 1})
        gUI::createRoundButton({.parent = this,
                                .glyph = by < 0 ? gUI::Glyph::minus : gUI::Glyph::plus,
                                .diameter = 54,
                                .x = static_cast<float>(by) * stepperX,
                                .onRelease = [by, this] {
                                    model.stepAutoLuck(by);
                                    refreshAutoLuck();
                                }});
}

Handle<ui::CheckBox> AutoReliefPanel::addPayer(std::string name, std::string text, Resource resource, float x)
{
    // The box stands after its caption, which ends in a colon.
    const auto caption = ui::newText({.parent = this, .text = std::move(text), .size = 21});
    const auto box =
        ui::newCheckBox({.parent = this,
                         .name = std::move(name),
                         .isChecked = paysWith(model.autoType(), resource),
                         .onRelease = [this](bool) { model.setAutoType(coins->isChecked(), food->isChecked()); }});
    layout::row({caption, box}, {.gap = 4, .x = x, .y = rowStep});
    return box;
}

void AutoReliefPanel::refreshAutoLuck()
{
    threshold->setValue(numlib::grouped(model.autoLuck()));
    // The cast keeps this from being an integer division, which would give 0 for everything below
    // ordinaryLuck.
    slider->setValue(static_cast<float>(model.autoLuck()) / ordinaryLuck);
}

} // namespace outings
