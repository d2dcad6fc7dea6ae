/*
 * Shows the alliance's landmarks as tappable spots on a wide panorama, with a fixed frame of
 * buttons over it. The spots and their marks are made once; afterwards redrawIcons only switches
 * the marks and the red dot to match what the model holds. Fresh states come through refreshTip,
 * which runs once a day and after the rewards list or the build screen closes. A tap opens the
 * landmark's page, whose callback leads on to the build screen.
 */
#include "scene/map/landmarks/famousBulidView.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "scene/map/alliance/api.hpp"
#include "scene/map/landmarks/buildScreen.hpp"
#include "scene/map/landmarks/landmarkPage.hpp"
#include "scene/map/landmarks/places.hpp"
#include "scene/map/landmarks/rewardsList.hpp"
#include "scene/map/landmarks/rulesText.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace landmarks {
namespace {

constexpr Size pictureSize{2582, 1291};
constexpr float startX = -350;
// Both frame edges serve twice, for the frame pictures and for the areas that the signs must keep
// clear of, so a change here moves the two together.
constexpr float topFrameHeight = 130;
constexpr float bottomFrameTop = 1194;
/// Over the light of the stone lantern that the panorama draws at 1580, 820, 1.2 times its size.
constexpr Point candleAt{1580, 820 - 84 * 1.2f};
// Relative to the landmark's own hotspot, which is the mark's parent, not to the picture.
constexpr Point builtMarkAt{80, -70};
constexpr float iconPlateY = 100;

std::string iconPath(int famousId)
{
    return fmt::format("assets/image/famousBulid/icon{}.png", famousId);
}

} // namespace

void FamousBulidView::create()
{
    gUI::holdBack(this);
    // Kept from the opening parameters because hide calls it when this view goes away.
    refreshExp = model().params<alliance::LandmarkParams>().refreshExp;
    createMainView();
    // The servants build again each day: a page opened after midnight reads the new day's sorties.
    gFunc::everyDay(this, [this] { refreshTip(); });
    gMusic().rePlayBGM("raid");
}

void FamousBulidView::hide()
{
    tryCall(refreshExp);
}

// The order matters: addIcons fills builtMarks and addFrame makes rewardsButton, and redrawIcons
// at the end uses both. The frame belongs to the view itself and is added after the panorama, so
// it lies over the picture and does not move with it.
void FamousBulidView::createMainView()
{
    ui::newMaskLayer(this);
    panorama =
        add<hud::Panorama>(hud::PanoramaOptions{.name = "landmarks", .width = pictureSize.width, .startX = startX});
    panorama->setOffset(startX);
    newImageRect(panorama->addLayer(), "assets/image/famousBulid/panorama.jpg", pictureSize)
        ->setAnchor(anchor::topLeft);
    const auto decoration = panorama->addLayer();
    gUI::newSkeletonRole(
        {.parent = decoration, .skeletonName = "famousBuild/candlelight", .x = candleAt.x, .y = candleAt.y});
    addIcons();
    addFrame();
    // The names slide in from the sides of the screen, and give way to the frames at the top and the bottom.
    panorama->keepSignsClearOf(
        {Rect{0, 0, stageSize.width, topFrameHeight}, Rect{0, bottomFrameTop, stageSize.width, stageSize.height}});
    redrawIcons();
}

void FamousBulidView::addFrame()
{
    newImageRect(this, "assets/image/famousBulid/frameTop.png", {stageSize.width, topFrameHeight})
        ->setAnchor(anchor::topLeft);
    newImageRect(this, "assets/image/famousBulid/frameBottom.png", {stageSize.width, stageSize.height - bottomFrameTop},
                 0, bottomFrameTop)
        ->setAnchor(anchor::topLeft);
    gUI::createPlate({.parent = this,
                      .name = "title",
                      .text = "Достопримечательности",
                      .kind = gUI::PlateKind::ribbon,
                      .size = 28,
                      .x = stageCenter.x,
                      .y = 66});
    gUI::createRoundButton({.parent = this, .x = stageSize.width - 50, .y = 66, .onRelease = [this] { leave(); }});
    gUI::createRuleBtn({.parent = this, .rules = landmarkRules(), .style = 17, .x = 50, .y = 66});
    ui::newText({.parent = this,
                 .name = "footnote",
                 .text = "*Прогресс строительства достопримечательностей сбрасывается 1 числа каждого месяца",
                 .size = 19,
                 .color = gColor::grayYellow,
                 .width = 480,
                 .x = stageCenter.x + 90,
                 .y = 1262});
    // A claim leaves the model's landmark states as they were, so the red dot follows it only
    // through the refresh made when the list closes.
    rewardsButton = gUI::createIconButton(
        {.parent = this,
         .name = "rewards",
         .text = "Награды",
         .path = "assets/image/famousBulid/rewards.png",
         .width = 100,
         .x = 70,
         .y = 1250,
         .onRelease = [this] { add<RewardsList>(model(), whileShown([this] { refreshTip(); })); }});
}

void FamousBulidView::addIcons()
{
    const WorkerPlaces places = readPlaces();
    const std::vector<FamousBuildRow> rows = model().rows();
    // Spots are paired with table rows by index, not by id, and the shorter list sets the end:
    // twelve rows with ten points give ten spots, and with no places read there are none.
    for (std::size_t index = 0; index < rows.size() && index < places.icons.size(); ++index) {
        const FamousBuildRow& row = rows[index];
        const int famousId = row.famousBuildID;
        const auto hotspot = panorama->addHotspot({.name = fmt::format("landmark{}", famousId),
                                                   .text = row.famousBuildName,
                                                   .path = iconPath(famousId),
                                                   .plateAt = {0, iconPlateY},
                                                   .x = places.icons[index].x,
                                                   .y = places.icons[index].y,
                                                   .onRelease = [this, famousId] { openPage(famousId); }});
        const auto mark = newImage(hotspot, "assets/image/famousBulid/builtMark.png", builtMarkAt.x, builtMarkAt.y);
        mark->setName("builtMark");
        builtMarks[famousId] = mark;
    }
}

void FamousBulidView::redrawIcons()
{
    // A landmark absent from the server's answer counts as unbuilt, so its mark is hidden.
    for (const auto& [famousId, mark] : builtMarks)
        mark->setVisible(model().getFamousStatus(famousId));
    gUI::setRedDot(rewardsButton, model().displayRed(), Point{36, -36});
}

void FamousBulidView::refreshTip()
{
    // The model takes in the answer before it runs this callback, so redrawIcons reads the new
    // states.
    model().reqEnter(whileShown([this] { redrawIcons(); }));
}

void FamousBulidView::openPage(int famousId)
{
    add<LandmarkPage>(model(), famousId, [this](int id, bool isBuilt) { openBuildScreen(id, isBuilt); });
}

void FamousBulidView::openBuildScreen(int famousId, bool isBuilt)
{
    // A build updates allianceBuild and the servants but not the landmark states, so without this
    // refresh a landmark just finished would still lack its mark.
    add<BuildScreen>(model(), famousId, isBuilt ? BuildMode::view : BuildMode::build)->onClosed =
        whileShown([this] { refreshTip(); });
}

} // namespace landmarks
