// The record of the hall's encounters: who visited it, the enemies to take revenge on, and the chase of a player by
// his number, with the last ten chased remembered on the device.
#include "gamelib/duelFlow/duelScreens.hpp"
#include "gamelib/duelFlow/servantRows.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "ui/animations.hpp"
#include "ui/inputField.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

namespace duelFlow {
namespace {

// The item whose stock is shown in the chase window and must be above zero when a servant is sent.
constexpr int chaseWarrant = 115;
constexpr int serverDigits = 43;
// A row with a streak is 40 higher than a plain visit, which is the room for its one additional
// line. The recent picks have the lowest rows.
constexpr float visitRow = 180, streakRow = 220, enemyRow = 150, chaseRow = 200, memoRow = 80;
// The limit itself does not count as long: a streak of 2 shows nothing, and 3 is the first to get
// a line.
constexpr int longStreak = 2;
constexpr float noteRoom = 40;

// Any type without its own case is shown with the default label, so a new fight type compiles and
// displays without a change here.
std::string kindLabel(FightType type)
{
    switch (type) {
    case FightType::revenge: return "Месть";
    case FightType::challenge: return "Вызов";
    case FightType::chase: return "Преследование";
    default: return "Провокация";
    }
}

/// The plate of a row, its place on a badge, the player's heading and, at the right, when it happened.
void rowFrame(Handle<Group> row, int place, float height, std::string heading, Seconds time)
{
    // Rows are drawn around their centre, so the top edge lies at minus half the height. For a row
    // of 180 the heading line comes to -56, and for one of 220 to -76, which is 34 below the edge
    // in both.
    const float top = -height / 2 + 34;
    gUI::createPlate({.parent = row, .kind = gUI::PlateKind::row, .width = 640, .height = height - 12});
    gUI::createPlate({.parent = row,
                      .text = numlib::grouped(place),
                      .kind = gUI::PlateKind::ribbon,
                      .size = 20,
                      .width = 56,
                      .height = 40,
                      .x = -280,
                      .y = top});
    // The heading is fitted into 380 from -240, so it ends at 140 at the latest. The time is
    // anchored at its right end at 300 and grows to the left into the space between.
    ui::newStrokeText({.parent = row,
                       .name = "visitor",
                       .text = std::move(heading),
                       .size = 22,
                       .color = gColor::orange,
                       .fitWidth = 380,
                       .x = -240,
                       .y = top,
                       .anchor = anchor::left});
    ui::newStrokeText({.parent = row,
                       .text = timelib::getTimePass(time),
                       .size = 20,
                       .color = gColor::orange,
                       .x = 300,
                       .y = top,
                       .anchor = anchor::right});
}

// The server's tag is written just for cross-server play. The area is ignored otherwise, so a
// caller who wants the plain form may pass any number for it.
std::string headingOf(bool isCross, int areaType, const std::string& name, std::int64_t userID)
{
    return isCross ? fmt::format("{} {} ({})", gFunc::serverTag(areaType), name, userID)
                   : fmt::format("{} (номер игрока {})", name, userID);
}

class ChaseWindow;

// The tabs share one group, body, which is emptied and refilled on each change of tab. The lists
// stay in the host's flow and are read from there, while the window itself keeps the state of the
// chase tab. Revenge and chase both end in leaveForFight(), which closes the window and opens the
// screen of the fight.
class VisitsWindow : public WindowPopup {
public:
    VisitsWindow(DuelHost& host, Callback<> onClosedThen)
        : WindowPopup({.name = "visits",
                       .text = "Визиты",
                       .level = host.flow().variant().levels.visits,
                       .dim = 0.8f,
                       .width = 690,
                       .height = 920}),
          host(host)
    {
        if (host.flow().variant().isBackInert)
            gUI::holdBack(this);
        onClosed = std::move(onClosedThen);
        // The order of the entries is the index that show() switches on. The chase comes last, so
        // leaving it out does not move the other two.
        std::vector<gUI::TabEntry> tabs{{"defend", std::string(host.flow().variant().texts.defendTab)},
                                        {"enemy", "Враг"}};
        if (userModel().isOpenYamenChase)
            tabs.push_back({"chase", "Преследование"});
        // The group has to be created before the tab bar, because select(0) below leads to show(),
        // which empties and fills it.
        body = newGroup(content);
        gUI::createTabBar(
            {.parent = content, .tabs = tabs, .width = 640, .y = 40, .onSelect = [this](int index) { show(index); }})
            ->select(0);
    }

private:
    bool isOver() const { return host.isActiveOver(); }

