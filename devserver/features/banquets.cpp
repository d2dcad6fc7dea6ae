// Banquets: the player's own, which simulated guests and saboteurs visit until it ends and is settled; the street of
// other hosts' banquets; the search by number; the messages, the points shop and the ranking.
#include "rules/commands/banquets.hpp"
#include "devserver/core/core.hpp"
#include "devserver/core/registry.hpp"
#include "rules/banquetRules.hpp"
#include "util/numberText.hpp"

#include <fmt/chrono.h>

#include <cmath>
#include <ranges>

namespace server {
namespace {

// The lowest office level at which `host` lets a player open a banquet.
constexpr int hostOffice = 5;
// Sabotage does not count against this limit in `join`, and the item `extraVisit` gives one used
// visit back.
constexpr int visitsPerDay = 5;
constexpr int extraVisit = 289;
/// A guest comes to the player's banquet every so often, until its seats are full.
constexpr Seconds guestInterval = 300;
// The answers and the client's seatID count these slots from 1, while `Street` holds them from 0.
constexpr std::size_t streetSlots = 6;
constexpr std::size_t offerCount = 6;
constexpr int renewalsPerDay = 3;
constexpr Amount renewalStep = 20;
// When the 21st banquet is settled, the oldest row drops out.
constexpr std::size_t keptHistory = 20;
/// The ways in which the simulated guests come, in turn.
constexpr int guestJoins[] = {1, sabotageJoin, 2, 3};
// These go by the offer's place in the shop, not by its goods: the third offer gets 8 and the
// fifth 7, whichever goods are drawn for them.
constexpr int discounts[] = {10, 10, 8, 9, 7, 10};

// One taken seat. Seats count from 1 and hold one guest each, because both `seatGuests` and `join`
// look the seat up among the guests before they add anyone.
struct Guest {
    int userID = 0;
    int seat = 0;
    int joinType = 0;

    SAVED(userID, seat, joinType)
};

/// A banquet while it runs.
struct Feast {
    int hostID = 0;
    int kind = 0;
    // This also tells one banquet of a host from his next: the client sends it back as holdTime,
    // and `join` and `intoFeast` take a different time to mean that the banquet is over.
    Seconds openTime = 0;
    bool isPublic = true;
    std::vector<Guest> guests;

    SAVED(hostID, kind, openTime, isPublic, guests)
};

// A line in the host's messages about a guest who came by `sabotageJoin`. It is kept beside the
// banquet, not inside it, so it remains after `goToOwn` has settled and cleared the banquet.
struct Saboteur {
    int userID = 0;
    Awards brought;
    Seconds time = 0;

    SAVED(userID, brought, time)
};

// One place in the points shop. A sold offer stays in the list, marked as taken, so the places of
// the others do not shift before the next renewal.
struct Offer {
    int exchangeID = 0;
    int discount = fullPriceDiscount;
    bool isTaken = false;

    SAVED(exchangeID, discount, isTaken)
};

// What a player keeps of his banquets between requests. `own` stays filled after the banquet has
// ended, until `goToOwn` settles it, so its presence alone does not mean that the banquet still
// runs.
struct Banquets {
    std::optional<Feast> own;
    /// How many guests of the own banquet the host has been shown.
    std::size_t seenGuests = 0;
    /// [time, kind, guests, score, saboteurs] of the settled ones, the newest last.
    std::vector<std::vector<std::string>> history;
    std::vector<Saboteur> saboteurs;
    // The balance that `exchange` spends. Settling a banquet with a negative score leaves it as it
    // was.
    Amount points = 0;
    // The sum of all settled scores, negative ones included; the ranking goes by this, and
    // spending points does not lower it.
    Amount totalScore = 0;
    std::vector<Offer> offers;
    // No real day equals -1, so the first look at the shop draws the offers.
    Seconds offersDay = -1;

