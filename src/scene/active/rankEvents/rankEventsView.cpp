/*
 * Shows the open events of one family as cards and keeps their status lines, enter buttons and red
 * dots up to date. create builds the frame once and rebuild fills it from a fresh snapshot of the
 * schedule. A one-second tick then rewrites only the statuses and buttons. The rows map links
 * these paths: addRow fills it, while the tick, the tap handler and the closing of a detail page
 * look rows up in it by event type.
 */
#include "scene/active/rankEvents/rankEventsView.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/events/eventCard.hpp"
#include "gamelib/events/redDates.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/timelib.hpp"
#include "scene/active/rankEvents/detailPage.hpp"
#include "scene/active/rankEvents/looks.hpp"
#include "scene/active/rankEvents/twins.hpp"

#include <fmt/format.h>

namespace rankEvents {
namespace {

constexpr Rect listArea{0, 124, stageSize.width, stageSize.height};
constexpr float rowHeight = 411;
constexpr Point buttonAt = events::cardButtonAt;

// The families differ in folder and file format: type 3 gives atlistRank/3.png and type 102 gives
// allianceRank/box/102.jpg.
std::string bannerOf(int type)
{
    return isAllianceType(type) ? fmt::format("assets/image/scene/allianceRank/box/{}.jpg", type)
                                : fmt::format("assets/image/bg/atlistRank/{}.png", type);
}

} // namespace

void RankEventsView::create()
{
    const Twin& twin = twinOf(model().family);
    if (!twin.hasBackLevel)
        gUI::holdBack(this);
    content = gUI::createScreenFrame({.parent = this,
                                      .text = std::string(twin.title),
                                      .path = std::string(twin.listBackdrop),
                                      .onClose = gUI::homeORmap})
                  ->content;
    rebuild();
    // An entry stays in rows after its panel is gone, so the panel is tested before its status and
    // button are touched.
    gFunc::everySecond(this, [this] {
        for (const auto& [type, row] : rows)
            if (row.panel)
                showStatus(row);
    });
}

void RankEventsView::rebuild()
{
    // Panels and map entries go together; an entry left behind would stand for an event that the
    // new list may no longer hold.
    content->removeChildren();
    rows.clear();
    const auto schedules = model().getOpenAcctive();
    // The item callback holds its own copy of the schedules, the one that rowNum was counted from,
    // so an index keeps meaning the same event even if one closes while the list is shown.
    gUI::createRowView({.parent = content,
                        .name = "events",
                        .text = "Данных пока нет",
                        .area = listArea,
                        .rowNum = static_cast<int>(schedules.size()),
                        .rowHeight = rowHeight,
                        .topPadding = 10,
                        .createItemFunc = [=, this](Handle<Group> row, int index) { addRow(row, schedules[index]); }});
}

void RankEventsView::addRow(Handle<Group> parent, const ActiveTimeDetail& schedule)
{
    const int type = schedule.smallType;
    const auto panel = newGroup(parent);
    panel->setName(fmt::format("event{}", type));
    // A row that is made again overwrites its old entry, so the tick and the red dot reach the new
    // widgets.
    Row& row = rows[type] = Row{
        .schedule = schedule,
        .panel = panel,
        .status = events::addCardHead(panel, bannerOf(type), lookOf(type).subject, schedule),
        .button = gUI::createCommonButton({.parent = panel,
                                           .name = "enter",
                                           .path = fmt::format("assets/image/button/btn{}.png", lookOf(type).button),
                                           .width = 150,
                                           .height = 80,
                                           .x = buttonAt.x,
                                           .y = buttonAt.y})};
    newImage(row.button, fmt::format("assets/image/tip/atlistRank/{}.png", lookOf(type).tip));
    // Only the type is captured, and the row is looked up at the tap, because a rebuild replaces
    // the entries.
    row.button->onRelease = [this, type] { open(rows.at(type)); };
    showStatus(row);
    showRedDot(row);
}

// Runs when a row is made and again every second. With aStart 1000 and aEnd 5000, a time of 4000
// shows 1000 seconds left, and 5000 itself already counts as ended.
void RankEventsView::showStatus(const Row& row) const
{
    const Seconds now = timelib::getCurTime();
    const ActiveTimeDetail& schedule = row.schedule;
    if (now < schedule.aStart) {
        row.status->setText("До начала осталось: " + timelib::format(schedule.aStart - now));
        row.status->setColor(gColor::lightWhite);
    } else if (now < schedule.aEnd) {
        row.status->setText("Осталось: " + timelib::format(schedule.aEnd - now));
        row.status->setColor(gColor::green);
    } else {
        row.status->setText("Событие завершено");
        row.status->setColor(gColor::warning);
    }
    // The button outlasts the event: it stays available through the claim window, its last second
    // included.
    row.button->setAvailable(now <= schedule.shownUntil);
}

void RankEventsView::showRedDot(const Row& row) const
{
    const Twin& twin = twinOf(model().family);
    const ActiveTimeDetail& schedule = row.schedule;
    const int type = schedule.smallType;
    const Seconds now = timelib::getCurTime();
    const bool isMarked = twin.hasDateMarks && gUI::getRedDate(redDates::rankEventKey(type), schedule);
    // A claim is marked only strictly after the end: with aEnd 5000 and shownUntil 8000 that is
    // 5001 to 8000. The rank must also pass the model's check and the state must be the family's
    // claimable one.
    const bool isClaimable = model().checkInRankByRankType(type) && schedule.aEnd < now && now <= schedule.shownUntil &&
                             model().statusOf(type).state == twin.claimableState;
    gUI::setRedDot(row.panel, isMarked || isClaimable, buttonAt + Point{64, -34});
}

void RankEventsView::open(const Row& row)
{
    // What the page showed while it was open counts as seen, a mark raised by the results too.
    const auto lowerMark = [hasMarks = twinOf(model().family).hasDateMarks, schedule = row.schedule] {
        // The schedule is captured as a copy, because the row may be replaced or erased while the
        // page is open and the lambda runs again at closing.
        if (!hasMarks)
            return;
        const std::string key = redDates::rankEventKey(schedule.smallType);
        gUI::getRedDate(key, schedule);
        redDates::lower(key);
    };
    lowerMark();
    const auto page = add<DetailPage>(model(), row.schedule, [this] { rebuild(); });
    // The mark is lowered first so that showRedDot reads its new value. The row is searched by
    // type, since a rebuild from the page may have dropped it.
    page->onClosed = [this, lowerMark, type = row.schedule.smallType] {
        lowerMark();
        if (const auto found = rows.find(type); found != rows.end() && found->second.panel)
            showRedDot(found->second);
    };
}

} // namespace rankEvents
