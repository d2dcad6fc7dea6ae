// The playoff as a bracket: one page per level, the matches of its round with their winners lit, and a header that
// counts down to the round's battle and to its result, after which the page is drawn anew.
#pragma once

#include "engine/display/group.hpp"
#include "scene/active/war/warViewModel.hpp"

class Polyline;
class Text;

namespace gUI {
class TabBar;
}

namespace war {

/// A level of the bracket: the first shows 32 alliances playing for 16, the last the final four.
struct BracketLevel {
    std::string title;
    int matches = 0;
    /// What a plate shows until its alliance is known.
    std::string participant;
    std::string winner;
};

class Bracket : public Group {
public:
    Bracket(WarViewModel& model, Callback<> onClose);

    void select(int tab);

private:
    /// Levels 1 to 3: the matches in two columns with a winner plate between each match's sides.
    void buildMatches(const BracketLevel& level);
    /// The semifinals, the final and the champion's seat.
    void buildFinalFour(Countdown state);
    void addHeader(const BracketLevel& level, Countdown state, bool isFinalFour);
    Handle<Group> plate(Point at, std::string name, Color color, std::string_view objectName);

    WarViewModel& model;
    Handle<gUI::TabBar> tabs;
    Handle<Group> page;
    /// The levels whose rounds are played, the first tab first.
    std::vector<BracketLevel> levels;
    int shown = 0;
};

} // namespace war
