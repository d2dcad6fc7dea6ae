/*
 * Loads sprite sheets on first use and hands out their frames by name or as numbered runs.
 * `SheetCatalogue::get` reads the descriptor and picture through `load`, stores the resulting
 * `Sheet` by path and returns the stored one from then on. Frames hold a shared pointer to the
 * picture, so they can be copied out of the sheet.
 */
#include "gamelib/figures/sheets.hpp"

#include "engine/platform/resources.hpp"
#include "engine/render/renderer.hpp"
#include "util/diagnostics.hpp"

#include <charconv>

namespace {

Frame frameFrom(const Value& record, const std::shared_ptr<const Picture>& picture)
{
    const auto field = [&](std::string_view name) { return static_cast<float>(record[name].number()); };
    const Rect source = Rect::at({field("x"), field("y")}, {field("width"), field("height")});
    // Without a source size the frame was not trimmed: a record of 30 x 40 gives a size of 30 x 40
    // and no offset. Otherwise the offset places the trimmed piece within the larger original.
    if (record["sourceWidth"].isAbsent())
        return {picture, source, source.size(), {}};
    return {picture, source, {field("sourceWidth"), field("sourceHeight")}, {field("sourceX"), field("sourceY")}};
}

std::optional<int> spelledNumber(std::string_view name)
{
    int number = 0;
    const auto [end, error] = std::from_chars(name.begin(), name.end(), number);
    // The whole name must be a number: "07" gives 7, while "7a", an empty name and a number too
    // large for an int give nothing.
    return error == std::errc() && end == name.end() ? std::optional(number) : std::nullopt;
}

Sheet load(const std::string& path)
{
    const auto descriptor = resources().readData(path + ".json");
    if (!descriptor) {
        debugPrint("no such sheet: " + path);
        return {};
    }
    // Stays empty if the constructor throws, since the assignment is then never reached.
    Sheet sheet;
    reportingFailure([&] { sheet = Sheet(*descriptor, pictures().get(path + ".png")); });
    return sheet;
}

} // namespace

Sheet::Sheet(const Value& descriptor, const std::shared_ptr<const Picture>& picture) : image(picture)
{
    const Value& records = descriptor["sheet"]["frames"];
    // `frameIndex` maps a name to a position in `records`, so several names may share one record.
    for (const auto& [name, number] : descriptor["frameIndex"].fields())
        byName.emplace(name, frameFrom(records.at(number.integer()), picture));
}

Frame Sheet::frame(std::string_view name) const
{
    const auto found = byName.find(name);
    return found == byName.end() ? Frame{} : found->second;
}

std::vector<Frame> Sheet::run(int first, std::string_view prefix) const
{
    // Names sort as text, with "10" before "2", so the frames are sorted again by number. Names
    // with the same prefix are neighbours in the map, which lets the loop stop at the first that
    // differs. If "07" and "7" both exist, "7" comes later and wins.
    std::map<int, const Frame*> byNumber;
    for (auto it = byName.lower_bound(prefix); it != byName.end() && it->first.starts_with(prefix); ++it)
        if (const auto number = spelledNumber(std::string_view(it->first).substr(prefix.size())))
            byNumber[*number] = &it->second;

    std::vector<Frame> frames;
    // With frames 1, 2 and 4, a run from 1 gives 1 and 2; a run whose first number is missing is
    // empty.
    for (int number = first; byNumber.contains(number); ++number)
        frames.push_back(*byNumber[number]);
    return frames;
}

void SheetCatalogue::keep(std::string_view path)
{
    // `get` loads the sheet even when there is no renderer; only the keeping is skipped then.
    if (const auto& picture = get(path).picture(); picture && Renderer::exists())
        renderer().keep(picture);
}

const Sheet& SheetCatalogue::get(std::string_view path)
{
    auto found = byPath.find(path);
    // A sheet that failed to load is stored as an empty one, so it is not read again. References
    // returned earlier stay valid, because a map does not move its entries when it grows.
    if (found == byPath.end())
        found = byPath.emplace(path, load(std::string(path))).first;
    return found->second;
}
