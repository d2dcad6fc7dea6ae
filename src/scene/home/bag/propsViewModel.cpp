/*
 * Sends the bag's requests and writes into the player record what the callers expect to find there
 * afterwards. Renaming, changing the figure and wearing all go through `reqUse`, each with a
 * callback that edits the record before it tells its own caller. Declarations and recipe counts
 * live in a BagMemo in the scene data: it is fetched on entry, then kept up to date by hand after
 * each edit and synthesis. `used` is emitted after the caller's callback, so its listeners see the
 * edited record.
 */
#include "scene/home/bag/propsViewModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/bag.hpp"
#include "rules/ownItems.hpp"
#include "scene/home/bag/items.hpp"

namespace bag {
namespace {

struct BagMemo {
    // Tells an answer with no declarations and no counts from one that has not been fetched.
    bool isFetched = false;
    /// By title.
    std::map<int, std::string> decl;
    /// The times that each limited recipe has been made.
    std::map<int, Amount> mix;

    static BagMemo from(const Value& answer)
    {
        BagMemo memo{.isFetched = true};
        // A repeated id keeps its last text here, while `emplace` below keeps the first count.
        for (const Value& pair : answer["decl"].items())
            memo.decl[pair.at(1).int32()] = pair.at(2).textOr();
        for (const Value& pair : answer["mix"].items())
            memo.mix.emplace(pair.at(1).int32(), pair.at(2).int32());
        return memo;
    }
};

std::vector<RecipeRow> recipesOnOffer()
{
    return getCompoundConfig(serverData().tables(), timelib::getCurTime());
}

bool isHiddenFromChannel(const RecipeRow& recipe)
{
    // Only entries of the item kind can be hidden; a resource passes. One hidden material is
    // enough to hide the whole recipe.
    const auto isHidden = [](const AwardEntry& entry) {
        return entry.kind == AwardKind::item && !player::isPropShown(entry.id);
    };
    return isHidden(recipe.productFormat) || std::ranges::any_of(recipe.materialFormat, isHidden);
}

void setFigure(int figureID)
{
    userModel().edit([&](PlayerRecord& record) { takeFigure(record, figureID); });
}

} // namespace

void PropsViewModel::reqEnter(Callback<> onEntered)
{
    // With the memo at hand the callback runs inside this very call, otherwise after the answer; a
    // caller must be ready for both.
    if (sceneData<BagMemo>().isFetched)
        return onEntered();
    fetch(std::move(onEntered));
}

void PropsViewModel::fetch(Callback<> onFetched)
{
    call(bag::enter, {}, [=](const Value& answer) {
        // The memo is replaced as a whole and before the callback, which may therefore read the
        // new counts at once.
        sceneData<BagMemo>() = BagMemo::from(answer);
        onFetched();
    });
}

void PropsViewModel::reqCompound(const RecipeRow& recipe, Amount mixTimes, Callback<const AwardEntry&> onComplete)
{
    // An unlimited recipe gives an empty optional, which is not equal to 0, so only a used-up
    // limit stops here. The tests run in order and the player is told of the first that fails.
    if (timesLeft(recipe) == 0)
        gUI::toast("Лимит синтеза исчерпан");
    else if (recipe.isOutOfTime(timelib::getCurTime()))
        gUI::toast("Срок синтеза истёк");
    else if (!isCanCompound(recipe))
        gUI::toast("Не хватает материалов");
    else
        call(bag::synthesise, {{"mixID", recipe.mixID}, {"mixType", recipe.configType}, {"mixTimes", mixTimes}},
             [=](const Value& answer) {
                 const auto product = AwardEntry::from(answer["info"]);
                 // Counted after the server has answered, and for limited recipes alone, since
                 // `timesLeft` does not look at the others.
                 if (recipe.isLimited())
                     sceneData<BagMemo>().mix[recipe.mixID] += mixTimes;
                 // Product and cost go into one edit, so they change together. A material needed 3
                 // times per synthesis is reduced by 12 for a `mixTimes` of 4.
                 userModel().edit([&] {
                     userModel().award(product);
                     userModel().reduce(scaled(recipe.materialFormat, mixTimes));
                 });
                 onComplete(product);
             });
}

void PropsViewModel::reqEditDeclare(int propID, std::string_view typed, Callback<> onComplete)
{
    const auto text = numlib::inputLimit(typed, {.len = longestDeclaration});
    // A refused text ends here without a request, and `onComplete` is not called.
    if (!text)
        return;
    call(bag::editDeclaration, {{"attach", *text}, {"propID", propID}}, [=](const Value&) {
        // Stores the text as it was sent, not as typed, so that `declarationOf` gives the same the
        // next time.
        sceneData<BagMemo>().decl[propID] = *text;
        onComplete();
    });
}

void PropsViewModel::reqUse(const PropUse& use, Callback<const PropYield&> onComplete)
{
    // Two ways lead out of this. With an answer, the caller's callback runs and then `used`. After
    // a lost answer the memo is fetched again and `used` goes out with an empty yield: the view
    // redraws from the reread data, but `onComplete` is not called, as the outcome is unknown.
    gReq::onereqUseProp(
        use, keepingAlive([=, this](const PropYield& yield) {
            // May be empty: a use that brings a servant passes no callback.
            tryCall(onComplete, yield);
            used.emit(use.propID, yield);
        }),
        // Asked after the role that the line's fault reads again, the bag's answer comes after it.
        rereadAfterLoss(keepingAlive([=, this] { fetch([=, this] { used.emit(use.propID, PropYield{}); }); })));
}

void PropsViewModel::reqRename(const std::string& name, Callback<> onComplete)
{
    reqUse({.propID = ownItem::rename, .attach = name}, [=](const PropYield&) {
        // The answer does not carry the name here, so the record takes the one that was sent,
        // before the caller is told.
        userModel().edit([&](PlayerRecord& record) { record.nickName = name; });
        onComplete();
    });
}

void PropsViewModel::reqChangeFigure(int figureID, Callback<> onComplete)
{
    reqUse({.propID = ownItem::changeFigure, .attach = figureID}, [=](const PropYield&) {
        setFigure(figureID);
        onComplete();
    });
}

void PropsViewModel::reqWear(int propID, Callback<> onComplete)
{
    // What the player wears comes back among the awards; what the gatekeeper wears does not.
    reqUse({propID}, [=, wasWorn = isWorn(propID)](const PropYield&) {
        // The same request puts the outfit on and takes it off, so the new value depends on
        // `wasWorn`, which was read as the request was made: worn before gives 0, not worn gives
        // the item's id.
        if (propID == ownItem::gatekeeperOutfit)
            userModel().edit([&](PlayerRecord& record) { record.huaAnFigureID = wasWorn ? 0 : propID; });
        onComplete();
    });
}

void PropsViewModel::reqWearAvatar(int propID, Callback<> onComplete)
{
    reqUse({propID}, [=](const PropYield&) {
        // The record keeps a figure's id and not the item's, hence the conversion. It is set
        // before `onComplete`, whose popup shows the change.
        setFigure(avatarFigureID(propID));
        onComplete();
    });
}

std::string PropsViewModel::declarationOf(int propID) const
{
    // A title without a text gets an empty entry in the map by this lookup, and the caller an
    // empty string.
    return sceneData<BagMemo>().decl[propID];
}

std::vector<RecipeRow> PropsViewModel::getChannelPropMix() const
{
    std::vector<RecipeRow> recipes = recipesOnOffer();
    std::erase_if(recipes, isHiddenFromChannel);
    return recipes;
}

std::optional<Amount> PropsViewModel::timesLeft(const RecipeRow& recipe) const
{
    if (!recipe.isLimited())
        return std::nullopt;
    // With a `maxTimes` of 10, 3 made leave 7, and 12 made leave 0 and not -2. No value means no
    // limit, which callers must keep apart from 0.
    return std::max<Amount>(recipe.maxTimes - sceneData<BagMemo>().mix[recipe.mixID], 0);
}

Amount PropsViewModel::mostSyntheses(const RecipeRow& recipe) const
{
    const Amount affordable = getCanCompoundTimes(userModel(), recipe.materialFormat);
    // Materials for 8 and 3 times left give 3. Without a limit, `value_or` puts `affordable` on
    // both sides, and the result is 8.
    return std::min(affordable, timesLeft(recipe).value_or(affordable));
}

bool PropsViewModel::isHadCanCompound() const
{
    // Asked again by the view at each change of the record, so the red dot goes once the materials
    // are spent.
    return std::ranges::any_of(recipesOnOffer(), [this](const RecipeRow& recipe) { return isCanCompound(recipe); });
}

} // namespace bag