    // Everything a tab creates must hang on body, or it would stay behind when another tab is
    // opened. The default branch is the chase, the one tab left after the first two.
    void show(int index)
    {
        body->removeChildren();
        switch (index) {
        case 0: showDefend(); break;
        case 1: showEnemies(); break;
        default: showChase(); break;
        }
    }

    // The list begins at 90, below the tab bar, and reaches to the bottom of the window's area, so
    // the 90 is taken from the height as well.
    Rect listArea() const { return Rect::at({area().left, 90}, {area().width(), area().height() - 90}); }
    /// Less the room of the note under it, where there is one.
    Rect defendArea() const
    {
        // The bottom edge is raised by 40 when the variant has a note, so the last rows do not run
        // beneath it. addDefendNote() tests the same text, and the two have to agree.
        Rect room = listArea();
        if (!host.flow().variant().texts.defendNote.empty())
            room.bottom -= noteRoom;
        return room;
    }

    void addDefendNote()
    {
        const std::string_view note = host.flow().variant().texts.defendNote;
        // The note is centred in the strip that defendArea() leaves free: 20 above the bottom for
        // a strip of 40.
        if (!note.empty())
            ui::newText({.parent = body,
                         .name = "defendNote",
                         .text = std::string(note),
                         .size = 20,
                         .color = gColor::muted,
                         .fitWidth = area().width(),
                         .y = area().bottom - noteRoom / 2});
    }

    void showDefend()
    {
        const auto& rows = host.flow().defendInfo();
        // The note is added ahead of the test for an empty list, so it is shown under the empty
        // notice too.
        addDefendNote();
        if (rows.empty()) {
            gUI::createEmptyNotice({.parent = body, .text = "Никто ещё не нападал на ваших советников", .y = 400});
            return;
        }
        const bool cross = host.flow().variant().isCross();
        // The rows differ in height, so the view asks for each one through heightOf. Both
        // callbacks fetch the list from the flow again and do not hold on to the reference above,
        // which could be out of date by the time a row is made.
        gUI::createRowView(
            {.parent = body,
             .name = "defendList",
             .area = defendArea(),
             .rowNum = static_cast<int>(rows.size()),
             .heightOf = [this](int index) { return defendHeight(host.flow().defendInfo()[index]); },
             .createItemFunc = [this, cross](Handle<Group> row, int index) { defendRow(row, index, cross); }});
    }

    /// A row with a streak line is the taller.
    static float defendHeight(const DefendRow& visit) { return visit.killStreak > longStreak ? streakRow : visitRow; }

