/*
 * Turns the raw value kept in the hub's memo into an Offer and back. Each call of Offer::current
 * decodes a separate copy, so a change to an Offer reaches other screens only when claimDay
 * encodes it into the memo again. The rest answers questions about the period of the offer and
 * about which days are claimed or due.
 */
#include "gamelib/sevenDays/offer.hpp"

#include "gamelib/hud/hubMemo.hpp"
#include "gamelib/requests/progressRequests.hpp"
#include "gamelib/sevenDays/sevenDays.hpp"
#include "model/loginMemos.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"

namespace sevenDays {
namespace {

/// An offer that begins at this game time or later is not shown.
constexpr Seconds latestStart = 691'200'000;

Day dayFrom(const Value& row)
{
    return {.number = row.at(1).int32(), .reward = awardsFrom(row.at(2)), .isClaimed = row.at(3).integerOr(0) != 0};
}

Value rowOf(const Day& day)
{
    // The third field is read back as claimed when it is not 0, so a claimed day 3 is written as
    // 3, its reward, 3.
    return Value::list(day.number, toValue(day.reward), day.isClaimed ? day.number : 0);
}

} // namespace

bool isOffered()
{
    // A missing start is replaced by latestStart, which then fails the strict comparison, so the
    // offer stays hidden.
    const auto& window = sceneData<SevenDayMemo>();
    return userModel().isOpenFirst7day && sceneData<HubMemo>().sevenDayData.at(2).size() > 0 &&
           window.startsAt.value_or(latestStart) < latestStart && timelib::getCurTime() < window.endsAt;
}

Seconds endsAt()
{
    return sceneData<SevenDayMemo>().endsAt;
}

Offer Offer::current()
{
    const Value& data = sceneData<HubMemo>().sevenDayData;
    return {.daysReached = data.at(1).int32Or(0), .days = data.at(2).map(dayFrom)};
}

Day Offer::day(int number) const
{
    const auto found = std::ranges::find(days, number, &Day::number);
    return found == days.end() ? Day{.number = number} : *found;
}

int Offer::lastClaimed() const
{
    // Searches from the back, so with days 1 and 2 claimed it finds 2. The clamp keeps focusDay
    // within 1 to 7 whatever number was sent.
    const auto found = std::find_if(days.rbegin(), days.rend(), [](const Day& day) { return day.isClaimed; });
    return found == days.rend() ? 0 : std::clamp(found->number, 0, lastDay);
}

bool Offer::hasDueDay() const
{
    return std::ranges::any_of(days, [this](const Day& day) { return isDue(day); });
}

void claimDay(int number, Callback<const Awards&> onComplete)
{
    gReq::reqSevenday(number, [=](const Awards& reward) {
        // Decoded inside the answer's callback, not before the request, so that changes made to
        // the memo in the meantime are not overwritten.
        Offer offer = Offer::current();
        for (Day& day : offer.days)
            day.isClaimed |= day.number == number;
        auto& hub = sceneData<HubMemo>();
        hub.sevenDayData = Value::list(offer.daysReached, Value::listOf(offer.days, rowOf));
        // The flag covers the whole offer, so it is cleared only when no reached day is left
        // unclaimed.
        if (!offer.hasDueDay())
            hub.setFlag(HubFlag::sevenDays, 0);
        onComplete(reward);
    });
}

} // namespace sevenDays
