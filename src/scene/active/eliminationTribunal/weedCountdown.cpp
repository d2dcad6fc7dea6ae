/*
 * Draws the strip and once a second sets its two texts from the phase that the view model reports.
 * It remembers the phase and outTime of the last refresh, and runs onZero when they change.
 */
#include "scene/active/eliminationTribunal/weedCountdown.hpp"

#include "engine/display/image.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "model/timelib.hpp"
#include "scene/active/eliminationTribunal/tribunalLooks.hpp"
#include "scene/active/eliminationTribunal/tribunalTexts.hpp"
#include "ui/text.hpp"

namespace elimination {

WeedCountdown::WeedCountdown(const JueDiYaMenViewModel& model, Callback<> onZero)
    : model(model), onZero(std::move(onZero))
{
    setName("weedCountdown");
    newImage(this, artPath("strip"));
    countdown = ui::newStrokeText({.parent = this, .name = "countdown", .size = 26, .y = -14});
    phaseText = ui::newStrokeText({.parent = this, .name = "phaseLine", .size = 20, .color = gColor::golden, .y = 18});
    refreshDownFun();
    gFunc::everySecond(this, [this] { refreshDownFun(); });
}

void WeedCountdown::refreshDownFun()
{
    const std::optional<PhaseInfo> phase = model.getWeedNumTime();
    countdown->setText(countdownLabel(phase) + timelib::format(std::max<Seconds>(phase ? phase->left : 0, 0)));
    phaseText->setText(phaseLine(phase));
    // Leaves out `left`, so that the falling count alone is no move.
    const std::optional<std::pair<Phase, Seconds>> now =
        phase ? std::optional(std::pair(phase->phase, phase->outTime)) : std::nullopt;
    // The first refresh fires nothing, as `shown` is still empty, and neither does a move out of
    // Phase::over.
    const bool counted = shown && shown->first != Phase::over;
    const bool hasMoved = shown && now != shown;
    // Stored before onZero runs, so a refresh from inside it finds no second move.
    shown = now;
    if (hasMoved && counted && onZero)
        onZero();
}

} // namespace elimination
