// The debug log, and the error reports that go to the bridge's crash store.
#pragma once

#include "util/files.hpp"
#include "util/service.hpp"

#include <source_location>

/// Listens to Diagnostics: `debugPrint` lines go to the console and to "output.txt" while the setting `canPrint` is on,
/// and failures become reports.
class Debug : public Service<Debug> {
public:
    /// Empties the log of the last run.
    Debug();

    /// Does nothing unless the route data wants this channel's reports.
    void errorUploading(std::string_view type, std::string_view information) const;

    /// Sends "output.txt" or "error.txt" to the operators, with a spinner and a toast. No other file ever leaves.
    void upload(std::string_view filename = "output.txt", Callback<> onComplete = {});
    /// Sends both, and empties "error.txt" once the operators have it.
    void uploadLogs();

private:
    void cleanError() const;
    void print(std::string_view line, std::source_location where) const;

    const Path documents;
};

inline Debug& gDebug()
{
    return Debug::instance();
}

/// JSON text, whole or damaged, with the values of its passwords and session tokens replaced.
std::string maskSecrets(std::string_view text);
