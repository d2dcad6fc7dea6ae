// The replay of one battle between two alliances: the panels that follow who is fighting, the two fighters, the
// running commentary and, at the end, the result plate with its restart and its damage ranking. A skipped replay
// runs the stream through at once and shows the plate.
#include "gamelib/allianceBattle/battleReplay.hpp"

#include "engine/display/image.hpp"
#include "engine/effects/emitter.hpp"
#include "engine/lists/scrollView.hpp"
#include "engine/render/renderer.hpp"
#include "engine/time/scheduler.hpp"
#include "gamelib/allianceBattle/commentary.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace allianceBattle {
namespace {

constexpr std::string_view art = "assets/image/allianceFight/";
// A member table shows a window 115 high over rows 40 high, so just under three rows are in view
// at a time. `extraRows` relies on this ratio, so change these numbers together.
constexpr float panelY = 220, panelWidth = 370, tableHeight = 115, tableRow = 40;
constexpr float commentaryTop = 1024, commentaryHeight = 310, movedTop = 906;
constexpr float plateY = 640, noFightPlateY = 1150, noFightScale = 0.7f, noFightListBottom = 990;
constexpr Millis plateDrop = 400, endFade = 1000, restartPause = 500, fadeTween = 500;
/// The texts readied ahead: so many are laid out in a frame, each shown for that frame only: the first of them, the
/// commentary's opening and first lines, in the frame that opens the replay, the next from the frame after the one
/// that first shows the commentary.
constexpr std::size_t textsAFrame = 4;
// One unit more than a frame, so that the second batch of texts misses the frame right after the
// opening one. Later batches wait just 1 ms, as `layOutAhead` shows.
constexpr Millis textsAheadFrom = static_cast<Millis>(frameMillis) + 1;
constexpr int leftDigits = 44, rightDigits = 43;
// Blank rows under the last member leave a window's worth of room for him to scroll up to the top
// edge: 3 × 40 = 120, against a table height of 115. They also mean that row 0 exists for an
// alliance with no members, which `scrollToUserID` counts on.
constexpr std::size_t extraRows = 3;
/// The two opening lines come first.
constexpr int firstReportNumber = 3;

std::string artPath(std::string_view file)
{
    return std::string(art) + std::string(file);
}

/// A line of the commentary, its top at `y`.
Handle<Text> newNoticeText(Handle<Group> parent, std::string text, Color color, float y)
{
    // Used both for the lines on show and for those laid out ahead, so both have the same size,
    // width and line gap. The anchor is the top left corner, which lets `addNotice` stack lines by
    // adding heights to `y`.
    return ui::newText({.parent = parent,
                        .text = std::move(text),
                        .size = 24,
                        .color = color,
                        .lineGap = 10,
                        .width = 710,
                        .x = 20,
                        .y = y,
                        .anchor = anchor::topLeft});
}

/// The members of each side by the damage they dealt, the winners' first.
class HurtRankPopup : public WindowPopup {
public:
    // Keeps a reference to the model, which must outlive the popup, because each change of tab
    // reads the outcome again. The texts are read here alone and are not kept.
    HurtRankPopup(const BattleModel& model, const ReplayTexts& texts)
        : WindowPopup({.name = "hurtRank", .titlePath = artPath("hurtTitle.png"), .width = 700, .height = 1080}),
          model(model)
    {
        const Rect room = area();
        const std::array<std::pair<std::string_view, float>, 4> columns{
            {{"Рейтинг", -270}, {"Игрок", -100}, {texts.killsColumn, 90}, {"Урон", 240}}};
        // Just the kills column gets a name, found by comparing its title with the wording's. The
        // x positions are repeated by the cells in `show`, so a column has to be moved in both
        // places.
        for (const auto& [title, x] : columns)
            ui::newText({.parent = content,
                         .name = title == texts.killsColumn ? "winsColumn" : "",
                         .text = std::string(title),
                         .size = 22,
                         .color = gColor::yellow,
                         .x = x,
                         .y = 100});
        // Must exist before the tab bar is built: its `onSelect` calls `show`, which empties
        // `page` and fills it again, and the first tab is selected straight away.
        page = newGroup(content);
        gUI::createTabBar({.parent = content,
                           .tabs = {{"winners", "Победившая сторона"}, {"losers", "Проигравшая сторона"}},
                           .width = room.width(),
                           .y = 40,
                           .onSelect = [this](int index) { show(index == 0); }})
            ->select(0);
    }

private:
    // Rebuilds the whole page for one tab. The heading and the tab bar stay, since they hang on
    // `content` and not on `page`.
    void show(bool isWinners)
    {
        gMusic().playEffect("button");
        page->removeChildren();
        const FightOutcome& outcome = model.fightOutcome();
        // Ranks and line-up are stored by side, left at 0 and right at 1, while the tabs are by
        // result. If the right side won, the winners' tab compares true with false and takes list
        // 1, and the losers' tab compares false with false and takes list 0.
        const bool leftList = isWinners == outcome.isLeftWin;
        const std::vector<HurtRow>& rows = outcome.hurtRanks[leftList ? 0 : 1];
        const AllianceEntry& entry = model.fightList()[leftList ? 0 : 1];
        const Rect room = area();
        // The item function captures its own copy of the rows, so rows created later, while
        // scrolling, do not depend on the local reference. An empty list gives a view of no rows.
        gUI::createRowView(
            {.parent = page,
             .area = {room.left, 130, room.right, 130 + 720},
             .rowNum = static_cast<int>(rows.size()),
             .rowHeight = 74,
             .isTableView = true,
             .createItemFunc =
                 [rows](Handle<Group> row, int index) {
                     const HurtRow& hurt = rows[static_cast<std::size_t>(index)];
                     // Places count from 1 in the order of the list, which is taken as already
                     // sorted. Places 1 to 3 get a medal and a colour of their own; from 4 on the
                     // number is written out.
                     const int place = index + 1;
                     const Color color = place == 1   ? gColor::red
                                         : place == 2 ? gColor::deepYellow
                                         : place == 3 ? gColor::green
                                                      : gColor::lightWhite;
                     gUI::createPlate({.parent = row, .kind = gUI::PlateKind::row, .width = 640, .height = 66});
                     if (place <= 3)
                         newImage(row, gUI::rankMedalPicture(place), -270, 0)->shrinkToFit({56, 56});
                     else
                         ui::newText({.parent = row, .text = numlib::grouped(place), .x = -270});
                     ui::newText({.parent = row,
                                  .name = "name",
                                  .text = hurt.name,
                                  .color = color,
                                  .fitWidth = 200,
                                  .x = -100});
                     ui::newText({.parent = row, .text = numlib::grouped(hurt.killNum), .color = color, .x = 90});
                     ui::newText({.parent = row, .text = numlib::Y(hurt.totalHurt), .color = color, .x = 240});
                 },
             .picturesOf = [](int index) { return gUI::podiumPictures(index + 1); }});
        ui::newText({.parent = page,
                     .name = "alliance",
                     .text = (isWinners ? "Победивший союз: " : "Проигравший союз: ") + serverLabel(entry.areaID) +
                             " " + entry.name,
                     .color = gColor::yellow,
                     .fitWidth = room.width(),
                     .y = 890});
    }

