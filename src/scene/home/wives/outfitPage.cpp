/*
 * Builds a page for one wife in which the carousel drives the rest: each look it reports goes to a
 * single callback, which redraws the figure and updates the caption together. The effects group is
 * handed to the carousel and lies beside the figure, not inside it.
 */
#include "scene/home/wives/outfitPage.hpp"

#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/outfits/skinCarousel.hpp"

namespace wives {
namespace {

constexpr Point figureAt{stageCenter.x, 424};
constexpr float figureScale = 0.66f;
constexpr float captionY = 748;
constexpr float carouselTop = 790;

} // namespace

OutfitPage::OutfitPage(int wifeID) : StagePopup("outfitPage", levels::outfits, 1)
{
    const auto page =
        gUI::createScreenFrame(
            {.parent = panel, .text = "Облик", .path = artPath("wardrobe.jpg"), .onClose = [this] { dismiss(); }})
            ->content;
    const auto stand = newGroup(page, figureAt.x, figureAt.y);
    stand->setScale(figureScale);
    const auto figure = newGroup(stand);
    const auto effects = newGroup(stand);
    const auto caption = page->add<outfits::LookCaption>(SkinType::wife, wifeID, 0);
    caption->setPosition(stageCenter.x, captionY);

    const auto topWifeForm = [=](int skinID, bool isUpgraded) {
        // Clearing first keeps a new look from being drawn over the last one; the effects survive
        // because they hang from the stand.
        figure->removeChildren();
        figures::wife::createFullBody(figure, {wifeID, skinID});
        caption->show(skinID, true, isUpgraded);
    };
    page
        ->add<outfits::SkinCarousel>(outfits::CarouselOptions{
            .skinType = SkinType::wife, .goalID = wifeID, .effects = effects, .onShow = topWifeForm})
        ->setPosition(stageCenter.x, carouselTop);
}

} // namespace wives
