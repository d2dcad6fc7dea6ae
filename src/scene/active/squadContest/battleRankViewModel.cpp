/*
 * Keeps the state behind the contest's screen, sends its requests and turns the answers into that
 * state. Entering has to come first: it sets the activity type and area that every request
 * carries, then fills the squad, rankings, eligibility and claim flags from one answer. Later
 * answers that bring a squad set the leader's ID, area and name before handing over the member
 * list, because the list is ordered by that leader. Phase, texts and award state are not stored
 * but worked out on demand from the configuration rows, the clock and the places last received.
 */
#include "scene/active/squadContest/battleRankViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/squadContest.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"
#include "scene/active/crossRank/api.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace squadContest {
namespace {

// Key of the activity time row whose details are searched for the entry of this contest's activity
// type.
constexpr int crossServerGroup = 9;
/// By activity type: [the forming end of the contest it describes, {player key: the squad key last seen, or ""}].
constexpr StoredKey battleRankStat{Shelf::data, "battleRankStat"};
// How long one squad stays closed to a repeated application, counted from the stamp that
// isRefreshOver keeps.
constexpr Seconds reapplyDelay = 15;
// Subtracted from the activity type to get a row of the texts below: 405 gives the first row, 406
// the second and 407 the third.
constexpr int instituteOffset = 404;
// One row per institute: the name of its points, the contest's title and the institute's name.
// getText returns them in this order and its callers unpack them by position.
constexpr std::array<std::array<std::string_view, 3>, 3> texts = {{
    {"Опыт знаний", "Соревнование института культуры", "Институт культуры"},
    {"Почёт", "Соревнование института политики", "Институт политики"},
    {"Богатство союза", "Соревнование института торговли", "Институт торговли"},
}};

// Reads a member from a list whose positions count from 1. Only the user ID is read without a
// fallback; the other fields take a default when absent. reqCreate builds a row in this same
// layout by hand, so a change of positions here must be made there too.
eventKit::SquadMemberRow memberFrom(const Value& row)
{
    return {.userID = row.at(1).integer(),
            .nickName = row.at(3).textOr(),
            .figureID = row.at(4).int32Or(1),
            .officeLV = row.at(5).int32Or(1),
            .honorID = row.at(6).int32Or(0),
            .score = row.at(8).integerOr(0),
            .areaType = row.at(2).int32Or(0),
            .influence = row.at(7).integerOr(0)};
}

// Anything but a number means the player or squad has no place, which is kept apart from a numeric
// place.
std::optional<int> placeOf(const Value& value)
{
    if (!value.isNumber())
        return std::nullopt;
    return value.int32();
}

// ID first, then area, with nothing between: user 1234 in area 5 gives "12345". getChange builds
// the squad's key from its leader in the same order, and the two being equal is how it knows that
// the player leads the squad, so both formats must change together.
std::string playerKey()
{
    return fmt::format("{}{}", userModel().userID, crossServer::loginArea());
}

} // namespace

// The leader's ID and area together identify the squad in later requests. The order field serves
// only to break ties of influence in inquire.
TeamListRow TeamListRow::from(const Value& row)
{
    return {.leaderID = row.at(1).integer(),
            .leaderArea = row.at(2).int32(),
            .leaderName = row.at(3).textOr(),
            .name = row.at(4).textOr(),
            .members = row.at(5).int32Or(0),
            .influence = row.at(6).integerOr(0),
            .order = row.at(8).int32Or(0)};
}

// One layout serves both rankings, the players' and the squads'; a missing user ID becomes 0.
ContestRankRow ContestRankRow::from(const Value& row)
{
    return {.areaType = row.at(1).int32Or(0),
            .name = row.at(2).textOr(),
            .points = row.at(4).integerOr(0),
            .userID = row.at(5).integerOr(0)};
}

