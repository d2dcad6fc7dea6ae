/*
 * Saves work at two levels. bakeAll compares the recipe of each job with the index left in the
 * resource folder and passes the jobs that differ to worker threads. bakeJob expands a job's
 * templates to text, hashes that text into a cache key, and draws or encodes when the cache lacks
 * a file under that key; either way it then links the cached files into the resource folder. The
 * index is written before the work and again after it.
 */
#include "bake/oven.hpp"

#include "bake/film.hpp"
#include "bake/functions.hpp"
#include "bake/manifest.hpp"
#include "bake/sheet.hpp"
#include "bake/sound.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Raise it with any change that makes the same sources bake differently.
constexpr auto bakerVersion = "2";
constexpr auto indexName = ".baked";

/// The recipe that each baked path was made from.
using Index = std::map<std::string, std::string>;

// A line holds the recipe, one space and the path, so a path may contain spaces but a recipe may
// not. An absent file gives an empty index, which makes all jobs due.
Index readIndex(const Path& file)
{
    Index index;
    std::ifstream in(file);
    // ignore() drops the space after the recipe; left in, it would begin the path and no output
    // would match.
    for (std::string recipe, path; in >> recipe && std::getline(in.ignore(), path);)
        index[path] = recipe;
    return index;
}

/// A name beside `file` that no other thread or process uses.
Path scratchFor(const Path& file)
{
    return fmt::format("{}.{}.part", file.string(), gettid());
}

void writeAtomically(const Path& file, std::string_view bytes)
{
    const auto scratch = scratchFor(file);
    writeFile(scratch, bytes);
    // The scratch file lies in the same folder, so the rename stays within one file system and
    // swaps the file in one step: a reader finds the old content or the new, not a part of it.
    fs::rename(scratch, file);
}

void writeIndex(const Path& file, const Index& index)
{
    std::string text;
    for (const auto& [path, recipe] : index)
        text += recipe + ' ' + path + '\n';
    writeAtomically(file, text);
}

std::string expand(const Piece& piece, const Job& job, const Library& library)
{
    // Without a seed of its own a piece takes the job's path, so a bake repeats itself and the
    // frames of a sheet start from the same dice.
    const auto* seed = find(piece.parameters, "seed");
    Drawing drawing{.dice = seedOf(seed ? seed->text() : job.path)};
    Scope globals{drawing, nullptr, piece.globals};
    globals.variables.insert(globals.variables.end(), library.colors().begin(), library.colors().end());
    std::string body;
    piece.source->run(piece.part, piece.parameters, globals, body);
    if (piece.viewBox.empty())
        return body;
    // The head is put together after the run, because the template fills drawing.defs as it runs
    // and gradientsFor needs the finished body.
    return fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' viewBox='{}' "
        "preserveAspectRatio='none' font-family='PT Serif' text-anchor='middle'><defs>{}{}</defs>\n{}</svg>",
        piece.width, piece.height, piece.viewBox, library.gradientsFor(body), drawing.defs, body);
}

// texts[i] belongs to job.pieces[i]. The piece without a viewBox is the score, the rest are shots
// in the job's order; with no score the samples stay empty.
std::string produceFilm(const Job& job, const std::vector<std::string>& texts, const Path& scratch)
{
    std::vector<Bitmap> shots;
    std::vector<float> samples;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (const Piece& piece = job.pieces[i]; piece.viewBox.empty())
            samples = playScore(texts[i]);
        else
            shots.push_back(drawSvg(texts[i], piece.width, piece.height));
    }
    return encodeFilm(shots, samples, scratch);
}

/// The content of each of the job's outputs, from the expanded text of each of its pieces.
std::vector<std::string> produce(const Job& job, const std::vector<std::string>& texts, const Path& scratch)
{
    if (job.pieces.empty())
        return {job.bytes};
    if (job.isFilm())
        return {produceFilm(job, texts, scratch)};
    if (job.path.ends_with(".mp3"))
        return {encodeMp3(playScore(texts[0]), scratch)};
    if (job.path.ends_with(".json"))
        return {parseJson(texts[0]).json()};
    if (job.pieces[0].viewBox.empty())
        return {texts[0]};
    const auto draw = [&](std::size_t i) { return drawSvg(texts[i], job.pieces[i].width, job.pieces[i].height); };
    if (!job.isSheet) {
        const auto boxes = [&](std::string_view kind) {
            return inkBoxes(texts[0], kind, job.pieces[0].width, job.pieces[0].height);
        };
        return {encode(draw(0), job.path, {.labels = boxes("label"), .faces = boxes("face")})};
    }
    SheetPacker packer;
    for (std::size_t i = 0; i < texts.size(); ++i)
        packer.add(job.pieces[i].frameName, draw(i), job.isTrimmed);
    const auto [image, descriptor] = packer.pack();
    // The order must be that of Job::outputs, since bakeJob pairs results and paths by position.
    return {encode(image, job.path), descriptor.json()};
}

void install(const Path& cached, const Path& target)
{
    create_directories(target.parent_path());
    // Neither the hard link nor this copy_file replaces an existing file, so the old target has to
    // go first. Any failure to link, not just a cache on another device, leads to the copy.
    fs::remove(target);
    std::error_code acrossDevices;
    create_hard_link(cached, target, acrossDevices);
    if (acrossDevices)
        copy_file(cached, target);
}

