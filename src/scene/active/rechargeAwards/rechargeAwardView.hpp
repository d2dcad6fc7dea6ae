// The recharge rewards screen: a tab for the day's tiers, one for the rebate and one for the days with a recharge.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "scene/active/rechargeAwards/rechargeAwardViewModel.hpp"

namespace rechargeAwards {

enum class Tab { daily, rebate, days };

class RechargeAwardView : public ViewOf<RechargeAwardViewModel> {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "assets/image/rechargeAwards/bg.jpg";

private:
    void create() override;

    void show(Tab tab);
    void refreshRed();

    std::vector<Tab> shown;
    Handle<gUI::TabBar> tabs;
    Handle<Group> page;
};

/// Each builds a page into `page`, which is empty; `onClaimed` redraws the tabs' red dots. `revealed` is the position
/// of a tier that a claim has just opened, to be brought into view.
void buildDailyPage(Handle<Group> page, RechargeAwardViewModel& model, Callback<> onClaimed);
void buildRebatePage(Handle<Group> page, RechargeAwardViewModel& model, Callback<> onClaimed);
void buildDaysPage(Handle<Group> page, RechargeAwardViewModel& model, Callback<> onClaimed);

} // namespace rechargeAwards
