/*
 * Opens three popups of the current event: its items, the points exchange and the rank rewards.
 * The helpers turn the model's packs, exchange rows and place bands into the shared types of
 * eventShop and eventKit, and wrap the model's requests as callbacks. Those callbacks get a shared
 * type back and find the model's own row again by its ID. Points, counts, ranking and the chosen
 * item live in `model.data`, which the requests update and the callbacks read. The callbacks hold
 * the model by reference, so it must outlive the popups.
 */
#include "scene/active/multiActive/eventPopups.hpp"

#include "data/serverData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/eventKit/eventShop.hpp"
#include "gamelib/eventKit/rewardPanel.hpp"
#include "model/names.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "scene/active/multiActive/multiActiveView.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace multiActive {
namespace {

constexpr int itemsLevel = 6, exchangeLevel = 7;
constexpr std::string_view outsideHours = "Вне сроков события";
// Used by the alliance board alone; the personal one passes no section images.
const std::vector<std::string> bandSections{"assets/image/multiActive/leaderReward.png",
                                            "assets/image/multiActive/memberReward.png"};

// Tells the shared shop how a pack is had: gold and coins both pay on the spot, and the other
// types lead to a recharge tier, the gift shop or the recharge.
eventShop::BuyType buyTypeOf(PackType type)
{
    switch (type) {
    case PackType::forGold:
    case PackType::forCoins: return eventShop::BuyType::here;
    case PackType::forRecharge: return eventShop::BuyType::rechargeTier;
    case PackType::toShop: return eventShop::BuyType::giftShop;
    case PackType::toRecharge: return eventShop::BuyType::recharge;
    }
    // Reached only by a value that is none of the enumerators above. The switch has no default, so
    // a compiler can warn when a new type is not handled.
    return eventShop::BuyType::giftShop;
}

// A pack without a price entry of its own costs its plain `price` in gold: with a price of 300 and
// no entry, the offer asks for 300 gold.
eventShop::Offer offerOf(const Pack& pack)
{
    return {.buyID = pack.packID,
            .rewardFormat = pack.rewardFormat,
            .price = pack.priceEntry().value_or(AwardEntry::resource(Resource::gold, pack.price)),
            .limitTimes = pack.limitTimes,
            .buyType = buyTypeOf(pack.packType),
            .name = pack.name};
}

eventShop::Exchange exchangeOf(const PointsExchange& row)
{
    return {.exchangeID = row.exchangeID,
            .reward = row.exchangeFormat,
            .integral = row.integral,
            .limitTimes = row.limitTimes};
}

/// The first line of an item's effect, cut with "…" where it is longer.
std::string firstLine(int propID)
{
    // Counted in bytes, not letters. A Cyrillic letter takes two in UTF-8, so this is room for
    // about 26 of them.
    constexpr std::size_t longest = 52;
    const PropRow* row = serverData().tables().find<PropRow>(propID);
    // An item without a row gives an empty line.
    std::string effect = row ? row->effect.str() : std::string();
    if (effect.size() > longest) {
        std::size_t cut = longest;
        // A byte of the form 10xxxxxx continues a UTF-8 character, and cutting before it would
        // split that character. If a two-byte letter starts at 51, byte 52 is its second half and
        // the cut moves back to 51.
        while (cut > 0 && (static_cast<unsigned char>(effect[cut]) & 0xC0) == 0x80)
            --cut;
        // The cut ends in the one sign, never after a blank or a stop of its own.
        while (cut > 0 && (effect[cut - 1] == ' ' || effect[cut - 1] == '.' || effect[cut - 1] == ','))
            --cut;
        effect = effect.substr(0, cut) + "…";
    }
    return effect;
}

/// The pack of the shop's row.
std::optional<Pack> packOf(const MultiActiveViewModel& model, int activeID, int packID)
{
    // Gives a copy, so the result does not depend on the list it was found in. An ID that the
    // event does not have gives nullopt, and the callers then send no request.
    for (const Pack& pack : model.getActivePack(activeID))
        if (pack.packID == packID)
            return pack;
    return std::nullopt;
}

// A snapshot of the moment; after a request the counts have to be taken again.
eventKit::ShopCounts countsOf(const MultiActiveViewModel& model)
{
    return {.surplusIntegral = model.data.surIntegral, .bought = model.data.buy, .exchanged = model.data.exchange};
}

eventKit::ShopRequests requestsOf(MultiActiveViewModel& model)
{
    // Taken once, so the requests stay with the event the popup was opened for, even if
    // `model.data.activeID` changes meanwhile.
    const int activeID = model.data.activeID;
    return {.buy =
                [&model, activeID](const eventShop::Offer& offer, Callback<const Awards&> onDone, CallOptions options) {
                    // With no such pack nothing is sent and onDone does not run.
                    if (const auto pack = packOf(model, activeID, offer.buyID))
                        model.reqBuyItem(*pack, onDone, std::move(options));
                },
            .exchange =
                [&model, activeID](const eventShop::Exchange& wanted, Callback<Amount, const Awards&> onDone,
                                   CallOptions options) {
                    // Kept in a local because `row` is an iterator into it and is used after the
                    // search.
                    const std::vector<PointsExchange> rows = model.getActiveExchageConfig(activeID);
                    const auto row = std::ranges::find(rows, wanted.exchangeID, &PointsExchange::exchangeID);
                    // The caller expects the points left along with the awards. They are read from
                    // the model when the answer comes, not when the exchange is sent, so they
                    // include what the model has updated by then.
                    if (row != rows.end())
                        model.reqExchangeItem(
                            *row,
                            [&model, onDone](const Awards& received) { onDone(model.data.surIntegral, received); },
                            std::move(options));
                }};
}

/// Reads the event's points and counts again, for a shop whose purchase or exchange lost its answer.
std::function<void(Callback<const eventKit::ShopCounts&>)> rereadOf(MultiActiveViewModel& model)
{
    // The counts are taken inside the callback, after reqCounts has finished; taken earlier they
    // would be the old ones.
    return [&model](Callback<const eventKit::ShopCounts&> onRead) {
        model.reqCounts([&model, onRead] { onRead(countsOf(model)); });
    };
}

eventKit::RewardBand bandOf(const PlaceBand& band)
{
    return {.minRank = band.minRank, .maxRank = band.maxRank, .sections = band.sections};
}

eventKit::BoardRecord recordOf(const MyInfo& mine)
{
    // Called on the spot, so that `claim` can be const. An unmet state leaves the switch and ends
    // as unavailable, as would a value not listed.
    const auto claim = [&] {
        switch (mine.state) {
        case ClaimState::claimable: return eventKit::BoardClaim::claimable;
        case ClaimState::claimed: return eventKit::BoardClaim::claimed;
        case ClaimState::unmet: break;
        }
        return eventKit::BoardClaim::unavailable;
    }();
    return {
        .place = {mine.place.number, mine.place.text}, .isClaimed = mine.state == ClaimState::claimed, .claim = claim};
}

// One tab of the reward panel, personal or alliance by `kind`. The bands are copied now, while the
// ranking and the claim are requested only when the panel calls for them.
eventKit::RewardBoard boardOf(MultiActiveViewModel& model, RankKind kind)
{
    const bool isPersonal = kind == RankKind::personal;
    std::vector<eventKit::RewardBand> bands;
    for (const PlaceBand& band : model.getListAwardConfig(model.data.activeID, kind))
        bands.push_back(bandOf(band));
    return {.tab = isPersonal ? "Личный рейтинг" : "Рейтинг союза",
            .rankingButton = isPersonal ? "Личный рейтинг" : "Рейтинг союза",
            .rankingColumns = {isPersonal ? "Игрок" : "Название союза", "Баллы рейтинга"},
            .sectionImages = isPersonal ? std::vector<std::string>() : bandSections,
            .bands = std::move(bands),
            .reqRanking =
                [&model, kind, isPersonal](Callback<const eventKit::Ranking&> onDone) {
                    // The callback is handed no rows: the answer lies in `model.data.rankList` and
                    // `ownRank`, which both boards use. They are copied into `ranking` at once, so
                    // what the panel receives belongs to this board.
                    model.reqlookRankListDetails(kind, [&model, onDone, isPersonal] {
                        eventKit::Ranking ranking;
                        for (const RankRow& row : model.data.rankList)
                            ranking.lines.push_back({{row.name, numlib::grouped(row.score)}});
                        // An empty name shows as "нет", for instance where the player has no
                        // alliance. The place goes in twice, as text for the line and with its
                        // number for the panel.
                        const MyRankInfo& mine = model.data.ownRank;
                        ranking.own = {{isPersonal ? "Игрок" : "Мой союз", mine.name.empty() ? "нет" : mine.name},
                                       {"Рейтинг", russian::placeOrUnranked(mine.place.text)},
                                       {"Баллы рейтинга", numlib::grouped(mine.score)}};
                        ranking.place = eventKit::Place{mine.place.number, mine.place.text};
                        onDone(ranking);
                    });
                },
            .reqClaim = [&model, kind](Callback<const Awards&> onDone) { model.reqClaim(kind, onDone); }};
}

} // namespace

