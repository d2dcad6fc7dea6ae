// What the alliance's neighbours use of it: the alliance's record, the wrapper through which its requests pass, and
// its rankings. The weekly battle, the landmarks, the war and the alliance rank events build on this.
#pragma once

#include "engine/display/group.hpp"
#include "scene/map/alliance/allianceModel.hpp"

namespace alliance {

constexpr std::string_view sceneName = "map.allianceView";
constexpr std::string_view fightSceneName = "map.allianceFightView";
constexpr std::string_view landmarkSceneName = "map.famousBulidView";

enum class RankType { alliances = 1, battle = 2 };

struct RankOptions {
    /// The group that the rankings are built in: the alliance screen's content, or the battle's own group.
    Handle<Group> gParent;
    RankType rankType = RankType::alliances;
};

/// The scene parameters of the weekly battle, opened from the alliance's menu as an overlay.
struct FightParams {
    /// The alliance screen's, through whose `baseCall` the battle's requests go.
    std::shared_ptr<AllianceModel> allianceModel;
    /// Opens the rankings, as the alliance screen does.
    std::function<void(const RankOptions&)> allianceRank;
    /// The main screen's redraw, for when the battle closes.
    Callback<> refreshExp;
};

/// The scene parameters of the landmarks.
struct LandmarkParams {
    Callback<> refreshExp;
};

/// A model of its own, for a request sent before any alliance screen exists, such as the battle's entry.
inline std::shared_ptr<AllianceModel> newAllianceModel()
{
    return std::make_shared<AllianceModel>();
}

} // namespace alliance
