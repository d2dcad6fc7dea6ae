/*
 * Passes file contents from the callers to one writing thread, through a map that keeps the newest
 * content per path. `lock` guards the map, the file in progress and the failures, and `changed`
 * wakes both sides.
 */
#include "util/fileWriter.hpp"

namespace filelib {

FileWriter::FileWriter(Write write)
    : writeFile(std::move(write)), thread([this](const std::stop_token& stop) { run(stop); })
{
}

FileWriter::~FileWriter()
{
    finish();
    thread.request_stop();
    changed.notify_all();
}

void FileWriter::write(const Path& file, std::string bytes)
{
    {
        const std::scoped_lock guard(lock);
        queued.insert_or_assign(file, std::move(bytes));
    }
    changed.notify_all();
}

std::optional<std::string> FileWriter::waiting(const Path& file) const
{
    const std::scoped_lock guard(lock);
    // The queue is asked first: its content is newer than what is being written.
    if (const auto found = queued.find(file); found != queued.end())
        return found->second;
    if (writing && writing->first == file)
        return writing->second;
    return std::nullopt;
}

void FileWriter::finish()
{
    std::unique_lock guard(lock);
    changed.wait(guard, [this] { return queued.empty() && !writing; });
}

std::vector<Path> FileWriter::takeFailed()
{
    const std::scoped_lock guard(lock);
    return std::exchange(failed, {});
}

void FileWriter::run(const std::stop_token& stop)
{
    std::unique_lock guard(lock);
    while (changed.wait(guard, stop, [this] { return !queued.empty(); })) {
        auto next = queued.extract(queued.begin());
        // Moved under the same lock, so `finish` and `waiting` never miss a file between the two
        // places.
        writing.emplace(std::move(next.key()), std::move(next.mapped()));
        guard.unlock();
        // Written without the lock, so callers can go on queueing; only this thread changes
        // `writing`.
        const bool isWritten = writeFile(writing->first, writing->second);
        guard.lock();
        if (!isWritten)
            failed.push_back(writing->first);
        writing.reset();
        changed.notify_all();
    }
}

} // namespace filelib
