// Files written on a thread of their own, so that the thread that asks never waits for the disk: a write that is made
// to last takes the disk's flush, which a busy disk takes a tenth of a second or more to give.
#pragma once

#include "util/files.hpp"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace filelib {

class FileWriter {
public:
    /// Writes a whole file in one step, telling whether it was written.
    using Write = std::function<bool(const Path& file, std::string_view bytes)>;

    explicit FileWriter(Write write = writeAtomically);
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;
    /// Writes what is still waiting first.
    ~FileWriter();

    /// Hands the file's new content over and returns at once; of several for one file that wait, the last is written.
    void write(const Path& file, std::string bytes);
    /// The content handed over for the file and not yet written, which a read of it must see.
    std::optional<std::string> waiting(const Path& file) const;
    /// Waits until every file handed over has been written or has failed.
    void finish();
    /// The files that could not be written since the last call.
    std::vector<Path> takeFailed();

private:
    void run(const std::stop_token& stop);

    const Write writeFile;
    mutable std::mutex lock;
    std::condition_variable_any changed;
    std::map<Path, std::string> queued;
    /// The file being written, whose content still counts as waiting.
    std::optional<std::pair<Path, std::string>> writing;
    std::vector<Path> failed;
    std::jthread thread;
};

} // namespace filelib
