/*
 * Draws one day's hunt from the model's hub state and sends the player's searches, purchases and
 * finds through the model. The constructor lays out the groups once, and the refresh methods then
 * refill them whenever the model has changed. A search passes the hours check, then a question if
 * the shared list is full, then the request; its find opens as a dialog whose closing callback
 * redraws the hub. The shared list gets a similar callback, so a fight or chest reached from there
 * also ends in a redrawn hub.
 */
#include "gamelib/enemyHunt/searchHub.hpp"
#include "gamelib/eventKit/eventPhase.hpp"

#include "engine/display/image.hpp"
#include "gamelib/chat/chat.hpp"
#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/enemyHunt/foundEnemy.hpp"
#include "gamelib/enemyHunt/huntRules.hpp"
#include "gamelib/enemyHunt/sharedList.hpp"
#include "gamelib/eventPanels/chestPopup.hpp"
#include "gamelib/eventPanels/fightPanel.hpp"
#include "gamelib/eventPanels/rankBoard.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace enemyHunt {
namespace {

/// The boss's plate bobs above his hat, and he stands whole between it and the search button.
constexpr float infoY = 170;
constexpr Point bossAt{stageCenter.x, 500};
// A height of 462 about y 500 puts the figure between 269 and 731. The info plate, at most 170
// tall about y 170, ends at 255, which leaves 14 for its bobbing; a taller plate or figure needs
// the places moved as well.
constexpr Size bossSize{320, 462};
constexpr float searchY = 760;
constexpr float scoresTop = 930;
// At 40 a row, 155 shows three rows whole and most of a fourth, and the rest is reached by
// scrolling. The list ends at 1085, above the player's own line at 1120.
constexpr float scoreRowHeight = 40, scoreListHeight = 155;
constexpr float noticesY = 1270;
constexpr Size noticePlate{680, 40};
constexpr float noticeInset = 10;
// Added after each text, the last one included, so the strip's length ends with a gap too.
constexpr float noticeGap = 40;
// With the step of 5 this moves the ticker 250 units a second.
constexpr Millis noticeStepMs = 20;
constexpr float noticeStep = 5;
constexpr std::string_view endedText = "Событие завершено";
constexpr float sharedX = 620;
/// The chat bar stands this far above the foot.
constexpr float chatLift = 160;

/// What follows the boss's name: its health left, truncated to two decimals and never shown as 0 while it lives.
std::string bossSuffix(double percent)
{
    // The floor is tested before the cut, since cutting 0.004 to two decimals would give 0 and a
    // living boss would lose his figure. So 0.004 shows as 0.01, while exactly 0 gives an empty
    // suffix.
    const double shown = percent > 0 && percent <= 0.01 ? 0.01 : numlib::cutPercent(percent);
    return shown == 0 ? "" : " (" + numlib::percentText(shown) + ")";
}

// Both ends of the range count, and an id without a row adds nothing. With 10, 20 and 30 left for
// ids 3, 4 and 5, a range from 3 to 4 gives 30.
int sumOf(const std::vector<HuntNpcRow>& rows, int from, int to)
{
    int sum = 0;
    for (const HuntNpcRow& row : rows)
        if (row.npcID >= from && row.npcID <= to)
            sum += static_cast<int>(row.left);
    return sum;
}

/// "<name> побеждает врага «<enemy>»: баллы рейтинга +<points>, <items>", or "<name> открывает находку «<chest>» и
/// получает: <awards>", a chest's resources named too, since they may be all it gives; across servers the name carries
/// its server.
std::string noticeText(const HuntModel& model, const HuntNotice& notice)
{
    // The model may have no row for the id; the notice is then told with an empty name rather than
    // dropped.
    const DemonNpcRow* npc = model.npc(notice.npcID);
    const std::string name = npc ? npc->npcName : "";
    std::string items;
    for (const AwardEntry& entry : notice.awards)
        if (entry.kind != AwardKind::resource)
            items += (items.empty() ? "" : ", ") + russian::times(getPropName(entry.id), entry.amount);
    // A kill's points stand in the first entry. Without awards there is no front() to read, so the
    // line tells 0 points.
    const Amount points = notice.awards.empty() ? 0 : notice.awards.front().amount;
    const std::string who = model.variant.group.isCross ? gFunc::withServer(notice.name, notice.server) : notice.name;
    if (enemyHunts::isChest(notice.npcID)) {
        // Entries that are nothing are passed over before the separator is chosen, so no stray
        // comma appears. When none remain, the shorter sentence keeps the line from ending on a
        // bare «получает:».
        std::string awards;
        for (const AwardEntry& entry : notice.awards)
            if (!gFunc::isNothing(entry))
                awards +=
                    (awards.empty() ? "" : ", ") + (entry.kind == AwardKind::resource
                                                        ? getFormatName(entry) + " +" + numlib::grouped(entry.amount)
                                                        : russian::times(getPropName(entry.id), entry.amount));
        return awards.empty() ? fmt::format("{} открывает находку «{}»", who, name)
                              : fmt::format("{} открывает находку «{}» и получает: {}", who, name, awards);
    }
    // Awards of 500 of a resource and 2 of an item give +500, a comma and the item. With the
    // resource alone the line ends at +500, as the separator is written just when items follow.
    return fmt::format("{} побеждает врага «{}»: баллы рейтинга +{}{}{}", who, name, numlib::grouped(points),
                       items.empty() ? "" : ", ", items);
}

} // namespace

