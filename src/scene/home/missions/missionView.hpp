// The daily missions screen: the activity strip, and under it the tasks or the wealth funds.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "scene/home/missions/activityStrip.hpp"

namespace missions {

class MissionView : public ViewOf<MissionViewModel> {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "assets/image/mission/bg.jpg";

private:
    void create() override;
    /// The strip, the tabs and the page of `tab`, anew from the model.
    void build(int tab);

    void refreshContent(int tab);
    void refreshMissionGet();
    void addTask(Handle<Group> row, const MissionRow& task);
    void addFund(Handle<Group> row, const SpecialFundRow& fund);
    void addClaim(Handle<Group> card, ClaimState state, Callback<gUI::Granted> request);

    Handle<Group> content;
    Handle<ActivityStrip> strip;
    Handle<gUI::TabBar> tabs;
    Handle<Group> page;
};

} // namespace missions
