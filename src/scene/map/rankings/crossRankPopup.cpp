/*
 * Builds the body of the cross-server ranking window, while the base popup supplies the frame, the
 * tabs and the bow to the leaders. A tab change reaches showTab, which fills the emptied content
 * group from the model with a list above and the player's own plate below. The plate shows the
 * player's standing when the model has one, and otherwise the condition for entering. The servants
 * tab keeps handles to its list, filter and plate, because choosing a servant rewrites them in
 * place instead of rebuilding the tab. That choice goes through the model first, and the widgets
 * are then refilled from it.
 */
#include "scene/map/rankings/crossRankPopup.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/playerCard/playerCard.hpp"
#include "gamelib/requests/servantDetail.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/allianceRow.hpp"
#include "scene/map/rankings/servantDetailPopup.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace rankings {
namespace {

constexpr int level = 5;
constexpr float allianceCardHeight = 150;
constexpr float dropDownWidth = 260, dropDownRow = 56;
constexpr int dropDownRows = 9;
constexpr std::string_view filterHead = "Советник ▾";
constexpr std::string_view allServants = "Всего";

// Tabs count from 1 here, as the base popup passes them, so tabs 1, 2 and 3 become the enum values
// 4, 5 and 6. The order of the entries in tabsShown has to follow the order of those values, or a
// tab would open and worship another ranking.
CrossRank rankOf(int tab)
{
    return static_cast<CrossRank>(tab + 3);
}

// Falls back to 0 while the area type is unset, so callers can compare it and print it without a
// check of their own.
int ownServer()
{
    return runtimeData().areaType.value_or(0);
}

std::vector<gUI::TabEntry> tabsShown()
{
    std::vector<gUI::TabEntry> tabs{{"influence", "Влияние"}, {"alliances", "Союзы"}};
    // The optional tab goes last, so its absence leaves the numbers of the first two unchanged for
    // rankOf.
    if (userModel().isOpenServantRank)
        tabs.push_back({"servants", "Советники"});
    return tabs;
}

/// The plate of the own area, with a line for each pair of caption and value, or the condition of entering.
Handle<gUI::Plate> addOwnPlate(Handle<Group> parent, std::string name, Rect area)
{
    return gUI::createPlate({.parent = parent,
                             .name = std::move(name),
                             .kind = gUI::PlateKind::well,
                             .width = area.width(),
                             .height = area.height(),
                             .x = area.center().x,
                             .y = area.center().y});
}

void addCondition(Handle<gUI::Plate> plate, std::string_view condition)
{
    ui::newText(
        {.parent = plate,
         .name = "condition",
         .texts = {{"Условия попадания в рейтинг: ", gColor::yellow}, {std::string(condition), gColor::lightWhite}},
         .size = 22,
         .width = plate->inner(24).width()});
}

// Lays the pairs out two to a row, left to right: index 0 and 1 at y -30, index 2 and 3 at y 30.
// Three pairs leave the lower right place empty, as for an alliance. There is room for four; a
// fifth would have index 4 and land on top of the third.
void addOwnLines(Handle<gUI::Plate> plate, const std::vector<std::pair<std::string, std::string>>& lines)
{
    const Rect inner = plate->inner(28);
    const float column = inner.width() / 2;
    for (std::size_t i = 0; i < lines.size(); ++i)
        gUI::createValueLine({.parent = plate,
                              .text = lines[i].first,
                              .value = lines[i].second,
                              .size = 24,
                              .width = column - 10,
                              .x = inner.left + column * static_cast<float>(i % 2),
                              .y = i < 2 ? -30.f : 30.f});
}

} // namespace

// The filter is filled after the base is built and before the body runs. start() stands in the
// body because it leads to the virtual showTab, which must find this class and its filter ready;
// the base constructor could not reach this override.
CrossRankPopup::CrossRankPopup(RankViewModel& model)
    : RankPopup(model, {.name = "crossRanks",
                        .title = "Межсерверный рейтинг",
                        .level = level,
                        .hint = {"Кланяйтесь лучшим игрокам рейтинга раз в день,", "чтобы получать почёт"},
                        .tabs = tabsShown()}),
      filter(getChannelServant())
{
    start();
}