// The changing parts are filled through the same refresh methods that later updates use, so their
// groups must exist before the first refresh. A pending encounter is opened last, when the hub
// under it is complete.
SearchHub::SearchHub(HuntModel& model) : Popup({.level = hubLevel, .dim = 0.7f, .popsIn = false}), model(model)
{
    setName("searchHub");
    // The panel's origin is the stage's centre. Moving the page back by that much lets its
    // children be placed in stage coordinates, counted from the top left corner.
    const auto page = panel->add<Group>();
    page->setPosition({-stageCenter.x, -stageCenter.y});
    newImageRect(page, "assets/enemyHunt/hubBg.png", stageSize, stageCenter.x, stageCenter.y);
    ui::newText({.parent = page,
                 .name = "title",
                 .text = model.variant.title,
                 .size = 32,
                 .color = gColor::golden,
                 .isBold = true,
                 .x = stageCenter.x,
                 .y = 60});
    gUI::createRuleBtn({.parent = page, .rules = rulesOf(model.variant.group.isCross), .style = 4, .x = 50, .y = 60});
    gUI::createRoundButton({.parent = page, .x = 700, .y = 60, .onRelease = [this] { dismiss(); }});
    newImageRect(page, figurePicture(model.variant, enemyHunts::bossID), bossSize, bossAt.x, bossAt.y)
        ->setName("bossFigure");
    info = page->add<Group>();
    info->setName("bossInfo");
    info->setPosition({stageCenter.x, infoY});
    searchArea = page->add<Group>();
    searchArea->setName("search");
    searchArea->setPosition({stageCenter.x, searchY});
    notices = page->add<Group>();
    notices->setName("notices");
    notices->setPosition({0, noticesY});
    // The scores hang on the panel and not on the page, so they need the same shift of their own.
    scores = panel->add<Group>();
    scores->setName("scores");
    scores->setPosition({-stageCenter.x, -stageCenter.y});
    refreshInfo();
    refreshBtn();
    refreshScores();
    // An observer shares nothing.
    if (model.isPlayer()) {
        sharedButton = gUI::createCommonButton({.parent = page,
                                                .name = "shared",
                                                .text = model.variant.group.isCross ? "Враги\nсервера" : "Враги\nсоюза",
                                                .btnType = gUI::Btn::jade,
                                                .width = 150,
                                                .height = 90,
                                                .x = sharedX,
                                                .y = searchY,
                                                .onRelease = [this] { openShared(); }});
        // The dot's first setting waits until here, because refreshRed does nothing before the
        // button exists.
        refreshRed();
    }
    refreshNotice();
    if (model.variant.group.isCross)
        multiUI::chatSystem({.parent = page,
                             .activeType = model.variant.group.activeType,
                             .areaType = crossServer::loginArea(),
                             .at = {chat::barAtFoot.x, chat::barAtFoot.y - chatLift}});
    // The hub holds one day's hours: it closes at their end, also when the clock jumps past it into the next day's.
    watchdog = gFunc::atEachBoundary(
        this, [this] { return this->model.nextChange(); },
        [this] {
            // Cancelled before the dialog opens, so that a later boundary can't put up a second
            // one while the player has yet to answer the first.
            watchdog.cancel();
            gUI::showTextOption({.text = "На сегодня охота окончена",
                                 .showType = gUI::ShowType::okAlone,
                                 .okListener = [] { gUI::homeORmap(); }});
        });
    // A search or a purchase whose answer was lost: the hub as the server keeps it, with what the search found.
    model.renewed.connect(this, [this] {
        // The panels are redrawn first and the encounter is opened last, so the dialog comes up
        // over counts that already match it.
        refreshNotice();
        refreshInfo();
        refreshScores();
        refreshBtn();
        refreshRed();
        openLastFound();
    });
    openLastFound();
}

