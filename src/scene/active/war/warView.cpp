/*
 * Builds the alliance war's main screen and keeps its changing parts current. The fixed frame is
 * drawn once, while everything that depends on the ranking and the own alliance's role sits in one
 * group that is emptied and rebuilt from the view model. While the qualifiers are being settled,
 * drawing waits for a fresh ranking. The bracket, the rounds, the worship pages and the awards get
 * a closing callback that leads to refreshEnter, which asks for the entry again and then rebuilds
 * that group. Request callbacks carry no data here: they read what the view model has stored by
 * then.
 */
#include "scene/active/war/warView.hpp"

#include "engine/display/image.hpp"
#include "engine/text/text.hpp"
#include "gamelib/chat/chat.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "scene/active/war/bracket.hpp"
#include "scene/active/war/pageClose.hpp"
#include "scene/active/war/recordPopup.hpp"
#include "scene/active/war/roundPage.hpp"
#include "scene/active/war/warAwards.hpp"
#include "scene/active/war/warLooks.hpp"
#include "scene/active/war/worship.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace war {
namespace {

constexpr float titleY = 64, headerY = 196, tipY = 252;
// Left, top, right and bottom edges: 718 wide and 656 high, so the list ends 32 above the
// countdown line at 962.
constexpr Rect rankingArea{16, 274, 734, 930};
constexpr float rowHeight = 45;
constexpr float countdownY = 962, hintY = 1012;
constexpr Point actionAt{620, 962};
constexpr float chatRise = 200;
// The details panel sits between the raised chat bar and the foot of the screen, inset like the ranking above it.
constexpr Rect detailsArea{rankingArea.left, 1138, rankingArea.right, stageSize.height - rankingArea.left};
constexpr float detailsInset = 16;
constexpr float detailsTop = detailsArea.top, detailsLeft = detailsArea.left + detailsInset;
// The panel is 718 wide; 16 off both sides leaves 686 for its texts, which start at 32.
constexpr float detailsWidth = detailsArea.width() - 2 * detailsInset;
constexpr std::string_view outText = "Уже исключён";

} // namespace

// The entry must have been answered before this runs: schedule() dereferences a timetable that the
// first reqEnter2 answer creates.
void WarView::create()
{
    gReq::resetKuafu();
    gMusic().rePlayBGM("raid");
    // The stage block reads enterData while it is built, so during settling the screen is drawn
    // only once reqEnter3 has replaced that list. Outside this window the list of the entry is
    // used as it stands, without another request.
    if (model().isSettlingQualifiers(timelib::getCurTime()))
        model().reqEnter3(whileShown([this] { createMainView(); }));
    else
        createMainView();
}

// Runs once per screen. What is parented to the screen itself stays as drawn; only children of
// stageBlock are replaced later. The group and the countdown text must be created before the calls
// that fill them, which use the handles unchecked.
void WarView::createMainView()
{
    newImage(this, artPath("bg", ".jpg"), stageCenter.x, stageCenter.y);
    newImage(this, artPath("titleBar"), stageCenter.x, titleY);
    newImage(this, artPath("title"), stageCenter.x, titleY);
    gUI::Rules rules;
    for (const auto& [heading, text] : model().getTxtRule())
        rules.push_back({heading, text});
    gUI::createRuleBtn({.parent = this, .rules = rules, .style = 19, .x = 60, .y = titleY});
    addCornerButton(this, "back", [] { gUI::homeORmap(); });
    gUI::createCommonButton({.parent = this,
                             .name = "bracketButton",
                             .text = "Сетка",
                             .btnType = gUI::Btn::lacquer,
                             .width = 110,
                             .height = 56,
                             .x = 66,
                             .y = headerY,
                             .onRelease = [this] { add<Bracket>(model(), whileShown([this] { refreshEnter(); })); }});
    warType = model().schedule().warType(timelib::getCurTime());
    stageBlock = newGroup(this);
    buildStageBlock();
    countdown = ui::newText(
        {.parent = this, .name = "countdown", .size = 20, .x = 24, .y = countdownY, .anchor = anchor::left});
    // Without this call the text would stay empty until the first tick.
    refreshCountdown();
    gFunc::everySecond(countdown, [this] { refreshCountdown(); });
    ui::newText({.parent = this,
                 .text = "*Нажмите на союз в таблице, чтобы увидеть его битвы",
                 .size = 17,
                 .color = gColor::gray2,
                 .fitWidth = 700,
                 .x = stageCenter.x,
                 .y = hintY});
    multiUI::chatSystem({.parent = this,
                         .activeType = activeType,
                         .areaType = crossServer::loginArea(),
                         .at = {chat::barAtFoot.x, chat::barAtFoot.y - chatRise}});
    buildDetails();
}

