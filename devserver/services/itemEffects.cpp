/*
 * Works out what using an item gives, from the item's row in the propUse table. It finds who may
 * receive the effect, runs the checks, then collects the fixed and drawn awards of each use and
 * merges equal ones. The result is appended to the ItemUse passed in; the awards are not granted
 * here.
 */
#include "devserver/services/services.hpp"
#include "rules/commands/requests.hpp"

namespace server {
namespace {

// The table's target column is cast straight to this enum, so the order of the names is part of
// the data format.
enum class Target { player, chosenServant, chosenWife, anyServant, anyWife };

struct Chance {
    int weight = 0;
    AwardEntry award;

    static Chance from(const Value& row) { return {row.at(1).int32(), AwardEntry::from(row.at(2))}; }
};

struct PropUseRow {
    static constexpr std::string_view table = "propUse";

    /// Who takes the place of the id 0 in the awards.
    Target target{};
    /// One use gives all of `awards`, and one of `oneOf`.
    Awards awards;
    std::vector<Chance> oneOf;

    static PropUseRow from(const TableRecord& row)
    {
        return {static_cast<Target>(row["target"].int32()), awardsFrom(row["awards"]), row["oneOf"].map(Chance::from)};
    }
};

// Weights are relative and needn't add up to 100. With weights 20, 30 and 50 a roll of 35 drops to
// 15, then to -15, so the second chance is taken. The list must not be empty, which the caller
// checks, and the returned reference points into it.
const AwardEntry& draw(Random& random, const std::vector<Chance>& chances)
{
    Amount total = 0;
    for (const Chance& chance : chances)
        total += chance.weight;
    Amount roll = random.between(1, total);
    return std::ranges::find_if(chances, [&](const Chance& chance) { return (roll -= chance.weight) <= 0; })->award;
}

/// Those on whom the item may fall.
std::vector<int> recipientsOf(const Role& role, Target target, const ItemUse& use)
{
    const int chosen = use.attach.int32Or(0);
    switch (target) {
    case Target::chosenServant: require(role.servants.contains(chosen), "У вас нет такого советника"); return {chosen};
    case Target::chosenWife: require(role.wives.contains(chosen), "У вас нет такой красавицы"); return {chosen};
    case Target::anyServant: return role.getNotExileServants();
    case Target::anyWife: return role.getNotExileWives();
    // For the player the only recipient is 0, so an award with id 0 keeps that id.
    default: return {0};
    }
}

// An unlock works once for each servant or wife. It is therefore refused if the role has them
// already, and also if several items are used at once.
void requireNotOwned(const Role& role, const AwardEntry& award, int count)
{
    const bool isServant = award.is(ServantSub::unlock);
    if (!isServant && !award.is(WifeSub::unlock))
        return;
    const bool isOwned = isServant ? role.servants.contains(award.id) : role.wives.contains(award.id);
    require(!isOwned && count == 1, "Этот предмет действует только один раз");
}

} // namespace

bool applyItemEffect(Request& request, ItemUse& use)
{
    // False means that the table has no row for this item; the ItemUse is then unchanged.
    const auto* row = request.tables().find<PropUseRow>(use.propID);
    if (!row)
        return false;
    const std::vector<int> recipients = recipientsOf(request.role(), row->target, use);
    require(!recipients.empty(), "Этот предмет не на кого использовать");
    for (const AwardEntry& award : row->awards)
        requireNotOwned(request.role(), award, use.count);

    // Each distinct award of one use, and how many uses gave it.
    std::vector<std::pair<AwardEntry, int>> yields;
    // The award is taken by value because the recipient is written into it, and the table's row
    // must stay as it is.
    const auto add = [&](AwardEntry award, int recipient) {
        if (award.id == 0)
            award.id = recipient;
        const auto found = std::ranges::find(yields, award, &std::pair<AwardEntry, int>::first);
        if (found == yields.end())
            yields.emplace_back(award, 1);
        else
            ++found->second;
    };
    // The recipient is picked anew for each use, and all awards of that use go to the same one. If
    // three uses pick servants 5, 5 and 8, a single fixed award yields two entries, counted 2 and
    // 1.
    for (int used = 0; used < use.count; ++used) {
        const int recipient = request.random().pick(recipients);
        for (const AwardEntry& award : row->awards)
            add(award, recipient);
        if (!row->oneOf.empty())
            add(draw(request.random(), row->oneOf), recipient);
    }

    for (const auto& [award, uses] : yields) {
        use.awards.push_back(award.times(uses));
        // The shown list pairs the award, already multiplied, with the number of uses that gave
        // it. It is filled only for the command that uses several items, and only when more than
        // one was used.
        if (request["cmd"] == requests::useItems.code && use.count > 1)
            use.shownAwards.push(Value::list(use.awards.back().toValue(), uses));
    }
    return true;
}

} // namespace server
