// The alliances of every server: who belongs to which, their levels, wealth, records and bosses. The alliance's own
// commands change them; the weekly battle, the war and the alliance rank events read them through here.
#pragma once

#include "devserver/core/context.hpp"
#include "rules/allianceRules.hpp"

#include <deque>

namespace server {

using allianceRules::RecordKind;

struct AllianceMember {
    int userID = 0;
    /// 1 the head to 4 a plain member.
    int position = 4;
    Seconds joinTime = 0;
    /// The last time he opened the alliance's screen.
    Seconds lastEntry = 0;
    /// Today's construction, valid on `buildDay` only.
    int buildID = 0;
    int buildDay = -1;

    SAVED(userID, position, joinTime, lastEntry, buildID, buildDay)
};

/// One line of the alliance's record: [type, arguments, time], newest first.
struct AllianceRecord {
    int type = 0;
    Value args;
    Seconds time = 0;

    SAVED(type, args, time)
};

/// A boss instance as it stands today.
struct AllianceBossFight {
    /// 0 asleep, 1 awake, 2 defeated, 3 escaped.
    int state = 0;
    Amount health = 0;
    std::string killer;
    /// Newest first: [0, nickname, servantID, 0, damage, time].
    std::deque<Value> log;
    /// Per member: the damage dealt and the contribution earned.
    std::map<int, std::pair<Amount, Amount>> damage;
    Seconds wokeAt = 0;
    /// The blows that the simulated members have struck since.
    int botHits = 0;

    SAVED(state, health, killer, log, damage, wokeAt, botHits)
};

struct Alliance {
    int allianceID = 0;
    int areaType = 0;
    std::string name;
    int lv = 1;
    Amount exp = 0;
    Amount wealth = 0;
    /// The texts are kept as they were sent, with the player's reserved characters escaped.
    std::string notice;
    std::string declaration;
    std::string vx;
    std::string qq;
    bool isRandom = false;
    /// The head first.
    std::vector<AllianceMember> members;
    std::vector<int> applicants;
    std::deque<AllianceRecord> records;
    /// The instances of `bossDay`, by bossLV.
    int bossDay = -1;
    std::map<int, AllianceBossFight> bosses;
    /// What each member has recharged while the recharge event runs, and who has claimed each class, when.
    std::map<int, Amount> recharged;
    std::map<int, std::vector<std::pair<int, Seconds>>> receivers;
    /// Of the password that the head may set, salted with the alliance's id; empty while none is set.
    std::string passwordDigest;

    SAVED(allianceID, areaType, name, lv, exp, wealth, notice, declaration, vx, qq, isRandom, members, applicants,
          records, bossDay, bosses, recharged, receivers, passwordDigest)

    AllianceMember* member(int userID);
    const AllianceMember* member(int userID) const;
    const AllianceMember& head() const { return members.front(); }
    int count(int position) const;
};

struct Alliances {
    std::map<int, Alliance> byID;
    bool isSeeded = false;
    /// The last id given, so that a disbanded alliance's id is never given again.
    int lastID = 0;

    SAVED(byID, isSeeded, lastID)
};

/// Every alliance of every server; the simulated ones are founded on first use.
std::map<int, Alliance>& alliances(const Context& context);
/// A new alliance of that server, with its id; nobody in it yet.
Alliance& newAlliance(const Context& context, int areaType, std::string name);
/// The alliance of a player; null without one.
Alliance* allianceOf(const Context& context, int userID);
/// An alliance's part of an event's ranking: the sum of its members' scores.
struct AllianceTotal {
    const Alliance* alliance = nullptr;
    Amount score = 0;
};
/// The alliances of the ranked players, the best first.
std::vector<AllianceTotal> alliancesByScore(const Context& context,
                                            const std::vector<std::pair<const Role*, Amount>>& players);
/// The member's own `Holdings::alliance` follows his alliance: id, name, position, the alliance's experience and
/// wealth.
void standingFollows(const Context& context, const Alliance& alliance, int userID);
/// Grants `awards` to the role. The alliance's experience and wealth among them go to the alliance itself, which every
/// member's copy then follows.
Value grantWithAlliance(const Context& context, Alliance& alliance, const Awards& awards);
/// The same for the role's own alliance; without one, only the role's own figures change.
Value grantWithAlliance(const Context& context, const Awards& awards);
/// Adds a line to the record; `args` as the client reads them for its type.
void addRecord(Alliance& alliance, const Context& context, RecordKind kind, Value args);
/// Adds experience, and levels up as far as it reaches.
void gainExp(Alliance& alliance, const Context& context, Amount exp);

} // namespace server
