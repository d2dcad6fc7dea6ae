// The wives' hall: the player's wives, those not yet met, and their titles.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "scene/home/wives/wifeViewModel.hpp"

namespace wives {

class WivesTab;

class WifeView : public ViewOf<WifeViewModel> {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "hall.jpg";

private:
    void create() override;
    void leave() override;
    void hide() override;

    void showTab(int index);
    void createFriend();
    void openWife(int wifeID);
    void positionRed();

    Handle<gUI::TabBar> tabs;
    Handle<Group> content;
    Handle<WivesTab> wivesTab;
    int themeChannel = 0;
};

} // namespace wives
