// The picture guide of a first visit: full-screen pages, each turned by a tap.
#pragma once

#include "gamelib/navigation/popup.hpp"

/// The pictures `start` + 1 to `start` + `page` of assets/image/guide.
struct GuidePages {
    int page = 0;
    int start = 0;
};

namespace guidePages {

constexpr GuidePages outings{.page = 3, .start = 4};
constexpr GuidePages servants{.page = 4, .start = 7};
constexpr GuidePages matchmaker{.page = 6, .start = 11};
constexpr GuidePages wives{.page = 3, .start = 17};

} // namespace guidePages

namespace gUI {

/// A popup named "pictureGuide" with a mask of its own; in a screen's `group` it lies beneath the tutorial. Back turns
/// a page as a tap does. After the last one the tutorial is asked for its step `leaveWives`, and `onDone` runs.
void createGuide(GuidePages pages, Callback<> onDone = {}, Handle<Group> group = {});

} // namespace gUI
