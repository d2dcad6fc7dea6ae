// The back levels of the bag's popups.
#pragma once

namespace bag::level {

constexpr int servantPicker = 6;
constexpr int wifePicker = 7;
constexpr int synthesis = 8;
constexpr int declaration = 9;
constexpr int rename = 10;
constexpr int wearing = 11;
constexpr int figureSummary = 12;
constexpr int iconSummary = 13;
constexpr int figurePicker = 14;

} // namespace bag::level
