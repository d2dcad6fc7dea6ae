// The screens of the duel flow, which the server's tribunal and the contests share. Each is laid into the host's
// layer; what differs between them is the host's variant.
#pragma once

#include "gamelib/duelFlow/duelHost.hpp"
#include "gamelib/navigation/popup.hpp"

namespace duelFlow {

/// The bubble that tells the hall's state and starts its next step. `refresh` rebuilds it.
class HallPanel;
Handle<HallPanel> hallPanel(DuelHost& host, Handle<Group> parent, float x, float y);
/// What a tap on the servant or the panel does in this state.
void actOnState(DuelHost& host, HallState state);

struct HallServantOptions {
    Handle<Group> parent;
    /// The state that the hall was built in.
    HallState state = HallState::noServant;
    Point at;
    float scale = 1;
    /// Shown beneath him, and faded in before him.
    Handle<DisplayObject> floor;
};
/// "servant", whose tap acts on the hall's state.
Handle<Group> hallServant(DuelHost& host, const HallServantOptions& options);

/// Before an arrest it offers the rival that `reqRival` found; after a series it reports the outcome.
void hearingDialog(DuelHost& host, int servantID, bool isFightEnd = false);
/// Opens the buff shop at once only for an explicit false.
void preFightView(DuelHost& host, std::optional<bool> isShopHidden = std::nullopt);
/// Replays the duel of the last fight answer, and then goes on with the series or back to the hall.
void fightAnimations(DuelHost& host, bool isOver);
/// While the duel is replayed, so that the frame that closes it decodes nothing.
void readyFightEnd(const YamenDuelFlow& flow);
void createFightEndView(DuelHost& host, Callback<> onClosed);
void createComboAwardView(DuelHost& host, int streak, Callback<> onClosed = {});
void createOneKeyFightView(DuelHost& host, Handle<Group> gParent);
Handle<Popup> createBuffView(DuelHost& host, Callback<> onBought);

enum class ChooserMode { challenge = 1, revenge, chase };
/// Lists the servants who may be dispatched and calls back with the one chosen; it stays open.
Handle<Group> dispatchChooser(DuelHost& host, Handle<Group> parent, Callback<int> onChosen, ChooserMode mode);
/// The bar at the hall's foot with the latest notice, and the panel of all that it opens.
Handle<Group> noticeBoard(DuelHost& host, Handle<Group> hall, Callback<> refreshHall);
void visitsWindow(DuelHost& host, Callback<> onClosed);
/// The hall's button of the visits, with the badge of those unread.
void addVisitsButton(DuelHost& host, Handle<Group> parent, Point at);

} // namespace duelFlow