// May be called repeatedly, because it empties the group first. The action button and its red dot
// are children of the group too, so they go and come back with it and follow a changed role of the
// own alliance.
void WarView::buildStageBlock()
{
    stageBlock->removeChildren();
    const Schedule& schedule = model().schedule();
    const Stage stage = schedule.stage(timelib::getCurTime());
    // Gives the wins an alliance needs to be still in. With 5 qualifier rounds, a stage index of 6
    // gives 0 and strikes nobody, 7 gives 1 and strikes those without a win, and 5 or less gives
    // -1, which switches the check off. Below status 2 the member keeps its value, at first -1.
    if (stage.status >= 2)
        finalRoundWin = std::max(stage.index - schedule.auditionNum() - 1, -1);
    const bool isQualifying = stage.status < 2;
    newImage(stageBlock, artPath(isQualifying ? "headerQualifier" : "headerFinal"), stageCenter.x, headerY);
    ui::newStrokeText({.parent = stageBlock,
                       .name = "stageName",
                       .text = isQualifying ? "Отборочные битвы" : "Турнир на выбывание",
                       .size = 30,
                       .color = gColor::yellow1,
                       .x = stageCenter.x,
                       .y = headerY});
    newImage(stageBlock, artPath("tipStrip"), stageCenter.x, tipY);
    ui::newText({.parent = stageBlock,
                 .name = "phaseTip",
                 .text = stage.text,
                 .size = 20,
                 .color = gColor::yellow2,
                 .fitWidth = 700,
                 .x = stageCenter.x,
                 .y = tipY});

    // Narrower than isQualifying, which takes any status below 2. Outside statuses 0 and 1, an
    // alliance beyond the cut counts as knocked out instead of merely outside.
    const bool isEarly = stage.status == 0 || stage.status == 1;
    // The win check comes last and overrides the cut: with a cut of 8 and finalRoundWin at 1, an
    // alliance in place 3 without a win still gets outColor.
    const auto colorOf = [&](const EntryRow& row) {
        Color color = row.position <= stage.cut ? inColor : isEarly ? outsideColor : outColor;
        if (finalRoundWin > -1 && row.wins < finalRoundWin)
            color = outColor;
        return color;
    };
    // The colour doubles as the state: outColor puts outText in place of the win count, so it has
    // to stay distinct from inColor and outsideColor.
    const auto cellsOf = [](const EntryRow& row, Color color, Amount fame, int wins) {
        return std::vector<gUI::RankCell>{row.name, gFunc::getPlatString(row.areaType), numlib::grouped(fame),
                                          color == outColor ? std::string(outText) : numlib::grouped(wins)};
    };
    std::vector<gUI::RankLine> lines;
    const std::optional<OwnRecord>& own = model().ownAlliance;
    std::optional<gUI::RankLine> pinned;
    for (const EntryRow& row : model().enterData) {
        const Color color = colorOf(row);
        const bool isOwn = own && own->allianceID == row.allianceID;
        // The tap handler copies the row, because the next entry clears enterData and a reference
        // into it would dangle.
        lines.push_back({.place = row.position,
                         .cells = cellsOf(row, color, row.fame, row.wins),
                         .isOwn = isOwn,
                         .color = color,
                         .onTap = [this, row] { openRecord(row.allianceID, row.name, row.areaType); }});
        // The pinned line takes fame and wins from the own record, not from the listed row. The
        // cells are made with the plain colour, so the comparison with outColor still works;
        // ownColor replaces only inColor, and a knocked-out alliance keeps its mark.
        if (isOwn)
            pinned = gUI::RankLine{.place = row.position,
                                   .cells = cellsOf(row, color, own->fame, own->wins),
                                   .isOwn = true,
                                   .color = color == inColor ? ownColor : color};
    }
    // An own alliance missing from the list is pinned only in statuses 0 and 1. Place 0 means not
    // listed and goes with the unranked text below, for example "100+" when 100 alliances are
    // listed. In other statuses no own line is shown.
    if (own && !pinned && isEarly)
        pinned = gUI::RankLine{.place = 0,
                               .cells = {own->name, gFunc::getPlatString(crossServer::loginArea()),
                                         numlib::grouped(own->fame), numlib::grouped(own->wins)},
                               .isOwn = true,
                               .color = outsideColor};
    gUI::createRankList({.parent = stageBlock,
                         .area = rankingArea,
                         .columns = {{"Название союза", 3}, {"Сервер", 2}, {"Известность", 2}, {"Число побед", 2}},
                         .lines = std::move(lines),
                         .own = std::move(pinned),
                         .hidesOwnInView = true,
                         .unranked = numlib::grouped(model().enterData.size()) + "+",
                         .hasMedals = false,
                         .rowHeight = rowHeight,
                         .size = 20});
    addActionButton(stage.status);
}