    void defendRow(Handle<Group> row, int index, bool cross)
    {
        const DefendRow& visit = host.flow().defendInfo()[index];
        const float height = defendHeight(visit);
        const Wording wording = host.flow().variant().texts.wording;
        // The elimination wording uses the plain heading whatever the variant, so no server tag
        // appears there. The other wordings leave the choice to headingOf().
        rowFrame(row, index + 1, height,
                 wording == Wording::elimination ? fmt::format("{} (номер игрока {})", visit.name, visit.userID)
                                                 : headingOf(cross, visit.areaType, visit.name, visit.userID),
                 visit.time);
        const std::string name = getServantName(visit.servantID);
        const std::string kind = kindLabel(visit.fightType);
        // The sentence is put together from runs, so that a number or a name inside it can have
        // its own colour and the whole still wraps as one text.
        std::vector<TextRun> account;
        // The count stands out in green; its noun agrees with it.
        const auto beatenRuns = [&](std::string lead, const russian::Noun& noun) {
            return std::vector<TextRun>{{std::move(lead)},
                                        {numlib::grouped(visit.beaten), gColor::green},
                                        {" " + std::string(russian::agreeing(visit.beaten, noun))}};
        };
        // The non-breaking space keeps the two words of the phrase on one line when the text
        // wraps. The three forms are for counts such as 1, 2 and 5. The last two are alike because
        // the noun is the object of the sentence.
        constexpr russian::Noun ours{"нашего\u00a0советника", "наших\u00a0советников", "наших\u00a0советников"};
        constexpr russian::Noun theirs{"советника", "советников", "советников"};
        // Each wording tells the same three outcomes: a rout, a visitor who was beaten, and a
        // visitor who won. The rout is tested first, so it decides even where the servant's ID is
        // zero or below, which otherwise marks the beaten visitor.
        if (wording == Wording::elimination) {
            // A servant's name is the subject, in the form that the tables give it.
            const std::string lead = "Советник " + russian::withNote(name, kind) + " выходит в бой";
            // The row holds just the member's ID, so the name is asked of the host. It is a run of
            // its own to stand out in green.
            const TextRun member{host.playerName(visit.memberID), gColor::green};
            const std::string beaten = russian::counted(visit.beaten, theirs) + " игрока ";
            if (visit.isRout)
                account = {{lead + " и уничтожает " + beaten}, member};
            else if (visit.servantID <= 0)
                account = {{lead + ", но получает выговор от игрока "}, member, {" и возвращается"}};
            else
                account = {{lead + " и побеждает " + beaten}, member};
        } else if (cross) {
            // Here the note with the kind of fight goes with the servant's name. In the last
            // branch it follows the whole opening phrase.
            const std::string lead = "К нам прибывает советник " + russian::withNote(name, kind);
            if (visit.isRout)
                account = beatenRuns(lead + " и одолевает ", ours);
            else if (visit.servantID <= 0)
                account = {{lead + ", но мы его побеждаем"}};
            else
                account = beatenRuns(lead + " и побеждает ", ours);
        } else {
            const std::string lead = russian::withNote("Советник " + name + " прибыл к нам", kind);
            if (visit.isRout)
                account = beatenRuns(lead + " и разгромил ", ours);
            else if (visit.servantID <= 0)
                account = {{lead + " и получил нагоняй"}};
            else
                account = beatenRuns(lead + " и одолел ", theirs);
        }
        // The lines are collected in the order in which they are to be read: the account, the
        // streak if there is one, then the score. They get no height of their own here, as the
        // column at the end places them.
        std::vector<Handle<DisplayObject>> lines{
            ui::newMultiText({.parent = row, .texts = account, .size = 20, .width = 596, .anchor = anchor::left})};
        // This is the same test as in defendHeight(). If one changes without the other, the line
        // either lacks room or leaves a gap.
        if (visit.killStreak > longStreak)
            lines.push_back(
                ui::newStrokeText({.parent = row,
                                   .text = fmt::format("Побед подряд: {}", numlib::grouped(visit.killStreak)),
                                   .size = 20,
                                   .color = gColor::red,
                                   .anchor = anchor::left}));
        std::vector<TextRun> score;
        if (wording == Wording::elimination) {
            // The sign is part of the caption, so the number itself is shown without one: a change
            // of -40 gives a minus in the caption and a red 40. A change of 0 counts as a gain and
            // reads +0 in green.
            const bool isLoss = visit.scoreChange < 0;
            score = {{isLoss ? "Итог битвы: баллы рейтинга −" : "Итог битвы: баллы рейтинга +"},
                     {numlib::grouped(isLoss ? -visit.scoreChange : visit.scoreChange),
                      isLoss ? gColor::red : gColor::green}};
            if (isLoss && visit.fightType == FightType::chase)
                score.push_back({" (вдвое больше обычного)"});
        } else if (visit.scoreChange >= 0)
            score = {{"Итог битвы: баллы трибунала +"}, {numlib::grouped(visit.scoreChange), gColor::green}};
        else {
            score = {{"Итог битвы: баллы трибунала −"}, {numlib::grouped(-visit.scoreChange), gColor::red}};
            // The note on the doubled loss needs both a loss and a chase. A gain from a chase, or
            // a loss from another kind of fight, goes without it.
            if (visit.fightType == FightType::chase)
                score.push_back({" (вдвое больше обычного)"});
        }
        lines.push_back(
            ui::newMultiText({.parent = row, .texts = score, .size = 20, .width = 596, .anchor = anchor::left}));
        // The column stacks the lines by their real heights, so an account that wraps pushes the
        // rest down. It starts 58 below the top edge, 24 under the heading's line: at -32 in a row
        // of 180.
        layout::column(lines, {.gap = 6, .x = -300, .y = -height / 2 + 58, .anchor = anchor::topLeft});
    }

