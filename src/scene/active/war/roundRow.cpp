/*
 * Draws one line of the schedule and lets the player act on it. refresh() rebuilds `content` from
 * the model's fight row, the clock and the page's rank tip, and picks one of several looks:
 * awaiting promotion, open, locked, decided or out. tick() then only rewrites the countdown,
 * except at two moments: on the first sight of the lock it calls refresh(), and on a result the
 * page has not counted it asks the page to fetch. As refresh() itself ends in tick(),
 * `isLockDrawn` is what keeps the two from calling each other without end. The buttons lead to
 * dispatch(), watch() and claim(), which turn away a player without a pass before anything is
 * requested.
 */
#include "scene/active/war/roundRow.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/text/text.hpp"
#include "gamelib/allianceBattle/battleScreens.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "scene/active/war/recordPopup.hpp"
#include "scene/active/war/roundActions.hpp"
#include "scene/active/war/roundClock.hpp"
#include "scene/active/war/roundPage.hpp"
#include "scene/active/war/warLooks.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace war {
namespace {

constexpr float plateY = 108, labelY = 34, nameY = 68, statsY = 102, statsGap = 27;
constexpr float ownX = 40, opponentX = 420, sideWidth = 370;
constexpr Point buttonAt{610, 186}, countdownAt{600, 186}, stampAt{420, 188};
constexpr Color goodColor = Color::rgb(0x2dbf00);
/// The opponent's id of a round whose pairs are not yet drawn.
constexpr int notYetPaired = 0;

// Picks the row's background. The checks run from the strongest reason to the weakest: truce, a
// level the alliance did not reach, playoff, then an ordinary round by its result and lastly by
// its lock.
std::string plateOf(const RoundTip& tip, const FightRow* row, int settled, int stage, Seconds lockAt, Seconds now)
{
    if (tip.kind == 0)
        return "image/image22";
    // With a stage of 3, a tip of level 5 gets the lost look at once, while one of level 3 goes on
    // to the checks below.
    if (tip.level > stage)
        return "image/image6";
    // Needs the fight row as well as the page's count; the lines below read `row` only behind this
    // flag, so a null row is never followed.
    const bool isSettled = settled >= tip.index && row;
    if (tip.kind == 2)
        return isSettled && row->result == -1 ? "image/image6" : "image1/image" + std::to_string(tip.level);
    // Of a settled round, 1 is won, -1 lost, and any other result keeps the plate of a locked
    // round.
    if (isSettled)
        return row->result == 1 ? "image/image9" : row->result == -1 ? "image/image6" : "image/image7";
    return lockAt <= now ? "image/image7" : "image/image10";
}

} // namespace

// `start` is read from this->tip, as the parameter has already been moved from; this relies on
// `tip` being declared before `start` in the class.
RoundRow::RoundRow(WarViewModel& model, RoundPage& page, RoundTip tip)
    : model(model), page(page), tip(std::move(tip)), start(model.schedule().raceTime(this->tip.index))
{
    setName(this->tip.warID == 0 ? "truce" : "round" + std::to_string(this->tip.warID));
    content = newGroup(this);
    // Both countdown texts are children of the row and not of `content`, so they outlive the
    // clearing in refresh() and tick() can write to them at any time. They share one point, the
    // label ending there and the value beginning there.
    countdownLabel = ui::newText({.parent = this,
                                  .name = "countdownLabel",
                                  .size = 17,
                                  .color = goodColor,
                                  .x = countdownAt.x,
                                  .y = countdownAt.y,
                                  .anchor = anchor::right});
    countdownValue = ui::newText({.parent = this,
                                  .name = "countdown",
                                  .size = 17,
                                  .color = goodColor,
                                  .x = countdownAt.x,
                                  .y = countdownAt.y,
                                  .anchor = anchor::left});
    // Hidden by hand here, because refresh() returns early for a truce or a missing fight row and
    // would leave them as they are.
    countdownLabel->setVisible(false);
    countdownValue->setVisible(false);
    refresh();
}

int RoundRow::stageLevel() const
{
    return page.tip().level;
}

