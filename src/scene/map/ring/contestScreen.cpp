/*
 * Draws two mirrored halves of one screen, side 1 on the left and side 2 on the right, and keeps
 * them in step with the RingViewModel. The constructor builds the fixed pieces, fills both
 * supporter lists and starts a one-second clock that reads the phase. Backing a side runs from
 * support through the dispatch popup to a fresh model request, after which refreshLists rebuilds
 * both lists. Drawing the player's own row is what turns the support buttons into marks. Once the
 * phase is neither running nor settling, tick opens the final standings and closes this screen, a
 * single time.
 */
#include "scene/map/ring/contestScreen.hpp"

#include "engine/display/image.hpp"
#include "gamelib/chat/chat.hpp"
#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "scene/map/ring/dispatchPopup.hpp"
#include "scene/map/ring/facing.hpp"
#include "scene/map/ring/ringArt.hpp"
#include "scene/map/ring/ringTexts.hpp"
#include "scene/map/ring/ringView.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace ring {
namespace {

// These positions count from the stage's top left corner, with y growing downward; the stage group
// made in the constructor is shifted to suit them.
constexpr float figureY = 360;
constexpr float sideX = 200;
constexpr float plateY = 560;
constexpr float supportY = 250;
constexpr float headY = 640;
constexpr float listTop = 670, listBottom = 1180;
constexpr float listWidth = 345;
// Row pictures are drawn 6 lower than this, which leaves a gap between neighbours. The list area
// is 1180 - 670 = 510 high, so a little under five rows fit at once.
constexpr float rowHeight = 104;
constexpr float phaseY = 1215;
constexpr Millis dispatchLightTime = 1600;
// A bubble stays 3000 and fades for 700, so it is gone by 3700, well before the next taunt at
// 6000. The glow effect lasts 1200 of its 3000 pace.
constexpr Millis firstTaunt = 1000, tauntPace = 6000, tauntShown = 3000, glowPace = 3000;
constexpr Color ownColor = Color::rgb(0xfff950);

// Side 2 mirrors side 1: on a stage 750 wide the centres are 200 and 550.
float sideCentre(int team)
{
    return team == 1 ? sideX : stageSize.width - sideX;
}

// Gives the left edge of the list, not its middle; callers that place a centred piece add
// listWidth / 2.
float listLeft(int team)
{
    return team == 1 ? 20 : stageSize.width - 20 - listWidth;
}

/// The place, the nickname and server, and the value under its label.
void fillRow(Handle<Group> row, const std::string& place, const std::string& nickName, int areaType, Amount value,
             std::string_view label, Color color)
{
    // Positions in a row count from its middle, so -listWidth / 2 is the left edge and the place
    // is centred 34 inside it.
    ui::newStrokeText(
        {.parent = row, .name = "place", .text = place, .size = 30, .color = color, .x = -listWidth / 2 + 34});
    ui::newText({.parent = row,
                 .name = "nickName",
                 .text = nickName,
                 .size = 20,
                 .color = color,
                 .isBold = true,
                 .fitWidth = 180,
                 .x = -listWidth / 2 + 70,
                 .y = -28,
                 .anchor = anchor::left});
    // Anchored on the right at 156.5, while the nickname starts at -102.5 and is fitted to 180,
    // ending by 77.5. That leaves 79 for the server's name; a wider nickname limit would eat into
    // it.
    ui::newText({.parent = row,
                 .text = "(" + gFunc::getPlatString(areaType) + ")",
                 .size = 18,
                 .color = color,
                 .x = listWidth / 2 - 16,
                 .y = -28,
                 .anchor = anchor::right});
    ui::newText({.parent = row,
                 .name = "value",
                 .text = fmt::format("{}:\n{}", label, numlib::grouped(value)),
                 .size = 18,
                 .color = color,
                 .x = -listWidth / 2 + 70,
                 .y = 16,
                 .anchor = anchor::left});
}

} // namespace