    void showEnemies()
    {
        const auto& rows = host.flow().enemyInfo();
        if (rows.empty()) {
            gUI::createEmptyNotice({.parent = body, .text = "Врагов пока нет", .y = 400});
            return;
        }
        gUI::createRowView({.parent = body,
                            .name = "enemyList",
                            .area = listArea(),
                            .rowNum = static_cast<int>(rows.size()),
                            .rowHeight = enemyRow,
                            .isTableView = true,
                            .createItemFunc = [this](Handle<Group> row, int index) { enemyLine(row, index); }});
    }

    void enemyLine(Handle<Group> row, int index)
    {
        const YamenDuelFlow& flow = host.flow();
        // The row is copied, not referenced. The button's handler keeps it until a tap, and the
        // flow's list may have been replaced by then.
        const EnemyRow enemy = flow.enemyInfo()[index];
        const bool cross = flow.variant().isCross();
        const bool isElimination = flow.variant().texts.wording == Wording::elimination;
        // Passing false and 0 asks headingOf() for the form without a server tag, even when the
        // variant is a cross-server one.
        rowFrame(row, index + 1, enemyRow,
                 isElimination ? headingOf(false, 0, enemy.name, enemy.userID)
                               : headingOf(cross, enemy.areaType, enemy.name, enemy.userID),
                 enemy.time);
        // The two lines under the heading depend on the wording: alliance and score for the
        // elimination, rank and influence for the rest. They stand at the same places, so the
        // button beside them fits both.
        if (isElimination) {
            gUI::createValueLine({.parent = row,
                                  .text = "Союз: ",
                                  .value = host.allianceName(enemy.allianceID),
                                  .size = 20,
                                  .x = -240,
                                  .y = 5});
            gUI::createValueLine({.parent = row,
                                  .text = "Баллы: ",
                                  .value = numlib::grouped(enemy.score),
                                  .size = 20,
                                  .x = -240,
                                  .y = 40});
        } else {
            gUI::createValueLine({.parent = row,
                                  .text = "Ранг: ",
                                  .value = player::getOfficeName(enemy.officeLV),
                                  .size = 20,
                                  .x = -240,
                                  .y = 5});
            gUI::createValueLine({.parent = row,
                                  .text = "Влияние: ",
                                  .value = numlib::grouped(enemy.influence),
                                  .size = 20,
                                  .x = -240,
                                  .y = 40});
        }
        // The row stays in the list without a button in two cases: a cross-server event that is
        // over, or a player whom the host does not let be answered. The end of the event is not
        // asked about in other variants.
        if ((cross && isOver()) || !host.mayAnswer(enemy.userID))
            return;
        gUI::createCommonButton({.parent = row,
                                 .name = "revenge",
                                 .text = std::string(flow.variant().texts.revenge),
                                 .sound = cross ? "" : "button",
                                 .width = 150,
                                 .height = 56,
                                 .x = 220,
                                 .y = 25,
                                 .onRelease = [this, enemy] { revenge(enemy); }});
    }

