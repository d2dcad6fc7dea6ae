// The tutorial's spotlight, which leaves the player only the control that he is to use next.
#pragma once

#include "engine/geometry.hpp"
#include "util/value.hpp"

struct GuideSpotlight {
    /// A path of names among the screens, as for `Group::find`.
    std::string control;
    bool isCircle = false;
    /// From the finger's usual place.
    Point finger;
    std::vector<std::string> plain;
    /// The lines stand left-aligned on a panel.
    bool plainBg = false;
    /// What the lines leave in view when they must stand above the control, such as the heading of its card, or the
    /// figures beside it that the step speaks of.
    std::vector<std::string> clears;
    /// What the lines speak of beside the control, lit with it, as the figures that its tap raises; the frame and the
    /// finger still mark the control alone.
    std::string lights;
    std::string sound;
    bool isFight = false;

    static GuideSpotlight from(const Value& action);
};

/// Puts it into the tutorial's layer, where it follows its control. While that is missing or covered it shows and
/// blocks nothing, so it can never lock the player out. Its lit part is named "lesson".
void showGuideSpotlight(const GuideSpotlight& spotlight);
