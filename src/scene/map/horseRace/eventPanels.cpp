/*
 * Opens the event's shop and its reward panel by filling in the event kit's options from the
 * server's tables and the model. The kit receives callbacks, through which it asks the model for
 * requests and the phase and reports a waiting prize. Those of the reward panel hold the model by
 * reference, so it must outlive the panel.
 */
#include "scene/map/horseRace/eventPanels.hpp"

#include "data/serverData.hpp"
#include "gamelib/eventKit/eventShop.hpp"
#include "gamelib/eventKit/rewardPanel.hpp"
#include "rules/commands/horseRace.hpp"
#include "rules/tables/rows/rideRows.hpp"
#include "scene/map/horseRace/horseRaceView.hpp"

namespace horseRace {
namespace {

/// Two rows a band, the captain's and the members'.
constexpr std::size_t rowsPerBand = 2;

/// What a speed item does in a run, under its name.
std::vector<std::string> itemNotes(int propID, eventKit::ShopTab)
{
    // The first row with this propID decides, and an item without a row gets no notes.
    for (const RidePropRow& row : serverData().table<RidePropRow>())
        if (row.propID == propID)
            return eventKit::speedItemNotes(row.speed, row.cd);
    return {};
}

} // namespace

void openShop(const HorseRaceViewModel& model)
{
    const TableSet& tables = serverData().tables();
    eventKit::openEventShop(
        {.source = eventKit::ServerShop{.commands = {.enter = std::string(horseRace::enterShop.code),
                                                     .buy = std::string(horseRace::buyInShop.code),
                                                     .exchange = std::string(horseRace::exchangeInShop.code)}},
         .offers = rowsAs<RideShopRow, eventShop::Offer>(tables),
         .exchanges = rowsAs<RideExchangeRow, eventShop::Exchange>(tables),
         .canBuy =
             [phase = model.phase] {
                 // The callback holds its own copy of phase and asks for the state at each call,
                 // so the answer follows the clock while the shop is open. Buying is allowed
                 // before and during the day's hours and refused in any other state.
                 const auto daily = phase.getTimeStatus().state;
                 return daily == eventPhase::Daily::beforeHours || daily == eventPhase::Daily::inHours;
             },
         .notesOf = itemNotes});
}

void openRewards(HorseRaceViewModel& model, HorseRaceView& view)
{
    // The panel's options need a schedule, dereferenced below; without one nothing opens.
    const auto schedule = model.phase.schedule();
    if (!schedule)
        return;
    const auto rows = serverData().table<RideRewardTeamRow>();
    // At two rows a band, eight table rows give four bands.
    eventKit::RewardBoard board{.rankingButton = "Рейтинг отряда",
                                .rankingColumns = eventKit::squadRankingColumns,
                                .sectionImages = eventKit::squadSectionImages,
                                .bands = eventKit::bandsOf(std::vector(rows.begin(), rows.end()), rowsPerBand),
                                .reqRanking = [&model](auto onDone) { model.reqRankList(std::move(onDone)); },
                                .reqClaim = [&model](auto onDone) { model.reqAllianceAward(std::move(onDone)); }};
    eventKit::openRewardPanel({.boards = {std::move(board)},
                               .reqRecords = [&model](auto onDone) { model.reqEnterAwardList(std::move(onDone)); },
                               .schedule = *schedule,
                               .phases = eventPhase::horseRacePhases,
                               .rankingNotice = [&model]() -> std::optional<std::string> {
                                   // The notice is given in the forming state alone; an empty
                                   // optional stands for no notice.
                                   if (model.phase.getTimeStatus2().state == eventPhase::Forming::forming)
                                       return std::string(eventKit::squadsFormingNotice);
                                   return {};
                               },
                               .onClosed = view.whileShown([&model, &view](bool isWaiting) {
                                   // The flag is stored first because refreshRedImg() reads it.
                                   // whileShown() ties the callback to the view it uses.
                                   model.intoHorseInfo.isPrizeWaiting = isWaiting;
                                   view.refreshRedImg();
                               })});
}

} // namespace horseRace
