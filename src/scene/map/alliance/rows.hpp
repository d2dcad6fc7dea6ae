// The rows of the alliance's answers, each decoded in one place.
#pragma once

#include "rules/allianceRules.hpp"
#include "rules/award.hpp"
#include "util/value.hpp"

namespace alliance {

/// A line of the alliance's record: its type, the type's arguments and the time as the server wrote it.
struct NoticeRecord {
    int type = 0;
    Value args;
    std::string time;

    static NoticeRecord from(const Value& row);
};

struct MemberRow {
    std::int64_t userID = 0;
    std::string nickName;
    Amount influence = 0;
    int officeLV = 0;
    int honorID = 0;
    int position = 4;
    /// Today's construction; 0 for none.
    int buildID = 0;
    Amount contribution = 0;
    Amount contributionAll = 0;
    Seconds lastEntry = 0;
    int figureID = 0;

    static MemberRow from(const Value& row);
};

struct ApplicantRow {
    std::int64_t userID = 0;
    std::string nickName;
    Amount influence = 0;
    int vipLV = 0;
    int officeLV = 0;
    int honorID = 0;
    int figureID = 0;

    static ApplicantRow from(const Value& row);
};

struct TransferRow {
    MemberRow member;
    /// False: he may not take the headship.
    bool isEligible = false;

    static TransferRow from(const Value& row);
};

/// An alliance as a search, a detail and the rankings show it.
struct AllianceCard {
    int allianceID = 0;
    std::string name;
    int lv = 1;
    Amount exp = 0;
    std::string ownerNickName;
    Amount wealth = 0;
    int memberNum = 0;
    Amount influence = 0;
    std::string declaration;
    std::string qq;

    static AllianceCard from(const Value& row);
};

struct RankingRow {
    std::string name;
    Amount influence = 0;
    int lv = 1;
    int allianceID = 0;
    std::string ownerNickName;
    int memberNum = 0;

    static RankingRow from(const Value& row);
};

struct BattleRankRow {
    int areaType = 0;
    std::string name;
    Amount points = 0;

    static BattleRankRow from(const Value& row);
};

using allianceRules::BossState;

struct BossEntry {
    int bossLV = 0;
    BossState state = BossState::asleep;
    Amount health = 0;
    std::string killer;

    static BossEntry from(const Value& row);
};

struct BossRecord {
    std::string nickName;
    int servantID = 0;
    Amount damage = 0;
    std::string time;

    static BossRecord from(const Value& row);
};

/// `my` of a fight's answer.
struct BossResult {
    bool isKill = false;
    Amount damage = 0;
    Amount contribution = 0;
    std::optional<AwardEntry> award;

    static BossResult from(const Value& row);
};

struct DamageRow {
    std::int64_t userID = 0;
    std::string nickName;
    Amount damage = 0;
    Amount contribution = 0;

    static DamageRow from(const Value& row);
};

struct RechargeClassState {
    int levelID = 0;
    int receivers = 0;
    int limit = 0;

    static RechargeClassState from(const Value& row);
};

struct RechargeMemberRow {
    std::string nickName;
    /// 0 for one who has left.
    int position = 0;

    static RechargeMemberRow from(const Value& row);
};

struct RechargeReceiverRow {
    std::string nickName;
    Seconds time = 0;

    static RechargeReceiverRow from(const Value& row);
};

} // namespace alliance
