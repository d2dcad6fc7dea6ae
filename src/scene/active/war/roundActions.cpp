/*
 * Holds the actions shared by rows of rounds: opening a battle's replay or its plain result,
 * letting claimed points rise, and adding the button that claims them. Their follow-ups run in
 * callbacks, after the calls have returned.
 */
#include "scene/active/war/roundActions.hpp"

#include "gamelib/allianceBattle/battleScreens.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "scene/active/war/roundResult.hpp"
#include "ui/animations.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"

namespace war {
namespace {

constexpr float claimRise = 50;
constexpr Millis claimTime = 500;
constexpr float pointsHeight = 52;

} // namespace

void watchRound(Handle<Group> page, WarViewModel& model, const WatchedRound& round)
{
    // The reply comes after this function may have returned, so `round` is captured by value.
    // `model` is captured by reference and has to outlive the request.
    model.reqFightPlayback(round.matchID, page->whileShown([page, &model, round](int kind) {
        // Kind 2 leads to the plain result; any other kind opens the replay.
        if (kind == 2) {
            createRoundResult(page, model, {.result = round.result, .isBye = round.isBye});
            return;
        }
        const bool isSkip = model.isFirstLookCombat(round.tip.warID) == 1;
        allianceBattle::doPlay(allianceBattle::createBattleReplay(
                                   page, {.model = &model, .wording = &allianceBattle::warWording, .isSkip = isSkip}),
                               0);
    }),
                           round.shownFirst);
}

void risePoints(Handle<Group> row, Handle<Group> page, RisingPoints points, Callback<> then)
{
    // The mask lies on the whole page while the text rises in the row, so other rows are covered
    // too until the animation ends.
    auto mask = ui::newMaskLayer(page, points.maskAlpha);
    auto rise = ui::newStrokeText({.parent = row,
                                   .name = "pointsRise",
                                   .text = std::move(points.text),
                                   .size = 26,
                                   .color = points.color,
                                   .x = points.at.x,
                                   .y = points.at.y});
    animations::upToDisappera(rise,
                              {.y = claimRise, .time = claimTime, .onComplete = row->whileShown([mask, rise, then] {
                                   // The mask and the text are gone before `then` runs, so it may
                                   // rebuild the row.
                                   mask->removeSelf();
                                   rise->removeSelf();
                                   then();
                               })});
}

void addPointsButton(Handle<Group> parent, Point at, float width, bool hasDot, Callback<> onClaim)
{
    gUI::createCommonButton({.parent = parent,
                             .name = "points",
                             .text = "Получить монеты",
                             .btnType = gUI::Btn::gold,
                             .size = 18,
                             .width = width,
                             .height = pointsHeight,
                             .x = at.x,
                             .y = at.y,
                             .onRelease = std::move(onClaim)});
    // The dot sits 10 in from the button's right edge and 4 below its top: for a width of 200 that
    // is 90 right of the centre and 22 above it. It is set on the parent, so its place is in the
    // parent's coordinates.
    if (hasDot)
        gUI::setRedDot(parent, true, Point{at.x + width / 2 - 10, at.y - pointsHeight / 2 + 4});
}

} // namespace war
