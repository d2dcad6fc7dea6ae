// The figures of the player's own that a hub draws, against the record that they are drawn from and against what the
// server keeps of the events.
#pragma once

#include "devserver/server.hpp"

#include <string>
#include <vector>

namespace drive {

/// A figure that an event's screen shows, such as its points, and the name by which the server gives it.
struct EventFigure {
    /// The scene over which the control is drawn.
    std::string screen;
    /// By its names from a named root; the last number that it reads is the figure.
    std::string control;
    std::string serverFigure;
    /// Where the server keeps one of several, as one for each event that runs: the fields of the screen's latest
    /// request that name which, in the order in which the server's figure takes them.
    std::vector<std::string> askedBy;
    /// The requests that name one by themselves, without a field, and which each names. With no fields, the figure is
    /// one and these are the requests that answer it.
    std::map<std::string, int> namedBy;
    /// How the screen writes the figure, when it writes it short ("2.5 млн."); by default the last number that the
    /// control reads is the figure.
    std::string (*written)(Amount) = nullptr;
    /// A figure that grows by the clock is read as it stood when the request that names it was answered.
    bool isReadWhenAsked = false;
    /// Where other requests name it by the same fields, the only ones whose answers bring it.
    std::set<std::string> answeredBy;
};

/// Every figure of the events that the driver compares with the server.
const std::vector<EventFigure>& eventFigures();

/// Each shown figure that reads otherwise than the record holds, naming the control: a figure that the screen alone has
/// lowered or raised again after the answer, or one that it left undrawn.
std::vector<std::string> findStaleFigures();
/// The same for the figures of the events on screen, against what the `server` keeps, but for those named in
/// `excused`.
std::vector<std::string> findStaleEventFigures(const server::Server& server, const std::set<std::string>& excused);

/// What the server keeps of every figure in `eventFigures`, by its name.
std::map<std::string, Amount> serverFigures(const server::Server& server);

} // namespace drive