    void revenge(const EnemyRow& enemy)
    {
        // The counters are read at the tap and not when the row is built, as a fight may have been
        // accepted while the list was open.
        if (host.flow().counters().haveAccept) {
            gUI::toast(std::string(host.flow().variant().texts.listBusy));
            return;
        }
        // The steps follow one another: the chooser gives a servant, the request is sent with it,
        // and the reply leads to the fight. The lambda copies the enemy, because the parameter is
        // a reference and the answer comes after this call has returned.
        dispatchChooser(host, this, whileShown([this, enemy](int servantID) {
                            host.flow().reqReady({.fightType = FightType::revenge,
                                                  .enemyUserID = enemy.userID,
                                                  .servantID = servantID,
                                                  .enemyAreaType = enemy.areaType},
                                                 whileShown([this] { leaveForFight(); }));
                        }),
                        ChooserMode::revenge);
    }

    void showChase()
    {
        // The tab is built with an empty card, so the target has to be forgotten too. Were it
        // kept, search() would take the same number for one already shown and leave the card
        // empty.
        target = 0;
        ui::newStrokeText({.parent = body,
                           .text = "*Преследуемый теряет вдвое больше баллов трибунала",
                           .size = 19,
                           .color = gColor::red,
                           .fitWidth = 620,
                           .y = 100});
        field = ui::newInputField({.parent = body,
                                   .name = "number",
                                   .holder = "Введите номер игрока",
                                   .align = Align::center,
                                   .width = 380,
                                   .x = -90,
                                   .y = 160,
                                   .inputListener = [this](InputPhase phase) {
                                       // Starting to type closes the list of recent picks, so it
                                       // does not stay open over the card below the field.
                                       if (phase == InputPhase::began)
                                           closeMemo();
                                   }});
        // The arrow is made only if something has been remembered. Without it memoArrow may be
        // empty, which closeMemo() allows for.
        const auto memo = host.flow().variant().chases.all();
        if (!memo.empty())
            memoArrow = gUI::createRoundButton({.parent = body,
                                                .name = "memo",
                                                .glyph = gUI::Glyph::down,
                                                .diameter = 48,
                                                .x = 70,
                                                .y = 160,
                                                .onRelease = [this] { flipMemo(); }});
        gUI::createCommonButton({.parent = body,
                                 .name = "search",
                                 .text = "Поиск",
                                 .btnType = gUI::Btn::jade,
                                 .width = 170,
                                 .height = 60,
                                 .x = 220,
                                 .y = 160,
                                 .onRelease = [this] { search(); }});
        // This is an empty group until a search is answered. Centred at 460, the plate of 480 that
        // showTarget() puts in covers 220 to 700, clear of the field above and of the button at
        // 780.
        card = newGroup(body, 0, 460);
        // The button is left out just when the variant is a cross-server one and its event is
        // over. Searching for a player remains possible then.
        if (!host.flow().variant().isCross() || !isOver())
            gUI::createCommonButton({.parent = body,
                                     .name = "pursue",
                                     .text = "Преследование",
                                     .width = 240,
                                     .height = 66,
                                     .y = 780,
                                     .onRelease = [this] { chase(); }});
    }

