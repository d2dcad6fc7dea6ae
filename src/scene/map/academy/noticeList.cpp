/*
 * Writes the notices of a room into a new scroll view, from top to bottom in the order given. Each
 * entry has its number, the actor and the time on one line and the deed beneath, and the measured
 * heights decide where the next entry begins. An empty list gives an empty view.
 */
#include "scene/map/academy/noticeList.hpp"

#include "model/names.hpp"
#include "model/timelib.hpp"
#include "rules/academyRules.hpp"
#include "ui/text.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace academy {
namespace {

constexpr float textSize = 20;
constexpr float indent = 40;
constexpr float lineGap = 15;
/// A longer list opens at its end.
constexpr int shortList = 6;

// The deed continues the actor's name above it, so it has no subject of its own. A kind outside
// the enumerators gives an empty text.
std::string deedOf(const AcademyNoticeRow& notice)
{
    switch (notice.kind) {
    case NoticeKind::created:
        return "открывает комнату (" + russian::timesListed("потрачено", getPropName(academyTicket), 1) + ")";
    case NoticeKind::seated: return "садится за стол";
    case NoticeKind::pushedOut: return "вытесняет игрока " + notice.other + " и занимает его место";
    case NoticeKind::repelled: return "пытается вытеснить игрока " + notice.other + ", но уходит ни с чем";
    case NoticeKind::protectedSeat: return "надевает защитный костюм и 60 мин остаётся под защитой";
    }
    return "";
}

} // namespace

Handle<ScrollView> createNoticeList(Handle<Group> parent, Rect area, const std::vector<AcademyNoticeRow>& notices)
{
    const auto list = newScrollView(parent, {.area = area});
    list->setName("notices");
    float top = 0;
    int number = 0;
    for (const AcademyNoticeRow& notice : notices) {
        // Reads `top` by reference, so the texts written before it changes share one line. A
        // notice of the kind `pushedOut` overrides the colour passed in, which turns its whole
        // entry to the warning colour.
        const auto write = [&](std::string text, Color color, float x, Point anchor = anchor::topLeft) {
            return ui::newText({.parent = list->content(),
                                .text = std::move(text),
                                .size = textSize,
                                .color = notice.kind == NoticeKind::pushedOut ? gColor::warning : color,
                                .width = area.width() - indent,
                                .x = x,
                                .y = top,
                                .anchor = anchor});
        };
        write(fmt::format("{}.", ++number), gColor::muted, 0);
        write(timelib::formatStamp(notice.time), gColor::muted, area.width(), anchor::topRight);
        top += write(notice.actor, gColor::yellow, indent)->height();
        top += write(deedOf(notice), gColor::lightWhite, indent)->height() + lineGap;
    }
    if (number > shortList)
        list->scrollToEnd();
    return list;
}

} // namespace academy
