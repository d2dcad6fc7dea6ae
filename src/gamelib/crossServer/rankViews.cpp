/*
 * Shows the rankings of servers and players, from a short panel down to single players. The panel
 * lists leading servers and opens the full server ranking on a tap; a tap on a server there asks
 * the model for its players, and the answer opens their list. The personal ranking is a separate
 * way in. These windows share one class, which sizes itself by the number of lines and can carry a
 * foot with the player's own standing.
 */
#include "gamelib/crossServer/rankViews.hpp"

#include "gamelib/crossServer/contestTexts.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/playerCard/playerCard.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "model/userModel.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace multiUI {
namespace {

using namespace crossServer;

constexpr int rankingLevel = 7, membersLevel = 8;
constexpr float panelWidth = 640;
// Used both for the height of the panel and as the row height of its list; the two must agree for
// the lines to fit.
constexpr float panelLineHeight = 40;
/// The heads above a panel's lines, and the link below them.
constexpr float panelHeadsHeight = 58, panelLinkHeight = 56;

struct Fact {
    std::string caption;
    std::string value;
    Color color = gColor::green;
};

struct RankWindowOptions {
    std::string name;
    std::string text;
    int level = rankingLevel;
    float dim = 0.7f;
    std::vector<gUI::RankColumn> columns;
    std::vector<gUI::RankLine> lines;
    /// The player's own standing at the foot, a column of facts for each entry.
    std::vector<std::vector<Fact>> foot;
};

class RankWindow : public WindowPopup {
public:
    explicit RankWindow(const RankWindowOptions& options)
        : WindowPopup({.name = options.name,
                       .text = options.text,
                       .skin = gUI::BoxSkin::contest,
                       .level = options.level,
                       .dim = options.dim,
                       .width = 690,
                       .height = heightOf(options)})
    {
        Rect list = area();
        // The foot is placed first because its top decides where the list has to end. Without one
        // the list takes the whole area.
        if (!options.foot.empty())
            list.bottom = addFoot(options.foot).top - 12;
        gUI::createRankList({.parent = content, .area = list, .columns = options.columns, .lines = options.lines});
    }

private:
    // Static, because it supplies an argument to the base class's constructor, before this
    // window's own part exists. The line count is held between 4 and 11: 2 lines give 90 + 76 * 4
    // = 394, 20 lines give 90 + 76 * 11 = 926, and a foot adds 90.
    static float heightOf(const RankWindowOptions& options)
    {
        constexpr float lineHeight = 76, aroundLines = 90, footRoom = 90;
        const float lines = std::clamp(static_cast<float>(options.lines.size()), 4.f, 11.f);
        return aroundLines + lineHeight * lines + (options.foot.empty() ? 0 : footRoom);
    }

    // Lays the columns side by side and returns the plate's bounds. The height follows the first
    // column alone: one fact gives 34 + 36 = 70, two give 106. So there must be at least one
    // column, and the first has to be the longest.
    Rect addFoot(const std::vector<std::vector<Fact>>& columns)
    {
        const float height = 34 + 36 * static_cast<float>(columns.front().size());
        const auto foot = gUI::createPlate({.parent = content,
                                            .name = "own",
                                            .kind = gUI::PlateKind::well,
                                            .width = area().width(),
                                            .height = height,
                                            .y = area().bottom - height / 2});
        // With an inner width of 600 that starts at -300, three columns get a step of 200 and
        // start at -300, -100 and 100.
        const float step = foot->inner().width() / static_cast<float>(columns.size());
        float left = foot->inner().left;
        for (const auto& facts : columns) {
            layout::Objects lines;
            for (const Fact& fact : facts)
                lines.push_back(gUI::createValueLine({.parent = foot,
                                                      .text = fact.caption,
                                                      .value = fact.value,
                                                      .valueColor = fact.color,
                                                      .width = step - 10}));
            layout::column(lines, {.gap = 8, .x = std::exchange(left, left + step), .anchor = anchor::left});
        }
        return foot->boundsInParent();
    }
};

} // namespace

