// What the in-laws' windows share.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "scene/home/inLaws/qinJiaViewModel.hpp"

namespace inLaws {

/// The path of one of the feature's pictures.
std::string picture(std::string_view file);

/// A child of the screen, on which Back is off.
class InLawPopup : public WindowPopup {
protected:
    InLawPopup(QinJiaViewModel& model, const WindowOptions& options);

    /// Lines of rules from `y` down; gives where the rest may begin.
    float addRules(const std::vector<std::string>& lines, float y);
    /// The window's width, between these heights.
    Rect band(float top, float bottom) const { return {area().left, top, area().right, bottom}; }

    QinJiaViewModel& model;
};

/// The card that fills a row, with an heir standing at its left. Its lines begin at `heirCardTextX`.
Handle<Group> addHeirCard(Handle<Group> row, std::string name, const Child& heir);
constexpr float heirCardHeight = 180, heirCardTextX = -170, heirCardButtonX = 215;
void addCardButton(Handle<Group> card, gUI::CommonButtonOptions options);

/// Asks "Потратить", the item and `purpose`; a player who agrees and has none is told `shortage`.
void offerToSpend(int propID, std::string purpose, std::string shortage, Callback<> onAgreed);

} // namespace inLaws
