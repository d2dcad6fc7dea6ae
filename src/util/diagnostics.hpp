// Where every layer sends its debug lines and the exceptions that reached the event loop.
#pragma once

#include "util/service.hpp"
#include "util/signal.hpp"

#include <exception>
#include <source_location>
#include <string_view>

class Diagnostics : public Service<Diagnostics> {
public:
    Signal<std::string_view, std::source_location> printed;
    Signal<std::string_view> failed;
};

inline Diagnostics& diagnostics()
{
    return Diagnostics::instance();
}

inline void debugPrint(std::string_view line, std::source_location where = std::source_location::current())
{
    if (Diagnostics::exists())
        diagnostics().printed.emit(line, where);
}

/// Reports a fault that the caller can live with, such as a missing picture. With nobody to report to, it throws.
inline void reportFailure(const std::string& what)
{
    if (!Diagnostics::exists())
        throw std::runtime_error(what);
    diagnostics().failed.emit(what);
}

/// Runs one event's handler. An exception becomes a report and the game goes on; with nobody to report to, it escapes.
template <class Action>
void reportingFailure(Action&& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        if (!Diagnostics::exists())
            throw;
        diagnostics().failed.emit(error.what());
    }
}
