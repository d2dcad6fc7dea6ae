/*
 * Reads the wives' state rows, which hold their fields by position, and copies them into the
 * player record within one edit, so listeners are told once.
 */
#include "model/wifeStates.hpp"

#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/wifePositionRow.hpp"

WifeStateRow WifeStateRow::from(const Value& row)
{
    return {.wifeID = row.at(1).int32(),
            .charm = row.at(2).integer(),
            .place = serverData().table<WifePositionRow>().at(row.at(3).int32()).positionId,
            .exp = row.at(4).integer()};
}

void applyWifeStates(const std::vector<WifeStateRow>& states)
{
    userModel().edit([&](PlayerRecord& record) {
        for (const WifeStateRow& state : states) {
            const auto owned = record.wives.find(state.wifeID);
            if (owned == record.wives.end())
                continue;
            Wife& wife = owned->second;
            wife.charm = state.charm;
            wife.place = state.place;
            wife.exp = state.exp;
        }
    });
}
