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

} // namespace

std::string serverLabels(const std::vector<int>& servers, std::string_view separator)
{
    std::string text;
    for (const std::string& label : numlib::quSortConnact(servers, gFunc::getPlatQu))
        text += (text.empty() ? "" : std::string(separator)) + label;
    return text;
}

Handle<Text> newPassLine(const PassLineOptions& options)
{
    const std::string pass = options.passItem ? getPropName(options.passItem) : "Пропуск";
    return ui::newText({.parent = options.parent,
                        .name = "pass",
                        .text = options.isPlayer ? "У вас имеется [" + pass + "], вы принимаете участие в событии"
                                                 : "У вас отсутствует [" + pass + "]" + std::string(options.lacking),
                        .size = 22,
                        .color = options.isPlayer ? gColor::green : gColor::red,
                        .width = options.width,
                        .x = options.x,
                        .y = options.y,
                        .anchor = anchor::topLeft});
}

void addScheduleLines(const ScheduleLinesOptions& options)
{
    const ActiveTimeDetail& schedule = options.schedule;
    ui::newText({.parent = options.parent,
                 .name = "dates",
                 .texts = {{std::string(options.datesLabel)},
                           {timelib::formatDayHour(schedule.aStart) + std::string(options.daysSeparator) +
                                timelib::formatDayHour(schedule.aEnd),
                            options.color}},
                 .size = 22,
                 .x = options.x,
                 .y = options.y,
                 .anchor = anchor::left});
    ui::newText({.parent = options.parent,
                 .name = "hours",
                 .texts = {{std::string(options.hoursLabel)}, {options.hours, options.color}},
                 .size = 22,
                 .x = options.x,
                 .y = options.y + options.gap,
                 .anchor = anchor::left});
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
