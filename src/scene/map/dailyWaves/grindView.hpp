// What the expedition's screen and the trade's do alike: the day change, the ranking, and many stages at once.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/map/dailyWaves/grindViewModel.hpp"
#include "scene/map/dailyWaves/report.hpp"

namespace dailyWaves {

class GrindView : public ViewOf<GrindViewModel> {
protected:
    /// Asked before every request that changes the run. Once the day has turned, it shows the way out.
    bool stopsForNewDay();

    void addRankButton(Handle<Group> parent, Point at);
    Handle<Group> addOneKeyButton(Handle<Group> parent, Point at);
    void showResult(const Report& report, Callback<> onClosed);

    template <class P, class... Args>
    Handle<P> open(Args&&... args)
    {
        const auto popup = add<P>(std::forward<Args>(args)...);
        if (!model().grind.answersBack)
            gUI::holdBack(popup);
        return popup;
    }

    /// Shows the result of many stages at once, and then the run as it now stands.
    virtual void playOneKey(const Outcome& outcome) = 0;

private:
    void offerOneKey();
    void startOneKey(int lastStage, Amount cost);

    Handle<Popup> costPopup;
};

} // namespace dailyWaves
