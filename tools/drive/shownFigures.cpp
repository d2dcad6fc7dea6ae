#include "drive/shownFigures.hpp"

#include "drive/screenReader.hpp"
#include "gamelib/enemyHunt/huntVariant.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/tomb/tombVariant.hpp"
#include "model/userModel.hpp"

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

std::string shownText(const Handle<DisplayObject>& object)
{
    return fmt::format("{}", fmt::join(textsIn(object), ""));
}

/// The last run of digits in `text`; nothing when it has none.
std::optional<Amount> lastNumberIn(std::string_view text)
{
    const auto end = text.find_last_of("0123456789");
    if (end == std::string_view::npos)
        return std::nullopt;
    const auto begin = text.find_last_not_of("0123456789", end);
    const std::string_view digits = text.substr(begin == std::string_view::npos ? 0 : begin + 1, end - begin);
    return std::stoll(std::string(digits));
}

/// How the server is asked for the figure that the screen shows.
struct Asking {
    std::vector<std::string> args;
    std::optional<Seconds> at;
};

/// Nothing when no request has named the figure yet.
std::optional<Asking> askingOf(const EventFigure& figure, const server::Server& server)
{
    if (figure.askedBy.empty())
        return Asking{};
    const auto& commands = server.commandsSeen();
    const auto asked = std::ranges::find_if(commands | std::views::reverse, [&](const server::Command& command) {
        return command.data.isRecord() && command.data[figure.askedBy].isNumber();
    });
    if (asked == commands.rend())
        return std::nullopt;
    return Asking{.args = {std::to_string(asked->data[figure.askedBy].integer())},
                  .at = figure.isReadWhenAsked ? std::optional(asked->at) : std::nullopt};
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
            const std::string shown = shownText(object);
            if (const std::optional<Amount> kept = keptFigure(figure, server); kept && !reads(shown, figure, *kept))
                faults.push_back(fmt::format("#{} over {} reads \"{}\" where the server keeps {} {}", figure.control,
                                             figure.screen, shown, figure.serverFigure, *kept));
        }
    }
    return faults;
}

const std::vector<EventFigure>& eventFigures()
{
    static const std::vector<EventFigure> figures = {
        {enemyHunt::localHunt.scene, "eventShop/points", "huntPoints"},
        {enemyHunt::crossHunt.scene, "eventShop/points", "crossHuntPoints"},
        {tomb::localTomb.scene, "eventShop/points", "tombPoints"},
        {tomb::crossTomb.scene, "eventShop/points", "crossTombPoints"},
        {"map.horseRaceView", "eventShop/points", "horseRacePoints"},
        {"map.raidView", "eventShop/points", "raidPoints"},
        {"map.raidView", "scoreRank/own", "raidDayPoints"},
        {"active.warView", "warAwards/points", "warPoints"},
        {"map.feastView", "feastShop/points", "banquetPoints"},
        {"active.multiActiveView", "eventShop/points", "multiActivePoints", "activityID"},
        {"active.atlistRankView", "ranking/own", "rankEventScore", "rankType"},
        // The members of other alliances gain by the hour.
        {"active.allianceRankView", "ranking/own", "rankEventScore", "rankType", nullptr, true},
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
