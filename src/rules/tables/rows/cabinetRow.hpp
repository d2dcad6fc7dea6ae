// A task of the cabinet, found by its id.
#pragma once

#include "rules/award.hpp"
#include "rules/tables/tableSchema.hpp"

/// What the ranks from `minRank` to `maxRank` are given.
struct CabinetBand {
    int minRank = 0;
    int maxRank = 0;
    /// For the player; the first entry is the honour points.
    Awards awardFormat;
    /// For each servant sent.
    Amount bookExp = 0;

    static CabinetBand from(const Value& row)
    {
        return {.minRank = row.at(1).int32(),
                .maxRank = row.at(2).int32(),
                .awardFormat = awardsFrom(row.at(3)),
                .bookExp = row.at(4).integer()};
    }
};

struct CabinetRow {
    static constexpr std::string_view table = "cabinet";
    static constexpr int mostServants = 5;
    /// By `eventType`: the title of the one who presides.
    static constexpr std::array tClothID{397, 193, 385, 192, 194};

    int eventID = 0;
    SharedText eventName;
    SharedText eventText;
    /// The attribute that ranks the task, or 0 for the total of the four.
    int eventType = 0;
    int officeLv = 0;
    int maxNum = 0;
    int needProID = 0;
    std::vector<CabinetBand> rankAward;

    int presidingTitle() const { return tClothID.at(eventType); }
    Amount rankingValue(const Attributes& attributes) const
    {
        return eventType == 0 ? attributes.total() : attributes[static_cast<Attribute>(eventType)];
    }
    /// The last band that holds the rank; one that gives nothing when none does.
    CabinetBand bandOf(int rank) const
    {
        CabinetBand found;
        for (const CabinetBand& band : rankAward)
            if (band.minRank <= rank && rank <= band.maxRank)
                found = band;
        return found;
    }

    static CabinetRow from(const TableRecord& row)
    {
        const int eventType = row["eventType"].int32();
        if (eventType < 0 || eventType >= std::ssize(tClothID))
            throw BadAnswer("a cabinet task of an unknown type");
        return {.eventID = row["eventID"].int32(),
                .eventName = row["eventName"].sharedText(),
                .eventText = row["eventText"].sharedTextOr(),
                .eventType = eventType,
                .officeLv = row["officeLv"].int32(),
                .maxNum = row["maxNum"].int32(),
                .needProID = row["needProID"].int32(),
                .rankAward = row["rankAward"].map(CabinetBand::from)};
    }
};
