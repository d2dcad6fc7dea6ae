/*
 * Puts the picture, the outlined title, the dates and a status line without text on a card, the
 * picture first and the texts after it; the status line is returned for the caller to fill.
 */
#include "gamelib/events/eventCard.hpp"

#include "engine/display/image.hpp"
#include "model/timelib.hpp"
#include "ui/text.hpp"

namespace events {
namespace {

// The card is centred on its origin, so its left edge is at -355: text starts at -331 and ends by
// 159, short of cardButtonAt's 255.
constexpr float textLeft = cardBounds.left + 24, textWidth = 490;
// These come to -155.5, 127.5 and 163.5, which leaves 36 between dates and status.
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
    // A period across a new year names both years and hours: it runs on to a second line above the status.
    ui::newText({.parent = card,
                 .name = "dates",
                 .texts = {{"Время проведения события: ", gColor::muted},
                           {timelib::formatPeriod(schedule.aStart, schedule.aEnd), gColor::lightWhite}},
                 .size = 18,
                 .width = textWidth,
                 .x = textLeft,
                 .y = datesY,
                 .anchor = anchor::left});
    return ui::newText(
        {.parent = card, .name = "status", .fitWidth = textWidth, .x = textLeft, .y = statusY, .anchor = anchor::left});
}

} // namespace events
