// The rankings across servers: influence, alliances and servants, the last narrowed to one servant by a filter.
#pragma once

#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/plates.hpp"
#include "scene/map/rankings/rankPopup.hpp"

namespace rankings {

class CrossRankPopup : public RankPopup {
public:
    explicit CrossRankPopup(RankViewModel& model);

private:
    void showTab(int tab) override;
    bool isWorshipped(int tab) const override;
    void worship(int tab, Callback<const WorshipResult&> onResult) override;

    void showInfluence();
    void showAlliances();
    void showServants();
    void addAllianceCard(Handle<Group> row, const CrossAllianceRow& alliance, int place);
    std::vector<gUI::RankLine> servantLines();
    void addFilter();
    void showFilter(bool isShown);
    void choose(int entry);
    void refreshServantRank(int entry);
    void openDetail(const ServantRankRow& row);

    /// The visible servants, after the entry for all of them.
    std::vector<int> filter;
    Handle<gUI::RankList> servantList;
    Handle<ui::Button> filterTitle;
    Handle<Group> dropDown;
    Handle<gUI::Plate> ownServant;
};

} // namespace rankings
