// The bag: synthesis, declarations, and the items that change the player himself. The table `propUse` has the others.
#include "rules/commands/bag.hpp"
#include "devserver/core/registry.hpp"
#include "devserver/core/rows.hpp"
#include "devserver/features/outfitHall.hpp"
#include "rules/honors.hpp"
#include "rules/ownItems.hpp"
#include "rules/recipes.hpp"
#include "rules/tables/rows/propRow.hpp"

namespace server {
namespace {

constexpr int mostSynthesesAtOnce = 100'000;
/// An escaped character takes three.
constexpr int longestEscapedDeclaration = 3 * longestDeclaration;

struct Bag {
    /// By title, as the client escaped them.
    std::map<int, std::string> declarations;
    /// By recipe, for those with a limit.
    std::map<int, Amount> timesMade;

    SAVED(declarations, timesMade)
};

Value enter(Request& request)
{
    const Bag& bag = request.state<Bag>();
    const auto pair = [](const auto& entry) { return Value::list(entry.first, entry.second); };
    return {{"decl", Value::listOf(bag.declarations, pair)}, {"mix", Value::listOf(bag.timesMade, pair)}};
}

Value synthesise(Request& request)
{
    auto recipes = getCompoundConfig(request.tables(), request.now());
    // Of the outfits for fragments, only those that the hall offers today.
    std::ranges::copy(fragmentRecipesOfTheDay(request), std::back_inserter(recipes));
    const auto recipe = std::ranges::find(recipes, request.integer("mixID"), &RecipeRow::mixID);
    require(recipe != recipes.end() && !recipe->isOutOfTime(request.now()), "Этот рецепт недоступен");
    require(recipe->configType == request.integer("mixType"));
    const int times = request.integer("mixTimes", 1, mostSynthesesAtOnce);
    if (recipe->isLimited()) {
        Amount& made = request.state<Bag>().timesMade[recipe->mixID];
        made += times;
        require(made <= recipe->maxTimes, "Больше синтезировать нельзя");
    }
    request.pay(scaled(recipe->materialFormat, times));
    request.count(Deed::synthesise, times);
    return {{"info", request.grant(recipe->productFormat.times(times)).at(1)}};
}

/// Whether the role holds the item, and it has not run out.
bool isInForce(const Context& context, int propID)
{
    const auto* row = context.tables().find<PropRow>(propID);
    if (!row || context.role().propNumber(propID) <= 0)
        return false;
    const std::optional<Seconds> expiry = getExpiry(*row, context.role());
    return !expiry || context.now() < *expiry;
}

void editDeclaration(Request& request)
{
    const int propID = request.integer("propID");
    require(isHonorSay(propID) && isInForce(request, propID), "У вас нет этого титула");
    request.state<Bag>().declarations[propID] = request.text("attach", longestEscapedDeclaration);
}

void rename(Request& request, ItemUse& use)
{
    require(use.count == 1);
    const std::string name = request.text("attach");
    requireFreeName(request, request.role().areaType, name);
    request.role().nickName = name;
}

void changeFigure(Request& request, ItemUse& use)
{
    const int figureID = request.integer("attach");
    require(use.count == 1 && isChoosableFigure(figureID) && figureID != request.role().figureID);
    takeFigure(request.role(), figureID);
}

/// Puts an item on, or takes it off when it is worn. It stays in the bag.
void wear(Request& request, ItemUse& use)
{
    const PropStatus status = required(request.tables().find<PropRow>(use.propID)).status;
    require(status == PropStatus::wearable || status == PropStatus::avatar, "Этот предмет нельзя использовать");
    require(isInForce(request, use.propID), "Срок действия истёк");
    use.isSpent = false;

    Role& role = request.role();
    const auto toggled = [&](int worn) { return worn == use.propID ? 0 : use.propID; };
    if (status == PropStatus::avatar) {
        takeFigure(role, avatarFigureID(use.propID));
    } else if (use.propID == ownItem::gatekeeperOutfit) {
        role.huaAnFigureID = toggled(role.huaAnFigureID);
    } else if (use.propID == ownItem::vipBackground) {
        role.vipBackgroundID = toggled(role.vipBackgroundID);
        use.awards = {AwardEntry::resource(backgroundResource, role.vipBackgroundID)};
    } else {
        use.awards = {AwardEntry::resource(Resource::honorID, toggled(role.honorID))};
    }
}

/// Timed items run out at midnight, when the client takes them off too.
void takeOffExpired(Context& context)
{
    Role& role = context.role();
    if (role.isSimulated())
        return;
    for (int* worn : {&role.honorID, &role.huaAnFigureID})
        if (!isInForce(context, *worn))
            *worn = 0;
}

void seedVeteran(Context& context)
{
    constexpr int title = 62, robe = 434, avatar = 477;
    for (const int propID : {title, robe, avatar, ownItem::gatekeeperOutfit, ownItem::vipBackground})
        context.grant(AwardEntry::item(propID));
}

} // namespace

void registerBag(Registry& registry)
{
    registry.on(bag::synthesise, synthesise);
    registry.on(bag::enter, enter);
    registry.on(bag::editDeclaration, editDeclaration);
    registry.onItemUse(ownItem::rename, rename);
    registry.onItemUse(ownItem::changeFigure, changeFigure);
    registry.onOtherItemUse(wear);
    registry.onNewDay(takeOffExpired);
    registry.onSeed(Seed::veteran, seedVeteran);
}

} // namespace server
