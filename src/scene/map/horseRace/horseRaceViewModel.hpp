// Everything the horse race knows during a visit: the entry, the squad, the phases and the requests of a run.
#pragma once

#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/eventKit/eventPhase.hpp"
#include "gamelib/eventKit/rewardPanel.hpp"
#include "gamelib/eventKit/squadTeam.hpp"
#include "rules/raceRun.hpp"

namespace horseRace {

/// The `info` of the entry answer.
struct EntryInfo {
    /// A ranking reward waits to be claimed.
    bool isPrizeWaiting = false;
    /// The game time from which the player's horse may run again.
    Seconds restUntil = 0;
    int maxMember = 0;
    Amount createCost = 0;
    int runsPerDay = 0;
    /// Seconds.
    int runLength = 0;
    /// Metres lost at each stone hit.
    int penalty = 0;
    bool hasApplicants = false;

    static EntryInfo from(const Value& info);
};

/// What a run that the server accepted counts.
struct CountedRun {
    Amount metres = 0;
    Seconds restUntil = 0;
};

class HorseRaceViewModel : public eventKit::SquadModel {
public:
    HorseRaceViewModel() : SquadModel(eventKit::horseRaceSquads()) {}

    void reqEnter(Callback<> onEntered) override;
    /// "091819": the seconds at which the run's stones set off.
    void reqHorseActivity(Callback<const std::vector<int>&> onDone, Callback<> onRefused);
    /// "091814": the result of a real run. On a refusal only `onRefused` runs, and no item is spent.
    void reqGradeSubmit(const race::RaceRun& run, Callback<const CountedRun&> onDone, Callback<> onRefused);

    // The squad ranking and its reward, as the reward panel asks for them.
    void reqEnterAwardList(Callback<const std::vector<eventKit::BoardRecord>&> onDone);
    void reqRankList(Callback<const eventKit::Ranking&> onDone);
    void reqAllianceAward(Callback<const Awards&> onDone);

    gUI::Rules getHorseRule() const;
    /// A run's setup: the player's starting speed, the items and how many of each he holds.
    race::RaceSetup raceSetup(std::vector<int> barrierShowTime, bool isPractice) const;
    double initialSpeedOf(int officeLV) const;

    // The event's phases, read afresh at every question.
    const eventKit::EventPhase phase{eventPhase::horseRacePhases};
    /// The game time is past the end of the contest.
    bool isPastEnd() const;
    /// The first day, on which squads form.
    Seconds formingEnds() const;

    /// "Время забегов: 8:00–23:00"
    std::string playingHours() const;
    /// Runs left today, by the player's own row.
    int returnNowNum() const;

    // The two memos of the device, by user id.
    bool hasJoinedNotice() const;
    void noteJoined(bool isJoined);
    bool hasPractised() const;
    void notePractised();

    EntryInfo intoHorseInfo;
    /// The contest's countdown has reached its end during the visit.
    bool isActivityFinish = false;
    /// The practice was used or declined.
    bool isFirstHorseRace = false;

protected:
    CallOptions squadCallOptions() const override;
};

/// Every request of the race reads a `stat` of -7 as a refusal, with its reason.
CallOptions raceCall(Callback<const Value&> errFunc = {});

} // namespace horseRace
