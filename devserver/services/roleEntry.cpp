/*
 * Takes a player from the server's door into the game: entering, registering a role and logging
 * in. These three commands run without a session and identify the account through visitorOf;
 * registration and login both end in logIn, which opens the session. Entering reports whether a
 * role exists and whether new ones are accepted, and may create a prepared role. Several answers
 * can be overridden by the switches in Core.
 */
#include "rules/commands/roleEntry.hpp"
#include "devserver/core/rows.hpp"
#include "devserver/services/services.hpp"
#include "rules/commands/campaign.hpp"
#include "rules/ownItems.hpp"
#include "util/cipher.hpp"

#include <fmt/chrono.h>

namespace server {
namespace {

constexpr int chatTextLength = 40;
/// In the `info` of "010100".
constexpr int storylinePosition = 6;
constexpr Seconds collectionInterval = 300;

/// In UTC, as game time is here.
std::string wallClockText(Seconds now)
{
    // Game time counts from gameEpoch, so adding it gives the Unix time that gmtime expects.
    return fmt::format("{:%Y/%m/%d %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(now + gameEpoch)));
}

/// An account that has come through the user centre, at the door of an open server.
struct Visitor {
    std::string guid;
    // Refers to an entry of the constant area table, so it stays valid. It is the server that
    // hosts the area, after merges have been followed.
    const Area& area;
    /// Its role there; 0 without one.
    int userID = 0;
};

Visitor visitorOf(const Core& core, const Request& request, bool needsTicket)
{
    Visitor visitor{request.text("guid"), gameServerOf(request.integer("fromArea"))};
    // Entering needs only an account that holds a ticket. Registration and login must also present
    // a valid one, in "mg".
    const bool isKnown =
        needsTicket ? isTicketValid(core, visitor.guid, request["mg"].textOr()) : core.tickets.contains(visitor.guid);
    if (!isKnown)
        refuse("Данные входа устарели, войдите снова", Stat::loginAgain);
    if (isUnderMaintenance(core, visitor.area))
        refuse("Сервер на техобслуживании", Stat::maintenance);
    // Roles are looked up on the hosting server, so a player who comes through a merged area finds
    // the same role as through its host.
    for (const Role* role : request.players(visitor.area.areaType)) {
        if (role->guid == visitor.guid)
            visitor.userID = role->userID;
    }
    return visitor;
}

bool takesNewRoles(const Core& core, const Area& area)
{
    // Either flag closes the server to newcomers. Login does not ask this, so players with a role
    // can still get in.
    return !area.isFull && !core.switches.isFull;
}

bool isSkipMode(const Core& core)
{
    const auto found = core.switches.route.find("tiaoguo");
    // Without the switch the mode is off, the opposite of newStorylineFlag, where a missing switch
    // means on.
    return found != core.switches.route.end() && found->second.flagOr();
}

/// The entry and the campaign both tell the client, and must agree.
int newStorylineFlag(const Core& core)
{
    const auto found = core.switches.entry.find(std::to_string(storylinePosition));
    return int{found == core.switches.entry.end() || found->second.flagOr()};
}

Value enterServer(Core& core, Request& request)
{
    Visitor visitor = visitorOf(core, request, false);
    // A prepared role is made only for a visitor who has none yet, and only on the default server.
    // Unless it is meant for everyone, the first such visitor uses it up.
    if (visitor.userID == 0 && visitor.area.areaType == defaultArea && core.switches.preparedRole) {
        visitor.userID =
            createReadyRole(core, visitor.guid, *core.switches.preparedRole, core.switches.isPreparedLady).userID;
        if (!core.switches.isPreparedForEvery)
            core.switches.preparedRole.reset();
    }
    const Value noRatingPrompts = Value::list();
    const Value storyTaps = Value::list(6, 6);
    // Positions in "info" count from 1, which makes the storyline flag the sixth, as
    // storylinePosition says. Inserting a value before it means changing that constant.
    Value answer{{"info", Value::list(int{visitor.userID != 0}, request.now(), noRatingPrompts, 1,
                                      int{takesNewRoles(core, visitor.area)}, newStorylineFlag(core), storyTaps)},
                 {"others", Value::list(wallClockText(request.now()))},
                 {"BBSConfig", Value::list()},
                 {"ChatTextLength", Value::list(chatTextLength)},
                 {"config", Value::list(collectionInterval)}};
    for (const auto& [key, value] : core.switches.entry) {
        // A key that is a number within the list replaces that position of "info": "4" sets the
        // fourth value. Any other key becomes a field of the answer, and so does "8", as the list
        // has seven values.
        if (const Amount position = Value(key).integerOr(0); position >= 1 && position <= answer["info"].size())
            element(answer.slot("info"), static_cast<int>(position)) = value;
        else
            answer.set(key, value);
    }
    return answer;
}

Value logIn(Core& core, Role& role, const Value& data)
{
    // A login brings the client's tables up to date, which midnight would not.
    core.readTables();
    renewSale(core);
    core.attend(role);
    // Must come before loginAnswer, which tells a first login by a count of 1.
    ++role.loginCount;
    // The command came in without a session, so a request bound to this role is built for the
    // answer and the hooks.
    Request request(core, &role, data);
    Value answer = loginAnswer(core, request);
    // The hooks get the finished answer and can change it; the session and version are set after
    // them.
    for (const auto& hook : core.registry.loginHooks)
        hook(request, answer);

    // One session to a role: a login elsewhere ends the earlier one.
    std::erase_if(core.sessions, [&](const auto& session) { return session.second == role.userID; });
    // The old sessions are erased first, since afterwards the new one would match the same user
    // and be removed with them.
    const std::string session = cipher::randomHex(16);
    core.sessions[session] = core.lastUserID = role.userID;
    answer.set("session", session);
    answer.set("ver_a", totalVersion(core));
    return answer;
}

Value registerRole(Core& core, Request& request)
{
    const Visitor visitor = visitorOf(core, request, true);
    const std::string name = request.text("nickName");
    const int figureID = request.integer("figureID");
    require(isChoosableFigure(figureID));
    require(visitor.userID == 0, "На этом сервере у вас уже есть персонаж");
    require(takesNewRoles(core, visitor.area), "Этот сервер не принимает новых игроков");
    // Only a refused name is turned into a status of 0 with its text, which the client gets as a
    // normal answer. The checks above stand outside the try, so their refusals leave this
    // function.
    try {
        requireFreeName(request, visitor.area.areaType, name,
                        isSkipMode(core) ? NameSource::madeUp : NameSource::typed);
    } catch (const Refusal& refusal) {
        return {{"status", Value::list(0, refusal.what())}};
    }
    Role& role = createRole(core, visitor.area.areaType, visitor.guid, name, figureID, Seed::everyRole);
    // Registration also logs the new role in, so the answer is a complete login answer with a
    // status of 1 added.
    Value answer = logIn(core, role, request.data);
    answer.set("status", Value::list(1, ""));
    return answer;
}

} // namespace

void registerRoleEntry(Core& core)
{
    Registry& registry = core.registry;
    registry.withoutSession(roleEntry::enterServer, [&core](Request& request) { return enterServer(core, request); });
    registry.withoutSession(roleEntry::registerRole, [&core](Request& request) { return registerRole(core, request); });
    registry.withoutSession(roleEntry::roleLogin, [&core](Request& request) {
        // The userID is 0 for a visitor without a role, the case that the message below is meant
        // for.
        Role* role = core.world.edit(visitorOf(core, request, true).userID);
        return logIn(core, required(role, "На этом сервере у вас нет персонажа"), request.data);
    });
    registry.amend(campaign::enter.code,
                   [&core](Request&, Value& answer) { answer.set("openStoryLine", newStorylineFlag(core)); });
    registry.on(roleEntry::serverFlag,
                [](Request& request) { request.role().guideID = request.integer("guideID", -1, 1000); });
    registry.on(roleEntry::readServerTime, [](Request& request) { return Value{{"dt", request.now()}}; });
    // The scene ids gathered here return to the client in the "lock" part of the login answer, so
    // it knows what has been announced.
    registry.on(roleEntry::report,
                [](Request& request) { request.role().announcedFeatures.insert(request.integer("sceneID", 1, 100)); });
}

} // namespace server
