/*
 * Draws the squad contest's main screen: a fixed surround of background, title, buttons and chat,
 * and a content group that refreshTeam() empties and fills from the model. The upper part of the
 * content depends on the player's squad, his right to take part and the phase, and the ranking
 * panel with its two tabs follows it. Handlers send requests through the view model and redraw
 * from the answers. The fields mode and isSquadTab outlive a redraw: the first governs the details
 * dialog and the squad notice, the second the selected tab.
 */
#include "scene/active/squadContest/battleRankView.hpp"

#include "engine/display/shapes.hpp"
#include "gamelib/chat/chat.hpp"
#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/playerCard/playerCard.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/labels.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "scene/active/crossRank/api.hpp"
#include "ui/gColor.hpp"
#include "ui/maskLayer.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace squadContest {
namespace {

constexpr float slotHeight = 104, listTop = 235, slotsTop = listTop + 20, linePitch = 20;
constexpr Color ownColor = Color::rgb(0x7f8cff), otherColor = Color::rgb(0xd1d1d1), pointsColor = Color::rgb(0x00ff0c);
constexpr Color ownRow = Color::rgb(0x00ff12);
constexpr float rankTop = 900;
// How many rows the panel lists at most. The last of them can give way to the player's own row,
// see addLeadingRows().
constexpr std::size_t leadingRows = 5;

std::string art(std::string_view name)
{
    return fmt::format("assets/squadContest/{}.png", name);
}

constexpr Color linkColor = Color::rgb(0xfefb00);

} // namespace

// Makes an underlined text that reacts to taps. The tap is set on the group holding both words and
// line, so they shrink together when pressed.
Handle<Group> addLink(Handle<Group> parent, std::string name, std::string text, Point at, Point anchor,
                      Callback<> onTap)
{
    const auto link = newGroup(parent, at.x, at.y);
    link->setName(std::move(name));
    // The text is created first and then measured, so the underline fits the wording and the
    // anchor. Words whose bottom is at 12 get a bar from 12 to 14.
    const Rect words =
        ui::newText({.parent = link, .text = std::move(text), .size = 22, .color = linkColor, .anchor = anchor})
            ->boundsInParent();
    newRect(link, {words.left, words.bottom, words.right, words.bottom + 2}, linkColor);
    gFunc::setTap(link, std::move(onTap), {.pressedScale = 0.95f, .normalScale = 1});
    return link;
}

void BattleRankView::create()
{
    gUI::holdBack(this);
    // Gives the model a way to have the whole screen made anew: the state is requested again and
    // the screen is rebuilt from the answer. Mode 2 matches neither the 1 that opens the details
    // nor the 3 that shows a notice, so a rebuild brings up neither.
    model().createScene = whileShown([this] {
        model().reqEnter(whileShown([this] {
            mode = 2;
            // Everything goes, content included, because createMultiMainView() adds the
            // background, buttons and chat again and makes a new content group.
            removeChildren();
            createMultiMainView();
        }));
    });
    createMultiMainView();
}

void BattleRankView::createMultiMainView()
{
    // The pictures are numbered from activeType less 404, so type 405 loads bg1 and title1.
    newImageRect(this, art(fmt::format("bg{}", model().activeType - 404)), stageSize, stageCenter.x, stageCenter.y);
    // The one part refreshTeam() empties. The background, title, buttons and chat are its siblings
    // and stay through a redraw.
    content = newGroup(this, 0, 0);
    newImage(this, art(fmt::format("title{}", model().activeType - 404)), stageCenter.x, 70);
    gUI::createRoundButton({.parent = this, .name = "close", .x = stageSize.width - 52, .y = 70, .onRelease = [] {
                                gFunc::gotoScene(crossRank::hubSceneName);
                            }});
    gUI::createCommonButton({.parent = this,
                             .name = "details",
                             .text = "Подробности",
                             .btnType = gUI::Btn::jade,
                             .width = 170,
                             .x = 100,
                             .y = 150,
                             .onRelease = [this] {
                                 openDetails([this] {
                                     isSquadTab = true;
                                     refreshTeam();
                                 });
                             }});
    multiUI::chatSystem({.parent = this, .activeType = model().activeType, .areaType = crossServer::loginArea()});
    refreshTeam();
    // In mode 1 the details open by themselves over the page just drawn. Their callback moves mode
    // on to 3 before redrawing, and from then on refreshTeam() asks the model for a change to
    // announce.
    if (mode == 1)
        openDetails([this] {
            mode = 3;
            isSquadTab = true;
            refreshTeam();
        });
}