// A lastNpcID of 0 means that no encounter is open. Otherwise the saved id and index become the
// same SearchResult that a fresh search gives, with the kind worked out from the id, so both go
// through openFound.
void SearchHub::openLastFound()
{
    // An encounter left open on an earlier visit opens again, on top.
    const HubState& hub = model.hub();
    if (hub.lastNpcID != 0)
        openFound({.found = enemyHunts::isChest(hub.lastNpcID) ? enemyHunts::Found::chest : enemyHunts::Found::enemy,
                   .npcID = hub.lastNpcID,
                   .npcIndex = hub.lastNpcIndex});
}

// An observer has no shared button, yet the model's renewal calls this for him too, hence the
// check. The dot is set both ways: a count back at 0 puts it out.
void SearchHub::refreshRed()
{
    if (sharedButton)
        gUI::setRedDot(sharedButton, model.hub().allianceCurNum > 0);
}

// Passes today's hours, then on one server the membership of an alliance, then the model's
// request. The list opens from the answer and asks for its rows itself, so those handed to the
// callback here go unread.
void SearchHub::openShared()
{
    gMusic().playEffect("button");
    if (!mayAct())
        return;
    const auto noAlliance = [] { gUI::toast("Вы ещё не вступили в союз"); };
    if (!model.variant.group.isCross && model.hub().allianceID == 0) {
        noAlliance();
        return;
    }
    model.reqAllianceEnemy(enemyHunts::ScanType::standing,
                           whileShown([this, noAlliance](const std::vector<SharedEnemyRow>&) {
                               // Checked a second time because the hub's state may have changed
                               // while the answer was on its way. A player whose allianceID is now
                               // 0 gets the toast instead of a list.
                               if (!model.variant.group.isCross && model.hub().allianceID == 0) {
                                   noAlliance();
                                   return;
                               }
                               // The callback is tied to the hub and not to the list, so a fight
                               // or chest dialog can still run it after the list that passed it on
                               // has closed.
                               add<SharedList>(model, whileShown([this] {
                                                   refreshRed();
                                                   refreshNotice();
                                                   refreshInfo();
                                                   refreshScores();
                                               }));
                           }));
}

// Has an effect besides its answer: outside the hours it opens the closing dialog. A caller
// therefore returns at once on false and shows nothing of its own, and calls this when the player
// acts, not while drawing. The shared list's buttons come through here as well.
bool SearchHub::mayAct()
{
    if (model.getTimeStatus().state == eventPhase::Daily::inHours)
        return true;
    gUI::showTextOption({.parent = this,
                         .text = std::string(endedText),
                         .showType = gUI::ShowType::okAlone,
                         .okListener = whileShown([this] { dismiss(); })});
    return false;
}

// The plate holds three lines until the boss is dead and four afterwards, with the killer's as the
// second, so its size and its first line's place both depend on isBossDead.
void SearchHub::refreshInfo()
{
    info->removeChildren();
    const auto& rows = model.hub().npcs;
    const DemonNpcRow* boss = model.npc(enemyHunts::bossID);
    const auto bossRow = std::ranges::find(rows, enemyHunts::bossID, &HuntNpcRow::npcID);
    const double percent = bossRow == rows.end() ? 0 : bossRow->left;
    // A missing row also gives 0 percent, so death needs the row to exist; without one the name
    // stands in green with no figure. The killer's fields are read just when this is true, which
    // keeps the end iterator from being dereferenced.
    const bool isBossDead = bossRow != rows.end() && percent == 0;
    const bool isCross = model.variant.group.isCross;
    const float size = isCross ? 20 : 22;
    newImageRect(info, "assets/enemyHunt/infoPlate.png", {isBossDead ? 390.0f : 360.0f, isBossDead ? 170.0f : 130.0f});
    // Lines are 38 apart: at -40, -2 and 36 before the boss's death, and at -60, -22, 16 and 54
    // after it.
    float y = isBossDead ? -60 : -40;
    ui::newText({.parent = info,
                 .name = "boss",
                 .text = (boss ? boss->npcName : "") + bossSuffix(percent),
                 .size = size,
                 .color = isBossDead ? gColor::red : gColor::green,
                 .y = y});
    if (isBossDead) {
        y += 38;
        ui::newText({.parent = info,
                     .name = "killer",
                     .text = isCross ? gFunc::withServer(bossRow->killerName, bossRow->killerServer)
                                     : "(" + bossRow->killerName + ")",
                     .size = size,
                     .color = gColor::red,
                     .y = y});
    }
    ui::newText(
        {.parent = info,
         .name = "enemies",
         .text = "Осталось врагов: " + numlib::grouped(sumOf(rows, enemyHunts::firstEnemyID, enemyHunts::lastEnemyID)),
         .size = size,
         .y = y + 38});
    ui::newText({.parent = info,
                 .name = "chests",
                 .text = "Осталось сундуков: " +
                         numlib::grouped(sumOf(rows, enemyHunts::firstChestID, enemyHunts::lastChestID)),
                 .size = size,
                 .y = y + 76});
    animations::upDownAction(info);
}