// Hands the contest's commands and answer formats to the shared squad model, which runs creating,
// leaving, expelling and applications through them. The code texts pair with joinedCode: code 0 is
// the answer that counts as accepted, the others only explain a refusal.
BattleRankViewModel::BattleRankViewModel()
    : SquadModel({.commands = {.create = squadContest::create,
                               .leave = squadContest::leave,
                               .remove = squadContest::kick,
                               .dissolve = squadContest::dissolve,
                               .applications = squadContest::listApplications,
                               .accept = squadContest::accept,
                               .reject = squadContest::reject,
                               .switchRandom = squadContest::switchRandomJoin},
                  .identity =
                      [this](Value& fields) {
                          // The shared model's own requests get the same common fields as those
                          // sent from here. The command is skipped because the request is built
                          // with an empty one, which would otherwise overwrite the command already
                          // set.
                          const Value common = request("");
                          for (const auto& [key, value] : common.fields())
                              if (key != "cmd")
                                  fields.set(key, value);
                      },
                  .isNamedByServer = true,
                  .acceptAnswer = eventKit::AcceptAnswer::code,
                  .acceptCodeTexts = {{0, "Вы приняты!"},
                                      {1, "Этот игрок уже в отряде"},
                                      {2, "Игрок не состоит в союзе и не может вступить в отряд"}},
                  .joinedCode = 0,
                  .notANumber = "Такого отряда нет",
                  .memberFrom = &memberFrom,
                  .applicationsKey = "list",
                  .applicantPrefix = "req",
                  .memberPrefix = "req"})
{
}

// The squad's fields are added only while the player is in one, so a request without them comes
// from a player with no squad. They are read at the moment of the call, so the leader's ID and
// area must be up to date by then.
Value BattleRankViewModel::request(std::string_view cmd) const
{
    Value fields = crossServer::eventRequest(cmd, areaID, activeType);
    fields.set("userID", userModel().userID);
    fields.set("figureID", userModel().figureID);
    if (teamLeaderID > 0) {
        fields.set("teamUserID", teamLeaderID);
        fields.set("teamAreaType", teamLeaderArea);
    }
    return fields;
}

// The handler holds its own copy of createScene, so it does not reach back into the view model
// when the answer arrives.
CallOptions BattleRankViewModel::squadCallOptions() const
{
    // A -7 shows its text and enters the contest anew, leaving and expelling included: the server refuses them with it
    // once the forming is over, and the squad stays as the server keeps it.
    return {.errFunc =
                [createScene = createScene](const Value& answer) {
                    gUI::holdBack(gUI::showTextOption({.text = answer["msg"].textOr(),
                                                       .showType = gUI::ShowType::okAlone,
                                                       .fontSize = 30,
                                                       .okListener = createScene}));
                },
            .minus7 = OtherStat::ownRefusalAlone};
}

// The caller's fields are laid over the common ones and win where the names meet. That is how
// reqSquadOf and reqTeamApplytwo name another squad's leader even when request has already put in
// the player's own.
void BattleRankViewModel::send(std::string_view cmd, Value fields, Callback<const Value&> onAnswer)
{
    Value data = request(cmd);
    for (const auto& [key, value] : fields.fields())
        data.set(key, value);
    call(std::move(data), std::move(onAnswer), squadCallOptions());
}

// The activity type comes first, since the server address, the area row and the request all depend
// on it. The area is looked up before the call because request sends it. onEntered runs only after
// the answer has been stored.
void BattleRankViewModel::reqEnter(Callback<> onEntered)
{
    activeType = params<crossRank::ContestParams>().activeType;
    crossServer::useAddressOf(activeType);
    if (const MultiAreaConfigRow* row = serverData().table<MultiAreaConfigRow>().find(activeType))
        areaID = row->areaID;
    call(request(squadContest::enter.code), [=, this](const Value& answer) {
        mappingEnter(answer);
        onEntered();
    });
}

