/*
 * Puts the city map together: the panorama with its scenery, buildings and clouds, then the HUD
 * over it and a column of side buttons. The side buttons are not updated one by one but rebuilt as
 * a whole, when an overlay is hidden, when the day changes and when a gift window closes. Each
 * rebuild reads the models and memos afresh, and ends by telling the panorama which areas its
 * signs must avoid.
 */
#include "scene/map/cityMap/mapView.hpp"

#include "data/runtimeData.hpp"
#include "engine/display/image.hpp"
#include "engine/platform/device.hpp"
#include "gamelib/celebrations/celebrations.hpp"
#include "gamelib/chat/chat.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/hud/hubRed.hpp"
#include "gamelib/hud/hud.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/marks.hpp"
#include "model/loginMemos.hpp"
#include "model/userModel.hpp"
#include "net/gDebug.hpp"
#include "scene/map/cityMap/buildings.hpp"
#include "scene/map/cityMap/scenery.hpp"
#include "scene/map/cityMap/settingsPopup.hpp"
#include "scene/map/cityMap/shareGiftPopup.hpp"
#include "scene/map/cityMap/updateGiftPopup.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"

namespace cityMap {
namespace {

// Offsets of the panorama.
constexpr float startX = -1250;
constexpr float campaignLessonX = -1345;

constexpr float arrowY = 420;
/// The side buttons rise from the first; six of them, as an operator has, end clear below the left arrow.
constexpr Point firstSideButton{62, 1084};
// The sixth button stands at 1084 - 5 * 112 = 524, below the arrow's 420. A seventh would reach
// 412, the height of the arrow.
constexpr float sideButtonPitch = 112;

} // namespace

void MapView::create()
{
    gMusic().rePlayBGM("map");
    city = add<hud::Panorama>(
        hud::PanoramaOptions{.name = "city", .width = cityWidth, .startX = startX, .arrowY = arrowY});
    // The order of these calls is the order of drawing: the buildings cover the scenery, the
    // clouds pass over the buildings, and the HUD lies on top.
    addScenery(*city);
    addBuildings(*city, model().isOpenRaid());
    addClouds(*city);
    addHud();

    // The step is read here, before checkRun below is given the same one.
    if (gGuide().guideID() == guideStep::openCityMap)
        city->lockAt(campaignLessonX);
    using enum Gate;
    if (!runtimeData().other().tiaoguo)
        gHint().checkTrigger(
            {prison, outings, tribunal, banquets, alliance, expedition, trade, academy, exile, cabinet}, this);
    gGuide().checkRun({guideStep::openCityMap, guideStep::leaveCampaign, guideStep::leaveProfile});
    gGuide().checkTrigger({guideStep::openCampaign, guideStep::leaveCityMap});
    gUI::showUnLockServant();
}

void MapView::leave()
{
    gFunc::gotoScene(homeSceneName);
}

void MapView::addHud()
{
    gUI::chatSystem(this, chat::Kind::world, hud::worldChatAt);
    gUI::chatSystem(this, chat::Kind::crossServer, hud::crossChatAt);
    // Made before the side buttons, because createSideButtons reads its bounds.
    hubButton = gUI::createHubButton(this, gUI::Hub::mansion, [this] {
        gGuide().checkRun({guideStep::fight});
        leave();
    });
    gUI::homeTop(this);
    gUI::homeBottom(this);
    gReq::reqRed();

    sideButtons = newGroup(this);
    createSideButtons();
    // The mail opens as an overlay.
    scenes().overlayHidden.connect(this, [this] { createSideButtons(); });
    // The share gift's mark lapses with the day's counts.
    gFunc::everyDay(this, [this] {
        // The counts lapse first, so that the rebuilt button finds no gifts waiting and shows no
        // mark.
        ShareOffer::lapseAtMidnight();
        createSideButtons();
    });
}

void MapView::createSideButtons()
{
    // The column has to be emptied first, since the number of children decides where the next
    // button goes.
    sideButtons->removeChildren();
    const auto addButton = [this](std::string name, bool isRed, Callback<> onTap, std::string sound = "button") {
        // Counted before the new button joins the group: the first rises by 0, the third by 224,
        // to 860. A button that is not offered therefore leaves no gap.
        const float rise = sideButtonPitch * static_cast<float>(sideButtons->numChildren());
        const auto button = newGroup(sideButtons, firstSideButton.x, firstSideButton.y - rise);
        // The name also picks the picture, and it must be used here, before it is moved into the
        // tap's options.
        newImage(button, "assets/image/city/side/" + name + ".png");
        gUI::setRedDot(button, isRed, Point{30, -36});
        gFunc::setTap(button, std::move(onTap),
                      {.name = std::move(name), .sound = std::move(sound), .pressedScale = 0.9f});
    };
    const auto rebuild = [this] { createSideButtons(); };

    addButton("settings", false, [this] { add<SettingsPopup>(model()); });
    addButton("mail", userModel().readState > 0, [] { gFunc::gotoScene("home.mailView"); });
    if (userModel().isOpenFaq)
        addButton("faq", false, [] { device().openUrl(userModel().isOpenFaqUrl); }, "");
    // The mark is fixed on, as the offer ends once the reward is taken, and the rebuild then drops
    // the button.
    if (model().isUpdateOffered())
        addButton("updateGift", true, [=, this] { add<UpdateGiftPopup>(model())->onClosed = rebuild; });
    // Unlike the update's, this button stays when no gift is left, and only its mark goes.
    if (userModel().isOpenShareGift && sceneData<ShareOffer>().isPresent)
        addButton("shareGift", sceneData<WelfareMemo>().shareGiftsLeft > 0,
                  [=, this] { add<ShareGiftPopup>(model())->onClosed = rebuild; });
    if (runtimeData().isOperation == 1 || runtimeData().isTestAccount == 1)
        addButton("logs", false, [] { gDebug().uploadLogs(); });

    // The buildings' plates pass under the buttons that stand over the city: they give way to them.
    std::vector<Rect> buttons{hubButton->contentBounds()};
    for (const auto& button : sideButtons->children())
        buttons.push_back(button->contentBounds());
    // Passed anew at each rebuild, because the number of buttons, and with it the covered area,
    // may have changed.
    city->keepSignsClearOf(std::move(buttons));
}

} // namespace cityMap
