/*
 * Holds the flow for playing many stages at once: check the day, fetch the costs, let the player
 * choose, check again, send the request and pass the outcome to the derived screen. The texts and
 * commands come from the model's grind, so the same steps serve both screens. The cost window
 * stays open from the choice until the answer arrives, and is removed here.
 */
#include "scene/map/dailyWaves/grindView.hpp"

#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "scene/map/dailyWaves/costPopup.hpp"
#include "scene/map/dailyWaves/rankPopup.hpp"

namespace dailyWaves {

// Returns true when the caller must give up its request; the notice's only button leads away from
// the screen.
bool GrindView::stopsForNewDay()
{
    if (!model().hasDayTurned())
        return false;
    gUI::showTextOption(
        {.text = model().grind.newDayNotice, .showType = gUI::ShowType::okAlone, .okListener = gUI::homeORmap});
    return true;
}

// The day is not checked here, since the ranking only reads and leaves the run as it is.
void GrindView::addRankButton(Handle<Group> parent, Point at)
{
    const auto show = [this](const Ranking& ranking) { open<RankPopup>(model().grind, ranking); };
    gUI::createIconButton({.parent = parent,
                           .name = "rank",
                           .text = "Рейтинг",
                           .path = wavesArt("rank"),
                           .width = 88,
                           .x = at.x,
                           .y = at.y,
                           .onRelease = [=, this] { model().reqRank(whileShown(show)); }});
}

Handle<Group> GrindView::addOneKeyButton(Handle<Group> parent, Point at)
{
    return gUI::createCommonButton({.parent = parent,
                                    .name = "oneKey",
                                    .text = model().grind.oneKey.title,
                                    .btnType = gUI::Btn::gold,
                                    .width = 270,
                                    .height = 60,
                                    .x = at.x,
                                    .y = at.y,
                                    .onRelease = [this] { offerOneKey(); }});
}

void GrindView::showResult(const Report& report, Callback<> onClosed)
{
    open<ReportPopup>(report)->onClosed = std::move(onClosed);
}

void GrindView::offerOneKey()
{
    if (stopsForNewDay())
        return;
    model().reqEnterOneKey(whileShown([this](const std::vector<Amount>& costs) {
        // An empty list must not reach CostPopup, which shows its first cost at once.
        if (costs.empty())
            gUI::toast(model().grind.oneKey.noneAffordable);
        else
            costPopup =
                open<CostPopup>(model(), costs, [this](int lastStage, Amount cost) { startOneKey(lastStage, cost); });
    }));
}

void GrindView::startOneKey(int lastStage, Amount cost)
{
    // Checked again because the day can turn while the cost window is open.
    if (stopsForNewDay())
        return;
    // The window stays open after this notice, so the player can choose fewer stages.
    if (cost > model().held()) {
        gUI::toast(model().grind.oneKey.tooDear);
        return;
    }
    // The hold is taken while the callback is being built, before the request goes out, and
    // released first when the answer comes. The window goes before the result is played, so the
    // two do not overlap.
    model().reqOneKeyFight(lastStage, whileShown([this, hold = gUI::holdBack("many stages")](const Outcome& outcome) {
                               hold.release();
                               costPopup.remove();
                               playOneKey(outcome);
                           }));
}

} // namespace dailyWaves
