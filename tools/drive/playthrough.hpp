// One machine, one server and the client that runs between them, with the checks that every journey must pass.
#pragma once

#include "app/app.hpp"
#include "devserver/server.hpp"
#include "drive/screenReader.hpp"
#include "drive/shownFigures.hpp"
#include "engine/platform/http.hpp"
#include "headless/headlessHost.hpp"

#include <deque>
#include <set>

class View;

namespace drive {

/// Whether what each answer tells is taken down for the checks: of the events' figures for the shown-figure check,
/// which counts every such figure on the server per answer, and of the holdings for the holdings check, which copies
/// the server's holdings as each command arrives and is answered. A benchmark measures the game, not its checks.
enum class FigureNotes { taken, skipped };

class Playthrough {
public:
    /// With a `serverUrl` the client talks real HTTP to it, and the server cannot be looked into.
    explicit Playthrough(std::string serverUrl = {}, FigureNotes figureNotes = FigureNotes::taken);
    ~Playthrough();

    /// Starts the client, after ending one that runs. Its files and the server stay.
    void launch();
    /// Taps through the launch, the login and the server choice, into the game.
    void logIn();
    bool isRunning() const { return client != nullptr; }
    /// Whether the server is the one in this process, which can be looked into.
    bool hasOwnServer() const { return serverUrl.empty(); }

    HeadlessHost& host();
    server::Server& server();

    void advance(double millis);
    /// Runs until `isMet`, for at most that long; tells whether it was met.
    bool waitFor(const std::function<bool()>& isMet, Millis limit = 15000);
    /// Runs until the player could act again: nothing is on the wire and nothing shields the screen.
    void settle();
    /// No request is out, and no one-shot timer or finite tween is due within five seconds.
    bool isQuiet() const;

    /// Waits for the target to be there and uncovered.
    Point locate(const Target& target);
    void tap(const Target& target);
    void tap(Point at);
    /// Whether it is shown now, or was in a toast since the last action.
    bool sees(const Target& target) const;
    /// Marks the start of an action: earlier toasts no longer count as seen.
    void beginAction() { toasts.clear(); }

    /// Decides the fate of the next command of that code. Unless it is refused or dropped, the holdings may then
    /// differ.
    void intercept(std::string cmd, server::Interception interception);
    /// Lets `change` act on the server, after comparing the holdings if all is quiet; if it alters the role's holdings,
    /// they are not compared until the next login. What it alters of an event's figures, a screen shows once an answer
    /// tells it.
    void changeServer(const Callback<>& change);
    /// Fails on whatever was reported, on a guard left behind, on a figure of the player's own that a hub draws
    /// otherwise than the record holds, on an event's figure that a screen shows otherwise than the answers told it,
    /// and, in a hub or `atEnd`, on holdings that differ.
    void check(bool atEnd = false);
    /// Whether the client has been told that field of its holdings: by the login, or since by a screen that shows it.
    bool isTold(const std::string& field) const;

    /// The settings file of the next launch.
    Value settingsJson;
    HeadlessMachine machine;
    /// The screens of the game itself, without those that the galleries add.
    std::vector<std::string> gameScreens;
    /// Fields of the holdings that a test alters in the client's record by hand, and that may therefore differ; a name
    /// covers those that begin with it.
    std::vector<std::string> excusedFields;
    bool areHoldingsCompared = true;
    /// The names that the answers of the server in this process gave (its servers', alliances', players'), which the
    /// wording check leaves to the server.
    std::set<std::string> namesGiven;
    const FigureNotes figureNotes;
    /// Whether what each answer tells of the events' figures is taken down for the shown-figure check; a benchmark
    /// measures the game, not its checks.
    bool areFiguresNoted = true;
    /// No answer since the login was edited or lost, so what a screen shows of the events is drawn from the server's.
    /// A development switch that changes the holdings leaves it.
    bool areAnswersTrue = true;
    /// Of every answer of the server in this process, in milliseconds.
    double latency = 0;
    /// With these dice the line is unreliable, once `logIn` is through.
    std::optional<Random> faults;
    /// Why the client took an answer for malformed, each time that it did.
    std::vector<std::string> malformedAnswers;

private:
    struct Client;

    server::Interception fateOf(const std::string& cmd);
    void runFrame();
    /// Follows which screen is on show, and the renewals of its own that it has had time to make.
    void followScreen();
    void checkGuards();
    void checkHoldings();
    bool isTold(const std::string& field, const Value& ours) const;
    /// As a command arrives, after the server has followed the time: what it changed since the last answer, it did
    /// alone.
    void noteArrival();
    /// As an answer is written.
    void noteAnswer(std::string_view cmd, const Value& answer);

    std::string serverUrl;
    std::unique_ptr<server::Server> localServer;
    std::multimap<std::string, server::Interception> interceptions;
    /// What becomes of the command that is coming, decided before the server follows the time for it.
    server::Interception comingFate;
    std::unique_ptr<Client> client;
    std::set<std::string> toasts;
    /// What the answers told of the figures that the events' screens show.
    ToldFigures toldFigures;
    ShownScreen shown;
    Handle<View> shownView;
    /// When the client last set out to enter each screen, on the game's clock.
    std::map<std::string, Seconds> enteredAt;
    /// Each game time that the driver saw, from when it first saw it on the machine's clock, as long as the client
    /// may still be making a renewal that fell due then.
    std::deque<std::pair<double, Seconds>> clockSeen;
    /// The server's holdings as the last answer, or a development switch, left them.
    std::optional<Holdings> answeredHoldings;
    /// What the server has changed of the holdings of itself, as a command arrived, and no answer has told since: by
    /// field, how much the client's figure may lag behind.
    std::map<std::string, Amount> untold;
    /// Of the holdings that a row of their own tells whole, those that such a row has told since the login.
    std::set<std::string> toldWhole;
    /// The client's holdings as the last login left them.
    Value loginHoldings;
};

} // namespace drive
