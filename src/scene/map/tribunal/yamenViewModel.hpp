// The server's own tribunal: the duel flow over the game server's commands.
#pragma once

#include "gamelib/duelFlow/yamenDuelFlow.hpp"

namespace tribunal {

/// What outlives a visit: whether the tutorial's pages have been shown since the login.
struct TribunalMemo {
    bool isYamenGuide = false;
};

class YamenViewModel : public duelFlow::YamenDuelFlow {
public:
    YamenViewModel() : YamenDuelFlow(duelFlow::serverTribunal) {}
};

} // namespace tribunal
