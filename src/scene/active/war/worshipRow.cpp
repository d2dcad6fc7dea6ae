/*
 * Draws one row of the worship page and handles its two actions, claiming points and replaying a
 * battle. refresh rebuilds the row from the tip and the model's record, choosing between a truce,
 * a fought or paired round, the next round and those beyond it. tick changes only the countdown
 * texts, which is why they live outside the group that refresh empties. A claim goes to the
 * server, plays the rising points, then updates the model, the page's summary and the row, in that
 * order.
 */
#include "scene/active/war/worshipRow.hpp"

#include "engine/display/image.hpp"
#include "engine/text/text.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "scene/active/war/roundActions.hpp"
#include "scene/active/war/roundClock.hpp"
#include "scene/active/war/warLooks.hpp"
#include "scene/active/war/worship.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

namespace war {
namespace {

// Heights are measured from the middle of the row, with negative ones above it. middleY serves
// rows that have a single line under the label.
constexpr float labelY = -63, opponentY = -24, rewardY = 12, middleY = -8;
constexpr float inset = 48;
// The x of each offset is added to the right edge, width / 2, and the y is taken from the middle:
// in a row 640 wide the button stands at x = 320 - 120 = 200.
constexpr Point buttonOffset{-120, 62}, countdownOffset{-20, 62}, stampOffset{-120, -20};
/// Nearly clear: the page only stops taking touches while the points rise.
constexpr float claimMaskAlpha = 0.1f;
constexpr Color goodColor = Color::rgb(0x2dbf00);
constexpr std::string_view notPassed = "Союз, которому вы поклонились, не прошёл отбор";
constexpr std::string_view pendingOpponent = "Ожидание подтверждения";
constexpr std::string_view openReward = "по числу побед союза";

} // namespace

// The members are read through `this->tip` because the parameter of the same name has been moved
// from. The countdown texts must be created before refresh, which hides them.
WorshipRow::WorshipRow(WarViewModel& model, WorshipPage& page, RoundTip tip, int number, float width)
    : model(model), page(page), tip(std::move(tip)), place(number), width(width)
{
    setName(this->tip.warID == 0 ? "truce" : "round" + std::to_string(this->tip.warID));
    content = newGroup(this);
    const float right = width / 2 + countdownOffset.x;
    // The label ends and the value begins at the same x, so the two stay joined whatever their
    // lengths.
    countdownLabel = ui::newText({.parent = this,
                                  .name = "countdownLabel",
                                  .size = 17,
                                  .color = goodColor,
                                  .x = right - 160,
                                  .y = countdownOffset.y,
                                  .anchor = anchor::right});
    countdownValue = ui::newText({.parent = this,
                                  .name = "countdown",
                                  .size = 17,
                                  .color = goodColor,
                                  .x = right - 160,
                                  .y = countdownOffset.y,
                                  .anchor = anchor::left});
    refresh();
}

// Safe to repeat, as it starts by emptying `content`. It leaves the countdown hidden, and the next
// tick decides whether to show it.
void WorshipRow::refresh()
{
    content->removeChildren();
    countdownLabel->setVisible(false);
    countdownValue->setVisible(false);
    const Seconds now = timelib::getCurTime();
    const int rounds = static_cast<int>(model.myAdmireLogbush.size());
    const bool isTruce = tip.warID == 0;
    newImageRect(content, artPath(isTruce ? "worshipTruce" : "worshipPlate"), {width - 16, worshipRowHeight - 12}, 0,
                 0);
    ui::newText({.parent = content,
                 .name = "label",
                 .text = roundLabel(tip),
                 .size = 19,
                 .color = isTruce ? gColor::blue1 : gColor::yellow1,
                 .x = -width / 2 + inset,
                 .y = labelY,
                 .anchor = anchor::left});
    // A truce has only its plate and label; tick leaves it alone as well, so its countdown stays
    // hidden.
    if (isTruce)
        return;
    // With 3 records, places 1 to 4 go on to the lookup below, 4 being the next round, and places
    // from 5 on get a note instead.
    if (place > rounds + 1) {
        addBeyond();
        return;
    }
    if (const AdmireRound* round = model.getAdmireInfo(tip.warID))
        addRound(*round, now);
    else
        // The next round has no record until it is paired: its opponent is still to be confirmed and its reward open.
        addLines({{std::string(pendingOpponent)}}, std::string(openReward));
}

// Without a reward the opponent line moves to the middle, so the row does not look half empty.
void WorshipRow::addLines(const std::vector<TextRun>& opponent, const std::optional<std::string>& reward)
{
    const float left = -width / 2 + inset;
    ui::newText({.parent = content,
                 .name = "opponent",
                 .texts = opponent,
                 .size = 19,
                 .fitWidth = width - 260,
                 .x = left,
                 .y = reward ? opponentY : middleY,
                 .anchor = anchor::left});
    if (reward)
        ui::newText({.parent = content,
                     .name = "reward",
                     .texts = {{"Награда за победу: "}, {*reward, goodColor}},
                     .size = 18,
                     .fitWidth = width - 2 * inset,
                     .x = left,
                     .y = rewardY,
                     .anchor = anchor::left});
}

// The opponent is shown as soon as there is a record, but the stamp and the buttons wait until the
// counting time after the battle has passed. A round worth 0 points has no reward line; otherwise
// the exact sum appears only once the round is settled.
void WorshipRow::addRound(const AdmireRound& round, Seconds now)
{
    const Seconds resultAt = model.schedule().raceTime(tip.index) + countingTime;
    const bool isSettled = resultAt < now;
    addLines(
        round.opponentID == noOpponent
            ? std::vector<TextRun>{{"На этом этапе нет соперника"}}
            : std::vector<TextRun>{{"Вражеский союз: "},
                                   {gFunc::withServer(round.opponentName, round.opponentArea), gColor::deepYellow}},
        round.points == 0 ? std::nullopt
                          : std::optional(isSettled ? russian::counted(round.points, russian::coins) + " лавки"
                                                    : std::string(openReward)));
    if (now < resultAt)
        return;
    const Point button{width / 2 + buttonOffset.x, buttonOffset.y};
    // A result of 0 means none yet, so neither stamp nor button is added; 1 is a win and any other
    // value a loss.
    if (round.result != 0)
        newImage(content, artPath(round.result == 1 ? "other/win" : "other/lose"), width / 2 + stampOffset.x,
                 stampOffset.y)
            ->setName("stamp");
    // The claim button takes the place of the replay button, so a won round offers its replay only
    // after its points are claimed. Both handlers keep a copy of the record, which does not depend
    // on the model's list staying put.
    if (round.result == 1 && !round.isClaimed)
        addPointsButton(content, button, 190, true, [this, round] { claim(round); });
    else if (round.result != 0)
        gUI::createCommonButton({.parent = content,
                                 .name = "replay",
                                 .text = "Повтор битвы",
                                 .btnType = gUI::Btn::jade,
                                 .size = 18,
                                 .width = 190,
                                 .height = 52,
                                 .x = button.x,
                                 .y = button.y,
                                 .onRelease = [this, round] { replay(round); }});
}

// Chooses the note for a round the alliance has not reached: out of the event, or what it takes to
// get there.
void WorshipRow::addBeyond()
{
    std::string note = std::string(notPassed);
    bool isOut = model.checkAdmireAllianceFail() != -1;
    if (!isOut) {
        const auto& tips = model.schedule().tips();
        // `place` counts from 1, so the row before has index place - 2: for place 6 that is
        // tips[4]. The index cannot go below 0, since only places above rounds + 1, thus 2 or
        // more, come here.
        const RoundTip& previous = tips.at(static_cast<std::size_t>(place) - 2);
        note = tip.level == 0 ? qualifiedNote(model.schedule()) : promotedAfter(previous);
        const int phase = model.schedule().dispatchPhase(timelib::getCurTime());
        const int rank = model.myAdmireInfo.rank;
        // In these phases the rank can rule the alliance out even though the check above did not.
        // With a playoffSize of 32, ranks 40 and 0 (unranked) replace the note, while 20 keeps it.
        if ((phase == 3 || phase == 2 || phase == -1) && (rank > model.schedule().base().playoffSize || rank == 0)) {
            note = std::string(notPassed);
            isOut = true;
        }
    }
    ui::newText({.parent = content,
                 .name = "note",
                 .text = note,
                 .size = 19,
                 .color = isOut ? gColor::red : gColor::lightWhite,
                 .width = width - 80,
                 .y = middleY});
}

// The record is looked up anew on each call, so a result that arrives is noticed without a
// rebuild.
void WorshipRow::tick()
{
    if (tip.warID == 0)
        return;
    const RoundClock clock = roundClock(model.schedule(), tip.index, timelib::getCurTime());
    const AdmireRound* round = model.getAdmireInfo(tip.warID);
    // The battle is over by the clock but its record has no result yet. The value then shows a
    // waiting text even when the clock has no label.
    const bool isWaiting = clock.time == RoundTime::settled && round && round->result == 0;
    countdownLabel->setVisible(!clock.label().empty());
    countdownValue->setVisible(!clock.label().empty() || isWaiting);
    countdownLabel->setText(std::string(clock.label()));
    countdownValue->setText(isWaiting ? "Подведение итогов" : timelib::format(clock.left));
}

void WorshipRow::replay(const AdmireRound& round)
{
    watchRound(&page, model,
               {.tip = tip,
                .matchID = round.matchID,
                .result = round.result,
                .isBye = round.opponentID == noOpponent,
                .shownFirst = model.admiredAlliance});
}

void WorshipRow::claim(const AdmireRound& round)
{
    if (round.isClaimed) {
        gUI::toast("Награда уже получена");
        return;
    }
    // The row is redrawn from the callback given to risePoints, so the sum starts rising from the
    // spot of the button that was pressed.
    model.reqGetIntegral(round.matchID, whileShown([this] {
                             risePoints(this, &page,
                                        {.text = "Монеты лавки +" + numlib::grouped(model.addIntegral),
                                         .color = gColor::lightWhite,
                                         .at = {width / 2 + buttonOffset.x, buttonOffset.y},
                                         .maskAlpha = claimMaskAlpha},
                                        [this] {
                                            // The model has to change first, because both the
                                            // summary and the row are redrawn from it.
                                            model.updateAdmireInfo(tip.warID);
                                            page.refreshSummary();
                                            refresh();
                                        });
                         }));
}

} // namespace war
