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
#include "rules/allianceRules.hpp"
#include "rules/eliminationRules.hpp"
#include "rules/eventPhase.hpp"
#include "rules/rankEvents.hpp"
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

std::string shownText(const Handle<DisplayObject>& object, std::string_view between = "");

/// What the alliance's bar reads: short of the next level, as the bar writes a figure that heads for a goal, or
/// "Макс." at the top level, which the level beside it tells.
std::string expReading(const AllianceStanding& standing)
{
    for (const Handle<DisplayObject>& level : findAll({.isName = true, .words = "main/level"}))
        if (const auto shown = lastNumberIn(shownText(level));
            shown && !allianceRules::nextLevelExp(serverData().tables(), static_cast<int>(*shown)))
            return "Макс.";
    return numlib::Y(standing.exp, numlib::Rounding::down) + "/";
}

std::vector<ShownFigure> shownFigures()
{
    const AllianceStanding& standing = userModel().alliance;
    return {
        {"main/wealth", "Богатство: " + numlib::grouped(standing.wealth)},
        {"main/contribution", fmt::format("Личный вклад: {}/{}", numlib::grouped(standing.contribution),
                                          numlib::grouped(standing.contributionAll))},
        {"main/exp", expReading(standing)},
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
std::string shownText(const Handle<DisplayObject>& object, std::string_view between)
{
    return fmt::format("{}", fmt::join(textsIn(object, false), between));
}

} // namespace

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
    // The minus sign as the number helpers write it, or a hyphen where a record's text stands for one.
    const std::string_view sign = std::string_view(text).substr(0, begin);
    const std::size_t signAt = sign.ends_with(numlib::minusSign) ? begin - numlib::minusSign.size()
                               : sign.ends_with('-')             ? begin - 1
                                                                 : std::string::npos;
    const bool isNegative = signAt != std::string::npos && (signAt == 0 || text[signAt - 1] == ' ');
    return isNegative ? -number : number;
}

