/*
 * Plays out a battle between two line-ups as a chain of duels, and converts line-ups to and from
 * their wire form. calculateFightStream runs a Battle, which loads the first member of each side.
 * It then repeats one round: bag effects, tie rule, snapshot, damage, and who leaves. The battle
 * ends when a side has nobody left to send, and rank then turns the collected rows into the two
 * damage lists. The order of steps within a round decides the result, so moving one changes which
 * duels take place.
 */
#include "rules/allianceBattle.hpp"

#include "util/tablelib.hpp"

#include <cmath>
#include <map>
#include <utility>

namespace allianceBattle {
namespace {

// Indexed by bag kind, with index 0 for no bag. The views point at literals, so entries can hold
// them without owning text.
constexpr std::array<std::string_view, bagKindCount + 1> spriteNames{
    "", "", "status_light", "status_light1", "status_poison", "", "", "status_fire", "status_combo"};

constexpr int percentType = 1;
constexpr int streakType = 2;

/// floor(base × percent ÷ 100), multiplied first.
Hp bonusOf(Hp base, int percent)
{
    return static_cast<Hp>(std::floor(static_cast<double>(base) * percent / 100));
}

/// floor(base × (percent ÷ 100)), divided first, as poison computes.
Hp poisonOf(Hp base, int percent)
{
    return static_cast<Hp>(std::floor(static_cast<double>(base) * (percent / 100.0)));
}

/// One side while the battle runs.
struct BattleSide {
    Side side = Side::left;
    // Points into the line-up, as member does, so the line-up must outlive the battle.
    const AllianceEntry* entry = nullptr;
    /// From 0, the member now fighting.
    std::size_t index = 0;

    const Member* member = nullptr;
    int servantID = 0;
    int skinID = 0;
    Bag plan;
    // Percentages are taken from this value, which stays put while health falls from duel to duel.
    Hp baseHealth = 0;
    Hp health = 0;
    Hp fullHealth = 0;
    // Duels won in a row by the present servant; 0 also marks one who has yet to fight, which
    // beforeFight relies on.
    int comboNum = 0;
    int maxComboNum = 0;

    int kind() const { return plan.kind; }

    Snapshot snapshot() const
    {
        return {.userID = member->userID,
                .nickName = member->nickName,
                .allianceLV = entry->lv,
                .positionID = member->positionID,
                .servantID = servantID,
                .plan = plan,
                .baseHealth = baseHealth,
                .health = health,
                .fullHealth = fullHealth,
                .skinID = skinID,
                .server = entry->areaID};
    }
};

class Battle {
public:
    // Keeps references to the line-up and the tables, so both must live until run returns.
    Battle(const LineUp& lineUp, const BattleTables& tables, Variant variant)
        : lineUp(lineUp), tables(tables), variant(variant), totals(sideTotals(lineUp))
    {
        for (const Side side : {Side::left, Side::right}) {
            sides[indexOf(side)].side = side;
            sides[indexOf(side)].entry = &lineUp[indexOf(side)];
        }
    }

    FightOutcome run()
    {
        if (bothHaveMembers(lineUp)) {
            load(left());
            load(right());
            fight();
        } else {
            // Without two sides there are no duels, and the left wins only if it alone has
            // members. rank still runs and may list those who never fought.
            outcome.isLeftWin = !lineUp[0].members.empty() && lineUp[1].members.empty();
        }
        rank();
        // The outcome is moved out of the object, so a Battle can be run only once.
        return std::move(outcome);
    }

private:
    BattleSide& left() { return sides[0]; }
    BattleSide& right() { return sides[1]; }

    /// The member at the side's index, with his bonuses; false when the list has ended.
    bool load(BattleSide& side)
    {
        const auto& members = side.entry->members;
        if (side.index >= members.size())
            return false;
        const Member& member = members[side.index];
        side.member = &member;
        side.servantID = member.servantID;
        side.skinID = member.skinID;
        side.plan = member.plan;
        side.baseHealth = side.health = side.fullHealth = member.fightValue;
        side.comboNum = 0;
        side.maxComboNum = 0;

        // Both bonuses are taken from baseHealth, so they add up and do not compound: 1000 with 10
        // % for position and 20 % for the bag gives 1000 + 100 + 200 = 1300.
        side.health += bonusOf(side.baseHealth, tables.allianceAdd(side.entry->lv, member.positionID));
        side.fullHealth = side.health;
        const auto kind = member.plan.bagKind();
        if (kind == BagKind::vigour || kind == BagKind::fury || kind == BagKind::fire)
            side.health += bonusOf(side.baseHealth, tables.plans.of(member.plan.kind).value);
        side.fullHealth = side.health;
        return true;
    }