void CrossRankPopup::showTab(int tab)
{
    // The base has already removed the content's children, the former servant list among them, so
    // the handle is dropped before another tab is built.
    servantList = {};
    switch (rankOf(tab)) {
    case CrossRank::influence: return showInfluence();
    case CrossRank::alliances: return showAlliances();
    case CrossRank::servants: return showServants();
    }
}

void CrossRankPopup::showInfluence()
{
    std::vector<gUI::RankLine> lines;
    for (const CrossInfluenceRow& row : model.cross().fluence)
        lines.push_back({.cells = {row.name, gFunc::getPlatString(row.areaType), numlib::Y(row.influence)},
                         .isOwn = row.userID == userModel().userID,
                         .onTap = [row] { gUI::playerInfo(row.userID, row.areaType); }});
    gUI::createRankList({.parent = content,
                         .area = listArea,
                         .columns = {{"Игрок", 3}, {"Сервер", 2}, {"Влияние", 2}},
                         .lines = std::move(lines),
                         .rowHeight = 72});
    const auto plate = addOwnPlate(content, "own", ownArea);
    // An empty place means the player is not ranked, and the plate then explains how to enter. The
    // influence beside the place is the player's current one, not a figure from the ranking.
    if (const auto place = model.cross().ownPlace)
        addOwnLines(plate, {{"Игрок: ", userModel().nickName},
                            {"Сервер: ", gFunc::getPlatQu(ownServer())},
                            {"Рейтинг: ", numlib::grouped(*place)},
                            {"Влияние: ", numlib::Y(player::getInfluence())}});
    else
        addCondition(plate, "Чтобы попасть в рейтинг, войдите в сотню самых влиятельных на сервере");
}

void CrossRankPopup::showAlliances()
{
    const auto& alliances = model.cross().alliance;
    // Rows are made on demand, so the function keeps its own copy of the alliances and does not
    // depend on the model's list staying as it is. The place is the position in that list: index 0
    // gets place 1. An empty list gives zero rows and leaves the text to be shown.
    gUI::createRowView({.parent = content,
                        .text = "Данных пока нет",
                        .area = listArea,
                        .rowNum = static_cast<int>(alliances.size()),
                        .rowHeight = allianceCardHeight,
                        .createItemFunc = [this, alliances](Handle<Group> row, int index) {
                            addAllianceCard(row, alliances[static_cast<std::size_t>(index)], index + 1);
                        }});
    const auto plate = addOwnPlate(content, "own", ownArea);
    if (const auto& own = model.cross().ownAlliance)
        addOwnLines(plate, {{"Мой союз: ", own->first},
                            {"Сервер: ", gFunc::getPlatQu(ownServer())},
                            {"Рейтинг: ", numlib::grouped(own->second)}});
    else
        addCondition(plate, "Чтобы попасть в рейтинг, союз должен войти в десятку лучших на сервере");
}