namespace {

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

/// Whether `renewal` asks again for the figure, of a screen that makes it.
bool renews(const Renewal& renewal, const EventFigure& figure)
{
    const bool isToldByAll = figure.askedBy.empty() && figure.namedBy.empty();
    return renewal.screen == figure.screen &&
           (renewal.commands.empty() || isToldByAll ||
            std::ranges::any_of(renewal.commands, [&](const std::string& cmd) {
                return figure.namedBy.contains(cmd) || figure.toldWholeBy.contains(cmd) ||
                       (!figure.askedBy.empty() && (figure.answeredBy.empty() || figure.answeredBy.contains(cmd)));
            }));
}

/// The latest moment in (`after`, `until`] at which `renewal` falls due.
std::optional<Seconds> latestMoment(const Renewal& renewal, Seconds after, Seconds until,
                                    const std::vector<std::string>& args, const ToldPhases& phases)
{
    std::optional<Seconds> latest;
    for (std::optional<Seconds> moment = renewal.next(after, args, phases); moment && *moment <= until;
         moment = renewal.next(*moment, args, phases))
        latest = moment;
    return latest;
}

/// A renewal of the figure that has fallen due by `until` since the answer that told it, the latest of them.
struct DueRenewal {
    Seconds at = 0;
    const Renewal* renewal = nullptr;
};
std::optional<DueRenewal> dueRenewal(const EventFigure& figure, const ToldFigure& answered, const ShownScreen& shown,
                                     Seconds until, const ToldPhases& phases)
{
    if (figure.screen != shown.name)
        return std::nullopt;
    std::optional<DueRenewal> latest;
    for (const Renewal& renewal : renewals()) {
        if (!renews(renewal, figure))
            continue;
        // A screen's timers run from its build; its entry asks before it shows.
        const std::optional<Seconds> at =
            renewal.next ? latestMoment(renewal, std::max(answered.at, shown.since), until, answered.args, phases)
            : answered.at < shown.enteredAt && shown.enteredAt <= until ? std::optional(shown.enteredAt)
                                                                        : std::nullopt;
        if (at && (!latest || *at > latest->at))
            latest = DueRenewal{*at, &renewal};
    }
    return latest;
}

/// The first moment after `after` at which the elimination tribunal's chain passes from one phase to another while
/// the hall counts towards it: its start, each elimination, the end of its settling, which lasts as long as the
/// survivors that the hall was last told take, and the end of the fights. The hall asks for the standings again at
/// each, and at none once it has been told that the chain is decided.
std::optional<Seconds> nextElimination(Seconds after, const std::vector<std::string>&, const ToldPhases& phases)
{
    const TableSet& tables = serverData().tables();
    const std::optional<ActiveTimeDetail> schedule = elimination::scheduleOf(tables);
    if (!schedule || phases.isEliminationDecided)
        return std::nullopt;
    const auto& rows = tables.table<EliminationRow>().rows();
    const auto phaseAt = [&](Seconds moment) {
        const auto info = elimination::getWeedNumTime(*schedule, rows, phases.eliminationSurvivors, false, moment);
        return info ? std::optional(std::pair(info->phase, info->outTime)) : std::nullopt;
    };
    std::vector<Seconds> moments{schedule->aStart, schedule->aEnd + 1};
    for (const EliminationRow& row : rows)
        moments.insert(moments.end(), {row.outTime, row.outTime + elimination::settleSeconds(
                                                                      phases.eliminationSurvivors, row.outNum)});
    std::ranges::sort(moments);
    for (const Seconds moment : moments) {
        const auto before = phaseAt(moment - 1);
        if (moment > after && before && before->first != elimination::Phase::over && phaseAt(moment) != before)
            return moment;
    }
    return std::nullopt;
}

/// The first moment after `after` at which the horse race's phases say something else, or midnight, whichever
/// comes first: the screen enters again at each.
std::optional<Seconds> nextRacePhase(Seconds after, const std::vector<std::string>&, const ToldPhases&)
{
    const Seconds midnight = (after / timelib::day + 1) * timelib::day;
    const ActiveTimeDetail* schedule = eventPhase::scheduleOf(
        serverData().tables().find<ActiveTimeRow>(eventPhase::horseRacePhases.group), eventPhase::horseRacePhases);
    const std::optional<Seconds> change =
        schedule ? eventPhase::nextChange(*schedule, after, eventPhase::horseRacePhases) : std::nullopt;
    return std::min(change.value_or(midnight), midnight);
}

/// The schedule of the rank event that `args` name.
const ActiveTimeDetail* rankEventOf(const std::vector<std::string>& args)
{
    const auto* group = serverData().tables().find<ActiveTimeRow>(rankEvents::scheduleGroup);
    return group && !args.empty() ? group->find(std::stoi(args.front())) : nullptr;
}

std::optional<Seconds> onlyAfter(Seconds moment, Seconds after)
{
    return moment > after ? std::optional(moment) : std::nullopt;
}

/// The end of the rank event that `args` name, at which its page enters again.
std::optional<Seconds> nextRankEventEnd(Seconds after, const std::vector<std::string>& args, const ToldPhases&)
{
    const ActiveTimeDetail* schedule = rankEventOf(args);
    return schedule ? onlyAfter(schedule->aEnd, after) : std::nullopt;
}

/// The moment at which the results of the rank event that `args` name are settled, at which an alliance's page
/// enters again.
std::optional<Seconds> nextRankEventResults(Seconds after, const std::vector<std::string>& args, const ToldPhases&)
{
    const ActiveTimeDetail* schedule = rankEventOf(args);
    return schedule ? onlyAfter(schedule->aEnd + schedule->computeTime, after) : std::nullopt;
}

/// Whether the control draws the figure for `args`: any does, but where the screen draws one for each value.
bool isDrawnFor(const DisplayObject& control, const EventFigure& figure, const std::vector<std::string>& args)
{
    if (figure.drawnUnder.empty())
        return true;
    for (const DisplayObject* above = control.parent().get(); above; above = above->parent().get())
        if (above->name().starts_with(figure.drawnUnder))
            return std::vector{above->name().substr(figure.drawnUnder.size())} == args;
    return false;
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
        std::vector<std::vector<std::string>> named;
        if (figure.toldWholeBy.contains(command.cmd) && carriesFigures)
            for (std::string& value : figure.everyValue())
                named.push_back({std::move(value)});
        else if (auto args = namedArguments(figure, command); args && (carriesFigures || !isNamed))
            named.push_back(std::move(*args));
        // A figure drawn once holds what the latest answer told of it, for whichever arguments.
        if (!named.empty() && figure.drawnUnder.empty())
            std::erase_if(told.byFigure, [&](const auto& entry) { return entry.first.first == index; });
        for (const std::vector<std::string>& args : named)
            told.byFigure[{index, args}] = {.args = args, .at = server.now()};
        if (named.empty() && carriesFigures && figure.redrawnFrom.contains(command.cmd))
            for (auto& [key, answered] : told.byFigure)
                if (key.first == index) {
                    answered.redrawnAt = server.now();
                    answered.redrawnKept.reset();
                }
    }
    // The tribunal's entry and ranking carry its survivors whole, and each of its answers whether it is decided.
    if (!carriesFigures)
        return;
    told.answeredAt[command.cmd] = server.now();
    if ((command.cmd == "090100_RC" || command.cmd == "090109_RC") && answer["rank"].isList())
        told.phases.eliminationSurvivors = answer["rank"].size();
    if (answer["gameOver"].isList())
        told.phases.isEliminationDecided = answer["gameOver"].at(1).int32Or(0) == 1;
}

