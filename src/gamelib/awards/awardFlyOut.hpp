// A bought reward's icon that leaps from where it was bought, falls to the bottom of the screen and fades.
#pragma once

#include "engine/display/group.hpp"
#include "rules/award.hpp"

namespace gUI {

constexpr float flyRise = 80;
constexpr int flyRiseMs = 100;
constexpr int flyFallMs = 350;
constexpr int flyFadeDelayMs = 300;
constexpr int flyFadeMs = 200;
/// How far from the middle it may land, either way.
constexpr int flySpread = 100;

/// Starts at `from`, in stage coordinates, above everything of the screen; several may fly at once.
Handle<Group> flyAward(const AwardEntry& award, Point from);

} // namespace gUI
