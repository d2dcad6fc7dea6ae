/*
 * Carries out a tap on the hall: the state decides which request is sent, and its callback opens
 * the hearing or the view before the fight. It also gives popups their Back level by variant.
 */
#include "gamelib/duelFlow/duelScreens.hpp"

#include "gamelib/navigation/popup.hpp"

namespace duelFlow {

DuelPopupLevel popupLevel(const DuelHost& host, int contestLevel)
{
    return host.flow().variant().isBackInert ? DuelPopupLevel{} : DuelPopupLevel{true, contestLevel};
}

void actOnState(DuelHost& host, HallState state)
{
    YamenDuelFlow& flow = host.flow();
    // Read before any request, so the callback opens the hearing for the servant present at the
    // tap, even if the counters change meanwhile.
    const int servantID = flow.counters().ownServantID;
    switch (state) {
    case HallState::waiting:
        // Without a rival there is nobody to arrest: the toast has said so.
        flow.reqRival(host.layer()->whileShown([&host, servantID](bool isFound) {
            if (isFound)
                hearingDialog(host, servantID);
        }));
        break;
    case HallState::accepted: flow.reqEnterPreFight(host.layer()->whileShown([&host] { preFightView(host); })); break;
    case HallState::warrants:
        flow.reqReady({.fightType = FightType::warrant, .servantID = servantID},
                      host.layer()->whileShown([&host] { preFightView(host); }));
        break;
    default: break;
    }
}

} // namespace duelFlow