    const BattleModel& model;
    Handle<Group> page;
};

} // namespace

/// One alliance's plate above the field: its server, name, counter and member table.
class AlliancePanel : public Group {
public:
    // Builds the table in the order of `entry.members`, and that order is what the counter and the
    // scrolling work from. Row i is centred at (i + 0.5) × 40, so the first lies at 20 and the
    // second at 60.
    AlliancePanel(const AllianceEntry& entry, Side side, const ReplayTexts& texts) : side(side)
    {
        setName(side == Side::left ? "leftPanel" : "rightPanel");
        const bool isLeft = side == Side::left;
        gUI::createPlate({.parent = this, .kind = gUI::PlateKind::shade, .width = panelWidth, .height = 260});
        gUI::createNumImg({.parent = this,
                           .name = "server",
                           .text = gFunc::getPlatString(entry.areaID),
                           .imgType = isLeft ? leftDigits : rightDigits,
                           .y = -111});
        ui::newText({.parent = this,
                     .name = "name",
                     .text = entry.name,
                     .size = 24,
                     .color = isLeft ? gColor::blue5 : gColor::color3,
                     .fitWidth = panelWidth - 20,
                     .y = -72});
        total = static_cast<int>(entry.members.size());
        counter = newCounter(this);
        setCounter(total);
        // Takes no scrolling axes, so the table moves just when `scrollToUserID` moves it.
        table = newScrollView(this, {.area = {-panelWidth / 2 + 5, -15, panelWidth / 2 - 5, -15 + tableHeight},
                                     .axes = ScrollAxes::none});
        table->setName("members");
        for (std::size_t i = 0; i < entry.members.size() + extraRows; ++i) {
            const bool isMember = i < entry.members.size();
            // `positionID` counts from 1, so it is clamped to 1 to 4 before 1 is taken off: 0
            // gives index 0, and 7 gives index 3. The index thus stays within the four position
            // names whatever the data holds.
            const auto line = ui::newText(
                {.parent = table->content(),
                 .text = isMember ? fmt::format("[{}] {}",
                                                texts.positions[std::clamp(entry.members[i].positionID, 1, 4) - 1],
                                                entry.members[i].nickName)
                                  : std::string(),
                 .size = 20,
                 .fitWidth = panelWidth - 20,
                 .x = 10,
                 .y = (static_cast<float>(i) + 0.5f) * tableRow,
                 .anchor = anchor::left});
            rows.push_back(line);
            // Blank rows are left out of the map. If a `userID` came twice, the later row would
            // replace the earlier one.
            if (isMember)
                rowOf[entry.members[i].userID] = static_cast<int>(i);
        }
    }

