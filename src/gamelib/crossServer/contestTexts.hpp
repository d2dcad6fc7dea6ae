// The words in which the cross-server contests differ.
#pragma once

#include "gamelib/dialogs/rulesPopup.hpp"

namespace crossServer {

struct ContestTexts {
    /// The theme of a contest of two servers, and of many.
    std::string_view duelTheme, theme;
    /// The head of the scores: on the rank page, in the servers' panel and in the full personal ranking.
    std::string_view pageScore, panelScore, rankScore;
    /// What is competed in, as the rules put it.
    std::string_view growth;
};
const ContestTexts& textsOf(int activeType);

std::string_view themeOf(int activeType);
/// The paragraph on the details page.
std::string shortRules(int activeType, std::string_view passName);
/// Empty for an event that is no rank contest.
gUI::Rules fullRules(int activeType, std::string_view passName);

} // namespace crossServer
