// Figures in a room of their own: in full while they read at a glance there, shortened otherwise.
#pragma once

#include "util/value.hpp"

#include <string>
#include <string_view>

namespace ui {

/// A figure set smaller than this share of its size to fit no longer reads at a glance: it is shortened instead.
constexpr float smallestFigureShare = 0.8f;

/// `label` and `amount` in full, «Мощь: 868 322 444 902», while they fit `width` at `smallestFigureShare` of `size`
/// or more; else with the amount shortened, «Мощь: 868,32 млрд».
std::string figureThatFits(std::string_view label, Amount amount, float size, float width);

} // namespace ui
