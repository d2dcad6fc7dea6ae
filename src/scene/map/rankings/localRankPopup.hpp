// The rankings of the own server: influence, campaign and intimacy, each with the player's own line.
#pragma once

#include "scene/map/rankings/rankPopup.hpp"

namespace rankings {

class LocalRankPopup : public RankPopup {
public:
    explicit LocalRankPopup(RankViewModel& model);

private:
    void showTab(int tab) override;
    bool isWorshipped(int tab) const override;
    void worship(int tab, Callback<const WorshipResult&> onResult) override;
    void addOwnArea(LocalRank rank);
};

} // namespace rankings
