/*
 * Sends the cabinet's requests and turns each answer into the rows that the screens read. The
 * handlers write the model's fields first and call the completion last, so a completion already
 * sees the new state. The seats and the ranking belong to the task asked for last, while the task
 * list covers them all. `reqAwardRank` has to be answered before `reqGetAward`, because the claim
 * takes the player's servants from `rankList`.
 */
#include "scene/map/cabinet/cabinetViewModel.hpp"

#include "gamelib/requests/itemRequests.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/commands/cabinet.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace cabinet {

// Adds up one value per servant, so an empty list gives 0. The IDs must be those of servants the
// player owns, since each is looked up in the user model.
Amount getCalculateCurServantAttr(const std::vector<int>& servantIDs, const CabinetRow& task)
{
    const ServantStats stats = player::servantStats();
    Amount sum = 0;
    for (const int servantID : servantIDs)
        sum += task.rankingValue(stats.getAttrs(userModel().servants.at(servantID)));
    return sum;
}

void CabinetViewModel::reqEnter(Callback<> onEntered)
{
    call(cabinet::enter, {}, [=, this](const Value& answer) {
        // Both parts are converted before either field is assigned, so a conversion that throws
        // leaves the old list and the old times together.
        const auto times = TimeInfo::from(answer["time"]);
        tEventState = answer["info"].map(EventState::from);
        timeInfo = times;
        onEntered();
    });
}

// The answer lists occupied seats only, so their number is also the task's head count. Joining and
// dispatching both come through here, which keeps the hall and the task list in step.
void CabinetViewModel::mapSeats(int eventID, const Value& answer)
{
    seatsInfo = answer["seats"].map(SeatRow::from);
    if (EventState* state = stateOf(eventID))
        state->people = static_cast<int>(seatsInfo.size());
}

void CabinetViewModel::reqJoinEvent(int eventID, Callback<> onComplete)
{
    call(cabinet::join, {{"eventID", eventID}}, [=, this](const Value& answer) {
        const auto sent = answer["myServants"].map(&Value::int32);
        mapSeats(eventID, answer);
        myServants = {sent.begin(), sent.end()};
        honorInfo = HonorInfo::from(answer["info"]);
        onComplete();
    });
}

void CabinetViewModel::reqServantDispatch(const CabinetRow& task, const Dispatch& dispatch,
                                          Callback<const std::optional<std::string>&> onComplete)
{
    // The servants travel as one string: IDs 3, 7 and 12 become "3,7,12", in the order of choice.
    const Value request{{"cmd", cabinet::dispatch.code},
                        {"eventID", task.eventID},
                        {"seatID", dispatch.seatID},
                        {"servantIDStr", fmt::format("{}", fmt::join(dispatch.servantIDs, ","))}};
    call(request, [=, this](const Value& answer) {
        // The seats are taken over before this flag is acted on, so a refusal refreshes the hall
        // too.
        const bool isSeated = answer["info"].at(1).int32() == 1;
        mapSeats(task.eventID, answer);
        if (!isSeated)
            return onComplete(answer["info"].at(2).textOr());
        if (EventState* state = stateOf(task.eventID))
            state->isDispatched = true;
        // Reached only once the seat is taken, so a refused dispatch leaves the local item count
        // as it was.
        spendItem(task.needProID, 1, "Отправка в канцелярию");
        onComplete(std::nullopt);
    });
}

void CabinetViewModel::reqAwardRank(int eventID, Callback<> onComplete)
{
    call(cabinet::ranking, {{"eventID", eventID}}, [=, this](const Value& answer) {
        rankList = answer["rankInfo"].map(RankRow::from);
        std::ranges::sort(rankList, {}, &RankRow::rank);
        honorInfo = HonorInfo::from(answer["info"]);
        onComplete();
    });
}

void CabinetViewModel::reqGetAward(const CabinetRow& task, Callback<const Claim&> onComplete)
{
    // The servants are copied before the request goes out, because `rankList` may be replaced
    // before the answer arrives. A player who is not in the ranking gets an empty list.
    const auto own = std::ranges::find(rankList, userModel().userID, &RankRow::userID);
    const auto servants = own == rankList.end() ? RankRow().servants : own->servants;
    call(cabinet::claim, {{"eventID", task.eventID}}, [=, this](const Value& answer) {
        const Value& info = answer["info"];
        Claim claim{.rank = info.size() > 0 ? info.at(1).int32() : 0, .forPlayer = awardsFrom(info.at(2))};
        // Every servant receives the band's full amount, not a share of it: 500 with three
        // servants makes three entries of 500.
        const Amount bookExp = task.bandOf(claim.rank).bookExp;
        for (const auto& servant : servants)
            claim.forServants.push_back(AwardEntry::servant(servant.servantID, ServantSub::bookExp, bookExp));

        // Cleared even when the answer names no rank, so the next opening of the ranking does not
        // claim again.
        if (EventState* state = stateOf(task.eventID))
            state->isAwardDue = false;
        userModel().award(claim.forPlayer);
        userModel().award(claim.forServants);
        if (info.size() > 0)
            onComplete(claim);
    });
}

// The pointer leads into `tEventState` and must not be kept across `reqEnter`, which replaces the
// list.
EventState* CabinetViewModel::stateOf(int eventID)
{
    const auto found = std::ranges::find(tEventState, eventID, [](const auto& state) { return state.task.eventID; });
    return found == tEventState.end() ? nullptr : &*found;
}

int CabinetViewModel::getMySeat() const
{
    // As 0 stands for having no seat, `getIsDispatch` relies on real seats having other IDs.
    const auto own = std::ranges::find(seatsInfo, userModel().userID, &SeatRow::userID);
    return own == seatsInfo.end() ? 0 : own->seatID;
}

std::vector<int> CabinetViewModel::getServantList(const CabinetRow& task) const
{
    const ServantStats stats = player::servantStats();
    std::vector<int> servantIDs = userModel().getNotExileServants();
    std::map<int, Amount> values;
    for (const int id : servantIDs)
        values[id] = task.rankingValue(stats.getAttrs(userModel().servants.at(id)));
    // The tuple sorts false before true, then the negated value, then the ID. If 2 and 4 are worth
    // 900 each and 7, already sent, is worth 1200, the order is 2, 4, 7. The values are worked out
    // beforehand because the sort asks for them repeatedly.
    std::ranges::sort(servantIDs, {}, [&](int id) { return std::tuple(myServants.contains(id), -values[id], id); });
    return servantIDs;
}

} // namespace cabinet
