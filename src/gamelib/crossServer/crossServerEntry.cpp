/*
 * Fetches the player's cross-server state and builds the fields that later requests carry. The
 * entry answer sets the shared address and the player's server before the caller gets the claim
 * records, so the caller can rely on both. The request builders share one helper for the group
 * fields and add the activity type or the command to them.
 */
#include "gamelib/crossServer/crossServerEntry.hpp"

#include "data/runtimeData.hpp"
#include "model/userModel.hpp"
#include "net/gNet.hpp"
#include "rules/commands/crossRank.hpp"

namespace crossServer {
namespace {

ClaimRecords claimRecordsFrom(const Value& rankInfo)
{
    ClaimRecords records;
    // Cells are read by position: 1 is the activity type, 2 holds the two claim flags, 3 is the
    // pass item. A missing flag counts as claimed, so no award is offered for it. A second row for
    // the same type replaces the first.
    for (const Value& row : rankInfo.items())
        records[row.at(1).int32()] = {.isServerClaimed = row.at(2).at(1).flagOr(true),
                                      .isPersonalClaimed = row.at(2).at(2).flagOr(true),
                                      .passItem = row.at(3).int32Or(0)};
    return records;
}

} // namespace

bool ClaimRecord::isPassHeld() const
{
    return userModel().propNumber(passItem) >= 1;
}

void crossServerEntry(Callback<const ClaimRecords&> onComplete)
{
    gNet().call({.data = {{"cmd", crossRank::enterHub.code}},
                 .ackFunc = [onComplete = std::move(onComplete)](const Value& answer) {
                     const ClaimRecords records = claimRecordsFrom(answer["rankInfo"]);
                     const Value& info = answer["info"];
                     // Without a server in the answer the known one is kept, and the comparison
                     // below then skips the edit.
                     const auto myArea = info.at(2).isPresent() ? info.at(2).int32() : userModel().myArea;
                     runtimeData().areaRankUrl = info.at(1).text();
                     if (myArea != userModel().myArea)
                         userModel().edit([&](PlayerRecord& record) { record.myArea = myArea; });
                     onComplete(records);
                 }});
}

void useAddressOf(int activeType)
{
    // Overwrites the same address that the entry answer sets, so it has to run after that answer.
    // Without an address for the event, the last one set stays.
    if (const auto own = userModel().crossUrl.find(activeType); own != userModel().crossUrl.end())
        runtimeData().areaRankUrl = own->second;
}

int loginArea()
{
    return runtimeData().areaType.value_or(0);
}

void addGroupFields(Value& fields, int areaID)
{
    fields.set("areaID", areaID);
    fields.set("areaType", loginArea());
}

Value eventFields(int areaID, int activeType)
{
    Value fields{{"rankType", activeType}};
    addGroupFields(fields, areaID);
    return fields;
}

Value groupRequest(std::string_view cmd, int areaID)
{
    Value fields{{"cmd", cmd}};
    addGroupFields(fields, areaID);
    return fields;
}

Value eventRequest(std::string_view cmd, int areaID, int activeType)
{
    Value fields = eventFields(areaID, activeType);
    fields.set("cmd", cmd);
    return fields;
}

int ownArea()
{
    return userModel().myArea.value_or(loginArea());
}

} // namespace crossServer
