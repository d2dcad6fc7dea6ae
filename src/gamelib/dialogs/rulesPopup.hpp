// A screen's rules as a scroll of titled paragraphs, and the help button that opens it.
#pragma once

#include "engine/display/group.hpp"
#include "rules/tables/rows/systemRulesRow.hpp"

namespace gUI {

/// Written in place, or the `lines` of a SystemRulesRow. A title may be empty.
using Rules = std::vector<RuleLine>;

/// The shared popup's back level.
constexpr int rulesLevel = 1008;

/// A screen whose rules stand at a level of its own gives it.
Handle<Group> systemRules(const Rules& rules, int level = rulesLevel);

struct RuleButtonOptions {
    Handle<Group> parent;
    std::string name = "help";
    Rules rules{{"Сократить", ""}};
    /// The screen's style number, which chooses the button's art.
    int style = 0;
    int level = rulesLevel;
    float x = 0, y = 0;
    /// After the popup has opened.
    Callback<> onTap;
};
Handle<Group> createRuleBtn(const RuleButtonOptions& options);

} // namespace gUI
