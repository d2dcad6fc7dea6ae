/*
 * Runs queued downloads one after another and reports each to all who asked for its address.
 * `addDownloadTask` joins a waiting or running task or queues a new one, `start` sends the front,
 * and `finish` removes it, starts the next, writes the files and tells the listeners.
 */
#include "net/downloadMod.hpp"

#include "engine/platform/device.hpp"
#include "engine/platform/http.hpp"
#include "engine/time/scheduler.hpp"
#include "util/diagnostics.hpp"

#include <fmt/format.h>

#include <algorithm>

using Phase = DownloadEvent::Phase;

void DownloadMod::addDownloadTask(std::string url, std::string path, DownloadListener listener)
{
    if (!filelib::isSafeRelativePath(path))
        throw std::invalid_argument(fmt::format("a download may not land at \"{}\"", path));
    Target target{.path = std::move(path), .listener = std::move(listener)};
    if (const auto same = std::ranges::find(tasks, url, &Task::url); same != tasks.end()) {
        same->targets.push_back(std::move(target));
        return;
    }
    tasks.push_back({.url = std::move(url), .targets = {std::move(target)}});
    // With more than one task a transfer is already under way, and `finish` will start this one in
    // its turn.
    if (tasks.size() == 1)
        start();
}

void DownloadMod::start()
{
    scheduler().after(this, 0, [this] {
        const auto onProgress = [this](std::int64_t received, std::int64_t expected) {
            tell({.phase = Phase::progress, .bytesTransferred = received, .bytesExpected = expected});
        };
        http().send(this, {.url = tasks.front().url, .onProgress = onProgress},
                    [this](const HttpResponse& response) { finish(response); });
        tell({.phase = Phase::began});
    });
}

void DownloadMod::tell(const DownloadEvent& event)
{
    // Walks a copy, since a listener may add a target to this very task and so reallocate the
    // list.
    for (const Target& target : std::vector(tasks.front().targets))
        reportingFailure([&] { tryCall(target.listener, event); });
}

void DownloadMod::finish(const HttpResponse& response)
{
    // The task leaves the queue before its listeners run. One that asks for the same address again
    // gets a new transfer, and one that adds to an empty queue starts it there, not twice.
    const Task task = std::move(tasks.front());
    tasks.pop_front();
    if (!tasks.empty())
        start();
    if (!response.isSuccess())
        debugPrint(fmt::format("the download of {} failed with the status {}", task.url, response.status));

    const std::int64_t size = std::ssize(response.body);
    // Targets that share a path share one write and its result.
    std::map<std::string_view, bool> isLanded;
    for (const Target& target : task.targets) {
        const Path& documents = device().directories.documents;
        const Path file = documents / target.path;
        // Never through a link out of the data folder.
        if (!isLanded.contains(target.path))
            isLanded[target.path] = response.isSuccess() && filelib::isWithin(documents, file.parent_path()) &&
                                    filelib::writeAtomically(file, response.body);
        const auto tellTarget = [&](Phase phase) {
            const DownloadEvent event{.phase = phase, .bytesTransferred = size, .bytesExpected = size};
            reportingFailure([&] { tryCall(target.listener, event); });
        };
        if (isLanded[target.path])
            tellTarget(Phase::ended);
        tellTarget(isLanded[target.path] ? Phase::complete : Phase::failed);
    }
}
