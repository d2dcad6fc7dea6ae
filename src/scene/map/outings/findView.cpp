/*
 * Builds the town screen and carries an outing from the button to its result. Each second
 * refresh() lets the model regenerate and copies luck and power into the widgets. goOut() shows
 * the model's obstacle or sends a single or a quick request, and the answer leads to showOuting()
 * or showQuickOuting(). The switch between the two lives in OutingsMemo, which offerRestore()
 * consults as well. Walking and restoring share one spot on the panel, since power decides which
 * of them is visible.
 */
#include "scene/map/outings/findView.hpp"

#include "engine/display/shapes.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/celebrations/celebrations.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/guide/pictureGuide.hpp"
#include "gamelib/hud/hud.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/share/ratingPrompt.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "rules/unlocks.hpp"
#include "scene/map/outings/placePopup.hpp"
#include "scene/map/outings/quickOuting.hpp"
#include "scene/map/outings/reliefPopup.hpp"
#include "scene/map/outings/resultPopup.hpp"
#include "ui/animations.hpp"
#include "ui/checkBox.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace outings {
namespace {

constexpr float topBarY = 108;
// The panel takes whatever height the town leaves, so a change of Town::area moves and resizes it
// too.
constexpr Rect panelArea{0, Town::area.bottom, stageSize.width, stageSize.height};
// From the middle of the panel.
constexpr float luckY = -52;
constexpr float actionY = 46;
constexpr float textLeft = -335;

constexpr float coverAlpha = 0.85f;
constexpr Millis coverFade = 300;
// How long input stays blocked after the restore button is pressed.
constexpr Millis restorePause = 800;

gUI::Rules rules()
{
    return {{"Удача: ",
             "От удачи зависит, что случится на прогулке: чем она выше, тем чаще прогулка кончается выгодной "
             "встречей. Удача растёт со временем и когда вы помогаете людям в беде."},
            {"Помощь в беде: ", "Когда удача падает, её можно поднять, помогая людям в беде."}};
}

// Needs both the user's flag and a sufficient VIP level. addQuickSwitch() tests the flag again by
// itself to tell a missing level from a missing feature.
bool isQuickOpen()
{
    return userModel().oneKeyFind && player::checkLimit(player::Limit::oneKeyFind, userModel().vipLV);
}

bool isQuick()
{
    return sceneData<OutingsMemo>().isOneFind;
}

} // namespace

void FindView::create()
{
    gMusic().rePlayBGM("find");
    const auto frame =
        gUI::createScreenFrame({.parent = this, .text = "Прогулки по городу", .rules = rules(), .ruleStyle = 3});
    town = frame->content->add<Town>([this](const PlaceRow& place) { introducePlace(this, place); });
    // Created after the town to lie over it, and limited to the town's area so that the panel is
    // not darkened. It stays transparent until a quick outing.
    cover = newRect(frame->content, Town::area, gColor::black);
    cover->setAlpha(0);
    common::setNoReturn(cover);
    gUI::homeTop(frame->content)->setY(topBarY);

    const auto panel = gUI::createPlate({.parent = frame->content,
                                         .kind = gUI::PlateKind::panel,
                                         .width = panelArea.width(),
                                         .height = panelArea.height(),
                                         .x = panelArea.center().x,
                                         .y = panelArea.center().y});
    addLuck(panel);
    addActions(panel);
    addQuickSwitch(panel);
    // Writes to the stamina line, the buttons and the flowers, so addLuck() and addActions() must
    // have run.
    refresh();
    gFunc::everySecond(this, [this] { refresh(); });
    // A new day gives the day's counts and costs anew, shown in the relief's window too while it is open.
    gFunc::everyDay(this, [this] {
        // The answer is put into the model before this callback runs, so both refreshes read the
        // new state.
        model().reqEnter(whileShown([this] {
            refresh();
            if (relief)
                relief->refresh();
        }));
    });
    // std::exchange marks the guide as seen and returns the earlier mark, so it opens once for
    // this memo. If the gate was already known at login, the second operand isn't evaluated and
    // the mark stays as it was.
    if (!gHint().wasKnownAtLogin(Gate::outings) && !std::exchange(sceneData<OutingsMemo>().isFindGuide, true))
        gUI::createGuide(guidePages::outings);
}

void FindView::addLuck(Handle<Group> panel)
{
    ui::newText({.parent = panel,
                 .text = "Удача: ",
                 .size = 24,
                 .color = gColor::muted,
                 .x = textLeft,
                 .y = luckY,
                 .anchor = anchor::left});
    flowers = panel->add<LuckFlowers>(Point{-8, luckY});
    // The button stands at the origin of its own group. The breathing scale acts on that group,
    // around the button's middle, and leaves the button's own scale alone.
    const auto pulsing = newGroup(panel, 278, luckY);
    gUI::createIconButton(
        {.parent = pulsing, .name = "openRelief", .text = "Помощь", .path = artPath("relief"), .onRelease = [this] {
             // The handle is kept so that a change of day can refresh the popup while it is open.
             relief = add<ReliefPopup>(model(), [this] { refresh(); });
         }});
    animations::breathingScale(pulsing, {.hideScale = 0.9f});
}