// Rebuilds the state from the entry answer. A configuration row that is not found leaves the
// earlier value in place. The leader's fields must be set before takeMembers, and the members
// before getCountScore.
void BattleRankViewModel::mappingEnter(const Value& answer)
{
    const Value& info = answer["info"];
    std::vector<ContestRankRow> people = answer["rank"].map(&ContestRankRow::from);
    std::vector<ContestRankRow> squads = answer["rankteam"].map(&ContestRankRow::from);
    if (const BattleRankConfigRow* row = serverData().table<BattleRankConfigRow>().find(activeType))
        config = *row;
    if (const MultiAreaConfigRow* row = serverData().table<MultiAreaConfigRow>().find(activeType))
        areaID = row->areaID;
    if (const ActiveTimeRow* group = serverData().table<ActiveTimeRow>().find(crossServerGroup))
        for (const ActiveTimeDetail& detail : group->activeDetail)
            if (detail.smallType == activeType)
                timeConfig = detail;
    // Too low an office is tested first, so such a player is an observer even if he also lacks an
    // alliance. The alliance matters only in contests whose configuration asks for one.
    if (userModel().officeLV < userModel().battlefieldOfficeLv)
        isPlayer = Eligibility::observer;
    else
        isPlayer =
            config.isAli && userModel().alliance.allianceID == 0 ? Eligibility::needsAlliance : Eligibility::player;
    teamLeaderID = info.at(1).integerOr(0);
    teamLeaderArea = info.at(2).int32Or(0);
    teamName = info.at(3).textOr();
    hasApplications = info.at(4).int32Or(0) > 0;
    isRandom = info.at(5).int32Or(0) == 1;
    isPersonalClaimed = info.at(6).at(3).int32Or(0) == 1;
    isSquadClaimed = info.at(6).at(4).int32Or(0) == 1;
    takeMembers(answer["team"]);
    tPerSonFive = std::move(people);
    tTeamFive = std::move(squads);
    maxMember = config.limitNum;
    // Only the first entry of the creation cost is used, and an empty list means that creating is
    // free.
    createCost = config.createUse.empty() ? 0 : config.createUse.front().amount;
    getCountScore();
}

// Replaces the members and rebuilds the squad header from the leader fields, which the caller must
// have set already. The header depends on the leader's ID alone, not on the list: an ID of 0
// clears it, so a player without a squad has none.
void BattleRankViewModel::takeMembers(const Value& list)
{
    squadMembers = list.map(&memberFrom);
    // The leader first.
    const auto leader = std::ranges::find_if(squadMembers, [&](const eventKit::SquadMemberRow& row) {
        return row.userID == teamLeaderID && row.areaType == teamLeaderArea;
    });
    // Moves the leader to the front and keeps the others in order: A, B, L, C becomes L, A, B, C.
    // Without a match the list stays as sent, and the check also keeps leader + 1 from stepping
    // past the end.
    if (leader != squadMembers.end())
        std::rotate(squadMembers.begin(), leader, leader + 1);
    if (teamLeaderID > 0)
        squad = eventKit::SquadHeader{.name = teamName, .captainID = teamLeaderID};
    else
        squad.reset();
}

// Sums the members' points, so 100, 250 and 50 give 400, and picks out the player's own by ID and
// area together. If he is not in the list, ownScore keeps its value. reqRankList later replaces
// both numbers with the server's.
void BattleRankViewModel::getCountScore()
{
    squadScore = 0;
    for (const auto& member : squadMembers) {
        squadScore += member.score;
        if (member.userID == userModel().userID && member.areaType == crossServer::loginArea())
            ownScore = member.score;
    }
}

// A name that inputLimit turns down ends the attempt here: nothing is sent and onDone is not
// called.
void BattleRankViewModel::reqCreate(const std::string& typed, bool isPublic, Callback<> onDone)
{
    const auto cleaned = numlib::inputLimit(typed, {.isRequired = true});
    if (!cleaned)
        return;
    reqCreateTeam(*cleaned, isPublic, [=, this] {
        teamLeaderID = userModel().userID;
        teamLeaderArea = crossServer::loginArea();
        teamName = *cleaned;
        // The new squad is filled in locally with the player as its only member. The values follow
        // the positions memberFrom reads: influence is seventh and the score, 0 at the start,
        // eighth.
        takeMembers(Value::list(Value::list(userModel().userID, crossServer::loginArea(), userModel().nickName,
                                            userModel().figureID, userModel().officeLV, userModel().honorID,
                                            player::servantStats().getPlayerAttrs().total(), 0)));
        onDone();
    });
}

