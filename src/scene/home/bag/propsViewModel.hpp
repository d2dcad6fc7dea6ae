// The bag's requests, and what it remembers between visits: the declarations and the syntheses done.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "gamelib/requests/itemRequests.hpp"
#include "rules/recipes.hpp"
#include "util/signal.hpp"

namespace bag {

class PropsViewModel : public ViewModel {
public:
    /// Only the first visit after a login asks the server.
    void reqEnter(Callback<> onEntered) override;

    // These two toast what they can foresee to be refused, and send nothing then.
    /// Gives the product with the whole amount made.
    void reqCompound(const RecipeRow& recipe, Amount mixTimes, Callback<const AwardEntry&> onComplete);
    void reqEditDeclare(int propID, std::string_view typed, Callback<> onComplete);

    void reqUse(const PropUse& use, Callback<const PropYield&> onComplete = {});
    void reqRename(const std::string& name, Callback<> onComplete);
    void reqChangeFigure(int figureID, Callback<> onComplete);
    /// Puts a title, a robe or a special wearable on, or takes it off when it is worn.
    void reqWear(int propID, Callback<> onComplete);
    void reqWearAvatar(int propID, Callback<> onComplete);

    /// After the completion of any use, with the item's id; with no yield once the bag has been read again, after a use
    /// lost its answer on the line (the server may have used it, and the record that it changed has been read again).
    Signal<int, const PropYield&> used;

    std::string declarationOf(int propID) const;

    /// The synthesis list, less what this channel may not see.
    std::vector<RecipeRow> getChannelPropMix() const;
    /// Under the recipe's limit; nothing when it has none.
    std::optional<Amount> timesLeft(const RecipeRow& recipe) const;
    /// As many as both the materials and the limit allow.
    Amount mostSyntheses(const RecipeRow& recipe) const;
    bool isCanCompound(const RecipeRow& recipe) const { return mostSyntheses(recipe) > 0; }
    bool isHadCanCompound() const;

private:
    void fetch(Callback<> onFetched);
};

} // namespace bag
