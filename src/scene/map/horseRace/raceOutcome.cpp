/*
 * Builds two panels over the horse race: the choice between a practice and a contest run, and the
 * result of a finished run. Each lays a dimming mask first, then a centred group with a plate and
 * a column of contents on it. Neither talks to the model; what the player decides goes out through
 * callbacks. The choice removes itself before it calls back, while the result connects its
 * callback to the mask and to Back only after a pause.
 */
#include "scene/map/horseRace/raceOutcome.hpp"

#include "engine/display/image.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"

namespace horseRace {
namespace {

constexpr Millis closableAfter = 2500;
constexpr float panelWidth = 660;

} // namespace

PracticeOffer::PracticeOffer()
{
    setName("practice");
    ui::newMaskLayer(this, 0.5f);
    const auto panel = newGroup(this, stageCenter.x, stageCenter.y);
    gUI::createPlate({.parent = panel, .kind = gUI::PlateKind::panel, .width = panelWidth, .height = 700});
    // Makes the handler of either button: `choose(true)` ends in `onPractice`, `choose(false)` in
    // `onContest`. The field is read at the tap, so the owner may set both callbacks after
    // construction.
    const auto choose = [this](bool isPractice) {
        return [this, isPractice] {
            // The callback is copied out before `removeSelf()`, since removal may destroy the
            // panel together with its fields and this handler. After that line only the local copy
            // may be touched.
            const Callback<> chosen = isPractice ? onPractice : onContest;
            removeSelf();
            chosen();
        };
    };
    const auto buttons = newGroup(panel);
    layout::row(
        {gUI::createCommonButton({.parent = buttons,
                                  .name = "practise",
                                  .text = "Пробный заезд",
                                  .btnType = gUI::Btn::jade,
                                  .onRelease = choose(true)}),
         gUI::createCommonButton({.parent = buttons, .name = "contest", .text = "Забег", .onRelease = choose(false)})},
        {.gap = 40});
    layout::column({newImage(panel, "assets/image/scene/horseRace/other/practice.png"),
                    ui::newText({.parent = panel,
                                 .text = "Пробный заезд можно пройти только один раз. Пройти его сейчас?",
                                 .size = 24,
                                 .align = Align::center,
                                 .width = panelWidth - 80}),
                    ui::newText({.parent = panel,
                                 .text = "(результат пробного заезда в рейтинг не идёт)",
                                 .size = 20,
                                 .color = gColor::muted,
                                 .align = Align::center,
                                 .width = panelWidth - 80}),
                    buttons},
                   {.gap = 26});
}

// `metres` feeds both lines of a contest result, one coin for each metre: a run of 850 shows 850
// in the distance and in the coins. A practice gets a note in place of the coins. Nothing is
// credited here, the numbers are only displayed.
RaceOutcome::RaceOutcome(Amount metres, bool isPractice, Callback<> onClosed)
{
    setName("outcome");
    gMusic().playEffect("up_bgm");
    const auto mask = ui::newMaskLayer(this, 0.6f);
    const auto panel = newGroup(this, stageCenter.x, stageCenter.y);
    gUI::createPlate({.parent = panel, .kind = gUI::PlateKind::panel, .width = panelWidth, .height = 360});
    layout::column({newImage(panel, "assets/image/scene/horseRace/other/finish.png"),
                    ui::newStrokeText({.parent = panel,
                                       .name = "metres",
                                       .text = "Пройдено: " + numlib::decimalText(metres) + " м",
                                       .size = 28,
                                       .color = gColor::yellow}),
                    isPractice ? ui::newText({.parent = panel,
                                              .text = "(это пробный заезд, его результат в рейтинг не идёт)",
                                              .size = 20,
                                              .color = gColor::red,
                                              .align = Align::center,
                                              .width = panelWidth - 80})
                               : ui::newText({.parent = panel,
                                              .name = "points",
                                              .text = "Монеты лавки +" + numlib::decimalText(metres),
                                              .size = 24,
                                              .color = gColor::green})},
                   {.gap = 22});
    // Until it can be closed, Back waits too; then it closes it as the tap does.
    gUI::holdBack(this);
    // The handler owns `onClosed`, as the constructor's parameter is gone when the 2500 ms are up.
    // The mask has no release handler from this code until then, so a tap left over from the run
    // does not skip the result.
    after(closableAfter, [this, mask, onClosed = std::move(onClosed)] {
        mask->onRelease = onClosed;
        gUI::sceneJump(this, backLevel::popup, onClosed);
    });
}

} // namespace horseRace