    bool toNext(BattleSide& side)
    {
        // Past the last member load returns false and leaves the old one in place; fight then
        // stops before using him again.
        ++side.index;
        return load(side);
    }

    /// The member's ambush servant takes his place, once: his bag becomes none.
    static void putInAmbush(BattleSide& side)
    {
        // The servant comes in with his own fight value and gets no position bonus. The bag is
        // cleared last, because the lines before read from it, and clearing it is what keeps the
        // ambush from happening twice.
        side.servantID = side.plan.ambushServantID;
        side.skinID = side.plan.ambushSkinID;
        side.baseHealth = side.health = side.fullHealth = side.plan.ambushFightValue;
        side.comboNum = 0;
        side.maxComboNum = defaultStreakCap;
        side.plan = Bag{};
    }

    void beforeFight(BattleSide& fighter, BattleSide& opponent) const
    {
        // Runs only before a servant's first duel, so poison strikes the one opponent he meets
        // first, not those who come later.
        if (fighter.comboNum != 0)
            return;
        if (fighter.plan.bagKind() == BagKind::poison) {
            // The table's percentage is negative and is taken of the opponent's base, not of what
            // he has left. At -20 % with base 1000, 1300 falls to 1100, while 150 would fall to
            // -50 and is raised to 1.
            opponent.health += poisonOf(opponent.baseHealth, tables.plans.of(fighter.kind()).value);
            if (opponent.health <= 0)
                opponent.health = 1;
        }
        fighter.maxComboNum =
            fighter.plan.bagKind() == BagKind::combo ? tables.plans.of(fighter.kind()).winNum : defaultStreakCap;
    }

    HurtRow& rowOf(const BattleSide& fighting)
    {
        // Keyed by member and not by servant, so an ambush servant adds to the row of the member
        // who sent him. The side is part of the key, so equal ids on both sides stay apart.
        const auto key = std::pair{fighting.side, fighting.member->userID};
        if (const auto found = rowIndex.find(key); found != rowIndex.end())
            return rows[found->second];
        rowIndex.emplace(key, rows.size());
        return rows.emplace_back(HurtRow{.name = fighting.member->nickName,
                                         .side = fighting.side,
                                         .userID = fighting.member->userID,
                                         .server = fighting.entry->areaID});
    }

    /// The winner's side after a duel; true when it goes on.
    bool afterWin(BattleSide& winner)
    {
        ++winner.comboNum;
        // With a cap of 5 the fifth win ends the streak: an ambush servant steps in if there is
        // one, otherwise the next member comes, although this one was not beaten.
        if (winner.comboNum >= winner.maxComboNum) {
            if (winner.plan.bagKind() == BagKind::ambush) {
                putInAmbush(winner);
                return true;
            }
            return toNext(winner);
        }
        // A fire bag's bearer leaves after a single win, whatever his cap.
        if (winner.plan.bagKind() == BagKind::fire)
            return toNext(winner);
        return true;
    }

    bool afterLoss(BattleSide& loser)
    {
        if (loser.plan.bagKind() == BagKind::ambush) {
            putInAmbush(loser);
            return true;
        }
        return toNext(loser);
    }

