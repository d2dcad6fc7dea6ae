/*
 * Fills a window with one or two ranking tabs that share a single page group. Choosing a tab
 * empties the page and sends a request, and the reply empties it again before it draws the list
 * and, below it, the player's own standing. The alliance tab draws cards that open an alliance's
 * details and, for a player without an alliance, let them apply. The battle tab draws rows under
 * column heads. In both lists a place is the row's position in the reply plus one, so the order of
 * the reply is the ranking.
 */
#include "scene/map/alliance/rankPopup.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/playerCard/allianceDetail.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/labels.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/allianceRow.hpp"
#include "scene/map/alliance/allianceView.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace alliance {
namespace {

constexpr float cardHeight = 170;
constexpr float lineHeight = 70;

// Only the first three places have colours of their own. The caller supplies the rest, since cards
// fall back to yellow and battle rows to light white.
Color placeColor(int place, Color otherwise)
{
    switch (place) {
    case 1: return gColor::red;
    case 2: return gColor::deepYellow;
    case 3: return gColor::green;
    default: return otherwise;
    }
}

// Places 1 to 3 get a medal fitted into 60 by 60, and from 4 on a numbered pill 60 wide, so the
// column keeps its width. Places count from 1.
void addPlace(Handle<Group> row, int place, float x)
{
    if (place <= 3)
        newImage(row, gUI::rankMedalPicture(place), x, 0)->shrinkToFit({60, 60});
    else
        gUI::createPlate(
            {.parent = row, .text = numlib::grouped(place), .kind = gUI::PlateKind::pill, .width = 60, .x = x});
}

std::string serverLabel(int areaType)
{
    return gFunc::getPlatString(areaType);
}

} // namespace

RankPopup::RankPopup(AllianceView& view, RankType rankType)
    : WindowPopup({.name = "ranks", .text = "Рейтинг", .height = 1100}), view(view)
{
    // The order of the entries matters: the handler below takes index 0 for the alliances and any
    // other index for the battle. The second tab exists only while the alliance battle is open for
    // the user.
    std::vector<gUI::TabEntry> entries{{"alliances", "Рейтинг союзов"}};
    if (userModel().isOpenAllianceFight)
        entries.push_back({"battle", "Рейтинг битвы союзов"});
    tabs = gUI::createTabBar(
        {.parent = content, .tabs = entries, .width = area().width(), .y = 34, .onSelect = [this](int index) {
             if (index == 0)
                 showAlliances();
             else
                 showBattle();
         }});
    // Both show methods clear and fill this group, so it has to exist before a tab is selected
    // below.
    page = newGroup(content);
    // Rank types count from 1 and tabs from 0: type 2 becomes index 1. With the battle closed
    // there is one entry, 1 < 1 fails, and no tab past the end is selected.
    const int wanted = static_cast<int>(rankType) - 1;
    if (wanted < static_cast<int>(entries.size()))
        tabs->select(wanted);
}

// The page is emptied twice: at once, so the other tab's content goes away while the request runs,
// and again in the reply, since another reply may have filled the page meanwhile and the two would
// overlap.
void RankPopup::showAlliances()
{
    page->removeChildren();
    view.data().reqAllianceRank(whileShown([this](const std::vector<RankingRow>& rows, int ownPlace) {
        page->removeChildren();
        // Keeps the lowest 90 units free for the player's own alliance and place, which are drawn
        // 30 below the list.
        const float bottom = area().bottom - 90;
        if (rows.empty()) {
            ui::newText({.parent = page,
                         .name = "none",
                         .text = "Нет союза",
                         .size = 28,
                         .color = gColor::red,
                         .y = (80 + bottom) / 2});
        } else {
            // The row callback holds its own copy of the rows, because the reply passes them by
            // reference and a row may be built after the handler has returned.
            gUI::createRowView({.parent = page,
                                .area = {area().left, 80, area().right, bottom},
                                .rowNum = static_cast<int>(rows.size()),
                                .rowHeight = cardHeight,
                                .isTableView = true,
                                .createItemFunc =
                                    [this, rows](Handle<Group> row, int index) {
                                        addCard(row, rows[static_cast<std::size_t>(index)], index + 1);
                                    },
                                .picturesOf = [](int index) { return gUI::podiumPictures(index + 1); }});
        }
        const AllianceInfo& own = view.data().allianceInfo;
        ui::newText({.parent = page,
                     .name = "ownAlliance",
                     .text = "Союз: " + (own.base.allianceID > 0 ? own.base.name : std::string("нет")),
                     .x = area().left,
                     .y = bottom + 30,
                     .anchor = anchor::left});
        // A place of zero or less stands for an alliance that is not ranked.
        ui::newText(
            {.parent = page,
             .name = "ownPlace",
             .text = ownPlace > 0 ? fmt::format("Рейтинг: {}", numlib::grouped(ownPlace)) : "Рейтинг: Без рейтинга",
             .x = area().right,
             .y = bottom + 30,
             .anchor = anchor::right});
    }));
}