void FindView::addActions(Handle<Group> panel)
{
    stamina = gUI::createValueLine(
        {.parent = panel, .name = "stamina", .text = "Сила: ", .size = 26, .x = textLeft, .y = actionY});
    // Gives both buttons the same size and place; refresh() must therefore keep exactly one of
    // them visible.
    const auto addButton = [&](std::string name, std::string text, gUI::Btn type, Callback<> action) {
        return gUI::createCommonButton({.parent = panel,
                                        .name = std::move(name),
                                        .text = std::move(text),
                                        .btnType = type,
                                        .size = 26,
                                        .width = 240,
                                        .height = 76,
                                        .y = actionY,
                                        .onRelease = std::move(action)});
    };
    walkButton = addButton("walk", "Прогулки", gUI::Btn::vermilion, [this] { goOut(); });
    restoreButton = addButton("restore", "Восстановить", gUI::Btn::jade, [this] { offerRestore(); });
}

// Decided once, when the view is created: a check box if quick outings are open, a note naming the
// needed level if just the level is lacking, and nothing without the flag.
void FindView::addQuickSwitch(Handle<Group> panel)
{
    constexpr float x = 240;
    if (isQuickOpen())
        ui::newCheckBox({.parent = panel,
                         .name = "quick",
                         .text = "Быстрая прогулка",
                         .isChecked = isQuick(),
                         .size = 19,
                         .x = x,
                         .y = actionY,
                         .onRelease = [](bool isChecked) { sceneData<OutingsMemo>().isOneFind = isChecked; }});
    else if (userModel().oneKeyFind)
        ui::newText({.parent = panel,
                     .text = "*Быстрая прогулка открывается с " + gFunc::vipLevel(unlock::quickOutingVip),
                     .size = 19,
                     .color = gColor::muted,
                     .width = 210,
                     .x = x,
                     .y = actionY});
}

void FindView::refresh()
{
    // Must come first, as the values below are read from what it brings up to date.
    model().regenerate();
    const int power = model().power();
    // With power left this reads like "3/5"; at 0 it turns into a countdown to the next point.
    stamina->setValue(power > 0 ? fmt::format("{}/{}", numlib::grouped(power), player::getVipConfig().physical)
                                : timelib::format(model().timeToNextPower()));
    walkButton->setVisible(power > 0);
    restoreButton->setVisible(power <= 0);
    flowers->refresh(model().luck());
}

void FindView::goOut()
{
    // An empty text means that nothing stands in the way. The check has to match the request sent
    // below, because a quick outing needs luck and resources for all its walks.
    const std::string obstacle = isQuick() ? model().obstacleToQuickOuting() : model().obstacleToOuting();
    if (!obstacle.empty())
        gUI::toast(obstacle);
    else if (isQuick())
        model().reqOneReward(whileShown([this](const std::vector<Outing>& outings) { showQuickOuting(outings); }));
    else
        model().reqReward(whileShown([this](const Outing& outing) { showOuting(outing); }));
}

void FindView::showOuting(const Outing& outing)
{
    const FindScene scene = getFindbuild(outing);
    // The shield is taken while the lambda is being made, before the scrolling starts, and
    // released when the result opens. Touches are thus held off during the whole ride through the
    // town.
    const auto showResult = [=, shield = ui::touchShield("walk through the town"), this] {
        shield.release();
        const auto result = add<ResultPopup>(outing, scene, true);
        // The wedding waits until the result is closed. The id is copied because the handler may
        // run after this lambda and its outing are gone.
        if (outing.meeting == Meeting::marries)
            result->onClosed = [wifeID = outing.wifeID] {
                gUI::marryAnimations(wifeID);
                gUI::isGameEvaluate(RatingOccasion::wifeFound);
            };
        gMusic().playEffect(outing.isWilling ? "findBeauty" : "findHouse");
        refresh();
    };
    // The steps are chained by callbacks: scroll to the place, play the effect there, then show
    // the result.
    town->scrollToBuild(scene.place, [=, this] { town->showTouchEffect(scene.place, showResult); });
}

void FindView::showQuickOuting(const std::vector<Outing>& outings)
{
    // An earlier run may still be fading the cover out, and its tween would work against the one
    // started here.
    cover->cancelTweens();
    cover->tween({.alpha = coverAlpha, .time = coverFade});
    // The lines rise across the town, where its names would be read through them.
    town->fadeLabels(false, coverFade);
    // Numbers the run so that a late end can be told apart. If run 1 ends after run 2 has begun,
    // quickRuns is 2 and run 1 leaves the cover and the labels to run 2.
    add<QuickOuting>(outings, [run = ++quickRuns, this] {
        if (run != quickRuns)
            return;
        cover->tween({.alpha = 0, .time = coverFade});
        town->fadeLabels(true, coverFade);
    });
    refresh();
}

void FindView::offerRestore()
{
    if (userModel().propNumber(staminaItem) < 1) {
        gUI::toast("Не хватает предметов");
        return;
    }
    // The next outing's button appears under the same finger.
    const auto blocker = ui::newMaskLayer(this);
    gUI::holdBack(blocker);
    // The mask is removed by time alone, whether or not the restore has been answered by then.
    blocker->after(restorePause, [blocker] { blocker.remove(); });
    // In quick mode the item is used at once; otherwise the player confirms first.
    if (isQuick())
        restore();
    else
        gUI::createItemFrame(
            {.prop = staminaItem, .text1 = "Использовать", .text2 = ", чтобы восстановить силы?", .okListener = [this] {
                 restore();
             }});
}

void FindView::restore()
{
    // Checked again because the count may have changed while the confirmation was open.
    if (userModel().propNumber(staminaItem) < 1) {
        gUI::toast("Не хватает плодов силы");
        return;
    }
    // The model has stored the new power before this runs, so the refresh brings the walk button
    // back.
    model().reqProp(whileShown([this] {
        gUI::toast("Силы уже восстановлены");
        refresh();
    }));
}

} // namespace outings
