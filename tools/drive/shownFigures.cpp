#include "drive/shownFigures.hpp"

#include "drive/screenReader.hpp"
#include "gamelib/enemyHunt/huntVariant.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/tomb/tombVariant.hpp"
#include "model/userModel.hpp"

#include <fmt/format.h>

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

void findStaleEventFigures(const server::Server& server, const std::set<std::string>& excused,
                           std::vector<std::string>& faults)
{
    const std::string_view screen = scenes().currentName();
    for (const EventFigure& figure : eventFigures()) {
        if (figure.screen != screen || excused.contains(figure.serverFigure))
            continue;
        for (const Handle<DisplayObject>& object : findAll({.isName = true, .words = figure.control})) {
            const std::string shown = shownText(object);
            const std::optional<Amount> kept = server.figure(figure.serverFigure);
            if (kept && lastNumberIn(shown) != kept)
                faults.push_back(fmt::format("#{} over {} reads \"{}\" where the server keeps {} {}", figure.control,
                                             figure.screen, shown, figure.serverFigure, *kept));
        }
    }
}

} // namespace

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
    };
    return figures;
}

std::map<std::string, Amount> serverFigures(const server::Server& server)
{
    std::map<std::string, Amount> kept;
    for (const EventFigure& figure : eventFigures())
        kept[figure.serverFigure] = server.figure(figure.serverFigure).value_or(0);
    return kept;
}

std::vector<std::string> findStaleFigures(const server::Server* server, const std::set<std::string>& excused)
{
    std::vector<std::string> faults;
    for (const ShownFigure& figure : shownFigures())
        for (const Handle<DisplayObject>& object : findAll({.isName = true, .words = figure.control})) {
            const std::string shown = shownText(object);
            if (shown.find(figure.reading) == std::string::npos)
                faults.push_back(fmt::format("#{} reads \"{}\" where the record holds \"{}\"", figure.control, shown,
                                             figure.reading));
        }
    if (server)
        findStaleEventFigures(*server, excused, faults);
    return faults;
}

} // namespace drive
