/*
 * Sends the banquets' requests and keeps the answers as state for the street, the hall and the
 * popups. A request passes a command to call(), whose callback copies the answer's numbered
 * positions into fields and only then runs the caller's callback, which can therefore read the new
 * state. Lists are mostly read into locals and moved into place afterwards, so the fields change
 * once the reading is done. The hall's fields (feastInfo, tNotice, leave and result) describe one
 * banquet and have to be replaced together. Prices and rewards are booked to the user model from
 * the answer, not when the request is sent.
 */
#include "scene/map/banquets/feastViewModel.hpp"

#include "data/serverData.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "rules/commands/banquets.hpp"

namespace banquets {
namespace {

constexpr std::string_view hostingWay = "Открыть банкет";

/// Rows of these tables are found by their position.
template <class Row>
const Row* rowAt(int position)
{
    const auto rows = serverData().table<Row>();
    // Positions count from 1, so 1 is the first row, while 0, negative numbers and anything past
    // the end give null, which callers have to check.
    if (position < 1 || position > static_cast<int>(rows.size()))
        return nullptr;
    return &*std::next(rows.begin(), position - 1);
}

} // namespace

// The host's ID and the opening time have no fallback, unlike the rest: together they name the
// banquet in reqJoinFeast().
FeastHallInfo FeastHallInfo::from(const Value& row)
{
    return {.nickName = row.at(1).textOr(),
            .kind = row.at(2).int32Or(0),
            .userID = row.at(3).integer(),
            .openTime = row.at(4).integer(),
            .figureID = row.at(5).int32Or(1),
            .officeLV = row.at(6).int32Or(1),
            .honorID = row.at(7).int32Or(0)};
}

FeastNotice FeastNotice::from(const Value& row)
{
    return {.nickName = row.at(1).textOr(),
            .seat = row.at(2).int32Or(0),
            .userID = row.at(3).integerOr(0),
            .joinType = row.at(4).int32Or(0),
            .figureID = row.at(5).int32Or(1),
            .officeLV = row.at(6).int32Or(1),
            .honorID = row.at(7).int32Or(0)};
}

// An empty slot comes out as kind 0 with an empty name. The street takes the kind as "no banquet",
// and getIsFeastOver() goes by the name.
FeastSlotEntry FeastSlotEntry::from(const Value& row)
{
    return {.nickName = row.at(1).textOr(),
            .userID = row.at(2).integerOr(0),
            .kind = row.at(3).int32Or(0),
            .openTime = row.at(4).integerOr(0),
            .isBlue = row.at(5).int32Or(0) == 1};
}

FeastSlotRow FeastSlotRow::from(const Value& row)
{
    return {.slot = row.at(1).int32(),
            .current = FeastSlotEntry::from(row.at(2)),
            .replaced = FeastSlotEntry::from(row.at(3))};
}

// A missing discount means full price. The offer's number and its exchange ID have no fallback, as
// reqExchange() sends both back.
ExchangeRow ExchangeRow::from(const Value& row)
{
    return {.offer = row.at(1).int32(),
            .exchangeID = row.at(2).int32(),
            .discount = row.at(3).int32Or(fullPriceDiscount),
            .isTaken = row.at(4).int32Or(0) == 1};
}

void FeastViewModel::mappingEnter(const Value& answer)
{
    const Value& info = answer["info"];
    auto street = answer["list"].map(FeastSlotRow::from);
    allowedVisits = info.at(1).at(1).int32Or(0);
    visitsUsed = info.at(1).at(2).int32Or(0);
    isOpenFeast = info.at(2).int32Or(0) > 0;
    openFeastTime = info.at(3).integerOr(0);
    isHaveEnemyFeast = info.at(5).int32Or(0) == 1;
    feastList = std::move(street);
}

// Shared by opening, renewing and exchanging, whose answers have the same layout, so each of them
// refreshes the whole shop.
void FeastViewModel::mapShop(const Value& answer)
{
    const Value& info = answer["info"];
    Shop shop{.surTotal = info.at(1).integerOr(0),
              .renewsAt = info.at(3).at(1).integerOr(0) + info.at(3).at(2).integerOr(0),
              .renewalsAllowed = info.at(4).at(1).int32Or(0),
              .renewalsUsed = info.at(4).at(2).int32Or(0),
              .renewalStep = info.at(4).at(3).integerOr(0),
              .offers = answer["list"].map(ExchangeRow::from)};
    // This sets the gold to the server's total instead of subtracting a price, so callers of
    // mapShop() must not deduct gold themselves.
    userModel().setTotal(AwardEntry::resource(Resource::gold, info.at(2).integer()));
    exchangeInfo = std::move(shop);
}

void FeastViewModel::reqEnter(Callback<> onEntered)
{
    call(banquets::enter, {}, [=, this](const Value& answer) {
        mappingEnter(answer);
        onEntered();
    });
}

void FeastViewModel::reqIntoExchange(Callback<> onComplete)
{
    call(banquets::openShop, {}, [=, this](const Value& answer) {
        mapShop(answer);
        onComplete();
    });
}

// Renewing and exchanging both pass this as their fallback: the shop is read again, and the action
// itself is not repeated.
CallOptions FeastViewModel::shopRereadAfterLoss(Callback<> onReread)
{
    return rereadAfterLoss(keepingAlive([this, onReread] { reqIntoExchange(onReread); }));
}

void FeastViewModel::reqRefExchange(Callback<> onComplete, Callback<> onReread)
{
    // Computed before the request, because mapShop() overwrites the count of renewals used; taken
    // afterwards, the logged price would be that of the next renewal.
    const Amount price = getRenewalPrice(exchangeInfo.renewalsUsed, exchangeInfo.renewalStep);
    call(
        banquets::renewShop, {{"iType", 1}},
        [=, this](const Value& answer) {
            mapShop(answer);
            logServerUtil().logGoldUse(price);
            onComplete();
        },
        shopRereadAfterLoss(std::move(onReread)));
}

void FeastViewModel::reqExchange(const ExchangeRow& offer, Callback<const Awards&> onComplete, Callback<> onReread)
{
    call(
        banquets::exchange, {{"exchangeIndex", offer.offer}, {"exchangeID", offer.exchangeID}},
        [=, this](const Value& answer) {
            // The reward is what the answer lists, not what the offer promised, and the same list
            // is booked and handed to the caller.
            const Awards reward = awardsFrom(answer["reward"]);
            mapShop(answer);
            userModel().award(reward);
            onComplete(reward);
        },
        shopRereadAfterLoss(std::move(onReread)));
}

void FeastViewModel::reqVisitMessage(Callback<> onComplete)
{
    call(banquets::messages, {}, [=, this](const Value& answer) {
        auto mine = answer["my"].map([](const Value& row) {
            return PastFeast{.time = row.at(1).textOr(),
                             .kind = row.at(2).int32Or(0),
                             .guests = row.at(3).int32Or(0),
                             .score = row.at(4).integerOr(0),
                             .saboteurs = row.at(5).int32Or(0)};
        });
        auto enemies = answer["enemy"].map([](const Value& row) {
            // Only the first award is kept for a row; with none, the row holds a default entry.
            const Awards brought = awardsFrom(row.at(3));
            return SaboteurRow{.userID = row.at(1).integer(),
                               .nickName = row.at(2).textOr(),
                               .brought = brought.empty() ? AwardEntry{} : brought.front(),
                               .time = row.at(4).integerOr(0),
                               .kind = row.at(5).int32Or(0),
                               .openTime = row.at(6).integerOr(0)};
        });
        myFeastListInfo = std::move(mine);
        myEnemyListInfo = std::move(enemies);
        onComplete();
    });
}

void FeastViewModel::reqInquire(std::int64_t hostID, Callback<> onComplete)
{
    call(banquets::inquire, {{"userID", std::to_string(hostID)}}, [=, this](const Value& answer) {
        const Value& info = answer["info"];
        // Empty info means that nothing was found. The reset keeps an earlier find from being
        // shown for this number, and onComplete runs in both cases, so the caller has to look at
        // inquireInfo.
        if (info.size() == 0)
            inquireInfo.reset();
        else
            inquireInfo = Found{.nickName = info.at(1).textOr(),
                                .kind = info.at(2).int32Or(0),
                                .guests = info.at(3).int32Or(0),
                                .openTime = info.at(4).integerOr(0)};
        onComplete();
    });
}

void FeastViewModel::reqIntoFeast(std::int64_t hostID, Seconds openTime, std::optional<int> slot,
                                  Callback<bool> onComplete)
{
    Value data{{"cmd", banquets::intoFeast.code}, {"userID", hostID}, {"holdTime", openTime}};
    // The slot is sent only by callers that have one, as the street does for a tapped house.
    if (slot)
        data.set("seatID", *slot);
    call(std::move(data), [=, this](const Value& answer) {
        auto street = answer["list"].map(FeastSlotRow::from);
        const bool isFound = answer["info"].isPresent();
        // The hall's fields change only if the banquet was found, while the street's list below is
        // replaced either way, so a failed visit can still redraw the street.
        if (isFound) {
            feastInfo = FeastHallInfo::from(answer["info"]);
            tNotice = answer["notice"].map(FeastNotice::from);
            // Arrivals and the closing result are filled only by reqGoMyFeast(); left in place,
            // they would seem to belong to this banquet.
            leave.clear();
            result = false;
        }
        feastList = std::move(street);
        onComplete(isFound);
    });
}

void FeastViewModel::reqJoinFeast(int seat, int joinType, Callback<const Seated&> onComplete)
{
    // An unknown way of joining sends nothing, and onComplete is not called.
    const FeastJoinRow* way = getFeastTotal(joinType);
    if (!way)
        return;
    // Only the first entry of joinFormat counts as the price; an empty one makes joining free.
    const Awards price = way->joinFormat.empty() ? Awards{} : Awards{way->joinFormat.front()};
    call(banquets::join,
         {{"joinType", joinType}, {"seatID", seat}, {"userID", feastInfo.userID}, {"holdTime", feastInfo.openTime}},
         [=, this](const Value& answer) {
             const Value& info = answer["info"];
             auto guests = answer["notice"].map(FeastNotice::from);
             const Awards gifts = awardsFrom(info.at(2));
             // If the answer has no count, the old one stays.
             visitsUsed = info.at(3).int32Or(visitsUsed);
             tNotice = std::move(guests);
             // Despite its name, getIsOccupy() is true when the player does not hold the seat, so
             // the negation means "seated". It reads tNotice, which therefore has to be replaced
             // first. If another guest got seat 3, the player is not seated, nothing is paid and
             // the gifts passed on are empty.
             const bool isSeated = !getIsOccupy(seat);
             if (isSeated) {
                 userModel().reduce(price);
                 userModel().award(gifts);
                 // Set last, so that the server's total overrides whatever the price and the gifts
                 // did to the gold.
                 userModel().setTotal(AwardEntry::resource(Resource::gold, info.at(1).integer()));
                 for (const AwardEntry& cost : price)
                     if (cost.is(Resource::gold))
                         logServerUtil().logGoldUse(cost.amount);
             }
             onComplete({isSeated, isSeated ? gifts : Awards{}});
         });
}

void FeastViewModel::reqOpenFeast(int kind, bool isOpen, Callback<> onComplete)
{
    const FeastBaseRow* config = getFeastConfig(kind);
    if (!config)
        return;
    // Copied, so that the callback has the prices at hand without depending on the table row when
    // the answer arrives.
    const FeastBaseRow row = *config;
    call(banquets::host, {{"partyType", row.feastType}, {"isOpen", isOpen ? 1 : 0}}, [=, this](const Value& answer) {
        auto hall = FeastHallInfo::from(answer["info"]);
        userModel().reduce(AwardEntry::resource(Resource::gold, row.holdGold));
        userModel().reduce(row.holdFormat);
        for (const AwardEntry& cost : row.holdFormat)
            logServerUtil().logItemUse(cost.id, cost.amount, std::string(hostingWay));
        // A newly opened banquet starts with no guests, no arrivals and no result, whatever
        // banquet was held before.
        feastInfo = std::move(hall);
        tNotice.clear();
        leave.clear();
        result = false;
        isOpenFeast = true;
        openFeastTime = feastInfo.openTime;
        logServerUtil().logGoldUse(row.holdGold);
        onComplete();
    });
}

void FeastViewModel::reqRankList(Callback<> onComplete)
{
    call(banquets::ranking, {}, [=, this](const Value& answer) {
        auto lines = answer["partyScore"].map([](const Value& row) {
            return ScoreLine{.nickName = row.at(1).textOr(), .score = row.at(3).integerOr(0)};
        });
        // The player's own place and score come apart from the lines, so they are known even if
        // the player is not among those listed.
        ownStanding = {answer["rank"].at(1).int32Or(0), answer["rank"].at(2).integerOr(0)};
        feastScoreRank = std::move(lines);
        onComplete();
    });
}

void FeastViewModel::reqGoMyFeast(Callback<> onComplete)
{
    call(banquets::goToOwn, {}, [=, this](const Value& answer) {
        auto hall = FeastHallInfo::from(answer["info"]);
        auto guests = answer["notice"].map(FeastNotice::from);
        // These rows carry just a name and a way of joining, which is all that arrivalsScore()
        // needs; the other fields keep their defaults.
        auto arrived = answer["leave"].map([](const Value& row) {
            return FeastNotice{.nickName = row.at(1).textOr(), .joinType = row.at(2).int32Or(0)};
        });
        feastInfo = std::move(hall);
        tNotice = std::move(guests);
        leave = std::move(arrived);
        result = answer["result"].at(1).int32Or(0) == 1;
        // A result means that the banquet has ended, so it no longer counts as open, while the
        // hall's fields stay filled to be shown.
        if (result) {
            isOpenFeast = false;
            openFeastTime = 0;
        }
        onComplete();
    });
}

const FeastBaseRow* FeastViewModel::getFeastConfig(int kind) const
{
    return rowAt<FeastBaseRow>(kind);
}

std::string FeastViewModel::getFeastTypeName(int kind) const
{
    const FeastBaseRow* row = getFeastConfig(kind);
    return row ? row->name : "Нет";
}

// Searches by the joinType column, unlike getFeastConfig(), which goes by row position; the order
// of this table does not matter.
const FeastJoinRow* FeastViewModel::getFeastTotal(int joinType) const
{
    const auto rows = serverData().table<FeastJoinRow>();
    const auto row = std::ranges::find(rows, joinType, &FeastJoinRow::joinType);
    return row == rows.end() ? nullptr : &*row;
}

// The score depends on how the guests joined, not on who they are, so only the join types are
// passed on.
Amount FeastViewModel::getFeastCalInfo() const
{
    std::vector<int> joins;
    for (const FeastNotice& guest : tNotice)
        joins.push_back(guest.joinType);
    return getFeastScore(serverData().tables(), joins);
}

Amount FeastViewModel::arrivalsScore() const
{
    std::vector<int> joins;
    for (const FeastNotice& guest : leave)
        joins.push_back(guest.joinType);
    return getFeastScore(serverData().tables(), joins);
}

// False at the player's own banquet and once the player sits at this one. It refers to the banquet
// now held in feastInfo and tNotice.
bool FeastViewModel::getIsCanJoin() const
{
    const std::int64_t own = userModel().userID;
    return feastInfo.userID != own && std::ranges::find(tNotice, own, &FeastNotice::userID) == tNotice.end();
}

// True unless the player sits on exactly this seat. With own ID 7, a guest 7 on seat 3 gives false
// for seat 3, while an empty seat or one held by somebody else gives true.
bool FeastViewModel::getIsOccupy(int seat) const
{
    const std::int64_t own = userModel().userID;
    return std::ranges::none_of(tNotice,
                                [&](const FeastNotice& guest) { return guest.seat == seat && guest.userID == own; });
}

bool FeastViewModel::getIsFeastOver(int slot) const
{
    const auto row = std::ranges::find(feastList, slot, &FeastSlotRow::slot);
    // A slot that is missing from the list counts as not over; only a listed row with an empty
    // host name does.
    return row != feastList.end() && row->current.nickName.empty();
}

const FeastExchangeRow* FeastViewModel::goodsOf(const ExchangeRow& offer) const
{
    return serverData().tables().find<FeastExchangeRow>(offer.exchangeID);
}

} // namespace banquets