    void flipMemo()
    {
        // The same arrow opens and closes the list, and the handle tells which of the two is due.
        if (memoList) {
            closeMemo();
            return;
        }
        // The picks are read again at each opening, so a player searched for since the tab was
        // built is in the list.
        const auto memo = host.flow().variant().chases.all();
        // With rows of 80, two picks fill 160 exactly. Three or more share 195, so a part of the
        // third row shows and the rest is reached by scrolling. One pick takes 80, or 75 outside
        // cross-server play.
        const float height = memo.size() >= 3                  ? 195.f
                             : memo.size() == 2                ? 160.f
                             : host.flow().variant().isCross() ? 80.f
                                                               : 75.f;
        // The group is placed by its centre, so half the height is added to keep the top edge at
        // 190 under the field. For a height of 160 the centre is at 270.
        memoList = newGroup(body, -90, 190 + height / 2);
        memoList->setName("memoList");
        gUI::createPlate({.parent = memoList, .kind = gUI::PlateKind::well, .width = 380, .height = height});
        // The picks are captured by value, because the local list ends with this method while rows
        // may be created later.
        gUI::createRowView({.parent = memoList,
                            .name = "picks",
                            .area = Rect::at({-190, -height / 2}, {380, height}),
                            .rowNum = static_cast<int>(memo.size()),
                            .rowHeight = memoRow,
                            .createItemFunc = [this, memo](Handle<Group> row, int index) {
                                const RecentPick pick = memo[index];
                                // A pick may have been stored without a name. Its upper line is
                                // then blank and the number below still identifies it.
                                ui::newStrokeText(
                                    {.parent = row, .text = pick.name.value_or(""), .size = 22, .y = -15});
                                ui::newStrokeText({.parent = row,
                                                   .text = fmt::format("(номер игрока {})", pick.id),
                                                   .size = 20,
                                                   .color = gColor::yellow,
                                                   .y = 18});
                                // A tap just fills the field, and the search itself waits for its
                                // button. The number is copied into the handler, and closing the
                                // list comes last because it removes the very row that was tapped.
                                gFunc::setTap(row, [this, id = pick.id] {
                                    field->setText(std::to_string(id));
                                    closeMemo();
                                });
                            }});
        memoArrow->setStatus(true);
    }

    void closeMemo()
    {
        // This is also called when no list is open, from the field and from search(). The arrow is
        // tested because it does not exist where no picks were stored.
        memoList.remove();
        if (memoArrow)
            memoArrow->setStatus(false);
    }

    void search()
    {
        closeMemo();
        const TypedWhole typed = parseTyped(field->text(), typedIds);
        // The value is looked at only after the number has proved valid. This test comes ahead of
        // the host's, so the player's own number gets its own message.
        if (typed && typed.value == userModel().userID) {
            gUI::toast("Нельзя выбрать объектом преследования самого себя");
            return;
        }
        // This is true as well for a whole number that is turned down for another reason, such as
        // its range. The host is then asked about 0, and its refusal, if there is one, goes before
        // the message on a wrong number. Text that is not a whole number gets just that message,
        // although the host is asked first there too.
        const bool isNumber = typed.fault != TypedWhole::Fault::notWhole;
        if (const std::string refusal = host.refusesChase(typed ? typed.value : 0); isNumber && !refusal.empty()) {
            gUI::toast(refusal);
            return;
        }
        // A wrong number clears the card and the target together, so chase() cannot go after a
        // player who is no longer on the screen.
        if (!typed) {
            gUI::toast("Неверный номер игрока");
            card->removeChildren();
            target = 0;
            return;
        }
        const std::int64_t goal = typed.value;
        // The player is already shown, so no second request is sent. This relies on the target
        // being reset wherever the card is emptied by hand.
        if (goal == target)
            return;
        // The number is captured by value, so the target and the stored pick are those that were
        // asked for, even if the field has been edited in the meantime. The target is set in the
        // reply, and until then the earlier one stays in force.
        host.flow().reqEnemy(goal, whileShown([this, goal] {
                                 const auto& found = host.flow().chaseInfo();
                                 target = goal;
                                 showTarget();
                                 host.flow().variant().chases.savaStorageDataNumber({goal, found ? found->name : ""});
                             }));
    }

