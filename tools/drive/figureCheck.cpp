/*
 * Scans UTF-8 text byte by byte for runs of digits and for shortened units, and applies both scans
 * to what the stage shows. The walk over the stage picks texts and digit pictures, drops those
 * that hold no figure of the house's own, and hands the rest to the two text scans. Those keep no
 * state and need no stage, so they can be called on a plain string. One object can yield two
 * lines, one from each scan.
 */
#include "drive/figureCheck.hpp"
#include "drive/screenReader.hpp"

#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/text/text.hpp"
#include "gamelib/widgets/numImg.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace drive {
namespace {

/// A run shorter than this is written whole: "9999".
constexpr std::size_t shortestGrouped = 5;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Bytes of Cyrillic letters fall outside these ranges, so "12480руб" still counts as a figure.
bool isJoining(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

/// Whether what stands before a run names it as an identifier: "ID", "№", "Номер" or a group's name, then at most a few
/// words, such as "Номер главы отряда: ", or a server's name and a comma, "(Сервер 1, ".
bool isIdentifier(std::string_view before)
{
    while (!before.empty() && (before.back() == ' ' || before.back() == ':' || before.back() == '('))
        before.remove_suffix(1);
    // Counted in bytes: a Cyrillic letter takes two, so about twenty letters fit.
    constexpr std::size_t longestLabel = 40;
    for (const std::string_view mark : {"ID", "№", "Номер", "номер", "Группа ВКонтакте"})
        if (const auto at = before.rfind(mark); at != std::string_view::npos) {
            // A digit or a stop after the mark means that the label has ended and the run belongs
            // to something later.
            const std::string_view rest = before.substr(at + mark.size());
            if (rest.size() <= longestLabel && rest.find_first_of("0123456789:,.;()") == std::string_view::npos)
                return true;
        }
    if (!before.ends_with(','))
        return false;
    before.remove_suffix(1);
    // For "(Сервер 1" this finds the blank before the 1, so `server` becomes "(Сервер " and one
    // digit is left after it.
    const auto digits = before.find_last_not_of("0123456789");
    const std::string_view server = before.substr(0, digits + 1);
    return digits != std::string_view::npos && digits + 1 < before.size() &&
           (server.ends_with("Сервер ") || server.ends_with("Сервер\u00a0"));
}

} // namespace

std::vector<std::string> ungroupedFigures(std::string_view text)
{
    std::vector<std::string> figures;
    for (std::size_t at = 0; at < text.size();) {
        if (!isDigit(text[at])) {
            ++at;
            continue;
        }
        // A run at the very end of the text gives npos, which the minimum turns into the text's
        // length.
        const std::size_t end = std::min(text.find_first_not_of("0123456789", at), text.size());
        const bool isJoined = (at > 0 && isJoining(text[at - 1])) || (end < text.size() && isJoining(text[end]));
        // "12 480" passes because its runs are two and three digits long.
        if (end - at >= shortestGrouped && !isJoined && !isIdentifier(text.substr(0, at)))
            figures.emplace_back(text.substr(at, end - at));
        at = end;
    }
    return figures;
}

std::vector<std::string> joinedUnits(std::string_view text)
{
    std::vector<std::pair<std::size_t, std::string>> found;
    for (const std::string_view unit : {"тыс.", "млн", "млрд"})
        for (auto at = text.find(unit); at != std::string_view::npos; at = text.find(unit, at + unit.size())) {
            if (at == 0 || !isDigit(text[at - 1]))
                continue;
            // Walks back over digits, commas and dots: in "Доход 1,19млн" it stops at the blank,
            // and the figure becomes "1,19млн".
            const auto figure = text.find_last_not_of("0123456789,.", at - 1);
            const std::size_t from = figure == std::string_view::npos ? 0 : figure + 1;
            found.emplace_back(from, text.substr(from, at + unit.size() - from));
        }
    // The search goes unit by unit; sorting by position puts the figures back in the order of the
    // text.
    std::ranges::sort(found);
    std::vector<std::string> joined;
    for (auto& [from, figure] : found)
        joined.push_back(std::move(figure));
    return joined;
}

std::vector<std::string> findUngroupedFigures(const PlayersWriting& writing)
{
    std::vector<std::string> faults;
    forEachShown(*stage().root(), [&](DisplayObject& object) {
        const auto* text = dynamic_cast<const Text*>(&object);
        const auto* number = dynamic_cast<const gUI::NumImg*>(&object);
        // A text named as an identifier, such as a ranking's column of players' numbers, holds no figure.
        if ((!text && !number) || (text && (text->isPlayersWriting() || writing.isShownWhole(text->text()))) ||
            object.name().ends_with("ID"))
            return;
        const std::string& described = text ? text->text() : number->drawn();
        // Only this part is searched, while the messages quote the whole text so that it can be
        // found on the screen.
        const std::string shown = text ? writing.aroundIn(described) : described;
        if (const std::vector<std::string> figures = ungroupedFigures(shown); !figures.empty())
            faults.push_back(fmt::format("\"{}\" in {}: {} not grouped by threes", described, controlOf(object),
                                         fmt::join(figures, ", ")));
        if (const std::vector<std::string> joined = joinedUnits(shown); !joined.empty())
            faults.push_back(fmt::format("\"{}\" in {}: {} without a blank before the unit", described,
                                         controlOf(object), fmt::join(joined, ", ")));
    });
    return faults;
}

} // namespace drive
