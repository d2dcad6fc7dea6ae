// What the two arenas say differently: their taunts, rules, words and pictures.
#pragma once

#include <span>
#include <string_view>

namespace ring {

struct RuleEntry {
    /// Empty leaves an empty line.
    std::string_view heading;
    std::string_view text;
};

/// Of kind 1, the advisers, or kind 2, the wives.
struct Variant {
    std::string_view music;
    float figureScale;
    /// The event's details: the lead before the two names, the rule after them and the limit in red.
    std::string_view detailsLead;
    std::string_view detailsRule;
    std::string_view detailsLimit;
    /// The label of a supporter's value in the contest lists, and on the final standings.
    std::string_view contestValueLabel;
    std::string_view sideTotalLabel;
    std::string_view finalValueLabel;
    std::string_view winEffect;
    /// The pictures below assets/ring/.
    std::string_view title;
    std::string_view background;
    std::string_view contestBackground;
};

const Variant& variantOf(int kind);
std::span<const std::string_view> tauntsOf(int kind);
std::span<const RuleEntry> rulesOf(int kind);

} // namespace ring