// Empties the content and draws it again from the model's present state. The order of the tests
// matters: a squad member sees his squad whatever the phase, an observer gets the watching page
// even while squads are forming, and everyone else is offered a squad during forming and the
// watching page after it. The ranking panel is added in each case, on the tab kept in isSquadTab.
void BattleRankView::refreshTeam()
{
    content->removeChildren();
    if (mode == 3)
        showTeamNotice(model().getChange());
    const auto page = newGroup(content, 0, 0);
    if (model().isInSquad()) {
        ui::newMaskLayer(page, 0.5f)->setName("dim");
        createMyTeamView(page);
    } else if (model().isPlayer == Eligibility::observer) {
        createWatchView(page, Eligibility::observer);
    } else if (model().getStatus() == Phase::forming) {
        createNoTeamView(page);
    } else {
        createWatchView(page, Eligibility::player);
    }
    createMainRank(content, isSquadTab);
}

// Shows a short message about the squad that goes away by itself. Any change other than none and
// joined gets the leader's call for help.
void BattleRankView::showTeamNotice(Change change)
{
    if (change == Change::none)
        return;
    // Placed on the view and not in content, so a refreshTeam() while it is showing doesn't remove
    // it.
    const auto plate = newGroup(this, stageCenter.x, stageCenter.y);
    plate->setName("teamNotice");
    newImageRect(plate, art("noticeBg"), {620, 110}, 0, 0);
    ui::newStrokeText(
        {.parent = plate,
         .text = change == Change::joined ? "Вы вступили в отряд!" : "Глава отряда просит вас помочь набрать людей",
         .size = 28,
         .fitWidth = 580});
    // Starts invisible, fades in over 100 ms, stays until 1100 ms, fades out by 1200 ms and is
    // then removed.
    plate->setAlpha(0);
    plate->tween({.alpha = 1, .time = 100});
    plate->tween({.alpha = 0, .time = 100, .delay = 1100, .onComplete = [plate] { plate.remove(); }});
}

// Draws one row for each of the limitNum places, taken or free, with the counts above and the
// actions below.
void BattleRankView::createMyTeamView(Handle<Group> page)
{
    // Before the start the page holds nothing but the dimming that refreshTeam() has put there.
    if (model().getStatus() == Phase::notStarted)
        return;
    addTeamCounts(page);
    for (int slot = 0; slot < model().config.limitNum; ++slot) {
        // Rows are placed by their middle: the first at 255 + 104 / 2 = 307, the second at 411.
        const auto row =
            newGroup(page, stageCenter.x, slotsTop + slotHeight / 2 + static_cast<float>(slot) * slotHeight);
        row->setName(fmt::format("slot{}", slot + 1));
        newImageRect(row, art("slot"), {700, slotHeight - 10}, 0, 0)->setName("plate");
        // Members fill the slots from the top in the model's order. With two members and a limit
        // of five, slots 3 to 5 show the invitation.
        if (slot < std::ssize(model().squadMembers))
            addMemberRow(row, slot);
        else
            ui::newText({.parent = row,
                         .text = "Место свободно: пригласите друзей в отряд",
                         .size = 22,
                         .color = gColor::gray2});
    }
    // Passes the lower edge of the last slot, so the actions move down as the limit grows: five
    // slots end at 255 + 5 * 104 = 775.
    addTeamActions(page, slotsTop + static_cast<float>(model().config.limitNum) * slotHeight);
}