    /// Adds to `texts` every count that the counter of a side of `total` members shows, for their glyphs.
    static void prepareCounts(std::vector<TextMaker>& texts, int total)
    {
        // Both ends are included, so a side of 30 members adds 31 texts. They go through the same
        // `newCounter` and `counterRuns` as the real counter, which keeps the readied texts the
        // same as those shown later.
        for (int left = 0; left <= total; ++left)
            texts.emplace_back(
                [left, total](Handle<Group> parent) { newCounter(parent)->setRuns(counterRuns(left, total)); });
    }

    /// Brings the member to the top of the table and lights him; `start` runs at once when skipping, else 1 ms on.
    void scrollToUserID(std::int64_t userID, bool isSkip, bool isOver, Done start)
    {
        // An unknown `userID` falls back to row 0 instead of failing.
        const auto found = rowOf.find(userID);
        const int row = found == rowOf.end() ? 0 : found->second;
        table->scrollToItem(rows[row], {.edge = ScrollEdge::start, .time = 400});
        rows[row]->setColor(side == Side::left ? gColor::blue1 : gColor::deepYellow);
        // Only the row just above is turned back to white, which is enough while fighters come up
        // one row after another.
        if (row > 0)
            rows[row - 1]->setColor(gColor::lightWhite);
        // When skipping, `start` runs inside this call and the counter is left as it was, so the
        // caller must be ready for `start` to run before the call returns.
        if (isSkip) {
            start();
            return;
        }
        // The member now fighting still counts as left: of 30, the first (row 0) gives 30 and the
        // fifth (row 4) gives 26.
        setCounter(isOver ? 0 : total - row);
        after(1, start);
    }

private:
    static Handle<Text> newCounter(Handle<Group> parent)
    {
        return ui::newText({.parent = parent, .name = "counter", .size = 18, .fitWidth = panelWidth - 16, .y = -42});
    }
    static std::vector<TextRun> counterRuns(int left, int total)
    {
        return {{.text = "Участников битвы союзов: "},
                {.text = fmt::format("{}/{}", numlib::grouped(left), numlib::grouped(total)), .color = gColor::orange}};
    }
    void setCounter(int left) { counter->setRuns(counterRuns(left, total)); }