void RoundRow::refresh()
{
    content->removeChildren();
    const Seconds now = timelib::getCurTime(), lock = model.schedule().base().lock();
    const Seconds resultAt = start + countingTime;
    // May be null, which the lines below allow for. The pointer is used only during this call; the
    // button handlers take copies of the row.
    const FightRow* row = model.getOneFigehtInfo(tip.warID);
    const int stage = stageLevel();
    newImage(content, artPath(plateOf(tip, row, page.settled(), stage, start - lock, now)), stageCenter.x, plateY);
    const std::string label = roundLabel(tip);
    const bool isOut = tip.level > stage;
    // Grey marks a lost round that the rank tip has reached, and any round beyond the alliance's
    // stage.
    const bool isGrey = (page.tip().index >= tip.index && row && row->result == -1) || isOut;
    const Color labelColor = isGrey ? gColor::gray2 : gColor::white1,
                valueColor = isGrey ? gColor::gray2 : gColor::green1;
    ui::newText({.parent = content,
                 .name = "label",
                 .text = label,
                 .size = 19,
                 .color = labelColor,
                 .x = 40,
                 .y = labelY,
                 .anchor = anchor::left});
    if (tip.kind == 2)
        gUI::newSkeletonRole({.parent = content, .skeletonName = "war/final", .x = 375, .y = 150, .scale = 0.6f});
    // A truce, or a round without a fight row, ends with its plate, label and playoff figure; no
    // tick is needed for it.
    if (tip.kind == 0 || !row)
        return;
    // A bare row shows the own name alone, centred: a playoff round seen while the dispatch phase
    // is 0 or 1, or one the alliance is out of.
    const bool isBare = tip.kind == 2 && (page.phase() == 0 || page.phase() == 1 || isOut);
    addOwnSide(*row, labelColor, valueColor, isBare);
    // Goes by the clock alone, so it can turn true before the page has fetched the result;
    // row->result may then still be 0.
    const bool isDecided = resultAt <= now;
    const std::optional<std::string> promotion = promotionNote(model.schedule(), tip, now);
    const bool isBeforePrevious = promotion.has_value();
    if (isDecided && !isOut && row->result != 0)
        newImage(content, artPath(row->result == 1 ? "other/win" : "other/lose"), stampAt.x, stampAt.y)
            ->setName("stamp");
    countdownLabel->setVisible(false);
    countdownValue->setVisible(false);
    // The order matters. An unknown opponent outranks the clock, then come the time before the
    // lock, the time after the result, and what is left: locked or being counted, the one case
    // that shows the countdown.
    if (promotion)
        middleLine(*promotion, labelColor);
    else if (now < start - lock) {
        addOpponent(*row, labelColor, valueColor, false);
        if (!isBare)
            addButton(row->servantID > 0 ? "Состав участников\nбитвы союзов" : "Отправленные советники",
                      [this] { dispatch(); });
    } else if (isDecided) {
        addOpponent(*row, labelColor, valueColor, row->result != 0);
        // A won round offers its points until they are claimed and the replay after that; a lost
        // one offers the replay at once. A result of 0 has neither, and the value text alone says
        // that the counting goes on.
        if (row->result == 1 && !row->isClaimed)
            addPointsButton(*row);
        else if (row->result != 0)
            addButton("Повтор битвы", [this, matchRow = *row] { watch(matchRow); });
        else if (!isOut) {
            countdownValue->setText("Подведение итогов");
            countdownValue->setVisible(true);
        }
    } else {
        addOpponent(*row, labelColor, valueColor, false);
        countdownLabel->setVisible(!isOut);
        countdownValue->setVisible(!isOut);
    }
    // Skipped while the promotion note stands, since both lines are drawn at the same place.
    if (row->opponentID == noOpponent && !isBeforePrevious)
        middleLine("В этом туре нет соперника, союз проходит в следующий", labelColor);
    // Being out overrides all that was drawn above: the content is thrown away and rebuilt with
    // the lost plate, the bare name and the red line. The countdown has to be hidden separately,
    // as it is not part of `content`; tick() changes only its text, so it stays hidden.
    if (isOut) {
        countdownLabel->setVisible(false);
        countdownValue->setVisible(false);
        content->removeChildren();
        newImage(content, artPath("image/image6"), stageCenter.x, plateY);
        ui::newText({.parent = content,
                     .name = "label",
                     .text = label,
                     .size = 19,
                     .color = labelColor,
                     .x = 40,
                     .y = labelY,
                     .anchor = anchor::left});
        addOwnSide(*row, labelColor, valueColor, true);
        middleLine("Вы выбыли", gColor::red);
    }
    // Fills in the countdown now, otherwise the labels would stand empty or out of date until the
    // page's next second.
    tick();
}

