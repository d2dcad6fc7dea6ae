// What the two rankings popups share: the hint, the tabs, the footnote, and the worship button with its stamp.
#pragma once

#include "engine/display/image.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "scene/map/rankings/rankViewModel.hpp"
#include "ui/button.hpp"

namespace rankings {

struct RankPopupOptions {
    std::string name;
    std::string title;
    int level = backLevel::popup;
    std::array<std::string, 2> hint;
    std::vector<gUI::TabEntry> tabs;
};

class RankPopup : public Popup {
public:
    RankPopup(RankViewModel& model, const RankPopupOptions& options);

    /// The tab that is open, anew from the model.
    void renew();

protected:
    /// Room for the list, in the panel, and for the own area below it.
    static constexpr Rect listArea{-355, -420, 355, 330};
    static constexpr Rect ownArea{-355, 350, 355, 520};

    /// Selects the first tab.
    void start();
    virtual void showTab(int tab) = 0;
    virtual bool isWorshipped(int tab) const = 0;
    virtual void worship(int tab, Callback<const WorshipResult&> onResult) = 0;
    /// Emptied at each change of tab.
    Handle<Group> content;
    RankViewModel& model;

private:
    void select(int tab);
    void showWorship(int tab);
    void celebrate(const WorshipResult& result);

    Handle<gUI::TabBar> tabs;
    Handle<ui::Button> worshipButton;
    Handle<Image> stamp;
};

} // namespace rankings