    SAVED(own, seenGuests, history, saboteurs, points, totalScore, offers, offersDay)
};

// Counters for the current day, read through `today`: the visits made and the shop renewals
// bought.
struct VisitsToday {
    int used = 0;
    int renewals = 0;

    SAVED(used, renewals)
};

/// The banquets of simulated hosts on each server's street, by slot.
struct Street {
    // The place in the vector is the slot. An ended banquet stays here until `streetRows` replaces
    // it, so other readers must check the end themselves, as `findFeast` does.
    std::map<int, std::vector<Feast>> byServer;

    SAVED(byServer)
};

// Kinds are numbered by their place in the table, from 1: kind 1 is the first row. Anything
// outside the table gives null, which callers must handle.
const FeastBaseRow* kindOf(const Context& context, int kind)
{
    const auto kinds = context.table<FeastBaseRow>();
    return kind >= 1 && kind <= static_cast<int>(kinds.size()) ? &*std::next(kinds.begin(), kind - 1) : nullptr;
}

// Unlike `kindOf`, this searches by the row's own number and refuses the request when there is
// none, so the reference is valid for the caller.
const FeastJoinRow& joinOf(const Context& context, int joinType)
{
    const auto joins = context.table<FeastJoinRow>();
    const auto row = std::ranges::find(joins, joinType, &FeastJoinRow::joinType);
    require(row != joins.end(), "Нет такого способа прийти на банкет");
    return *row;
}

// A banquet of an unknown kind ends at the moment it opens, so it counts as over and draws no
// simulated guests.
Seconds endOf(const Context& context, const Feast& feast)
{
    const auto* kind = kindOf(context, feast.kind);
    return feast.openTime + (kind ? kind->expiredSeconds : 0);
}

// The lowest seat that nobody holds: with seats 1 and 3 taken it gives 2. As seats start at 1, 0
// is left to mean that the banquet is full or its kind unknown.
int freeSeat(const Context& context, const Feast& feast)
{
    const auto* kind = kindOf(context, feast.kind);
    for (int seat = 1; kind && seat <= kind->seatNum; ++seat)
        if (std::ranges::find(feast.guests, seat, &Guest::seat) == feast.guests.end())
            return seat;
    return 0;
}

// The order of `players` is kept, since `seatGuests` and `streetRows` pick from this list by a
// computed index.
std::vector<const Role*> simulatedOf(const Context& context, int areaType)
{
    std::vector<const Role*> simulated;
    for (const Role* player : context.players(areaType))
        if (player->isSimulated())
            simulated.push_back(player);
    return simulated;
}

/// Seats the guests whose time has come at the player's banquet; a saboteur leaves his name in the messages.
void seatGuests(const Context& context, Banquets& banquets)
{
    // Nothing runs in the background: guests are added when somebody looks, for all the time that
    // has passed. Code that reads the guests or saboteurs of a player's banquet should call this
    // first. A second call at the same moment adds nobody.
    if (!banquets.own)
        return;
    Feast& feast = *banquets.own;
    const auto guests = simulatedOf(context, context.role().areaType);
    // Time stops counting at the banquet's end, however late the host returns. For example, 1000
    // seconds after opening, 1000 / 300 gives 3 guests due.
    const auto due =
        static_cast<std::size_t>((std::min(context.now(), endOf(context, feast)) - feast.openTime) / guestInterval);
    // Players who came through `join` are in the same list and count towards the number due. The
    // number of simulated players caps it too, which also keeps the remainder below from dividing
    // by zero.
    while (feast.guests.size() < std::min(due, guests.size())) {
        const int seat = freeSeat(context, feast);
        if (seat == 0)
            break;
        // The guest's number decides both who comes and how, so the result does not depend on how
        // often the banquet is looked at. With no other visitors, numbers 0 to 3 take the four
        // ways of `guestJoins` in turn, and number 4 starts again with the first.
        const std::size_t k = feast.guests.size();
        const Role* guest = guests[(k * 7 + static_cast<std::size_t>(feast.openTime)) % guests.size()];
        const int joinType = guestJoins[k % std::size(guestJoins)];
        feast.guests.push_back({guest->userID, seat, joinType});
        // The message carries the time at which the guest was due, not the time of this call:
        // guest number 1 is dated 600 seconds after the opening.
        if (joinType == sabotageJoin)
            banquets.saboteurs.push_back({guest->userID,
                                          {joinOf(context, joinType).joinFormat.front()},
                                          feast.openTime + static_cast<Seconds>(k + 1) * guestInterval});
    }
}

// The head of a banquet's screen. The host must exist, or the whole request is refused.
Value hallInfo(const Context& context, const Feast& feast)
{
    const Role* host = context.findPlayer(feast.hostID);
    require(host != nullptr, "Игрок не найден");
    return Value::list(host->nickName, feast.kind, host->userID, feast.openTime, host->figureID, host->officeLV,
                       host->honorID);
}

// The guest list as the client reads it. Guests whose player can no longer be found are left out
// of the answer but keep their seats.
Value noticeRows(const Context& context, const Feast& feast)
{
    Value rows = Value::list();
    for (const Guest& guest : feast.guests)
        if (const Role* player = context.findPlayer(guest.userID))
            rows.push(Value::list(player->nickName, guest.seat, guest.userID, guest.joinType, player->figureID,
                                  player->officeLV, player->honorID));
    return rows;
}

// Null, or a host who cannot be found, gives the blank entry of the same length, so a street row
// keeps its shape either way.
Value slotEntry(const Context& context, const Feast* feast)
{
    const Role* host = feast ? context.findPlayer(feast->hostID) : nullptr;
    if (!host)
        return Value::list("", 0, 0, 0, 0);
    return Value::list(host->nickName, host->userID, feast->kind, feast->openTime, feast->kind == 1 ? 1 : 0);
}

/// The street as it stands now: a banquet that has ended gives way to another host's, and is named as replaced.
Value streetRows(const Context& context)
{
    const int areaType = context.role().areaType;
    // This refers to the stored street, so the changes below are seen by every player of the
    // server.
    auto& slots = context.world<Street>().byServer[areaType];
    const auto hosts = simulatedOf(context, areaType);
    if (hosts.empty())
        return Value::list();
    Value rows = Value::list();
    for (std::size_t slot = 0; slot < streetSlots; ++slot) {
        // The host follows from the slot and the opening time, and the kind from the slot alone:
        // the first, third and fifth slots get kind 1, the others kind 2.
        const auto newFeast = [&](Seconds openTime) {
            const Role* host = hosts[(slot * 5 + static_cast<std::size_t>(openTime / guestInterval)) % hosts.size()];
            return Feast{.hostID = host->userID, .kind = static_cast<int>(slot % 2) + 1, .openTime = openTime};
        };
        // On first use the openings are staggered, so that the slots do not all end together: the
        // first opens now, the sixth counts as opened 1500 seconds ago.
        if (slots.size() <= slot)
            slots.push_back(newFeast(context.now() - static_cast<Seconds>(slot) * guestInterval));
        std::optional<Feast> replaced;
        // The old banquet is copied before its slot is overwritten, because the row below names
        // both. The replacement is stored, so the next listing no longer reports it.
        if (context.now() >= endOf(context, slots[slot])) {
            replaced = slots[slot];
            slots[slot] = newFeast(context.now());
        }
        rows.push(Value::list(static_cast<int>(slot) + 1, slotEntry(context, &slots[slot]),
                              slotEntry(context, replaced ? &*replaced : nullptr)));
    }
    return rows;
}

/// The banquet that a host runs now: the player's own, or one on the street.
Feast* findFeast(const Context& context, int hostID)
{
    // The player's own banquet is returned whether public or not, and also after its end while it
    // awaits settlement. The pointer leads into the stored state, so changes through it last, and
    // it must not be used once that banquet is cleared or replaced.
    if (Role& role = context.role(); role.userID == hostID)
        return context.state<Banquets>().own ? &*context.state<Banquets>().own : nullptr;
    const Role* host = context.findPlayer(hostID);
    if (!host)
        return nullptr;
    // Another real player's guests are brought up to date in his own context first. A banquet that
    // is not public is reported as none.
    if (!host->isSimulated()) {
        auto& banquets = context.as(hostID).state<Banquets>();
        seatGuests(context.as(hostID), banquets);
        return banquets.own && banquets.own->isPublic ? &*banquets.own : nullptr;
    }
    // This does not fill or renew the street; only `streetRows` does. An ended banquet still in
    // its slot is passed over.
    for (Feast& feast : context.world<Street>().byServer[host->areaType])
        if (feast.hostID == hostID && context.now() < endOf(context, feast))
            return &feast;
    return nullptr;
}

Value entryInfo(const Context& context)
{
    auto& banquets = context.state<Banquets>();
    // Guests are seated before the answer is built, so that a saboteur who has just come already
    // sets the last flag.
    seatGuests(context, banquets);
    return Value::list(Value::list(visitsPerDay, context.today<VisitsToday>().used), banquets.own ? 1 : 0,
                       banquets.own ? banquets.own->openTime : 0, 0, banquets.saboteurs.empty() ? 0 : 1);
}

Value enter(Request& request)
{
    return {{"info", entryInfo(request)}, {"list", streetRows(request)}};
}

Value host(Request& request)
{
    auto& banquets = request.state<Banquets>();
    require(request.role().officeLV >= hostOffice, "Банкеты можно устраивать с 5-го ранга");
    // An ended banquet still blocks a new one until `goToOwn` has settled it.
    require(!banquets.own, "Ваш банкет уже открыт");
    const int kind = request.integer("partyType", 1);
    // The kind and all other conditions are checked before anything is paid.
    const FeastBaseRow* row = kindOf(request, kind);
    require(row != nullptr, "Нет такого банкета");
    request.pay(Resource::gold, row->holdGold);
    request.pay(row->holdFormat);
    // Without isOpen in the request the banquet is public.
    banquets.own = Feast{.hostID = request.role().userID,
                         .kind = kind,
                         .openTime = request.now(),
                         .isPublic = request["isOpen"].int32Or(1) == 1};
    // `goToOwn` uses this as an index into the guest list, so it must start again with the new,
    // empty list.
    banquets.seenGuests = 0;
    return {{"info", hallInfo(request, *banquets.own)}};
}

Value goToOwn(Request& request)
{
    auto& banquets = request.state<Banquets>();
    // This must come before settling, so that guests who were due before the end but not yet
    // seated still count in the score.
    seatGuests(request, banquets);
    require(banquets.own.has_value(), "У вас нет открытого банкета");
    // A copy, because settling clears `own` while the answer below still describes the banquet.
    const Feast feast = *banquets.own;
    Value leave = Value::list();
    // Only guests added since the host's last look are listed. If he had seen 2 and there are now
    // 5, the last three are named.
    for (std::size_t i = banquets.seenGuests; i < feast.guests.size(); ++i)
        if (const Role* guest = request.findPlayer(feast.guests[i].userID))
            leave.push(Value::list(guest->nickName, feast.guests[i].joinType));
    banquets.seenGuests = feast.guests.size();
    // The first visit after the end settles the banquet; a visit before it only shows the hall.
    const bool isSettled = request.now() >= endOf(request, feast);
    if (isSettled) {
        std::vector<int> joins;
        int saboteurs = 0;
        for (const Guest& guest : feast.guests) {
            joins.push_back(guest.joinType);
            saboteurs += guest.joinType == sabotageJoin ? 1 : 0;
        }
        const Amount score = getFeastScore(request.tables(), joins);
        // A score of -30 leaves the points alone but takes 30 off the total.
        banquets.points += std::max<Amount>(score, 0);
        banquets.totalScore += score;
        request.count(Deed::banquetScore, score);
        // The row is kept as text in the column order that `messages` parses back, so the two must
        // change together. The opening is converted from the game's time and written in UTC.
        banquets.history.push_back(
            {fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(static_cast<std::time_t>(feast.openTime + gameEpoch))),
             std::to_string(feast.kind), std::to_string(feast.guests.size()), std::to_string(score),
             std::to_string(saboteurs)});
        if (banquets.history.size() > keptHistory)
            banquets.history.erase(banquets.history.begin());
        banquets.own.reset();
    }
    return {{"info", hallInfo(request, feast)},
            {"notice", noticeRows(request, feast)},
            {"leave", leave},
            {"result", Value::list(isSettled ? 1 : 0)}};
}

Value intoFeast(Request& request)
{
    const int hostID = request.integer("userID");
    // The street is listed before the search, because listing may replace ended banquets; the
    // pointer found afterwards then matches what the answer shows.
    const Value street = streetRows(request);
    const Feast* feast = findFeast(request, hostID);
    Value answer{{"list", street}};
    if (!feast || feast->openTime != request["holdTime"].integerOr(-1)) {
        // Here seatID is the slot on the street, not a seat at the table. Without it the request
        // did not come from the street, and an ended banquet is simply refused.
        require(request["seatID"].isPresent(), "Этот банкет уже закончился");
        // From the street, the slot shows empty until the street is next listed.
        const int slot = request.integer("seatID", 1, static_cast<int>(streetSlots));
        // This changes only the answer; the stored street stays as it is.
        element(answer.slot("list").editItems().at(static_cast<std::size_t>(slot) - 1), 2) =
            slotEntry(request, nullptr);
        return answer;
    }
    answer.set("info", hallInfo(request, *feast));
    answer.set("notice", noticeRows(request, *feast));
    return answer;
}

Value join(Request& request)
{
    const int hostID = request.integer("userID");
    require(hostID != request.role().userID, "Нельзя посетить собственный банкет");
    Feast* feast = findFeast(request, hostID);
    // The opening time must match, so that a visit meant for an ended banquet does not land, and
    // cost something, at the host's next one.
    require(feast && feast->openTime == request["holdTime"].integerOr(-1), "Этот банкет уже закончился");
    require(std::ranges::find(feast->guests, request.role().userID, &Guest::userID) == feast->guests.end(),
            "Вы уже на этом банкете");
    const FeastJoinRow& way = joinOf(request, request.integer("joinType", 1, sabotageJoin));
    const int seat = request.integer("seatID", 1);
    const FeastBaseRow* kind = kindOf(request, feast->kind);
    require(kind && seat <= kind->seatNum, "Нет такого места");
    auto& visits = request.today<VisitsToday>();
    Value gifts = Value::list();
    // A seat taken in the meantime is no error: nothing is paid and no visit is used, and the
    // answer brings empty gifts with the current guest list.
    if (std::ranges::find(feast->guests, seat, &Guest::seat) == feast->guests.end()) {
        // Sabotage neither needs nor uses up a visit, so it remains possible after the fifth.
        if (way.joinType != sabotageJoin) {
            require(visits.used < visitsPerDay, "Визитов на сегодня не осталось");
            ++visits.used;
        }
        request.pay(way.joinFormat.front());
        gifts = request.grant(way.joinRewardFormat);
        feast->guests.push_back({request.role().userID, seat, way.joinType});
        // Only real hosts get the message.
        if (way.joinType == sabotageJoin && request.findPlayer(hostID) && !request.player(hostID).isSimulated())
            request.as(hostID).state<Banquets>().saboteurs.push_back(
                {request.role().userID, {way.joinFormat.front()}, request.now()});
    }
    return {{"info", Value::list(request.role().gold, gifts, visits.used)}, {"notice", noticeRows(request, *feast)}};
}

Value inquire(Request& request)
{
    // The number arrives as typed text. Text that is no number, an unknown player and a player of
    // another server all give the same empty answer.
    const auto typed = parseInteger(request.text("userID", 12));
    const Role* host = typed ? request.findPlayer(static_cast<int>(*typed)) : nullptr;
    if (!host || host->areaType != request.role().areaType)
        return {{"info", Value::list()}};
    // The player's own number shows his name with no banquet, as does a host whose banquet is not
    // public.
    const Feast* feast = host == &request.role() ? nullptr : findFeast(request, host->userID);
    if (!feast)
        return {{"info", Value::list(host->nickName, 0, 0, 0)}};
    return {{"info", Value::list(host->nickName, feast->kind, feast->guests.size(), feast->openTime)}};
}

Value messages(Request& request)
{
    auto& banquets = request.state<Banquets>();
    seatGuests(request, banquets);
    Value mine = Value::list();
    // The rows are stored oldest first and sent newest first.
    for (const auto& row : banquets.history | std::views::reverse)
        mine.push(Value::list(row.at(0), std::stoi(row.at(1)), std::stoi(row.at(2)), std::stoll(row.at(3)),
                              std::stoi(row.at(4))));
    Value enemies = Value::list();
    for (const Saboteur& saboteur : banquets.saboteurs | std::views::reverse) {
        const Role* player = request.findPlayer(saboteur.userID);
        if (!player)
            continue;
        // The saboteur's own current banquet goes along with its opening time, which is what
        // `intoFeast` and `join` expect as holdTime. Zeros mean that he has none to visit.
        const Feast* own = findFeast(request, saboteur.userID);
        enemies.push(Value::list(saboteur.userID, player->nickName, toValue(saboteur.brought), saboteur.time,
                                 own ? own->kind : 0, own ? own->openTime : 0));
    }
    return {{"my", mine}, {"enemy", enemies}};
}

/// The shop's offers renew at midnight, or when paid for.
void renewOffers(const Context& context, Banquets& banquets)
{
    const auto goods = context.table<FeastExchangeRow>();
    // A shrinking list of ids to draw from: each drawn id is struck off, so it is not offered
    // twice. With fewer goods than `offerCount` the shop is simply shorter.
    std::vector<int> ids;
    for (const FeastExchangeRow& row : goods)
        ids.push_back(row.exchangeID);
    banquets.offers.clear();
    for (std::size_t i = 0; i < offerCount && !ids.empty(); ++i) {
        const auto drawn = context.random().between(0, std::ssize(ids) - 1);
        banquets.offers.push_back({ids[static_cast<std::size_t>(drawn)], discounts[i % std::size(discounts)]});
        ids.erase(ids.begin() + drawn);
    }
    // Marks the offers as today's, so that `shopAnswer` keeps them until the day changes.
    banquets.offersDay = context.day();
}

Value shopAnswer(Request& request)
{
    auto& banquets = request.state<Banquets>();
    // Opening the shop is what renews it on a new day. `exchange` relies on this check too.
    if (banquets.offersDay != request.day())
        renewOffers(request, banquets);
    Value offers = Value::list();
    for (std::size_t i = 0; i < banquets.offers.size(); ++i) {
        const Offer& offer = banquets.offers[i];
        offers.push(Value::list(static_cast<int>(i) + 1, offer.exchangeID, offer.discount, offer.isTaken ? 1 : 0));
    }
    const Seconds dayStart = request.day() * secondsPerDay;
    return {{"info", Value::list(banquets.points, request.role().gold, Value::list(dayStart, secondsPerDay),
                                 Value::list(renewalsPerDay, request.today<VisitsToday>().renewals, renewalStep))},
            {"list", offers}};
}

Value renewShop(Request& request)
{
    auto& renewals = request.today<VisitsToday>().renewals;
    require(renewals < renewalsPerDay, "Больше обновлений сегодня нет");
    // The price depends on the renewals already bought today, so it is taken before the count goes
    // up.
    request.pay(Resource::gold, getRenewalPrice(renewals, renewalStep));
    ++renewals;
    shopAnswer(request);
    renewOffers(request, request.state<Banquets>());
    return shopAnswer(request);
}

Value exchange(Request& request)
{
    auto& banquets = request.state<Banquets>();
    // Called for its renewal: on a new day the old offers are replaced before the index is looked
    // up.
    shopAnswer(request);
    const int index = request.integer("exchangeIndex", 1, static_cast<int>(banquets.offers.size()));
    Offer& offer = banquets.offers[static_cast<std::size_t>(index) - 1];
    // The client sends both the place and the goods. After a renewal the same place may hold
    // something else, and the comparison stops him from buying what he did not see.
    require(offer.exchangeID == request.integer("exchangeID") && !offer.isTaken, "Этот товар уже раскуплен");
    const auto& goods = request.table<FeastExchangeRow>().at(offer.exchangeID);
    // Fractions are rounded up: a discounted price of 10.5 costs 11 points.
    const auto price =
        static_cast<Amount>(std::ceil(getExchangePrice(goods.costFormat.front().amount, offer.discount)));
    require(banquets.points >= price, "Не хватает монет лавки");
    banquets.points -= price;
    offer.isTaken = true;
    // Built after the purchase, so that it shows the reduced points and the offer as taken.
    Value answer = shopAnswer(request);
    answer.set("reward", request.grant(goods.exchangeFormat.front()));
    return answer;
}

Value ranking(Request& request)
{
    struct Line {
        const Role* player;
        Amount score;
    };
    std::vector<Line> lines;
    // Simulated players get a fixed score from 50 to 949 by their id: for 100, 3700 % 900 + 50 is
    // 150. Real players bring their settled total.
    for (const Role* player : request.players(request.role().areaType))
        lines.push_back({player, player->isSimulated() ? (player->userID * 37) % 900 + 50
                                                       : request.as(player->userID).state<Banquets>().totalScore});
    // Equal scores keep the order in which `players` lists them.
    std::ranges::stable_sort(lines, std::greater{}, &Line::score);
    Value rows = Value::list();
    // Stays 0 if the player is not among those listed.
    int place = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        rows.push(Value::list(lines[i].player->nickName, lines[i].player->userID, lines[i].score));
        if (lines[i].player == &request.role())
            place = static_cast<int>(i) + 1;
    }
    return {{"rank", Value::list(place, request.state<Banquets>().totalScore)}, {"partyScore", rows}};
}

} // namespace