// The own alliance's role decides before the status does. A participant (-1) gets the rounds in
// any status, and a player who has worshipped (above 0) gets the progress page. With 0, worship is
// offered in status 0 alone; in status 1, say, the function returns without a button or a dot.
void WarView::addActionButton(int status)
{
    const int admired = model().admiredAlliance;
    std::string label;
    Callback<> action;
    if (admired == -1) {
        label = status >= 2 ? "Турнир на выбывание" : "Отборочные битвы";
        // Here and in the two branches below, the page is added from the request's callback, so it
        // opens on data that the view model already holds.
        action = [this] {
            model().reqFightList(
                whileShown([this] { add<RoundPage>(model(), whileShown([this] { refreshEnter(); })); }));
        };
    } else if (admired > 0) {
        label = "Ход битв";
        action = [this] {
            model().reqAllianceLogbush(
                whileShown([this] { add<WorshipPage>(model(), whileShown([this] { refreshEnter(); })); }));
        };
    } else if (status == 0) {
        label = "Поклон";
        action = [this] {
            model().reqAdmireList(
                whileShown([this] { add<WorshipPopup>(model(), whileShown([this] { refreshEnter(); })); }));
        };
    } else
        return;
    gUI::createCommonButton({.parent = stageBlock,
                             .name = "action",
                             .text = label,
                             .width = 220,
                             .x = actionAt.x,
                             .y = actionAt.y,
                             .onRelease = std::move(action)});
    // A participant also needs the pass (isPlayer) for the dot, a worshipper does not, and the
    // worship offer never has one. No call with false is needed, since the block was emptied
    // before. The offset puts the dot by the upper right corner of the button, which reaches 110
    // to the right of its centre.
    if (model().redInfo.hasRedDot && ((admired == -1 && model().isPlayer) || admired > 0))
        gUI::setRedDot(stageBlock, true, Point{actionAt.x + 100, actionAt.y - 28});
}

// Participants holding the pass are the only ones who can see this dot; for others isShown stays
// false and is still passed on, so that an earlier dot does not remain.
void WarView::refreshRedImg()
{
    WarViewModel& war = model();
    bool isShown = false;
    if (war.admiredAlliance == -1 && war.isPlayer) {
        // The entry's ranks go into the same two fields that listRanking fills, in the same text
        // form.
        war.myAlliancsecondeRank = war.redInfo.qualifierRank;
        war.myAllianceRankThefinal = war.redInfo.finalRank;
        const RewardStates states = war.getIsGetAward(timelib::getCurTime());
        // A reward needs all three: the server's waiting flag, state 1 (claimable) and a place
        // within the bands. A reward already claimed, state 2, shows no dot even if the flag from
        // the last entry is still set.
        isShown = (war.redInfo.isQualifierWaiting && states.qualifier == 1 && states.isQualifierInBand) ||
                  (war.redInfo.isFinalWaiting && states.final == 1 && states.isFinalInBand);
    }
    gUI::setRedDot(awardButton, isShown, Point{100, -24});
}

// The callback captures the name by value, since the caller's string may be gone when the answer
// arrives.
void WarView::openRecord(int allianceID, const std::string& name, int areaType)
{
    model().reqBattleInfo(areaType, warType, allianceID, whileShown([this, allianceID, name, areaType] {
                              add<RecordPopup>(model(), RecordParams{allianceID, name, areaType}, warType);
                          }));
}

void WarView::refreshCountdown()
{
    const Schedule& schedule = model().schedule();
    const Seconds now = timelib::getCurTime();
    const int next = schedule.nextRound(now);
    // With no round ahead, the stored number and time keep their last values and the text is
    // hidden below, so raceTime is not asked about a round that does not exist.
    if (schedule.round(next)) {
        nextRound = next;
        nextRoundTime = schedule.raceTime(next);
    }
    countdown->setVisible(schedule.round(next) != nullptr);
    // The clamp keeps a passed start from showing as negative time: with the round at 1000, a
    // clock of 990 leaves 10 seconds and 1005 leaves 0.
    countdown->setText("До начала битвы осталось: " + timelib::format(std::max<Seconds>(nextRoundTime - now, 0)));
}

