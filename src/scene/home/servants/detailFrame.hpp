// One servant, full screen: his card above the tabs of his books, skills, halos and outfits.
#pragma once

#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "scene/home/servants/servantViewModel.hpp"

namespace servants {

class ServantCard;

/// Named "servant". Its parts and popups are its descendants, and keep a plain reference to it.
class DetailFrame : public Group {
public:
    /// Of the list of a tab, on the stage.
    static constexpr Rect tabArea{22, 818, 728, 1312};
    static constexpr float rowWidth = 690;

    DetailFrame(ServantViewModel& model, int servantID, const gUI::Rules& rules, Callback<> onClose);

    const Servant& servant() const { return servantOf(servantID); }

    /// Builds the card and the tabs anew, on the first tab.
    void refreshServantDetail();
    /// The card's numbers and the tabs' red dots.
    void refreshServantTopDetail();
    void setHeader(std::string title, std::string value = {});

    ServantViewModel& model;
    const int servantID;

private:
    enum class Page { books, skills, halos, outfits };

    void addTabs();
    void show(Page chosen);
    void addOutfits();

    Handle<Group> body;
    Handle<ServantCard> card;
    Handle<gUI::TabBar> tabs;
    Handle<Group> header;
    Handle<Group> page;
};

} // namespace servants
