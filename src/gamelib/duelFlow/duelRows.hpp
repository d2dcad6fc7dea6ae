// The rows of the duel flow's answers, each decoded in one place. Positions are those of the wire, from 1.
#pragma once

#include "rules/award.hpp"
#include "rules/servant.hpp"

class TableSet;

#include <optional>

namespace duelFlow {

/// Kinds of dispatch; the value is the wire's `fightType`.
enum class FightType { none = 0, arrest = 1, revenge, challenge, warrant, chase };

/// One notice of the board, as the server sends it.
struct NoticeRow {
    std::int64_t userID = 0;
    std::string nickName;
    int servantID = 0;
    std::string opponent;
    int beaten = 0;
    /// Sent back as `noticeDate` with a challenge of this row.
    std::string time;
    /// The wording with "уничтожил" rather than that of a victory.
    bool isRout = false;
    int honorID = 0;
    int killStreak = 0;
    FightType fightType = FightType::none;
    /// Only in a contest between servers.
    int areaType = 0;

    static NoticeRow from(const Value& row);
};
std::vector<NoticeRow> noticesFrom(const Value& rows);

/// A rival servant on offer; 0 marks an empty slot, which keeps its column.
struct RivalSlot {
    int servantID = 0;
    int lv = 0;
    /// Picks the card's background.
    int honorID = 1;

    static RivalSlot from(const Value& row);
};

/// The rival servant that fought, as the duel's answer describes it.
/// A duel servant's books as the answers send them: [bookID, level] pairs, or, in the elimination tribunal, the
/// attribute number of each book, whose sum is his total.
struct SentBooks {
    std::vector<Book> books;
    std::optional<Amount> attributeTotal;

    /// The total by which he strikes.
    Amount total(const TableSet& tables) const;
    static SentBooks from(const Value& list);
};

struct EnemyServant {
    Amount hp = 0;
    double critAdd = 0;
    double critRatio = 0;
    SentBooks books;

    static EnemyServant from(const Value& row);
};

/// Book experience won, points won or lost, stars won.
struct FightResult {
    Amount bookExp = 0;
    Amount score = 0;
    Amount stars = 0;

    static FightResult from(const Value& row);
};

/// The offer of one tier of the buff shop.
struct BuffOffer {
    /// 1 attack, 2 skill, 3 health.
    int buffType = 0;
    double percent = 0;

    static BuffOffer from(const Value& row);
};

struct RivalOutfit {
    int servantID = 0;
    int skinID = 0;
    /// 0 for ever.
    Seconds expiry = 0;

    static RivalOutfit from(const Value& row);
};

/// A visit paid to the player's hall.
struct DefendRow {
    std::string name;
    int servantID = 0;
    int beaten = 0;
    Seconds time = 0;
    Amount scoreChange = 0;
    FightType fightType = FightType::none;
    bool isRout = false;
    int killStreak = 0;
    std::int64_t userID = 0;
    /// Only in a contest between servers.
    int areaType = 0;
    /// The one attacked, where the visits of an alliance are shared; 0 for the player.
    std::int64_t memberID = 0;

    static DefendRow from(const Value& row, bool isCross);
};

/// A player who has beaten the player often enough to be taken revenge on.
struct EnemyRow {
    std::int64_t userID = 0;
    std::string name;
    int officeLV = 0;
    Amount influence = 0;
    Seconds time = 0;
    int areaType = 0;
    /// The points of the event, and the alliance, where it is one of alliances.
    Amount score = 0;
    int allianceID = 0;

    static EnemyRow from(const Value& row);
};

/// The player whom a chase search found.
struct ChaseTarget {
    std::string name;
    int honorID = 0;
    int headID = 0;
    int officeLV = 0;
    Amount influence = 0;
    int servantCount = 0;
    Amount score = 0;
    int rank = 0;
    int areaType = 0;

    static ChaseTarget from(const Value& row);
};

/// The banner of the longest streak of the day; none when the record is empty.
struct KillStreak {
    int length = 0;
    std::string name;
    std::string second;
    int areaType = 0;
    int secondAreaType = 0;

    static std::optional<KillStreak> from(const Value& row);
};

/// The player's previous opponent; 0 when there is none.
struct LastChallenge {
    std::int64_t userID = 0;
    std::string name;
    int areaType = 0;

    static LastChallenge from(const Value& row);
};

struct TribunalRankRow {
    std::string nickName;
    int officeLV = 0;
    Amount score = 0;
    int honorID = 0;

    static TribunalRankRow from(const Value& row);
};

} // namespace duelFlow
