/*
 * Shows the standings in three windows: players, alliances and the members of one alliance. The
 * first two create their list once and refill it from the model in a refresh method, called at
 * opening and again when the countdown strip has reloaded the ranking. A tap on an alliance opens
 * the third window on a copy of its members taken at the last refresh; that window is built once
 * and does not reload. The helpers before the classes share the strip, the list's area and the
 * member lines.
 */
#include "scene/active/eliminationTribunal/rankPopups.hpp"

#include "gamelib/playerCard/playerCard.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "model/labels.hpp"
#include "model/userModel.hpp"
#include "scene/active/eliminationTribunal/tribunalLooks.hpp"
#include "scene/active/eliminationTribunal/weedCountdown.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace elimination {
namespace {

constexpr float windowWidth = 690, windowHeight = 1120, stripHeight = 90;
constexpr std::string_view notRanked = "Не участвуете";
/// The place, the server and the score of a line that takes no part.
constexpr std::string_view noFigure = "—";

/// The strip above the list, which reloads the ranking when the phase moves on.
void addStrip(Handle<Group> content, JueDiYaMenViewModel& model, Callback<> reload)
{
    // The model is captured by reference and must outlive the strip; `reload` is copied and runs
    // once the new ranking has arrived. The strip is centred in its 90 units, at y 45.
    content->add<WeedCountdown>(model, [&model, reload] { model.reqRank(reload); })->setY(stripHeight / 2);
}

// The room with its upper edge moved down to `top`, leaving space for a strip or a heading.
Rect listArea(const Rect& room, float top)
{
    return {room.left, top, room.right, room.bottom};
}

// With `isDecided` set, members who are still in are shown as safe whatever their mark; eliminated
// ones keep theirs. The lines follow the order of `rows`.
std::vector<gUI::RankLine> memberLines(const JueDiYaMenViewModel& model, const std::vector<PersonRow>& rows,
                                       bool isDecided)
{
    std::vector<gUI::RankLine> lines;
    for (const PersonRow& row : rows) {
        const bool isOut = row.isEliminated();
        const std::optional<Mark> shown = isDecided && !isOut ? Mark::safe : row.mark;
        // The place in the whole event's ranking, so the numbers within one alliance may have
        // gaps, such as 4, 9, 31. A member without a place gets 0.
        const std::optional<int> place = model.standings.personRank(row.userID);
        // The tap copies the two ids: `row` refers to an element of the caller's rows, which a
        // later refill of the standings may replace.
        lines.push_back({.place = place.value_or(0),
                         .cells = {row.nickName, isOut ? std::string(outText) : numlib::grouped(row.score)},
                         .color = markColor(shown),
                         .onTap = [userID = row.userID, area = row.areaType] { gUI::playerInfo(userID, area); }});
    }
    return lines;
}

} // namespace

PersonRankPopup::PersonRankPopup(JueDiYaMenViewModel& model, Callback<> onClose)
    : WindowPopup({.name = "personRanking",
                   .text = "Личный рейтинг",
                   .level = tribunalLevel::personRank,
                   .width = windowWidth,
                   .height = windowHeight}),
      model(model)
{
    onClosed = std::move(onClose);
    addStrip(content, model, whileShown([this] { refreshPersonRank(); }));
    // Created without lines, since `refreshPersonRank` supplies them; the list must exist before
    // that call.
    list = gUI::createRankList({.parent = content,
                                .area = listArea(area(), stripHeight),
                                .columns = {{"Игрок", 3}, {"Союз", 3}, {.title = "Балл", .share = 2, .name = "score"}},
                                .unranked = std::string(noFigure)});
    refreshPersonRank();
}

void PersonRankPopup::refreshPersonRank()
{
    const Standings& standings = model.standings;
    std::vector<gUI::RankLine> lines;
    for (const PersonRow& row : standings.allPersons) {
        const bool isOut = row.isEliminated();
        // Once the event is over no further elimination threatens, so a surviving player is shown
        // as safe even if his row still carries another mark.
        const std::optional<Mark> shown = model.isActivityGameOver && !isOut ? Mark::safe : row.mark;
        lines.push_back({.cells = {row.nickName, model.getAllianceName(row.allianceID),
                                   isOut ? std::string(outText) : numlib::grouped(row.score)},
                         .color = markColor(shown),
                         .onTap = [userID = row.userID, area = row.areaType] { gUI::playerInfo(userID, area); }});
    }
    const RankData& ranks = standings.rankData;
    // A place of 0 stands for taking no part: the own line then says so in the alliance column and
    // has a dash for the score. Someone listed but eliminated has `outText` there instead.
    const bool isRanked = ranks.ownPlace != 0;
    const PersonRow* mine = standings.mine ? &standings.allPersons[*standings.mine] : nullptr;
    const bool isOut = mine && mine->isEliminated();
    const std::string rank = model.getPersonRank(static_cast<int>(userModel().userID));
    gUI::RankLine own{.place = isRanked ? std::atoi(rank.c_str()) : 0,
                      .cells = {userModel().nickName, isRanked ? ranks.allianceName : std::string(notRanked),
                                !isRanked ? std::string(noFigure)
                                : isOut   ? std::string(outText)
                                          : numlib::grouped(ranks.iScore)}};
    // Taking no part and being eliminated share one colour; otherwise the line's default colour
    // stays.
    if (!isRanked || isOut)
        own.color = eliminatedColor;
    // Replaces the other lines and the own line together, so both come from the same standings.
    list->setLines(std::move(lines), std::move(own));
}

