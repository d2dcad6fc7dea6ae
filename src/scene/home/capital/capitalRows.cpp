/*
 * Decodes the server's answers, lists whose fields are read by position from 1, into plain
 * structs. Fields that may be absent are read with an `Or` form that names or implies the value
 * used instead; the plain reads give no fallback here. The order of fields differs from one answer
 * to the next, so an index cannot be carried over between decoders.
 */
#include "scene/home/capital/capitalRows.hpp"

namespace capital {

// The fifth field is a name for a residence and an end time for a point, and the row does not say
// which, so the caller passes the kind. Without an area the cell gets 0 and isHeld() is false.
MapCell MapCell::from(const Value& row, Kind kind)
{
    MapCell cell{.level = row.at(1).int32(),
                 .position = row.at(2).int32(),
                 .userID = row.at(3).integerOr(0),
                 .areaType = row.at(4).int32Or(0)};
    if (kind == Kind::residence)
        cell.nickName = row.at(5).textOr();
    else
        cell.end = row.at(5).integerOr(0);
    return cell;
}

std::optional<HolderRecord> HolderRecord::from(const Value& hold)
{
    // Has to come before the reads of userID and areaType, which have no fallback.
    if (hold.size() == 0)
        return std::nullopt;
    return HolderRecord{.nickName = hold.at(1).textOr(),
                        .userID = hold.at(2).integer(),
                        .areaType = hold.at(3).int32(),
                        .figureID = hold.at(4).int32Or(1),
                        .officeLV = hold.at(5).int32Or(1),
                        .honorID = hold.at(6).int32Or(0),
                        .allianceName = hold.at(7).textOr(),
                        .influence = hold.at(8).integerOr(0),
                        .start = hold.at(9).integerOr(0),
                        .last = hold.at(10).integerOr(0),
                        .end = hold.at(11).integerOr(0)};
}

// The state is cast straight from its number, so HoldingState must keep the values that are sent.
// `last` stays as sent; the change to the next possible time is not made here.
HoldingRow HoldingRow::from(const Value& row)
{
    return {.position = row.at(1).int32(),
            .institute = row.at(2).int32(),
            .level = row.at(3).int32(),
            .capture = row.at(4).integerOr(0),
            .end = row.at(5).integerOr(0),
            .produced = row.at(6).integerOr(0),
            .state = static_cast<HoldingState>(row.at(7).int32()),
            .plunderer = row.at(8).textOr(),
            .lost = row.at(9).integerOr(0),
            .last = row.at(10).integerOr(0),
            .teamID = row.at(11).int32Or(0),
            .servants = row.at(12).map(&Value::int32)};
}

namespace {

Party partyFrom(const Value& row)
{
    return {.nickName = row.at(1).textOr(), .second = row.at(2).textOr(), .areaType = row.at(3).int32Or(0)};
}

} // namespace

// The fourth field is a list of its own, from which 1, 2, 4 and 5 are read and 3 is passed over.
DefenceRecord DefenceRecord::from(const Value& row)
{
    const Value& what = row.at(4);
    return {.one = partyFrom(row.at(1)),
            .two = partyFrom(row.at(2)),
            .time = row.at(3).textOr(),
            .kind = static_cast<Kind>(what.at(1).int32()),
            .level = what.at(2).int32Or(0),
            .result = what.at(4).int32Or(0),
            .lost = what.at(5).integerOr(0)};
}

// The sides are read here and not through partyFrom, because the attacker's fourth field is needed
// and the second is not.
NoticeRow NoticeRow::from(const Value& row)
{
    return {.attacker = row.at(1).at(1).textOr(),
            .attackerArea = row.at(1).at(3).int32Or(0),
            .attackerHonor = row.at(1).at(4).int32Or(0),
            .victim = row.at(2).at(1).textOr(),
            .victimArea = row.at(2).at(3).int32Or(0),
            .time = row.at(3).textOr(),
            .kind = static_cast<Kind>(row.at(4).at(1).int32()),
            .level = row.at(4).at(2).int32Or(0)};
}

// Only the value 2 counts as plundered, the same number as HoldingState::plundered; an absent one
// gives false.
SettlementRow SettlementRow::from(const Value& row)
{
    return {.institute = row.at(1).int32(),
            .level = row.at(2).int32(),
            .position = row.at(3).int32(),
            .gains = awardsFrom(row.at(4)),
            .lost = row.at(5).integerOr(0),
            .isPlundered = row.at(6).int32Or(0) == 2,
            .plunderer = row.at(7).textOr(),
            .plundererArea = row.at(8).int32Or(0),
            .at = row.at(9).integerOr(0)};
}

ActivityWindow ActivityWindow::from(const Value& row)
{
    // Times come as numbers or as numeric text.
    return {.activeType = row.at(1).int32(), .start = row.at(2).integer(), .end = row.at(3).integer()};
}

// Absent numbers become -1 because 0 has a meaning of its own: a `count` of 0 is a servant sent
// once.
DispatchEntry DispatchEntry::from(const Value& row)
{
    return {.servantID = row.at(1).int32(),
            .isPosted = row.at(2).int32Or(0) != 0,
            .institute = row.at(3).int32Or(-1),
            .level = row.at(4).int32Or(-1),
            .count = row.at(5).int32Or(-1),
            .end = row.at(6).integerOr(0)};
}

// Anything but a filled list means that there was no fight, so the type is tested before the size
// and both before the seed is read.
std::optional<DuelInfo> DuelInfo::from(const Value& info)
{
    if (!info.isList() || info.size() == 0)
        return std::nullopt;
    DuelInfo duel{.seed = info.at(1).integer(),
                  .bonus = {.attack = info.at(2).at(1).int32Or(0),
                            .critDamage = info.at(2).at(2).int32Or(0),
                            .health = info.at(2).at(3).int32Or(0)}};
    // Each servant's two crit levels sit in a nested list at 7, while the other fields lie
    // directly in the row.
    duel.garrison = info.at(3).map([](const Value& row) {
        return GarrisonServant{.servantID = row.at(1).int32(),
                               .honorID = row.at(2).int32Or(0),
                               .skinID = row.at(3).int32Or(0),
                               .lv = row.at(4).int32Or(1),
                               .totalAttr = row.at(5).integer(),
                               .bookAttr = row.at(6).integer(),
                               .critLevel = row.at(7).at(1).int32Or(0),
                               .critDamageLevel = row.at(7).at(2).int32Or(0)};
    });
    return duel;
}

} // namespace capital
