// Government affairs: the cases, and what an answer to one is worth.
#pragma once

#include "rules/attribute.hpp"
#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

struct AffairAnswer {
    int answerID = 0;
    SharedText answerTxt;
    Awards rewardFormat;

    static AffairAnswer from(const TableRecord& row);
};

struct AffairQuestion {
    int questionID = 0;
    SharedText questionTxt;
    std::vector<AffairAnswer> answer;

    static AffairQuestion from(const TableRecord& row);
};

/// A kind of case: of coins, of provisions, of soldiers, or of none of them.
struct AffairRow {
    static constexpr std::string_view table = "affairs";

    int affairsID = 0;
    std::vector<AffairQuestion> question;

    static AffairRow from(const TableRecord& row);
    /// Null when there is none.
    const AffairQuestion* findQuestion(int questionID) const;
};

/// How long a kind of production takes to come back, found by its ProducingKind. Only that of affairs is fixed.
struct ProducingCoolRow {
    static constexpr std::string_view table = "producing";

    Seconds cool = 0;

    static ProducingCoolRow from(const TableRecord& row) { return {row["cool"].integer()}; }
};

/// The answer's reward, with its resources and experience grown to the player's office and attributes.
Awards getAnswerAward(const AffairAnswer& answer, int affairsID, int officeLV, const Attributes& player);