// Gives the area one of three faces: the observer's plate, the search button while chances are
// left, or the purchase of a search with the countdown to the next. Clearing the area first lets a
// call after a change in chances swap one face for another without leftovers.
void SearchHub::refreshBtn()
{
    searchArea->removeChildren();
    if (!model.isPlayer()) {
        buildObserverPlate();
        return;
    }
    if (model.chancesLeft() > 0) {
        const auto button = gUI::createCommonButton({.parent = searchArea,
                                                     .name = "searchButton",
                                                     .text = "Поиск",
                                                     .width = 260,
                                                     .height = 90,
                                                     .onRelease = [this] { search(); }});
        animations::breathingScale(button, {.showScale = 1.0f, .hideScale = 0.8f, .time = 800});
        ui::newText({.parent = searchArea,
                     .name = "chancesLeft",
                     .texts = {{"Осталось поисков: "}, {numlib::grouped(model.chancesLeft()), gColor::green}},
                     .size = 22,
                     .y = 80});
        return;
    }
    // Kept in a member because the buy button below starts the purchase through it.
    chances =
        eventPanels::createChanceCounter({.parent = searchArea,
                                          .model = model,
                                          .texts = {.enough = "",
                                                    .before = model.variant.group.isCross ? "Потратить" : "Потратить ",
                                                    .after = ", чтобы купить ещё один поиск?"},
                                          .iconPath = "assets/enemyHunt/searchIcon.png",
                                          .countdownLabel = "Следующий поиск: "});
    gUI::createCommonButton({.parent = searchArea,
                             .name = "buyChance",
                             .text = "Купить поиск",
                             .btnType = gUI::Btn::gold,
                             .width = 240,
                             .y = -75,
                             .onRelease = whileShown([this] {
                                 if (!mayAct())
                                     return;
                                 if (chances)
                                     chances->offerPurchase(whileShown([this] {
                                         // refreshBtn comes last, since it clears the area that
                                         // holds both the counter and the pressed button. If the
                                         // purchase brought a chance, the search button takes
                                         // their place.
                                         refreshNotice();
                                         refreshInfo();
                                         refreshBtn();
                                     }));
                             })});
    ui::newText({.parent = searchArea,
                 .name = "hint",
                 .text = "(Чем выше ранг, тем быстрее восстанавливаются поиски)",
                 .size = 20,
                 .color = gColor::yellow,
                 // Across servers the rank board stands higher, and the hint keeps above it.
                 .y = model.variant.group.isCross ? 85.f : 125.f});
}

// Takes the place of the search button, so an observer has nothing here to start a search with.
// The countdown's text is created empty and starts running if the model has a schedule; without
// one it stays blank.
void SearchHub::buildObserverPlate()
{
    const auto plate = searchArea->add<Group>();
    plate->setName("observer");
    newImageRect(plate, "assets/enemyHunt/questionFrame.png", {600, 170});
    ui::newText({.parent = plate,
                 .texts = {{"Вы не участвуете в событии.\n"},
                           {"Но награду сервера получить можно: участники ждут вашей поддержки!"}},
                 .size = 22,
                 .width = 560,
                 .y = -25});
    const auto countdown =
        ui::newText({.parent = plate, .name = "countdown", .size = 22, .color = gColor::green, .y = 55});
    if (const auto schedule = model.schedule())
        gFunc::displayCountdown(
            {.txtObj = countdown, .endsAt = schedule->aEnd, .prefix = std::string(eventKit::endCountdownText)});
}

