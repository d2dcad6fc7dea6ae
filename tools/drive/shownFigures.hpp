// The figures of the player's own that a hub draws, against the record that they are drawn from and against what the
// server keeps of the events.
#pragma once

#include "devserver/server.hpp"

#include <optional>
#include <string>
#include <string_view>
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
    /// Where other requests name it by the same fields, the only ones whose answers bring it.
    std::set<std::string> answeredBy;
    /// Where the control shows the figure for one value of those fields alone, that value: an answer for another
    /// tells it nothing.
    std::vector<std::string> askedFor;
    /// Where the screen draws the figure for several values of one such field at once, each under a control of its
    /// own: the stem of that control's name, which the value follows ("event" for "event5"). What the answers told is
    /// then kept for each value.
    std::string drawnUnder;
    /// Requests whose answers tell the figure for every value at once, and what those values are.
    std::set<std::string> toldWholeBy;
    std::vector<std::string> (*everyValue)() = nullptr;
    /// Where the screen draws the figure anew from what other requests told, those requests: a control drawn after
    /// their latest answer may read what it told, where that came after the answer that told the figure. The screen
    /// counts on from what they told, so while one of them has gone unanswered since, the figure is not known.
    std::set<std::string> redrawnFrom;
};

/// The last run of digits in `shown`, with the no-break spaces that group them, below nothing where a minus stands
/// before it after a blank ("Баллы трибунала −4"); nothing when it has no digit.
std::optional<Amount> lastNumberIn(std::string_view shown);

/// Every figure of the events that the driver compares with the server.
const std::vector<EventFigure>& eventFigures();

/// What the answers told that moves a screen's own renewals, where the clock alone does not: the elimination
/// tribunal's chain settles an elimination for as long as its latest standings' survivors take, and stops once an
/// answer has told that only one alliance is left.
struct ToldPhases {
    int eliminationSurvivors = 0;
    bool isEliminationDecided = false;
};

/// A renewal that a screen makes of itself, as its rules name it: at each of these moments it asks the server again
/// for what it shows, so that a correct client shows what the server keeps then.
struct Renewal {
    std::string screen;
    /// As a failure names it.
    std::string name;
    /// The first such moment after `after` for the figure that `args` name; nothing for none. With no function the
    /// screen renews as it is entered: its entry request goes out before it shows.
    std::optional<Seconds> (*next)(Seconds after, const std::vector<std::string>& args,
                                   const ToldPhases& phases) = nullptr;
    /// The requests that it sends, where it renews only the figures that their answers tell; with none it builds the
    /// whole screen anew.
    std::set<std::string> commands;
};
/// Every renewal of every screen; a screen may make several.
const std::vector<Renewal>& renewals();

/// The screen on show, since when, and how far its own renewals have had time to come.
struct ShownScreen {
    std::string name;
    Seconds since = 0;
    /// When the client set out to enter it, before its entry request went.
    Seconds enteredAt = 0;
    /// The latest game time by which the screen has had time to make whatever renewal fell due.
    std::optional<Seconds> renewedUntil;
};

/// Each shown figure that reads otherwise than the record holds, naming the control: a figure that the screen alone has
/// lowered or raised again after the answer, or one that it left undrawn.
std::vector<std::string> findStaleFigures();
/// What the answers have told of a figure: the arguments of the latest answer that names it, and what the server kept
/// of it as that answer was written; nothing where the role keeps none.
struct ToldFigure {
    std::vector<std::string> args;
    /// When the answer was written.
    Seconds at = 0;
    /// Counted only once the check needs it or the world is about to change, whichever comes first: until then the
    /// server's world is as the answer left it, and counting at the answer's moment gives what it kept then.
    std::optional<std::optional<Amount>> kept;
    /// When a request that names the figure as the answer did last came, whatever became of it: a screen that asked
    /// again after its renewal fell due is held to what it was told, even where the line lost the answer.
    Seconds askedAt = 0;
    /// The latest renewal of the figure's screen since the answer, and what the server kept of the figure then,
    /// counted as `kept` is.
    std::optional<Seconds> renewedAt;
    std::optional<std::optional<Amount>> renewedKept;
    /// The latest answer of a request that the control is drawn anew from, since, and what the server kept of the
    /// figure then, counted as `kept` is.
    std::optional<Seconds> redrawnAt;
    std::optional<std::optional<Amount>> redrawnKept;
};
struct ToldFigures {
    /// By the figure's place in `eventFigures`, and the arguments where it is kept for each value.
    std::map<std::pair<std::size_t, std::vector<std::string>>, ToldFigure> byFigure;
    ToldPhases phases;
    /// By command, when the latest request came, and when the latest answer that carried what it asked was written.
    std::map<std::string, Seconds> askedAt, answeredAt;
};

/// Takes down which figures the answer to `command`, just written, tells: what the server changes of itself or
/// another player changes later, a screen shows once an answer tells it.
void noteToldFigures(const server::Server& server, const server::Command& command, const Value& answer,
                     ToldFigures& told);
/// Takes down that `command`, just come, asks again for the figures that it names.
void noteAskedFigures(const server::Server& server, const server::Command& command, ToldFigures& told);
/// Counts what the server keeps of the figures taken down and not yet counted, before its world changes: of all of
/// them, or only of those that the answer to come will not tell again; and of the figures on `shown`, what the latest
/// renewal that it should have made since would have told.
void countToldFigures(const server::Server& server, ToldFigures& told, bool isAnswerComing, const ShownScreen& shown);
/// Each figure of the events on screen that reads otherwise than the answers told it, or than the screen's own renewal
/// should have told it since, naming the control.
std::vector<std::string> findStaleEventFigures(const server::Server& server, ToldFigures& told,
                                               const ShownScreen& shown);

} // namespace drive
