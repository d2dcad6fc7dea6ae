// The tribunal's standings: the survivors that every standings answer carries in full, merged with the eliminated,
// which the device keeps between launches and fetches anew only when the server's digests of them change.
#pragma once

#include "rules/tables/rows/eliminationRows.hpp"
#include "rules/tables/rows/multiAreaRows.hpp"

#include <map>

namespace elimination {

/// Positions of a player within his alliance.
enum class AlliancePosition { leader = 1, deputy = 2, elite = 3, member = 4 };

/// Survivors and the eliminated are marked by these.
enum class Mark { safe = 1, inZone = 2, eliminated = 3 };

/// "Глава союза" to "Участник"; empty for any other number.
std::string_view positionName(int position);

struct PersonRow {
    int areaType = 0;
    std::string nickName;
    int officeLevel = 0;
    int figureID = 0;
    Amount score = 0;
    int userID = 0;
    int honorID = 0;
    int position = 0;
    /// Of an eliminated player; the eliminated are placed in the order they went.
    int finalPlace = 0;
    int allianceID = 0;
    /// Set by the merge; none for a survivor under an unknown kind of elimination.
    std::optional<Mark> mark;

    bool isEliminated() const { return mark == Mark::eliminated; }
    bool isSurviving() const { return mark == Mark::safe || mark == Mark::inZone; }

    static PersonRow from(const Value& row);
    Value toValue() const;
};

struct AllianceRow {
    std::string name;
    int finalPlace = 0;
    /// The best score among its members.
    Amount score = 0;
    int allianceID = 0;
    /// The server's measure by which the map picks the alliance's building.
    Amount size = 0;

    static AllianceRow from(const Value& row);
    Value toValue() const;
};

/// What the device remembers of the eliminated, shared by every player who plays on it.
struct EliminationMemo {
    /// The players whose own elimination notice has been shown.
    std::map<int, bool> seen;
    std::string personDigest;
    std::string allianceDigest;
    std::vector<PersonRow> persons;
    std::vector<AllianceRow> alliances;

    static EliminationMemo from(const Value& stored);
    /// The fields as the memo file holds them.
    void writeTo(Value& stored) const;
};

/// Whether the player's own elimination notice is due.
enum class FirstElimination {
    notListed = 0,
    seen = 1,
    surviving = 2,
    /// Eliminated and not yet told.
    due = 3,
};

struct RankData {
    int ownPlace = 0;
    Amount iScore = 0;
    int allianceID = 0;
    std::string allianceName;
    int allianceRank = 0;
    Amount allianceScore = 0;
    int allianceCurNum = 0;
    int allianceTotalNum = 0;
};

/// How an alliance fares.
enum class AllianceState { allAlive = 1, someEliminated = 2, noneAlive = 3 };

struct AllianceCounts {
    int total = 0;
    int surviving = 0;
    int eliminated = 0;

    bool operator==(const AllianceCounts&) const = default;
};

struct Claims {
    bool personalRed = false;
    bool personalQualifies = false;
    bool allianceRed = false;
    bool allianceQualifies = false;

    bool operator==(const Claims&) const = default;
};

class Standings {
public:
    /// Rebuilds every list from the survivors and the memo; `outType` and `threshold` are those the phase puts in
    /// force. A player listed among the survivors again loses the memo's mark of his elimination.
    void fill(int ownUserID, int outType, int threshold, EliminationMemo& memo);
    /// The notice of the player's own elimination has been shown: the memo marks it, so that it is not shown again.
    void noteEliminationShown(int ownUserID, EliminationMemo& memo);

    /// The alliance's members whose mark is below eliminated, in standings order.
    std::vector<PersonRow> getSurvival(int allianceID) const;
    std::tuple<AllianceState, std::vector<PersonRow>, AllianceCounts> getThisAllianceState(int allianceID) const;
    /// Nothing for an alliance that no row carries.
    std::optional<std::string> allianceName(int allianceID) const;
    /// The server of the alliance's first member; nothing without one.
    std::optional<int> allianceServer(int allianceID) const;
    /// The player's position, from 1, among survivors then the eliminated; nothing when he is in neither.
    std::optional<int> personRank(int userID) const;
    const PersonRow* personOf(int userID) const;

    /// The personal claim is judged on `personalBands`, the alliance claim on `allianceBands`; a red mark is due
    /// only while the event is over and the claim not yet taken.
    Claims claims(bool isOver, bool personalClaimed, bool allianceClaimed) const;
    /// The last place that a list of bands pays.
    static int lastPaidPlace(const RankBands& bands);
    static int lastPaidPlace(const std::vector<EliminationAllianceAwardRow>& bands);

    std::vector<PersonRow> survivors;
    std::vector<AllianceRow> survivingAlliances;
    RankBands personalBands;
    std::vector<EliminationAllianceAwardRow> allianceBands;

    std::vector<PersonRow> allPersons;
    std::vector<AllianceRow> allAlliances;
    /// The player's alliance's members, in standings order.
    std::vector<PersonRow> ownAlliance;
    /// Indexes into `allPersons` by alliance id; the surviving only in `survivingByAlliance`.
    std::map<int, std::vector<int>> byAlliance;
    std::map<int, std::vector<int>> survivingByAlliance;
    /// The alliances by ascending id: the order of the map.
    std::vector<AllianceRow> bySortedID;
    /// Into `allPersons`.
    std::optional<int> mine;
    RankData rankData;
    FirstElimination firstElimination = FirstElimination::notListed;
};

} // namespace elimination
