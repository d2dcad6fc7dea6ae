// What the digging and hunting events' models share, on one server and across a group of servers alike: the group's
// address and pass, and the entry that fetches the event's state only for a player who takes part.
#pragma once

#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/navigation/viewModel.hpp"

#include <string_view>
#include <vector>

namespace eventPanels {

class GroupModel : public ViewModel {
public:
    /// Across servers the group's entry comes first; then the event's own, which only a participant sends: an observer
    /// sees the event without its state.
    void reqEnter(Callback<> onEntered) final;

    /// Whether the player takes part: always on one server, with the pass across servers.
    bool isPlayer() const { return isParticipant; }
    int passItem() const { return propId; }
    const std::vector<int>& servers() const { return areaList; }

protected:
    struct Commands {
        std::string_view enter;
        /// Goes to the player's own server, without the group's address.
        std::string_view claim;
    };
    /// `activeType` names the group's configuration across servers.
    GroupModel(bool isCross, int activeType, Commands commands);

    /// Sends `cmd` with `fields`, and across servers with the group's address.
    void send(std::string_view cmd, Value fields, Callback<const Value&> onAnswer, CallOptions options = {});
    /// Across servers the group's area and the player's server; none on one server.
    Value groupAddress() const;
    /// The fields of a cross-server claim of `board`, 1 the personal one and 2 the servers'.
    Value crossClaimFields(int board) const;

    virtual void mappingEnter(const Value& answer) = 0;
    /// What the group's record says of the two boards' claims.
    virtual void takeClaims(const crossServer::ClaimRecord& record) = 0;

    bool isParticipant = true;
    int areaID = 0;

private:
    void addAddress(Value& fields) const;

    bool isGroup = false;
    int activeType = 0;
    Commands commands;
    int propId = 0;
    std::vector<int> areaList;
};

} // namespace eventPanels
