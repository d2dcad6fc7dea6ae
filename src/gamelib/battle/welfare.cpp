/*
 * Passes the bonuses found in server answers on to setServantAdd, and tells the player when they
 * have changed.
 */
#include "gamelib/battle/welfare.hpp"

#include "gamelib/dialogs/textDialog.hpp"
#include "model/stateBonus.hpp"

namespace welfare {

void takeList(const Value& answer)
{
    setServantAdd(answer["welfare"]);
}

std::optional<std::string> takeChange(const Value& answer)
{
    const Value& change = answer["welfare"];
    // A missing field reads as 0 and so means no change.
    if (change.at(1).integerOr(0) != 1)
        return std::nullopt;
    setServantAdd(change.at(2));
    return answer["msg"].textOr();
}

// Both ways of closing the dialog run the callback, so the redraw is not missed.
void showChange(const std::string& message, const Callback<>& onConfirmed)
{
    gUI::showMultiTextOption({.text = message,
                              .showType = gUI::ShowType::okAlone,
                              .fontSize = 26,
                              .okListener = onConfirmed,
                              .cancelListener = onConfirmed});
}

} // namespace welfare