    Side side;
    int total = 0;
    Handle<Text> counter;
    Handle<ScrollView> table;
    std::vector<Handle<Text>> rows;
    std::map<std::int64_t, int> rowOf;
};

// Sets up the screen without starting the battle; the stream runs once `play` is called. The
// parameter hides the member of the same name and has been moved from, so the body has to say
// `this->options`. `model` is bound from the member, which works because `options` is declared,
// and so initialised, before it.
BattleReplay::BattleReplay(ReplayOptions options) : options(std::move(options)), model(*this->options.model)
{
    setName("battleReplay");
    const ReplayTexts& texts = this->options.wording->replay;
    if (!texts.openingMusic.empty())
        gMusic().rePlayBGM(texts.openingMusic);
    ui::newMaskLayer(this, 0.7f);
    newImageRect(this, "assets/image/battle/field/4.jpg", stageSize, stageCenter.x, stageCenter.y);
    // The layers are added from back to front: field picture, battle layer, commentary, title and
    // close button. `showFightAnimation` empties the battle layer on each run, so whatever has to
    // last through a restart must hang on the screen itself.
    battleLayer = newGroup(this);
    battleLayer->setName("field");
    commentaryPanel = newGroup(this, 0, commentaryTop);
    commentaryPanel->setName("commentary");
    newImage(this, artPath("title.png"), stageCenter.x, 60);
    ui::newButton({.parent = this,
                   .name = "close",
                   .path = "assets/image/button/btn133.png",
                   .x = 700,
                   .y = 60,
                   .onRelease = [this] { close(); }});
    gUI::sceneJump(this, backLevel::popup, [this] { close(); });
    // Hidden at first; `restart` shows it for the repeated run and `endOfStream` hides it again.
    isMoved = ui::newMaskLayer(this, 0.01f);
    isMoved->setName("isMoved");
    isMoved->setY(movedTop);
    isMoved->setVisible(false);
    // Needs the battle layer and the commentary panel, so it comes after both. A skipped replay
    // gets no commentary at all; `notices` and `opening` then stay unset until a restart calls
    // `fightNotice`.
    showFightAnimation(this->options.isSkip);
    if (!this->options.isSkip)
        fightNotice();
}

CommentaryContext BattleReplay::commentaryContext() const
{
    const LineUp& lineUp = model.fightList();
    // Holds pointers to the model's tables and the wording, not copies, so it is built afresh for
    // each use and should not be kept beyond the replay.
    return {.names = {lineUp[0].name, lineUp[1].name},
            .tables = &model.battleTables(),
            .texts = &options.wording->commentary,
            .servantName = [](int servantID) { return getServantName(servantID); }};
}

// Starts the commentary from nothing, for the first run and for each restart. The line records are
// cleared together with the children they point to; otherwise `showNearNotices` would go through
// lines of the last run.
void BattleReplay::fightNotice()
{
    commentaryPanel->removeChildren();
    newImageRect(commentaryPanel, artPath("commentary.png"), {750, commentaryHeight}, stageCenter.x,
                 commentaryHeight / 2);
    noticeNumber = 1;
    noticeLines.clear();
    notices = newScrollView(commentaryPanel, {.area = {0, 5, 750, 305},
                                              .padding = {.top = 10, .bottom = 20},
                                              .onScroll = [this](Point) { showNearNotices(); }});
    notices->setName("notices");
    opening = newGroup(notices->content());
    noticeNumber = firstReportNumber;
    // The opening is measured now but stays hidden until the first notice arrives. If `addOpening`
    // ends at 120, the first notice goes to 130.
    nextNoticeY = addOpening(opening) + 10;
    opening->setVisible(false);
}

float BattleReplay::addOpening(Handle<Group> parent) const
{
    ui::newText({.parent = parent, .text = "Битва начинается…", .size = 26, .x = stageCenter.x, .y = 16});
    const auto lines = openingLines(commentaryContext(), model.getVsAllianceFightValue());
    float y = 40;
    for (const std::string& line : lines) {
        const auto text = ui::newText({.parent = parent,
                                       .text = line,
                                       .size = 24,
                                       .color = gColor::blue1,
                                       .width = 720,
                                       .x = 20,
                                       .y = y,
                                       .anchor = anchor::topLeft});
        y += text->height() + 10;
    }
    return y;
}