// Opens the shop and the storehouse of the event's items. `options` settles what choosing an item
// does: it goes to the view when `isChange` is set, and otherwise to the listener, if there is
// one.
void openItemPopup(MultiActiveView& view, MultiActiveViewModel& model, ItemPopupOptions options)
{
    const int activeID = model.data.activeID;
    std::vector<eventShop::Offer> offers;
    for (const Pack& pack : model.getActivePack(activeID))
        offers.push_back(offerOf(pack));
    std::vector<int> items;
    for (const EventItem& item : model.getActivePropConfig(activeID))
        items.push_back(item.propID);
    // A handle beside the plain reference, so that onChoose can test whether the view is still
    // there before it uses it.
    const Handle<View> screen = &view;
    // An openIndex of 2 starts on the storehouse, the tab at index 1; other values start on the
    // shop at index 0. Buying stays possible until the event is over, even outside its hours.
    eventKit::openEventShop(
        {.title = "Предметы события",
         .tabs = {eventKit::ShopTab::shop, eventKit::ShopTab::storehouse},
         .source =
             eventKit::EventKeptShop{.counts = countsOf(model),
                                     .requests = requestsOf(model),
                                     .rechargeTiers = eventKit::RechargeTiers{
                                         .recharged = model.data.chargeMoney,
                                         .isClaimed = [&model](int packID) { return model.isHadGet(packID); },
                                         .request =
                                             [&model, activeID](const eventShop::Offer& offer,
                                                                Callback<const Awards&> onDone, CallOptions options) {
                                                 // Looks the pack up as a purchase does, but claims
                                                 // it as a recharge award.
                                                 if (const auto pack = packOf(model, activeID, offer.buyID))
                                                     model.reqGetRechargeAward(*pack, onDone, std::move(options));
                                             }}},
         .offers = std::move(offers),
         .canBuy = [&model, activeID] { return model.getTimeStatus(activeID).state != eventPhase::Daily::over; },
         .itemLabel = "Предмет события: ",
         .countNote =
             [&model, activeID](int propID) {
                 // The note is the item's maximum after a slash. A maxNum of 0 adds no note, and
                 // neither does an item that the event's list does not have.
                 for (const EventItem& item : model.getActivePropConfig(activeID))
                     if (item.propID == propID && item.maxNum != 0)
                         return fmt::format("/{}", numlib::grouped(item.maxNum));
                 return std::string();
             },
         .notesOf =
             [&model, activeID](int propID, eventKit::ShopTab) {
                 return std::vector<std::string>{fmt::format("Баллы: {}", model.getPropHurt(activeID, propID)),
                                                 firstLine(propID)};
             },
         .closedText = std::string(eventKit::eventOverText),
         .reread = rereadOf(model),
         .firstTab = options.openIndex == 2 ? std::size_t{1} : std::size_t{0},
         .storeItems = std::move(items),
         .onChoose =
             [&view, &model, activeID, screen, options](int propID) {
                 // Stricter than buying: an item can be chosen only within the hours. Otherwise a
                 // toast says so, and false is returned with the earlier choice untouched.
                 if (model.getTimeStatus(activeID).state != eventPhase::Daily::inHours) {
                     gUI::toast(outsideHours);
                     return false;
                 }
                 // Stored before the view or the listener runs, so that both find the new choice
                 // in the model.
                 model.data.selectPropID = propID;
                 if (options.isChange && screen)
                     view.activeView(propID);
                 else if (options.listener)
                     options.listener(propID);
                 return true;
             },
         .backLevel = itemsLevel,
         .onClosed =
             [&model, activeID, listener = options.listener] {
                 // Runs on closing even if nothing was chosen, with the item the model then holds
                 // as selected. A listener may therefore get the same item twice, at the choice
                 // and here, and must bear the repeat.
                 if (listener)
                     listener(model.getSelectPropID(activeID));
             }});
}

