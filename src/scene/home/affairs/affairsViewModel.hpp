// The cases that wait for the player's decision, and the requests that answer and add them.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/affairs.hpp"

namespace affairs {

struct Docket {
    /// Cases left.
    int lastTimes = 0;
    /// The game time from which the wait for the next case counts.
    Seconds coolTime = 0;
    int affairsID = 0;
    int questionID = 0;

    static Docket from(const Value& row);
};

class AffairsViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    void reqProgressAffairs(int answerID, Callback<const Awards&> onComplete);
    /// After a lost answer the cases are read again, and `onComplete` runs once they are.
    void reqUseProp(int count, Callback<> onComplete);

    const Docket& docket() const { return affairs; }
    /// Nothing when the table does not know the case.
    std::optional<AffairQuestion> getQuestionConfig() const;
    Awards previewOf(const AffairAnswer& answer) const;
    /// In game time.
    Seconds nextCaseAt() const;
    /// Takes every case whose wait has ended, as the server counts them; the next wait runs on from the last.
    void addAffairsTimes();

private:
    void reread(Callback<> onRead);
    Seconds caseInterval() const;

    Docket affairs;
};

} // namespace affairs
