/*
 * Reads a universal event's tables, sends its requests and keeps what the server answers in the
 * shared data. Every request carries data.activeID, so the id must be set before the first one is
 * sent. Answers are lists counted from 1, and each is mapped into data before the caller's
 * callback runs, so the callback may read the new state. Rewards and prices reach the player
 * record only from an answer. The table readers give an empty result for an event without a row,
 * which lets their callers loop without a check.
 */
#include "scene/active/multiActive/multiActiveViewModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "net/gFileCache.hpp"
#include "net/logServerUtil.hpp"
#include "rules/commands/multiActive.hpp"

namespace multiActive {
namespace {

constexpr std::string_view useWay = "Универсальное событие";

// The row type picks the table. A table that is not loaded and an id without a row both come out
// as a null pointer, which callers have to check.
template <class Row>
const Row* rowOf(int activeID)
{
    return serverData().has(Row::table) ? serverData().table<Row>().find(activeID) : nullptr;
}

// Turns [id, count] pairs into a map: [[3, 2], [5, 1]] becomes 3 to 2 and 5 to 1. A repeated id
// keeps its last count, and a count that is not a number becomes 0.
std::map<int, int> countsFrom(const Value& pairs)
{
    std::map<int, int> counts;
    for (const Value& pair : pairs.items())
        counts[pair.at(1).int32Or(0)] = pair.at(2).int32Or(0);
    return counts;
}

// An id the server did not send has never been bought or exchanged, so it counts as 0.
int countOf(const std::map<int, int>& counts, int id)
{
    const auto found = counts.find(id);
    return found != counts.end() ? found->second : 0;
}

// Only 2 and 3 are cast; a missing value, 1 or an unknown number such as 7 becomes unmet, so no
// value outside the enum gets in.
ClaimState claimStateOf(const Value& state)
{
    const int sent = state.int32Or(1);
    return sent == 2 || sent == 3 ? static_cast<ClaimState>(sent) : ClaimState::unmet;
}

} // namespace

PerDataInfo PerDataInfo::from(const Value& info)
{
    const Value& own = info.at(2);
    const Value& alliance = info.at(3);
    return {.health = info.at(1).integerOr(0),
            .place = SentPlace::from(own.at(1)),
            .score = own.at(2).integerOr(0),
            .allianceName = alliance.at(1).textOr(),
            .alliancePlace = SentPlace::from(alliance.at(2)),
            .allianceScore = alliance.at(3).integerOr(0)};
}

// Both ends are inclusive: an event shown from 100 until 200 is still listed at 200 and gone at
// 201. The rows are filtered in one pass, with the time read once, so all are judged by the same
// moment.
std::vector<ActiveTimeDetail> getAllOpenActive()
{
    if (!serverData().has(ActiveTimeRow::table))
        return {};
    const ActiveTimeRow* group = serverData().table<ActiveTimeRow>().find(scheduleGroup);
    std::vector<ActiveTimeDetail> open;
    const Seconds now = timelib::getCurTime();
    for (const ActiveTimeDetail& row : eventPhase::rowsOf(group))
        if (row.shownFrom <= now && now <= row.shownUntil)
            open.push_back(row);
    return open;
}

std::string packPath(int activeID, std::string_view file)
{
    return (gFileCache().packFolder(PackKind::active, activeID) / file).string();
}

const AllpowerfulRow* MultiActiveViewModel::getMultiActiveConfig(int activeID) const
{
    return rowOf<AllpowerfulRow>(activeID);
}

std::optional<ActiveTimeDetail> MultiActiveViewModel::getMultiActiveTimeConfig(int activeID) const
{
    return phaseOf(activeID).schedule();
}

std::vector<EventItem> MultiActiveViewModel::getActivePropConfig(int activeID) const
{
    const auto* row = rowOf<BuyItemRow>(activeID);
    return row ? row->buy : std::vector<EventItem>();
}

std::vector<PointsExchange> MultiActiveViewModel::getActiveExchageConfig(int activeID) const
{
    const auto* row = rowOf<ExchangeItemRow>(activeID);
    return row ? row->exchange : std::vector<PointsExchange>();
}

std::vector<Pack> MultiActiveViewModel::getActivePack(int activeID) const
{
    const auto* row = rowOf<NewMultiActivityRow>(activeID);
    return row ? row->buyPack : std::vector<Pack>();
}

// The two kinds have tables with row types of their own, so the bands are copied into one common
// type. Any kind but personal reads the alliance table.
std::vector<PlaceBand> MultiActiveViewModel::getListAwardConfig(int activeID, RankKind kind) const
{
    if (kind == RankKind::personal) {
        const auto* row = rowOf<OnceAwardRow>(activeID);
        return row ? std::vector<PlaceBand>(row->rankDetail.begin(), row->rankDetail.end()) : std::vector<PlaceBand>();
    }
    const auto* row = rowOf<AllianceAwardRow>(activeID);
    return row ? std::vector<PlaceBand>(row->rankDetail.begin(), row->rankDetail.end()) : std::vector<PlaceBand>();
}

// The first matching entry wins if an item is listed twice.
Amount MultiActiveViewModel::getPropHurt(int activeID, int propID) const
{
    for (const EventItem& item : getActivePropConfig(activeID))
        if (item.propID == propID)
            return item.integral;
    return 0;
}

std::vector<int> MultiActiveViewModel::getStoragePorpList(int activeID) const
{
    std::vector<int> held;
    for (const EventItem& item : getActivePropConfig(activeID))
        if (userModel().propNumber(item.propID) > 0)
            held.push_back(item.propID);
    return held;
}

std::optional<int> MultiActiveViewModel::propIndex(int activeID) const
{
    const auto held = getStoragePorpList(activeID);
    return held.empty() ? std::nullopt : std::optional(held.front());
}

// With items 11 and 12 held, no choice gives 11 and a choice of 12 gives 12. A chosen item that
// has run out gives nothing, rather than silently falling back to another one.
std::optional<int> MultiActiveViewModel::getSelectPropID(int activeID) const
{
    const auto held = getStoragePorpList(activeID);
    if (data.selectPropID == 0)
        return held.empty() ? std::nullopt : std::optional(held.front());
    return std::ranges::count(held, data.selectPropID) > 0 ? std::optional(data.selectPropID) : std::nullopt;
}

int MultiActiveViewModel::getBuyPropNum(int packID) const
{
    return countOf(data.buy, packID);
}

int MultiActiveViewModel::getExchangeNum(int exchangeID) const
{
    return countOf(data.exchange, exchangeID);
}

bool MultiActiveViewModel::isHadGet(int packID) const
{
    return std::ranges::count(data.getPack, packID) > 0;
}

// An event without a schedule counts as closed, so it gets the same toast as one that has ended
// for today. Only the allowed window passes without a toast.
bool MultiActiveViewModel::checkCanDropPropTime(int activeID) const
{
    const auto schedule = getMultiActiveTimeConfig(activeID);
    const UseWindow window = schedule ? useWindow(*schedule, timelib::getCurTime()) : UseWindow::closed;
    if (window == UseWindow::notBegun)
        gUI::toast("Сегодняшнее событие ещё не началось");
    else if (window == UseWindow::closed)
        gUI::toast("Сегодняшнее событие завершено");
    return window == UseWindow::allowed;
}

BossStatus MultiActiveViewModel::getBossStatus(int activeID) const
{
    const auto schedule = getMultiActiveTimeConfig(activeID);
    return schedule ? bossStatus(*schedule, timelib::getCurTime()) : BossStatus::gone;
}

int MultiActiveViewModel::getImgType(int activeID) const
{
    const AllpowerfulRow* config = getMultiActiveConfig(activeID);
    return imageType(config ? config->timeState : std::vector<HourMark>(),
                     timelib::formatHourNum(timelib::getCurTime()));
}

// Works from the claims already in data, so reqMyInfo has to have been answered for the event in
// data.activeID. The kinds are numbered from 1 and the array from 0: personal, 1, goes to index 0
// and alliance, 2, to index 1.
std::array<bool, 2> MultiActiveViewModel::titleRedState() const
{
    const bool isOver = getTimeStatus(data.activeID).state == eventPhase::Daily::over;
    std::array<bool, 2> dots{};
    for (const RankKind kind : {RankKind::personal, RankKind::alliance}) {
        const auto index = static_cast<std::size_t>(kind) - 1;
        const MyInfo& mine = data.ownClaims.at(index);
        dots.at(index) =
            isRed({mine.place.number, mine.state}, lastPaidPlace(getListAwardConfig(data.activeID, kind)), isOver);
    }
    return dots;
}

bool MultiActiveViewModel::getRed() const
{
    const auto dots = titleRedState();
    return dots[0] || dots[1];
}

// The id is read when the request is built, so a later change of data.activeID does not affect one
// already made.
Value MultiActiveViewModel::request(std::string_view cmd) const
{
    return {{"cmd", cmd}, {"guid", userModel().guid}, {"activityID", data.activeID}};
}

// Leaves data untouched and hands over the raw answer, so that it can be passed on to a screen
// with a model of its own. reqCounts is the variant that maps it here.
void MultiActiveViewModel::reqPowerfulEnter(Callback<const Value&> onAnswer)
{
    call(request(multiActive::enter.code), onAnswer);
}

void MultiActiveViewModel::reqCounts(Callback<> onDone)
{
    reqPowerfulEnter([=, this](const Value& answer) {
        mappingEnter(answer);
        onDone();
    });
}

// The counts and claimed packs are replaced, not merged, so the server's figures take the place of
// those that purchases and exchanges have counted up locally. In charge, [1] is the money and [2]
// the ids of the claimed packs.
void MultiActiveViewModel::mappingEnter(const Value& answer)
{
    const Value& charge = answer["charge"];
    data.surIntegral = answer["info"].at(1).integerOr(0);
    data.exchange = countsFrom(answer["exchange"]);
    data.buy = countsFrom(answer["buy"]);
    data.chargeMoney = charge.at(1).integerOr(0);
    data.getPack = charge.at(2).map([](const Value& id) { return id.int32Or(0); });
}

// Shared by entering the target and using an item, whose answers carry the same four parts. The
// lists are replaced each time, so old ranks and notices do not pile up.
void MultiActiveViewModel::mapTarget(const Value& answer)
{
    data.perDataInfo = PerDataInfo::from(answer["info"]);
    data.txtBloodValue = data.perDataInfo.health;
    data.rankOneTopTen = answer["rank"].map(&RankRow::from);
    data.allianceRankTopTen = answer["aRank"].map(&RankRow::from);
    data.todoNotice = answer["notice"].map(&Notice::from);
}

void MultiActiveViewModel::reqIntoActive(Callback<> onDone)
{
    call(request(multiActive::intoTarget.code), [=, this](const Value& answer) {
        mapTarget(answer);
        onDone();
    });
}

// The item is taken from the player record only in the answer, so a refused use costs nothing and
// leaves data as it was.
void MultiActiveViewModel::reqPropAck(int propID, Callback<> onDone, Callback<> onRefused)
{
    Value sent = request(multiActive::use.code);
    sent.set("propID", propID);
    call(sent,
         [=, this](const Value& answer) {
             // Beyond what mapTarget reads, a use adds [4] the rewards, [6] the points, [7] 1 for
             // the player's own kill and [8] its text.
             const Value& info = answer["info"];
             const Awards rewards = awardsFrom(info.at(4));
             mapTarget(answer);
             data.lastClaimed = rewards;
             // Without a number in the answer, the present points are kept.
             data.surIntegral = info.at(6).integerOr(data.surIntegral);
             data.isMykill = info.at(7).int32Or(0) == 1;
             data.killText = info.at(8).textOr();
             userModel().award(rewards);
             logServerUtil().logItemUse(propID, 1, std::string(useWay));
             userModel().reduce(AwardEntry::item(propID));
             onDone();
         },
         {.errFunc = [onRefused](const Value&) { tryCall(onRefused); }});
}

void MultiActiveViewModel::reqMyInfo(Callback<> onDone)
{
    call(request(multiActive::myStates.code), [=, this](const Value& answer) {
        const Value& my = answer["my"];
        for (std::size_t index = 0; index < data.ownClaims.size(); ++index) {
            // The list holds personal at 1 and alliance at 2, each as [place, state], hence the
            // shift from the array's index.
            const Value& kind = my.at(static_cast<int>(index) + 1);
            data.ownClaims.at(index) = {SentPlace::from(kind.at(1)), claimStateOf(kind.at(2))};
        }
        onDone();
    });
}

void MultiActiveViewModel::reqlookRankListDetails(RankKind kind, Callback<> onDone)
{
    Value sent = request(multiActive::rankList.code);
    sent.set("rankType", static_cast<int>(kind));
    call(sent, [=, this](const Value& answer) {
        const Value& my = answer["my"];
        data.ownRank = {SentPlace::from(my.at(1)), my.at(2).integerOr(0), my.at(3).textOr()};
        // Only the place is refreshed; the claim state stays as it was, since this answer is not
        // read for one.
        data.ownClaims.at(static_cast<std::size_t>(kind) - 1).place = data.ownRank.place;
        data.rankList = answer["rank"].map(&RankRow::from);
        onDone();
    });
}

void MultiActiveViewModel::reqClaim(RankKind kind, Callback<const Awards&> onDone)
{
    call(request(kind == RankKind::personal ? multiActive::claimPersonal.code : multiActive::claimAlliance.code),
         [=, this](const Value& answer) {
             data.lastClaimed = awardsFrom(answer["reward"]);
             // Marked here so that titleRedState sees the claim without another reqMyInfo.
             data.ownClaims.at(static_cast<std::size_t>(kind) - 1).state = ClaimState::claimed;
             userModel().award(data.lastClaimed);
             onDone(data.lastClaimed);
         });
}

void MultiActiveViewModel::reqBuyItem(const Pack& pack, Callback<const Awards&> onDone, CallOptions options)
{
    Value sent = request(multiActive::buy.code);
    sent.set("packageID", pack.packID);
    // The capture copies the pack, although it came by reference, so the caller's own may be gone
    // by the time the answer arrives.
    call(
        sent,
        [=, this](const Value& answer) {
            const Awards reward = awardsFrom(answer["reward"]);
            ++data.buy[pack.packID];
            // A pack without a price entry takes nothing from the player. The count above starts
            // from 0 for a pack not yet in the map, so a first purchase makes it 1 and one after 2
            // makes it 3.
            if (const auto price = pack.priceEntry()) {
                userModel().reduce(*price);
                if (pack.packType == PackType::forGold)
                    logServerUtil().logGoldUse(price->amount);
            }
            userModel().award(reward);
            onDone(reward);
        },
        std::move(options));
}

// Sends the same command as a purchase, but takes no price and leaves the purchase count alone.
void MultiActiveViewModel::reqGetRechargeAward(const Pack& pack, Callback<const Awards&> onDone, CallOptions options)
{
    Value sent = request(multiActive::buy.code);
    sent.set("packageID", pack.packID);
    call(
        sent,
        [=, this](const Value& answer) {
            const Awards reward = awardsFrom(answer["reward"]);
            // isHadGet looks here, so the pack reads as claimed before onDone runs.
            data.getPack.push_back(pack.packID);
            userModel().award(reward);
            onDone(reward);
        },
        std::move(options));
}

void MultiActiveViewModel::reqExchangeItem(const PointsExchange& row, Callback<const Awards&> onDone,
                                           CallOptions options)
{
    Value sent = request(multiActive::exchange.code);
    sent.set("exchangeID", row.exchangeID);
    call(
        sent,
        [=, this](const Value& answer) {
            // [1] is the points left and [2] a single award, wrapped in a list to suit the player
            // record and the callback. The points are taken as sent instead of being reduced by a
            // price here.
            const Value& info = answer["info"];
            const Awards received{AwardEntry::from(info.at(2))};
            data.surIntegral = info.at(1).integerOr(0);
            ++data.exchange[row.exchangeID];
            userModel().award(received);
            onDone(received);
        },
        std::move(options));
}

} // namespace multiActive