// Adds the name and, unless bare, three lines of statistics below it.
void RoundRow::addOwnSide(const FightRow& row, Color label, Color value, bool isBare)
{
    // Without an own alliance the name part is empty, but the server is still passed on.
    const std::string name =
        gFunc::withServer(model.ownAlliance ? model.ownAlliance->name : std::string(), crossServer::loginArea());
    ui::newText({.parent = content,
                 .name = "ownName",
                 .text = name,
                 .size = 20,
                 .color = gColor::blue1,
                 .fitWidth = sideWidth,
                 .x = isBare ? 190.0f : ownX,
                 .y = nameY,
                 .anchor = isBare ? anchor::center : anchor::left});
    if (isBare)
        return;
    const std::string adviser = row.servantID > 0 ? getServantName(row.servantID) : "нет";
    const std::pair<std::string, std::string> lines[] = {{"Участников битвы союзов: ", numlib::grouped(row.ownCount)},
                                                         {"Общая боеспособность: ", numlib::Y(row.ownTotal)},
                                                         {"Мои советники в битве союзов: ", adviser}};
    // The lines stand at y 102, 129 and 156.
    for (std::size_t index = 0; index < std::size(lines); ++index)
        ui::newMultiText({.parent = content,
                          .name = "own" + std::to_string(index + 1),
                          .texts = {{lines[index].first, label}, {lines[index].second, value}},
                          .size = 15,
                          .fitWidth = sideWidth,
                          .x = ownX,
                          .y = statsY + statsGap * static_cast<float>(index),
                          .anchor = anchor::left});
}

// Adds the opponent's name with a touch area that opens its record. With statistics the name moves
// from the centre of the right half to its left edge, above the figures.
void RoundRow::addOpponent(const FightRow& row, Color label, Color value, bool showsStatistics)
{
    // A round not yet paired says so where its opponent will stand.
    if (row.opponentID == notYetPaired)
        ui::newText({.parent = content,
                     .name = "opponentName",
                     .text = "Соперник ещё не определён",
                     .size = 20,
                     .color = label,
                     .fitWidth = sideWidth,
                     .x = 560,
                     .y = nameY});
    // Ids of 0 and below name no alliance, so there is nothing to open and no figures to show.
    if (row.opponentID <= 0)
        return;
    ui::newText({.parent = content,
                 .name = "opponentName",
                 .text = gFunc::withServer(row.opponentName, row.opponentArea),
                 .size = 20,
                 .color = gColor::deepYellow,
                 .fitWidth = sideWidth,
                 .x = showsStatistics ? opponentX : 560.0f,
                 .y = nameY,
                 .anchor = showsStatistics ? anchor::left : anchor::center});
    // The opponent's own path through the war.
    auto area = newTouchArea(content, {opponentX - 20, nameY - 30, opponentX + sideWidth - 40, nameY + 90});
    area->setName("opponentArea");
    // `row` is copied into both handlers, because the reference comes from refresh() and the touch
    // and the answer arrive much later. The popup is added to the page, not to this row, whose
    // content may be redrawn meanwhile.
    gFunc::touchRelease(area, [this, row] {
        gMusic().playEffect("button");
        model.reqBattleInfo(row.opponentArea, page.recordType(), row.opponentID, whileShown([this, row] {
                                page.add<RecordPopup>(model,
                                                      RecordParams{row.opponentID, row.opponentName, row.opponentArea},
                                                      page.recordType());
                            }));
    });
    if (!showsStatistics)
        return;
    const std::pair<std::string, std::string> lines[] = {
        {"Участников битвы союзов: ", numlib::grouped(row.opponentCount)},
        {"Общая боеспособность: ", numlib::Y(row.opponentTotal)}};
    for (std::size_t index = 0; index < std::size(lines); ++index)
        ui::newMultiText({.parent = content,
                          .name = "opponent" + std::to_string(index + 1),
                          .texts = {{lines[index].first, label}, {lines[index].second, value}},
                          .size = 15,
                          .fitWidth = 300,
                          .x = opponentX,
                          .y = statsY + statsGap * static_cast<float>(index),
                          .anchor = anchor::left});
}