// The order of the steps matters. The lists group must exist before addSide, which finds the stage
// as its parent; the buttons and marks must exist before refreshLists, because drawing the
// player's own row switches them; and phaseText must exist before the first tick writes to it.
ContestScreen::ContestScreen(RingViewModel& model, RingView& view)
    : Popup({.level = levels::contest, .dim = 0.5f}), model(model), view(view)
{
    setName("contest");
    const Variant& variant = variantOf(model.kind());
    newImageRect(panel, artPath(variant.contestBackground, ".jpg"), stageSize);
    // The panel's origin is the middle of the stage, so subtracting stageCenter.y puts the title
    // 64 below the top edge.
    newImage(panel, artPath(variant.title), 0, 64 - stageCenter.y);
    gUI::createRoundButton(
        {.parent = panel, .x = stageSize.width / 2 - 50, .y = 64 - stageCenter.y, .onRelease = [this] { dismiss(); }});
    // Shifting this group by half the stage lets its children use coordinates from the top left
    // corner.
    const auto stage = newGroup(panel, -stageCenter.x, -stageCenter.y);
    lists = newGroup(stage);
    bubbles = newGroup(stage);
    for (const int team : {1, 2})
        addSide(team);
    const auto versus = newImage(stage, artPath("versus"), stageCenter.x, figureY);
    animations::upDownAction(versus);
    newImage(stage, artPath("phasePlate"), stageCenter.x, phaseY);
    phaseText = ui::newStrokeText({.parent = stage, .name = "phase", .size = 24, .x = stageCenter.x, .y = phaseY});
    multiUI::chatSystem({.parent = stage, .activeType = model.activeType, .areaType = crossServer::loginArea()});
    refreshLists();
    // Called once by hand so that the time is shown at once and not only after the timer's first
    // second.
    tick();
    phaseTimer = every(1000, [this] { tick(); });
    // Character 1 speaks at 1000, character 2 at 7000, character 1 again at 13000. The inner
    // lambda keeps its own copy of next between calls, hence mutable, and 3 - next flips it
    // between 1 and 2.
    after(firstTaunt, [this] {
        taunt(1);
        int next = 2;
        bubbles->every(tauntPace, [this, next]() mutable {
            taunt(next);
            next = 3 - next;
        });
    });
}

// Adds what stays for the whole life of the screen: figure, name plate, button, mark and list
// heading. Supporter rows are left to addList, since they are rebuilt.
void ContestScreen::addSide(int team)
{
    const Handle<Group> stage = lists->parent();
    const Variant& variant = variantOf(model.kind());
    // The stand named here is the side of the stage, not the way the character looks;
    // getDirectionRole mirrors the picture where needed so that both face the middle.
    getDirectionRole({.parent = stage,
                      .kind = model.kind(),
                      .id = model.characterOf(team),
                      .directionNow = team == 1 ? Stand::left : Stand::right,
                      .scaleX = variant.figureScale * 0.7f,
                      .scaleY = variant.figureScale * 0.7f,
                      .x = sideCentre(team),
                      .y = figureY});
    createNamePlate(stage, model.nameOf(team), sideCentre(team), plateY);
    const float edgeX = team == 1 ? 64 : stageSize.width - 64;
    const auto button = gUI::createIconButton({.parent = stage,
                                               .name = fmt::format("support{}", team),
                                               .text = "Поддержать",
                                               .path = artPath("support"),
                                               .x = edgeX,
                                               .y = supportY,
                                               .onRelease = [this, team] { support(team); }});
    animations::breathingScale(button, {.hideScale = 0.9f});
    // Teams count from 1 and the array from 0, so side 2 is kept at index 1. showBacked and tick
    // reach the button through this slot.
    supportButtons[static_cast<std::size_t>(team - 1)] = button;
    // The mark lies on the same spot as the button and starts hidden; showBacked swaps the two and
    // picks the mark's final picture.
    const auto mark = newImage(stage, artPath("otherSide"), edgeX, supportY);
    mark->setName(fmt::format("mark{}", team));
    mark->setVisible(false);
    sideMarks[static_cast<std::size_t>(team - 1)] = mark;
    gUI::createPlate({.parent = stage,
                      .kind = gUI::PlateKind::shade,
                      .width = listWidth,
                      .height = 40,
                      .x = listLeft(team) + listWidth / 2,
                      .y = headY});
    ui::newText({.parent = stage,
                 .texts = {{"Рейтинг отряда: ", gColor::golden}, {model.nameOf(team), gColor::deepYellow}},
                 .size = 22,
                 .x = listLeft(team) + listWidth / 2,
                 .y = headY});
}

