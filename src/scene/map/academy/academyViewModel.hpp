// The academy's rooms, the player's study and research, and the requests that change them.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "scene/map/academy/rows.hpp"

namespace academy {

struct RobOutcome {
    RobResult sitSuccess = RobResult::none;
    RobState sitState = RobState::none;
    /// Until when the same holder may not be disputed again.
    Seconds robCoolTime = 0;
};

class AcademyViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    void reqEnterRoom(int teamID, Callback<> onComplete);
    void reqSitDown(int teamID, int deskIndex, Callback<SitState> onComplete);
    void reqRobSit(int teamID, int deskIndex, const AcademySeatRow& holder, Callback<RobOutcome> onComplete);
    void reqCreateRoom(Callback<> onComplete);
    void reqReserch(Callback<> onComplete);
    /// Gives nothing when that player studies nowhere.
    void reqInquire(std::int64_t userID, Callback<const std::optional<InquireInfo>&> onComplete);
    /// Gives whether the seat has been protected.
    void reqProtect(int teamID, int deskIndex, Callback<bool> onComplete);

    bool isCoolingDown() const;
    /// Whether the player is offered a dispute over that seat.
    bool canRob(const AcademySeatRow& holder) const;
    /// Whether the player is offered a protection.
    bool getCanUse() const;
    /// Whether the creator protects the player.
    bool getIsShowTip() const;
    bool getIsBookUpgrade() const;

    int academyLevel = 1;
    Amount academyExp = 0;
    /// Until then the player may neither sit down nor take a seat.
    Seconds coolTime = 0;
    /// The creator's experience factor.
    double expConfig = 1;
    std::vector<AcademyRoomRow> roomList;
    AccountInfo accountInfo;

    /// Only an entry answer ends a study, and only one tells a creator the id of his room.
    bool isInRoom = false;
    int myRoomID = 0;

    /// The room on the screen, and when its study ends.
    RoomInfo room;
    Seconds roomTime = 0;

private:
    void mappingEnter(const Value& answer);
    /// An answer about a room that has closed leaves it as it was.
    void mapRoom(const Value& answer);
    void joinRoom(int teamID);
};

} // namespace academy