// Decides whether the player must be asked first; the request itself is left to explore, which
// both ways lead to.
void SearchHub::search()
{
    if (!mayAct())
        return;
    const HubState& hub = model.hub();
    // Tests whether one more shared enemy would fit. With a cap of 20, a count of 19 compares 20 <
    // 20 and the search goes on; a count of 20 compares 20 < 21 and the question comes up. A full
    // list doesn't forbid the search, as the OK button still leads to it.
    if (hub.allianceMaxNum < hub.allianceCurNum + 1) {
        const SharedTexts& texts = model.variant.sharedTexts;
        // Back on the question opens the list too.
        gUI::showTextOption({.parent = this,
                             .name = "capFull",
                             .texts = {texts.capFull, texts.capQuestion},
                             .fontSize = 30,
                             .okText = "Продолжить поиск",
                             .cancelText = "К списку врагов",
                             .okListener = whileShown([this] { explore(); }),
                             .cancelListener = whileShown([this] {
                                 add<SharedList>(model, whileShown([this] {
                                                     refreshRed();
                                                     refreshNotice();
                                                     refreshInfo();
                                                     refreshScores();
                                                 }));
                             })});
        return;
    }
    explore();
}

void SearchHub::explore()
{
    model.reqExplore(whileShown([this](const SearchResult& found) {
        // Set before the outcome is looked at, so the dot follows the answer even when nothing was
        // found.
        refreshRed();
        if (found.found == enemyHunts::Found::nothing) {
            gUI::toast("На сегодня все враги истреблены");
            return;
        }
        // The search may have used the last chance, so the button is redrawn now, before the
        // dialog opens. The other panels wait for the dialog to end.
        refreshBtn();
        openFound(found);
    }));
}

// Takes an enemy or a chest: whatever isn't an enemy is opened as a chest. An empty result must
// therefore be dealt with by the caller, as explore does with its toast and openLastFound with its
// test of the id.
void SearchHub::openFound(const SearchResult& found)
{
    // Whatever ends the dialog, the hub shows the counts and notices as its answer left them.
    const auto onRefresh = whileShown([this] {
        refreshNotice();
        refreshInfo();
        refreshScores();
        refreshBtn();
        refreshRed();
    });
    if (found.found == enemyHunts::Found::enemy) {
        add<FoundEnemy>(model, found, onRefresh);
        return;
    }
    openChest(found, onRefresh);
}

// The id and the index are passed on together as the encounter, while the name, key and pictures
// come from the id alone; without a row in the model the name is empty and the key 0. Leaving a
// chest goes through reqEnterFight with IntoType::back.
void SearchHub::openChest(const SearchResult& found, Callback<> onComplete)
{
    const DemonNpcRow* chest = model.npc(found.npcID);
    eventPanels::openChestPopup(
        {.model = model,
         .parent = this,
         .at = {.npcID = found.npcID, .index = found.npcIndex},
         .name = chest ? chest->npcName : "",
         .keyID = chest ? chest->npcOpen : 0,
         .closedPicture = chestPicture(found.npcID, false),
         .openPicture = chestPicture(found.npcID, true),
         .texts = model.variant.chestTexts,
         .self = model.self(),
         .mayAct = [this] { return mayAct(); },
         .reqLeave = [this](Callback<> onLeft) { model.reqEnterFight(enemyHunts::IntoType::back, std::move(onLeft)); },
         .backLevel = foundChestLevel,
         .onComplete = std::move(onComplete)});
}