// The answer names the squad the player was put into, and its members come under "list" rather
// than the "team" used on entering.
void BattleRankViewModel::reqRandomJoin(Callback<> onDone)
{
    send(squadContest::randomApply.code, Value::record(), [=, this](const Value& answer) {
        const Value& info = answer["info"];
        teamLeaderID = info.at(1).integerOr(0);
        teamLeaderArea = info.at(2).int32Or(0);
        teamName = info.at(3).textOr();
        takeMembers(answer["list"]);
        onDone();
    });
}

void BattleRankViewModel::inquire(Callback<> onDone)
{
    send(squadContest::inquire.code, Value::record(), [=, this](const Value& answer) {
        openSquads = answer["teamlist"].map(&TeamListRow::from);
        // Strongest squads first; equal influence falls back to the lower order number. Influences
        // 500, 900, 500 with orders 2, 3, 1 are shown as 900, then 500 with order 1, then 500 with
        // order 2.
        std::ranges::stable_sort(openSquads, [](const TeamListRow& a, const TeamListRow& b) {
            return a.influence != b.influence ? a.influence > b.influence : a.order < b.order;
        });
        onDone();
    });
}

void BattleRankViewModel::reqSquadOf(int areaType, std::int64_t leaderID, Callback<> onDone)
{
    send(squadContest::captain.code, {{"teamUserID", leaderID}, {"teamAreaType", areaType}},
         [=, this](const Value& answer) {
             // The whole record is replaced, so a leader found by an earlier search does not
             // linger when the new list lacks the one asked for.
             found = {.name = answer["info"].at(1).textOr(), .members = answer["list"].map(&memberFrom)};
             for (const auto& member : found.members)
                 if (member.userID == leaderID && member.areaType == areaType)
                     found.leader = member;
             onDone();
         });
}

// A non-empty member list in the answer means the player is in the squad at once, and the state
// changes as on joining. An empty one leaves his own squad fields alone and starts the delay
// before he can apply there again. onDone is told which of the two happened.
void BattleRankViewModel::reqTeamApplytwo(int areaType, std::int64_t leaderID, const std::string& name,
                                          Callback<bool> onDone)
{
    send(squadContest::apply.code, {{"teamUserID", leaderID}, {"teamAreaType", areaType}},
         [=, this](const Value& answer) {
             const bool hasJoined = answer["list"].size() > 0;
             if (hasJoined) {
                 teamLeaderID = leaderID;
                 teamLeaderArea = areaType;
                 teamName = name;
                 takeMembers(answer["list"]);
             } else {
                 // Remembered on the answer, so that a card closed before its stamp lands still holds back a second
                 // one.
                 isRefreshOver(areaType, leaderID, true);
             }
             onDone(hasJoined);
         });
}

void BattleRankViewModel::reqRankList(bool isTeamRank, Callback<> onDone)
{
    send(squadContest::rankList.code, {{"isTeamRank", isTeamRank ? 1 : 0}}, [=, this](const Value& answer) {
        std::vector<ContestRankRow> rows = answer["rank"].map(&ContestRankRow::from);
        // The leading rows are copied before the full list is moved away below, as rows must not
        // be read after that. The minimum covers short rankings: three rows give three, none gives
        // an empty list.
        const std::vector<ContestRankRow> five(rows.begin(),
                                               rows.begin() + std::min<std::ptrdiff_t>(5, std::ssize(rows)));
        if (isTeamRank) {
            tTeamData = std::move(rows);
            tTeamFive = five;
            teamRank = placeOf(answer["info"].at(1));
            squadScore = answer["info"].at(2).integerOr(0);
        } else {
            tPersonData = std::move(rows);
            tPerSonFive = five;
            ownPlace = placeOf(answer["info"].at(1));
            ownScore = answer["info"].at(2).integerOr(0);
        }
        onDone();
    });
}

