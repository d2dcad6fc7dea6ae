// The list of skills or halos: for each its icon, title and button above a column of captions with their values.
#pragma once

#include "engine/lists/scrollView.hpp"
#include "ui/gColor.hpp"

namespace servants {

struct TraitLine {
    std::string caption;
    std::string value;
    Color color = gColor::green;
};

struct Trait {
    std::string name;
    int imageID = 0;
    /// Sparkles about the icon, when there is one.
    std::string particles;
    std::string title;
    int level = 0;
    bool isLocked = false;
    std::vector<TraitLine> lines;
    /// Stands in place of the button "raise" at the top level.
    std::string topText;
    Callback<> onRaise;
};

/// Rows of their own heights, which keep their place when they are shown anew.
class TraitList : public Group {
public:
    explicit TraitList(Rect area);

    void show(const std::vector<Trait>& traits);

private:
    Handle<ScrollView> view;
};

} // namespace servants
