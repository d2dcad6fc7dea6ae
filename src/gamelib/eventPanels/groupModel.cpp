#include "gamelib/eventPanels/groupModel.hpp"

#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/multiAreaRows.hpp"

namespace eventPanels {

GroupModel::GroupModel(bool isCross, int activeType, Commands commands)
    : isGroup(isCross), activeType(activeType), commands(commands)
{
    if (isGroup)
        if (const auto* config = serverData().tables().find<MultiAreaConfigRow>(activeType)) {
            areaID = config->areaID;
            areaList = config->areaList;
        }
}

void GroupModel::reqEnter(Callback<> onEntered)
{
    const auto enter = [=, this] {
        send(commands.enter, Value::record(), [=, this](const Value& answer) {
            mappingEnter(answer);
            onEntered();
        });
    };
    if (!isGroup) {
        enter();
        return;
    }
    crossServer::crossServerEntry(keepingAlive([=, this](const crossServer::ClaimRecords& records) {
        crossServer::useAddressOf(activeType);
        if (const auto found = records.find(activeType); found != records.end()) {
            propId = found->second.passItem;
            takeClaims(found->second);
        }
        isParticipant = propId != 0 && userModel().propNumber(propId) >= 1;
        if (isParticipant)
            enter();
        else
            onEntered();
    }));
}

void GroupModel::send(std::string_view cmd, Value fields, Callback<const Value&> onAnswer, CallOptions options)
{
    fields.set("cmd", cmd);
    if (cmd != commands.claim)
        addAddress(fields);
    call(std::move(fields), std::move(onAnswer), std::move(options));
}

Value GroupModel::groupAddress() const
{
    Value address = Value::record();
    addAddress(address);
    return address;
}

void GroupModel::addAddress(Value& fields) const
{
    if (isGroup) {
        fields.set("areaID", areaID);
        fields.set("areaType", crossServer::loginArea());
    }
}

Value GroupModel::crossClaimFields(int board) const
{
    return {{"rankType", activeType},
            {"areaType", crossServer::loginArea()},
            {"rewardType",
             static_cast<int>(board == 1 ? crossServer::AwardType::personal : crossServer::AwardType::server)},
            {"userID", userModel().userID}};
}

} // namespace eventPanels