AllianceRankPopup::AllianceRankPopup(JueDiYaMenViewModel& model, Callback<> onClose)
    : WindowPopup({.name = "allianceRanking",
                   .text = "Рейтинг союза",
                   .level = tribunalLevel::allianceRank,
                   .width = windowWidth,
                   .height = windowHeight}),
      model(model)
{
    onClosed = std::move(onClose);
    addStrip(content, model, whileShown([this] { refreshAllianceRank(); }));
    list = gUI::createRankList({.parent = content,
                                .area = listArea(area(), stripHeight),
                                .columns = {{"Название союза", 3},
                                            {"Сервер", 2},
                                            {.title = "Наивысший балл участника", .share = 3, .name = "score"}},
                                .unranked = std::string(noFigure)});
    refreshAllianceRank();
}

// Builds one line per alliance, along with the data its member window will need. An alliance
// counts as out when none of its members is alive; one that has lost some of them still has its
// score and the safe colour.
void AllianceRankPopup::refreshAllianceRank()
{
    const Standings& standings = model.standings;
    std::vector<gUI::RankLine> lines;
    for (const AllianceRow& row : standings.allAlliances) {
        // Deliberately not const: `members` is moved into `alliance` below, and a const binding
        // would copy the list instead.
        auto [state, members, counts] = standings.getThisAllianceState(row.allianceID);
        const bool isOut = state == AllianceState::noneAlive;
        AllianceMembers alliance{
            .name = row.name, .total = counts.total, .surviving = counts.surviving, .members = std::move(members)};
        // The line owns its `alliance`, so a tap works after this loop has ended and shows the
        // members as of this refresh. `this` is captured for `model` and `add`.
        lines.push_back(
            {.cells = {row.name, model.getAllianceServer(row.allianceID),
                       isOut ? std::string(outText) : numlib::grouped(row.score)},
             .color = isOut ? eliminatedColor : safeColor,
             .onTap = [this, alliance = std::move(alliance)] { add<AllianceMemberRankPopup>(model, alliance); }});
    }
    const RankData& ranks = standings.rankData;
    // Judged by whether the standings list any members of the player's alliance, not by its id.
    // Without them the own line has place 0 and dashes for the server and the score.
    const bool hasAlliance = !standings.ownAlliance.empty();
    const AllianceState ownState = std::get<AllianceState>(standings.getThisAllianceState(ranks.allianceID));
    gUI::RankLine own{.place = hasAlliance ? ranks.allianceRank : 0,
                      .cells = {hasAlliance ? ranks.allianceName : std::string(notRanked),
                                hasAlliance ? model.getAllianceServer(ranks.allianceID) : std::string(noFigure),
                                !hasAlliance                           ? std::string(noFigure)
                                : ownState == AllianceState::noneAlive ? std::string(outText)
                                                                       : numlib::grouped(ranks.allianceScore)}};
    if (ownState == AllianceState::noneAlive)
        own.color = eliminatedColor;
    list->setLines(std::move(lines), std::move(own));
}

// Returns where the list may begin: the lower edge of the three lines plus 16, so a column that
// ends at 110 gives 126. With 3 of 10 members surviving the last line reads "Ещё в борьбе: 3 из
// 10".
float addAllianceHead(Handle<Group> content, const AllianceMembers& alliance, const std::string& server)
{
    return 16 +
           layout::column(
               {ui::newText({.parent = content,
                             .name = "allianceName",
                             .text = "Союз: " + alliance.name,
                             .color = gColor::yellow}),
                // The server names itself, "Сервер 2", with no label to say it twice.
                ui::newText({.parent = content, .text = server}),
                ui::newText({.parent = content,
                             .name = "survivors",
                             .texts = {{"Ещё в борьбе: "},
                                       {numlib::grouped(alliance.surviving) + " из " + numlib::grouped(alliance.total),
                                        safeColor}}})},
               {.gap = 8, .y = 20, .anchor = anchor::top})
               .bottom;
}

// `alliance` is read during construction and not kept, so the caller's copy need not live on.
// Having no reload, the window keeps no handle to its list either.
AllianceMemberRankPopup::AllianceMemberRankPopup(const JueDiYaMenViewModel& model, const AllianceMembers& alliance)
    : WindowPopup({.name = "memberRanking",
                   .text = "Участники союза",
                   .level = tribunalLevel::memberRank,
                   .width = 700,
                   .height = 980})
{
    // The server is taken from the first member. `front()` on an empty list would be undefined, so
    // an alliance without members falls back to area 1.
    const std::string server = gFunc::getPlatString(alliance.members.empty() ? 1 : alliance.members.front().areaType);
    // The heading comes first because the list's upper edge depends on its height.
    const float top = addAllianceHead(content, alliance, server);
    // `false` leaves the members' marks as the standings have them, even after the event has
    // ended.
    gUI::createRankList({.parent = content,
                         .text = "Участников пока нет",
                         .area = listArea(area(), top),
                         .placeTitle = "Рейтинг события ",
                         .columns = {{"Игрок", 3}, {"Балл", 2}},
                         .lines = memberLines(model, alliance.members, false),
                         .rowHeight = 60});
}

} // namespace elimination
