// The alliance screen: the main screen of a member, or the screen of a player without an alliance, built in one
// content group, so that joining, leaving or a change of head takes every open window away with the screen.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "scene/map/alliance/allianceViewModel.hpp"
#include "scene/map/alliance/api.hpp"

namespace alliance {

class MainScreen;

/// The banners of `allianceEffectPopup`.
enum class Banner { levelUp = 1, created = 2, handedOver = 3, newHead = 4 };

class AllianceView : public ViewOf<AllianceViewModel> {
public:
    /// Empties the content and builds the main screen; then the new head's banner when it is due.
    void allianceView();
    void noAllianceView();
    /// The congratulation on joining.
    void allianceJoinPopup();
    void allianceEffectPopup(Banner banner, Callback<> ionComplete = {});
    /// The rankings, in `gParent`.
    void allianceRank(const RankOptions& options);

    AllianceViewModel& data() const { return model(); }
    /// Empty without the main screen.
    Handle<MainScreen> mainScreen() const { return main; }
    /// Everything is built in it.
    Handle<Group> content;

protected:
    void create() override;

private:
    Handle<MainScreen> main;
};

} // namespace alliance
