// The hall of outfits: who holds each outfit across the servers, the ranking of an outfit's holders, and the
// day's offer of outfits for fragments.
#include "devserver/features/outfitHall.hpp"

#include "devserver/core/registry.hpp"
#include "rules/commands/outfitHall.hpp"
#include "rules/recipes.hpp"
#include "rules/servantRules.hpp"
#include "rules/tables/rows/skinBaseRow.hpp"

#include <map>

namespace server {
namespace {

// The values of `rankType` in requests. They are neighbours, so typeOf can pass them as the two
// ends of the accepted range.
constexpr int servantRank = 5, wifeRank = 6;
constexpr int crossServers[] = {1, 2, 3, 5};
/// Every so many outfits nobody holds.
constexpr std::size_t unheldEvery = 3;
// Counts for each kind of fragment, not for the whole offer: three kinds can give up to eighteen
// recipes.
constexpr std::size_t offeredPerDay = 6;
constexpr std::size_t rankLength = 20;

SkinType typeOf(const Request& request)
{
    const int rankType = request.integer("rankType", servantRank, wifeRank);
    return rankType == servantRank ? SkinType::servant : SkinType::wife;
}

// Simulated players of the listed servers, in that order. Real players are left out, so callers
// add the asking role themselves where he should appear.
std::vector<const Role*> simulatedAcross(const Context& context)
{
    std::vector<const Role*> players;
    for (const int areaType : crossServers)
        for (const Role* player : context.players(areaType))
            if (player->isSimulated())
                players.push_back(player);
    return players;
}

// Looks for the wearer by `goalID`, then for the outfit among the wearer's skins. An outfit held
// for a limited time does not count as owned.
bool ownsForGood(const Role& player, const SkinBaseRow& outfit)
{
    const auto owns = [&](const auto& wearers) {
        const auto wearer = wearers.find(outfit.goalID);
        if (wearer == wearers.end())
            return false;
        const auto skin = wearer->second.skins.find(outfit.skinID);
        return skin != wearer->second.skins.end() && skin->second.isPermanent();
    };
    return outfit.skinType == SkinType::servant ? owns(player.servants) : owns(player.wives);
}

/// The player who shows as an outfit's holder: the player himself when he owns it, else a simulated one.
const Role* holderOf(const Context& context, const SkinBaseRow& outfit, std::size_t index)
{
    // Comes first, so the player's own outfit shows him even at an index that would otherwise have
    // no holder.
    if (ownsForGood(context.role(), outfit))
        return &context.role();
    const auto simulated = simulatedAcross(context);
    // Indexes 2, 5, 8 and so on stay without a holder.
    if (simulated.empty() || index % unheldEvery == unheldEvery - 1)
        return nullptr;
    // The step of 11 spreads neighbouring outfits over different players: with 30 of them, index 4
    // gives 44 % 30 = 14. Nothing is random, so the hall looks the same on each visit.
    return simulated[(index * 11) % simulated.size()];
}

std::pair<Amount, Amount> wifeValues(const Role& player, int wifeID, std::size_t index)
{
    const auto wife = player.wives.find(wifeID);
    if (wife != player.wives.end())
        return {wife->second.favor, wife->second.charm};
    return {static_cast<Amount>(40 + index * 7), static_cast<Amount>(30 + index * 5)};
}

Value holders(const Context& context, SkinType type)
{
    Value rows = Value::list();
    std::size_t index = 0;
    for (const SkinBaseRow& outfit : context.table<SkinBaseRow>()) {
        if (outfit.skinType != type)
            continue;
        const Role* holder = holderOf(context, outfit, index);
        if (holder) {
            const auto [favor, charm] = wifeValues(*holder, outfit.goalID, index);
            rows.push(Value::list(outfit.skinID, holder->userID, holder->nickName, holder->areaType, favor, charm));
        }
        // Counts outfits without a holder too, so whether one is held does not shift the holders
        // of those after it.
        ++index;
    }
    return rows;
}

Value fragmentOffer(const Context& context)
{
    Value rows = Value::list();
    int number = 0;
    for (const RecipeRow& recipe : fragmentRecipesOfTheDay(context))
        rows.push(Value::list(++number, recipe.mixID, recipe.productFormat.toValue(), toValue(recipe.materialFormat)));
    return rows;
}

Value enter(Request& request)
{
    return {{"info", holders(request, typeOf(request))},
            {"skinUpdateTime", Value::list(request.endOfDay())},
            {"skins", fragmentOffer(request)}};
}

// Ranks the simulated players and the asking role by their figures for the outfit's wearer: total
// attributes for a servant, favor for a wife. A player without that wearer gets no line.
Value ranking(Request& request)
{
    const SkinType type = typeOf(request);
    const auto& outfit = request.table<SkinBaseRow>().at(request.integer("skinID"));
    // The type decides which map `goalID` is looked up in, so an outfit of the other type must be
    // refused here.
    require(outfit.skinType == type, "Нет такого облика");
    struct Line {
        const Role* player;
        Amount value;
    };
    std::vector<Line> lines;
    std::vector<const Role*> players = simulatedAcross(request);
    players.push_back(&request.role());
    for (const Role* player : players) {
        if (type == SkinType::servant) {
            const auto servant = player->servants.find(outfit.goalID);
            if (servant != player->servants.end())
                lines.push_back({player, ServantStats(request.tables(), *player).getTotalAttr(servant->second)});
        } else if (const auto wife = player->wives.find(outfit.goalID); wife != player->wives.end()) {
            lines.push_back({player, wife->second.favor});
        }
    }
    // The asking role was added last, so on a tie the stable sort leaves him below the simulated
    // players.
    std::ranges::stable_sort(lines, std::greater{}, &Line::value);
    if (lines.size() > rankLength)
        lines.resize(rankLength);
    return {{"info", Value::listOf(lines, [](const Line& line) {
                 return Value::list(line.player->areaType, line.player->nickName, 0, line.value, line.player->userID);
             })}};
}

} // namespace

std::vector<RecipeRow> fragmentRecipesOfTheDay(const Context& context)
{
    std::map<int, std::vector<RecipeRow>> kinds;
    // Groups the recipes by their first material, with 0 for those that need none. The map's order
    // makes the offer's order by fragment id.
    for (const RecipeRow& recipe : getSkinFragmentRecipes(context.tables()))
        kinds[recipe.materialFormat.empty() ? 0 : recipe.materialFormat.front().id].push_back(recipe);
    std::vector<RecipeRow> offered;
    for (const auto& [fragment, recipes] : kinds) {
        // The window moves on by one recipe a day and wraps round: with eight recipes on day 13 it
        // starts at 5 and offers 5, 6, 7, 0, 1, 2. A group exists only once a recipe was put in
        // it, so the modulo cannot meet zero.
        const auto first = static_cast<std::size_t>(context.day()) % recipes.size();
        // A kind with fewer than six recipes is offered whole, each recipe once, and the day
        // changes just their order.
        for (std::size_t i = 0; i < std::min(offeredPerDay, recipes.size()); ++i)
            offered.push_back(recipes[(first + i) % recipes.size()]);
    }
    return offered;
}

void registerOutfitHall(Registry& registry)
{
    registry.on(outfitHall::enter, enter);
    registry.on(outfitHall::ranking, ranking);
    registry.open({"isOpenLingyange", "isOpenSkinFragment"});
}

} // namespace server