/// Gives false when the cache already held the result.
bool bakeJob(const Job& job, const Library& library, const Folders& folders)
{
    // The key is the expanded text, so an edit to a shared file draws again only what it really changed.
    std::vector<std::string> texts;
    // The size of a picture needs no field here, since the expanded SVG states its width and
    // height.
    auto content = fmt::format("{} {} {} {}", bakerVersion, job.isSheet, job.isTrimmed, digest(job.bytes));
    for (const auto& piece : job.pieces) {
        texts.push_back(expand(piece, job, library));
        content += ' ' + piece.frameName + ' ' + digest(texts.back());
    }
    const auto key = digest(content);
    const auto outputs = job.outputs();
    std::vector<Path> cached;
    // A picture whose key begins with ab12 lies in the folder ab. The extension keeps a sheet's
    // picture and descriptor apart under their common key, as it does two jobs with equal text but
    // different formats.
    for (const Path output : outputs)
        cached.push_back(folders.cache / key.substr(0, 2) / (key + output.extension().string()));

    const bool isNew = !std::ranges::all_of(cached, [](const Path& file) { return exists(file); });
    if (isNew) {
        create_directories(cached[0].parent_path());
        const auto results = produce(job, texts, scratchFor(cached[0]));
        for (std::size_t i = 0; i < cached.size(); ++i) {
            writeAtomically(cached[i], results[i]);
            // Its hard links lie in resource folders, where an edit must not reach the cache.
            permissions(cached[i], fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
    }
    for (std::size_t i = 0; i < cached.size(); ++i)
        install(cached[i], folders.resources / outputs[i]);
    return isNew;
}

// Workers take indices from one counter until it passes the end. The jthreads join when their
// vector is destroyed, so the call returns once the work is done, and the counter, declared before
// them, outlives them. An exception leaving a thread would end the program, so work has to catch
// its own.
void inParallel(const std::vector<const Job*>& jobs, const std::function<void(const Job&)>& work)
{
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    while (workers.size() < std::min<std::size_t>(jobs.size(), std::max(1U, std::thread::hardware_concurrency())))
        workers.emplace_back([&] {
            for (auto i = next++; i < jobs.size(); i = next++)
                work(*jobs[i]);
        });
}

/// Holds the cache for one baker at a time while it fills it: a build beside this one that needs the same files waits,
/// and then finds them baked, instead of baking each of them a second time.
class CacheLock {
public:
    explicit CacheLock(const Path& cache)
    {
        create_directories(cache);
        const Path file = cache / ".lock";
        // O_CLOEXEC keeps a program started during the bake from inheriting the descriptor, and
        // the lock with it. Closing the descriptor frees the lock, and the system does that even
        // if the baker dies.
        descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor < 0)
            throw std::runtime_error(fmt::format("cannot open {}", file.string()));
        while (::flock(descriptor, LOCK_EX) != 0)
            if (errno != EINTR)
                throw std::runtime_error(fmt::format("cannot lock {}", file.string()));
    }
    CacheLock(const CacheLock&) = delete;
    CacheLock& operator=(const CacheLock&) = delete;
    ~CacheLock() { ::close(descriptor); }

private:
    int descriptor = -1;
};

double effortOf(const Job* job)
{
    double pixels = 0;
    for (const auto& piece : job->pieces)
        pixels += piece.width * piece.height;
    return pixels;
}

} // namespace

Outcome bakeAll(const Folders& folders)
{
    Outcome outcome;
    Library library(folders.art);
    const auto jobs = readManifests(library, outcome.errors);
    // Taken before baking adds errors of its own. A manifest that could not be read leaves its
    // jobs out, and their files must not be removed as if they had been dropped.
    const bool areManifestsWhole = outcome.errors.empty();
    create_directories(folders.resources);
    const auto indexFile = folders.resources / indexName;
    const Index before = readIndex(indexFile);

    Index index;
    std::vector<const Job*> due;
    for (const auto& job : jobs) {
        const auto recipe = bakerVersion + job.recipe;
        const auto isFresh = [&](const std::string& path) {
            const auto known = before.find(path);
            return known != before.end() && known->second == recipe && exists(folders.resources / path);
        };
        const auto outputs = job.outputs();
        const bool isDue = !std::ranges::all_of(outputs, isFresh);
        if (isDue)
            due.push_back(&job);
        // No recipe equals "due", because recipes begin with the baker's version. A job that fails
        // keeps this mark, so the next run tries it again.
        for (const auto& path : outputs)
            index[path] = isDue ? "due" : recipe;
    }
    outcome.unchanged = int(jobs.size() - due.size());

    for (const auto& [path, recipe] : before) {
        if (!areManifestsWhole)
            index.emplace(path, recipe);
        else if (!index.contains(path))
            outcome.removed += fs::remove(folders.resources / path);
    }
    if (due.empty() && index == before)
        return outcome;
    // Should the run be cut short, what it was working on is known to be unfinished.
    writeIndex(indexFile, index);

    // The largest jobs start first, so that a long one does not begin last while the other threads
    // stand idle.
    std::ranges::sort(due, std::greater(), effortOf);
    // Taken after the early return, so a run with nothing to do does not wait for another baker.
    const CacheLock lock(folders.cache);
    std::mutex mutex;
    inParallel(due, [&](const Job& job) {
        try {
            // Runs outside the mutex, which guards just the outcome and the index, so that jobs
            // bake side by side.
            const bool isNew = bakeJob(job, library, folders);
            const std::scoped_lock lock(mutex);
            ++(isNew ? outcome.baked : outcome.fromCache);
            for (const auto& path : job.outputs())
                index[path] = bakerVersion + job.recipe;
        } catch (const std::exception& error) {
            const std::scoped_lock lock(mutex);
            outcome.errors.push_back(fmt::format("{}\n  while baking {} of {}", error.what(), job.path, job.manifest));
        }
    });
    writeIndex(indexFile, index);
    return outcome;
}

} // namespace bake
