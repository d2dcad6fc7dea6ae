/*
 * Looks up how often a row was bought or exchanged, words a speed item's notes, and thins out
 * offers that repeat items.
 */
#include "gamelib/eventKit/eventShop.hpp"

#include "model/timelib.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

#include <set>

namespace eventKit {

// A row never bought has no entry and counts as 0.
int ShopCounts::getBuyPropNum(int buyID) const
{
    const auto found = bought.find(buyID);
    return found == bought.end() ? 0 : found->second;
}

int ShopCounts::getExchangeNum(int exchangeID) const
{
    const auto found = exchanged.find(exchangeID);
    return found == exchanged.end() ? 0 : found->second;
}

std::vector<std::string> speedItemNotes(double speed, double coolDown)
{
    return {fmt::format("Скорость увеличена: {} м/с", numlib::decimalText(speed)),
            "Время перезарядки: " + timelib::seconds(coolDown)};
}

std::vector<eventShop::Offer> removeIDTable(const std::vector<eventShop::Offer>& offers)
{
    std::set<int> seen;
    std::vector<eventShop::Offer> listed;
    for (const eventShop::Offer& offer : offers)
        for (const AwardEntry& entry : offer.rewardFormat)
            if (seen.insert(entry.id).second) {
                // Only the first new id is noted. Of offers with the ids {5, 6}, {5} and {6}, the
                // first notes 5, the second is dropped, and the third is kept because 6 was not
                // noted.
                listed.push_back(offer);
                break;
            }
    return listed;
}

} // namespace eventKit