// Draws one card: plate, place, name and three value lines, then the controls for applying. The
// place comes from the caller; the row's data supplies everything else, apart from the member
// limit, which is looked up by level.
void RankPopup::addCard(Handle<Group> row, const RankingRow& ranked, int place)
{
    row->setName(fmt::format("alliance{}", ranked.allianceID));
    const float width = area().width();
    // The plate is 14 shorter than the row, 156 against 170, which leaves the gap between cards.
    gUI::createPlate({.parent = row, .kind = gUI::PlateKind::card, .width = width, .height = cardHeight - 14});
    addPlace(row, place, -width / 2 + 50);
    const auto name = ui::newText({.parent = row,
                                   .name = "name",
                                   .text = fmt::format("{} (ур. {})", ranked.name, ranked.lv),
                                   .size = 24,
                                   .color = placeColor(place, gColor::yellow),
                                   .x = -width / 2 + 100,
                                   .y = -46,
                                   .anchor = anchor::left});
    // The underline is two units high and takes its length from the finished text, so it can only
    // be drawn after the name exists.
    newRect(row, Rect{name->x(), -30, name->x() + name->width(), -28}, placeColor(place, gColor::yellow));
    // The id is copied into the handler, since the row reference may be gone by the time of a tap.
    gFunc::setTap(name, [this, allianceID = ranked.allianceID] {
        view.data().reqInfo(allianceID, whileShown([](const Value& answer) {
                                gUI::allianceDetailInfo(AllianceDetail::from(answer["alliance"], answer["member"]));
                            }));
    });
    // A level without a row gives a limit of 0. The card then reads, say, 12/0, and the button
    // below reports the alliance as full, since 12 >= 0.
    const auto* level = serverData().table<AllianceRow>().find(ranked.lv);
    const int limit = level ? level->maxNum : 0;
    gUI::createValueLine({.parent = row,
                          .text = "Глава союза: ",
                          .value = ranked.ownerNickName,
                          .size = 20,
                          .x = -width / 2 + 100,
                          .y = -8});
    gUI::createValueLine({.parent = row,
                          .text = "Общее влияние: ",
                          .value = numlib::Y(ranked.influence),
                          .size = 20,
                          .x = -width / 2 + 100,
                          .y = 22});
    gUI::createValueLine({.parent = row,
                          .text = "Участников: ",
                          .value = fmt::format("{}/{}", numlib::grouped(ranked.memberNum), numlib::grouped(limit)),
                          .size = 20,
                          .x = -width / 2 + 100,
                          .y = 52});
    // Whoever already belongs to an alliance gets the card without the controls for applying, so
    // everything below can assume there is none.
    if (view.data().allianceInfo.base.allianceID != 0)
        return;
    // This label and the button share one spot and exactly one of them is visible. The ids already
    // applied to decide which at first, and a successful application swaps them.
    const auto applied = ui::newText({.parent = row,
                                      .name = "applied",
                                      .text = "Заявка подана",
                                      .size = 22,
                                      .color = gColor::red,
                                      .x = width / 2 - 95});
    const bool hasApplied = view.data().tApplyID.contains(ranked.allianceID);
    applied->setVisible(hasApplied);
    const auto button = gUI::createCommonButton({.parent = row,
                                                 .name = "apply",
                                                 .text = "Подать заявку",
                                                 .size = 20,
                                                 .width = 170,
                                                 .height = 56,
                                                 .x = width / 2 - 95});
    button->setVisible(!hasApplied);
    // Takes copies of the row's data and of the limit. The check for room uses the member count
    // from when the ranking was loaded and, if it fails, no request is sent.
    button->onRelease = [this, ranked, limit, applied, button] {
        if (ranked.memberNum >= limit) {
            gUI::toast("В союзе нет мест");
            return;
        }
        // False means the application now waits for a decision, so the card stays and only its
        // controls change. True means the player has joined at once and the whole alliance screen
        // has to change.
        view.data().reqApply(ranked.allianceID, whileShown([this, applied, button](bool hasJoined) {
                                 if (!hasJoined) {
                                     gUI::toast("Заявка подана, дождитесь решения");
                                     button->setVisible(false);
                                     applied->setVisible(true);
                                     return;
                                 }
                                 // Taken out of the member first: redrawing the screen may remove
                                 // this window, and the second call must not reach the view
                                 // through it.
                                 AllianceView& screen = view;
                                 screen.allianceView();
                                 screen.allianceJoinPopup();
                             }));
    };
}

