// The alliance's landmarks: the members' servants build them by their attributes, the member whose build finishes
// one gets its items, and the head or a deputy claims its reward once for the alliance. Each servant builds once a
// day, the landmarks start again on the 1st of each month, and the simulated members build every morning.
#include "devserver/features/landmarks.hpp"
#include "devserver/features/allianceParts.hpp"

#include "rules/commands/landmarks.hpp"
#include "rules/landmarkRules.hpp"
#include "rules/servantRules.hpp"
#include "rules/tables/rows/famousBuildRow.hpp"

#include <chrono>

namespace server {
namespace {

constexpr int landmarkSortie = 6;
/// The simulated members build one after the other, an hour apart from four in the morning, each adding this share
/// of the first unbuilt landmark's need.
constexpr Seconds firstBuildHour = 4;
constexpr Amount simulatedShare = 40;
constexpr const char* outOfAlliance = "Вы больше не состоите в союзе";

struct LandmarkSorties {
    Sorties sorties;

    SAVED(sorties)
};

/// The month of a moment of game time, counted from the year 0, so that two moments of one month compare equal.
int monthOf(Seconds now)
{
    using namespace std::chrono;
    const year_month_day date{sys_days{2016y / January / 1} + days{now / secondsPerDay}};
    return static_cast<int>(date.year()) * 12 + static_cast<int>(static_cast<unsigned>(date.month()));
}

bool isSimulated(const Context& context, int userID)
{
    const Role* player = context.findPlayer(userID);
    return player && player->isSimulated();
}

Landmark& landmarkOf(AllianceLandmarks& landmarks, const FamousBuildRow& row)
{
    Landmark& landmark = landmarks.byID[row.famousBuildID];
    landmark.blood = row.famousBuildBlood;
    return landmark;
}

/// Adds a build and, for the one that finishes the landmark, makes its builder the finisher with its items.
void addBuild(const Context& context, Landmark& landmark, const FamousBuildRow& row, int userID, Amount value)
{
    LandmarkBuilder& builder = landmark.builders[userID];
    builder.added += value;
    builder.exp += row.famousBuildCareer;
    landmark.done += value;
    if (landmark.done >= row.famousBuildBlood) {
        landmark.finisherID = userID;
        context.as(userID).grant(row.finallyAward);
    }
}

/// The simulated members' builds of today, on the first landmark still unbuilt.
void buildBySimulated(const Context& context, const Alliance& alliance, AllianceLandmarks& landmarks)
{
    const Seconds dayStart = context.day() * secondsPerDay;
    for (std::size_t index = 0; index < alliance.members.size(); ++index) {
        const int userID = alliance.members[index].userID;
        const Seconds buildsAt = dayStart + (firstBuildHour + static_cast<Seconds>(index)) * secondsPerHour;
        if (context.now() < buildsAt || !isSimulated(context, userID) ||
            landmarks.simulatedDay[userID] == context.day())
            continue;
        landmarks.simulatedDay[userID] = context.day();
        for (const FamousBuildRow& row : context.table<FamousBuildRow>()) {
            Landmark& landmark = landmarkOf(landmarks, row);
            if (!landmark.isBuilt()) {
                addBuild(context, landmark, row, userID, std::max<Amount>(1, row.famousBuildBlood / simulatedShare));
                break;
            }
        }
    }
}

AllianceLandmarks& followed(const Context& context, const Alliance& alliance)
{
    AllianceLandmarks& landmarks = landmarksOf(context, alliance.allianceID);
    buildBySimulated(context, alliance, landmarks);
    return landmarks;
}

/// The player's alliance; a player who has left it is told so, and the client goes back to the hub.
Alliance& memberAlliance(const Request& request)
{
    Alliance* alliance = allianceOf(request, request.role().userID);
    if (!alliance)
        refuse(outOfAlliance, Stat::eventRefused);
    require(alliance->lv >= landmarkOpenLevel, fmt::format("Условие открытия: уровень союза {}", landmarkOpenLevel));
    return *alliance;
}

const FamousBuildRow& rowOf(const Request& request)
{
    return required(request.tables().find<FamousBuildRow>(request.integer("placeID")),
                    "Нет такой достопримечательности");
}

Value stateRow(const Landmark& landmark, int famousBuildID)
{
    return Value::list(famousBuildID, landmark.blood - landmark.done, landmark.isClaimed ? 1 : 0, landmark.receiver);
}

Value enter(Request& request)
{
    const Alliance& alliance = memberAlliance(request);
    AllianceLandmarks& landmarks = followed(request, alliance);
    Value info = Value::list();
    for (const auto& [famousBuildID, landmark] : landmarks.byID)
        if (landmark.done > 0)
            info.push(stateRow(landmark, famousBuildID));
    return {{"info", std::move(info)}, {"servant", request.today<LandmarkSorties>().sorties.rows()}};
}

/// A member who finishes the landmark just before the player's build reaches it: the build still counts as the
/// servant's, and brings its experience, but adds nothing.
void rivalFinishes(const Context& context, const Alliance& alliance, AllianceLandmarks& landmarks, Landmark& landmark,
                   const FamousBuildRow& row)
{
    landmarks.rival.reset();
    const auto rival = std::ranges::find_if(
        alliance.members, [&](const AllianceMember& member) { return isSimulated(context, member.userID); });
    require(rival != alliance.members.end(), "the alliance has no simulated member");
    addBuild(context, landmark, row, rival->userID, row.famousBuildBlood - landmark.done);
}

Value build(Request& request)
{
    const Alliance& alliance = memberAlliance(request);
    require(request.integer("allianceID") == alliance.allianceID, "Вы не состоите в этом союзе");
    const FamousBuildRow& row = rowOf(request);
    AllianceLandmarks& landmarks = followed(request, alliance);
    Landmark& landmark = landmarkOf(landmarks, row);
    const Servant& servant =
        request.today<LandmarkSorties>().sorties.send(request.role(), request.integer("servantID"));
    if (landmarks.rival && landmarks.rival->first == row.famousBuildID && !landmark.isBuilt()) {
        if (landmarks.rival->second <= 0)
            rivalFinishes(request, alliance, landmarks, landmark, row);
        else
            --landmarks.rival->second;
    }
    if (!landmark.isBuilt()) {
        const Amount value = landmarkRules::builderValue(
            ServantStats(request.tables(), request.role()).getAttrs(servant), row.famousBuildPrope);
        addBuild(request, landmark, row, request.role().userID, value);
    }
    request.grant(Resource::exp, row.famousBuildCareer);
    return {{"info", Value::list(landmark.blood - landmark.done, landmark.isBuilt() ? landmark.finisherID : 0, 0,
                                 row.famousBuildCareer)}};
}

Value contributions(Request& request)
{
    const Alliance& alliance = memberAlliance(request);
    const FamousBuildRow& row = rowOf(request);
    const Landmark& landmark = landmarkOf(followed(request, alliance), row);
    Value info = Value::list();
    for (const auto& [userID, builder] : landmark.builders) {
        const Role* player = request.findPlayer(userID);
        info.push(Value::list(userID, player ? player->nickName : "", builder.added, builder.exp));
    }
    const Role* finisher = landmark.isBuilt() ? request.findPlayer(landmark.finisherID) : nullptr;
    return {{"info", std::move(info)}, {"kill", finisher ? finisher->nickName : ""}};
}

Value claim(Request& request)
{
    const Alliance& alliance = memberAlliance(request);
    require(landmarkRules::mayClaim(ownMember(request).position),
            "Награду получают только глава союза и его заместители");
    const FamousBuildRow& row = rowOf(request);
    Landmark& landmark = landmarkOf(followed(request, alliance), row);
    require(landmark.isBuilt(), "Нет завершённых построек");
    if (landmark.isClaimed)
        return {{"rState", Value::list(0, landmark.receiver)}};
    landmark.isClaimed = true;
    landmark.receiver = request.role().nickName;
    request.grant(row.buildeAccAward);
    return {{"rState", Value::list(1, landmark.receiver)}};
}

/// The veteran's alliance has built its first landmark, whose reward waits, and its second, which its deputy has
/// claimed, and stands a third of the way up the third.
void seedVeteran(Context& context)
{
    const Alliance* alliance = allianceOf(context, context.role().userID);
    if (!alliance)
        return;
    AllianceLandmarks& landmarks = landmarksOf(context, alliance->allianceID);
    const Table<FamousBuildRow> rows = context.table<FamousBuildRow>();
    const auto builder = [&](std::size_t index) { return alliance->members.at(index).userID; };
    for (const int famousBuildID : {1, 2}) {
        const FamousBuildRow& row = rows.at(famousBuildID);
        Landmark& landmark = landmarkOf(landmarks, row);
        addBuild(context, landmark, row, builder(2), row.famousBuildBlood / 3);
        addBuild(context, landmark, row, builder(1), row.famousBuildBlood - landmark.done);
    }
    Landmark& claimed = landmarks.byID.at(2);
    claimed.isClaimed = true;
    claimed.receiver = context.player(builder(1)).nickName;
    const FamousBuildRow& third = rows.at(3);
    addBuild(context, landmarkOf(landmarks, third), third, builder(3), third.famousBuildBlood / 3);
}

/// `landmarkRival ID BUILDS`: after so many more of the role's builds on that landmark, a simulated member finishes
/// it just before the next one.
void setRival(Context& context, const Arguments& args)
{
    const Alliance& alliance = required(allianceOf(context, context.role().userID), "the role has no alliance");
    landmarksOf(context, alliance.allianceID).rival =
        std::pair(static_cast<int>(numberAt(args, 0)), static_cast<int>(numberAt(args, 1)));
}

/// `landmarkLeft ID AMOUNT`: the landmark of the role's alliance lacks only so much, or stands at 0, built by a
/// simulated member.
void setLeft(Context& context, const Arguments& args)
{
    const Alliance& alliance = required(allianceOf(context, context.role().userID), "the role has no alliance");
    const FamousBuildRow& row = context.table<FamousBuildRow>().at(static_cast<int>(numberAt(args, 0)));
    Landmark& landmark = landmarkOf(landmarksOf(context, alliance.allianceID), row);
    const auto builder = std::ranges::find_if(
        alliance.members, [&](const AllianceMember& member) { return isSimulated(context, member.userID); });
    require(builder != alliance.members.end(), "the alliance has no simulated member");
    const Amount added = row.famousBuildBlood - numberAt(args, 1) - landmark.done;
    require(added >= 0 && numberAt(args, 1) >= 0, "the landmark stands higher already");
    addBuild(context, landmark, row, builder->userID, added);
}

/// `landmarkClaim ID`: the alliance's head, or else a deputy, who is not the role, claims that landmark's reward.
void claimByOther(Context& context, const Arguments& args)
{
    const Alliance& alliance = required(allianceOf(context, context.role().userID), "the role has no alliance");
    const auto other = std::ranges::find_if(alliance.members, [&](const AllianceMember& member) {
        return member.userID != context.role().userID && landmarkRules::mayClaim(member.position);
    });
    require(other != alliance.members.end(), "nobody else may claim");
    Landmark& landmark = landmarksOf(context, alliance.allianceID).byID.at(static_cast<int>(numberAt(args, 0)));
    require(landmark.isBuilt() && !landmark.isClaimed, "the landmark is not waiting for its claim");
    landmark.isClaimed = true;
    landmark.receiver = context.player(other->userID).nickName;
}

} // namespace

AllianceLandmarks& landmarksOf(const Context& context, int allianceID)
{
    AllianceLandmarks& landmarks = context.world<LandmarkWorld>().byAlliance[allianceID];
    const int month = monthOf(context.now());
    if (landmarks.month != month) {
        landmarks.month = month;
        landmarks.byID.clear();
        landmarks.rival.reset();
    }
    return landmarks;
}

void registerLandmarks(Registry& registry)
{
    registry.open({"isOpenAllianceBuild", "isOpenAutoBuild"});
    registry.on(landmarks::enter, enter);
    registry.on(landmarks::build, build);
    registry.on(landmarks::contributions, contributions);
    registry.on(landmarks::claim, claim);
    registry.onRestoreServant(landmarkSortie, [](Request& request, int servantID) {
        request.today<LandmarkSorties>().sorties.restore(servantID);
    });
    registry.onSeed(Seed::veteran, seedVeteran);
    registry.control("landmarkRival", setRival);
    registry.control("landmarkClaim", claimByOther);
    registry.control("landmarkLeft", setLeft);
    // The player's honours from the landmark that the argument names, as its record gives them; none before his first
    // build there.
    registry.figure("landmarkHonours", [](const Context& context, const Arguments& args) -> std::optional<Amount> {
        const Alliance* alliance = allianceOf(context, context.role().userID);
        const auto* row = context.tables().find<FamousBuildRow>(static_cast<int>(numberAt(args, 0)));
        if (!alliance || !row)
            return std::nullopt;
        const Landmark& landmark = landmarkOf(followed(context, *alliance), *row);
        const auto own = landmark.builders.find(context.role().userID);
        return own == landmark.builders.end() ? std::nullopt : std::optional(own->second.exp);
    });
}

} // namespace server
