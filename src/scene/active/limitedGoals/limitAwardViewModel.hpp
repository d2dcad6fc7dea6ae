// The limited-time goals open now: the player's progress and claimed goals in each, their red dots, the ranking and
// the claim.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/limitedGoals.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"

namespace limitedGoals {

struct Progress {
    Amount progress = 0;
    std::set<Amount> claimed;
};

struct LimitRanking {
    /// [nickname, value], the best first.
    std::vector<std::pair<std::string, Amount>> rows;
    int place = 0;
};

/// An open activity with what it pays.
struct Activity {
    ActiveTimeDetail schedule;
    ActiveLimitRow config;
};

class LimitAwardViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    void reqGetLimitRank(int type, Callback<const LimitRanking&> onComplete);
    void reqGetLimitAward(int type, Amount goal, Callback<const Awards&> onComplete);

    /// Those with a red dot first, each part in schedule order.
    std::vector<Activity> openAcctiveupData() const;
    /// An activity that the entry did not name has nothing done and nothing claimed.
    Progress progressOf(int type) const;
    bool getRed(int type) const;
    bool getIsGetAward(int type, Amount goal) const { return progressOf(type).claimed.contains(goal); }

private:
    std::map<int, Progress> limit;
};

/// In schedule order, from the start to the end of the claiming, both included.
std::vector<Activity> getOpenAcctive();
bool getIsOpen();

} // namespace limitedGoals
