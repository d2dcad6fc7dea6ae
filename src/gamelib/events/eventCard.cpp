#include "gamelib/events/eventCard.hpp"

#include "engine/display/image.hpp"
#include "gamelib/widgets/labels.hpp"
#include "model/timelib.hpp"
#include "ui/text.hpp"

namespace events {
namespace {

constexpr float textLeft = cardBounds.left + 24, textWidth = 490;
constexpr float titleY = cardBounds.top + 42, datesY = cardBounds.bottom - 70, statusY = cardBounds.bottom - 34;

} // namespace

Handle<Text> addCardHead(Handle<Group> card, const std::string& picture, std::string_view title,
                         const ActiveTimeDetail& schedule)
{
    newImage(card, picture);
    ui::newStrokeText({.parent = card,
                       .text = std::string(title),
                       .size = 32,
                       .color = gColor::yellow2,
                       .isBold = true,
                       .x = textLeft,
                       .y = titleY,
                       .anchor = anchor::left});
    gUI::createValueLine({.parent = card,
                          .text = "Время проведения события: ",
                          .value = timelib::formatPeriod(schedule.aStart, schedule.aEnd),
                          .size = 20,
                          .width = textWidth,
                          .x = textLeft,
                          .y = datesY});
    return ui::newText(
        {.parent = card, .name = "status", .fitWidth = textWidth, .x = textLeft, .y = statusY, .anchor = anchor::left});
}

} // namespace events
