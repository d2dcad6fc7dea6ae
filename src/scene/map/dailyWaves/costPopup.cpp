/*
 * Lets the player pick an end stage by slider or by the round buttons, and shows what the run up
 * to it costs. Both ways end in choose(), which keeps the index into the costs and redraws the
 * marker and the cost line from it. The start button turns that index into a stage number and
 * hands it over with its cost. Nothing is refused here: a cost beyond what is held only changes
 * colour.
 */
#include "scene/map/dailyWaves/costPopup.hpp"

#include "gamelib/awards/resourcePlate.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/slider.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

namespace dailyWaves {
namespace {

constexpr int level = 7;
constexpr float purseY = 26;
constexpr float promptY = 84;
constexpr float markerY = 144;
constexpr float sliderY = 196;
constexpr float stepX = 270;
constexpr float costY = 262;
constexpr float buttonY = 338;
constexpr Color affordable = Color::rgb(0x5cd603);

} // namespace

CostPopup::CostPopup(const GrindViewModel& model, std::vector<Amount> offered, Callback<int, Amount> onStart)
    : WindowPopup({.name = "costs", .text = model.grind.oneKey.title, .level = level, .height = 400}),
      model(model),
      costs(std::move(offered))
{
    gUI::createResourcePlate({.parent = content, .resource = model.grind.currency, .width = 250, .y = purseY});
    ui::newText({.parent = content, .text = model.grind.oneKey.prompt, .size = 24, .y = promptY});
    marker = gUI::createPlate({.parent = content,
                               .name = "stage",
                               .kind = gUI::PlateKind::chosen,
                               .size = 24,
                               .width = 84,
                               .height = 46,
                               .y = markerY});
    // The share is cut down to a whole index: with five costs, 0.6 gives 2.4 and so index 2, and
    // the last index is reached only at the full share.
    slider = gUI::newSlider({.parent = content, .width = 460, .y = sliderY, .listener = [this](float share) {
                                 choose(static_cast<int>(share * static_cast<float>(lastIndex())));
                             }});
    for (const int by : {-1, 1})
        gUI::createRoundButton({.parent = content,
                                .glyph = by < 0 ? gUI::Glyph::minus : gUI::Glyph::plus,
                                .diameter = 56,
                                .x = stepX * static_cast<float>(by),
                                .y = sliderY,
                                .onRelease = [=, this] { step(by); }});
    costLine = ui::newText({.parent = content, .name = "cost", .size = 24, .fitWidth = area().width(), .y = costY});
    // this->model is the member; a plain model would be the constructor's parameter, captured by
    // value. The choice is read on release, so at stage 12 with index 3 the callback gets stage 15
    // and the fourth cost.
    gUI::createCommonButton({.parent = content,
                             .name = "start",
                             .text = model.grind.oneKey.action,
                             .width = 260,
                             .y = buttonY,
                             .onRelease = [=, this] { onStart(this->model.run().stage + chosen, costs[chosen]); }});
    // Comes last because it uses the slider, the marker and the cost line.
    choose(0);
}

void CostPopup::step(int by)
{
    const int index = std::clamp(chosen + by, 0, lastIndex());
    // With a single cost the last index is 0, and the lower bound of 1 keeps this from dividing by
    // zero. The slider moves before choose(), which reads the knob's position; choose() then gets
    // the exact index, not one cut down from a share.
    slider->setValue(static_cast<float>(index) / static_cast<float>(std::max(lastIndex(), 1)));
    choose(index);
}

void CostPopup::choose(int index)
{
    chosen = index;
    marker->setText(std::to_string(model.run().stage + chosen));
    marker->setX(slider->find("knob")->x());
    costLine->setRuns({{model.grind.oneKey.costCaption, gColor::muted},
                       {russian::withHeld(numlib::Y(costs[chosen]), numlib::Y(model.held())),
                        costs[chosen] <= model.held() ? affordable : gColor::warning}});
}

} // namespace dailyWaves
