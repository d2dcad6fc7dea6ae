/*
 * Turns the manifests into a list of jobs, each with the digest of what it is made from. A Reader
 * walks one manifest: entries() opens lists, repeat() and countFrames() multiply an entry, and
 * declare() merges its keys into the State and either descends or finishes a job or frame. The
 * State goes down by value, so an entry passes its settings to what lies beneath it but not to its
 * siblings. readManifests() finally drops jobs whose outputs are already claimed.
 */
#include "bake/manifest.hpp"

#include <algorithm>

namespace bake {
namespace {

constexpr int largestSide = 8192;

/// Keys that are evaluated last, when all the parameters are known.
const std::set<std::string_view> settingKeys = {"path", "size", "view",   "template",  "svg",
                                                "json", "copy", "frames", "frameName", "trim"};
// These exclude one another: naming one discards an inherited other.
const std::set<std::string_view> sourceKeys = {"template", "svg", "json", "copy"};
// These steer the walk and do not become parameters.
const std::set<std::string_view> structureKeys = {"dir", "items", "for", "rows", "if"};

/// What an entry has inherited and declared so far.
struct State {
    Path folder;
    // Kept unexpanded; setting() expands them with the parameters known at that moment.
    Map settings;
    // Already evaluated, unlike the settings.
    Map parameters;
    // True beneath a "frames" setting, where a finished entry adds a piece to the current job
    // instead of starting a job.
    bool isFrame = false;
};

class Reader {
public:
    Reader(Library& templates, std::vector<Job>& into) : library(templates), jobs(into)
    {
        // The closure holds `this`, so a Reader must stay where it was constructed.
        drawing.readTable = [this](const std::string& name) { return table(name); };
    }

    void read(const Path& manifest)
    {
        file = manifest;
        const auto content = readJson(file);
        try {
            // Jobs finished before an error remain in the list; the rest of the manifest is given
            // up.
            entries(content, {});
        } catch (const Error& error) {
            throw Error(file.string() + (current.empty() ? "" : " (" + current + ")") + ": " + error.what());
        }
    }

private:
    Data table(const std::string& name)
    {
        const auto beside = file.parent_path() / name;
        // A table is sought beside the manifest first, then from the folder above the library's
        // root.
        const auto path = exists(beside) ? beside : library.root() / ".." / name;
        auto& content = tables[path.lexically_normal().string()];
        if (content.isNull())
            content = readJson(path);
        return content;
    }

    Data evaluate(const std::string& source, const State& state)
    {
        // Loops evaluate the same text many times, so it is compiled once per manifest.
        auto& expression = expressions[source];
        if (!expression)
            expression = compile(source);
        return expression({drawing, &palette, state.parameters});
    }

    /// A text stands for an expression, with or without its braces.
    Data expressionOrValue(const Data& raw, const State& state)
    {
        // "n * 2" and "{{n * 2}}" thus give the same value.
        return raw.isText() && !raw.text().starts_with("{{") ? evaluate(raw.text(), state) : expand(raw, state);
    }

    Data expand(const Data& raw, const State& state)
    {
        if (raw.isList()) {
            List list;
            for (const auto& item : raw.list())
                list.push_back(expand(item, state));
            return list;
        }
        if (raw.isMap()) {
            Map map;
            for (const auto& [key, item] : raw.map())
                map.emplace_back(key, expand(item, state));
            return map;
        }
        return raw.isText() ? expandText(raw.text(), state) : raw;
    }

    Data expandText(const std::string& text, const State& state)
    {
        std::string out;
        std::size_t done = 0;
        for (auto open = text.find("{{"); open != text.npos; open = text.find("{{", done)) {
            const auto close = text.find("}}", open);
            if (close == text.npos)
                throw Error("'}}' is missing in " + text);
            auto value = evaluate(text.substr(open + 2, close - open - 2), state);
            // A text that is one expression and nothing else keeps the value's type: "{{3}}" gives
            // the number 3, but "a{{3}}" the text "a3".
            if (open == 0 && close + 2 == text.size())
                return value;
            out += text.substr(done, open - done) + value.text();
            done = close + 2;
        }
        return out + text.substr(done);
    }

    Data setting(const State& state, std::string_view key)
    {
        const auto* raw = find(state.settings, key);
        return raw ? expand(*raw, state) : Data();
    }

    void entries(const Data& content, const State& state)
    {
        if (!content.isList())
            return repeat(content.map(), state, 0);
        for (const auto& entry : content.list())
            entries(entry, state);
    }