// Works like showAlliances, with the same two clearings, but its rows take no taps and the
// player's own standing fills four lines.
void RankPopup::showBattle()
{
    page->removeChildren();
    view.data().reqFightRank(whileShown([this](std::optional<int> place, Amount points,
                                               const std::vector<BattleRankRow>& rows) {
        page->removeChildren();
        // Heads and cells use the same offsets, so the columns line up. The row callback captures
        // the array by value and keeps it after this handler returns.
        const float columns[] = {-250, -70, 100, 240};
        const std::string_view heads[] = {"Рейтинг", "Название союза", "Сервер", "Баллы битвы союзов"};
        // The count has to match the length of both arrays above.
        for (int index = 0; index < 4; ++index)
            ui::newText({.parent = page,
                         .text = std::string(heads[index]),
                         .size = 20,
                         .color = gColor::muted,
                         .fitWidth = 150,
                         .x = columns[index],
                         .y = 90});
        // Leaves 170 units below the list for the four lines of the player's own standing.
        const float bottom = area().bottom - 170;
        if (rows.empty()) {
            ui::newText({.parent = page,
                         .name = "none",
                         .text = "Данных пока нет",
                         .size = 26,
                         .color = gColor::muted,
                         .y = (120 + bottom) / 2});
        } else {
            gUI::createRowView(
                {.parent = page,
                 .area = {area().left, 120, area().right, bottom},
                 .rowNum = static_cast<int>(rows.size()),
                 .rowHeight = lineHeight,
                 .isTableView = true,
                 .createItemFunc =
                     [rows, columns](Handle<Group> row, int index) {
                         const BattleRankRow& ranked = rows[static_cast<std::size_t>(index)];
                         const int shownPlace = index + 1;
                         gUI::createPlate({.parent = row, .kind = gUI::PlateKind::row, .width = 640, .height = 60});
                         addPlace(row, shownPlace, columns[0]);
                         const Color color = placeColor(shownPlace, gColor::lightWhite);
                         ui::newText(
                             {.parent = row, .text = ranked.name, .color = color, .fitWidth = 200, .x = columns[1]});
                         ui::newText(
                             {.parent = row, .text = serverLabel(ranked.areaType), .color = color, .x = columns[2]});
                         ui::newText(
                             {.parent = row, .text = numlib::Y(ranked.points), .color = color, .x = columns[3]});
                     },
                 .picturesOf = [](int index) { return gUI::podiumPictures(index + 1); }});
        }
        const std::string none{russian::unranked};
        // An empty place means the player's alliance is not in this ranking. All four lines then
        // show the unranked text, even the name and the server.
        const gUI::ValueLineOptions own[] = {
            {.name = "ownAlliance", .text = "Мой союз: ", .value = place ? view.data().allianceInfo.base.name : none},
            {.name = "ownServer",
             .text = "Сервер: ",
             .value = place ? gFunc::getPlatQu(runtimeData().areaType.value_or(0)) : none},
            {.name = "ownPlace", .text = "Текущий рейтинг: ", .value = place ? numlib::grouped(*place) : none},
            {.name = "ownPoints", .text = "Баллы битвы союзов: ", .value = place ? numlib::grouped(points) : none}};
        layout::Objects lines;
        // Each entry is copied because the array is const; the copy takes the settings that all
        // four lines share.
        for (gUI::ValueLineOptions line : own) {
            line.parent = page;
            line.size = 20;
            line.valueColor = gColor::green;
            lines.push_back(gUI::createValueLine(line));
        }
        // Placed once all the lines exist, as a left-aligned column that starts 20 below the list.
        layout::column(lines, {.gap = 8, .x = area().left, .y = bottom + 20, .anchor = anchor::topLeft});
    }));
}

} // namespace alliance
