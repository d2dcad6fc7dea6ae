/*
 * Shows what has been shared in two halves, the standing and the finished, and leads from a
 * standing row to its fight or its chest. A tab goes through show, which uses the cached half
 * while it is fresh and asks the model otherwise, and draw rebuilds the content from that cache.
 * Acting on a row relies on the hub beneath, which checks the hours and carries the dialog that
 * follows, so the list must be the hub's child.
 */
#include "gamelib/enemyHunt/sharedList.hpp"

#include "engine/display/image.hpp"
#include "engine/lists/tableView.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/enemyHunt/foundEnemy.hpp"
#include "gamelib/enemyHunt/searchHub.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace enemyHunt {
namespace {

using enemyHunts::ScanType;

// Above the hub's 7 and below the 9 and 10 of the chest and enemy dialogs.
constexpr int listLevel = 8;
constexpr float boxWidth = 660;
constexpr float boxHeight = 1010;
constexpr float rowHeight = 180;
constexpr float listTop = 150;
constexpr float listBottom = 880;
constexpr float listWidth = 600;
/// A kill pays its points first and its item third; such a list is told in full.
constexpr std::size_t killAwardEntries = 3;
constexpr std::string_view noRows = "Данных пока нет";

// One index serves both cached and nextAsk, so a half's rows and its asking time stay together.
std::size_t slotOf(ScanType scan)
{
    return scan == ScanType::standing ? 0 : 1;
}

} // namespace

// Gives a percentage, not a fraction. A maximum of 0 returns before the share is worked out, and
// health that remains counts as at least 0.01: 1 of 1,000,000 is 0.0001 percent and comes out as
// 0.01.
double healthShare(Amount health, Amount maxBlood)
{
    if (maxBlood <= 0 || health <= 0)
        return 0;
    const double share = numlib::percentOf(health, maxBlood);
    return share <= 0.01 ? 0.01 : share;
}

// An empty result tells buildRow to leave the reward line out. A list that isn't a kill's is told
// by its first entry alone.
std::string rewardText(const Awards& awards)
{
    if (awards.empty())
        return "";
    if (awards.size() == killAwardEntries) {
        const Amount points = awards.front().amount;
        return fmt::format("Баллы рейтинга +{}, монеты лавки +{}, {} ×{}", numlib::grouped(points),
                           numlib::grouped(points), getPropName(awards[2].id), numlib::grouped(awards[2].amount));
    }
    return fmt::format("{} ×{}", getFormatName(awards.front()), awards.front().amount);
}

// onRefresh isn't called by the list itself; it is handed on to the fight or the chest dialog,
// which stays after the list has closed.
SharedList::SharedList(HuntModel& model, Callback<> onRefresh)
    : Popup({.level = listLevel, .dim = 0.8f}), model(model), onRefresh(std::move(onRefresh))
{
    setName("sharedList");
    // The first showing of each half always asks.
    const Seconds now = timelib::getCurTime();
    nextAsk = {now - model.refreshSeconds(), now - model.refreshSeconds()};
    const auto box = gUI::createCommonBox({.parent = panel,
                                           .text = model.variant.group.isCross ? "Враги сервера" : "Враги союза",
                                           .width = boxWidth,
                                           .height = boxHeight,
                                           .onClose = [this] { dismiss(); }});
    // A group of its own, because draw empties it each time and the tab bar beside it must stay.
    content = box->content->add<Group>();
    // The handler knows a tab by its place, so the standing half must remain the first.
    box->content->add<gUI::TabBar>(gUI::TabBarOptions{
        .parent = box->content,
        .tabs = {{"standing", "Текущие"}, {"beaten", "Завершённые"}},
        .width = 440,
        .y = 40,
        .onSelect = [this](int index) { show(index == 0 ? ScanType::standing : ScanType::beaten); }});
    show(ScanType::standing);
}

