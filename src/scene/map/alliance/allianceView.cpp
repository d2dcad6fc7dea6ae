/*
 * Fills one content group with either the main screen or the screen without an alliance, and
 * create picks between them by whether the model's alliance id is zero. Both builders empty the
 * group before adding to it, so create has to make the group first. The popups are opened
 * separately through openPopup and take their texts and levels from the model. A joining is
 * reported from two places, the joining popup and the banner of a created alliance.
 */
#include "scene/map/alliance/allianceView.hpp"

#include "engine/display/image.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/guide/featureNotice.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/userModel.hpp"
#include "net/logServerUtil.hpp"
#include "scene/map/alliance/mainScreen.hpp"
#include "scene/map/alliance/noAllianceScreen.hpp"
#include "scene/map/alliance/rankPopup.hpp"
#include "sdks/sdk.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layers.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace alliance {
namespace {

// Compared for equality when the level-up banner closes: reaching level 3 sets off the battle
// notice, reaching level 4 does not.
constexpr int battleUnlockLevel = 3;

/// The report of a new member, to the channel and to the analytics.
void reportJoining()
{
    sdk().submitExtraData(RoleEvent::allianceJoined);
    logServerUtil().doLog({.logType = LogType::enterAlliance,
                           .allianceID = userModel().alliance.allianceID,
                           .allianceName = userModel().alliance.allianceName});
}

} // namespace

void AllianceView::create()
{
    gUI::holdBack(this);
    gMusic().rePlayBGM("alliance");
    content = newGroup(this);
    if (model().allianceInfo.base.allianceID == 0) {
        noAllianceView();
        return;
    }
    allianceView();
    // The main screen is built by now, and the new head's banner, if due, is already open. The
    // early return above keeps this popup from a player without an alliance.
    if (static_cast<MemberNotice>(model().myMsgType) == MemberNotice::admitted)
        allianceJoinPopup();
}

void AllianceView::allianceView()
{
    content->removeChildren();
    main = content->add<MainScreen>(*this);
    if (model().isAssign && model().allianceInfo.self.position == 1)
        allianceEffectPopup(Banner::newHead);
}

void AllianceView::noAllianceView()
{
    content->removeChildren();
    content->add<NoAllianceScreen>(*this);
}

// Opening the popup is itself what sends the joining report, so a second call for the same joining
// would report it twice.
void AllianceView::allianceJoinPopup()
{
    const auto popup = openPopup<Popup>(PopupOptions{.dim = 0.5f, .closesOnTap = true});
    popup->setName("joined");
    const auto plate =
        gUI::createPlate({.parent = popup->panel, .kind = gUI::PlateKind::panel, .width = 640, .height = 170, .y = 70});
    newImage(popup->panel, "assets/image/alliance/joinBanner.png", 0, -80);
    ui::newText({.parent = plate,
                 .texts = {{"Поздравляем вас со вступлением в союз "}, {model().allianceInfo.base.name, gColor::green}},
                 .size = 26,
                 .width = 560,
                 .y = 20});
    reportJoining();
}

// ionComplete runs when the popup is closed, not when the animation or the music ends.
void AllianceView::allianceEffectPopup(Banner banner, Callback<> ionComplete)
{
    const auto popup = openPopup<celebration::Celebration>(
        celebration::Options{.name = "banner", .dim = 0.5f, .fadeTime = 200, .tapDelay = 200},
        celebration::theme::gold);
    const auto centre = newGroup(popup->panel, stageCenter.x, stageCenter.y);
    celebration::addRays(centre, celebration::theme::gold, {0, -40}, 700);
    celebration::addParticles(centre, celebration::theme::gold.sparks, {0, -40});
    // The enum's number is part of the file name: Banner::created is 2 and loads banner2.png, so
    // renumbering the enum means renaming the images.
    const auto picture = newImage(centre, fmt::format("assets/image/alliance/banner{}.png", static_cast<int>(banner)));
    animations::breathingScale(picture, {.showScale = 1, .hideScale = 0.95f});
    const int effectChannel = gMusic().playEffect("up_bgm");
    if (banner == Banner::created)
        reportJoining();
    // The level is read while the popup opens and copied into the closing handler. The handler
    // captures neither the view nor the model, so it doesn't depend on either still existing at
    // closing time.
    const int lv = model().allianceInfo.base.lv;
    popup->onClosed = [banner, lv, effectChannel, ionComplete] {
        gMusic().stopChannel(effectChannel);
        // The caller's callback comes before the battle notice, so whatever it rebuilds or opens
        // is done when the notice is touched.
        tryCall(ionComplete);
        if (banner == Banner::levelUp && lv == battleUnlockLevel)
            gUI::touchAllianceBattleClear();
    };
}

void AllianceView::allianceRank(const RankOptions& options)
{
    options.gParent->add<RankPopup>(*this, options.rankType);
}

} // namespace alliance
