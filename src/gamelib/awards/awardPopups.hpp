// Whole popups of awards: what a chest may hold, and what has just been won.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "rules/award.hpp"

namespace gUI {

struct AwardPreviewOptions {
    /// The title.
    std::string text = "Награда";
    /// Above the awards, each unless empty: a line such as the condition, and a heading.
    std::string note;
    std::string heading;
    Awards awards;
    int columns = 4;
    bool showsAmount = true;
};
/// A window named "preview".
Handle<Popup> showAwardPreview(const AwardPreviewOptions& options);

struct AwardsWonOptions {
    /// The heading.
    std::string text;
    Awards awards;
    Callback<> onClosed;
};
/// A fanfare named "won". Once its awards are in, a tap anywhere or Back closes it.
Handle<Popup> showAwardsWon(const AwardsWonOptions& options);

} // namespace gUI
