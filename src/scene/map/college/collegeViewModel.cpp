/*
 * Sends the college's requests and turns the answers into seat state. Entering and sending to all
 * seats read the seats from the answer, while a single send fills its seat locally. Both ways of
 * collecting pass through credit() before the caller's callback runs, so the view finds the new
 * state in place. The sends also feed the memo of recent picks, which getServantWithSort() and
 * preselection() read.
 */
#include "scene/map/college/collegeViewModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/picks/recentPicks.hpp"
#include "gamelib/requests/progressRequests.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/college.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace college {
namespace {

constexpr int enteredFunnelPoint = 24;
constexpr RecentPicks recentStudents{"shuYuan"};
constexpr seats::SeatTerms collegeTerms{.buyCmd = college::addSeat.code,
                                        .goldField = "info",
                                        .priceOf = seatPrice<CollegeSeatRow>,
                                        .isOwned = seats::isOwnServant};

bool isMiracleMark(const Value& mark)
{
    // A value that is not an integer counts as 0, and so as no miracle.
    return mark.at(1).integerOr(0) > 0;
}

} // namespace

Lesson Lesson::from(const Value& entry)
{
    return {.seatID = entry.at(1).int32(), .reward = awardsFrom(entry.at(2)), .isMiracle = isMiracleMark(entry.at(3))};
}

std::string getSecToUp(Seconds seconds)
{
    // Adds one less than the unit before dividing, which rounds up: 5400 s gives (5400 + 3599) /
    // 3600 = 2 hours. The comparisons below are strict, so exactly one hour is shown as 60 minutes
    // and exactly one minute as 60 seconds.
    const auto begun = [=](Seconds unit) { return (seconds + unit - 1) / unit; };
    if (seconds > timelib::hour)
        return timelib::hours(begun(timelib::hour));
    return seconds > timelib::minute ? timelib::minutes(begun(timelib::minute))
                                     : timelib::seconds(static_cast<double>(seconds));
}

CollegeSeatRow getSeatConfig(int seatID)
{
    return serverData().table<CollegeSeatRow>().at(seatID);
}

CollegeViewModel::CollegeViewModel() : SeatsViewModel(collegeTerms) {}

void CollegeViewModel::reqEnter(Callback<> onEntered)
{
    call(college::enter, {}, [=, this](const Value& answer) {
        mapSeats(answer["info"]);
        onEntered();
        gReq::reqSubmitPoint(enteredFunnelPoint);
    });
}

void CollegeViewModel::reqSetServant(int seatID, int servantID, Callback<> onComplete)
{
    recentStudents.savaStorageDataNumber({servantID}, seatCount());
    call(college::send, {{"servantID", servantID}, {"seatID", seatID}}, [=, this](const Value&) {
        // The answer is not read here: the end of the study is the current time plus the duration
        // in the seat's config.
        occupy(seatID, servantID, timelib::getCurTime() + getSeatConfig(seatID).seconds);
        onComplete();
    });
}

void CollegeViewModel::reqSetOneKeyServant(const std::vector<int>& servantIDs, Callback<> onComplete)
{
    for (const int servantID : servantIDs)
        recentStudents.savaStorageDataNumber({servantID}, seatCount());
    call(college::sendAll, {{"servantList", fmt::format("{}", fmt::join(servantIDs, ","))}},
         [=, this](const Value& answer) {
             mapSeats(answer["info"]);
             onComplete();
         });
}

void CollegeViewModel::reqGetReward(int seatID, Callback<const Lesson&> onComplete)
{
    call(college::collectOne, {{"seatID", seatID}}, [=, this](const Value& answer) {
        // The seat number comes from the request, whereas Lesson::from() reads it from the entry.
        const Lesson lesson{seatID, awardsFrom(answer["reward"]), isMiracleMark(answer["info"])};
        credit(lesson);
        onComplete(lesson);
    });
}

void CollegeViewModel::reqOneGetReward(Callback<const std::vector<Lesson>&> onComplete)
{
    call(college::collectAll, {}, [=, this](const Value& answer) {
        const auto lessons = answer["info"].map(Lesson::from);
        // All lessons are checked before the first is credited. A check inside the loop below
        // could throw after some seats had been emptied and their rewards booked.
        if (std::ranges::any_of(lessons, [this](const Lesson& lesson) { return seat(lesson.seatID).isFree(); }))
            throw BadAnswer("a free seat was collected");
        for (const Lesson& lesson : lessons)
            credit(lesson);
        onComplete(lessons);
    });
}

void CollegeViewModel::credit(const Lesson& lesson)
{
    vacate(lesson.seatID);
    userModel().award(lesson.reward);
}

std::vector<int> CollegeViewModel::getServantWithSort() const
{
    std::vector<int> ids = userModel().getNotExileServants();
    player::servantStats().sortServant(ids, ServantOrder::books);
    std::vector<int> recent, others, seated;
    // Being seated is tested first, so a recently sent servant who is still studying goes to the
    // end. Appending keeps the order by books within each part: from 5, 2, 9, 7, with 9 recent and
    // 2 seated, comes 9, 5, 7, 2.
    for (const int id : ids)
        (isSeated(id) ? seated : recentStudents.holds(id) ? recent : others).push_back(id);
    recent.insert(recent.end(), others.begin(), others.end());
    recent.insert(recent.end(), seated.begin(), seated.end());
    return recent;
}

std::vector<int> CollegeViewModel::preselection() const
{
    std::vector<int> chosen;
    // Stops adding at the number of free seats: with 2 free and 9, 5, 7 recent, the result is 9,
    // 5. It is empty when no seat is free.
    for (const int id : getServantWithSort())
        if (std::ssize(chosen) < freeCount() && !isSeated(id) && recentStudents.holds(id))
            chosen.push_back(id);
    return chosen;
}

} // namespace college