void CrossRankPopup::addAllianceCard(Handle<Group> row, const CrossAllianceRow& alliance, int place)
{
    // The card is 10 lower than its row, 140 against 150, which leaves a gap between neighbouring
    // cards.
    const auto card = gUI::createPlate(
        {.parent = row, .kind = gUI::PlateKind::card, .width = listArea.width(), .height = allianceCardHeight - 10});
    gUI::createRankMedal(card, place, listArea.left + 60);
    const float left = listArea.left + 120, middle = 90;
    // This pointer hides the constant of the same name inside the function. It is null when the
    // table has no row for the alliance's level, and the member limit below is then printed as 0,
    // so 12 members would read "12/0".
    const auto* level = serverData().table<AllianceRow>().find(alliance.lv);
    ui::newStrokeText({.parent = card,
                       .text = fmt::format("{} (ур. {})", alliance.name, alliance.lv),
                       .size = 26,
                       .color = gUI::rankColor(place),
                       .fitWidth = 540,
                       .x = left,
                       .y = -40,
                       .anchor = anchor::left});
    // Two columns of two lines. The right one starts 250 + 90 = 340 after the left, and each line
    // is 240 + 90 = 330 wide, so 10 is left between them. Changing `middle` moves the column and
    // widens the lines together.
    const struct {
        std::string text, value;
        Point at;
    } lines[] = {
        {"Глава союза: ", alliance.leader, {left, 2}},
        {"Общее влияние: ", numlib::Y(alliance.influence), {left, 40}},
        {"Участников: ",
         fmt::format("{}/{}", numlib::grouped(alliance.memberCount), level ? level->maxNum : 0),
         {left + 250 + middle, 2}},
        {"Сервер: ", gFunc::getPlatQu(alliance.areaType), {left + 250 + middle, 40}},
    };
    for (const auto& line : lines)
        gUI::createValueLine({.parent = card,
                              .text = line.text,
                              .value = line.value,
                              .width = 240 + middle,
                              .x = line.at.x,
                              .y = line.at.y});
}

// Reads whatever servant list the model holds at the moment, so the model has to be switched with
// showServantRank before this is called. Each tap keeps a copy of its row, which stays valid after
// the list is replaced.
std::vector<gUI::RankLine> CrossRankPopup::servantLines()
{
    std::vector<gUI::RankLine> lines;
    for (const ServantRankRow& row : model.cross().servant)
        lines.push_back({.cells = {fmt::format("{} ({})", row.owner, gFunc::getPlatString(row.areaType)),
                                   fmt::format("{} {}", getServantName(row.servantID), numlib::Y(row.total))},
                         .isOwn = row.userID == userModel().userID,
                         .onTap = [this, row] { openDetail(row); }});
    return lines;
}

// The order matters: the model is switched first because servantLines and refreshServantRank both
// read it, and the plate must exist before refreshServantRank fills it.
void CrossRankPopup::showServants()
{
    // The tab opens on every servant, as its filter's title reads, whichever servant was chosen before; the overall
    // list is at hand since the rankings came.
    model.showServantRank(0, [] {});
    // The handle is kept so that choose can exchange the lines and showFilter can hide them
    // without building the list again.
    servantList = gUI::createRankList({.parent = content,
                                       .area = listArea,
                                       .columns = {{"Игрок", 1}, {"", 1}},
                                       .lines = servantLines(),
                                       .rowHeight = 72});
    ownServant = addOwnPlate(content, "own", ownArea);
    addFilter();
    refreshServantRank(0);
}

// The button's handler reads `dropDown` through `this` when it is pressed, so it may be set up
// before the group is created. The group starts at y + 24, half of the button's height of 48, and
// so hangs from its lower edge.
void CrossRankPopup::addFilter()
{
    const float x = listArea.right - dropDownWidth / 2 - 20, y = listArea.top + 30;
    filterTitle = gUI::createCommonButton({.parent = content,
                                           .name = "filter",
                                           .text = std::string(filterHead),
                                           .btnType = gUI::Btn::lacquer,
                                           .size = 20,
                                           .width = dropDownWidth,
                                           .height = 48,
                                           .x = x,
                                           .y = y,
                                           .onRelease = [this] { showFilter(!dropDown->isVisible()); }});
    // It drops down under the heads in place of the lines, which are hidden while it is open.
    dropDown = newGroup(content, x, y + 24);
    dropDown->setName("servantFilter");
    dropDown->setVisible(false);
    // Nine rows of 56 make 504, however many servants the filter holds.
    const float height = dropDownRow * dropDownRows;
    gUI::createPlate({.parent = dropDown,
                      .kind = gUI::PlateKind::panel,
                      .width = dropDownWidth + 20,
                      .height = height + 20,
                      .y = height / 2});
    // One row more than there are servants: row 0 stands for all of them, and row n for filter[n -
    // 1]. The shift is undone in the same way in choose, so the two must change together.
    gUI::createRowView({.parent = dropDown,
                        .area = {-dropDownWidth / 2, 10, dropDownWidth / 2, height + 10},
                        .rowNum = static_cast<int>(filter.size()) + 1,
                        .rowHeight = dropDownRow,
                        .isTableView = true,
                        .createItemFunc = [this](Handle<Group> row, int index) {
                            const std::string label = index == 0
                                                          ? std::string(allServants)
                                                          : getServantName(filter[static_cast<std::size_t>(index) - 1]);
                            gUI::createCommonButton({.parent = row,
                                                     .name = "entry" + std::to_string(index),
                                                     .text = label,
                                                     .btnType = gUI::Btn::jade,
                                                     .size = 20,
                                                     .width = dropDownWidth - 20,
                                                     .height = dropDownRow - 6,
                                                     .onRelease = [this, index] { choose(index); }});
                        }});
}

