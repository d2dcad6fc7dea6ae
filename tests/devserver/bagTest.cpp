/*
 * Checks that the bag's items, recipes, outfit fragments and titles work as the served tables
 * describe them. The rows come from the same tables that the rules read, so new items and recipes
 * are tested without a change here. A test grants what it needs through the control command, sends
 * the use or the recipe, and compares the holdings before and after.
 */
#include "rules/ownItems.hpp"
#include "rules/recipes.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "rules/tables/servedTables.hpp"
#include "support/serverFixture.hpp"

#include <set>

namespace {

class BagServer : public ServerFixture {
protected:
    BagServer() { enterAs("veteran"); }

    // The control command takes strings in the order kind, ID, "0", amount.
    void give(const AwardEntry& award)
    {
        server->control("grant", {std::to_string(static_cast<int>(award.kind)), std::to_string(award.id), "0",
                                  std::to_string(award.amount)});
    }
    Value use(int propID, const Value& attach = "")
    {
        return send("050104", {{"propID", propID}, {"num", 1}, {"attach", attach}});
    }
    Value make(const RecipeRow& recipe, Amount times)
    {
        return send("050101", {{"mixID", recipe.mixID}, {"mixType", recipe.configType}, {"mixTimes", times}});
    }
    /// What the client sends with an item: only its own tables make it ask for a servant or a wife.
    Value attachFor(int propID) const
    {
        // A new name is sent as text and a figure as its number; the remaining items need at most
        // the ID of a servant or a wife.
        if (propID == ownItem::rename)
            return "Новое имя";
        if (propID == ownItem::changeFigure)
            return 1010;
        // Rows of these tables are lists of one element, so the ID is wrapped in a list before it
        // is compared.
        for (const char* table : {"needShowServantListProp", "needShowWifeListProp"})
            if (std::ranges::count(tables->rows(table).items(), Value::list(propID)) > 0)
                return 1;
        return "";
    }

    const Tables tables = loadServedTables();
};

TEST_F(BagServer, EveryItemWithAButtonCanBeUsed)
{
    for (const PropRow& prop : tables->table<PropRow>()) {
        if (prop.status >= PropStatus::kept)
            continue;
        give(AwardEntry::item(prop.propID));
        // Read after the grant, because the veteran may have owned some before. From 4 held, a
        // usable item must leave 3 and one of another status 4.
        const Amount held = holdings().propNumber(prop.propID);
        const Value answer = use(prop.propID, attachFor(prop.propID));
        ASSERT_TRUE(isAccepted(answer)) << prop.name << ": " << answer["msg"].textOr();
        EXPECT_EQ(answer["info"].at(1).integer(), held - (prop.status == PropStatus::usable ? 1 : 0)) << prop.name;
    }
}

TEST_F(BagServer, EveryRecipeCanBeMadeButNotBeyondItsLimit)
{
    const auto recipes = getCompoundConfig(*tables, 1);
    ASSERT_FALSE(recipes.empty());
    for (const RecipeRow& recipe : recipes) {
        SCOPED_TRACE(recipe.mixID);
        // A limited recipe is made up to its limit in a single request, an unlimited one twice.
        const Amount times = recipe.isLimited() ? recipe.maxTimes : 2;
        // Materials for one more than is made: with a limit of 5 there is enough for 6, so the
        // last refusal comes from the limit and not from a lack.
        for (const AwardEntry& material : recipe.materialFormat)
            give(material.times(times + 1));
        const Amount held = holdings().getCurNumber(recipe.productFormat);
        EXPECT_TRUE(isAccepted(make(recipe, times)));
        EXPECT_EQ(holdings().getCurNumber(recipe.productFormat), held + recipe.productFormat.amount * times);
        // One more succeeds exactly when the recipe has no limit.
        EXPECT_EQ(isAccepted(make(recipe, 1)), !recipe.isLimited());
    }
}

TEST_F(BagServer, FragmentsMakeOnlyTheOutfitsThatTheDayOffers)
{
    std::set<int> offered;
    // The day's offer is spread over two rank types, and an outfit counts as offered if either
    // hall shows it.
    for (const int rankType : {5, 6}) {
        const Value hall = send("200400", {{"rankType", rankType}});
        for (const Value& row : hall["skins"].items())
            offered.insert(row.at(2).int32());
    }
    const auto recipes = getSkinFragmentRecipes(*tables);
    const auto isOffered = [&](const RecipeRow& recipe) { return offered.contains(recipe.mixID); };
    const auto made = std::ranges::find_if(recipes, isOffered);
    const auto notMade = std::ranges::find_if_not(recipes, isOffered);
    // Both iterators are dereferenced below, which needs a recipe of each sort to exist on the
    // fixture's day.
    ASSERT_NE(made, recipes.end());
    ASSERT_NE(notMade, recipes.end());
    // Both recipes get their materials, so that the offer alone decides which of them is refused.
    for (const RecipeRow* recipe : {&*made, &*notMade})
        for (const AwardEntry& material : recipe->materialFormat)
            give(material);
    EXPECT_FALSE(isAccepted(make(*notMade, 1)));
    EXPECT_TRUE(isAccepted(make(*made, 1)));
}

TEST_F(BagServer, ATitleThatRanOutComesOffAndCanBeWornAgainWhenWonAgain)
{
    constexpr int title = 62;
    use(title);
    // Nine days, passed as 777600 seconds, outlast the title; without a new grant it can no longer
    // be put on.
    server->control("clock", {std::to_string(9 * 86400)});
    EXPECT_FALSE(isAccepted(use(title)));
    EXPECT_FALSE(isAccepted(send("050103", {{"propID", title}, {"attach", "Мир"}})));
    send("050102");
    give(AwardEntry::item(title));
    use(title);
    EXPECT_EQ(holdings().honorID, title);
}

} // namespace
