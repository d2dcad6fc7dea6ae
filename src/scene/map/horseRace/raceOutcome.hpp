// The two panels of a run that are not the track: the offer of a practice before the first run, and the result.
#pragma once

#include "engine/display/group.hpp"
#include "util/value.hpp"

namespace horseRace {

class PracticeOffer : public Group {
public:
    PracticeOffer();

    Callback<> onPractice;
    Callback<> onContest;
};

/// It can be closed only after a pause, by a tap anywhere.
class RaceOutcome : public Group {
public:
    RaceOutcome(Amount metres, bool isPractice, Callback<> onClosed);
};

} // namespace horseRace
