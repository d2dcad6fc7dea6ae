// The tutorial's progress. Screens ask it to show the step that is due, and tell it when the player has done one.
//
//     gGuide().checkRun({guideStep::openCampaign});
//     gGuide().checkTrigger({guideStep::pickStronghold});
#pragma once

#include "gamelib/guide/guideSteps.hpp"
#include "util/service.hpp"

#include <optional>
#include <vector>

/// What decides a step's turn. Its id is its position in the script, from 1.
struct GuideStep {
    /// The section. A step with a mark of 1 or more is a checkpoint, which is reported when it completes.
    std::optional<int> sp;
    /// It waits for this office, and for exactly so many adult heirs.
    int officeLV = 0;
    std::optional<int> isHadAdultChild;
    /// Once the main quests have passed this one, the tutorial gives way.
    std::optional<int> mainMission;
};

struct GuideScript {
    std::vector<GuideStep> steps;
    /// Draws a step into the emptied `ui::layers().guide`. One that ends in a dialogue calls `onTold` after it; one
    /// that ends in a spotlight is completed by its screen.
    Callback<int /*id*/, Callback<> /*onTold*/> show;
};

class Guide : public Service<Guide> {
public:
    Guide();

    /// Before the role login. Without a script no step is ever due.
    void setScript(GuideScript newScript) { script = std::move(newScript); }

    /// The step that is due, `guideStep::notStarted` or `guideStep::finished`.
    int guideID() const { return dueID; }
    /// Whether the tutorial runs and has yet to come to that step.
    bool isBefore(int id) const { return dueID > guideStep::notStarted && dueID < id; }

    /// Shows the due step if it is one of these.
    void checkTrigger(std::initializer_list<int> ids);
    /// Completes the due step if it is one of these, and says whether it was. A checkpoint stays due until the server
    /// has heard of it.
    bool checkRun(std::initializer_list<int> ids);
    /// The player cannot do what one of these asks: its spotlight goes, so that he may make up for what he lacks, and
    /// the step stays due.
    void standAside(std::initializer_list<int> ids);
    /// The role's record has been read again in place, with `due` the step that was due before: the tutorial keeps
    /// its place, where a login would resume it, and a promotion that the server made while its answer was lost
    /// completes its step.
    void keepPlace(int due);
    /// Makes that step due, if the script has it.
    void jumpTo(int id);

    /// Resumes after the step `last`: the first step of its section is played again, and then the one that was due.
    void setHadDoneGuideID(int last);
    void showGuide();
    void goNext();
    /// Reports the due step as done.
    void serverFlag(Callback<> onComplete = {});

private:
    const GuideStep* step(int id) const;
    bool isDue(std::initializer_list<int> ids) const;
    void resume(int storedValue);
    void advance();

    GuideScript script;
    int dueID = guideStep::notStarted;
    /// Parts from `dueID` only when a step has given way to the main quests.
    int guideIndex = 0;
    /// The step that the login made due.
    int serverNextData = 0;
    int loginValue = 0;
};

inline Guide& gGuide()
{
    return Guide::instance();
}
