// The college's seats: sending servants to study, and collecting what they have learnt.
#pragma once

#include "gamelib/seats/seatsViewModel.hpp"

namespace college {

/// What a collected seat has brought; it is in the player record already.
struct Lesson {
    int seatID = 0;
    Awards reward;
    bool isMiracle = false;

    static Lesson from(const Value& entry);
};

/// A study's duration, in its largest unit, rounded up.
std::string getSecToUp(Seconds seconds);
CollegeSeatRow getSeatConfig(int seatID);

class CollegeViewModel : public seats::SeatsViewModel {
public:
    CollegeViewModel();

    void reqEnter(Callback<> onEntered) override;
    /// These two put the servants into the memo of recent picks, whatever the answer.
    void reqSetServant(int seatID, int servantID, Callback<> onComplete);
    void reqSetOneKeyServant(const std::vector<int>& servantIDs, Callback<> onComplete);
    void reqGetReward(int seatID, Callback<const Lesson&> onComplete);
    void reqOneGetReward(Callback<const std::vector<Lesson>&> onComplete);

    /// The recently sent, the other free servants, then the seated; each part by its books.
    std::vector<int> getServantWithSort() const;
    /// The recently sent who are free, in that order, as far as there are seats for them.
    std::vector<int> preselection() const;
    int freeCount() const { return seatCount() - occupiedCount(); }

private:
    void credit(const Lesson& lesson);
};

} // namespace college
