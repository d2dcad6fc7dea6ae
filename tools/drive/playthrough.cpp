#include "drive/playthrough.hpp"
#include "drive/wordingCheck.hpp"

#include "data/serverData.hpp"
#include "drive/failure.hpp"
#include "drive/faults.hpp"
#include "drive/localHttp.hpp"
#include "drive/shownFigures.hpp"
#include "engine/platform/curlHttp.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "model/userModel.hpp"
#include "net/gNet.hpp"
#include "net/netDialogs.hpp"
#include "rules/heirRules.hpp"
#include "rules/production.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "util/diagnostics.hpp"

#include <thread>

void registerGalleries(Features& features);

namespace drive {
namespace {

constexpr Millis quietHorizon = 5000;
/// Longer than the pause between a release and its action, and than a popup's pop-in.
constexpr Millis reactionTime = 50;

std::unique_ptr<Http> newHttp(server::Server* local, double latency)
{
    if (!local)
        return std::make_unique<CurlHttp>();
    auto http = std::make_unique<LocalHttp>(*local);
    http->latency = latency;
    return http;
}

/// Each side counts a moment such as an expiry from its own game clock, and the two clocks agree only to the second.
bool isSameHolding(std::string_view name, Amount ours, Amount theirs)
{
    constexpr Amount clockTolerance = 1;
    return name.ends_with(".expiry") ? std::abs(ours - theirs) <= clockTolerance : ours == theirs;
}

/// What each side counts from the clock on its own, an heir's vitality, counted by both at the same moment: each writes
/// the points down whenever it happens to look. An heir of age has none to show.
Holdings restedAt(Holdings holdings, Seconds now)
{
    const VipRow* vip = serverData().tables().find<VipRow>(holdings.vipLV);
    for (auto& [childID, heir] : holdings.childs)
        heir.trainTimes = heir.isAdult || !vip
                              ? 0
                              : calPoint({heir.trainTimes, heir.trainTime}, vip->vitality, vitalityCoolTime, now).count;
    return holdings;
}

/// The holdings whose whole figures an answer tells when it carries that field, as the alliance's own row tells its
/// experience and wealth, but for the answers of a command that one of its callers reads only in part: the member list
/// that the capital and the academy fetch takes the alliance's name alone from the row.
struct ToldHoldings {
    std::string_view field;
    std::array<std::string_view, 2> holdings;
    std::array<std::string_view, 1> readInPartBy;
};
const ToldHoldings holdingsTold[] = {
    {"aBase", {"alliance.exp", "alliance.wealth"}, {"180300"}},
};

} // namespace

struct Playthrough::Client {
    Client(Settings settings, HeadlessMachine& machine, server::Server* local, double latency)
        : host(std::move(settings), machine), http(newHttp(local, latency))
    {
    }