// Across servers the board is built on the first call and merely refreshed on later ones. On one
// server board stays empty, so each call rebuilds the plate, the list and the player's line from
// the hub state.
void SearchHub::refreshScores()
{
    if (board)
        return board->refresh();
    scores->removeChildren();
    if (model.variant.group.isCross) {
        // Across servers the hub ranks the servers and the players of the group, a tab each, server first.
        constexpr float lifted = 50;
        // The parameter hides the member of the same name: here board is a ranking's number,
        // counted from 1, so tab(2) takes the caption at index 1. The same number goes into the
        // request, which keeps a caption and its ranking together whatever the tabs' order.
        const auto tab = [this](int board) {
            return eventPanels::BoardTab{.caption = model.variant.boardTabs[static_cast<std::size_t>(board - 1)],
                                         .scoreText = "Всего получено баллов",
                                         .reqRanking = [this, board](auto onDone, auto onLost) {
                                             model.reqRankList(board, std::move(onDone),
                                                               rereadAfterLoss(std::move(onLost)));
                                         }};
        };
        board = eventPanels::createRankBoard(
            {.parent = scores,
             .area = {35, scoresTop - lifted, stageSize.width - 35, scoresTop + 230 - lifted},
             .tabs = {tab(2), tab(1)}});
        return;
    }
    newImageRect(scores, "assets/enemyHunt/scorePlate.png", {680, 230}, stageCenter.x, scoresTop + 100);
    // The row callback outlives this call, so it shares a copy of the ranking. The model can then
    // replace its own without pulling lines from under the list.
    const auto rank = std::make_shared<std::vector<ScoreLine>>(model.hub().rank);
    const auto own = userModel().userID;
    gUI::createRowView({.parent = scores,
                        .name = "ranking",
                        .text = "Пока никто не получил баллов",
                        .area = {40, scoresTop, stageSize.width - 40, scoresTop + scoreListHeight},
                        .rowNum = static_cast<int>(rank->size()),
                        .rowHeight = scoreRowHeight,
                        .isTableView = true,
                        .createItemFunc = [rank, own](Handle<Group> row, int index) {
                            const ScoreLine& line = (*rank)[static_cast<std::size_t>(index)];
                            // The name on the left, the score in a column on the right.
                            const Color color = line.userID == own ? gColor::green : gColor::white;
                            // Items in a row are placed about its centre. Half the list's width
                            // less a margin of 20 serves both edges, with the name starting at
                            // -half and the score ending at half. It also limits the name's width,
                            // so a long name stops at the middle.
                            const float half = (stageSize.width - 80) / 2 - 20;
                            ui::newText({.parent = row,
                                         .text = fmt::format("{}. {}", index + 1, line.name),
                                         .size = 22,
                                         .color = color,
                                         .fitWidth = half,
                                         .x = -half,
                                         .anchor = anchor::left});
                            ui::newText({.parent = row,
                                         .text = "Баллы рейтинга: " + numlib::grouped(line.score),
                                         .size = 22,
                                         .color = color,
                                         .x = half,
                                         .anchor = anchor::right});
                        }});
    // The player's place and score come from the hub state and not from the ranking, so they are
    // shown even when he isn't among its lines.
    const HubState& hub = model.hub();
    gUI::createFigureRow({.parent = scores,
                          .name = "own",
                          .figures = {{{fmt::format("Моё место: {}", hub.ownPlace)}},
                                      {{"Баллы рейтинга: " + numlib::grouped(hub.ownScore)}}},
                          .size = 22,
                          .color = gColor::green,
                          .width = stageSize.width - 120,
                          .x = stageSize.width / 2,
                          .y = scoresTop + 190});
}

// Removing the children also ends the old strip's timer. If it ran on, two timers would move
// noticeAt and the ticker would go at double speed.
void SearchHub::refreshNotice()
{
    notices->removeChildren();
    // With nothing to tell, the ticker's plate stays away rather than stand as an empty bar.
    if (model.hub().notices.empty())
        return;
    newImageRect(notices, "assets/enemyHunt/noticeStrip.png", noticePlate, stageCenter.x, 0)->setName("plate");
    // The texts scroll in stage coordinates, seen only through the plate's inner window.
    const auto window = newContainer(notices, {noticePlate.width - 2 * noticeInset, noticePlate.height}, stageCenter.x);
    // The lines run through the window, which cuts them where they come in and where they go out.
    window->mayOverlap = true;
    // A refresh rebuilds the texts but leaves the ticker where it had run to.
    const auto strip = newGroup(newGroup(window, -stageCenter.x));
    // Runs along the strip as the texts are measured. Two texts 300 and 200 wide start at 0 and
    // 340, and the length comes to 580.
    float x = 0;
    for (const HuntNotice& notice : model.hub().notices) {
        const auto text = ui::newText(
            {.parent = strip, .text = noticeText(model, notice), .size = 24, .x = x, .anchor = anchor::left});
        x += text->width() + noticeGap;
    }
    const float length = x;
    // The new texts may be shorter than the old ones. With the ticker at -700 and a length of 580
    // the strip would lie wholly past the left edge, so it starts again from the right.
    if (noticeAt < -length)
        noticeAt = stageSize.width;
    strip->setPosition({noticeAt, 0});
    // The strip is the hub's own child, so its timer never outlives the hub.
    strip->every(noticeStepMs, [this, strip, length] {
        // Moves first and wraps afterwards: below -length the last text and its gap have left the
        // stage, and the strip returns to the right edge.
        noticeAt -= noticeStep;
        if (noticeAt < -length)
            noticeAt = stageSize.width;
        strip->setPosition({noticeAt, 0});
    });
}

} // namespace enemyHunt
