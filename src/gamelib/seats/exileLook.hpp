// The words and pictures in which the exile and the laundry differ.
#pragma once

#include "gamelib/servantList/servantLine.hpp"

#include <span>

namespace seats {

struct ExileLook {
    std::string_view title;
    /// The board's folder, which also holds "sent.png" for the announcement.
    std::string_view art;
    int rowsPerStrip = 2;
    std::string_view music;
    /// Of `systemRules`.
    int rulesPage = 0;
    std::string_view countdownPrefix;
    std::span<const std::string_view> complaints;

    gUI::LineSubject subject;
    std::vector<gUI::ServantFact> (*factsOf)(int occupantID);
    Handle<DisplayObject> (*createNameImg)(Handle<Group> parent, int occupantID);
    Color nameColor;

    // The list of candidates.
    std::string_view pickerTitle;
    std::string_view countCaption;
    /// Around the number that must stay at home.
    std::string_view keptBefore, keptAfter;
    std::string_view sendText;
    /// That number follows.
    std::string_view tooFewText;

    /// Before the name, and between it and the days.
    std::string_view sentBefore, sentBetween;
};

} // namespace seats
