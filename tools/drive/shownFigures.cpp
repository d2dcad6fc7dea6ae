#include "drive/shownFigures.hpp"

#include "drive/screenReader.hpp"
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

} // namespace

std::vector<std::string> findStaleFigures()
{
    std::vector<std::string> faults;
    for (const ShownFigure& figure : shownFigures())
        for (const Handle<DisplayObject>& object : findAll({.isName = true, .words = figure.control})) {
            const std::string shown = fmt::format("{}", fmt::join(textsIn(object), ""));
            if (shown.find(figure.reading) == std::string::npos)
                faults.push_back(fmt::format("#{} reads \"{}\" where the record holds \"{}\"", figure.control, shown,
                                             figure.reading));
        }
    return faults;
}

} // namespace drive
