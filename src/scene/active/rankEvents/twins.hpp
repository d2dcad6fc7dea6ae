// Where the screens of the players' and of the alliances' rank events differ.
#pragma once

#include "rules/rankEvents.hpp"

#include <string_view>

namespace rankEvents {

struct Twin {
    std::string_view scene;
    std::string_view title;
    std::string_view listBackdrop;
    int ruleStyle = 0;
    /// The list leaves with Back; otherwise Back does nothing on it.
    bool hasBackLevel = true;
    /// The detail page lowers the event's date mark, and the claim has a red dot beside it.
    bool hasDateMarks = true;
    /// The list row's red dot: the date mark, or a claimable reward in this state.
    int claimableState = 0;
    /// The detail page enters again once the results are in.
    bool reentersAtResults = false;
    /// The heading of the player's own line in the ranking.
    std::string_view ownCaption;
    std::string_view nameColumn;
};

inline constexpr Twin personalTwin{.scene = "active.atlistRankView",
                                   .title = "Рейтинговые события",
                                   .listBackdrop = "assets/image/scene/atlistRank/bg.jpg",
                                   .ruleStyle = 4,
                                   .claimableState = personal::unclaimed,
                                   .ownCaption = "Игрок: ",
                                   .nameColumn = "Игрок"};

inline constexpr Twin allianceTwin{.scene = "active.allianceRankView",
                                   .title = "Рейтинг союзов",
                                   .listBackdrop = "assets/image/scene/allianceRank/bg/bg1.jpg",
                                   .ruleStyle = 16,
                                   .hasBackLevel = false,
                                   .hasDateMarks = false,
                                   .claimableState = alliance::settled,
                                   .reentersAtResults = true,
                                   .ownCaption = "Мой союз: ",
                                   .nameColumn = "Название союза"};

inline const Twin& twinOf(Family family)
{
    return family == Family::personal ? personalTwin : allianceTwin;
}

} // namespace rankEvents
