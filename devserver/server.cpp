/*
 * Turns one request into one response, and offers the same world to a caller through figures,
 * holdings and controls. `Server::handle` sorts by path: assets, uploads, analytics and the notice
 * page are answered at once, while the rest is decoded into a command, logged, shown to the
 * interceptor and run as a service inside a transaction. A game command first passes through
 * `arrive`, which has a transaction of its own, and then through `answerGameCommand`, which checks
 * the address, session and fields around the handler. All of it shares one `Core`, whose
 * `lastUserID` decides which role the controls and figures concern.
 */
#include "devserver/server.hpp"

#include "devserver/services/services.hpp"
#include "util/wire.hpp"

namespace server {
namespace {

using Service = std::function<Value(const Command&)>;

std::string_view pathOf(std::string_view address)
{
    if (const auto scheme = address.find("://"); scheme != std::string_view::npos)
        address.remove_prefix(std::min(address.size(), address.find('/', scheme + 3)));
    return address.substr(0, address.find('?'));
}

bool isRoutePath(const Core& core, std::string_view path)
{
    // If `lineUrl` has no path, the prefix is empty and each path ending in ".aspx" matches. That
    // is one reason why `handle` must look for "/FileUpload.aspx" before it asks here.
    return path.starts_with(pathOf(core.options.settings.lineUrl)) && path.ends_with(".aspx");
}

/// Whether a command has come to the server that its suffix names.
bool isAddressedRightly(std::string_view cmd, std::string_view path)
{
    if (cmd.ends_with("_R"))
        return path == "/recharge";
    if (cmd.ends_with("_CT"))
        return path == "/chat";
    if (cmd.ends_with("_RC") || cmd.ends_with("_GC"))
        return path.starts_with("/cross");
    return path.starts_with("/game/");
}

// A refusal has the shape of an ordinary answer, so `handle` can edit, encode and cut it like any
// other.
Value refusalOf(std::string_view message, int stat = 0)
{
    return {{"stat", stat}, {"msg", message}};
}

/// The role whose session the command carries, when it is its owner's; null for any other.
const Role* sessionOwner(const Core& core, const Command& command)
{
    const auto session = core.sessions.find(command.data["session"].textOr());
    if (session == core.sessions.end())
        return nullptr;
    const auto found = core.world.roles().find(session->second);
    const Role& role = required(found == core.world.roles().end() ? nullptr : &found->second);
    // Knowing a session is not enough: the command must also name its owner. Commands ending in
    // "_R" do so by `userID`, the others by `guid`.
    const bool isOwner = command.cmd.ends_with("_R") ? command.data["userID"].integerOr(0) == role.userID
                                                     : command.data["guid"].textOr() == role.guid;
    return isOwner ? &role : nullptr;
}

/// The same, in order to change it.
Role* ownerOfSession(Core& core, const Command& command)
{
    const Role* owner = sessionOwner(core, command);
    // The check reads the role without opening it for change, so a command with a wrong owner
    // never reaches `edit`.
    return owner ? core.world.edit(owner->userID) : nullptr;
}

Role& roleOfSession(Core& core, const Command& command)
{
    Role* role = ownerOfSession(core, command);
    if (!role)
        refuse("Сеанс завершён, войдите в игру снова", Stat::sessionEnded);
    // The session is checked first, so during maintenance a player whose session has ended hears
    // of the session and not of the maintenance.
    if (core.switches.isUnderMaintenance)
        refuse("Сервер на техобслуживании", Stat::maintenance);
    core.lastUserID = role->userID;
    return *role;
}

/// What the world has done of itself by the time a command of a role in play arrives: the role's new day and the
/// command's arrival hooks, kept whatever then becomes of the command.
void arrive(Core& core, const Command& command)
{
    const auto found = core.registry.commands.find(command.cmd);
    // Maintenance is tested here too, so that the world does not move on for a role whose command
    // `roleOfSession` is about to refuse.
    if (found == core.registry.commands.end() || !found->second.needsSession || core.switches.isUnderMaintenance)
        return;
    const auto hooks = core.registry.arrivals.find(command.cmd);
    try {
        // Without hooks of its own, the command of a role whose day has been attended finds nothing to do: no
        // transaction, which would put a copy of the role aside.
        if (const Role* owner = sessionOwner(core, command); hooks == core.registry.arrivals.end()) {
            if (!owner)
                return;
            // The early return below skips the transaction that would otherwise record who sent
            // the last request.
            core.lastUserID = owner->userID;
            if (core.isAttended(*owner, core.readClock()))
                return;
        }
        // A transaction apart from the one in `run`, so that a command refused later does not take
        // the new day back with it.
        core.transact([&] {
            Role* role = ownerOfSession(core, command);
            if (!role)
                return;
            core.lastUserID = role->userID;
            core.attend(*role);
            if (hooks == core.registry.arrivals.end())
                return;
            Context context(core, role);
            for (const auto& hook : hooks->second)
                hook(context);
        });
    } catch (const std::exception& error) {
        // Logged and not passed on, because nothing in `handle` would catch it. The command still
        // goes on to its handler.
        core.failures.push_back(fmt::format("{} on arrival: {}", command.cmd, error.what()));
        core.report(core.failures.back());
    }
}

Value answerGameCommand(Core& core, const Command& command, std::string_view path)
{
    const auto found = core.registry.commands.find(command.cmd);
    if (found == core.registry.commands.end()) {
        core.unknownCommands.push_back(command.cmd);
        core.report("unknown command " + Value(command.cmd).dump());
        refuse("Эта возможность пока недоступна");
    }
    // Unknown commands were refused above, so this concerns only registered ones: a "_CT" command
    // sent to "/game/", for instance.
    require(isAddressedRightly(command.cmd, path), "Запрос отправлен не на тот сервер");

    // The session comes before the fields, so that a player whose session has ended is told so
    // even when the request is faulty as well.
    Role* role = found->second.needsSession ? &roleOfSession(core, command) : nullptr;
    if (role)
        core.attend(*role);
    const WireCommand& definition = found->second.definition;
    if (std::string fault = commandFields::requestFault(definition, command.data, false); !fault.empty()) {
        core.faultyRequests.push_back(fault);
        core.report(fault);
        refuse("Неверный запрос");
    }
    Request request(core, role, command.data);
    Value answer = found->second.handler(request);
    // A faulty request is the client's and is refused, whereas a faulty answer is the handler's
    // own error: as a `logic_error` it lands in `failures` through `run`. The amendments and the
    // common fields below are added after this check and are not covered by it.
    if (std::string fault = commandFields::answerFault(definition, answer); !fault.empty())
        throw std::logic_error(fault);
    if (const auto hooks = core.registry.amendments.find(command.cmd); hooks != core.registry.amendments.end()) {
        for (const auto& amend : hooks->second)
            amend(request, answer);
    }
    if (role) {
        // Asked for after the handler and its amendments, so that it counts tables which they have
        // just replaced.
        answer.set("ver_a", totalVersion(core));
        answer.set("uBase", Value::list(role->alliance.allianceID, role->alliance.position));
        // The counter comes back one higher. A request beside the queue carries a negative one.
        if (const Amount counter = command.data["hmVer"].int32Or(-1); counter >= 0)
            answer.set("hmVer", counter + 1);
    }
    return answer;
}

// The last stop for errors: whatever a service throws as a standard exception becomes an answer. A
// `Refusal` is an expected outcome with its own text and `stat`, so it does not enter `failures`.
// Other exceptions do, and the client sees only a general message.
Value run(Core& core, const Command& command, const Service& service)
{
    try {
        Value answer;
        core.transact([&] { answer = service(command); });
        // A handler that has set its own `stat` keeps it.
        if (answer["stat"].isAbsent())
            answer.set("stat", Stat::success);
        return answer;
    } catch (const Refusal& refusal) {
        return refusalOf(refusal.what(), static_cast<int>(refusal.stat));
    } catch (const std::exception& error) {
        core.failures.push_back(fmt::format("{}: {}", command.cmd, error.what()));
        core.report(core.failures.back());
        return refusalOf("Ошибка сервера, попробуйте ещё раз");
    }
}

// Works on a copy, because the handlers still need the fields that the log must not keep. A new
// field of this sort has to be added to the list, or `commandsSeen` will hold it.
Command withoutSecrets(Command command)
{
    for (const std::string_view secret : {"passWord", "firstPwd", "secondPwd", "token", "mg", "session"})
        command.data.erase(secret);
    return command;
}

} // namespace

Server::Server(Options options) : core(std::make_unique<Core>(std::move(options)))
{
    registerRoleEntry(*core);
    registerConfiguration(*core);
    registerSharedRequests(*core);
    registerPayment(*core);
    registerSeeds(core->registry);
    registerControls(*core);
    registerFeatures(core->registry);
    // Comes after the built-in handlers and features, so the caller's registrations find them in
    // place.
    if (core->options.extend)
        core->options.extend(core->registry);

    core->transact([this] {
        const bool isNewWorld = core->world.roles().empty();
        // The remainder is the time since midnight, so the world opens at the start of its day:
        // 200,000 - 200,000 % 86,400 is 172,800. `isNewWorld` is taken before the players are
        // created, since afterwards the world is no longer empty.
        if (isNewWorld)
            core->world.editStates().get<Calendar>().opened = core->now - core->now % secondsPerDay;
        core->readTables();
        if (isNewWorld)
            createSimulatedPlayers(*core);
    });
}

// Defined here because the header only declares `Core`, and the `unique_ptr` needs the whole type
// to delete it.
Server::~Server() = default;

Response Server::handle(std::string_view address, std::string_view body, const Headers& headers)
{
    const std::string_view path = pathOf(address);
    if (constexpr std::string_view assets = "/assets/"; path.starts_with(assets))
        return serveAsset(*core, path.substr(assets.size()));
    if (path == "/FileUpload.aspx")
        return receiveUpload(*core, body, headers);
    if (path.starts_with("/client/") || path == "/login" || path == "/activate")
        return receiveAnalytics(*core, path.substr(1), body);
    // The query is looked for in `address`, since `pathOf` has already cut it off `path`.
    if (const auto mark = address.find('?'); path == "/notice")
        return servePage(mark == std::string_view::npos ? "" : address.substr(mark + 1));

    std::string cmd;
    Service service;
    bool isGameCommand = false;
    if (isRoutePath(*core, path)) {
        cmd = "route";
        service = [this](const Command&) { return routeList(*core); };
    } else if (path == "/update") {
        service = [this](const Command& command) { return answerUpdateCheck(*core, command.data); };
    } else if (path == "/usercentre") {
        service = [this](const Command& command) { return answerUserCentre(*core, {*core, nullptr, command.data}); };
    } else if (path == "/store/paid") {
        cmd = "payment";
        service = [this](const Command& command) { return answerPaymentNotice({*core, nullptr, command.data}); };
    } else if (path.starts_with("/game/") || path.starts_with("/cross") || path == "/chat" || path == "/recharge") {
        isGameCommand = true;
        // Captures the local `path` by reference, which holds because the service runs before
        // `handle` returns.
        service = [&](const Command& command) { return answerGameCommand(*core, command, path); };
    } else {
        return {.status = 404};
    }

    const Settings& settings = core->options.settings;
    auto request = wire::readRequest(body, {settings.aesKey, settings.aesIv});
    // A body that cannot be decoded has no known encoding to answer in, so this refusal goes out
    // as plain JSON. It leaves no entry in `commandsSeen`.
    if (!request)
        return {.status = 400, .body = refusalOf(badRequest).dump()};
    if (cmd.empty())
        cmd = request->data["cmd"].textOr();
    // Only `data` is moved out of the request. Its `encoding` is still needed to send the answer
    // in the form in which the request came.
    const Command command{std::move(cmd), std::move(request->data), core->readClock()};
    core->commandsSeen.push_back(withoutSecrets(command));

    if (beforeArrival)
        beforeArrival(command);
    // Stands before the interceptor, so the day and the arrival hooks take effect even for a
    // command that is then dropped or refused.
    if (isGameCommand)
        arrive(*core, command);
    const Interception interception = interceptor ? interceptor(command) : Interception{};
    if (interception.isDropped)
        return {.status = 0};
    Value answer =
        interception.refusal ? refusalOf(*interception.refusal, interception.stat) : run(*core, command, service);
    // Unlike `isDropped` above, this comes after the command has run: the world has changed, and
    // only the client does not know it.
    if (interception.isAnswerDropped)
        return {.status = 0};
    if (interception.editAnswer)
        interception.editAnswer(answer);
    std::string encoded = request->encoding.encode(answer.dump());
    if (!interception.isAnswerCut)
        return {.body = std::move(encoded)};
    // The full length is taken before the cut. An answer of 101 bytes goes out as 50 with a
    // `contentLength` of 101, which shows the client that the rest is missing.
    const auto whole = std::ssize(encoded);
    encoded.resize(encoded.size() / 2);
    return {.body = std::move(encoded), .contentLength = whole};
}

const std::vector<Command>& Server::commandsSeen() const
{
    return core->commandsSeen;
}

const std::vector<std::string>& Server::unknownCommands() const
{
    return core->unknownCommands;
}

const std::vector<std::string>& Server::faultyRequests() const
{
    return core->faultyRequests;
}

const std::vector<std::string>& Server::failures() const
{
    return core->failures;
}

const std::vector<Command>& Server::analytics() const
{
    return core->analytics;
}

std::vector<std::string> Server::playersNames() const
{
    std::vector<std::string> names;
    for (const auto& [userID, role] : core->world.roles())
        names.push_back(role.nickName);
    return names;
}

const std::map<std::string, std::string>& Server::uploads() const
{
    return core->uploads;
}

// Clears the logs but not `lastUserID`, so figures, holdings and controls still concern the same
// role afterwards.
void Server::forgetLog()
{
    core->commandsSeen.clear();
    core->unknownCommands.clear();
    core->faultyRequests.clear();
    core->failures.clear();
    core->analytics.clear();
    core->uploads.clear();
}

Seconds Server::now() const
{
    return core->readClock();
}

void Server::moveClock(Seconds by)
{
    control("clock", {std::to_string(by)});
}

void Server::prepare(std::string_view role)
{
    control("prepare", {std::string(role)});
}

std::optional<Holdings> Server::holdings() const
{
    const auto found = core->world.roles().find(core->lastUserID);
    if (found == core->world.roles().end())
        return std::nullopt;
    // Copies only the `Holdings` part of the role, so the result stays as it is when the world
    // moves on.
    return static_cast<const Holdings&>(found->second);
}

std::optional<Amount> Server::figure(std::string_view name, const std::vector<std::string>& args,
                                     std::optional<Seconds> at) const
{
    const auto reader = core->registry.figures.find(name);
    if (reader == core->registry.figures.end())
        throw std::invalid_argument(fmt::format("the server keeps no figure \"{}\"", name));
    if (!core->world.roles().contains(core->lastUserID))
        return std::nullopt;
    // The clock is set before the context is made, so that the reader works at the time asked for.
    // Both this and the opened role are temporary, and `undo` must run on the normal path and on
    // the throwing one.
    core->now = at.value_or(core->readClock());
    // A reader may begin a new round of its event, which the next request begins again.
    const auto undo = [this] {
        core->world.rollback();
        core->now = core->readClock();
    };
    std::optional<Amount> figure;
    try {
        figure = reader->second(Context(*core, core->world.edit(core->lastUserID)), args);
    } catch (...) {
        undo();
        throw;
    }
    undo();
    return figure;
}

void Server::control(std::string_view name, const std::vector<std::string>& args)
{
    const auto found = core->registry.controls.find(name);
    if (found == core->registry.controls.end())
        throw std::invalid_argument(fmt::format("the server has no control \"{}\"", name));
    core->transact([&] {
        // Before the first request there is no role, and the context then goes without one.
        // Controls that touch only the server or the clock still work.
        Context context(*core, core->world.edit(core->lastUserID));
        if (context.hasRole())
            core->beginDay(context.role());
        found->second(context, args);
    });
}

} // namespace server
