/*
 * Finds templates by name, compiles a given source once and keeps the results for the Library's
 * life. load() and fromText() both end in add(), which may come back to load() while a template is
 * being compiled. fingerprint() sums up what a picture's look depends on: the template, those it
 * uses, directly or not, and the palette.
 */
#include "bake/functions.hpp"
#include "bake/template.hpp"

namespace bake {
namespace {

void collect(const Template& entry, std::set<const Template*>& seen)
{
    // Going on only after a first insertion ends the recursion when templates use each other.
    if (seen.insert(&entry).second)
        for (const auto* used : entry.used)
            collect(*used, seen);
}

} // namespace

Library::Library(Path artFolder) : folder(std::move(artFolder))
{
    const auto file = folder / "kit/palette.json";
    // Without a palette the colours, gradients and digest stay empty.
    if (!exists(file))
        return;
    const auto palette = readJson(file);
    paletteDigest = digest(palette.json());
    if (const auto* colors = find(palette.map(), "colors"))
        paletteColors = colors->map();
    if (const auto* gradients = find(palette.map(), "gradients"))
        paletteGradients = gradients->map();
}

const Template& Library::load(const std::string& reference, const Path& besideFolder)
{
    // A failed search leaves a null here, so a later call searches again.
    auto& known = resolved[{reference, besideFolder.string()}];
    if (known)
        return *known;
    // The nearer folder wins over the ending: a .score beside the caller comes before an .svg in
    // the kit. The empty ending serves references that spell out their own.
    for (const auto& home : {besideFolder, folder, folder / "kit", folder / "kit/scenery"}) {
        for (const char* ending : {".svg", ".score", ""}) {
            const auto file = (home / (reference + ending)).lexically_normal();
            if (is_regular_file(file))
                return *(known = &add(file.string(), readFile(file), file.string(), file.parent_path()));
        }
    }
    throw Error("no template or part named '" + reference + "'");
}

const Template& Library::fromText(const std::string& source, const std::string& name, const Path& home)
{
    // The source is part of the key, since several inline texts of one manifest share a name.
    return add(name + '\n' + source, source, name, home);
}

const Template& Library::add(const std::string& key, const std::string& source, std::string name, Path home)
{
    // A template that failed stays in `templates` half compiled, so its message is thrown again
    // before it can be handed out.
    if (const auto failure = failures.find(key); failure != failures.end())
        throw Error(failure->second);
    // Entered before it is compiled, so that two files may use each other's parts.
    const auto [place, isNew] = templates.try_emplace(key);
    if (isNew) {
        place->second = {.name = std::move(name), .folder = std::move(home), .sourceDigest = digest(source)};
        try {
            compileTemplate(source, place->second, *this);
        } catch (const Error& error) {
            failures[key] = error.what();
            throw;
        }
    }
    return place->second;
}

const std::string& Library::fingerprint(const Template& entry)
{
    auto& print = fingerprints[&entry];
    if (print.empty()) {
        std::set<const Template*> seen;
        collect(entry, seen);
        // `seen` is ordered by address, which can differ between runs; sorting by text keeps the
        // fingerprint stable.
        std::set<std::string> sorted;
        for (const auto* each : seen)
            sorted.insert(each->name + each->sourceDigest);
        // The entry's own digest goes first because two templates that use each other collect the
        // same set and would otherwise share a fingerprint.
        auto all = entry.sourceDigest + paletteDigest;
        for (const auto& each : sorted)
            all += each;
        print = digest(all);
    }
    return print;
}

std::string Library::gradientsFor(const std::string& svg) const
{
    std::string defs;
    for (const auto& [id, stops] : paletteGradients)
        if (svg.find("url(#" + id + ")") != svg.npos)
            defs +=
                "<linearGradient id='" + id + "' x2='0' y2='1'>" + gradientStops(stops.list()) + "</linearGradient>";
    return defs;
}

} // namespace bake