// Opens the exchange of points as a shop with a single tab. The list of exchanges is fixed at
// opening, but a request looks its row up again in the model.
void openPointsExchange(MultiActiveViewModel& model)
{
    std::vector<eventShop::Exchange> exchanges;
    for (const PointsExchange& row : model.getActiveExchageConfig(model.data.activeID))
        exchanges.push_back(exchangeOf(row));
    eventKit::openEventShop(
        {.title = "Лавка",
         .tabs = {eventKit::ShopTab::exchange},
         .source = eventKit::EventKeptShop{.counts = countsOf(model), .requests = requestsOf(model)},
         .exchanges = std::move(exchanges),
         .exchangesOut = "Лимит обменов исчерпан",
         .exchangePriceOf = eventKit::flatExchangePrice,
         .reread = rereadOf(model),
         .backLevel = exchangeLevel});
}

void openRankRewards(MultiActiveViewModel& model, Callback<> onClosed)
{
    // An event without a schedule still opens the panel, with an empty default one.
    const auto schedule = model.getMultiActiveTimeConfig(model.data.activeID).value_or(ActiveTimeDetail{});
    // The boards stand personal first, then alliance, and the records must keep that order, since
    // nothing but their position ties them together.
    eventKit::openRewardPanel({.boards = {boardOf(model, RankKind::personal), boardOf(model, RankKind::alliance)},
                               .reqRecords =
                                   [&model](Callback<const std::vector<eventKit::BoardRecord>&> onDone) {
                                       // Answers at once from what the model already holds,
                                       // without a request of its own.
                                       onDone({recordOf(model.data.ownClaims[0]), recordOf(model.data.ownClaims[1])});
                                   },
                               .schedule = schedule,
                               .phases = phasesOf(model.data.activeID),
                               .dotsOnTabs = true,
                               .medalsByMinRank = true,
                               .onClosed =
                                   [&model, onClosed](bool) {
                                       // The red mark is worked out again before onClosed, as a
                                       // claim in the panel may have changed it and the caller may
                                       // redraw from it.
                                       model.data.isExistRed = model.getRed();
                                       tryCall(onClosed);
                                   }});
}

} // namespace multiActive
