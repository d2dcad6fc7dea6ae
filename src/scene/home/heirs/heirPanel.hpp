// The top of the hall: one heir with its sheet, its vitality, its progress and the button of what it needs next.
#pragma once

#include "gamelib/widgets/progressBar.hpp"
#include "rules/heir.hpp"

namespace heirs {

struct HeirActions {
    Callback<> onName, onTrain, onRestore, onExam;
};

/// The panel's name, which what celebrates the heir names to say that it lies over the heir.
constexpr std::string_view heirPanelName = "heir";

/// In stage coordinates. It shows the heir as it was when the panel was built; null is a free seat.
class HeirPanel : public Group {
public:
    HeirPanel(const Heir* heir, const HeirActions& actions);

    /// Moves the bar to where the heir stands now; to its end when a level was gained.
    void advanceBar(const Heir& heir, bool hasRisen, Callback<> onComplete);

private:
    void addVitality(const Heir& heir);
    void addBar(const Heir& heir);
    void addAction(const Heir& heir, const HeirActions& actions);

    Handle<gUI::ProgressBar> bar;
};

} // namespace heirs