// Clears the group first, so one bubble at most is up, whichever side spoke last.
void ContestScreen::taunt(int team)
{
    bubbles->removeChildren();
    const auto bubble = gUI::createBubble({.parent = bubbles,
                                           .name = fmt::format("taunt{}", team),
                                           .tail = team == 1 ? gUI::Tail::bottomLeft : gUI::Tail::bottomRight,
                                           .size = 20,
                                           .width = 260,
                                           .x = sideCentre(team) + (team == 1 ? 40 : -40),
                                           .y = figureY - 150});
    bubble->mayOverlap = true;
    bubble->setText(model.getServantText());
    // The faded bubble stays in the group, invisible, until the next taunt removes it.
    bubble->after(tauntShown, [bubble] { bubble->tween({.alpha = 0, .time = 700}); });
}

// An empty text from getRoleState means that the character may go; any other text is the reason
// for refusal, shown as it is, and no popup opens.
void ContestScreen::support(int team)
{
    if (const std::string refusal = model.getRoleState(model.characterOf(team)); !refusal.empty()) {
        gUI::toast(refusal);
        return;
    }
    // The popup is added to the RingView, not to this screen. The character sent is the side's own
    // one, so the team alone settles dispatchID.
    createDispatchView({.model = model,
                        .teamID = team,
                        .dispatchID = model.characterOf(team),
                        .parent = &view,
                        .onComplete = whileShown([this, team] {
                            // The lists are not patched by hand after a dispatch: the model is
                            // asked again, and its new values decide what is drawn.
                            model.reqRing(whileShown([this, team] {
                                // A value still at 0 after the request counts as a failed
                                // dispatch. ownTeam must go back to 0 before refreshLists;
                                // otherwise addList would add an own row worth 0, and showBacked
                                // would take away the buttons needed for another try.
                                if (model.ownValue == 0) {
                                    model.ownTeam = 0;
                                    gUI::toast("Отправить не удалось");
                                }
                                refreshLists();
                                // The light is a child of the stage and not of lists, so a later
                                // refreshLists, which empties that group, does not cut it short.
                                if (model.ownValue > 0)
                                    gUI::createEffectSprite({.parent = lists->parent(),
                                                             .name = "dispatch_light",
                                                             .x = sideCentre(team),
                                                             .y = figureY,
                                                             .time = dispatchLightTime});
                            }));
                        })});
}

// The glow timer's callback draws into the player's row, so it is stopped before that row is
// removed. addList starts it again if the row comes back.
void ContestScreen::refreshLists()
{
    glowTimer.cancel();
    lists->removeChildren();
    for (const int team : {1, 2})
        addList(team);
}