    void fight()
    {
        // Each duel uses up at least the loser's servant, and a member has at most two, so the
        // loop ends.
        for (;;) {
            beforeFight(left(), right());
            beforeFight(right(), left());
            // A tie would leave no winner, so the side with the smaller total of fight values gets
            // 1 HP; with equal totals it is the right. The winner therefore always keeps at least
            // 1 HP after the subtraction below.
            if (left().health == right().health)
                (totals[0] < totals[1] ? left() : right()).health += 1;
            // Creates both rows before any damage is booked, left first, so that each side's rows
            // follow its fighting order. rank depends on that.
            rowOf(left());
            rowOf(right());
            outcome.duels.push_back({left().snapshot(), right().snapshot()});

            BattleSide& winner = left().health > right().health ? left() : right();
            BattleSide& loser = &winner == &left() ? right() : left();
            // The winner pays with the loser's whole HP. At 1300 against 900 he goes on with 400,
            // and both rows gain 900 damage.
            const Hp lost = loser.health;
            winner.health -= lost;
            HurtRow& winnerRow = rowOf(winner);
            ++winnerRow.killNum;
            winnerRow.totalHurt += lost;
            rowOf(loser).totalHurt += lost;

            // Both calls are made before the results are combined, since each also brings in its
            // side's next fighter; a short-circuited test would skip one. If both sides are spent
            // at once, the winner of this last duel takes the battle.
            const bool winnerGoesOn = afterWin(winner);
            const bool loserGoesOn = afterLoss(loser);
            if (winnerGoesOn && loserGoesOn)
                continue;
            // Only the winner's side spent: the loser's side still stands and takes the battle.
            const bool loserTakes = !winnerGoesOn && loserGoesOn;
            outcome.isLeftWin = (loserTakes ? loser.side : winner.side) == Side::left;
            return;
        }
    }

    /// Splits the rows by side, lists the members who did not fight on the side that has no more rows, and sorts.
    void rank()
    {
        auto& [lefts, rights] = outcome.hurtRanks;
        // Moving the rows out empties their text, so rowOf must not be used after this.
        for (HurtRow& row : rows)
            (row.side == Side::left ? lefts : rights).push_back(std::move(row));
        // These counts double as the index of the first member who has not fought, because members
        // fight in order and have one row each.
        const std::size_t l = lefts.size();
        const std::size_t r = rights.size();
        const auto& leftMembers = lineUp[0].members;
        const auto& rightMembers = lineUp[1].members;
        // The war fills up only a side with strictly fewer rows. The weekly battle also acts on
        // equal counts, left first: with 2 rows each, 2 left members and 4 right ones, the left
        // has nobody to add and the right gets two rows.
        if (variant == Variant::war) {
            if (l < r)
                fillUp(lefts, Side::left, l);
            else if (r < l)
                fillUp(rights, Side::right, r);
        } else if (l <= r && l < leftMembers.size()) {
            fillUp(lefts, Side::left, l);
        } else if (r <= l && r < rightMembers.size()) {
            fillUp(rights, Side::right, r);
        }
        for (auto* list : {&lefts, &rights})
            tablelib::bubbleSort(*list, [](const HurtRow& a, const HurtRow& b) {
                // Damage decides first, and kills only between equal damage.
                return a.totalHurt != b.totalHurt ? a.totalHurt > b.totalHurt : a.killNum > b.killNum;
            });
    }

    void fillUp(std::vector<HurtRow>& list, Side side, std::size_t from)
    {
        const AllianceEntry& entry = lineUp[indexOf(side)];
        for (std::size_t i = from; i < entry.members.size(); ++i)
            list.push_back(HurtRow{.name = entry.members[i].nickName,
                                   .side = side,
                                   .userID = entry.members[i].userID,
                                   .server = entry.areaID});
    }

