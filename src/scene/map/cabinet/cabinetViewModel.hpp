// The cabinet's tasks, the seats and the ranking of the one last opened, and the requests that send and claim.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "scene/map/cabinet/rows.hpp"

#include <set>

namespace cabinet {

struct Dispatch {
    int seatID = 0;
    /// In the order in which they were chosen.
    std::vector<int> servantIDs;
};

struct Claim {
    int rank = 0;
    Awards forPlayer;
    /// The book experience of each servant who was sent.
    Awards forServants;
};

/// The sum of the task's attribute over servants of the player.
Amount getCalculateCurServantAttr(const std::vector<int>& servantIDs, const CabinetRow& task);

class CabinetViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    void reqJoinEvent(int eventID, Callback<> onComplete);
    /// Gives the server's objection, or nothing when the servants have taken the seat.
    void reqServantDispatch(const CabinetRow& task, const Dispatch& dispatch,
                            Callback<const std::optional<std::string>&> onComplete);
    void reqAwardRank(int eventID, Callback<> onComplete);
    /// For the player's entry of `rankList`. The completion does not run when the answer names no rank.
    void reqGetAward(const CabinetRow& task, Callback<const Claim&> onComplete);

    /// Null for a task that is not published.
    EventState* stateOf(int eventID);
    /// 0 without one.
    int getMySeat() const;
    bool getIsDispatch() const { return getMySeat() != 0; }
    /// Those who may be sent, then those who were this week; in each group the best for the task first.
    std::vector<int> getServantList(const CabinetRow& task) const;

    std::vector<EventState> tEventState;
    TimeInfo timeInfo;

    /// The occupied seats.
    std::vector<SeatRow> seatsInfo;
    /// Those already sent this week.
    std::set<int> myServants;
    std::optional<HonorInfo> honorInfo;
    /// The best first.
    std::vector<RankRow> rankList;

private:
    void mapSeats(int eventID, const Value& answer);
};

} // namespace cabinet
