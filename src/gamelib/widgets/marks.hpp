// Small signs that are put on other things: the red dot, the lock, the stamp, the spinner; and the grey look.
#pragma once

#include "engine/display/image.hpp"

class ScrollView;

namespace gUI {

/// Paths for `newImage`.
namespace mark {
constexpr std::string_view redDot = "assets/image/other/red.png";
constexpr std::string_view lock = "assets/image/widget/lock.png";
constexpr std::string_view check = "assets/image/widget/check.png";
/// "Получено".
constexpr std::string_view claimed = "assets/image/tip/tip22.png";
/// Golden, to the right: from what is to what will be.
constexpr std::string_view arrow = "assets/image/widget/arrow.png";
/// Golden, downward: bobs over a free seat.
constexpr std::string_view pointer = "assets/image/widget/pointer.png";
/// Green, upward: something can be raised.
constexpr std::string_view rise = "assets/image/widget/rise.png";
constexpr std::string_view star = "assets/image/widget/star.png";
constexpr std::string_view starEmpty = "assets/image/widget/starEmpty.png";
constexpr std::string_view spinner = "assets/image/other/loading.png";
} // namespace mark

/// The name of the red dot that tells of something new.
constexpr std::string_view redDotName = "redDot";
/// Shows or takes away a dot named `redDotName` at the group's top right corner, or at `at`.
void setRedDot(Handle<Group> group, bool isShown, std::optional<Point> at = {});
/// It turns without end.
Handle<Image> createSpinner(Handle<Group> parent, float x = 0, float y = 0);
/// A golden arrow named "moreBelow" that points down and bobs at `at` in the list's parent while the list has more to
/// show below, so that a player sees there is more to read.
Handle<Image> addScrollHint(Handle<ScrollView> list, Point at);
/// A tap on the arrow turns the list by most of its height, down for a `direction` of 1 and up for -1, and reaches
/// nothing beneath the arrow.
void turnsListOnTap(Handle<DisplayObject> arrow, Handle<ScrollView> list, float direction);

inline void fillGrey(Handle<DisplayObject> object)
{
    object->setGray(true);
}

} // namespace gUI
