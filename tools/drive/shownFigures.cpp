#include "drive/shownFigures.hpp"

#include "data/serverData.hpp"
#include "devserver/features/tribunal.hpp"
#include "drive/screenReader.hpp"
#include "gamelib/duelFlow/duelVariant.hpp"
#include "gamelib/enemyHunt/huntVariant.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/tomb/tombVariant.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/eliminationRules.hpp"
#include "rules/servantDuelCommands.hpp"
#include "rules/tables/rows/eliminationRows.hpp"
#include "scene/map/alliance/api.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

#include <cctype>
#include <ranges>

namespace drive {
namespace {

struct ShownFigure {
    /// The control, by its names from the hub's root.
    std::string control;
    /// A part of what it must read, or all of it.
    std::string reading;
    bool isWhole = false;
};

Amount held(Resource resource)
{
    return userModel().getCurNumber(AwardEntry::resource(resource, 0));
}

std::vector<ShownFigure> shownFigures()
{
    const AllianceStanding& standing = userModel().alliance;
    return {
        {"main/wealth", "Богатство: " + numlib::grouped(standing.wealth)},
        {"main/contribution", fmt::format("Личный вклад: {}/{}", numlib::grouped(standing.contribution),
                                          numlib::grouped(standing.contributionAll))},
        // Short of the next level, as the bar writes a figure that heads for a goal.
        {"main/exp", numlib::Y(standing.exp, numlib::Rounding::down) + "/"},
        // The top bar over the mansion and the city map, which many a window's answer changes beneath it.
        {"topBar/nickName", userModel().nickName, true},
        {"topBar/influence", numlib::Y(player::getInfluence()), true},
        {"topBar/money", numlib::Y(held(Resource::money)), true},
        {"topBar/food", numlib::Y(held(Resource::food)), true},
        {"topBar/soldier", numlib::Y(held(Resource::soldier)), true},
        {"topBar/gold", numlib::grouped(held(Resource::gold)), true},
    };
}

/// The texts under `object` one after another; `between` keeps a figure from running into the number before it, as
/// a row's "Сервер 1" would into its score.
std::string shownText(const Handle<DisplayObject>& object, std::string_view between = "")
{
    return fmt::format("{}", fmt::join(textsIn(object, false), between));
}

/// The last run of digits in `text`, with the no-break spaces that group them, below nothing where a minus stands
/// before it after a blank; nothing when it has no digit.
std::optional<Amount> lastNumberIn(std::string_view shown)
{
    std::string text;
    for (std::size_t at = 0; at < shown.size(); ++at) {
        const bool isGroupGap = at > 0 && shown.substr(at).starts_with(numlib::noBreakSpace) &&
                                std::isdigit(static_cast<unsigned char>(shown[at - 1])) &&
                                at + numlib::noBreakSpace.size() < shown.size() &&
                                std::isdigit(static_cast<unsigned char>(shown[at + numlib::noBreakSpace.size()]));
        if (isGroupGap)
            at += numlib::noBreakSpace.size() - 1;
        else
            text += shown[at];
    }
    const auto end = text.find_last_of("0123456789");
    if (end == std::string::npos)
        return std::nullopt;
    const auto before = text.find_last_not_of("0123456789", end);
    const std::size_t begin = before == std::string::npos ? 0 : before + 1;
    const Amount number = std::stoll(text.substr(begin, end + 1 - begin));
    const bool isNegative =
        before != std::string::npos && text[before] == '-' && (before == 0 || text[before - 1] == ' ');
    return isNegative ? -number : number;
}

/// As the screens shorten a figure that heads for no goal.
std::string shortened(Amount figure)
{
    return numlib::Y(figure);
}

/// The arguments by which the answer to `command` names the figure, when it does: every answer tells a figure that
/// the server keeps one of.
std::optional<std::vector<std::string>> namedArguments(const EventFigure& figure, const server::Command& command)
{
    if (figure.askedBy.empty() && figure.namedBy.empty())
        return std::vector<std::string>{};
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
    if (!figure.askedFor.empty() && args != figure.askedFor)
        return std::nullopt;
    return args;
}

/// The screen's own renewal, where it makes one that renews the figure.
const Renewal* renewalOf(const EventFigure& figure)
{
    const auto renewal = std::ranges::find(renewals(), figure.screen, &Renewal::screen);
    if (renewal == renewals().end())
        return nullptr;
    const bool isToldByAll = figure.askedBy.empty() && figure.namedBy.empty();
    const bool isRenewed =
        renewal->commands.empty() || isToldByAll || std::ranges::any_of(renewal->commands, [&](const std::string& cmd) {
            return figure.namedBy.contains(cmd) ||
                   (!figure.askedBy.empty() && (figure.answeredBy.empty() || figure.answeredBy.contains(cmd)));
        });
    return isRenewed ? &*renewal : nullptr;
}

/// The first moment after `after` at which the elimination tribunal's chain passes from one phase to another whatever
/// its survivors: its start, each elimination and its end. The hall asks for the standings again at each.
std::optional<Seconds> nextElimination(Seconds after)
{
    const TableSet& tables = serverData().tables();
    const std::optional<ActiveTimeDetail> schedule = elimination::scheduleOf(tables);
    if (!schedule)
        return std::nullopt;
    std::optional<Seconds> next;
    const auto consider = [&](Seconds moment) {
        if (moment > after && (!next || moment < *next))
            next = moment;
    };
    consider(schedule->aStart);
    for (const EliminationRow& row : tables.table<EliminationRow>().rows())
        if (schedule->aStart <= row.outTime && row.outTime <= schedule->aEnd)
            consider(row.outTime);
    // The last phase holds through its last second.
    consider(schedule->aEnd + 1);
    return next;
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
    return before == 0 || std::string_view("0123456789.,-").find(shown[before - 1]) == std::string_view::npos;
}

} // namespace

void noteToldFigures(const server::Server& server, const server::Command& command, const Value& answer,
                     ToldFigures& told)
{
    // A refusal, or word that the event is over, carries none of the figures that its request names.
    const bool carriesFigures = answer["stat"].integerOr(1) == 1;
    const std::vector<EventFigure>& figures = eventFigures();
    for (std::size_t index = 0; index < figures.size(); ++index) {
        const EventFigure& figure = figures[index];
        const bool isNamed = !figure.askedBy.empty() || !figure.namedBy.empty();
        if (auto args = namedArguments(figure, command); args && (carriesFigures || !isNamed))
            told[index] = {.args = std::move(*args), .at = server.now()};
    }
}

void noteAskedFigures(const server::Server& server, const server::Command& command, ToldFigures& told)
{
    for (auto& [index, answered] : told)
        if (const auto args = namedArguments(eventFigures()[index], command); args && *args == answered.args)
            answered.askedAt = server.now();
}

void countToldFigures(const server::Server& server, ToldFigures& told, bool isAnswerComing, const ShownScreen& shown)
{
    const std::vector<EventFigure>& figures = eventFigures();
    for (auto& [index, answered] : told) {
        const EventFigure& figure = figures[index];
        // Every answer tells a figure that no request names.
        const bool isToldAgain = isAnswerComing && figure.askedBy.empty() && figure.namedBy.empty();
        if (!answered.kept && !isToldAgain)
            answered.kept = server.figure(figure.serverFigure, answered.args, answered.at);
        // Until now the server's world is as that renewal found it.
        if (figure.screen != shown.name || !renewalOf(figure))
            continue;
        const auto due = latestRenewal(shown.name, std::max(answered.at, shown.since), server.now());
        if (due && answered.askedAt < *due && answered.renewedAt != due) {
            answered.renewedAt = due;
            answered.renewedKept = server.figure(figure.serverFigure, answered.args, *due);
        }
    }
}

std::vector<std::string> findStaleEventFigures(const server::Server& server, ToldFigures& told,
                                               const ShownScreen& shown)
{
    std::vector<std::string> faults;
    const std::string_view screen = scenes().currentName();
    const std::vector<EventFigure>& figures = eventFigures();
    for (auto& [index, answered] : told) {
        const EventFigure& figure = figures[index];
        if (figure.screen != screen)
            continue;
        if (!answered.kept)
            answered.kept = server.figure(figure.serverFigure, answered.args, answered.at);
        std::optional<Amount> expected = *answered.kept;
        std::string source = "the server told";
        // A screen that should have asked again by itself since, and has not, should show what that would have told.
        const Renewal* renewal = renewalOf(figure);
        const std::optional<Seconds> due = renewal && shown.name == screen ? shown.renewedAt : std::nullopt;
        if (due && *due > answered.at && answered.askedAt < *due) {
            if (answered.renewedAt != due) {
                answered.renewedAt = due;
                answered.renewedKept = server.figure(figure.serverFigure, answered.args, *due);
            }
            expected = *answered.renewedKept;
            source = fmt::format("its renewal {} at {} should have told", renewal->name, timelib::formatAllTime(*due));
        }
        if (!expected)
            continue;
        for (const Handle<DisplayObject>& object : findAll({.isName = true, .words = figure.control})) {
            // What a panel covers, the screen may bring up to date as it comes out again.
            if (!uncoveredPoint(*object))
                continue;
            if (const std::string text = shownText(object, "\n"); !reads(text, figure, *expected))
                faults.push_back(fmt::format("#{} over {} reads \"{}\" where {} {} {}", figure.control, figure.screen,
                                             text, source, figure.serverFigure, *expected));
        }
    }
    return faults;
}

const std::vector<Renewal>& renewals()
{
    const auto midnight = [](Seconds after) { return std::optional((after / timelib::day + 1) * timelib::day); };
    // The screens that are rebuilt or asked again at midnight while they stay open, for the new day's cases, shop and
    // standings.
    static const std::vector<Renewal> all = {
        {"map.feastView", "at midnight", midnight},
        {"map.yamenView", "at midnight", midnight},
        {"map.areaYamenView", "at midnight", midnight},
        {"map.horseRaceView", "at midnight", midnight},
        {"active.jueDiYaMenView", "at a phase of the chain", nextElimination, {"090109_RC"}},
    };
    return all;
}

std::optional<Seconds> latestRenewal(std::string_view screen, Seconds after, Seconds until)
{
    const auto renewal = std::ranges::find(renewals(), screen, &Renewal::screen);
    if (renewal == renewals().end())
        return std::nullopt;
    std::optional<Seconds> latest;
    for (std::optional<Seconds> moment = renewal->next(after); moment && *moment <= until;
         moment = renewal->next(*moment))
        latest = moment;
    return latest;
}

const std::vector<EventFigure>& eventFigures()
{
    // The two duels of servers are entered by requests of their own.
    const std::map<std::string, int> duels{{"020100_RC", 1}, {"030100_RC", 2}};
    // The elimination tribunal's entry and ranking tell the standings; the pre-fight view draws the player's own
    // score from the answers that build or refresh it, counts a duel's points there, and draws it anew whenever the
    // hall beneath it has the entry or the standings again.
    std::map<std::string, int> eliminationDuels{{"090100_RC", 0}, {"090109_RC", 0}};
    for (const duelFlow::Op op :
         {duelFlow::Op::preFight, duelFlow::Op::ready, duelFlow::Op::fight, duelFlow::Op::buff, duelFlow::Op::oneKey})
        eliminationDuels.emplace(servantDuel::eliminationCommands[static_cast<std::size_t>(op)], 0);
    const auto tribunalStanding = [&](std::string control, std::string serverFigure, bool isCounted) {
        return EventFigure{.screen = "active.jueDiYaMenView",
                           .control = std::move(control),
                           .serverFigure = std::move(serverFigure),
                           .namedBy = isCounted ? eliminationDuels
                                                : std::map<std::string, int>{{"090100_RC", 0}, {"090109_RC", 0}}};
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
        {enemyHunt::localHunt.scene, "rankingPopup/own3", "huntRankScore", {"rankType"}},
        {tomb::localTomb.scene, "rankingPopup/ownScore", "tombRankScore", {"rankType"}},
        {tomb::localTomb.scene, "rankBoard/ownScore", "tombRankScore", {"rankType"}},
        // Across servers, the player's own and his server's, as the request's "rankID" names.
        {enemyHunt::crossHunt.scene, "rankingPopup/own3", "crossHuntRankScore", {"rankID"}},
        {enemyHunt::crossHunt.scene, "rankBoard/ownScore", "crossHuntRankScore", {"rankID"}},
        {tomb::crossTomb.scene, "rankingPopup/ownScore", "crossTombRankScore", {"rankID"}},
        {tomb::crossTomb.scene, "rankBoard/ownScore", "crossTombRankScore", {"rankID"}},
        {tomb::localTomb.scene, "eventShop/points", "tombPoints"},
        {tomb::crossTomb.scene, "eventShop/points", "crossTombPoints"},
        {"map.horseRaceView", "eventShop/points", "horseRacePoints"},
        {"map.raidView", "eventShop/points", "raidPoints"},
        {"map.raidView", "scoreRank/own", "raidDayPoints"},
        {"active.warView", "warAwards/points", "warPoints"},
        {"map.feastView", "feastShop/points", "banquetPoints"},
        {"active.multiActiveView", "eventShop/points", "multiActivePoints", {"activityID"}},
        // The rank events' own line comes with their ranking alone; the members of other alliances gain by the hour.
        {.screen = "active.atlistRankView",
         .control = "ranking/own",
         .serverFigure = "rankEventScore",
         .askedBy = {"rankType"},
         .answeredBy = {"090701"}},
        {.screen = "active.allianceRankView",
         .control = "ranking/own",
         .serverFigure = "rankEventScore",
         .askedBy = {"rankType"},
         .answeredBy = {"090703"}},
        {"active.multiNewListRankView", "leaders/own", "crossRankScore", {"rankType"}, duels, shortened},
        {"active.multiNewListRankView", "playerRanking/own", "crossRankScore", {"rankType"}, duels, shortened},
        // A server's total gains by the hour with its simulated players.
        {.screen = "active.multiNewListRankView",
         .control = "serverRanking/own",
         .serverFigure = "crossRankServerScore",
         .askedBy = {"rankType"},
         .namedBy = duels,
         .answeredBy = {"040100_RC", "030001_GC"}},
        // The simulated players' throws come by the hour.
        {"active.multiActiveView", "rankingPopup/own3", "multiActiveScore", {"activityID", "rankType"}},
        // A squad's simulated members gain by the hour.
        {"active.battleRankView", "ranking/ownScore", "squadContestPoints", {"rankType", "isTeamRank"}, {}, shortened},
        {"map.horseRaceView", "rankingPopup/own4", "horseRaceSquadMetres"},
        // The weekly battle's ranking, from the alliance's screen or from the battle that overlays it.
        {std::string(alliance::sceneName), "ranks/ownPoints", "allianceBattlePoints"},
        // The simulated members gain by the hour.
        tribunalStanding("personRanking/own/score", "eliminationScore", false),
        tribunalStanding("members/own/score", "eliminationScore", false),
        // The standing pop-up is drawn once, as the hall is first built after its entry.
        {.screen = "active.jueDiYaMenView",
         .control = "standing/score",
         .serverFigure = "eliminationScore",
         .namedBy = {{"090100_RC", 0}}},
        tribunalStanding("allianceRanking/own/score", "eliminationAllianceScore", false),
        tribunalStanding("preFight/player", "eliminationScore", true),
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
         .namedBy = scoreboards},
        // The rank lists keep the standings that the ranking's answer of their kind brought, while the rounds are
        // fought on.
        {.screen = "active.warView",
         .control = "warRanking/own4",
         .serverFigure = "warWins",
         .askedBy = {"warType"},
         .answeredBy = {"010004_GC"},
         .askedFor = {"1"}},
        {.screen = "active.warView",
         .control = "warFinalRanking/own4",
         .serverFigure = "warFinalWins",
         .askedBy = {"warType"},
         .answeredBy = {"010004_GC"},
         .askedFor = {"2"}},
        {"map.feastView", "feastRanking/ranking/own/score", "banquetScore"},
        {"map.taofaView", "ranks/own", "expeditionScore"},
        {"map.tradeView", "ranks/own", "tradeScore"},
        {"active.limitAwardView", "limitRanking/own", "limitedGoalProgress", {"limitType"}, {}, shortened},
        {std::string(alliance::sceneName), "buildRecord/own", "landmarkHonours", {"placeID"}, {}, shortened},
    };
    return figures;
}

std::vector<std::string> findStaleFigures()
{
    std::vector<std::string> faults;
    for (const ShownFigure& figure : shownFigures())
        for (const Handle<DisplayObject>& object : findAll({.isName = true, .words = figure.control})) {
            const std::string shown = shownText(object);
            if (figure.isWhole ? shown != figure.reading : shown.find(figure.reading) == std::string::npos)
                faults.push_back(fmt::format("#{} reads \"{}\" where the record holds \"{}\"", figure.control, shown,
                                             figure.reading));
        }
    return faults;
}

} // namespace drive
