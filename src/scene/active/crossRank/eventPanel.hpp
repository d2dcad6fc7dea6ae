// One event in the hub's list: its picture, its dates, how long its present phase lasts, and its button.
#pragma once

#include "rules/tables/rows/activeTimeRow.hpp"
#include "ui/button.hpp"

namespace crossRank {

/// Named "event" and its activity type.
class EventPanel : public Group {
public:
    EventPanel(const ActiveTimeDetail& schedule, Callback<> onEnter);

private:
    void showStatus();

    ActiveTimeDetail schedule;
    Handle<Text> status;
    Handle<ui::Button> button;
};

} // namespace crossRank
