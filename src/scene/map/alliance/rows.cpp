/*
 * Decodes the alliance's answers, lists read by position, into typed structs, so that callers need
 * not know the layout. Each `from` turns one list into one value and shares no state with the
 * others. Readers with `Or` carry a fallback, while the plain `integer` and `int32`, used for ids,
 * a type and a level, carry none. Positions that no field needs are passed over, so the numbers
 * follow the server's layout and not the order of the struct's fields.
 */
#include "scene/map/alliance/rows.hpp"

namespace alliance {
namespace {

} // namespace

NoticeRecord NoticeRecord::from(const Value& row)
{
    // `args` is passed on undecoded, since its meaning depends on `type`, which is not interpreted
    // here.
    return {.type = row.at(1).int32(), .args = row.at(2), .time = row.at(3).textOr()};
}

MemberRow MemberRow::from(const Value& row)
{
    // The fallback 4 for `position` equals the field's default in the header; the two must change
    // together.
    return {.userID = row.at(1).integer(),
            .nickName = row.at(2).textOr(),
            .influence = row.at(3).integerOr(0),
            .officeLV = row.at(4).int32Or(0),
            .honorID = row.at(5).int32Or(0),
            .position = row.at(6).int32Or(4),
            .buildID = row.at(7).int32Or(0),
            .contribution = row.at(8).integerOr(0),
            .contributionAll = row.at(9).integerOr(0),
            .lastEntry = row.at(10).integerOr(0),
            .figureID = row.at(11).int32Or(0)};
}

ApplicantRow ApplicantRow::from(const Value& row)
{
    // Position 7 is passed over, so `figureID` comes from 8.
    return {.userID = row.at(1).integer(),
            .nickName = row.at(2).textOr(),
            .influence = row.at(3).integerOr(0),
            .vipLV = row.at(4).int32Or(0),
            .officeLV = row.at(5).int32Or(0),
            .honorID = row.at(6).int32Or(0),
            .figureID = row.at(8).int32Or(0)};
}

TransferRow TransferRow::from(const Value& row)
{
    // This list carries no `buildID`, so what follows `position` stands one place earlier than in
    // MemberRow: `contribution` is 7 here and 8 there. MemberRow::from would misread it. The
    // member's `buildID` keeps its default 0, which here tells nothing of his construction.
    return {.member = {.userID = row.at(1).integer(),
                       .nickName = row.at(2).textOr(),
                       .influence = row.at(3).integerOr(0),
                       .officeLV = row.at(4).int32Or(0),
                       .honorID = row.at(5).int32Or(0),
                       .position = row.at(6).int32Or(4),
                       .contribution = row.at(7).integerOr(0),
                       .contributionAll = row.at(8).integerOr(0),
                       .lastEntry = row.at(9).integerOr(0),
                       .figureID = row.at(10).int32Or(0)},
            .isEligible = row.at(11).integerOr(0) != 0};
}

AllianceCard AllianceCard::from(const Value& row)
{
    return {.allianceID = row.at(1).int32Or(0),
            .name = row.at(2).textOr(),
            .lv = row.at(3).int32Or(1),
            .exp = row.at(4).integerOr(0),
            .ownerNickName = row.at(5).textOr(),
            .wealth = row.at(6).integerOr(0),
            .memberNum = row.at(7).int32Or(0),
            .influence = row.at(8).integerOr(0),
            .declaration = row.at(9).textOr(),
            .qq = row.at(12).textOr()};
}

RankingRow RankingRow::from(const Value& row)
{
    return {.name = row.at(1).textOr(),
            .influence = row.at(2).integerOr(0),
            .lv = row.at(3).int32Or(1),
            .allianceID = row.at(4).int32(),
            .ownerNickName = row.at(6).textOr(),
            .memberNum = row.at(7).int32Or(0)};
}

BattleRankRow BattleRankRow::from(const Value& row)
{
    return {.areaType = row.at(1).int32Or(0), .name = row.at(2).textOr(), .points = row.at(4).integerOr(0)};
}

BossEntry BossEntry::from(const Value& row)
{
    // The number is cast straight to BossState, so the enumerators must keep the server's
    // numbering.
    return {.bossLV = row.at(1).int32(),
            .state = static_cast<BossState>(row.at(2).int32Or(0)),
            .health = row.at(3).integerOr(0),
            .killer = row.at(6).textOr()};
}

BossRecord BossRecord::from(const Value& row)
{
    return {.nickName = row.at(2).textOr(),
            .servantID = row.at(3).int32Or(0),
            .damage = row.at(5).integerOr(0),
            .time = row.at(6).textOr()};
}

BossResult BossResult::from(const Value& row)
{
    const Value& award = row.at(4);
    // An award is decoded only from a list that holds something; an empty list or another kind of
    // value means no award. `isKill` needs exactly 1, unlike `isEligible` of TransferRow, where
    // anything but 0 counts.
    return {.isKill = row.at(1).integerOr(0) == 1,
            .damage = row.at(2).integerOr(0),
            .contribution = row.at(3).integerOr(0),
            .award = award.isList() && !award.items().empty() ? std::optional(AwardEntry::from(award)) : std::nullopt};
}

DamageRow DamageRow::from(const Value& row)
{
    return {.userID = row.at(1).integer(),
            .nickName = row.at(2).textOr(),
            .damage = row.at(3).integerOr(0),
            .contribution = row.at(4).integerOr(0)};
}

RechargeClassState RechargeClassState::from(const Value& row)
{
    return {.levelID = row.at(1).int32(), .receivers = row.at(2).int32Or(0), .limit = row.at(3).int32Or(0)};
}

RechargeMemberRow RechargeMemberRow::from(const Value& row)
{
    // The fallback is 0 and not MemberRow's 4, because 0 is how this row marks one who has left.
    return {.nickName = row.at(1).textOr(), .position = row.at(3).int32Or(0)};
}

RechargeReceiverRow RechargeReceiverRow::from(const Value& row)
{
    return {.nickName = row.at(1).textOr(), .time = row.at(3).integerOr(0)};
}

} // namespace alliance
