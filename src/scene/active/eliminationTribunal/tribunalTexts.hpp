// The tribunal's own words: its rules page and the lines of its countdown strip.
#pragma once

#include "rules/eliminationRules.hpp"

#include <string>
#include <vector>

namespace elimination {

struct RuleText {
    std::string heading;
    std::string text;
};

/// Ten pairs; a heading is empty where the one before goes on.
std::vector<RuleText> ruleExtract();

/// What the strip counts down to, as its label.
std::string countdownLabel(const std::optional<PhaseInfo>& phase);
/// The line under the count: the elimination named, or the stage.
std::string phaseLine(const std::optional<PhaseInfo>& phase);
/// Who leaves the contest at the stage's elimination: the players below a place, or a count of them at an hour.
std::string eliminationRule(const PhaseInfo& phase);

} // namespace elimination
