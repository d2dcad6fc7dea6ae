/*
 * Registers the campaign's screen as "map.fightView", with a function that gives the picture of
 * the chapter shown when it is called.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/map/campaign/campaignArt.hpp"
#include "scene/map/campaign/fightView.hpp"
#include "scene/map/campaign/fightViewModel.hpp"

void registerCampaign(Features& features)
{
    features.screen<campaign::FightView>(
        "map.fightView", {}, [] { return std::vector{campaign::chapterPicture(campaign::shownChapter().imageID)}; });
}