void registerBanquets(Registry& registry)
{
    registry.on(banquets::enter, enter);
    // The spendable balance, unlike the figure after it, which purchases do not change.
    registry.figure("banquetPoints",
                    [](const Context& context, const Arguments&) { return context.state<Banquets>().points; });
    // The own score in the ranking: all that the player's banquets scored, or lost.
    registry.figure("banquetScore",
                    [](const Context& context, const Arguments&) { return context.state<Banquets>().totalScore; });
    registry.on(banquets::openShop, shopAnswer);
    registry.on(banquets::renewShop, renewShop);
    registry.on(banquets::exchange, exchange);
    registry.on(banquets::messages, messages);
    registry.on(banquets::inquire, inquire);
    registry.on(banquets::intoFeast, intoFeast);
    registry.on(banquets::join, join);
    registry.on(banquets::host, host);
    registry.on(banquets::ranking, ranking);
    registry.on(banquets::goToOwn, goToOwn);
    registry.onItemUse(extraVisit, [](Request& request, ItemUse&) {
        auto& visits = request.today<VisitsToday>();
        // With no visit used there is nothing to give back, and the count would fall below zero.
        // At 5 used, one item brings it to 4 and allows one more visit.
        require(visits.used > 0, "Визитов и так максимум");
        --visits.used;
    });
    registry.open({"isOpenFeast"});
}

} // namespace server
