// The download queue: one transfer at a time, and one for each address however many ask for it.
#pragma once

#include "util/files.hpp"
#include "util/service.hpp"

#include <deque>
#include <vector>

struct HttpResponse;

struct DownloadEvent {
    /// `ended`: all has arrived. The last event is `complete`, once it is checked and unpacked, or `failed`.
    enum class Phase { began, progress, ended, complete, failed };

    Phase phase = Phase::began;
    std::int64_t bytesTransferred = 0;
    /// 0 while unknown.
    std::int64_t bytesExpected = 0;

    double fraction() const
    {
        return bytesExpected > 0 ? static_cast<double>(bytesTransferred) / static_cast<double>(bytesExpected) : 0;
    }
    bool isLast() const { return phase == Phase::complete || phase == Phase::failed; }
};

using DownloadListener = Callback<const DownloadEvent&>;

class DownloadMod : public Service<DownloadMod> {
public:
    /// `path` is relative to the documents folder. Only a whole answer with a 2xx status replaces what lies there.
    /// The listener is first called in a later frame.
    void addDownloadTask(std::string url, std::string path, DownloadListener listener);
    bool isIdle() const { return tasks.empty(); }

private:
    struct Target {
        std::string path;
        DownloadListener listener;
    };
    struct Task {
        std::string url;
        std::vector<Target> targets;
    };

    void start();
    void tell(const DownloadEvent& event);
    void finish(const HttpResponse& response);

    /// The front is under way.
    std::deque<Task> tasks;
};

inline DownloadMod& downloadMod()
{
    return DownloadMod::instance();
}
