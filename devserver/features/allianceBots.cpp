// The simulated members: they build, fight the bosses that are awake and take the decisions of a head when a control
// asks them to, so that every alliance screen can be played alone.
#include "devserver/features/allianceParts.hpp"

#include "rules/allianceRules.hpp"
#include "rules/servantRules.hpp"
#include "rules/tables/rows/allianceBossRow.hpp"
#include "rules/tables/rows/allianceBuildRow.hpp"
#include "rules/tables/rows/servantRow.hpp"

namespace server {
namespace {

/// The simulated members build in turn, one an hour from three in the morning, each the cheapest kinds in turn.
constexpr Seconds firstBuildHour = 3;
constexpr int goldBuilds = 3;
/// They strike an awake boss once an hour each, a twentieth of its health, and leave the last tenth to the players.
constexpr Amount botBlowShare = 20;
constexpr Amount leftToPlayers = 10;

bool isSimulated(const Context& context, int userID)
{
    return context.player(userID).isSimulated();
}

void buildBySimulated(const Context& context, Alliance& alliance)
{
    const Seconds dayStart = context.day() * secondsPerDay;
    for (std::size_t index = 0; index < alliance.members.size(); ++index) {
        AllianceMember& member = alliance.members[index];
        const Seconds buildsAt = dayStart + (firstBuildHour + static_cast<Seconds>(index)) * secondsPerHour;
        if (member.buildDay != context.day() && context.now() >= buildsAt && isSimulated(context, member.userID) &&
            buildsAt - member.joinTime >= buildProtectHours * secondsPerHour) {
            // A simulated member who builds has looked in that day.
            member.lastEntry = buildsAt;
            buildFor(context, alliance, member, static_cast<int>(index) % goldBuilds + 1);
        }
    }
}

/// The servant a simulated member sends, so that the fight log names one: always the same for the same member.
int servantOfSimulated(const Context& context, int userID)
{
    const std::vector<ServantRow>& servants = context.table<ServantRow>().rows();
    return servants.empty() ? 0 : servants[static_cast<std::size_t>(userID) % servants.size()].servantID;
}

void fightBySimulated(const Context& context, Alliance& alliance)
{
    std::vector<int> fighters;
    for (const AllianceMember& member : alliance.members)
        if (isSimulated(context, member.userID))
            fighters.push_back(member.userID);
    if (fighters.empty())
        return;
    for (auto& [bossLV, boss] : alliance.bosses) {
        const AllianceBossRow* row = context.tables().find<AllianceBossRow>(bossLV);
        if (boss.state != 1 || !row || bossLV == allianceRules::eliteBossLV)
            continue;
        const auto due = static_cast<int>((context.now() - boss.wokeAt) / secondsPerHour) * std::ssize(fighters);
        const Amount blow = row->maxBlood / botBlowShare;
        while (boss.botHits < due && boss.health - blow > row->maxBlood / leftToPlayers) {
            const int fighter = fighters[static_cast<std::size_t>(boss.botHits) % fighters.size()];
            ++boss.botHits;
            strike(context, alliance, *row, fighter, servantOfSimulated(context, fighter), blow);
        }
    }
}

/// The alliance of the player who sent the last request, whose head must be simulated.
Alliance& withSimulatedHead(Context& context)
{
    Alliance& alliance = required(allianceOf(context, context.role().userID), "the role is in no alliance");
    require(isSimulated(context, alliance.head().userID), "the alliance's head is the role itself");
    return alliance;
}

const Role& head(const Context& context, const Alliance& alliance)
{
    return context.player(alliance.head().userID);
}

/// `allianceApplicants COUNT`: so many simulated players of the server apply to the role's alliance.
void bringApplicants(Context& context, const Arguments& args)
{
    Alliance& alliance = required(allianceOf(context, context.role().userID), "the role is in no alliance");
    auto count = numberAt(args, 0);
    for (const Role* player : context.players(context.role().areaType))
        if (count > 0 && player->isSimulated() && player->alliance.allianceID == 0 &&
            std::ranges::count(alliance.applicants, player->userID) == 0) {
            alliance.applicants.push_back(player->userID);
            --count;
        }
}

/// `allianceHead accept|expel|appoint POSITION|disband`: the simulated head of the role's alliance, or of the
/// alliance that it has applied to, decides about the role.
void decideAsHead(Context& context, const Arguments& args)
{
    require(!args.empty(), "accept, expel, appoint or disband");
    const int userID = context.role().userID;
    if (args[0] == "accept") {
        const auto& appliedTo = context.role().states.get<AllianceLife>().appliedTo;
        require(!appliedTo.empty(), "the role has applied nowhere");
        Alliance& alliance = alliances(context).at(*appliedTo.begin());
        admit(context, alliance, userID);
        tell(context, userID, Value::list(static_cast<int>(MemberNotice::admitted), Value::list()));
        return;
    }
    Alliance& alliance = withSimulatedHead(context);
    const std::string headName = head(context, alliance).nickName;
    if (args[0] == "expel") {
        dismiss(context, alliance, userID,
                Value::list(static_cast<int>(MemberNotice::expelled), Value::list(headName)));
        addRecord(alliance, context, RecordKind::expelled, Value::list(headName, 0, context.role().nickName));
    } else if (args[0] == "appoint") {
        const auto position = static_cast<int>(numberAt(args, 1));
        required(alliance.member(userID)).position = position;
        standingFollows(context, alliance, userID);
        addRecord(alliance, context, RecordKind::appointed,
                  Value::list(context.role().nickName, position, headName, 1));
        tell(context, userID, Value::list(static_cast<int>(MemberNotice::appointed), Value::list(position)));
    } else if (args[0] == "disband") {
        const std::vector<AllianceMember> members = alliance.members;
        const std::string name = alliance.name;
        for (const AllianceMember& member : members)
            dismiss(context, alliance, member.userID,
                    Value::list(static_cast<int>(MemberNotice::disbanded), Value::list(headName, name)));
        alliances(context).erase(alliance.allianceID);
    } else {
        require(false, "accept, expel, appoint or disband");
    }
}

/// `allianceKill`: simulated members strike the last blow at every awake ordinary boss of the role's alliance.
void killFirst(Context& context, const Arguments&)
{
    Alliance& alliance = required(allianceOf(context, context.role().userID), "the role is in no alliance");
    newBossDay(context, alliance);
    const auto fighter = std::ranges::find_if(
        alliance.members, [&](const AllianceMember& member) { return isSimulated(context, member.userID); });
    require(fighter != alliance.members.end(), "the alliance has no simulated member");
    int killed = 0;
    for (auto& [bossLV, boss] : alliance.bosses)
        if (boss.state == 1 && bossLV != allianceRules::eliteBossLV) {
            strike(context, alliance, context.table<AllianceBossRow>().at(bossLV), fighter->userID,
                   servantOfSimulated(context, fighter->userID), boss.health);
            ++killed;
        }
    require(killed > 0, "no boss is awake");
}

/// `allianceWake`: the role's alliance wakes every ordinary instance that its level opens, for nothing.
void wakeAll(Context& context, const Arguments&)
{
    Alliance& alliance = required(allianceOf(context, context.role().userID), "the role is in no alliance");
    newBossDay(context, alliance);
    for (const AllianceBossRow& row : context.table<AllianceBossRow>())
        if (row.bossLV != allianceRules::eliteBossLV && row.openLV <= alliance.lv &&
            alliance.bosses[row.bossLV].state == 0)
            alliance.bosses[row.bossLV] = {.state = 1, .health = row.maxBlood, .wokeAt = context.now()};
}

/// `allianceOpen`: the first simulated alliance of the role's server with room opens its free entry.
void openFreeEntry(Context& context, const Arguments&)
{
    for (auto& [allianceID, alliance] : alliances(context))
        if (alliance.areaType == context.role().areaType && !alliance.isRandom &&
            static_cast<int>(alliance.members.size()) < memberLimit(context, alliance) &&
            isSimulated(context, alliance.head().userID)) {
            alliance.isRandom = true;
            addRecord(alliance, context, RecordKind::freeEntry, Value::list(head(context, alliance).nickName, "1"));
            return;
        }
    require(false, "no alliance has room");
}

/// `allianceExp AMOUNT`: the role's alliance gains so much experience, and the levels that it reaches.
void gainByHand(Context& context, const Arguments& args)
{
    Alliance& alliance = required(allianceOf(context, context.role().userID), "the role is in no alliance");
    gainExp(alliance, context, numberAt(args, 0));
    for (const AllianceMember& member : alliance.members)
        standingFollows(context, alliance, member.userID);
}

} // namespace

void followTime(const Context& context, Alliance& alliance)
{
    markEscapes(context, alliance);
    buildBySimulated(context, alliance);
    fightBySimulated(context, alliance);
    rechargeOfSimulated(context, alliance);
    passHeadship(context, alliance);
}

void registerAllianceBots(Registry& registry)
{
    registry.control("allianceApplicants", bringApplicants);
    registry.control("allianceHead", decideAsHead);
    registry.control("allianceKill", killFirst);
    registry.control("allianceWake", wakeAll);
    registry.control("allianceExp", gainByHand);
    registry.control("allianceOpen", openFreeEntry);
}

} // namespace server