void BattleRankView::addTeamCounts(Handle<Group> page)
{
    const auto [points, title, institute] = model().getText();
    // Summed from the members listed at the time of drawing.
    Amount total = 0;
    for (const auto& member : model().squadMembers)
        total += member.score;
    ui::newText(
        {.parent = page,
         .texts = {{points + " отряда (добыто в столице): ", pointsColor}, {numlib::grouped(total), pointsColor}},
         .size = 22,
         .fitWidth = 420,
         .x = 30,
         .y = listTop - 30,
         .anchor = anchor::left});
    ui::newText({.parent = page,
                 .text = fmt::format("Численность отряда: {}/{}", numlib::grouped(model().squadMembers.size()),
                                     numlib::grouped(model().config.limitNum)),
                 .size = 22,
                 .x = stageSize.width - 30,
                 .y = listTop - 30,
                 .anchor = anchor::right});
}

void BattleRankView::addMemberRow(Handle<Group> row, int slot)
{
    const auto [points, title, institute] = model().getText();
    const auto& member = model().squadMembers[static_cast<std::size_t>(slot)];
    // The ID counts as the player's own only together with his login area, as members carry an
    // area of their own.
    const bool isOwn = member.userID == userModel().userID && member.areaType == crossServer::loginArea();
    const Color colour = isOwn ? ownColor : otherColor;
    const auto head = newGroup(row, -290, 0);
    head->setScale(0.5f);
    figures::createHead(head, {member.figureID, member.officeLV, member.honorID});
    // The capture copies the member, although member is a reference into squadMembers. The handler
    // therefore outlasts changes to that list, such as the clear() after dissolving. The kick
    // button's handlers do the same.
    gFunc::setTap(head, [member] { gUI::playerInfo(member.userID, member.areaType); });
    // The leader's row gets the squad's name as an extra line and has no kick button.
    const bool isLeaderRow = slot == 0 && model().isInSquad() && member.userID == model().teamLeaderID;
    std::vector<std::string> lines;
    if (isLeaderRow) {
        lines = {"Название отряда: " + model().teamName,
                 "Глава отряда: " + gFunc::withServer(member.nickName, member.areaType)};
    } else {
        lines = {"Участник: " + gFunc::withServer(member.nickName, member.areaType)};
    }
    lines.push_back("Влияние: " + numlib::Y(member.influence));
    lines.push_back(points + ": " + numlib::grouped(member.score));
    // Centres the lines on the row's middle. Three lines start at -(3 - 1) * 20 / 2 = -20 and end
    // at 20; the leader's four run from -30 to 30.
    float y = -static_cast<float>(lines.size() - 1) * linePitch / 2;
    for (const std::string& line : lines) {
        ui::newText({.parent = row,
                     .text = line,
                     .size = 18,
                     .color = colour,
                     .fitWidth = 360,
                     .x = -220,
                     .y = y,
                     .anchor = anchor::left});
        y += linePitch;
    }
    // The button needs all three: the viewer leads the squad, squads are still forming, and the
    // row isn't the leader's.
    if (model().isLeader() && model().getStatus() == Phase::forming && !isLeaderRow)
        gUI::createCommonButton(
            {.parent = row, .name = "kick", .text = "Исключить", .width = 150, .x = 260, .onRelease = [this, member] {
                 gUI::holdBack(gUI::showCusOption(
                     {.texts = {gUI::Paragraph(
                          {{"Исключить участника "}, {member.nickName, gColor::green}, {" из отряда?"}})},
                      .okListener = [this, member] {
                          // The row stays until the answer arrives; the redraw then takes the
                          // members from the model.
                          model().reqKickOutTroops(member, whileShown([this] { refreshTeam(); }));
                      }}));
             }});
}