void BattleReplay::addNotice(int number, std::string text, Color color)
{
    // Repeated for each notice, though it matters for the first alone, which brings up the opening
    // lines.
    opening->setVisible(true);
    const auto line = newNoticeText(notices->content(), std::move(text), color, nextNoticeY);
    line->setName(fmt::format("notice{}", number));
    noticeLines.push_back({.line = line, .top = nextNoticeY, .bottom = nextNoticeY + line->height()});
    nextNoticeY += line->height() + 10;
    notices->scrollToItem(line, {.edge = ScrollEdge::end, .time = 300});
    // Called here as well as on scroll, so that the new line and its neighbours are judged at once
    // and do not wait for the scroll to move.
    showNearNotices();
}

void BattleReplay::showNearNotices()
{
    const Rect seen = notices->visibleArea();
    // Keeps one window height ready above and below. With a window of 300 showing 600 to 900,
    // lines that touch 300 to 1200 stay visible, so a scroll has lines to bring in before the next
    // update.
    const float reach = seen.height();
    for (const NoticeLine& notice : noticeLines)
        notice.line->setVisible(notice.bottom >= seen.top - reach && notice.top <= seen.bottom + reach);
}

// Writes one report about the fighter of `side`, in that side's colour: blue for the left, yellow
// for the right.
void BattleReplay::refreshData(Phase phase, Side side)
{
    if (!pace)
        return;
    const FighterState& fighter = pace->fighter(side);
    const std::string text = commentaryText(commentaryContext(), fighter, pace->fighter(other(side)), phase);
    // Leaves before a number is taken, so a phase with nothing to say makes no gap in the
    // numbering. The lines readied by `streamLines` are numbered from the same
    // `firstReportNumber`, and the two have to agree for their texts to match.
    if (text.empty())
        return;
    const int number = noticeNumber++;
    addNotice(number, numberedLine(number, text), side == Side::left ? gColor::blue1 : gColor::yellow);
}

