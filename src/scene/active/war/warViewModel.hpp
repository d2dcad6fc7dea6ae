// The alliance war's data and its requests: the entry on the game server and then on the war's own address, the
// timetable, the ranking of the alliances taking part and the player's own place in it.
#pragma once

#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "rules/warSchedule.hpp"

#include <map>
#include <optional>

namespace war {

/// One alliance of the ranking.
struct EntryRow {
    int areaType = 0;
    std::string name;
    Amount fame = 0;
    int wins = 0;
    int allianceID = 0;
    /// Its place in the list, from 1.
    int position = 0;

    static EntryRow from(const Value& row);
};

/// The player's alliance, as the war knows it.
struct OwnRecord {
    int allianceID = 0;
    std::string name;
    int wins = 0;
    Amount fame = 0;
    bool takesPart = false;
};

/// What the entry says of the player's ranks and claims.
struct RedInfo {
    /// Qualifier and final ranks; "10000+" while unranked.
    std::string qualifierRank = "10000+";
    std::string finalRank = "10000+";
    bool isQualifierWaiting = false;
    bool isFinalWaiting = false;
    bool hasRedDot = false;

    static RedInfo from(const Value& info);
};

class WarViewModel : public ViewModel {
public:
    /// The icon column asks this without the screen being entered.
    static bool getIsOpen();

    /// "200200", then "010000_GC" at the war's own address.
    void reqEnter(Callback<> onEntered) override;
    /// The war's own entry again: the ranking anew.
    void reqEnter2(Callback<> onEntered);
    /// The qualifier ranking, read as the entry's, while the last qualifier round is settled.
    void reqEnter3(Callback<> onEntered);

    const Schedule& schedule() const { return *timetable; }
    /// The entry row of an alliance, by its id alone or by its server and id.
    const EntryRow* entryOf(int allianceID) const;
    const EntryRow* entryOf(int areaType, int allianceID) const;
    /// "Пропуск" while the war names none.
    std::string passName() const;
    /// The rules, heading and text each.
    std::vector<std::pair<std::string, std::string>> getTxtRule() const;
    bool isSettlingQualifiers(Seconds now) const;

    int areaID = 0;
    int propId = 0;
    bool isPlayer = false;
    crossServer::ClaimRecord claims;
    std::vector<EntryRow> enterData;
    std::optional<OwnRecord> myAllianceInfo;
    /// -1 the own alliance takes part; otherwise the alliance worshipped, 0 none.
    int myAdmireID = 0;
    RedInfo redInfo;

private:
    Value request(std::string_view cmd) const;
    void mappingEnter(const crossServer::ClaimRecords& records);
    void mappingEnter2(const Value& answer, bool isRefresh);
    /// Fetches the qualifier ranking when its checksum has changed, and stores both.
    void md5DataChange(const Value& answer, Callback<> onComplete);

    std::optional<Schedule> timetable;
    std::map<int, EntryRow> byID;
    /// Keyed by the pair, so that server 1's alliance 23 and server 12's alliance 3 stay apart.
    std::map<std::pair<int, int>, EntryRow> byAreaAndID;
};

} // namespace war
