#include "drive/shownFigures.hpp"

#include "devserver/features/tribunal.hpp"
#include "drive/screenReader.hpp"
#include "gamelib/duelFlow/duelVariant.hpp"
#include "gamelib/enemyHunt/huntVariant.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/tomb/tombVariant.hpp"
#include "model/userModel.hpp"
#include "rules/servantDuelCommands.hpp"
#include "scene/map/alliance/api.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

#include <ranges>

namespace drive {
namespace {

struct ShownFigure {
    /// The control, by its names from the hub's root.
    std::string control;
    /// A part of what it must read.
    std::string reading;
};

std::vector<ShownFigure> shownFigures()
{
    const AllianceStanding& standing = userModel().alliance;
    return {
        {"main/wealth", fmt::format("Богатство: {}", standing.wealth)},
        {"main/contribution", fmt::format("Личный вклад: {}/{}", standing.contribution, standing.contributionAll)},
        {"main/exp", fmt::format("{}/", standing.exp)},
    };
}

/// The texts under `object` one after another; `between` keeps a figure from running into the number before it, as
/// a row's "Сервер 1" would into its score.
std::string shownText(const Handle<DisplayObject>& object, std::string_view between = "")
{
    return fmt::format("{}", fmt::join(textsIn(object), between));
}

/// The last run of digits in `text`, below nothing where a minus stands before it after a blank; nothing when it has
/// no digit.
std::optional<Amount> lastNumberIn(std::string_view text)
{
    const auto end = text.find_last_of("0123456789");
    if (end == std::string_view::npos)
        return std::nullopt;
    const auto before = text.find_last_not_of("0123456789", end);
    const std::size_t begin = before == std::string_view::npos ? 0 : before + 1;
    const Amount number = std::stoll(std::string(text.substr(begin, end + 1 - begin)));
    const bool isNegative =
        before != std::string_view::npos && text[before] == '-' && (before == 0 || text[before - 1] == ' ');
    return isNegative ? -number : number;
}

/// How the server is asked for the figure that the screen shows.
struct Asking {
    std::vector<std::string> args;
    std::optional<Seconds> at;
};

/// Nothing when no request has named the figure yet.
std::optional<Asking> askingOf(const EventFigure& figure, const server::Server& server)
{
    if (figure.askedBy.empty() && figure.namedBy.empty())
        return Asking{};
    const auto& commands = server.commandsSeen();
    const auto named = [&](const server::Command& command) -> std::optional<std::vector<std::string>> {
        if (const auto by = figure.namedBy.find(command.cmd); by != figure.namedBy.end())
            return std::vector{std::to_string(by->second)};
        if (figure.askedBy.empty() || (!figure.answeredBy.empty() && !figure.answeredBy.contains(command.cmd)))
            return std::nullopt;
        std::vector<std::string> args;
        for (const std::string& field : figure.askedBy) {
            if (!command.data.isRecord() || !command.data[field].isNumber())
                return std::nullopt;
            args.push_back(std::to_string(command.data[field].integer()));
        }
        return args;
    };
    const auto asked = std::ranges::find_if(commands | std::views::reverse,
                                            [&](const server::Command& command) { return named(command).has_value(); });
    if (asked == commands.rend())
        return std::nullopt;
    return Asking{.args = *named(*asked), .at = figure.isReadWhenAsked ? std::optional(asked->at) : std::nullopt};
}

std::optional<Amount> keptFigure(const EventFigure& figure, const server::Server& server)
{
    const auto asking = askingOf(figure, server);
    return asking ? server.figure(figure.serverFigure, asking->args, asking->at) : std::nullopt;
}

/// Whether `shown` ends in the figure as the screen writes it, or else reads it as its last number.
bool reads(const std::string& shown, const EventFigure& figure, Amount kept)
{
    if (!figure.written)
        return lastNumberIn(shown) == kept;
    const std::string written = figure.written(kept);
    if (!shown.ends_with(written))
        return false;
    const std::size_t before = shown.size() - written.size();
    return before == 0 || std::string_view("0123456789.-").find(shown[before - 1]) == std::string_view::npos;
}

} // namespace

std::vector<std::string> findStaleEventFigures(const server::Server& server, const std::set<std::string>& excused)
{
    std::vector<std::string> faults;
    const std::string_view screen = scenes().currentName();
    for (const EventFigure& figure : eventFigures()) {
        if (figure.screen != screen || excused.contains(figure.serverFigure))
            continue;
        for (const Handle<DisplayObject>& object : findAll({.isName = true, .words = figure.control})) {
            // What a panel covers, the screen may bring up to date as it comes out again.
            if (!uncoveredPoint(*object))
                continue;
            const std::string shown = shownText(object, "\n");
            if (const std::optional<Amount> kept = keptFigure(figure, server); kept && !reads(shown, figure, *kept))
                faults.push_back(fmt::format("#{} over {} reads \"{}\" where the server keeps {} {}", figure.control,
                                             figure.screen, shown, figure.serverFigure, *kept));
        }
    }
    return faults;
}

const std::vector<EventFigure>& eventFigures()
{
    // The two duels of servers are entered by requests of their own.
    const std::map<std::string, int> duels{{"020100_RC", 1}, {"030100_RC", 2}};
    const auto tribunalStanding = [](std::string control, std::string serverFigure) {
        return EventFigure{.screen = "active.jueDiYaMenView",
                           .control = std::move(control),
                           .serverFigure = std::move(serverFigure),
                           .namedBy = {{"090100_RC", 0}, {"090109_RC", 0}},
                           .isReadWhenAsked = true};
    };
    // The tribunal's arenas, each by all of its commands.
    std::map<std::string, int> arenas;
    for (const auto& [commands, arena] : {std::pair{servantDuel::tribunalCommands, server::tribunal::serverArena},
                                          {servantDuel::duelContestCommands, servantDuel::duelContestType},
                                          {servantDuel::tournamentCommands, servantDuel::tournamentType}})
        for (const std::string_view cmd : commands)
            arenas.emplace(cmd, arena);
    // The contests' scoreboard comes with each of their answers, where the screen takes it from all but the ranking's.
    std::map<std::string, int> scoreboards;
    for (const auto& [commands, arena] : {std::pair{servantDuel::duelContestCommands, servantDuel::duelContestType},
                                          {servantDuel::tournamentCommands, servantDuel::tournamentType}})
        for (std::size_t op = 0; op < commands.size(); ++op)
            if (op != static_cast<std::size_t>(duelFlow::Op::rank))
                scoreboards.emplace(commands[op], arena);
    static const std::vector<EventFigure> figures = {
        {enemyHunt::localHunt.scene, "eventShop/points", "huntPoints"},
        {enemyHunt::crossHunt.scene, "eventShop/points", "crossHuntPoints"},
        {enemyHunt::localHunt.scene, "scores/own", "huntScore"},
        // The rankings of one server, where the simulated players gain by the hour.
        {enemyHunt::localHunt.scene, "rankingPopup/own3", "huntRankScore", {"rankType"}, {}, nullptr, true},
        {tomb::localTomb.scene, "rankingPopup/ownScore", "tombRankScore", {"rankType"}, {}, nullptr, true},
        {tomb::localTomb.scene, "rankBoard/ownScore", "tombRankScore", {"rankType"}, {}, nullptr, true},
        // Across servers, the player's own and his server's, as the request's "rankID" names.
        {enemyHunt::crossHunt.scene, "rankingPopup/own3", "crossHuntRankScore", {"rankID"}, {}, nullptr, true},
        {enemyHunt::crossHunt.scene, "rankBoard/ownScore", "crossHuntRankScore", {"rankID"}, {}, nullptr, true},
        {tomb::crossTomb.scene, "rankingPopup/ownScore", "crossTombRankScore", {"rankID"}, {}, nullptr, true},
        {tomb::crossTomb.scene, "rankBoard/ownScore", "crossTombRankScore", {"rankID"}, {}, nullptr, true},
        {tomb::localTomb.scene, "eventShop/points", "tombPoints"},
        {tomb::crossTomb.scene, "eventShop/points", "crossTombPoints"},
        {"map.horseRaceView", "eventShop/points", "horseRacePoints"},
        {"map.raidView", "eventShop/points", "raidPoints"},
        {"map.raidView", "scoreRank/own", "raidDayPoints"},
        {"active.warView", "warAwards/points", "warPoints"},
        {"map.feastView", "feastShop/points", "banquetPoints"},
        {"active.multiActiveView", "eventShop/points", "multiActivePoints", {"activityID"}},
        {"active.atlistRankView", "ranking/own", "rankEventScore", {"rankType"}},
        // The members of other alliances gain by the hour.
        {"active.allianceRankView", "ranking/own", "rankEventScore", {"rankType"}, {}, nullptr, true},
        {"active.multiNewListRankView", "leaders/own", "crossRankScore", {"rankType"}, duels, numlib::Y},
        {"active.multiNewListRankView", "playerRanking/own", "crossRankScore", {"rankType"}, duels, numlib::Y},
        // A server's total gains by the hour with its simulated players.
        {.screen = "active.multiNewListRankView",
         .control = "serverRanking/own",
         .serverFigure = "crossRankServerScore",
         .askedBy = {"rankType"},
         .namedBy = duels,
         .isReadWhenAsked = true,
         .answeredBy = {"040100_RC", "030001_GC"}},
        // The simulated players' throws come by the hour.
        {"active.multiActiveView",
         "rankingPopup/own3",
         "multiActiveScore",
         {"activityID", "rankType"},
         {},
         nullptr,
         true},
        // A squad's simulated members gain by the hour.
        {"active.battleRankView",
         "ranking/ownScore",
         "squadContestPoints",
         {"rankType", "isTeamRank"},
         {},
         numlib::Y,
         true},
        {"map.horseRaceView", "rankingPopup/own4", "horseRaceSquadMetres"},
        // The weekly battle's ranking, from the alliance's screen or from the battle that overlays it.
        {std::string(alliance::sceneName), "ranks/ownPoints", "allianceBattlePoints"},
        // The tribunal's standings come with its entry and its ranking; the simulated members gain by the hour.
        tribunalStanding("personRanking/own/score", "eliminationScore"),
        tribunalStanding("members/own/score", "eliminationScore"),
        tribunalStanding("standing/score", "eliminationScore"),
        tribunalStanding("allianceRanking/own/score", "eliminationAllianceScore"),
        tribunalStanding("preFight/player", "eliminationScore"),
        // The tribunal's, and the contests' between servers that play as it does.
        {.screen = "map.yamenView",
         .control = "tribunalRanking/own",
         .serverFigure = "tribunalScore",
         .namedBy = arenas},
        {.screen = "map.yamenView", .control = "preFight/player", .serverFigure = "tribunalScore", .namedBy = arenas},
        {.screen = "map.areaYamenView",
         .control = "preFight/player",
         .serverFigure = "tribunalScore",
         .namedBy = arenas},
        {.screen = "map.areaYamenView",
         .control = "serverRanking/own",
         .serverFigure = "crossRankServerScore",
         .namedBy = scoreboards,
         .isReadWhenAsked = true},
        {"active.warView", "warRanking/own4", "warWins"},
        {"active.warView", "warFinalRanking/own4", "warFinalWins"},
        {"map.feastView", "feastRanking/ranking/own/score", "banquetScore"},
        {"map.taofaView", "ranks/own", "expeditionScore"},
        {"map.tradeView", "ranks/own", "tradeScore"},
        {"active.limitAwardView", "limitRanking/own", "limitedGoalProgress", {"limitType"}, {}, numlib::Y},
        {std::string(alliance::sceneName), "buildRecord/own", "landmarkHonours", {"placeID"}, {}, numlib::Y},
    };
    return figures;
}

std::map<std::string, Amount> serverFigures(const server::Server& server)
{
    std::map<std::string, Amount> kept;
    for (const EventFigure& figure : eventFigures())
        if (const auto figureKept = keptFigure(figure, server))
            kept[figure.serverFigure] = *figureKept;
    return kept;
}

std::vector<std::string> findStaleFigures()
{
    std::vector<std::string> faults;
    for (const ShownFigure& figure : shownFigures())
        for (const Handle<DisplayObject>& object : findAll({.isName = true, .words = figure.control})) {
            const std::string shown = shownText(object);
            if (shown.find(figure.reading) == std::string::npos)
                faults.push_back(fmt::format("#{} reads \"{}\" where the record holds \"{}\"", figure.control, shown,
                                             figure.reading));
        }
    return faults;
}

} // namespace drive