// Builds the field, panels, stage and pace for one run, or goes straight to the plate when there
// can be no fight. The constructor and `restart` both come here, so it has to clear away the last
// run first.
void BattleReplay::showFightAnimation(bool isSkip)
{
    battleLayer->removeChildren();
    // The pace goes before the stage because it was given a reference to it.
    pace.reset();
    stage.reset();
    const LineUp& lineUp = model.fightList();
    const int least = model.minJoinPerNum();
    // A side with exactly the minimum may fight: with a minimum of 10, 10 members pass and 9 do
    // not. With no stream to decide the result, the plate asks the model for it, and `isPlayable`
    // stays false so that a later `play` does nothing beyond noting its type.
    if (!lineUp[1].hasOpponent() || std::ssize(lineUp[1].members) < least || std::ssize(lineUp[0].members) < least) {
        createParticipantsView(this, model, options.wording->participants, noFightListBottom);
        commentaryPanel->setVisible(false);
        showPlate(model.myIsWin(), true);
        isPlayable = false;
        return;
    }
    isPlayable = true;
    isSkipping = isSkip;
    // Added before the panels and the emblem, so the figures are drawn beneath them.
    const auto field = newGroup(battleLayer);
    panels[0] = battleLayer->add<AlliancePanel>(lineUp[0], Side::left, options.wording->replay);
    panels[0]->setPosition(stageCenter.x - panelWidth / 2 - 2, panelY);
    panels[1] = battleLayer->add<AlliancePanel>(lineUp[1], Side::right, options.wording->replay);
    panels[1]->setPosition(stageCenter.x + panelWidth / 2 + 2, panelY);
    emblem = newImage(battleLayer, "assets/image/battle/vs.png", stageCenter.x, 640);
    animations::breathingScale(emblem, {.showScale = 0.7f, .hideScale = 0.6f});
    // A skipped run hides these but still builds them, since the row hook and `endOfStream` use
    // the panels either way.
    for (const Handle<DisplayObject>& shown :
         {Handle<DisplayObject>(panels[0]), Handle<DisplayObject>(panels[1]), Handle<DisplayObject>(emblem)})
        shown->setVisible(!isSkip);
    // Done once in the life of the screen, on the first run that is not skipped. A restart finds
    // `prepared` set and passes over it; a replay opened as skipped does this work at its first
    // restart.
    if (!isSkip && !prepared) {
        // Under the field, which hides it. The frame that opens the replay draws its small pictures and its first
        // texts, and the next tick hides it; the other texts are laid out a few a frame. With every adviser's picture
        // and every sheet besides, that frame took a third of a second.
        prepared = newGroup(this, stageCenter.x, stageCenter.y);
        prepared->setName("prepared");
        prepared->mayOverlap = true;
        prepared->toBack();
        std::vector<TextMaker> figureTexts = prepareFigures(prepared, model.fightOutcome().duels, model.battleTables());
        prepared->after(1, [shown = prepared] { shown->setVisible(false); });
        // Every line of the commentary, so that their glyphs are drawn before the first is shown.
        std::vector<TextMaker> texts{[this](Handle<Group> parent) { addOpening(parent); }};
        for (std::string& line : streamLines(commentaryContext(), model.fightOutcome().duels,
                                             model.fightOutcome().isLeftWin, firstReportNumber))
            texts.emplace_back(
                [line = std::move(line)](Handle<Group> parent) { newNoticeText(parent, line, gColor::blue1, 0); });
        std::ranges::move(figureTexts, std::back_inserter(texts));
        for (const AllianceEntry& entry : lineUp)
            AlliancePanel::prepareCounts(texts, static_cast<int>(entry.members.size()));
        // Shared, because the list has to outlive this call: each batch hands it on to the next
        // through a timer.
        layOutAhead(std::make_shared<std::vector<TextMaker>>(std::move(texts)));
    }
    stage = isSkip ? std::unique_ptr<FighterStage>(std::make_unique<InstantStage>())
                   : std::unique_ptr<FighterStage>(std::make_unique<FigureStage>(field, this, model.battleTables()));
    // The first callback runs in skipped runs too, so the model is told of each fighter even when
    // no commentary is written. The second one ends the run.
    pace = std::make_unique<BattlePace>(
        model.fightOutcome().duels, model.battleTables().plans, *stage,
        [this](Phase phase, Side side) {
            model.noteFighter(pace->fighter(side));
            if (!isSkipping)
                refreshData(phase, side);
        },
        [this] { endOfStream(); });
    // The pace needs its stage when it is built, and the figure stage needs the pace, so the
    // second link is made afterwards. The instant stage does without it.
    if (auto* figures = dynamic_cast<FigureStage*>(stage.get()))
        figures->setPace(*pace);
    // Before a duel both tables move to its two fighters, and the duel waits for `start`. Each
    // panel calls back on its own, so the shared flag lets the first call through and drops the
    // second; without it one row would be started twice.
    pace->setRowHook([this](std::size_t row, Done start) {
        const DuelRecord& duel = pace->stream()[row];
        auto once = std::make_shared<bool>(false);
        const Done startOnce = [start, once] {
            if (!std::exchange(*once, true))
                start();
        };
        panels[0]->scrollToUserID(duel[0].userID, isSkipping, false, startOnce);
        panels[1]->scrollToUserID(duel[1].userID, isSkipping, false, startOnce);
    });
}

void BattleReplay::layOutAhead(std::shared_ptr<std::vector<TextMaker>> texts, std::size_t from)
{
    // Kept once drawn: taking them down would cost the next frame as much as their glyphs.
    const auto batch = newGroup(this, stageCenter.x, stageCenter.y);
    batch->mayOverlap = true;
    batch->toBack();
    // Ten texts go out as 0 to 3, 4 to 7, then 8 and 9. An empty list gives one empty batch and
    // ends there.
    const std::size_t end = std::min(texts->size(), from + textsAFrame);
    for (std::size_t i = from; i < end; ++i)
        (*texts)[i](batch);
    batch->after(1, [batch] { batch->setVisible(false); });
    // The timer belongs to the batch, which is hidden but never removed, so the chain can carry
    // on.
    if (end < texts->size())
        batch->after(from == 0 ? textsAheadFrom : 1, [this, texts, end] { layOutAhead(texts, end); });
}