    HeadlessHost host;
    std::unique_ptr<Http> http;
    App app;
    Owner loggedInVisit;
    bool hasLoggedIn = false;
};

Playthrough::Playthrough(std::string url, FigureNotes notes)
    : settingsJson(filelib::readJson(filelib::installFolder() / "settings/development.json").value()),
      figureNotes(notes),
      serverUrl(std::move(url))
{
    if (!serverUrl.empty())
        settingsJson.set("lineUrl", serverUrl + "/Lines_RUS/lines");
}

Playthrough::~Playthrough() = default;

server::Server& Playthrough::server()
{
    expect(serverUrl.empty(), "this needs the server in the driver's own process");
    if (localServer)
        return *localServer;
    localServer = std::make_unique<server::Server>(
        server::Options{.settings = Settings::from(settingsJson), .clock = [this] { return machine.wallClock(); }});
    localServer->beforeArrival = [this](const server::Command& command) {
        comingFate = fateOf(command.cmd);
        const bool isAnswerNoted = areFiguresNoted && figureNotes == FigureNotes::taken && !comingFate.isDropped &&
                                   !comingFate.refusal && !comingFate.isAnswerDropped && !comingFate.isAnswerCut;
        countToldFigures(*localServer, toldFigures, isAnswerNoted, shown);
        noteAskedFigures(*localServer, command, toldFigures);
    };
    localServer->interceptor = [this](const server::Command& command) {
        if (figureNotes == FigureNotes::taken)
            noteArrival();
        server::Interception fate = std::exchange(comingFate, {});
        areAnswersTrue = areAnswersTrue && !fate.editAnswer && !fate.isAnswerDropped;
        areHoldingsCompared = areHoldingsCompared && areAnswersTrue;
        if (fate.isDropped || fate.refusal || fate.isAnswerDropped)
            return fate;
        // What the answer tells is taken down as it is written, before anything else can change it.
        fate.editAnswer = [this, command, edit = std::move(fate.editAnswer)](Value& answer) {
            if (areFiguresNoted)
                if (figureNotes == FigureNotes::taken)
                    noteToldFigures(*localServer, command, answer, toldFigures);
            if (figureNotes == FigureNotes::taken)
                noteAnswer(command.cmd, answer);
            if (edit)
                edit(answer);
            for (std::string& name : namesGivenIn(command.cmd, answer))
                namesGiven.insert(std::move(name));
        };
        return fate;
    };
    return *localServer;
}

server::Interception Playthrough::fateOf(const std::string& cmd)
{
    if (const auto next = interceptions.lower_bound(cmd); next != interceptions.end() && next->first == cmd)
        return std::move(interceptions.extract(next).mapped());
    if (!faults || !client || !client->hasLoggedIn)
        return {};
    Fault fault = drawFault(*faults);
    dynamic_cast<LocalHttp&>(*client->http).holdUp = fault.delayMillis;
    return std::move(fault.interception);
}

HeadlessHost& Playthrough::host()
{
    expect(isRunning(), "the client has not been started");
    return client->host;
}

void Playthrough::launch()
{
    if (client)
        device().exiting.emit();
    client.reset();
    client = std::make_unique<Client>(Settings::from(settingsJson), machine, serverUrl.empty() ? &server() : nullptr,
                                      latency);
    client->app.launch([this](Features& features) {
        userModel().loginMapped.connect(client->host.device, [this](const Value&) {
            areHoldingsCompared = areAnswersTrue = true;
            untold.clear();
            toldWhole.clear();
            client->loggedInVisit = userModel().visit();
            loginHoldings = holdingsOf(userModel());
        });
        // The development server answers -7 only to refuse, so a call that takes it for success says nothing.
        gNet().tookOtherForSuccess.connect(client->host.device, [](std::string_view cmd) {
            reportFailure(fmt::format("{} was refused with -7 and taken for success: the player is told nothing", cmd));
        });
        scenes().requested.connect(client->host.device, [this](const std::string& name) {
            if (localServer)
                enteredAt[name] = localServer->now();
        });
        gameScreens = scenes().names();
        registerGalleries(features);
    });
    while (!client->app.isStarted() && host().failures.empty())
        host().jump(frameMillis);
    if (!client->app.isStarted()) {
        const std::string failure = host().failures.front();
        client.reset();
        expect(false, "the client could not start: {}", failure);
    }
}

void Playthrough::logIn()
{
    expect(waitFor([] { return scenes().currentName() == routeSceneName; }), "the server choice did not come");
    tap(Target{true, "enter"});
    expect(waitFor([] { return scenes().currentName() != routeSceneName; }), "the game did not open");
    settle();
    client->hasLoggedIn = true;
}

void Playthrough::runFrame()
{
    host().jump(frameMillis);
    followScreen();
    // A real server answers in real time, while the game's clock waits.
    for (; !serverUrl.empty() && http().isBusy(); http().poll())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (std::string& text : textsIn(ui::layers().toasts))
        toasts.insert(std::move(text));
}

void Playthrough::followScreen()
{
    if (!localServer)
        return;
    // Time enough for a screen's timer to see its moment and for the request to leave.
    constexpr double renewalTime = 1500;
    const Seconds now = localServer->now();
    if (const Handle<View> view = scenes().currentView(); !shownView || shownView.get() != view.get()) {
        shownView = view;
        const std::string name = scenes().currentName();
        const auto entered = enteredAt.find(name);
        shown = {.name = name, .since = now, .enteredAt = entered != enteredAt.end() ? entered->second : now};
    }
    if (clockSeen.empty() || clockSeen.back().second != now)
        clockSeen.emplace_back(machine.elapsedMillis, now);
    const double renewedBy = machine.elapsedMillis - renewalTime;
    while (clockSeen.size() > 1 && clockSeen[1].first <= renewedBy)
        clockSeen.pop_front();
    if (clockSeen.front().first <= renewedBy)
        shown.renewedUntil = clockSeen.front().second;
}

void Playthrough::advance(double millis)
{
    for (double gone = 0; gone < millis; gone += frameMillis)
        runFrame();
}

bool Playthrough::waitFor(const std::function<bool()>& isMet, Millis limit)
{
    // Looking costs more than a frame does, so a long wait looks less often.
    constexpr double patientAfter = 500;
    constexpr double patientStep = 100;
    for (const double start = scheduler().now(); !isMet();) {
        const double waited = scheduler().now() - start;
        if (waited >= limit)
            return false;
        advance(waited < patientAfter ? frameMillis : patientStep);
    }
    return true;
}

void Playthrough::settle()
{
    const auto isFree = [] { return gNet().isIdle() && !http().isBusy() && ui::layers().shields->numChildren() == 0; };
    advance(reactionTime);
    waitFor([&] { return isFree() || isQuiet(); }, quietHorizon);
}

bool Playthrough::isQuiet() const
{
    return gNet().isIdle() && !http().isBusy() && !scheduler().hasWorkWithin(quietHorizon);
}

Point Playthrough::locate(const Target& target)
{
    std::optional<Point> point;
    const auto isReached = [&] {
        return std::ranges::any_of(findAll(target),
                                   [&](const auto& object) { return object && (point = reach(object)); });
    };
    if (!waitFor(isReached))
        expect(false, "{} {}", target.describe(), sees(target) ? "is covered, or takes no touches" : "is not there");
    return *point;
}

void Playthrough::tap(const Target& target)
{
    if (!target.isName && host().device.answerAlert(target.words))
        settle();
    else
        tap(locate(target));
}

void Playthrough::tap(Point at)
{
    beginAction();
    host().tap(at);
    settle();
}

bool Playthrough::sees(const Target& target) const
{
    const auto holdsWords = [&](const std::string& text) { return text.find(target.words) != std::string::npos; };
    const auto& alert = client->host.device.alert;
    return !findAll(target).empty() ||
           (!target.isName && (std::ranges::any_of(toasts, holdsWords) || (alert && holdsWords(alert->message))));
}

void Playthrough::intercept(std::string cmd, server::Interception interception)
{
    server();
    interceptions.emplace(std::move(cmd), std::move(interception));
}

void Playthrough::changeServer(const Callback<>& change)
{
    // What the change may make differ is compared while it still must agree.
    if (isRunning() && isQuiet())
        checkHoldings();
    countToldFigures(server(), toldFigures, false, shown);
    const auto before = server().holdings();
    change();
    areHoldingsCompared = areHoldingsCompared && server().holdings() == before;
    answeredHoldings = server().holdings();
}

void Playthrough::noteArrival()
{
    const auto arrived = localServer->holdings();
    if (arrived && answeredHoldings && *arrived != *answeredHoldings) {
        const Value now = holdingsOf(*arrived);
        const Value before = holdingsOf(*answeredHoldings);
        for (const auto& [name, value] : now.fields())
            if (const Amount change = value.integerOr(0) - before[name].integerOr(0); change != 0)
                untold[name] += change;
        for (const auto& [name, value] : before.fields())
            if (now[name].isAbsent())
                untold[name] -= value.integerOr(0);
    }
    answeredHoldings = arrived;
}

void Playthrough::noteAnswer(std::string_view cmd, const Value& answer)
{
    answeredHoldings = localServer->holdings();
    for (const auto& [field, holdings, readInPartBy] : holdingsTold)
        if (answer[field].isPresent() && std::ranges::find(readInPartBy, cmd) == readInPartBy.end())
            for (const std::string_view name : holdings) {
                untold.erase(std::string(name));
                toldWhole.emplace(name);
            }
}

void Playthrough::check(bool atEnd)
{
    if (!isRunning())
        return;
    constexpr Millis longestEnding = 30000;
    if (atEnd)
        waitFor([this] { return isQuiet(); }, longestEnding);

    const std::set<std::string> reported(host().failures.begin(), host().failures.end());
    expect(reported.empty(), "the client reported:\n  {}", fmt::join(reported, "\n  "));
    if (localServer) {
        expect(server().unknownCommands().empty(), "unknown commands: {}", fmt::join(server().unknownCommands(), ", "));
        expect(server().faultyRequests().empty(), "faulty requests: {}", fmt::join(server().faultyRequests(), "; "));
        expect(server().failures().empty(), "the server failed: {}", fmt::join(server().failures(), "; "));
    }
    expect(!atEnd || interceptions.empty(), "{} was never sent",
           interceptions.empty() ? "" : interceptions.begin()->first);
    // An event's figure is drawn from the answer that brought it, even while a countdown ticks on.
    if (localServer && areAnswersTrue && client->loggedInVisit.isAlive() && gNet().isIdle() && !http().isBusy()) {
        const std::vector<std::string> stale = findStaleEventFigures(*localServer, toldFigures, shown);
        expect(stale.empty(), "an event's figure is stale:\n  {}", fmt::join(stale, "\n  "));
    }
    if (!isQuiet())
        return;
    checkGuards();
    const std::vector<std::string> stale = findStaleFigures();
    expect(stale.empty(), "a figure is stale:\n  {}", fmt::join(stale, "\n  "));
    if (atEnd || scenes().currentName() == homeSceneName || scenes().currentName() == mapSceneName)
        checkHoldings();
}

void Playthrough::checkGuards()
{
    const auto& layers = ui::layers();
    // A failed request's guards go when its dialog does, and a store's dialog stands over the spinner.
    if (layers.alertGroup->numChildren() > 0 || host().device.alert || host().device.hasExited)
        return;
    expect(layers.loadingGroup->numChildren() == 0, "the spinner was left behind");
    const bool isPopupShown = gUI::curSceneIndex() > backLevel::screen || layers.popups->numChildren() > 0;
    for (const auto& guard : layers.shields->children())
        expect(isPopupShown && !guard->takesInput(), "the guard \"{}\" was left behind", guard->name());
}

bool Playthrough::isTold(const std::string& field) const
{
    return isTold(field, holdingsOf(userModel()));
}

bool Playthrough::isTold(const std::string& field, const Value& ours) const
{
    // One that a row of its own tells whole is told by that row alone: an award counts up from whatever the client
    // held.
    const bool isToldWhole = std::ranges::any_of(holdingsTold, [&](const ToldHoldings& told) {
        return std::ranges::find(told.holdings, field) != told.holdings.end();
    });
    if (isToldWhole)
        return toldWhole.contains(field);
    // A field that the login leaves out is told once a screen's answer has changed it.
    return isInLoginHoldings(field) || ours[field] != loginHoldings[field];
}

void Playthrough::checkHoldings()
{
    if (!localServer || figureNotes == FigureNotes::skipped || !areHoldingsCompared ||
        !client->loggedInVisit.isAlive() || !server().holdings())
        return;
    const Seconds now = server().now();
    const Value told = holdingsOf(userModel());
    const Value ours = holdingsOf(restedAt(userModel(), now));
    const Value theirs = holdingsOf(restedAt(*server().holdings(), now));
    // Out of every alliance, the player sees no alliance's figures, and the client keeps the last that it was told.
    const bool isOutOfAlliances = userModel().alliance.allianceID == 0 && server().holdings()->alliance.allianceID == 0;
    std::set<std::string> differences;
    for (const Value* side : {&ours, &theirs})
        for (const auto& field : side->fields()) {
            const std::string& name = field.first;
            if (!isTold(name, told) || (isOutOfAlliances && name.starts_with("alliance.")))
                continue;
            const Amount own = ours[name].integerOr(0);
            const Amount kept = theirs[name].integerOr(0);
            const auto notYetTold = untold.find(name);
            if (isSameHolding(name, own, kept)) {
                // The client has caught up with what the server did alone.
                if (notYetTold != untold.end())
                    untold.erase(notYetTold);
                continue;
            }
            if ((notYetTold != untold.end() && own == kept - notYetTold->second) ||
                std::ranges::any_of(excusedFields, [&](const auto& excused) { return name.starts_with(excused); }))
                continue;
            differences.insert(notYetTold == untold.end()
                                   ? fmt::format("{}: {} here, {} on the server", name, own, kept)
                                   : fmt::format("{}: {} here, {} on the server, of which {} not yet told", name, own,
                                                 kept, notYetTold->second));
        }
    expect(differences.empty(), "the holdings differ:\n  {}", fmt::join(differences, "\n  "));
}

} // namespace drive
