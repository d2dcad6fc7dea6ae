/*
 * Reads the cases, their questions and answers from table records, each level building the one
 * below it, and computes the reward for a chosen answer.
 */
#include "rules/affairs.hpp"

#include "rules/production.hpp"

#include <cmath>

AffairAnswer AffairAnswer::from(const TableRecord& row)
{
    return {row["answerID"].int32(), row["answerTxt"].sharedText(), awardsFrom(row["rewardFormat"])};
}

AffairQuestion AffairQuestion::from(const TableRecord& row)
{
    return {row["questionID"].int32(), row["questionTxt"].sharedText(), row.nested<AffairAnswer>("answer")};
}

AffairRow AffairRow::from(const TableRecord& row)
{
    return {row["affairsID"].int32(), row.nested<AffairQuestion>("question")};
}

const AffairQuestion* AffairRow::findQuestion(int questionID) const
{
    // The pointer leads into this row's own vector and is valid only while that stays unchanged.
    const auto found = std::ranges::find(question, questionID, &AffairQuestion::questionID);
    return found == question.end() ? nullptr : &*found;
}

Awards getAnswerAward(const AffairAnswer& answer, int affairsID, int officeLV, const Attributes& player)
{
    const auto kind = static_cast<ProducingKind>(affairsID);
    const bool yieldsResources = kind >= ProducingKind::money && kind <= ProducingKind::soldier;
    // With office 10 and a producing number of 2000 this gives 5000 + 0.1 × 10 × 2000 = 7000.
    const double value =
        yieldsResources ? 5000 + 0.1 * officeLV * static_cast<double>(getProducingNumber(player, kind)) : 0;

    // Works on a copy, so the table's answer keeps its amounts. Resource and experience amounts
    // are replaced, not scaled; other entries pass through as they are.
    Awards reward = answer.rewardFormat;
    for (AwardEntry& entry : reward) {
        if (entry.is(Resource::money) || entry.is(Resource::food) || entry.is(Resource::soldier))
            entry.amount = static_cast<Amount>(std::floor(value));
        else if (entry.is(Resource::exp))
            entry.amount = officeLV;
    }
    return reward;
}