void BattleRankViewModel::reqAwardList(Callback<> onDone)
{
    send(squadContest::awardList.code, Value::record(), [=, this](const Value& answer) {
        // Both places are replaced together or not at all; an answer lacking either keeps the ones
        // already known.
        if (answer["info"].at(1).isPresent() && answer["info"].at(2).isPresent()) {
            ownPlace = placeOf(answer["info"].at(1));
            teamRank = placeOf(answer["info"].at(2));
        }
        onDone();
    });
}

// The award is credited and the tab marked as claimed only once the answer arrives, before onDone,
// so a view that redraws there already sees the claimed state.
void BattleRankViewModel::reqGetAtListAward(bool isSquad, Callback<int, const Awards&> onDone)
{
    send(squadContest::claim.code, {{"rewardType", isSquad ? 1 : 2}}, [=, this](const Value& answer) {
        const Awards awards = awardsFrom(answer["info"].at(2));
        userModel().award(awards);
        (isSquad ? isSquadClaimed : isPersonalClaimed) = true;
        onDone(answer["info"].at(1).int32Or(0), awards);
    });
}

// Worked out from the clock at each call, so the phase can change between two calls without any
// request.
Phase BattleRankViewModel::getStatus() const
{
    return phaseOf(timeConfig, config.teamTime, timelib::getCurTime());
}

std::array<std::string, 3> BattleRankViewModel::getText() const
{
    // The clamp keeps the index inside the table whatever the type: 406 gives 2 and so index 1,
    // while anything below 405 shows the first row and anything above 407 the last.
    const auto& row = texts.at(static_cast<std::size_t>(std::clamp(activeType - instituteOffset, 1, 3)) - 1);
    return {std::string(row[0]), std::string(row[1]), std::string(row[2])};
}

// The phase is tested before eligibility: once forming is over, everyone without a squad gets the
// same two lines, whatever his office.
std::vector<std::string> BattleRankViewModel::getTextCond() const
{
    if (getStatus() != Phase::forming)
        return {"Вы не состоите в отряде.", "В событии участвуют только отряды"};
    if (isPlayer == Eligibility::observer)
        return {"Для участия нужна должность «" + player::getOfficeName(userModel().battlefieldOfficeLv) + "»"};
    return {"Для участия в событии вступите в отряд"};
}

std::vector<std::pair<std::string, std::string>> BattleRankViewModel::getActiveDetailsText() const
{
    const auto [points, title, institute] = getText();
    std::vector<std::string> rules = {
        "Игроки, открывшие столицу, могут создать отряд; игроки без отряда могут только наблюдать.",
        "Отряды формируются свободно на этапе формирования; после него нельзя создать отряд, вступить в него или "
        "покинуть его, а глава не может распустить отряд или исключить участников."};
    if (config.isAli)
        rules.push_back("Игроки вне союза не могут создавать отряды и вступать в них.");
    rules.push_back(points + ", полученные участниками в столице, учитываются в личных достижениях и в достижениях "
                             "отряда, по которым выдаются награды.");
    rules.push_back("Награды получают в назначенное время после события; затем они сгорают.");
    rules.push_back("При равных достижениях выше стоит тот, кто набрал их раньше.");
    if (config.isAli)
        rules.push_back("Во время события доход " + institute + " не зависит от членства игрока в союзе.");
    // Numbering comes last because two rules appear only in alliance contests. The list therefore
    // runs without gaps, from 1 to 5 or from 1 to 7.
    std::vector<std::pair<std::string, std::string>> numbered;
    for (std::size_t i = 0; i < rules.size(); ++i)
        numbered.emplace_back(fmt::format("{}.", i + 1), rules[i]);
    return numbered;
}