    void showTarget()
    {
        card->removeChildren();
        const auto& found = host.flow().chaseInfo();
        // The old card has been cleared by now, so a search that finds nobody leaves an empty
        // place. The target is set all the same, which is why chase() tests the found player too.
        if (!found)
            return;
        gUI::createPlate({.parent = card, .name = "target", .kind = gUI::PlateKind::card, .width = 620, .height = 480});
        const auto frame = newContainer(card, {260, 420}, -170, 0);
        figures::createBody(frame, {found->headID, found->officeLV, found->honorID})->setScale(0.5f);
        figures::createOfficeOrTitel(card, found->officeLV, found->honorID)->setPosition(150, -180);
        ui::newStrokeText({.parent = card,
                           .name = "targetName",
                           .text = found->name,
                           .size = 26,
                           .color = gColor::yellow,
                           .fitWidth = 300,
                           .x = 150,
                           .y = -120});
        // The lines take the right half of the card, from 10 with a width of 300. The figure
        // stands in a container 260 wide around -170, which ends at -40.
        const auto line = [&](std::string caption, Amount value, float y) {
            gUI::createValueLine({.parent = card,
                                  .text = std::move(caption),
                                  .value = numlib::grouped(value),
                                  .size = 21,
                                  .valueColor = gColor::green,
                                  .width = 300,
                                  .x = 10,
                                  .y = y});
        };
        line("Влияние: ", found->influence, -50);
        line(std::string(host.flow().variant().texts.servantCount), found->servantCount, 0);
        line(std::string(host.flow().variant().texts.chaseScore), found->score, 50);
        line("Рейтинг баллов: ", found->rank, 100);
        if (host.flow().variant().isCross())
            gUI::createNumImg({.parent = card,
                               .name = "server",
                               .text = gFunc::getPlatString(found->areaType),
                               .imgType = serverDigits,
                               .x = 150,
                               .y = 170});
    }

    void chase()
    {
        // The host is asked first, even when the target is still 0, so its refusal is shown in
        // preference to the request to enter a number.
        if (const std::string refusal = host.refusesChase(target); !refusal.empty()) {
            gUI::toast(refusal);
            return;
        }
        // Both tests are needed: 0 means that no search has been answered, while a search for an
        // unknown player leaves a number without a player. openChaseWindow() dereferences the
        // found player and depends on this check.
        if (target == 0 || !host.flow().chaseInfo()) {
            gUI::toast("Введите номер игрока");
            return;
        }
        openChaseWindow();
    }

    // The body stands below ChaseWindow, since creating that window needs its full definition.
    void openChaseWindow();

    // The host is taken into a local before the window closes, because its members must not be
    // read afterwards. The fight's screen opens once the window is gone.
    void leaveForFight()
    {
        DuelHost& owner = host;
        closeAtOnce();
        preFightView(owner);
    }

    DuelHost& host;
    Handle<Group> body, card, memoList;
    Handle<TextField> field;
    Handle<ui::Button> memoArrow;
    // The number of the last search that was answered, or 0 when there is none. It must not be
    // taken from the field, which may already hold another number.
    std::int64_t target = 0;

