// The captured prisoners, the day's progress through them, and the request for a hit.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "scene/map/prison/prisoner.hpp"

namespace prison {

struct PrisonMemo {
    /// Instant re-education.
    bool isOnePrisoner = false;
};

struct PrisonState {
    Amount prestige = 0;
    /// The position of the prisoner whose turn it is, from 1; past the end when all are finished for the day.
    int prisonerID = 1;
    int fightTimes = 0;

    static PrisonState from(const Value& info);
};

class PrisonerViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    /// The awards are in the player record, and equal ones combined, when `onComplete` runs.
    void reqFight(Callback<const Awards&> onComplete);

    const PrisonState& state() const { return data; }
    /// In the order of the campaign.
    const std::vector<PrisonerEntry>& captives() const { return hadPrisonerConfig; }
    /// Null when all are finished.
    const PrisonerEntry* current() const;
    /// Of the current prisoner, in percent.
    double health() const;
    bool canAffordHit() const;
    bool isInstantOpen() const;

private:
    void progressHadPrisonerConfig();

    PrisonState data;
    std::vector<PrisonerEntry> hadPrisonerConfig;
};

} // namespace prison