Handle<Group> multiPersonalRank(const ServerRankOptions& options)
{
    std::vector<gUI::RankLine> lines;
    for (const int place : leadingPlaces(options.scoreList, loginArea())) {
        // Places start at 1 and the score list is indexed from 0, so place 4 reads element 3.
        const ServerScore& server = options.scoreList[place - 1];
        const bool isOwn = server.areaType == loginArea();
        lines.push_back({.place = place,
                         .cells = {gFunc::getPlatString(server.areaType), numlib::Y(server.score)},
                         .isOwn = isOwn,
                         .color = isOwn ? gColor::green : gColor::grayYellow});
    }
    constexpr float margin = 22;
    // Five lines need 58 + 40 * 5 = 258; with the link and both margins the panel becomes 258 + 56
    // + 44 = 358 high.
    const float listHeight = panelHeadsHeight + panelLineHeight * static_cast<float>(lines.size());
    const auto panel = gUI::createPlate({.parent = options.parent,
                                         .name = "serverPanel",
                                         .kind = gUI::PlateKind::panel,
                                         .width = panelWidth,
                                         .height = listHeight + panelLinkHeight + 2 * margin});
    Rect list = panel->inner(margin);
    list.bottom -= panelLinkHeight;
    gUI::createRankList({.parent = panel,
                         .text = "",
                         .area = list,
                         .columns = {{"Сервер"}, {std::string(textsOf(options.activeType).panelScore)}},
                         .lines = std::move(lines),
                         .hasMedals = false,
                         .rowHeight = panelLineHeight});
    const auto link = newGroup(panel, 0, list.bottom + panelLinkHeight / 2);
    link->fixBounds(Rect::around({}, {list.width(), panelLinkHeight}));
    ui::newText({.parent = link,
                 .text = "Нажмите, чтобы открыть весь рейтинг",
                 .size = 20,
                 .color = gColor::deepYellow,
                 .fitWidth = list.width() - 40});
    // The options are copied, since the tap comes after this function has returned and the
    // caller's object may be gone.
    gFunc::setTap(link, [options] { allAreaRank(options); }, {.name = "allServers", .pressedScale = 0.95f});
    return panel;
}

Handle<Popup> allAreaRank(const ServerRankOptions& options)
{
    const int ownPlace = placeOf(options.scoreList, loginArea());
    // Place 0 means that the own server is not listed. The foot below reads element ownPlace - 1,
    // so the function has to stop here, and the caller gets an empty handle.
    if (ownPlace == 0) {
        gUI::toast("Вашего сервера нет в рейтинге");
        return {};
    }
    // The players arrive later, so the callback goes through the parent's whileShown and holds the
    // parent's handle by value. The tap handler of each line keeps its own copy.
    const auto showMembers = options.parent->whileShown(
        [parent = options.parent](const std::vector<MemberScore>& members) { areaDetailRank(parent, members); });
    RankWindowOptions window{.name = "serverRanking",
                             .text = "Рейтинг серверов",
                             .columns = {{"Сервер"}, {"Прирост баллов"}},
                             .foot = {{{"Сервер: ", gFunc::getPlatQu(loginArea()), gColor::lightWhite}},
                                      {{"Рейтинг: ", numlib::grouped(ownPlace)}},
                                      {{"Прирост: ", numlib::grouped(options.scoreList[ownPlace - 1].score)}}}};
    // The handler refers to the model, which therefore has to outlive the window, but copies the
    // server's score, so it does not depend on the list.
    for (const ServerScore& server : options.scoreList)
        window.lines.push_back({.cells = {gFunc::getPlatString(server.areaType), numlib::grouped(server.score)},
                                .onTap = [&model = options.model, type = options.activeType, server, showMembers] {
                                    model.reqMultiDetailRank(type, server.areaType, showMembers);
                                }});
    return options.parent->add<RankWindow>(window);
}

Handle<Popup> areaDetailRank(Handle<Group> parent, const std::vector<MemberScore>& members)
{
    RankWindowOptions window{
        .name = "members", .text = "Игроки сервера", .level = membersLevel, .columns = {{"Игрок"}, {"Прирост баллов"}}};
    for (const MemberScore& member : members)
        window.lines.push_back({.cells = {member.nickName, numlib::Y(member.score)}});
    return parent->add<RankWindow>(window);
}

// Only the colour of the lines depends on areaType; the foot takes its server from the login. Its
// two columns of two facts make it 106 high.
Handle<Popup> createRankView(Handle<Group> parent, int activeType, int areaType, const PlayerRanking& ranking)
{
    RankWindowOptions window{
        .name = "playerRanking",
        .text = "Личный рейтинг",
        .dim = 0.5f,
        .columns = playerColumns(textsOf(activeType).rankScore),
        .foot = {{{"Игрок: ", userModel().nickName, gColor::yellow},
                  {"Сервер: ", gFunc::getPlatQu(loginArea()), gColor::yellow}},
                 {{"Рейтинг: ", russian::placeOrUnranked(ranking.ownPlace)},
                  {fmt::format("{}: ", textsOf(activeType).rankScore), numlib::Y(ranking.ownScore)}}}};
    for (const PlayerScore& player : ranking.players)
        window.lines.push_back(playerLine(player, player.areaType == areaType ? gColor::blue1 : gColor::warning));
    return parent->add<RankWindow>(window);
}

// playerLine() fills its cells in this order, so the two must change together.
std::vector<gUI::RankColumn> playerColumns(std::string_view scoreTitle)
{
    return {{"Игрок", 4}, {"Сервер", 3}, {std::string(scoreTitle), 4}};
}

gUI::RankLine playerLine(const PlayerScore& player, Color color)
{
    // The tap handler holds a copy of the player, so the line can outlive the ranking it was made
    // from.
    return {.cells = {player.nickName, gFunc::getPlatString(player.areaType), numlib::Y(player.score)},
            .color = color,
            .onTap = [player] { gUI::playerInfo(player.userID, player.areaType); }};
}

} // namespace multiUI
