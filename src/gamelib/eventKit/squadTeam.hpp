// The squads of a team event: create one for gold, find one and apply, join one at random; the captain reviews the
// applications, lets joiners in at random or not and removes members; a member leaves; the captain dissolves it.
// A model that carries squads derives from `SquadModel`; what an event changes is in its `SquadOptions`.
#pragma once

#include "engine/display/group.hpp"
#include "engine/time/scheduler.hpp"
#include "gamelib/navigation/viewModel.hpp"

#include <map>

namespace eventKit {

/// A squad's name, its total and its captain.
struct SquadHeader {
    std::string name;
    /// Metres, or the event's own points.
    Amount total = 0;
    std::int64_t captainID = 0;

    static SquadHeader from(const Value& row);
};

/// A member, or the first five positions of it for an applicant.
struct SquadMemberRow {
    std::int64_t userID = 0;
    std::string nickName;
    int figureID = 0;
    int officeLV = 0;
    int honorID = 0;
    Amount score = 0;
    int runsToday = 0;
    /// Where a member is named by id and server; 0 otherwise.
    int areaType = 0;
    /// The member's attributes, where the event ranks squads by them.
    Amount influence = 0;

    static SquadMemberRow from(const Value& row);
};

/// What a find answers.
struct FoundSquad {
    std::string name;
    int members = 0;
    std::string captainName;
    Amount total = 0;
};

/// The commands of the squad requests, in the event's own block.
struct SquadCommands {
    WireCommand create, apply, randomJoin, leave, find, remove, dissolve, applications, accept, reject, switchRandom;
};

/// What an accept answers.
enum class AcceptAnswer {
    /// The squad as it now is.
    team,
    /// A code: 1 accepted, 2 already in a squad, 3 not allowed.
    code,
};

/// What a refused accept or reject does once its message has been read.
enum class ReviewRefusal {
    /// The applicant leaves the list.
    dropApplicant,
    /// The list is asked for again.
    reload,
};

struct SquadOptions {
    SquadCommands commands;
    /// Fields added to every request beyond `guid`, such as the event's area and the player's server.
    std::function<void(Value&)> identity;
    /// A member and a squad are named by player id and server, not by player id alone.
    bool isNamedByServer = false;
    AcceptAnswer acceptAnswer = AcceptAnswer::team;
    /// What each code of an accept tells the captain.
    std::map<int, std::string> acceptCodeTexts;
    /// The code by which an accept answers that the applicant has joined, where his row then joins the squad's.
    std::optional<int> joinedCode;
    ReviewRefusal reviewRefusal = ReviewRefusal::dropApplicant;
    /// How long a find's answer for the same captain is reused.
    Millis findCacheMillis = 10000;
    /// The longest name, in characters, and what a longer one is told.
    int longestName = 8;
    std::string tooLongName = "Название отряда не может превышать 8 символов";
    /// What a search for a captain's id is told when what was typed is no number at all.
    std::string notANumber = "Номер должен состоять из цифр";
    /// How the event writes a member's row.
    std::function<SquadMemberRow(const Value&)> memberFrom = &SquadMemberRow::from;
    /// The key of the applications in their answer.
    std::string applicationsKey = "request";
    /// What the fields that name an applicant to review, and a member to remove, begin with.
    std::string applicantPrefix = "request";
    std::string memberPrefix = "team";
};

/// The horse race's choice.
SquadOptions horseRaceSquads();

/// A model that carries squads. The event sets `maxMember` and `createCost` from its entry or its table.
class SquadModel : public ViewModel {
public:
    explicit SquadModel(SquadOptions options) : squadOptions(std::move(options)) {}

    void reqCreateTeam(const std::string& name, bool isRandom, Callback<> onDone);
    /// Calls back only when the id names a squad.
    void reqGetTeam(int leaderID, Callback<const FoundSquad&> onDone);
    /// Calls back with whether the player joined at once; otherwise the application waits.
    void reqApply(int leaderID, Callback<bool> onDone);
    /// Calls back only when a squad was found.
    void reqRandomApply(Callback<> onDone);
    void reqQuitTroops(Callback<> onDone);
    /// A refusal keeps the member.
    void reqKickOutTroops(const SquadMemberRow& member, Callback<> onDone);
    void reqDissolveTroops(Callback<> onDone);
    void reqTeamApply(Callback<> onDone);
    /// Takes an applicant into the squad. On a refusal `onDone` runs once its message has been read, after the
    /// applicant has been dropped.
    void reqAcceptApplicant(const SquadMemberRow& applicant, Callback<> onDone);
    /// `userID` 0 rejects them all. `areaType` is the applicant's server, where squads name members by it.
    void reqRefuseApplicant(std::int64_t userID, Callback<> onDone, int areaType = 0);
    void reqRandom(Callback<> onDone);

    // Checks made before a request; each shows what is wrong.
    bool isCreate(std::string_view name) const;
    /// The captain's id that was typed, when it can be one.
    std::optional<int> isCheck(std::string_view typed);

    bool hasSquad() const { return squad.has_value(); }
    bool isCaptain() const;
    bool isMenber(std::int64_t userID) const;
    /// Whether another member fits.
    bool hasRoom() const { return std::ssize(squadMembers) < maxMember; }
    /// Of the player's own row, from 1; 0 without one.
    int serialNum() const;

    std::optional<SquadHeader> squad;
    /// The captain first.
    std::vector<SquadMemberRow> squadMembers;
    std::vector<SquadMemberRow> teamApplyData;
    bool teamApplyRed = false;
    bool isRandom = true;
    int maxMember = 0;
    Amount createCost = 0;

protected:
    /// Takes [header, members] of an answer; a squad without its header is none.
    void takeTeam(const Value& team);
    void captainRankFirst();
    /// Each event's squad requests show their refusals as the rest of its requests do.
    virtual CallOptions squadCallOptions() const { return {.minus7 = OtherStat::refusal}; }

private:
    void send(const WireCommand& command, Value fields, Callback<const Value&> onAnswer, CallOptions options);
    void dropApplicant(std::int64_t userID);
    Value applicantFields(std::int64_t userID, int areaType) const;
    /// A refused review shows its reason, and then the list changes as the event says.
    CallOptions reviewCallOptions(std::int64_t userID, Callback<> onDone);
    /// A refused search tells why in place of the refusal still shown, so that searches in a row stack no toasts.
    void refuseSearch(std::string_view text);

    SquadOptions squadOptions;
    struct CachedFind {
        double receivedAt = 0;
        std::optional<FoundSquad> squad;
    };
    std::map<int, CachedFind> tTeamQueryCache;
    Handle<Group> searchRefusal;
};

} // namespace eventKit
