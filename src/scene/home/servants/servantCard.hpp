// The top of a servant's frame: his figure in its scene, his numbers, and the buying of levels.
#pragma once

#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/outfits/skinCarousel.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "util/guard.hpp"

struct Servant;

namespace servants {

class CardPanel;
class DetailFrame;
struct LevelUp;

class ServantCard : public Group {
public:
    explicit ServantCard(DetailFrame& frame);

    void refresh();
    /// Shows a look; with `isShowNum`, the outfit's level as well.
    void topServantChange(int skinID, bool isShowNum, bool isShengJi = false);
    /// For the outfit tab the panel leaves and the figure takes the middle.
    void slideAside(bool isAside);

    /// Over the figure, at its scale.
    Handle<Group> effects;

private:
    /// `shown` is the servant, or a copy of him at a level on the way.
    void showNumbers(const Servant& shown);
    void createFigure(int skinID);
    void buyLevels();
    void celebrate(const LevelUp& levelUp);
    void climbFrom(int shownLV, const Guard& shield);

    DetailFrame& frame;
    Handle<Group> stand;
    Handle<Group> figure;
    Handle<outfits::LookCaption> caption;
    Handle<CardPanel> panel;
    Handle<gUI::ProgressBar> bar;
    std::optional<int> shownSkinID;
    bool standsAside = false;
};

} // namespace servants