void WarView::buildDetails()
{
    const Schedule& schedule = model().schedule();
    const Stage stage = schedule.stage(timelib::getCurTime());
    // Rounds are numbered through from 1, qualifiers first, so auditionNum is also the number of
    // the last qualifier round.
    const Seconds lastQualifier = schedule.raceTime(schedule.auditionNum());
    const bool isQualifying = stage.status < 2;
    // The last qualifier round is the seam between both periods. With 5 qualifier rounds out of 9,
    // the first period runs from shownFrom to round 5 and the second from round 5 to round 9.
    const Seconds from = isQualifying ? schedule.row().shownFrom : lastQualifier;
    const Seconds until = isQualifying ? lastQualifier : schedule.raceTime(static_cast<int>(schedule.rounds().size()));
    auto panel = newImage(this, artPath("details"), detailsArea.center().x, detailsArea.center().y);
    panel->setName("details");
    ui::newStrokeText({.parent = this,
                       .text = "О событии",
                       .size = 24,
                       .color = gColor::yellow1,
                       .x = stageCenter.x,
                       .y = detailsTop + 27});
    ui::newMultiText({.parent = this,
                      .name = "stageLine",
                      .texts = {{isQualifying ? "Отбор: " : "Турнир на выбывание: ", gColor::yellow2},
                                {timelib::formatPeriod(from, until)}},
                      .size = 19,
                      .x = detailsLeft,
                      .y = detailsTop + 48,
                      .anchor = anchor::left});
    const std::string pass = model().passName();
    // The paragraph starts at 60 and the pass line is placed at 157, so it has less than 97 of
    // height. A longer text or a larger size would run into that line.
    ui::newText({.parent = this,
                 .name = "rulesParagraph",
                 .text = "Правила: игроки участвуют в событии в составе союзов, используя «" + pass +
                         "». В отборе определяются " + model().finalists() +
                         " для турнира на выбывание; в нём союзы выбывают один за другим, пока не останется "
                         "победитель. "
                         "Затем событие заканчивается, и игроки получают награды по месту своего союза.",
                 .size = 15,
                 .color = gColor::lightWhite,
                 .width = detailsWidth,
                 .x = detailsLeft,
                 .y = detailsTop + 60,
                 .anchor = anchor::topLeft});
    ui::newText({.parent = this,
                 .name = "passLine",
                 .text = model().isPlayer ? "У вашего союза есть «" + pass + "»: вы участвуете в событии"
                                          : "У вашего союза нет предмета «" + pass + "»: участвовать в событии нельзя",
                 .size = 17,
                 .color = model().isPlayer ? passColor : noPassColor,
                 .fitWidth = detailsWidth,
                 .x = detailsLeft,
                 .y = detailsTop + 157,
                 .anchor = anchor::left});
    // The x is the button's centre: 734 less 16 and half the width gives 618, so its right edge
    // keeps the panel's inset. The awards view opens only after listRanking has brought the own
    // places.
    const auto award = gUI::createCommonButton({.parent = this,
                                                .name = "award",
                                                .text = "Награды события",
                                                .btnType = gUI::Btn::gold,
                                                .size = 17,
                                                .width = 200,
                                                .height = 44,
                                                .x = detailsArea.right - detailsInset - 100,
                                                .y = detailsTop + 31,
                                                .onRelease = [this] {
                                                    model().listRanking(whileShown([this] {
                                                        createWarAwardView(model(), Handle<Group>(this),
                                                                           whileShown([this] { refreshEnter(); }));
                                                    }));
                                                }});
    // An empty group at the button's centre, so the dot's offset of 100 and -24 lands at the upper
    // right corner of the 200 by 44 button. It has to exist before refreshRedImg runs.
    awardButton = newGroup(this, award->x(), award->y());
    refreshRedImg();
}

void WarView::refreshEnter()
{
    const auto rebuild = whileShown([this] { buildStageBlock(); });
    // Both answers replace enterData, so reqEnter3 is sent only after reqEnter2 is done; sent side
    // by side, whichever came last would win. The rebuild then runs once, on the settled ranking.
    if (model().isSettlingQualifiers(timelib::getCurTime()))
        model().reqEnter2(whileShown([this, rebuild] { model().reqEnter3(rebuild); }));
    else
        model().reqEnter2(rebuild);
    refreshRedImg();
}

} // namespace war
