/*
 * Composes the text lines of an entry screen and stacks them in one column by measuring each line
 * once it is laid out. The servers, pass and schedule helpers choose wording and colours, then
 * hand the line to DetailLines::add, which places it and moves the running y down. The phase line
 * stands outside that column: newPhaseLine creates it without text on a plate, and showShutPhase
 * fills it in later.
 */
#include "gamelib/eventPanels/entryLines.hpp"

#include "gamelib/navigation/countdown.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace eventPanels {
namespace {

constexpr Color phaseGreen = Color::rgb(0x009d12);
constexpr Color overRed = Color::rgb(0xf6271d);
constexpr float lineSize = 22;
/// Below each line, however many lines it wraps to.
constexpr float lineSpacing = 18;
/// The servers wrap sooner than the other lines.
constexpr float serversWidth = 500;

} // namespace

std::string serverLabels(const std::vector<int>& servers, std::string_view separator)
{
    std::string text;
    // The separator goes in front of a label once the text holds something: A and B with ", " give
    // "A, B", and an empty list gives an empty string.
    for (const std::string& label : numlib::quSortConnact(servers, gFunc::getPlatQu))
        text += (text.empty() ? "" : std::string(separator)) + label;
    return text;
}

DetailLines::DetailLines(Handle<Group> parent, Point topLeft, float width)
    : parent(std::move(parent)), x(topLeft.x), y(topLeft.y), width(width)
{
}

Handle<Text> DetailLines::add(ui::TextOptions line)
{
    line.parent = parent;
    line.width = line.width > 0 ? line.width : width;
    line.x = x;
    line.y = y;
    line.anchor = anchor::topLeft;
    const auto text = ui::newText(line);
    // With the top-left anchor y is the line's top edge, so a text 50 high placed at 100 puts the
    // next one at 168. The height is read once, so changing a line's text later moves nothing
    // below it.
    y += text->height() + lineSpacing;
    return text;
}

Handle<Text> addServersLine(DetailLines& lines, const ServersLineOptions& options)
{
    return lines.add(
        {.name = "servers",
         .texts = {{std::string(options.label)}, {serverLabels(options.servers, options.separator), gColor::green}},
         .size = lineSize,
         .width = serversWidth});
}

Handle<Text> addPassLine(DetailLines& lines, const PassLineOptions& options)
{
    const std::string pass = options.passItem ? getPropName(options.passItem) : "Пропуск";
    // The lacking branch leaves its « open, so `lacking` has to begin with the closing ».
    return lines.add({.name = "pass",
                      .text = options.isPlayer ? "У вас есть «" + pass + "»: вы участвуете в событии"
                                               : "У вас нет предмета «" + pass + std::string(options.lacking),
                      .size = lineSize,
                      .color = options.isPlayer ? gColor::green : gColor::red,
                      .width = options.width});
}

void addScheduleLines(DetailLines& lines, const ScheduleLinesOptions& options)
{
    const ActiveTimeDetail& schedule = options.schedule;
    lines.add({.name = "dates",
               .texts = {{std::string(options.datesLabel)},
                         {timelib::formatPeriod(schedule.aStart, schedule.aEnd), options.color}},
               .size = lineSize});
    lines.add({.name = "hours",
               .texts = {{std::string(options.hoursLabel)}, {options.hours, options.color}},
               .size = lineSize});
}

Handle<Text> newPhaseLine(const Handle<Group>& plate)
{
    return ui::newText({.parent = plate, .name = "phase", .size = 24, .color = phaseGreen});
}

void showShutPhase(const Handle<Text>& line, const eventPhase::Status<eventPhase::Daily>& status, Callback<> onOpen)
{
    using enum eventPhase::Daily;
    switch (status.state) {
    case beforeHours:
        line->setColor(phaseGreen);
        // The time left becomes a fixed end: at 1000 with 90 left the countdown ends at 1090. Only
        // this case uses `onOpen`.
        gFunc::displayCountdown({.txtObj = line,
                                 .endsAt = timelib::getCurTime() + status.left,
                                 .prefix = "До начала осталось: ",
                                 .onComplete = std::move(onOpen)});
        break;
    case over:
        line->setText("Событие завершено");
        line->setColor(overRed);
        break;
    case afterHours:
        line->setText("Сегодняшнее событие завершено");
        line->setColor(overRed);
        break;
    default: break;
    }
}

} // namespace eventPanels