// Turns a row of the filter into a servant ID, with 0 for all: entry 3 gives filter[2]. An entry
// past the end throws from at(). The title changes at once, but the lines, the filter and the own
// plate wait for the model's callback, since before it the model may still hold the former list.
void CrossRankPopup::choose(int entry)
{
    const int servantID = entry == 0 ? 0 : filter.at(static_cast<std::size_t>(entry) - 1);
    filterTitle->setText(entry == 0 ? std::string(allServants) : getServantName(servantID));
    model.showServantRank(servantID, whileShown([this, entry] {
                              servantList->setLines(servantLines());
                              showFilter(false);
                              refreshServantRank(entry);
                          }));
}

// The filter and the lines occupy the same space, so exactly one of them is made visible. It needs
// both handles set, which holds once showServants has run.
void CrossRankPopup::showFilter(bool isShown)
{
    dropDown->setVisible(isShown);
    servantList->list->setVisible(!isShown);
}

// The plate is reused for every choice, so its former lines are removed first, or the new ones
// would lie over them. The standing comes from the model's current list; `entry` picks nothing but
// the wording of the condition, which speaks of the strongest servant for the overall list and of
// the player's servants for a single one.
void CrossRankPopup::refreshServantRank(int entry)
{
    ownServant->removeChildren();
    if (const auto own = model.getMyServantRank())
        return addOwnLines(ownServant, {{"Игрок: ", userModel().nickName},
                                        {"Сервер: ", gFunc::getPlatQu(ownServer())},
                                        {"Рейтинг: ", numlib::grouped(own->place)},
                                        {"Характеристики: ", numlib::grouped(own->total)}});
    addCondition(ownServant, entry == 0 ? "Чтобы попасть в рейтинг, ваш сильнейший советник должен войти в сотню "
                                          "сильнейших на сервере"
                                        : "Чтобы попасть в рейтинг, ваши советники должны войти в сотню сильнейших "
                                          "на сервере");
}

// Both requests take the same query and the same callback, so the detail window opens alike either
// way. The row's server decides which one is sent: the local request for a servant of the own
// server, the other for the rest.
void CrossRankPopup::openDetail(const ServantRankRow& row)
{
    const ServantQuery query{.userID = row.userID,
                             .servantID = row.servantID,
                             .username = row.owner,
                             .qv = row.areaType,
                             .totalAttr = row.total};
    const auto show = whileShown([this](const ServantDetailInfo& detail) { add<ServantDetailPopup>(detail); });
    if (row.areaType == ownServer())
        gReq::reqservantDetailLocal(query, show);
    else
        gReq::reqservantDetail(query, show);
}

// Goes through rankOf as showTab does, so the stamp and the button speak of the ranking on
// display.
bool CrossRankPopup::isWorshipped(int tab) const
{
    return model.isCrossWorshipped(rankOf(tab));
}

// The callback is moved on to the model, which hands the result back to the base popup for the
// stamp and the celebration.
void CrossRankPopup::worship(int tab, Callback<const WorshipResult&> onResult)
{
    model.reqCrossWorship(rankOf(tab), std::move(onResult));
}

} // namespace rankings
