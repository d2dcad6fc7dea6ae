// The expedition's screen: the player's army, and the three enemies of the current wave.
#pragma once

#include "gamelib/widgets/rowView.hpp"
#include "scene/map/dailyWaves/grindView.hpp"

namespace dailyWaves {

struct Clash;

class TaofaView : public GrindView {
public:
    using Model = TaofaViewModel;
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "assets/image/scene/dailyWaves/camp.jpg";

private:
    void create() override;
    void playOneKey(const Outcome& outcome) override;

    void refresh();
    void refreshTop();
    void refreshMid();
    void addWaveBadge();
    /// After a win: the beaten wave slides away, and the next is stamped in.
    void refreshWithAnimation();
    bool isOneKeyOpen() const { return model().run().hisMax >= model().run().oneKeyNeedWave; }

    void fight(int index);
    void playBattle(const Clash& clash, const Outcome& outcome);

    Handle<Group> top;
    Handle<Group> mid;
    Handle<Group> badge;
    std::vector<Handle<Group>> cards;
    Handle<Group> oneKeyButton;
    Handle<DisplayObject> oneKeyHint;
    Handle<Popup> replay;
};

} // namespace dailyWaves