// With an interval of 30 seconds and an answer at 1000, a showing at 1029 draws the cached rows
// and one at 1030 asks again.
void SharedList::show(ScanType scan)
{
    const std::size_t slot = slotOf(scan);
    if (timelib::getCurTime() < nextAsk[slot]) {
        draw(scan);
        return;
    }
    model.reqAllianceEnemy(scan, whileShown([this, scan, slot](const std::vector<SharedEnemyRow>& rows) {
                               cached[slot] = rows;
                               // Counted from the answer, not from the request, so a request that
                               // brings none leaves the half due and its next showing asks again.
                               nextAsk[slot] = timelib::getCurTime() + model.refreshSeconds();
                               draw(scan);
                           }));
}

void SharedList::draw(ScanType scan)
{
    content->removeChildren();
    const bool isStanding = scan == ScanType::standing;
    auto& rows = cached[slotOf(scan)];
    if (isStanding) {
        // The order is held by the model, so it outlasts this list. The button below switches it
        // between 0 and 1 and redraws from the cache without a request.
        rows = model.getAllianceOrder(rows, model.allianceOrder);
        ui::newText(
            {.parent = content,
             .name = "count",
             .texts = {{"Общие враги: "},
                       {fmt::format("{}/{}", numlib::grouped(rows.size()), numlib::grouped(model.hub().allianceMaxNum)),
                        gColor::green}},
             .size = 24,
             .y = 110});
        gUI::createCommonButton({.parent = content,
                                 .name = "order",
                                 .text = model.allianceOrder == 0 ? "По возрастанию" : "По убыванию",
                                 .btnType = gUI::Btn::jade,
                                 .y = listBottom + 50,
                                 .onRelease = [this] {
                                     gMusic().playEffect("button");
                                     model.allianceOrder = model.allianceOrder == 0 ? 1 : 0;
                                     draw(ScanType::standing);
                                 }});
    } else {
        // The largest order comes first, and rows with equal ones keep their sequence.
        std::ranges::stable_sort(rows, std::greater{}, &SharedEnemyRow::order);
    }
    // Tested after the count and the order button are built, so an empty standing half still has
    // both.
    if (rows.empty()) {
        ui::newText({.parent = content,
                     .name = "empty",
                     .text = std::string(noRows),
                     .size = 26,
                     .color = gColor::lightWhite,
                     .y = (listTop + listBottom) / 2});
        return;
    }
    // The table's callbacks outlive this call and share a copy, since the next answer overwrites
    // the cached half.
    const auto shown = std::make_shared<std::vector<SharedEnemyRow>>(rows);
    newTableView(content, {.area = {-listWidth / 2, listTop, listWidth / 2, listBottom},
                           .rowCount = static_cast<int>(shown->size()),
                           .rowHeight = rowHeight,
                           .buildRow =
                               [this, shown, isStanding](Handle<Group> line, int index) {
                                   line->setName(fmt::format("shared{}", index + 1));
                                   buildRow(line, (*shown)[static_cast<std::size_t>(index)], isStanding);
                               },
                           .picturesOf =
                               [this, shown](int index) {
                                   return std::vector{
                                       iconPicture(model.variant, (*shown)[static_cast<std::size_t>(index)].npcID)};
                               }});
}