// Offers what the player can do with his squad in this phase. During forming the leader may see
// applications or dissolve the squad, and a member may leave it. After that, what remains is the
// way to the capital, for players who have it open. The hint and the buttons are placed from
// slotsBottom and so keep their distance to the last slot.
void BattleRankView::addTeamActions(Handle<Group> page, float slotsBottom)
{
    const bool isForming = model().getStatus() == Phase::forming;
    if (isForming)
        ui::newText({.parent = page,
                     .text = model().isLeader()
                                 ? "*После начала события нельзя распустить отряд или исключить участников"
                                 : "*После начала события нельзя присоединиться к отряду или покинуть отряд",
                     .size = 20,
                     .color = gColor::gray2,
                     .fitWidth = stageSize.width - 60,
                     .x = stageCenter.x,
                     .y = slotsBottom + 20});
    const float buttonsY = slotsBottom + 75;
    // Ends the method for the later phases even when no button was added, so the squad can't be
    // changed from this page after forming.
    if (!isForming) {
        if (userModel().isOpenBattleField)
            gUI::createCommonButton({.parent = page,
                                     .name = "toCapital",
                                     .text = "Отправиться в столицу",
                                     .width = 300,
                                     .x = stageCenter.x,
                                     .y = buttonsY,
                                     .onRelease = [] { gFunc::gotoScene("home.battlefieldView"); }});
        return;
    }
    if (model().isLeader()) {
        // The window opens from the answer to the request, so it has the applications just fetched
        // to show.
        const auto applications = gUI::createCommonButton(
            {.parent = page,
             .name = "applications",
             .text = "Заявки на вступление",
             .width = 330,
             .x = 200,
             .y = buttonsY,
             .onRelease = [this] { model().reqTeamApply(whileShown([this] { openApplications(); })); }});
        gUI::setRedDot(applications, model().hasApplications);
        gUI::createCommonButton({.parent = page,
                                 .name = "dissolve",
                                 .text = "Распустить отряд",
                                 .btnType = gUI::Btn::jade,
                                 .width = 250,
                                 .x = 560,
                                 .y = buttonsY,
                                 .onRelease = [this, page] {
                                     const auto question = gUI::showTextOption(
                                         {.text = "Распустить текущий отряд?", .okListener = [this] {
                                              model().reqDissolveTroops(whileShown([this] {
                                                  // refreshTeam() chooses its page from the model, so
                                                  // the leader and the members have to be cleared
                                                  // before it is called.
                                                  model().teamLeaderID = 0;
                                                  model().squadMembers.clear();
                                                  refreshTeam();
                                              }));
                                          }});
                                     gUI::holdBack(question);
                                     // The forming's end renews the page without the offer.
                                     question->closesWith(page);
                                 }});
        return;
    }
    gUI::createCommonButton({.parent = page,
                             .name = "leave",
                             .text = "Покинуть отряд",
                             .btnType = gUI::Btn::jade,
                             .width = 250,
                             .x = stageCenter.x,
                             .y = buttonsY,
                             .onRelease = [this, page] {
                                 const auto question =
                                     gUI::showTextOption({.text = "Покинуть текущий отряд?", .okListener = [this] {
                                                              model().reqQuitTroops(whileShown([this] {
                                                                  model().teamLeaderID = 0;
                                                                  // The result is dropped. The call comes before
                                                                  // refreshTeam(), which in mode 3 asks for the change
                                                                  // itself and would show a notice for it.
                                                                  model().getChange();
                                                                  refreshTeam();
                                                              }));
                                                          }});
                                 gUI::holdBack(question);
                                 // Ties the question to this page, as for the leader's, so it
                                 // doesn't stay open once a redraw has removed the page.
                                 question->closesWith(page);
                             }});
}

// Offers the three ways into a squad, one below the other at y = 340, 480 and 620.
void BattleRankView::createNoTeamView(Handle<Group> page)
{
    // The handler tells the buttons apart by their position here: 0 creates, 2 searches, and 1
    // falls through to the random join. A new order needs the handler changed with it, or the
    // labels and actions part ways.
    const std::array<std::pair<std::string, std::string>, 3> choices = {
        {{"create", "Создать отряд"}, {"random", "Случайный отряд"}, {"search", "Найти отряд"}}};
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const auto& [name, text] = choices[i];
        gUI::createCommonButton({.parent = page,
                                 .name = name,
                                 .text = text,
                                 .btnType = gUI::Btn::gold,
                                 .width = 320,
                                 .x = stageCenter.x,
                                 .y = 340 + static_cast<float>(i) * 140,
                                 .onRelease = [this, i] {
                                     if (i == 0)
                                         return openCreation();
                                     if (i == 2)
                                         return openSearch();
                                     // Reached by the random join alone, since the other two
                                     // choices have returned. A player who still needs an alliance
                                     // gets the message and no request is sent.
                                     if (model().isPlayer == Eligibility::needsAlliance)
                                         return void(gUI::toast("Для формирования отряда сначала вступите в союз"));
                                     model().reqRandomJoin(whileShown([this] { refreshTeam(); }));
                                 }});
    }
}

