/*
 * Shows the open activities as rows with a picture, dates, a countdown and a button to their
 * goals. `create` makes the frame once, while `build` fills its content and can run again to draw
 * the list anew. A row refreshes its own countdown every second. The first to find its claiming
 * time over shows a notice, whose listener rebuilds the screen; `hasReportedEnd` is shared by the
 * rows, so one build gives one notice.
 */
#include "scene/active/limitedGoals/limitAwardView.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/timelib.hpp"
#include "scene/active/limitedGoals/goalsPopup.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace limitedGoals {
namespace {

// Starts below the intro line, which stands at 160.
constexpr Rect listArea{0, 200, stageSize.width, stageSize.height};
constexpr float rowHeight = 250;
// A row's parts are placed about its centre: x runs from -355 to 355 and y from -117 to 117. That
// puts the text's left edge at -331 and the button's centre at 245, 65. Rows are 250 high, so 16
// remain between two pictures.
constexpr Rect bounds = Rect::around({}, {710, 234});
constexpr float textLeft = bounds.left + 24;
constexpr Point buttonAt{bounds.right - 110, bounds.bottom - 52};
constexpr float buttonWidth = 180;
constexpr float infoBand = 100;

// Counts to the next of three moments. A moment reached belongs to the stage after it: with a
// start of 100, an end of 200 and claims until 300, time 99 shows 1 to the start, 100 shows 100 to
// the end, and 200 shows 100 for the claims. The last count stops at zero.
std::string countdownAt(const ActiveTimeDetail& schedule, Seconds now)
{
    if (now < schedule.aStart)
        return "До начала осталось: " + timelib::format(schedule.aStart - now);
    if (now < schedule.aEnd)
        return "До завершения события осталось: " + timelib::format(schedule.aEnd - now);
    return "До получения награды осталось: " + timelib::format(std::max<Seconds>(schedule.shownUntil - now, 0));
}

} // namespace

void LimitAwardView::create()
{
    content = gUI::createScreenFrame(
                  {.parent = this, .text = "Временные цели", .path = std::string(backdrop), .onClose = gUI::homeORmap})
                  ->content;
    build();
}

void LimitAwardView::build()
{
    // The old rows and intro go first, as a rebuild would otherwise draw over them.
    content->removeChildren();
    // Lets the new rows report an end of their own.
    hasReportedEnd = false;
    ui::newStrokeText({.parent = content,
                       .name = "intro",
                       .text = "Выполняйте задания события и получайте награды",
                       .size = 22,
                       .color = gColor::yellow2,
                       .fitWidth = 690,
                       .x = stageCenter.x,
                       .y = 160});
    const auto activities = model().openAcctiveupData();
    // The lambda holds a copy of the activities, so rows can still be made after `build` has
    // returned.
    gUI::createRowView({.parent = content,
                        .name = "activities",
                        .text = "Данных пока нет",
                        .area = listArea,
                        .rowNum = static_cast<int>(activities.size()),
                        .rowHeight = rowHeight,
                        .delayRow = 10,
                        .createItemFunc = [=, this](Handle<Group> row, int index) { addRow(row, activities[index]); }});
}

void LimitAwardView::addRow(Handle<Group> parent, const Activity& activity)
{
    const int type = activity.schedule.smallType;
    const auto row = newGroup(parent);
    row->setName(fmt::format("activity{}", type));
    newImage(row, fmt::format("assets/image/tip/limit_tip/{}.png", type));
    ui::newStrokeText({.parent = row,
                       .text = activity.config.content,
                       .size = 30,
                       .color = gColor::yellow2,
                       .isBold = true,
                       .x = textLeft,
                       .y = bounds.top + 44,
                       .anchor = anchor::left});
    // The dates and the countdown stand on a shaded band, to read over the busy foot of the picture.
    newRect(row, {bounds.left, bounds.bottom - infoBand, bounds.right, bounds.bottom}, gColor::black.withAlpha(0.55f));
    gUI::createValueLine({.parent = row,
                          .text = "Время проведения события: ",
                          .value = timelib::formatDays(activity.schedule.aStart, activity.schedule.aEnd),
                          .size = 20,
                          .width = 460,
                          .x = textLeft,
                          .y = bounds.bottom - 74});
    // The width ends 12 short of the button's left edge: 245 - 90 - 12 + 331 = 474.
    const auto countdown = ui::newText({.parent = row,
                                        .name = "countdown",
                                        .color = gColor::green,
                                        .fitWidth = buttonAt.x - buttonWidth / 2 - 12 - textLeft,
                                        .x = textLeft,
                                        .y = bounds.bottom - 38,
                                        .anchor = anchor::left});
    const auto button = gUI::createCommonButton(
        {.parent = row, .name = "join", .text = "Участвовать", .width = buttonWidth, .x = buttonAt.x, .y = buttonAt.y});
    // The popup can outlive its row, when the screen is built again under it.
    const auto showDot = [this, row, type] {
        if (row)
            gUI::setRedDot(row, model().getRed(type), buttonAt + Point{80, -26});
    };
    showDot();
    // The dot is worked out again on closing, since a claim made in the popup may have taken the
    // last award that was ready.
    button->onRelease = [this, activity, showDot] { add<GoalsPopup>(model(), activity)->onClosed = showDot; };
    const auto update = [this, countdown, button, schedule = activity.schedule] {
        const Seconds now = timelib::getCurTime();
        // Strictly later, in step with getOpenAcctive, which still counts the second of shownUntil
        // as open. A rebuild after this point therefore leaves the activity out.
        if (now > schedule.shownUntil) {
            button->setAvailable(false);
            // `exchange` returns the old value, so only the first row to get here sees false and
            // shows the notice.
            if (!std::exchange(hasReportedEnd, true))
                gUI::showTextOption({.text = "Событие завершено",
                                     .showType = gUI::ShowType::okAlone,
                                     .okListener = whileShown([this] { build(); })});
            return;
        }
        countdown->setText(countdownAt(schedule, now));
    };
    // Fills the countdown at once; it would stay blank until the first tick.
    update();
    gFunc::everySecond(row, update);
}

} // namespace limitedGoals
