// The red window that all the matchmaker's popups are, and the pieces that several of them show.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/family/heirWidgets.hpp"
#include "scene/home/matchmaker/marriageViewModel.hpp"

namespace matchmaker {

/// Like the screen beneath it, it does not heed Back.
class MarriagePopup : public WindowPopup {
public:
    MarriagePopup(std::string name, std::string title, float height, float width = 670);

protected:
    /// The player's gold at the top; what follows begins at `belowGold`.
    void addGold();
    static constexpr float belowGold = 64;

    /// One card for each way of paying, in `parent` from `top` down, named "gold" and "items", each with a button
    /// "choose".
    void addDowries(Handle<Group> parent, int identityID, float top, Callback<const Dowry&> onChoose);
};

family::Fact degreeOf(const Child& child);
family::Fact fatherFact(const std::string& name);

/// Fills a row with an adult's card: its figure at the left, then its name above `facts`.
Handle<Group> addAdultCard(Handle<Group> row, const Child& child, std::vector<family::Fact> facts);
/// Where such a card has room for buttons.
constexpr float cardButtonX = 214;

} // namespace matchmaker