void noteAskedFigures(const server::Server& server, const server::Command& command, ToldFigures& told)
{
    told.askedAt[command.cmd] = server.now();
    for (auto& [key, answered] : told.byFigure) {
        const EventFigure& figure = eventFigures()[key.first];
        if (const auto args = namedArguments(figure, command);
            (args && *args == answered.args) || figure.toldWholeBy.contains(command.cmd))
            answered.askedAt = server.now();
    }
}

void countToldFigures(const server::Server& server, ToldFigures& told, bool isAnswerComing, const ShownScreen& shown)
{
    const std::vector<EventFigure>& figures = eventFigures();
    for (auto& [key, answered] : told.byFigure) {
        const EventFigure& figure = figures[key.first];
        // Every answer tells a figure that no request names.
        const bool isToldAgain = isAnswerComing && figure.askedBy.empty() && figure.namedBy.empty();
        if (!answered.kept && !isToldAgain)
            answered.kept = server.figure(figure.serverFigure, answered.args, answered.at);
        if (answered.redrawnAt && !answered.redrawnKept)
            answered.redrawnKept = server.figure(figure.serverFigure, answered.args, *answered.redrawnAt);
        // Until now the server's world is as that renewal found it.
        const auto due = dueRenewal(figure, answered, shown, server.now(), told.phases);
        if (due && answered.askedAt < due->at && answered.renewedAt != due->at) {
            answered.renewedAt = due->at;
            answered.renewedKept = server.figure(figure.serverFigure, answered.args, due->at);
        }
    }
}

std::vector<std::string> findStaleEventFigures(const server::Server& server, ToldFigures& told,
                                               const ShownScreen& shown)
{
    std::vector<std::string> faults;
    const std::string_view screen = scenes().currentName();
    const std::vector<EventFigure>& figures = eventFigures();
    for (auto& [key, answered] : told.byFigure) {
        const EventFigure& figure = figures[key.first];
        if (figure.screen != screen)
            continue;
        if (!answered.kept)
            answered.kept = server.figure(figure.serverFigure, answered.args, answered.at);
        std::optional<Amount> expected = *answered.kept;
        std::string source = "the server told";
        // A screen that should have asked again by itself since, and has not, should show what that would have told.
        const std::optional<DueRenewal> due =
            shown.name == screen && shown.renewedUntil
                ? dueRenewal(figure, answered, shown, *shown.renewedUntil, told.phases)
                : std::nullopt;
        if (due && answered.askedAt < due->at) {
            if (answered.renewedAt != due->at) {
                answered.renewedAt = due->at;
                answered.renewedKept = server.figure(figure.serverFigure, answered.args, due->at);
            }
            expected = *answered.renewedKept;
            source = fmt::format("its renewal {} at {} should have told", due->renewal->name,
                                 timelib::formatAllTime(due->at));
        }
        const bool isBaseUnknown = std::ranges::any_of(figure.redrawnFrom, [&](const std::string& cmd) {
            const auto asked = told.askedAt.find(cmd);
            const auto answered = told.answeredAt.find(cmd);
            return asked != told.askedAt.end() &&
                   (answered == told.answeredAt.end() || answered->second < asked->second);
        });
        if (!expected || isBaseUnknown)
            continue;
        for (const Handle<DisplayObject>& object : findAll({.isName = true, .words = figure.control})) {
            // What a panel covers, the screen may bring up to date as it comes out again.
            if (!uncoveredPoint(*object) || !isDrawnFor(*object, figure, answered.args))
                continue;
            const std::string text = shownText(object, "\n");
            if (!answered.redrawnKept && answered.redrawnAt)
                answered.redrawnKept = server.figure(figure.serverFigure, answered.args, *answered.redrawnAt);
            const bool isRedrawn = answered.redrawnAt && *answered.redrawnAt > answered.at && *answered.redrawnKept &&
                                   reads(text, figure, **answered.redrawnKept);
            if (!reads(text, figure, *expected) && !isRedrawn)
                faults.push_back(fmt::format("#{} over {} reads \"{}\" where {} {} {}", figure.control, figure.screen,
                                             text, source, figure.serverFigure, *expected));
        }
    }
    return faults;
}

