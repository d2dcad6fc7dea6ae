#include "scene/map/horseRace/eventPanels.hpp"

#include "data/serverData.hpp"
#include "gamelib/eventKit/eventShop.hpp"
#include "rules/tables/rows/rideRows.hpp"
#include "util/numberText.hpp"

namespace horseRace {
namespace {

/// What a speed item does in a run, under its name; the storehouse writes a blank before each unit.
std::vector<std::string> itemNotes(int propID, eventKit::ShopTab tab)
{
    for (const RidePropRow& row : serverData().table<RidePropRow>())
        if (row.propID == propID) {
            const std::string blank = tab == eventKit::ShopTab::storehouse ? " " : "";
            return {"Скорость увеличена: " + numberText(row.speed) + blank + "м/сек",
                    "Время перезарядки: " + numberText(row.cd) + blank + "сек."};
        }
    return {};
}

} // namespace

void openShop(const HorseRaceViewModel& model)
{
    const TableSet& tables = serverData().tables();
    eventKit::openEventShop({.commands = {.enter = "091808", .buy = "091810", .exchange = "091809"},
                             .offers = eventKit::rowsOf<RideShopRow, eventShop::Offer>(tables),
                             .exchanges = eventKit::rowsOf<RideExchangeRow, eventShop::Exchange>(tables),
                             .canBuy =
                                 [phase = model.phase] {
                                     const auto daily = phase.getTimeStatus().state;
                                     return daily == eventPhase::Daily::beforeHours ||
                                            daily == eventPhase::Daily::inHours;
                                 },
                             .notesOf = itemNotes});
}

} // namespace horseRace
