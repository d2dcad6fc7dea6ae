/*
 * Keeps one stored mark for each key of the current role: whether it is raised, and when it last
 * rose. Asking brings the mark up to date with the clock and may raise it. Lowering clears the
 * raised state but leaves the time, so that the same occasion does not raise it twice.
 */
#include "gamelib/events/redDates.hpp"

#include "data/storageData.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"

namespace {

struct RedDateMark {
    /// As the schedule stood when the mark was made.
    Seconds shownFrom = 0;
    Seconds aEnd = 0;
    bool isRaised = false;
    Seconds lastMarked = 0;

    static RedDateMark from(const Value& row)
    {
        return {.shownFrom = row.at(1).integerOr(0),
                .aEnd = row.at(2).integerOr(0),
                .isRaised = row.at(3).integerOr(0) == 1,
                .lastMarked = row.at(4).integerOr(0)};
    }
    Value toValue() const { return Value::list(shownFrom, aEnd, int{isRaised}, lastMarked); }
};

Value& marksOfRole()
{
    return storageData().edit({Shelf::redPoints, std::to_string(userModel().userID)});
}

} // namespace

bool gUI::getRedDate(std::string_view key, const ActiveTimeDetail& schedule)
{
    Value& stored = marksOfRole().slot(key);
    auto mark = stored.isList() ? RedDateMark::from(stored) : RedDateMark{schedule.shownFrom, schedule.aEnd};

    const Seconds now = timelib::getCurTime();
    const Seconds settled = schedule.aEnd + schedule.computeTime;
    // With `shownFrom` 100, `aEnd` 200 and `computeTime` 50, `settled` is 250. A new mark asked
    // for at 120 rises and notes 120. Once lowered it stays down until after 250, when 120 < 250
    // raises it again.
    const bool isNewlyShown = schedule.shownFrom <= now && now < settled && mark.lastMarked < schedule.shownFrom;
    const bool isNewlySettled = settled < now && mark.lastMarked < settled;
    if (isNewlyShown || isNewlySettled) {
        mark.isRaised = true;
        mark.lastMarked = now;
    }
    stored = mark.toValue();
    return mark.isRaised;
}

void redDates::lower(std::string_view key)
{
    auto mark = RedDateMark::from(marksOfRole()[key]);
    if (!std::exchange(mark.isRaised, false))
        return;
    marksOfRole().set(key, mark.toValue());
    storageData().save(Shelf::redPoints);
}