    /// Goes through the entry's `for` variables from the given one on, and then through its rows.
    void repeat(const Map& entry, State state, std::size_t variable)
    {
        // The unexpanded path, so that errors in the loops below can already name the entry.
        if (const auto* path = find(entry, "path"))
            current = path->text();
        // One level of recursion per variable, the first being the outermost: a over 1, 2 and b
        // over 3, 4 gives 1 3, 1 4, 2 3, 2 4. A later variable's expression may use an earlier
        // one. An empty list produces no entries.
        if (const auto* loops = find(entry, "for"); loops && variable < loops->map().size()) {
            const auto& [name, raw] = loops->map()[variable];
            const auto values = expressionOrValue(raw, state);
            for (const auto& value : values.list()) {
                put(state.parameters, name, value);
                repeat(entry, state, variable + 1);
            }
        } else if (const auto* raw = find(entry, "rows")) {
            const auto rows = expressionOrValue(*raw, state);
            for (const auto& row : rows.list())
                countFrames(entry, state, row.map());
        } else {
            countFrames(entry, state, {});
        }
    }

    void countFrames(const Map& entry, State state, const Map& row)
    {
        for (const auto& [key, value] : row)
            put(state.parameters, key, value);
        // Outside frames, and for a mere group of items, the entry counts once; the items do their
        // own counting.
        if (!state.isFrame || find(entry, "items"))
            return declare(entry, state, row);
        const auto* count = find(entry, "count");
        const int frames = count ? expressionOrValue(*count, state).integer() : 1;
        put(state.parameters, "frames", frames);
        // With 4 frames t is 0, 0.25, 0.5, 0.75, which suits a loop, while u is 0, 1/3, 2/3, 1 and
        // reaches the end. The max() avoids 0 / 0 for a single frame.
        for (int index = 0; index < frames; ++index) {
            put(state.parameters, "frame", index + 1);
            put(state.parameters, "t", double(index) / frames);
            put(state.parameters, "u", double(index) / std::max(1, frames - 1));
            declare(entry, state, row);
        }
    }

    void declare(const Map& entry, State state, const Map& row)
    {
        // Keys are taken in their order, so a parameter can use those declared above it.
        for (const auto& [key, raw] : entry) {
            if (sourceKeys.contains(key))
                std::erase_if(state.settings, [](const auto& old) { return sourceKeys.contains(old.first); });
            if (settingKeys.contains(key))
                put(state.settings, key, raw);
            else if (!structureKeys.contains(key) && !(state.isFrame && key == "count") && !find(row, key))
                put(state.parameters, key, expand(raw, state));
        }
        // Tested after the entry's own parameters are in, so that it can use them, and before
        // anything beneath is read.
        if (const auto* condition = find(entry, "if"); condition && !expressionOrValue(*condition, state).isTrue())
            return;
        if (const auto* folder = find(entry, "dir"))
            state.folder /= expand(*folder, state).text();
        if (const auto* items = find(entry, "items"))
            entries(*items, state);
        else if (state.isFrame)
            job.pieces.push_back(piece(state));
        else
            addJob(std::move(state));
    }

    void addJob(State state)
    {
        const auto path = (state.folder / setting(state, "path").text()).lexically_normal();
        // Since the path is normalized, one that climbs out, such as a/../../b, shows it by
        // starting with "..". has_filename() comes first, as an empty path has no first element to
        // look at.
        if (!path.has_filename() || path.is_absolute() || *path.begin() == ".." || *path.begin() == "content")
            throw Error("an entry needs a path within the resource folder and outside content/");
        // Replaces the whole job, so no pieces of the previous one linger. It must precede
        // piece(), which looks at the job's path.
        job = {.path = path.string(), .manifest = file.string()};
        current = job.path;
        if (find(state.settings, "json")) {
            job.bytes = setting(state, "json").json();
        } else if (find(state.settings, "copy")) {
            job.bytes = readFile(file.parent_path() / setting(state, "copy").text());
        } else if (const auto* frames = find(state.settings, "frames")) {
            state.isFrame = true;
            job.isSheet = !job.isFilm();
            // A missing "trim" is null, not false, and so means trimmed.
            job.isTrimmed = setting(state, "trim") != Data(false);
            // A bare number or text is short for a count: 8 becomes {"count": 8}. The frames
            // inherit the settings and parameters gathered so far.
            entries(frames->isList() || frames->isMap() ? *frames : Data(Map{{"count", *frames}}), state);
            if (job.pieces.empty() || (job.isSheet && path.extension() != ".png"))
                throw Error("frames need a .png or an .mp4 path, and there must be some");
        } else {
            job.pieces.push_back(piece(state));
        }
        // The recipe must cover what decides the output, or a change would leave the digest as it
        // was. The pieces' globals may be left out, because they follow from the parameters and
        // the view box.
        auto recipe = job.bytes + (job.isSheet ? "sheet" : "") + (job.isTrimmed ? "trimmed" : "");
        for (const auto& each : job.pieces)
            recipe +=
                library.fingerprint(*each.source) +
                Data(List{each.part, each.parameters, each.width, each.height, each.viewBox, each.frameName}).json();
        job.recipe = digest(recipe);
        jobs.push_back(std::move(job));
    }