// Tells a player without a squad why he is not taking part. The kind comes from refreshTeam() and
// not from the model: it is player for everybody who isn't an observer, including those who still
// need an alliance.
void BattleRankView::createWatchView(Handle<Group> page, Eligibility kind)
{
    newImageRect(page, art("plate"), {680, 200}, stageCenter.x, 560);
    const std::string office = player::getOfficeName(userModel().battlefieldOfficeLv);
    std::vector<TextRun> line;
    // During forming an observer reads which office he needs. Later a player reads that he is in
    // no squad, and an observer again reads the office.
    if (model().getStatus() == Phase::forming) {
        if (kind == Eligibility::observer)
            line = {{"Необходимо достичь должности «"},
                    {office, gColor::green},
                    {"»"},
                    {", чтобы создать отряд и участвовать в событии"}};
    } else if (kind == Eligibility::player) {
        line = {{"Вы не состоите в отряде и не участвуете в событии"}};
    } else {
        line = {{"Для участия в событии нужна должность «"}, {office, gColor::green}, {"»"}};
    }
    // The line stays empty for a player during forming, a case refreshTeam() sends to
    // createNoTeamView() instead.
    if (!line.empty())
        ui::newText(
            {.parent = page, .name = "watch", .texts = line, .size = 22, .width = 620, .x = stageCenter.x, .y = 530});
    if (model().getStatus() != Phase::forming)
        ui::newText({.parent = page,
                     .text = "Но можно прийти наблюдателем и поддержать участников!",
                     .size = 22,
                     .width = 620,
                     .x = stageCenter.x,
                     .y = 600});
}

// Fills the ranking panel while there are no lists to show, with an explanation and a countdown to
// the next phase.
void BattleRankView::addPhaseWait(Handle<Group> panel, bool isForming)
{
    // Counting ends computeTime after the event does: an aEnd of 1000 and a computeTime of 600
    // give 1600.
    const Seconds until = isForming ? model().formingEnd() : model().timeConfig.aEnd + model().timeConfig.computeTime;
    if (isForming) {
        ui::newText({.parent = panel,
                     .text = "Событие ещё не началось: соберите отряд, пока идёт набор",
                     .size = 22,
                     .x = stageCenter.x,
                     .y = 110});
        ui::newText({.parent = panel,
                     .text = "(после окончания набора вступить в отряд будет нельзя)",
                     .size = 22,
                     .x = stageCenter.x,
                     .y = 150});
    } else {
        ui::newText({.parent = panel,
                     .text = "Идёт подсчёт рейтинга события, попробуйте позже",
                     .size = 22,
                     .x = stageCenter.x,
                     .y = 130});
    }
    const std::string label = isForming ? "До конца сбора отрядов осталось: " : "До подсчёта осталось: ";
    // The time is written at creation too, so the line isn't without it until the timer runs.
    const auto countdown = ui::newText({.parent = panel,
                                        .name = "countdown",
                                        .text = label + timelib::format(until - timelib::getCurTime()),
                                        .size = 22,
                                        .color = gColor::green,
                                        .x = stageCenter.x,
                                        .y = 200});
    // The remaining time is worked out from the clock at each run instead of being counted down,
    // so late or missed runs add no error.
    panel->every(1000, [this, countdown, label, until] {
        const Seconds left = until - timelib::getCurTime();
        countdown->setText(label + timelib::format(left));
        // The redraw removes the panel this timer runs on, so after(0) puts it off until the
        // callback has returned.
        if (left <= 0)
            after(0, [this] { refreshTeam(); });
    });
}

