/*
 * Converts awards between wire rows and entries, and scales or merges whole lists.
 */
#include "rules/award.hpp"

#include <algorithm>

AwardEntry AwardEntry::from(const Value& row)
{
    return {.kind = static_cast<AwardKind>(row.at(1).int32()),
            .id = row.at(2).int32(),
            .sub = row.at(3).int32Or(0),
            .amount = row.at(4).integer()};
}

Value AwardEntry::toValue() const
{
    return Value::list(kind, id, sub, amount);
}

Awards awardsFrom(const Value& list)
{
    return list.map(AwardEntry::from);
}

Value toValue(const Awards& awards)
{
    return Value::listOf(awards, &AwardEntry::toValue);
}

Awards scaled(Awards awards, Amount factor)
{
    for (AwardEntry& entry : awards)
        entry = entry.times(factor);
    return awards;
}

Awards conbineFormat(const Awards& awards)
{
    Awards sums;
    // Taken by value, as the sub may be changed below.
    for (AwardEntry entry : awards) {
        // A resource is told by its id alone, so [1, 2, 0, 50] and [1, 2, 7, 30] merge into [1, 2,
        // 0, 80].
        if (entry.kind == AwardKind::resource)
            entry.sub = 0;
        const auto same = std::ranges::find_if(sums, [&](const AwardEntry& sum) {
            return sum.kind == entry.kind && sum.id == entry.id && sum.sub == entry.sub;
        });
        if (same == sums.end())
            sums.push_back(entry);
        else
            same->amount += entry.amount;
    }
    return sums;
}