    const LineUp& lineUp;
    const BattleTables& tables;
    Variant variant;
    // Sums of plain fight values, fixed at the start: bonuses, losses and ambush servants do not
    // change them.
    std::array<Hp, 2> totals;
    std::array<BattleSide, 2> sides;
    std::vector<HurtRow> rows;
    // Holds positions rather than pointers, because rows may move in memory as it grows.
    std::map<std::pair<Side, std::int64_t>, std::size_t> rowIndex;
    FightOutcome outcome;
};

} // namespace

PlanConfig::PlanConfig(const std::vector<PlanRow>& rows)
{
    // Rows beyond the eighth are ignored, and kinds without a row keep the defaults. Index 0 is
    // never filled, so it can serve as the empty entry.
    for (std::size_t position = 1; position <= rows.size() && position <= bagKindCount; ++position) {
        const PlanRow& row = rows[position - 1];
        kinds[position] = {.name = row.name,
                           .value = row.planType == percentType ? row.value : 0,
                           .winNum = defaultStreakCap + (row.planType == streakType ? row.value : 0),
                           .spriteName = spriteNames[position]};
    }
}

const PlanEntry& PlanConfig::of(int kind) const
{
    return kind >= 1 && kind <= bagKindCount ? kinds[kind] : kinds[0];
}

void PositionBonus::set(int lv, std::array<int, 4> positions)
{
    if (lv < 0)
        return;
    // Levels may come in any order. Setting level 3 first makes room for 0 to 3 and leaves 0 to 2
    // absent, which of() reports as nullopt.
    if (std::cmp_greater_equal(lv, byLevel.size()))
        byLevel.resize(lv + 1);
    byLevel[lv] = positions;
}

std::optional<int> PositionBonus::of(int lv, int positionID) const
{
    // The level is checked against the size before it is used as an index, so the order of these
    // tests matters.
    if (lv < 0 || std::cmp_greater_equal(lv, byLevel.size()) || !byLevel[lv] || positionID < 1 || positionID > 4)
        return std::nullopt;
    return (*byLevel[lv])[positionID - 1];
}

bool bothHaveMembers(const LineUp& lineUp)
{
    return !lineUp[0].members.empty() && !lineUp[1].members.empty();
}

std::array<Hp, 2> sideTotals(const LineUp& lineUp)
{
    std::array<Hp, 2> totals{};
    for (int side = 0; side < 2; ++side)
        for (const Member& member : lineUp[side].members)
            totals[side] += member.fightValue;
    return totals;
}

FightOutcome calculateFightStream(const LineUp& lineUp, const BattleTables& tables, Variant variant)
{
    return Battle(lineUp, tables, variant).run();
}

Bag bagFrom(const Value& plan)
{
    // Positions on the wire count from 1. Fields that bagValue leaves out for other bags fall back
    // to 0.
    return {.kind = plan.at(1).int32Or(0),
            .ambushServantID = plan.at(3).int32Or(0),
            .ambushFightValue = plan.at(4).integerOr(0),
            .ambushSkinID = plan.at(5).int32Or(0)};
}

Value bagValue(const Bag& bag)
{
    if (bag.bagKind() != BagKind::ambush)
        return Value::list(bag.kind);
    // The 0 fills element 2, which bagFrom skips, and keeps the servant's fields at positions 3 to
    // 5.
    return Value::list(bag.kind, 0, bag.ambushServantID, bag.ambushFightValue, bag.ambushSkinID);
}

Member memberFrom(const Value& row)
{
    return {.userID = row.at(1).integer(),
            .positionID = row.at(2).int32(),
            .nickName = row.at(3).textOr(),
            .servantID = row.at(4).int32(),
            .fightValue = row.at(5).integer(),
            .plan = bagFrom(row.at(6)),
            .skinID = row.at(7).int32Or(0)};
}

Value memberValue(const Member& member, Variant variant)
{
    Value row = Value::list(member.userID, member.positionID, member.nickName, member.servantID, member.fightValue,
                            bagValue(member.plan));
    // The outfit goes last, so rows without it keep the same positions; memberFrom then reads it
    // as 0.
    if (variant == Variant::war)
        row.push(member.skinID);
    return row;
}

AllianceEntry allianceEntryFrom(const Value& entry)
{
    if (entry.size() == 0)
        return {.allianceID = noOpponent};
    // Elements 1 and 2 of the look are not read; allianceEntryValue still writes them to keep the
    // others at 3 to 5.
    const Value& look = entry.at(6);
    return {.areaID = entry.at(1).int32Or(0),
            .allianceID = entry.at(2).integerOr(noOpponent),
            .name = entry.at(3).textOr(),
            .lv = entry.at(4).int32Or(0),
            .members = entry.at(5).map(memberFrom),
            .representative = {
                .bodyID = look.at(3).int32Or(0), .honorID = look.at(4).int32Or(0), .officeLV = look.at(5).int32Or(0)}};
}

Value allianceEntryValue(const AllianceEntry& entry, Variant variant)
{
    const Representative& look = entry.representative;
    return Value::list(entry.areaID, entry.allianceID, entry.name, entry.lv,
                       Value::listOf(entry.members, [&](const Member& member) { return memberValue(member, variant); }),
                       Value::list(0, "", look.bodyID, look.honorID, look.officeLV));
}

LineUp lineUpFrom(const Value& team)
{
    return {allianceEntryFrom(team.at(1)), allianceEntryFrom(team.at(2))};
}

Value lineUpValue(const LineUp& lineUp, Variant variant)
{
    // The left side must go first, since lineUpFrom tells the sides apart by position alone.
    return Value::list(allianceEntryValue(lineUp[0], variant), allianceEntryValue(lineUp[1], variant));
}

} // namespace allianceBattle