void BattleReplay::play(int playType)
{
    // Noted before any early return, because `restart` passes it back to `play`.
    myType = playType;
    if (!isPlayable)
        return;
    // If either side does not have a normal fight, the lists of members take the place of the
    // stream and the pace is never started.
    if (!model.bothIsNormalFight()) {
        createParticipantsView(this, model, options.wording->participants);
        return;
    }
    if (!isSkipping)
        gMusic().playEffect("start");
    pace->start();
}

// Called by the pace when the stream has run out. It marks the last two fighters, writes the
// closing lines and leads on to the plate.
void BattleReplay::endOfStream()
{
    const bool isLeftWin = model.fightOutcome().isLeftWin;
    const auto& stream = model.fightOutcome().duels;
    if (!stream.empty()) {
        const DuelRecord& last = stream.back();
        // Asks for the skipping way of scrolling with an empty callback, since no duel is left to
        // wait for.
        panels[0]->scrollToUserID(last[0].userID, true, !isLeftWin, [] {});
        panels[1]->scrollToUserID(last[1].userID, true, isLeftWin, [] {});
    }
    if (isSkipping) {
        showPlate(isLeftWin, false);
        return;
    }
    // Two closing lines follow on from the reports: if the last was 12, they are 13 and 14. The
    // first takes the winner's colour and the second the loser's, the same side colours as in
    // `refreshData`.
    const auto lines = closingLines(commentaryContext(), isLeftWin, noticeNumber);
    addNotice(noticeNumber, lines[0], isLeftWin ? gColor::blue1 : gColor::yellow);
    addNotice(noticeNumber + 1, lines[1], isLeftWin ? gColor::yellow : gColor::blue1);
    noticeNumber += 2;
    isMoved->setVisible(false);
    for (const Handle<DisplayObject>& shown : {Handle<DisplayObject>(panels[1]), Handle<DisplayObject>(emblem)})
        shown->tween({.alpha = 0, .time = endFade});
    // The three fades last equally long, so one completion callback is enough to bring in the
    // plate once all are gone.
    panels[0]->tween({.alpha = 0, .time = endFade, .onComplete = [this, isLeftWin] { showPlate(isLeftWin, false); }});
    if (auto* figures = dynamic_cast<FigureStage*>(stage.get()))
        figures->fadeOut([] {});
}

