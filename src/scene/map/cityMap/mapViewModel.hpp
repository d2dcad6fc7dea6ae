// The requests of the city map: its red dots, gift codes, and the rewards for updating and for sharing the game.
#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "rules/award.hpp"

namespace cityMap {

/// A scene memo that the role login fills. The rewards that are ready to be taken are counted in `WelfareMemo`.
struct ShareOffer {
    bool isPresent = false;
    int perDay = 0;
    int takenToday = 0;
    Awards possibleRewards;
    /// The midnight at which the counts, of the login's day, lapse.
    Seconds countedUntil = 0;

    /// A malformed row is no offer.
    static ShareOffer from(const Value& row);
    /// Once the day of the counts has passed, none are taken and none wait, as the server counts them.
    static void lapseAtMidnight();
};

class MapViewModel : public ViewModel {
public:
    static bool isOpenRaid();
    static bool isUpdateOffered();
    /// Whether this client is new enough to take the update's reward.
    static bool isUpdated();
    static std::string getUpdateText();

    /// Says in a toast what became of the code; `onAccepted` runs only for a good one.
    void reqCDKey(const std::string& code, Callback<const Awards&> onAccepted);
    void reqPropDraw(Callback<const Awards&> onComplete);
    void reqGetShareAward(Callback<const Awards&> onComplete);
};

} // namespace cityMap