// Places here count from the row's top left corner, so its middle is at 300, 90. Text lines fall
// at 35, 71, 107 and 143, and a finished row with a reward uses all four; a further line at 179
// would sit on the row's edge.
void SharedList::buildRow(Handle<Group> line, const SharedEnemyRow& row, bool isStanding)
{
    const HuntVariant& variant = model.variant;
    newImageRect(line, "assets/enemyHunt/sharedRow.png", {listWidth, rowHeight - 10}, listWidth / 2, rowHeight / 2);
    newImageRect(line, iconPicture(variant, row.npcID), {110, 110}, 75, rowHeight / 2);
    const DemonNpcRow* npc = model.npc(row.npcID);
    std::vector<TextRun> title{{npc ? npc->npcName : "", gColor::orange}};
    const bool sharesBelow = variant.group.isCross;
    // Stays empty for chests and for finished enemies, and that emptiness alone keeps the share
    // out of both places below.
    const std::string share =
        isStanding && !row.isChest() ? "(" + numlib::percentText(healthShare(row.health, row.maxBlood)) + ")" : "";
    if (!share.empty() && !sharesBelow)
        title.push_back({" " + share, gColor::green});
    float y = 35;
    // Moves y down on each call, so the calls' order is the lines' order and an omitted line
    // leaves no hole. In a standing row the text ends by 145 + 270 = 415, short of the button's
    // left edge at 600 - 95 - 75 = 430.
    const auto text = [&](std::vector<TextRun> runs, std::string name) {
        ui::newText({.parent = line,
                     .name = std::move(name),
                     .texts = std::move(runs),
                     .size = 22,
                     .fitWidth = isStanding ? 270.0f : 440.0f,
                     .x = 145,
                     .y = y,
                     .anchor = anchor::left});
        y += 36;
    };
    text(std::move(title), "name");
    if (!share.empty() && sharesBelow)
        text({{share, gColor::green}}, "share");
    text({{variant.sharedTexts.finder}, {row.finderName, gColor::green}}, "finder");
    if (!isStanding) {
        const std::string beater = row.isChest() ? "Открыто игроком " : "Победитель: ";
        const std::string server =
            variant.group.isCross && row.beaterServer != 0 ? " (" + gFunc::getPlatString(row.beaterServer) + ")" : "";
        text({{beater}, {row.beaterName + server, gColor::red}}, "beater");
        if (const std::string reward = rewardText(row.awards); !reward.empty())
            text({{row.isChest() ? "Награда за открытие: " : "Награда за победу: "}, {reward, gColor::yellow}},
                 "reward");
        return;
    }
    // The button's handler runs after this call has returned, so it holds the row by value.
    const SharedEnemyRow copy = row;
    gUI::createCommonButton({.parent = line,
                             .name = row.isChest() ? "forward" : "battle",
                             .text = row.isChest() ? "Открыть" : "В бой",
                             .width = 150,
                             .height = 64,
                             .x = listWidth - 95,
                             .y = rowHeight / 2,
                             .onRelease = [this, copy] {
                                 gMusic().playEffect("button");
                                 if (!mayAct())
                                     return;
                                 if (copy.isChest())
                                     forward(copy);
                                 else
                                     battle(copy);
                             }});
}

// Also false when the parent isn't a hub; the press then does nothing more.
bool SharedList::mayAct()
{
    // Outside today's hours the hub goes, with the list on it.
    const auto hub = parent().as<SearchHub>();
    return hub && hub->mayAct();
}

void SharedList::battle(const SharedEnemyRow& row)
{
    const eventPanels::Encounter at{.npcID = row.npcID, .index = row.npcIndex};
    model.reqJoinFight(at, whileShown([this, at] {
                           // The enemy may have fallen since the rows were fetched, so the state
                           // is looked at before a fight opens.
                           if (model.fightState().enemy.isDead()) {
                               gUI::showTextOption({.text = "Этот враг уже повержен",
                                                    .showType = gUI::ShowType::okAlone,
                                                    .okListener = whileShown([this] { closeAtOnce(); })});
                               return;
                           }
                           // The fight is given the hub as its parent, so it doesn't go with the
                           // list. It is opened first, while parent() still leads there.
                           openHuntFight(model, parent(), at, onRefresh);
                           closeAtOnce();
                       }));
}

// Sends no request itself, as the hub's chest dialog takes over. That dialog is opened before the
// list closes, for the same reason as in battle.
void SharedList::forward(const SharedEnemyRow& row)
{
    if (const auto hub = parent().as<SearchHub>())
        hub->openChest({.found = enemyHunts::Found::chest, .npcID = row.npcID, .npcIndex = row.npcIndex}, onRefresh);
    closeAtOnce();
}

} // namespace enemyHunt