void BattleReplay::showPlate(bool isWin, bool isNoFight)
{
    const LineUp& lineUp = model.fightList();
    const ReplayTexts& texts = options.wording->replay;
    const bool noOpponent = !lineUp[1].hasOpponent();
    const bool shortOwn = std::ssize(lineUp[0].members) < model.minJoinPerNum();
    // Without a fight the lists of members were added to the screen after the battle layer, so the
    // plate has to hang on the screen to lie above them. After a fight it belongs to the battle
    // layer. It starts a full stage height above 640 and drops in.
    const auto plate =
        newGroup(isNoFight ? Handle<Group>(this) : battleLayer, stageCenter.x, plateY - stageSize.height);
    plate->setName("plate");
    newImage(plate, isWin ? "assets/image/other/ironplate.png" : "assets/image/other/defeated2.png");
    const auto badge = newImage(plate, artPath(isWin ? "victoryBadge.png" : "defeatBadge.png"), 0, -170);
    if (isWin)
        particleDesigner::newEmitter(plate, "assets/particle/3.json", 0, -170);
    // The emitter was added after the badge, so the badge is raised again to stay in front of the
    // particles.
    badge->toFront();
    const float drop = isNoFight ? 50 : 0;
    std::vector<TextRun> message;
    // Asked first, because an unopposed win also counts as a win, and the victory text would then
    // name an opponent that is not there.
    if (noOpponent)
        message = {{.text = std::string(texts.noOpponent)}};
    else if (isWin)
        message = {{.text = std::string(texts.victory)}, {.text = lineUp[1].name, .color = gColor::orange}};
    else
        message = {{.text = std::string(shortOwn ? texts.defeatShort : texts.defeat)}};
    ui::newText({.parent = plate, .name = "message", .texts = message, .size = 24, .width = 540, .y = -40 + drop});
    std::string points;
    // With wins as points a victory gives +1 and a defeat +0. Otherwise a win brings the
    // opponent's `lv`, or one's own if there was none, and a defeat costs one's own. With 5
    // against 8 that is +8 for a win, −5 for a defeat and +5 unopposed.
    if (texts.pointsAreWins)
        points = isWin ? "+1" : "+0";
    else if (isWin)
        points = "+" + numlib::grouped(noOpponent ? lineUp[0].lv : lineUp[1].lv);
    else
        points = "−" + numlib::grouped(lineUp[0].lv);
    ui::newText({.parent = plate,
                 .name = "points",
                 .texts = {{.text = std::string(texts.pointsLabel)},
                           {.text = points, .color = isWin ? gColor::green : gColor::red}},
                 .size = 24,
                 .y = 20 + drop});
    if (!isNoFight) {
        ui::newButton({.parent = plate,
                       .name = "replay",
                       .path = artPath(isWin ? "replayButton.png" : "replayButtonGrey.png"),
                       .x = -130,
                       .y = 150,
                       .onRelease = [this, plate] { restart(plate); }});
        ui::newButton({.parent = plate,
                       .name = "ranking",
                       .path = artPath(isWin ? "rankButton.png" : "rankButtonGrey.png"),
                       .x = 130,
                       .y = 150,
                       .onRelease = [this] {
                           gMusic().playEffect("button");
                           openPopup<HurtRankPopup>(model, options.wording->replay);
                       }});
    }
    // Without a fight the plate stands over the lists of members, below both alliances.
    if (isNoFight)
        plate->setScale(noFightScale);
    plate->tween({.y = isNoFight ? noFightPlateY : plateY, .time = plateDrop});
}

// Swaps the old run for a new one behind a black layer: 500 ms to darken, a 500 ms pause and 500
// ms to clear, so the battle begins about 1.5 s after the press.
void BattleReplay::restart(Handle<Group> plate)
{
    gMusic().playEffect("button");
    isMoved->setVisible(true);
    const auto black = ui::newMaskLayer(this, 1);
    black->setAlpha(0);
    // Nothing is torn down until the black is opaque, so the change is not seen. The run is built
    // with `isSkip` false, which means that a skipped replay plays in full from here.
    black->tween({.alpha = 1, .time = fadeTween, .onComplete = [this, plate, black] {
                      plate.remove();
                      fightNotice();
                      showFightAnimation(false);
                      // The rebuild may have added children above the black layer, so it is raised
                      // again before the pause.
                      black->toFront();
                      black->after(restartPause, [this, black] {
                          black->tween({.alpha = 0, .time = fadeTween, .onComplete = [this, black] {
                                            black.remove();
                                            play(myType);
                                        }});
                      });
                  }});
}

void BattleReplay::close()
{
    gMusic().playEffect("button");
    gMusic().rePlayBGM("raid");
    // Copied to a local before the screen is removed, because `options` belongs to the screen.
    // Past `removeSelf` only this copy is used, no member.
    const Callback<> onClose = options.onClose;
    removeSelf();
    if (onClose)
        onClose();
}

Handle<BattleReplay> createBattleReplay(Handle<Group> parent, ReplayOptions options)
{
    // Gives back a replay that is laid out but not running; the caller starts it with `doPlay`. If
    // there can be no fight, the plate is already on its way.
    return parent->add<BattleReplay>(std::move(options));
}

void doPlay(Handle<BattleReplay> replay, int playType)
{
    replay->play(playType);
}

} // namespace allianceBattle
