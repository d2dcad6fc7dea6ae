// The rankings of the own server and across servers, their daily worship, and the servant rankings of a visit.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/tables/rows/servantRow.hpp"

#include <map>

namespace rankings {

/// The three of the own server, and the three across servers, as `rankType` numbers them.
enum class LocalRank { influence = 1, campaign, intimacy };
enum class CrossRank { influence = 4, alliances, servants };

/// A row of the lists of the own server.
struct LocalRankRow {
    std::string name;
    int officeLV = 0;
    /// Influence, or the total favour of the player's wives.
    Amount value = 0;
    /// Of the campaign's list: the stage reached.
    std::string stage;
    std::int64_t userID = 0;
    int honorID = 0;

    static LocalRankRow from(const Value& row);
};

struct LocalRanking {
    std::vector<LocalRankRow> rows;
    /// As the server sends it; 0 or beyond the list when the player is not in it.
    int ownPlace = 0;
    bool isWorshipped = false;
};

struct CrossInfluenceRow {
    int areaType = 0;
    std::string name;
    Amount influence = 0;
    std::int64_t userID = 0;

    static CrossInfluenceRow from(const Value& row);
};

struct CrossAllianceRow {
    int areaType = 0;
    std::string name;
    Amount influence = 0;
    int lv = 0;
    /// What a worship of the row names.
    std::int64_t id = 0;
    std::string leader;
    int memberCount = 0;

    static CrossAllianceRow from(const Value& row);
};

struct ServantRankRow {
    int areaType = 0;
    std::string owner;
    Amount total = 0;
    std::int64_t userID = 0;
    int servantID = 0;
    int skinID = 0;

    static ServantRankRow from(const Value& row);
};

struct CrossRanking {
    std::vector<CrossInfluenceRow> fluence;
    std::vector<CrossAllianceRow> alliance;
    /// The servant ranking shown: all servants, or the one chosen.
    std::vector<ServantRankRow> servant;
    std::array<bool, 3> worship{};
    /// Places across servers; nothing when not ranked.
    std::optional<int> ownPlace;
    std::optional<std::pair<std::string, int>> ownAlliance;
};

/// What the worship celebration shows.
struct WorshipResult {
    int miracle = 0;
    int worshipLevel = 0;
    int officeLV = 0;
    int figureID = 0;
    std::string name;
    int honorID = 0;
    /// Gold ingots for a ranking of the own server, honour points for one across servers.
    Amount gold = 0;
    Amount exp = 0;
    /// Of a worshipped servant; 0 for a player.
    int servantID = 0;
    int skinID = 0;
};

/// The player's entry in the servant ranking shown.
struct OwnServantPlace {
    int place = 0;
    Amount total = 0;
};

class RankViewModel : public ViewModel {
public:
    void reqLocalRank(Callback<> onComplete);
    void reqCrossRank(Callback<> onComplete);
    /// Shows that servant's ranking, or all servants' for 0; asks only for one not yet fetched during the visit.
    void showServantRank(int servantID, Callback<> onComplete);
    /// Nothing is sent, and a toast says why, when there is no one to worship.
    void reqWorship(LocalRank rank, Callback<const WorshipResult&> onComplete);
    void reqCrossWorship(CrossRank rank, Callback<const WorshipResult&> onComplete);

    const LocalRanking& local(LocalRank rank) const { return locals.at(index(rank)); }
    const CrossRanking& cross() const { return crossRank; }
    bool isCrossWorshipped(CrossRank rank) const { return crossRank.worship.at(index(rank)); }
    std::optional<OwnServantPlace> getMyServantRank() const;
    /// The local target: a drawn row, but never the player's own.
    const LocalRankRow* getWorship(LocalRank rank) const;

private:
    static std::size_t index(LocalRank rank) { return static_cast<std::size_t>(rank) - 1; }
    static std::size_t index(CrossRank rank) { return static_cast<std::size_t>(rank) - 4; }

    std::array<LocalRanking, 3> locals;
    CrossRanking crossRank;
    /// The servant rankings of this visit, by servant id; 0 for all servants.
    std::map<int, std::vector<ServantRankRow>> servantTotal;
};

/// The place, from 1, of the local target when place `drawn` of `count` was drawn: never the player's own. Nothing
/// when the list holds no one else.
std::optional<int> worshipTarget(int count, int ownPlace, int drawn);

/// The servants that this client shows, by id: those of the filter after "all servants".
std::vector<int> getChannelServant();

} // namespace rankings