    Piece piece(const State& state)
    {
        Piece made{.parameters = state.parameters};
        if (const auto* svg = find(state.settings, "svg")) {
            // The text is handed over raw, not through setting(), so its braces are not expanded
            // here.
            made.source = &library.fromText(svg->text(), file.string() + " (svg)", file.parent_path());
        } else {
            const auto reference = setting(state, "template").text();
            if (reference.empty())
                throw Error("an entry needs a template, svg, json or copy");
            // The first colon separates template and part: "ship:sail" loads ship and takes its
            // part sail.
            const auto colon = reference.find(':');
            made.source = &library.load(reference.substr(0, colon), file.parent_path());
            made.part = colon == reference.npos ? "" : reference.substr(colon + 1);
        }
        // A film's piece is measured only if it has a size; for bitmap paths measure() throws when
        // the size is missing.
        const bool isShot = job.isFilm() && !setting(state, "size").isNull();
        if (isShot || job.path.ends_with(".png") || job.path.ends_with(".jpg") || job.path.ends_with(".jpeg"))
            measure(made, state);
        if (state.isFrame) {
            // countFrames() has set these four before a frame gets here, so find() does not return
            // null.
            for (const char* name : {"frame", "frames", "t", "u"})
                put(made.globals, name, *find(state.parameters, name));
            const auto name = setting(state, "frameName");
            // Without a name of its own a frame is called by its number, counted from 1.
            made.frameName = (name.isNull() ? *find(state.parameters, "frame") : name).text();
        }
        return made;
    }

    void measure(Piece& made, const State& state)
    {
        const auto size = setting(state, "size");
        if (!size.isList() || size.list().size() != 2)
            throw Error("a picture needs \"size\": [width, height]");
        made.width = size.list()[0].integer();
        made.height = size.list()[1].integer();
        if (std::min(made.width, made.height) < 1 || std::max(made.width, made.height) > largestSide)
            throw Error("no picture can have the size " + size.json());
        const auto view = setting(state, "view");
        const auto box = view.isNull() ? List{made.width, made.height} : view.list();
        // A view of two numbers is a width and height from the origin: [200, 100] becomes "0 0 200
        // 100".
        made.viewBox = (box.size() == 2 ? "0 0 " : "") + Data(box).text();
        // Counted from the end, so that W and H are right for views of two and of four numbers.
        made.globals = {{"W", wrapped(box, -2)}, {"H", wrapped(box, -1)}};
    }

    Library& library;
    std::vector<Job>& jobs;
    Drawing drawing;
    // Members are initialized in the order of declaration, so this must stay below `library` and
    // `drawing`, which it uses.
    Scope palette{drawing, nullptr, library.colors()};
    std::map<std::string, Expression> expressions;
    std::map<std::string, Data> tables;
    Path file;
    /// The path being read, for messages.
    std::string current;
    // The job under construction: addJob() starts and stores it, while declare() adds frames to it
    // from deeper in the walk.
    Job job;
};

} // namespace

std::vector<std::string> Job::outputs() const
{
    // A sheet has a second file of the same stem: a/b.png comes with a/b.json.
    if (isSheet)
        return {path, Path(path).replace_extension(".json").string()};
    return {path};
}

std::vector<Job> readManifests(Library& library, std::vector<std::string>& errors)
{
    // The set sorts the paths, so the order of jobs does not hang on how the file system lists its
    // folders.
    std::set<Path> manifests;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(library.root()))
        if (entry.path().string().ends_with(".art.json"))
            manifests.insert(entry.path());

    std::vector<Job> jobs;
    for (const auto& manifest : manifests) {
        try {
            Reader(library, jobs).read(manifest);
        } catch (const Error& error) {
            errors.emplace_back(error.what());
        }
    }

    std::map<std::string, std::string> owners;
    std::erase_if(jobs, [&](const Job& job) {
        return std::ranges::any_of(job.outputs(), [&](const std::string& path) {
            // The first job to claim a path keeps it; a later one is dropped whole, even if just
            // one of its outputs is taken.
            const auto [owner, isFirst] = owners.emplace(path, job.manifest);
            if (!isFirst)
                errors.push_back(job.manifest + ": " + path + " is already filled by " + owner->second);
            return !isFirst;
        });
    });
    return jobs;
}

} // namespace bake