const std::vector<Renewal>& renewals()
{
    const auto midnight = [](Seconds after, const std::vector<std::string>&, const ToldPhases&) {
        return std::optional((after / timelib::day + 1) * timelib::day);
    };
    static const std::vector<Renewal> all = {
        // Rebuilt or asked again at midnight while they stay open, for the new day's cases, shop and standings.
        {"map.feastView", "at midnight", midnight},
        {"map.yamenView", "at midnight", midnight},
        {"map.areaYamenView", "at midnight", midnight},
        {"map.horseRaceView", "on entry", nullptr, {"091800"}},
        {"map.horseRaceView", "at a change of phase or midnight", nextRacePhase, {"091800"}},
        {"active.jueDiYaMenView", "on entry", nullptr, {"090100_RC"}},
        {"active.jueDiYaMenView", "at a phase of the chain", nextElimination, {"090109_RC"}},
        // The list enters the rank events; an event's page enters again as the event ends, and an alliance's once
        // more as its results are settled.
        {"active.atlistRankView", "on entry", nullptr, {"090700"}},
        {"active.atlistRankView", "at the event's end", nextRankEventEnd, {"090700"}},
        {"active.allianceRankView", "on entry", nullptr, {"090700"}},
        {"active.allianceRankView", "at the event's end", nextRankEventEnd, {"090700"}},
        {"active.allianceRankView", "at the event's results", nextRankEventResults, {"090700"}},
    };
    return all;
}

/// The rank events of the schedule, each by its type.
std::vector<std::string> rankEventTypes()
{
    std::vector<std::string> types;
    if (const auto* group = serverData().tables().find<ActiveTimeRow>(rankEvents::scheduleGroup))
        for (const ActiveTimeDetail& schedule : group->activeDetail)
            types.push_back(std::to_string(schedule.smallType));
    return types;
}

const std::vector<EventFigure>& eventFigures()
{
    // The two duels of servers are entered by requests of their own.
    const std::map<std::string, int> duels{{"020100_RC", 1}, {"030100_RC", 2}};
    // The elimination tribunal's entry and ranking tell the standings; the pre-fight view draws the player's own
    // score from the answers that build or refresh it, counts a duel's points there, and draws it anew whenever the
    // hall beneath it has the entry or the standings again.
    const std::map<std::string, int> eliminationStandings{{"090100_RC", 0}, {"090109_RC", 0}};
    std::map<std::string, int> eliminationDuels = eliminationStandings;
    for (const duelFlow::Op op :
         {duelFlow::Op::preFight, duelFlow::Op::ready, duelFlow::Op::fight, duelFlow::Op::buff, duelFlow::Op::oneKey})
        eliminationDuels.emplace(servantDuel::eliminationCommands[static_cast<std::size_t>(op)], 0);
    const auto tribunalStanding = [&](std::string control, std::string serverFigure, bool isCounted) {
        EventFigure figure{.screen = "active.jueDiYaMenView",
                           .control = std::move(control),
                           .serverFigure = std::move(serverFigure),
                           .namedBy = isCounted ? eliminationDuels : eliminationStandings};
        // Built again while a series goes on, the view counts on from the latest standings.
        if (isCounted)
            for (const auto& [cmd, which] : eliminationStandings)
                figure.redrawnFrom.insert(cmd);
        return figure;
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
        // An event's page draws the place that the list's entry told of every event, or its ranking or claim since.
        {.screen = "active.atlistRankView",
         .control = "detail/ownRank",
         .serverFigure = "rankEventPlace",
         .askedBy = {"rankType"},
         .answeredBy = {"090701", "090702"},
         .drawnUnder = "event",
         .toldWholeBy = {"090700"},
         .everyValue = rankEventTypes},
        {.screen = "active.allianceRankView",
         .control = "detail/ownRank",
         .serverFigure = "rankEventPlace",
         .askedBy = {"rankType"},
         .answeredBy = {"090703", "090704"},
         .drawnUnder = "event",
         .toldWholeBy = {"090700"},
         .everyValue = rankEventTypes},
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
        // The squad's total over its members, as the answers that bring the squad tell it.
        {.screen = "map.horseRaceView",
         .control = "squadArea/total",
         .serverFigure = "horseRaceSquadMetres",
         .namedBy = {{"091800", 0}, {"091801", 0}, {"091802", 0}, {"091803", 0}, {"091812", 0}, {"091814", 0}}},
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