void RoundRow::middleLine(std::string text, Color color)
{
    // The opponent's name is centred on the same x of 560 and would stand in the way. It is not
    // there for every kind of row, hence the test.
    if (auto name = content->find("opponentName"))
        name->setVisible(false);
    ui::newText({.parent = content,
                 .name = "middleLine",
                 .text = std::move(text),
                 .size = 18,
                 .color = color,
                 .width = sideWidth,
                 .x = 560,
                 .y = 100});
}

void RoundRow::addButton(std::string label, Callback<> action)
{
    gUI::createCommonButton({.parent = content,
                             .name = "action",
                             .text = std::move(label),
                             .btnType = gUI::Btn::jade,
                             .size = 17,
                             .width = 230,
                             .height = 52,
                             .x = buttonAt.x,
                             .y = buttonAt.y,
                             .onRelease = std::move(action)});
}

void RoundRow::addPointsButton(const FightRow& row)
{
    // The namespace is needed: inside the class the plain name finds this method and hides the
    // free function.
    war::addPointsButton(content, buttonAt, 200, model.isPlayer, [this, row] { claim(row); });
}

void RoundRow::dispatch()
{
    if (!model.isPlayer) {
        gUI::toast("Без свидетельства об участии советника не отправить");
        return;
    }
    // Neither the join check nor the panel is told the round, only the model is handed on, so the
    // round must be set there first.
    model.editRound(tip.warID);
    // The lock instant is worked out once and captured by value; the panel asks for it through a
    // function.
    const Seconds lockAt = start - model.schedule().base().lock();
    model.reqCheckJoin(whileShown([this, lockAt] {
        allianceBattle::openDispatchPanel(&page, model,
                                          {.lockAt = [lockAt] { return std::optional<Seconds>(lockAt); },
                                           .isWarFrame = true,
                                           .soundsOnPress = true,
                                           .savesOrder = false,
                                           .pickerNote = allianceBattle::warPickerNote,
                                           .bag = allianceBattle::warBagTexts(),
                                           .onClose = whileShown([this] { page.fetchResults(); })});
    }));
}

void RoundRow::watch(const FightRow& row)
{
    if (!model.isPlayer) {
        gUI::toast("Без свидетельства об участии повтор битвы недоступен");
        return;
    }
    // The result travels with the copy of the row taken when the button was drawn, together with
    // whether the round had an opponent.
    watchRound(&page, model,
               {.tip = tip, .matchID = row.matchID, .result = row.result, .isBye = row.opponentID == noOpponent});
}

void RoundRow::claim(const FightRow& row)
{
    if (!model.isPlayer) {
        gUI::toast("Без свидетельства об участии награду не получить");
        return;
    }
    // This is the state at the moment the button was drawn, as `row` is a copy; the refresh()
    // after the points have risen reads the model's row again.
    if (row.isClaimed) {
        gUI::toast("Награда уже получена");
        return;
    }
    model.reqGetWarIntegral(row.matchID, whileShown([this] {
                                risePoints(this, &page,
                                           {.text = "Монеты лавки +" + numlib::grouped(model.addIntegral),
                                            .color = gColor::yellow1,
                                            .at = buttonAt,
                                            .maskAlpha = DisplayObject::touchOnlyAlpha},
                                           [this] { refresh(); });
                            }));
}

// Moves the row along with the clock. It runs from the page each second and at the end of
// refresh().
void RoundRow::tick()
{
    if (tip.kind == 0)
        return;
    const RoundClock clock = roundClock(model.schedule(), tip.index, timelib::getCurTime());
    if (clock.time == RoundTime::settled) {
        // The clock says settled but the page's marks are older, so the results are due. Once the
        // page has fetched them its count reaches this index and the asking stops.
        if (page.settled() < tip.index)
            page.fetchResults();
        return;
    }
    // The first tick that finds the lock redraws the row, which removes the dispatch button and
    // shows the countdown. exchange() raises the flag before refresh() runs, so the tick inside it
    // passes this test and writes the text; nothing is left to do here afterwards.
    if (clock.time == RoundTime::locked && !std::exchange(isLockDrawn, true)) {
        refresh();
        return;
    }
    // An open round has no countdown, so its hidden labels are left alone.
    if (clock.time != RoundTime::open) {
        countdownLabel->setText(std::string(clock.label()));
        countdownValue->setText(timelib::format(clock.left));
    }
}

} // namespace war
