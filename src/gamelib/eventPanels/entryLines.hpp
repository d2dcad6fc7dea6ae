// The lines that the entry screens of the digging and hunting events write alike: the servers, the pass, the dates
// and the daily phase. Each screen passes its own texts and places.
#pragma once

#include "engine/text/text.hpp"
#include "rules/eventPhase.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"
#include "ui/text.hpp"
#include "util/lifetime.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace eventPanels {

/// The servers' labels in the order the server list gives them, joined by `separator`.
std::string serverLabels(const std::vector<int>& servers, std::string_view separator);

/// The details' lines, one under another from the top left and one spacing apart, however many lines each wraps to.
class DetailLines {
public:
    DetailLines(Handle<Group> parent, Point topLeft, float width);

    /// Written at the next place; the parent, the place and, unless the line has its own, the width are filled in.
    Handle<Text> add(ui::TextOptions line);
    /// Where the next line's top would be.
    float next() const { return y; }

private:
    Handle<Group> parent;
    float x;
    float y;
    float width;
};

struct ServersLineOptions {
    std::string_view label;
    std::vector<int> servers;
    /// Between two labels.
    std::string_view separator;
};

/// The participating servers, in green after the label.
Handle<Text> addServersLine(DetailLines& lines, const ServersLineOptions& options);

struct PassLineOptions {
    /// The pass's item; 0 while the entry has named none.
    int passItem = 0;
    bool isPlayer = false;
    /// What follows the pass's name when the player lacks it, from the closing bracket on.
    std::string_view lacking;
    /// Where it wraps, when not at the lines' width.
    float width = 0;
};

/// Says, in green, that the player holds the pass and takes part, or, in red, that he lacks it.
Handle<Text> addPassLine(DetailLines& lines, const PassLineOptions& options);

struct ScheduleLinesOptions {
    ActiveTimeDetail schedule;
    std::string_view datesLabel;
    std::string_view hoursLabel;
    /// The daily hours as the screen writes them.
    std::string hours;
    Color color;
};

/// The event's dates, and its daily hours below them.
void addScheduleLines(DetailLines& lines, const ScheduleLinesOptions& options);

/// The line on the phase's plate, centred on it.
Handle<Text> newPhaseLine(const Handle<Group>& plate);

/// Writes in `line` why the entry is shut: the countdown to the day's hours, then `onOpen`; or that the day's or the
/// whole event is over. Within the hours it leaves `line` as it is.
void showShutPhase(const Handle<Text>& line, const eventPhase::Status<eventPhase::Daily>& status, Callback<> onOpen);

} // namespace eventPanels