// Finds the award band for the place last received, so it follows reqRankList and reqAwardList.
// Nothing is returned for the personal award when the area has no row.
std::optional<std::pair<int, Awards>> BattleRankViewModel::getMyRankTypeAndAward(bool isSquad) const
{
    if (isSquad) {
        const auto* row = serverData().table<MultiTeamPositionRankAwardRow>().find(areaID);
        RankBands bands;
        // Squad awards depend on the position. The comparison keeps the bands of position 1 for
        // the leader and all other bands for a member, so the same squad place can give the two
        // different awards.
        if (row)
            for (const TeamRankBand& band : row->rankDetail)
                if ((band.positionId == 1) == isLeader())
                    bands.push_back({band.min, band.max, band.rewardFormat});
        return bandOf(bands, teamRank);
    }
    const auto* row = serverData().table<MultiPerPositionRankAwardRow>().find(areaID);
    return row ? bandOf(row->rankDetail, ownPlace) : std::nullopt;
}

crossServer::RankState BattleRankViewModel::rankState(bool isSquad) const
{
    // Claimed is tested first, since the place still falls into its band after the award has been
    // taken.
    if (isSquad ? isSquadClaimed : isPersonalClaimed)
        return crossServer::RankState::claimed;
    return getMyRankTypeAndAward(isSquad) ? crossServer::RankState::claimable : crossServer::RankState::unavailable;
}

// Tells whether the player may apply to this squad again, and stamps the time only when asked to
// record. A stamp made at 100 blocks up to and including 115 and lets go at 116. A blocked call
// returns before the stamp, so repeated tries do not lengthen the wait.
bool BattleRankViewModel::isRefreshOver(int areaType, std::int64_t leaderID, bool isRecord)
{
    const std::string key = fmt::format("{}{}", areaType, leaderID);
    const Seconds now = timelib::getCurTime();
    const auto found = tTeamTimeRecord.find(key);
    if (found != tTeamTimeRecord.end() && found->second >= now - reapplyDelay)
        return false;
    if (isRecord)
        tTeamTimeRecord[key] = now;
    return true;
}

// ID and area must both match, as everywhere here that a player is identified.
bool BattleRankViewModel::isLeader() const
{
    return teamLeaderID == userModel().userID && teamLeaderArea == crossServer::loginArea();
}

// Compares the current squad with the one stored at the last call and stores the new one, so each
// change is reported once and a second call gives none.
Change BattleRankViewModel::getChange()
{
    // The memo of the squad last seen, kept across visits and started afresh for each contest.
    Value all = storageData().get(battleRankStat);
    if (!all.isRecord())
        all = Value::record();
    Value memo = all[std::to_string(activeType)];
    // The forming end marks which contest the memo belongs to. A different one discards the stored
    // squads, so a squad from an earlier contest is not reported as lost.
    if (!memo.isList() || memo.at(1).integerOr(-1) != formingEnd())
        memo = Value::list(formingEnd(), Value::record());
    const std::string mine = playerKey();
    const std::string squad = isInSquad() ? fmt::format("{}{}", teamLeaderID, teamLeaderArea) : std::string();
    Value seen = memo.at(2);
    const std::string before = seen[mine].textOr();
    Change change = Change::none;
    // A player who leads his squad is stored as having none, so neither creating it nor later
    // being without it counts as a change. For others, "" to "773" is joined, "773" to "" is lost,
    // and a move straight from one squad to another is stored but reported as none.
    if (mine == squad)
        seen.set(mine, "");
    else if (before != squad) {
        seen.set(mine, squad);
        change = before.empty() && !squad.empty()   ? Change::joined
                 : !before.empty() && squad.empty() ? Change::lost
                                                    : Change::none;
    }
    // The memo is put back into the full record before saving, which keeps the entries of the
    // other activity types.
    all.set(std::to_string(activeType), Value::list(formingEnd(), seen));
    storageData().set(battleRankStat, std::move(all));
    return change;
}

} // namespace squadContest
