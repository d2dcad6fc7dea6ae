/*
 * Looks a task's ID up in a fixed table of screens and either reports the way as shut or opens it.
 * openKey decides whether the task's button can be used at all; gotoSence runs on the press and
 * checks only whether the gate is open yet.
 */
#include "scene/home/missions/goTo.hpp"

#include "gamelib/gates/gates.hpp"
#include "gamelib/hud/welfareEntry.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "model/userModel.hpp"

namespace missions {
namespace {

using Page = WelfareEntry::Page;

struct Destination {
    int missionID = 0;
    std::string_view scene;
    std::optional<Gate> gate;
    std::optional<Page> welfarePage;
};

// Tasks 10 and 20 share a scene and differ by the page handed to it.
constexpr Destination destinations[] = {
    {1, "home.servantView"},
    {2, "home.producingView"},
    {3, "home.producingView"},
    {4, "home.producingView"},
    {5, "home.affairsView"},
    {6, "map.fightView"},
    {7, "map.rankView"},
    {8, "map.palaceView"},
    {9, "home.servantView"},
    {10, welfareSceneName, {}, Page::monthCard},
    {11, "home.wifeView", Gate::wives},
    {12, "home.childView", Gate::heirs},
    {13, "map.findView", Gate::outings},
    {14, "map.yamenView", Gate::tribunal},
    {15, "map.collegeView"},
    {16, "map.prisonerView", Gate::prison},
    {17, "map.allianceView", Gate::alliance},
    {18, "map.taofaView", Gate::expedition},
    {19, "map.feastView", Gate::banquets},
    {20, welfareSceneName, {}, Page::yearCard},
    {21, "map.tradeView", Gate::trade},
};

const Destination* destinationOf(int missionID)
{
    const auto found = std::ranges::find(destinations, missionID, &Destination::missionID);
    return found == std::end(destinations) ? nullptr : found;
}

} // namespace

bool openKey(int missionID)
{
    const Destination* to = destinationOf(missionID);
    if (!to)
        return false;
    // True bars the way. The year card has a switch of its own in the user model, besides the
    // gates.
    return !scenes().has(to->scene) || (to->welfarePage == Page::yearCard && !userModel().isOpenYearCard) ||
           (to->gate && !gates::isSwitchedOn(*to->gate));
}

std::string_view gotoSence(int missionID)
{
    const Destination* to = destinationOf(missionID);
    if (!to)
        return {};
    // A closed gate returns its text and nothing opens. An empty result stands for an opened
    // screen as well as for an unlisted task.
    if (to->gate && !gates::getIsOpen(*to->gate))
        return gates::notOpenText(*to->gate);
    gFunc::gotoScene(to->scene, to->welfarePage ? WelfareEntry{*to->welfarePage} : std::any());
    return {};
}

} // namespace missions