    friend class ChaseWindow;
};

// The window lets the player pick the servant for a chase and sends the request itself. It keeps
// no members of its own: the rows' handlers carry what they need, and the way on to the fight
// comes in as onSent.
class ChaseWindow : public WindowPopup {
public:
    ChaseWindow(DuelHost& host, const ChaseTarget& chased, std::int64_t userID, Callback<> onSent)
        : WindowPopup({.name = "chaseWindow",
                       .text = "Преследование",
                       .level = host.flow().variant().levels.chase,
                       .dim = touchOnlyAlpha,
                       .width = 690,
                       .height = 940})
    {
        if (host.flow().variant().isBackInert)
            gUI::holdBack(this);
        const YamenDuelFlow& flow = host.flow();
        ui::newMultiText({.parent = content,
                          .texts = {{"Объект преследования: "}, {chased.name, gColor::orange}},
                          .size = 22,
                          .y = 30});
        // The stock is written once, when the window opens. The handler below reads it afresh at
        // the tap, so it does not depend on this text.
        ui::newStrokeText(
            {.parent = content,
             .name = "warrants",
             .text = fmt::format("Ордер на розыск: {}", numlib::grouped(userModel().propNumber(chaseWarrant))),
             .size = 22,
             .color = gColor::muted,
             .y = 70});
        // The order of the servants and the set of those already used are taken once at opening.
        // The rows work from these copies, so a change in the flow does not show until the window
        // is opened again.
        const std::vector<int> order = flow.getServantChase();
        const std::set<int> used = flow.isBattle();
        // Rows are made and tapped after the constructor has returned, so its locals and
        // parameters are captured by value, the chased player among them. The host alone goes by
        // reference and has to outlive the window.
        gUI::createRowView({.parent = content,
                            .name = "servants",
                            .text = YamenDuelFlow::noServantText(),
                            .area = Rect::at({area().left, 100}, {area().width(), area().height() - 100}),
                            .rowNum = static_cast<int>(order.size()),
                            .rowHeight = chaseRow,
                            .createItemFunc = [=, &host](Handle<Group> row, int index) {
                                const int servantID = order[index];
                                // The used servants keep their rows, with the variant's text in
                                // place of the button. The height must equal the rowHeight given
                                // to the view, as the plate is drawn from it.
                                fillServantRow(row, {.servantID = servantID,
                                                     .height = chaseRow,
                                                     .label = "Преследование",
                                                     .isUsed = used.contains(servantID),
                                                     .usedText = std::string(host.flow().variant().texts.used),
                                                     .isCard = true,
                                                     .nameColor = gColor::yellow,
                                                     .onSend = [&host, servantID, userID, chased, onSent] {
                                                         // The stock is tested at the moment of sending. With
                                                         // none left a message appears and no request goes
                                                         // out, and the window stays open.
                                                         if (userModel().propNumber(chaseWarrant) <= 0) {
                                                             gUI::toast("Не хватает предметов");
                                                             return;
                                                         }
                                                         // The chased player's own area goes with the request
                                                         // beside the number, taken from the player found and
                                                         // not from the flow's present state. The reply runs
                                                         // onSent, which closes the visits window and opens
                                                         // the fight.
                                                         host.flow().reqReady({.fightType = FightType::chase,
                                                                               .enemyUserID = userID,
                                                                               .servantID = servantID,
                                                                               .enemyAreaType = chased.areaType},
                                                                              onSent);
                                                     }});
                            }});
    }
};

void VisitsWindow::openChaseWindow()
{
    // The found player is dereferenced without a test, so chase() must have made sure of one. The
    // callback belongs to this window and is wrapped in whileShown(), as it goes on to close it.
    add<ChaseWindow>(host, *host.flow().chaseInfo(), target, whileShown([this] { leaveForFight(); }));
}

} // namespace

// Adds the button to a parent chosen by the caller, with a badge for unread visits at its upper
// right, 36 across and 44 up from the given point. The host is captured by reference and must
// outlive the button.
void addVisitsButton(DuelHost& host, Handle<Group> parent, Point at)
{
    constexpr Millis badgeBob = 500;
    const int unread = host.flow().counters().noReadVisitNum;
    // The badge is created before the button because the button's handler captures it. toFront()
    // at the end then lifts it above the button that would cover it.
    const auto badge = gUI::createPlate({.parent = parent,
                                         .name = "unread",
                                         .text = numlib::grouped(unread),
                                         .kind = gUI::PlateKind::ribbon,
                                         .size = 20,
                                         .width = 56,
                                         .height = 34,
                                         .x = at.x + 36,
                                         .y = at.y - 44});
    // The count is read once, when the button is added. At 0 the badge is hidden but still exists,
    // so the handler can use it without a test.
    badge->setVisible(unread > 0);
    animations::upDownAction(badge, badgeBob);
    gUI::createIconButton({.parent = parent,
                           .name = "visits",
                           .text = "Визиты",
                           .path = duelArt("visitsButton.png"),
                           .x = at.x,
                           .y = at.y,
                           .onRelease = [&host, badge] {
                               // The window opens from the reply and not at the tap, so the visits
                               // have been asked for before its first tab reads them. The badge is
                               // hidden at the same moment. The reply is tied to the badge through
                               // whileShown(), because it touches the badge.
                               host.flow().reqVisit(badge->whileShown([&host, badge] {
                                   badge->setVisible(false);
                                   visitsWindow(host, {});
                               }));
                           }});
    badge->toFront();
}

void visitsWindow(DuelHost& host, Callback<> onClosed)
{
    // The window belongs to the host's layer, and the callback is moved on into it, to be kept
    // there as what follows its closing.
    host.layer()->add<VisitsWindow>(host, std::move(onClosed));
}

} // namespace duelFlow
