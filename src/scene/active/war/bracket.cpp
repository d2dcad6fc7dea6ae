/*
 * Draws the playoff as tabs over one shared page group, which is emptied and rebuilt on each
 * selection. The constructor derives the tabs from the number of rounds, asks the model for the
 * game details and opens the first tab from the reply. select() hands the tab's round to the
 * model, builds either two columns of matches or the final four from the model's pairs, and adds
 * the header last. When the header's countdown runs out it leads back into select(), directly at
 * the start of a battle and through a new request at a result.
 */
#include "scene/active/war/bracket.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/text/text.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "scene/active/war/pageClose.hpp"
#include "scene/active/war/warLooks.hpp"
#include "ui/layout.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"

namespace war {
namespace {

// These two must stay one apart, since the last level covers two rounds: levelOf(3) then has 5 - 3
// = 2 rounds left, the semifinal and the final.
constexpr int maxRounds = 5, levelCount = 4;
constexpr float tabsY = 170, headerTitleY = 226, headerLineY = 262, pageTop = 290, pageBottom = 1310;
constexpr float leftX = 115, rightX = 635, winnerX = 375, plateHalf = 100, winnerHalf = 80, winnerOffset = 24;
constexpr Color litColor = Color::rgb(0xffea00), lineColor = Color::rgb(0xb8a27a);
constexpr float thinLine = 1.5f, litLine = 3, finalLine = 2;
constexpr Point seatAt{375, 430}, finalistsAt{375, 720}, junctionAt{375, 840};
// By slot: 0 and 1 are the two sides of the first semifinal, in the left column, and 2 and 3 those
// of the second, on the right. So slot / 2 is the match and slot % 2 the side.
constexpr Point semifinals[] = {{150, 600}, {150, 1010}, {600, 600}, {600, 1010}};
constexpr std::string_view finalistPlaceholder = "Финалист";

/// Who plays a round of that many rounds left, until the bracket knows: "Полуфиналист", "Участник 1/8 финала".
std::string playerOf(int roundsLeft)
{
    constexpr std::string_view players[] = {"Финалист", "Полуфиналист", "Четвертьфиналист"};
    // The table is indexed by the rounds left minus one, with values below 1 clamped to the
    // finalist: 3 gives index 2. From 4 on the text is built from the round's name.
    return roundsLeft <= 3 ? std::string(players[std::max(roundsLeft, 1) - 1]) : "Участник " + roundName(roundsLeft);
}

/// A tab of the bracket, from the round of 32 (0) to the last four (3), whose semifinals and final share a page.
BracketLevel levelOf(int level)
{
    const int roundsLeft = maxRounds - level;
    // The final four gets 2 matches, a count that no other level has (they have 16, 8 and 4).
    // select() tells this page from the others by that number.
    if (level == levelCount - 1)
        return {"Полуфинал и финал", 2, playerOf(roundsLeft), "Почётное место свободно"};
    // With 5 rounds left there are 1 << 4 = 16 matches, with 3 left 1 << 2 = 4. A winner is named
    // as a participant of the following round, hence roundsLeft - 1.
    return {roundName(roundsLeft), 1 << (roundsLeft - 1), playerOf(roundsLeft), playerOf(roundsLeft - 1)};
}

// The line is raised as well as recoloured, because an unlit line that meets it at the same point
// and was drawn later would cover its end.
void light(Handle<Polyline> line)
{
    line->setStroke(litColor, litLine);
    line->toFront();
}

} // namespace

Bracket::Bracket(WarViewModel& model, Callback<> onClose) : model(model)
{
    setName("bracket");
    ui::newMaskLayer(this, 1);
    newImage(this, artPath("bg", ".jpg"), stageCenter.x, stageCenter.y);
    newImage(this, artPath("shade"), stageCenter.x, stageCenter.y);
    newImage(this, artPath("titleBar"), stageCenter.x, 64);
    newImage(this, artPath("bracketTitle"), stageCenter.x, 64);
    const int rounds = model.schedule().finalRound();
    std::vector<gUI::TabEntry> entries;
    // Levels whose rounds are not played are left out, so that tab 0 stands for the first playoff
    // round. With 3 rounds the loop starts at 5 - 3 = 2 and gives two tabs, the quarterfinals and
    // the final four.
    for (int level = std::max(maxRounds - rounds, 0); level < levelCount; ++level) {
        levels.push_back(levelOf(level));
        // The entry's name follows the level and not the tab's position: when the first two levels
        // are left out, the first tab is still "level3".
        entries.push_back({"level" + std::to_string(level + 1), levels.back().title});
    }
    tabs = gUI::createTabBar({.parent = this,
                              .tabs = std::move(entries),
                              .width = 730,
                              .height = 56,
                              .x = stageCenter.x,
                              .y = tabsY,
                              .onSelect = [this](int tab) { select(tab); }});
    // select() empties and fills this group, so it has to exist before a tab is selected. The tab
    // bar above is built earlier, but its callback reads the member only when it runs.
    page = newGroup(this);
    page->setName("page");
    addCloseButton(this, std::move(onClose));
    // Without a playoff round there is no warID to ask with, so nothing is requested and no tab is
    // opened from here.
    const auto playoff = model.schedule().playoff();
    if (!playoff.empty())
        model.reqGameDetails(playoff.front().warID, whileShown([this] { tabs->select(0); }));
}

// Serves both a change of tab and a redraw of the one already shown, which the countdown asks for.
// `tab` indexes `levels`, and levels.at() throws when it is out of range.
void Bracket::select(int tab)
{
    shown = tab;
    page->removeChildren();
    const Schedule& schedule = model.schedule();
    // Playoff rounds are numbered after the auditions, and tabs count from 0: with 4 auditions,
    // tab 1 is round 4 + 1 + 1 = 6. For the final four this is the semifinal's round.
    const int index = schedule.auditionNum() + tab + 1;
    // The model is told the round before the builders below read its pairs. A round that the
    // schedule does not have is passed as 0.
    model.selectChangeData(schedule.round(index) ? schedule.round(index)->warID : 0);
    const BracketLevel& level = levels.at(static_cast<std::size_t>(tab));
    const Seconds now = timelib::getCurTime();
    if (level.matches == 2) {
        // When the schedule has no state for the final four, a default Countdown stands in for it.
        const Countdown state = schedule.finalFour(now).value_or(Countdown{});
        buildFinalFour(state);
        addHeader(level, state, true);
    } else {
        buildMatches(level);
        addHeader(level, schedule.bracketRound(index, now), false);
    }
}

// The plate goes into `page`, so the next select() removes it. The name may take up 2 * 100 - 14 =
// 186 of the plate's width.
Handle<Group> Bracket::plate(Point at, std::string name, Color color, std::string_view objectName)
{
    auto group = newGroup(page, at.x, at.y);
    group->setName(std::string(objectName));
    newImage(group, artPath("bracketPlate"));
    ui::newText({.parent = group,
                 .name = "name",
                 .text = std::move(name),
                 .size = 17,
                 .color = color,
                 .fitWidth = 2 * plateHalf - 14});
    return group;
}

void Bracket::buildMatches(const BracketLevel& level)
{
    // Pairs are matched to the bracket by position: the pair at index n fills match n, with even
    // matches on the left and odd ones on the right.
    const auto& pairs = model.currentPairs();
    const int rows = level.matches / 2;
    // The rows share 1310 - 290 - 60 = 960 in height. 16 matches make 8 rows of 120 with the two
    // sides 50.4 apart, 4 matches make 2 rows of 480 with 201.6 between them.
    const float rowHeight = (pageBottom - pageTop - 60) / static_cast<float>(rows);
    const float gap = rowHeight * 0.42f;
    for (int match = 0; match < level.matches; ++match) {
        const bool isLeft = match % 2 == 0;
        const float x = isLeft ? leftX : rightX;
        const float middle = pageTop + 60 + rowHeight * (static_cast<float>(layout::rowOf(match, 2)) + 0.5f);
        const float top = middle - gap / 2, bottom = middle + gap / 2;
        // The model may hold fewer pairs than the level has matches. The rest get a null pair and
        // are drawn with the level's placeholders and unlit lines.
        const Pairing* pair = match < std::ssize(pairs) ? &pairs[static_cast<std::size_t>(match)] : nullptr;
        const auto nameOf = [&](bool first) {
            if (!pair)
                return std::string(level.participant);
            return first ? model.getDetailName(pair->first, pair->firstArea, level.participant)
                         : model.getDetailName(pair->second, pair->secondArea, level.participant);
        };
        const std::string id = "match" + std::to_string(match + 1);
        plate({x, top}, nameOf(true), gColor::gray1, id + "first");
        plate({x, bottom}, nameOf(false), gColor::gray1, id + "second");
        // Both matches of a row put their winner in the same middle column, so the left one moves
        // up by 24 and the right one down by 24 to keep them apart.
        const float winnerY = middle + (isLeft ? -winnerOffset : winnerOffset);
        // Lines run from the inner edge of a side's plate to the near edge of the winner's: from
        // 115 + 100 = 215 to 375 - 80 = 295 on the left, from 535 to 455 on the right.
        const float edge = isLeft ? x + plateHalf : x - plateHalf;
        const float winnerEdge = isLeft ? winnerX - winnerHalf : winnerX + winnerHalf;
        auto first = newLine(page, {{edge, top}, {winnerEdge, winnerY}}, lineColor, thinLine);
        auto second = newLine(page, {{edge, bottom}, {winnerEdge, winnerY}}, lineColor, thinLine);
        auto winner = newGroup(page, winnerX, winnerY);
        winner->setName(id + "winner");
        newImage(winner, artPath("bracketWinner"));
        ui::newText({.parent = winner,
                     .name = "name",
                     .text = pair ? model.selectWinName(*pair, level.winner) : std::string(level.winner),
                     .size = 15,
                     .color = gColor::yellow2,
                     .fitWidth = 2 * winnerHalf - 12});
        if (pair) {
            // 1 lights the line of the first side and 2 that of the second. With another value
            // both stay thin, as in a match that is still open.
            const int won = model.winnerNum(pair->first, pair->second);
            if (won == 1)
                light(first);
            else if (won == 2)
                light(second);
        }
    }
}

// The phase decides how much is revealed, whatever pairs the model already holds: semifinalists
// from 1, finalists from 3, the champion from 5. Phase 7 lies above these thresholds but reveals
// none of them, so each test excludes it by name.
void Bracket::buildFinalFour(Countdown state)
{
    const int phase = state.state;
    const auto& semis = model.currentPairs();
    const auto& finals = model.nextPairs();
    const std::string semiPlaceholder = playerOf(2);
    const bool showsSemis = phase >= 1 && phase != 7, showsFinal = phase >= 3 && phase != 7;
    std::array<std::string, 4> semiNames;
    for (std::size_t slot = 0; slot < semiNames.size(); ++slot) {
        const std::size_t match = slot / 2;
        const bool isFirst = slot % 2 == 0;
        semiNames[slot] = std::string(semiPlaceholder);
        if (showsSemis && match < semis.size())
            semiNames[slot] = isFirst
                                  ? model.getDetailName(semis[match].first, semis[match].firstArea, semiPlaceholder)
                                  : model.getDetailName(semis[match].second, semis[match].secondArea, semiPlaceholder);
    }
    std::array<std::string, 2> finalNames{std::string(finalistPlaceholder), std::string(finalistPlaceholder)};
    if (showsFinal && !finals.empty()) {
        finalNames[0] = model.getDetailName(finals[0].first, finals[0].firstArea, finalistPlaceholder);
        finalNames[1] = model.getDetailName(finals[0].second, finals[0].secondArea, finalistPlaceholder);
    }
    std::array<Handle<Polyline>, 4> semiLines;
    for (std::size_t slot = 0; slot < semiLines.size(); ++slot) {
        // The lines are kept by slot, because which of them to light is known only after the names
        // are compared at the end.
        semiLines[slot] = newLine(page, {semifinals[slot], junctionAt}, lineColor, finalLine);
        plate(semifinals[slot], semiNames[slot], gColor::gray1, "semi" + std::to_string(slot + 1));
    }
    // The vertical lines stop short of the groups they join: this one runs from 840 to 720 + 40 =
    // 760, the next from 680 to 430 + 60 = 490.
    auto junctionLine = newLine(page, {junctionAt, {finalistsAt.x, finalistsAt.y + 40}}, lineColor, finalLine);
    auto seatLine =
        newLine(page, {{finalistsAt.x, finalistsAt.y - 40}, {seatAt.x, seatAt.y + 60}}, lineColor, finalLine);
    auto finalists = newGroup(page, finalistsAt.x, finalistsAt.y);
    finalists->setName("finalists");
    newImage(finalists, artPath("bracketFinal"));
    for (std::size_t side = 0; side < finalNames.size(); ++side)
        ui::newText({.parent = finalists,
                     .name = side == 0 ? "left" : "right",
                     .text = finalNames[side],
                     .size = 18,
                     .color = gColor::yellow2,
                     .fitWidth = 180,
                     .x = side == 0 ? -100.0f : 100.0f});
    auto seat = newGroup(page, seatAt.x, seatAt.y);
    seat->setName("seat");
    newImage(seat, artPath("bracketSeat"));
    const std::optional<EntryRow>& champion = model.champion();
    // A seat that is no longer free but has no champion in the model is drawn with an empty name,
    // not with the text for a free seat.
    const bool isFree = phase < 5 || phase == 7;
    ui::newText({.parent = seat,
                 .name = "name",
                 .text = isFree     ? "Почётное место свободно"
                         : champion ? champion->name
                                    : std::string(),
                 .size = 22,
                 .color = isFree ? gColor::gray2 : gColor::yellow1,
                 .fitWidth = 260,
                 .y = -10});
    if (!isFree && champion && champion->areaType != 0)
        ui::newText({.parent = seat,
                     .name = "server",
                     .text = "(" + gFunc::getPlatString(champion->areaType) + ")",
                     .size = 18,
                     .color = gColor::green,
                     .y = 22});
    // Without semifinal pairs no line is lit, the one to the seat included.
    if (semis.empty())
        return;
    // A semifinalist's line is lit when the same name stands among the finalists. The placeholders
    // of the two stages differ, so slots still undecided on both sides do not match.
    for (std::size_t slot = 0; slot < semiLines.size(); ++slot)
        if (semiNames[slot] == finalNames[0] || semiNames[slot] == finalNames[1]) {
            light(semiLines[slot]);
            if (slot < 2)
                light(junctionLine);
        }
    if (champion && !champion->name.empty() && phase >= 5 && phase != 7)
        light(seatLine);
}

// `state.value` is read in two ways: as the seconds left while a countdown runs, and as a moment
// to be shown as a date in the states that only announce a start. `shown` must already hold this
// page's tab.
void Bracket::addHeader(const BracketLevel& level, Countdown state, bool isFinalFour)
{
    const Schedule& schedule = model.schedule();
    const Seconds now = timelib::getCurTime();
    const int index = schedule.auditionNum() + shown + 1;
    // State 3 means that a round is finished. Until the round before this one gets there, the
    // header shows a start time and no countdown, whatever `state` says.
    const Countdown previous = schedule.bracketRound(index - 1, now);
    auto header = newGroup(page);
    header->setName("header");
    std::string title(level.title);
    if (isFinalFour)
        title = state.state == 1 || state.state == 2 || state.state == 7 ? "Полуфинал"
                : state.state == 0                                       ? std::string(level.title)
                                                                         : "Финал";
    ui::newStrokeText({.parent = header,
                       .name = "title",
                       .text = title,
                       .size = 26,
                       .color = gColor::yellow1,
                       .x = stageCenter.x,
                       .y = headerTitleY});
    // The label ends and the value begins at the centre of the stage, so they read as one line and
    // either text can change its length without being moved.
    auto label = ui::newText({.parent = header,
                              .name = "label",
                              .text = "Начало отсчёта: ",
                              .size = 19,
                              .x = stageCenter.x,
                              .y = headerLineY,
                              .anchor = anchor::right});
    auto value = ui::newText({.parent = header,
                              .name = "value",
                              .text = timelib::format(state.value),
                              .size = 19,
                              .color = gColor::green,
                              .x = stageCenter.x,
                              .y = headerLineY,
                              .anchor = anchor::left});
    // Replaces the pair of label and value by a single centred text, so both are hidden first.
    const auto note = [&](std::string text) {
        label->setVisible(false);
        value->setVisible(false);
        ui::newText({.parent = header,
                     .name = "note",
                     .text = std::move(text),
                     .size = 19,
                     .x = stageCenter.x,
                     .y = headerLineY});
    };
    // The final four runs through two battles in one sequence of states, so 1 and 3 both count
    // towards a battle, while other levels do so only in state 1.
    const bool toBattle = isFinalFour ? state.state == 1 || state.state == 3 : state.state == 1;
    const bool toResult = isFinalFour ? state.state == 2 || state.state == 4 || state.state == 6 : state.state == 2;
    bool counts = toBattle || toResult;
    if (previous.state != 3) {
        const Seconds start =
            isFinalFour ? schedule.raceTime(static_cast<int>(schedule.rounds().size()) - 1) : schedule.raceTime(index);
        note("Время начала битвы: " + timelib::formatMDHMTime(start));
        counts = false;
    } else if (toBattle)
        label->setText("До начала битвы осталось: ");
    else if (toResult)
        label->setText("До подведения итогов осталось: ");
    else if (state.state == 0)
        note("Эта битва ещё не началась");
    else if ((isFinalFour && state.state == 8) || (!isFinalFour && state.state == 3))
        note("Эта битва завершена");
    else if (isFinalFour && state.state == 5) {
        label->setText("До начала битвы осталось: ");
        value->setVisible(false);
        counts = false;
    } else if (state.state == 5 || state.state == 7)
        note("Время начала битвы: " + timelib::formatMDHMTime(state.value));
    // Without time left no timer is started; otherwise its first tick would find the countdown
    // over and redraw the page again.
    if (!counts || state.value <= 0)
        return;
    // The countdown follows the game clock, so that it ends once on crossing its instant, however the clock moves.
    const Seconds target = now + state.value;
    gFunc::everySecond(header, [this, value, target, toResult] {
        // The time left is worked out from a fixed target and not counted down. With 90 seconds at
        // the start, 30 seconds later it is 60, and after a jump of 200 it is -110, which is shown
        // as 0.
        const Seconds left = target - timelib::getCurTime();
        value->setText(timelib::format(std::max<Seconds>(left, 0)));
        if (left > 0)
            return;
        const int tab = shown;
        // The start of a battle needs only a redraw from the data at hand. select() removes the
        // header that this timer was set on, so nothing captured is used after it.
        if (!toResult) {
            select(tab);
            return;
        }
        const auto playoff = model.schedule().playoff();
        // A result has to come from the server first, so the redraw waits for the reply.
        model.reqGameDetails(playoff.front().warID, whileShown([this, tab] { select(tab); }));
    });
}

} // namespace war