// Lists up to five squads or players in the order the model holds them. If the player or his squad
// is placed below fifth or has no place, the last row shows them instead, so they can compare
// themselves with the leaders.
void BattleRankView::addLeadingRows(Handle<Group> panel, bool isSquads)
{
    const auto [points, title, institute] = model().getText();
    const auto& five = isSquads ? model().tTeamFive : model().tPerSonFive;
    // A squad is recognised by its leader's ID and area, a player by his own ID and login area.
    const auto isOwn = [&](const ContestRankRow& row) {
        return isSquads ? row.areaType == model().teamLeaderArea && row.userID == model().teamLeaderID
                        : row.areaType == crossServer::loginArea() && row.userID == userModel().userID;
    };
    const auto place = isSquads ? model().teamRank : model().ownPlace;
    // A player without a squad has no row of his own among the squads, so their fifth stays.
    const bool hasOwnRow = !isSquads || model().isInSquad();
    for (std::size_t i = 0; i < std::min(five.size(), leadingRows); ++i) {
        // With five rows and place 12, rows 1 to 4 stay and the fifth gives the player's own
        // place, name and score. Place 3 changes nothing, as he is already listed. Fewer than five
        // rows are left as they are, even when there is no place.
        const bool isFifthMine =
            hasOwnRow && i == leadingRows - 1 && five.size() >= leadingRows && (!place || *place > 5);
        // A missing place is passed on as 0. The other rows are numbered by position, from 1.
        const std::string shownPlace =
            isFifthMine ? russian::placeOrUnranked(place.value_or(0)) : numlib::grouped(i + 1);
        const std::string name = isFifthMine ? (isSquads ? model().teamName : userModel().nickName) : five[i].name;
        const Amount value = isFifthMine ? (isSquads ? model().squadScore : model().ownScore) : five[i].points;
        // Marks the player's row both when it has taken the fifth line and when it stands among
        // the five by right.
        const Color colour = isFifthMine || isOwn(five[i]) ? ownRow : gColor::lightWhite;
        // Five rows run from 80 to 80 + 4 * 42 = 248, above the link at 322.
        const float y = 80 + static_cast<float>(i) * 42;
        ui::newText({.parent = panel,
                     .text = shownPlace + ": " + name,
                     .size = 22,
                     .color = colour,
                     .fitWidth = 230,
                     .x = 40,
                     .y = y,
                     .anchor = anchor::left});
        ui::newText({.parent = panel,
                     .text = "Всего получено в столице (" + points + "): " + numlib::grouped(value),
                     .size = 22,
                     .color = colour,
                     .fitWidth = 430,
                     .x = stageSize.width - 44,
                     .y = y,
                     .anchor = anchor::right});
    }
}

// Builds the panel with the two tabs and, under them, either the leading rows with a link to the
// full ranking or the wait for the next phase. Positions inside count from the panel, whose top is
// at rankTop.
void BattleRankView::createMainRank(Handle<Group> page, bool isSquads)
{
    const auto panel = newGroup(page, 0, rankTop);
    panel->setName("rankPanel");
    newImageRect(panel, art("rankBg"), {720, 360}, stageCenter.x, 180);
    const Phase phase = model().getStatus();
    // The lists are shown in all phases but these two. A contest that hasn't started thus counts
    // as having lists, and an empty one ends in the message below.
    const bool hasLists = phase != Phase::forming && phase != Phase::settling;
    gUI::createTabBar({.parent = panel,
                       .tabs = {{"squads", "Отряды"}, {"players", "Игроки"}},
                       .selected = isSquads ? 0 : 1,
                       .width = 440,
                       .x = stageCenter.x,
                       .y = 30,
                       .onSelect = [this](int index) {
                           // Stored before the redraw, because refreshTeam() replaces this panel,
                           // tab bar included, and selects the tab from isSquadTab.
                           isSquadTab = index == 0;
                           refreshTeam();
                       }});
    if (!hasLists)
        return addPhaseWait(panel, phase == Phase::forming);
    addLeadingRows(panel, isSquads);
    // addLeadingRows() draws nothing for an empty list, so the message has the space to itself.
    // Returning here also leaves out the link.
    if ((isSquads ? model().tTeamFive : model().tPerSonFive).empty()) {
        ui::newText({.parent = panel, .text = "Данных рейтинга пока нет", .size = 22, .x = stageCenter.x, .y = 180});
        return;
    }
    addLink(panel, "fullRanking", "Нажмите, чтобы открыть весь рейтинг", {stageCenter.x, 322}, anchor::center,
            [this, isSquads] {
                // The phase is asked again at the tap, as it may have moved on to settling since
                // the panel was drawn.
                if (model().getStatus() == Phase::settling)
                    return void(gUI::toast("Идёт подсчёт рейтинга события, попробуйте позже"));
                openRanking(isSquads);
            });
}

} // namespace squadContest