// Draws one side's supporters, plus one extra row at the end when the player backs this side but
// is not among them.
void ContestScreen::addList(int team)
{
    const auto& rows = team == 1 ? model.team1 : model.team2;
    const std::string_view label = variantOf(model.kind()).contestValueLabel;
    const int userID = userModel().userID;
    // With ownTeam at 0 this is false for both sides, so no extra row appears for a player who has
    // backed nobody.
    const bool isOwnMissing =
        team == model.ownTeam && std::ranges::find(rows, userID, &SupporterRow::userID) == rows.end();
    const int count = static_cast<int>(rows.size()) + (isOwnMissing ? 1 : 0);
    // Capturing by copy takes the list that rows refers to, not the reference, so the indexes
    // still match count if the model's list is replaced before a row is drawn.
    gUI::createRowView({.parent = lists,
                        .name = fmt::format("list{}", team),
                        .text = "Эту сторону пока никто не поддержал",
                        .area = {listLeft(team), listTop, listLeft(team) + listWidth, listBottom},
                        .rowNum = count,
                        .rowHeight = rowHeight,
                        .createItemFunc = [=, this](Handle<Group> row, int index) {
                            // Reached only through the extra row: with 50 supporters and the
                            // player missing, count is 51 and index 50 is his.
                            if (index == static_cast<int>(rows.size()))
                                return addOwnRow(row, team);
                            const SupporterRow& supporter = rows[static_cast<std::size_t>(index)];
                            const bool isOwn = supporter.userID == userID;
                            newImageRect(row, artPath(isOwn ? "rowOwn" : fmt::format("row{}", team)),
                                         {listWidth, rowHeight - 6});
                            fillRow(row, numlib::grouped(index + 1), supporter.nickName, supporter.areaType,
                                    supporter.value, label, isOwn ? ownColor : gColor::lightWhite);
                            if (isOwn) {
                                row->setName("own");
                                const auto glow = [row] {
                                    gUI::createEffectSprite({.parent = row, .name = "ringLight", .time = 1200});
                                };
                                glow();
                                // The first glow plays at once, and the timer repeats it. The
                                // timer is kept in the member so that refreshLists and dismiss can
                                // stop it.
                                glowTimer = row->every(glowPace, glow);
                                showBacked();
                            }
                        }});
}

// The model's list has no entry for the player here, so the name comes from the user model, the
// server from the login and the value from ownValue.
void ContestScreen::addOwnRow(Handle<Group> row, int team)
{
    const auto& rows = team == 1 ? model.team1 : model.team2;
    row->setName("own");
    newImageRect(row, artPath("rowOwn"), {listWidth, rowHeight - 6});
    // The exact place is unknown, so the list's length with a plus stands in for it: 50 listed
    // supporters give "50+".
    fillRow(row, fmt::format("{}+", numlib::grouped(rows.size())), userModel().nickName, crossServer::loginArea(),
            model.ownValue, variantOf(model.kind()).contestValueLabel, gColor::green);
    showBacked();
}

// Both buttons go, not just the chosen one, so no second side can be picked from here. The marks
// then tell the player's side from the other. Calling it again gives the same result.
void ContestScreen::showBacked()
{
    for (const int team : {1, 2}) {
        const auto index = static_cast<std::size_t>(team - 1);
        supportButtons[index]->setVisible(false);
        sideMarks[index]->setVisible(true);
        sideMarks[index]->setPath(artPath(team == model.ownTeam ? "ownSide" : "otherSide"));
    }
}

// Runs every second and handles three cases: running and settling rewrite the time left and
// return, and anything else falls through to the handover.
void ContestScreen::tick()
{
    const Status status = model.getTimeStatus();
    if (status.phase == Phase::running) {
        phaseText->setText("До конца состязания: " + timelib::format(status.left));
        return;
    }
    if (status.phase == Phase::settling) {
        phaseText->setText("Подведение итогов: " + timelib::format(status.left));
        for (const auto& button : supportButtons)
            button->setVisible(false);
        return;
    }
    // std::exchange returns the old value while setting the flag, so the first call passes and
    // later ones return. Without it, a tick could send a second request or open the standings
    // twice.
    if (std::exchange(hasHandedOver, true))
        return;
    phaseTimer.cancel();
    // The standings are opened before the closing, since view is reached through this screen.
    const auto handOver = [this] {
        view.createFinalRankView();
        closeAtOnce();
    };
    // When the model already holds the ranking, the handover is immediate; otherwise the same step
    // waits for the answer.
    if (model.rank)
        handOver();
    else
        model.reqFinalRank(whileShown(handOver));
}

void ContestScreen::dismiss()
{
    gMusic().playEffect("button");
    phaseTimer.cancel();
    glowTimer.cancel();
    // The callback holds a reference to the view itself and not to this screen, so it does not
    // depend on the popup that is closing. The handover in tick closes without this refresh.
    closeAtOnce([&view = view] { view.refreshTeamInfo(); });
}

} // namespace ring
