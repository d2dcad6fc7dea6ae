/*
 * Runs the home screen: a scrolling panorama with its residents, the HUD over it, and the prompts
 * that greet the player. `create` builds the panorama first, because the HUD places its signs,
 * arrows and tutorial areas by the residents already standing there. Signals from the model, the
 * scenes and the hub memo all lead to `refreshHome`, which brings the eunuchs and the speech
 * bubbles up to date. Each refresh of the event column moves residents, signs and arrows out of
 * the way of its icons. A tap on a resident goes through `visit`, which chooses the scene to open.
 */
#include "scene/home/mansion/homeView.hpp"

#include "data/runtimeData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/celebrations/celebrations.hpp"
#include "gamelib/chat/chat.hpp"
#include "gamelib/dialogs/tableReload.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/events/eventColumn.hpp"
#include "gamelib/figures/outfitPicture.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/hud/countryEntry.hpp"
#include "gamelib/hud/hubMemo.hpp"
#include "gamelib/hud/hud.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/quests/questBar.hpp"
#include "gamelib/requests/progressRequests.hpp"
#include "gamelib/widgets/marks.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "scene/home/mansion/grounds.hpp"
#include "scene/home/mansion/noticePopup.hpp"
#include "scene/home/mansion/statePoll.hpp"
#include "scene/home/mansion/unlockPanel.hpp"
#include "scene/home/mansion/wifeStories.hpp"
#include "sdks/sdk.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"

#include <fmt/format.h>

namespace mansion {
namespace {

// Offsets of the panorama.
constexpr float startX = -850;
// While one of these two tutorial steps is on, the panorama is locked at the matching offset so
// that the resident in question is in view.
constexpr float stewardsLessonX = -775, beautysLessonX = -740;
/// From here on the messenger is in view and speaks for himself.
constexpr float capitalInViewX = -400;

constexpr float questBarY = 1100;
/// The panorama's arrows stand at this height, or this far below the lowest icon of the event column that they would
/// meet there.
constexpr float arrowY = stageCenter.y - 240, arrowClearance = 10;
/// Where a bubble's words wrap.
constexpr float bubbleWrap = 160;
/// Between the event column's icons and a resident's plate or bubble.
constexpr float columnClearance = 2;
constexpr int noticeClosedPoint = 4, cityMapPoint = 10;
/// The servant and the wife whom the steward and the beauty portray.
constexpr int stewardID = 1, beautyID = 1;

std::string figurePath(std::string_view name)
{
    return fmt::format("assets/image/otherRole/home/{}.png", name);
}

/// The special figure or the outfit that a resident wears, drawn into `parent`; empty for the usual look.
Handle<Image> createCostume(Handle<Group> parent, Resident who)
{
    // Generic, so that it serves wives and servants alike. A figure the player does not own, or
    // one with skin 0, gives an empty handle, and the caller then keeps the usual picture.
    const auto outfitOf = [&](const auto& owned, int id) -> Handle<Image> {
        const auto wearer = owned.find(id);
        if (wearer == owned.end() || wearer->second.skinID == 0)
            return {};
        return figures::createOutfitPicture(parent, wearer->second.skinID, SkinPicture::home);
    };
    if (who == Resident::beauty)
        return outfitOf(userModel().wives, beautyID);
    if (who != Resident::steward)
        return {};
    // A special figure takes precedence over the servant's outfit: 3 loads "1_3.png". The outfit
    // is considered only when there is no special figure.
    const int special = player::getHuaAnFigureID();
    return special > 0 ? tryImage(parent, figurePath(fmt::format("1_{}", special)))
                       : outfitOf(userModel().servants, stewardID);
}

} // namespace

void HomeView::create()
{
    gMusic().rePlayBGM("home");
    addPanorama();
    addHud();

    model().edictsChanged.connect(this, [this] { refreshHome(); });
    scenes().overlayHidden.connect(this, [this] { refreshHome(); });
    // The capital's holdings arrive after the login, and the messenger speaks of them when they do.
    sceneData<HubMemo>().flagsChanged.connect(this, [this] { refreshHome(); });
    // The signals tell only of later changes, so the first state is set by hand, before the
    // greetings start.
    refreshHome();
    welcome();
    sdk().deeplinkExecute();
}

// Nothing happens unless the player confirms. The end time is recorded before the scene changes.
void HomeView::leave()
{
    gUI::showTextOption({.text = "Вернуться к выбору сервера?", .okListener = [] {
                             runtimeData().endGameTime = timelib::getCurTime();
                             gFunc::gotoScene("default.routeView");
                         }});
}

void HomeView::addPanorama()
{
    panorama = add<hud::Panorama>(hud::PanoramaOptions{.name = "mansion",
                                                       .width = groundsWidth,
                                                       .startX = startX,
                                                       .leftArrowBelow = -10,
                                                       .rightArrowAbove = -730,
                                                       .arrowY = arrowY});
    addGrounds(*panorama);
    // The residents go in between the two halves of the scenery, which puts the garden and the
    // boughs in front of them.
    for (const ResidentSpot& spot : residents)
        addResident(spot);
    addForeground(*panorama);

    // The red state is taken once, when the panorama is built, and only the offset varies
    // afterwards. If it is set, the dot shows at -850 and is gone at -300. The call below sets it
    // for the starting offset, before there has been any scrolling.
    const auto showCapitalDot = [this, isRed = model().isShowRed()](float x) {
        gUI::setRedDot(panorama->leftArrow, isRed && x < capitalInViewX, Point{16, -30});
    };
    showCapitalDot(panorama->offset());
    panorama->scrolled.connect(this, showCapitalDot);

    if (gGuide().guideID() == guideStep::openCollection)
        panorama->lockAt(stewardsLessonX);
    else if (gGuide().guideID() == guideStep::openWives && gates::getIsOpen(Gate::wives))
        panorama->lockAt(beautysLessonX);
}

// The tap handler keeps a reference to `spot`, so this must be given an entry of the lasting
// `residents` table and never a temporary.
void HomeView::addResident(const ResidentSpot& spot)
{
    // The picture's file name is the number of the enum value, so renumbering `Resident` would mix
    // up the pictures. `plateBelow` is measured on the unscaled figure and is therefore multiplied
    // by the scale.
    const auto hotspot = panorama->addHotspot({.name = std::string(spot.name),
                                               .text = std::string(spot.text),
                                               .path = figurePath(std::to_string(static_cast<int>(spot.who))),
                                               .scale = spot.scale,
                                               .plateAt = {0, spot.plateBelow * spot.scale},
                                               .bubbleAt = spot.bubbleAt,
                                               .bubbleTail = spot.tail,
                                               .bubbleWidth = bubbleWrap,
                                               .isPerson = true,
                                               .sound = spot.who == Resident::matchmaker ? "" : "button",
                                               .x = spot.at.x,
                                               .y = spot.at.y,
                                               .onRelease = [this, &spot] { visit(spot); }});
    // Recorded before the gate is checked, so that hidden residents are found as well.
    // `refreshHome` uses the eunuchs' entry without testing it.
    hotspots[spot.who] = hotspot;
    if (spot.gate && !gates::isAvailable(*spot.gate))
        return hotspot->setShown(false);
    // A resident whose scene is not registered stays in the picture as scenery.
    if (!scenes().has(spot.scene))
        hotspot->makeScenery();

    // The costume is made only to obtain its frame. Once the hotspot shows that frame, the helper
    // image is removed.
    if (const auto costume = createCostume(hotspot, spot.who)) {
        hotspot->setPicture(costume->frame());
        costume.remove();
    }
    // A slow breath that stretches the figure by 1.2 percent of the scale it already has. The time
    // depends on the enum value, 1770 ms for value 3, so neighbours do not breathe in step.
    hotspot->picture->tween({.yScale = hotspot->picture->yScale() * 1.012f,
                             .time = 1500 + 90 * static_cast<int>(spot.who),
                             .easing = easing::inOutSine,
                             .iterations = forever,
                             .isYoyo = true});
    if (spot.who == Resident::laundress)
        gUI::newSkeletonRole({.parent = hotspot, .skeletonName = "paopao", .x = 70, .y = 20});
}

void HomeView::addHud()
{
    gUI::homeTop(this);
    gUI::chatSystem(this, chat::Kind::world, hud::worldChatAt);
    gUI::homeBottom(this);
    gUI::createHubButton(this, gUI::Hub::cityMap, [] {
        gGuide().checkRun({guideStep::levelServant});
        gFunc::gotoScene(mapSceneName);
        gReq::reqSubmitPoint(cityMapPoint);
    });

    // The column stands over the courts: the residents stand below it, and a resident's plate and bubble give way to
    // its icons, with room to spare. A bubble under its speaker stays above the quest bar and all below it; the bar
    // goes once every quest is done.
    const auto questBar = gUI::mainMission(this, {gates::isUnlockPanelOffered() ? 104.f : 12.f, questBarY});
    const auto column = gUI::createActiveButton(this);
    // The column was added after the bar and would otherwise cover it.
    questBar->toFront();
    // The residents move first, because their plates and bubbles go with them and are arranged
    // afterwards. The negative inset widens each icon's area by the clearance. The quest bar
    // closes off the full width from its top to the bottom of the stage, as long as it is there.
    const auto clearSigns = [this, column, questBar] {
        standBelow(column->iconAreas());
        std::vector<Rect> areas = column->iconAreas();
        for (Rect& area : areas)
            area = area.inset(-columnClearance);
        if (questBar)
            areas.push_back({stageRect.left, questBar->contentBounds().top, stageRect.right, stageRect.bottom});
        panorama->keepSignsClearOf(std::move(areas));
    };
    column->refreshed.connect(this, clearSigns);
    column->refreshed.connect(this, [this, column] { placeArrowsBelow(column->iconAreas()); });
    // Done once by hand, as the connections above act only on later refreshes. The same holds for
    // `clearSigns` below.
    placeArrowsBelow(column->iconAreas());
    // The tutorial points at the residents one after another, and none of them may be under an icon.
    if (gGuide().guideID() != guideStep::notStarted && gGuide().guideID() != guideStep::finished)
        column->keepClearOf(residentAreas());
    clearSigns();
    if (gates::isUnlockPanelOffered())
        addUnlockIcon();
}

// Finds one height for both arrows and takes the icons by value because it sorts them. Suppose an
// arrow reaches 40 up and down with its clearance and starts at 400. An icon from 300 to 380 sends
// it to 420, and one from 390 to 450 then sends it to 490.
void HomeView::placeArrowsBelow(std::vector<Rect> icons)
{
    // The rows come down from the top: each that an arrow would meet sends both arrows below it.
    std::ranges::sort(icons, {}, &Rect::top);
    float y = arrowY;
    // Goes round until a pass changes nothing, since a move for one arrow may bring the other
    // against an icon. It ends because each move is downwards and clears that icon for good.
    for (float before = -1; before != y;) {
        before = y;
        for (const Handle<Group>& arrow : {panorama->leftArrow, panorama->rightArrow}) {
            const Rect shown = arrow->contentBounds();
            const float above = shown.center().y - shown.top + arrowClearance;
            const float below = shown.bottom - shown.center().y + arrowClearance;
            for (const Rect& icon : icons)
                if (icon.left < shown.right && icon.right > shown.left && icon.top < y + below &&
                    icon.bottom > y - above)
                    y = icon.bottom + above;
        }
    }
    panorama->setArrowY(y);
}

// Moves residents down just as far as the lowest icon demands. With no icons the limit is the top
// of the stage.
void HomeView::standBelow(const std::vector<Rect>& icons)
{
    // The column stands over the whole width of the courts, which scroll under it.
    float lowest = stageRect.top;
    for (const Rect& icon : icons)
        lowest = std::max(lowest, icon.bottom + columnClearance);
    for (const ResidentSpot& spot : residents)
        if (const auto found = hotspots.find(spot.who); found != hotspots.end() && found->second) {
            const Handle<hud::Hotspot>& hotspot = found->second;
            // Back to the usual place first, so that the overlap is measured from there. Without
            // this the shifts would add up with each refresh, and nobody would move up again when
            // icons go. A top at 300 under a limit of 340 gives a shift of 40, and a top at 360
            // gives none.
            hotspot->standAt(spot.at.y);
            hotspot->standAt(spot.at.y + std::max(0.f, lowest - hotspot->areaOnStage().top));
        }
}

// Hidden residents are left out, so the column does not give way to somebody who is not to be
// seen.
std::vector<Rect> HomeView::residentAreas() const
{
    std::vector<Rect> areas;
    for (const auto& [who, hotspot] : hotspots)
        if (hotspot && hotspot->isShown())
            areas.push_back(hotspot->contentBounds());
    return areas;
}

void HomeView::addUnlockIcon()
{
    const auto icon = newImage(this, "assets/image/home/unlocks.png", 54, questBarY);
    // Closing the panel asks the gates again, and the icon goes if the panel is no longer offered.
    gFunc::setTap(
        icon,
        [this, icon] { add<UnlockPanel>()->onClosed = [icon] { icon->setVisible(gates::isUnlockPanelOffered()); }; },
        {.name = "unlocks", .pressedScale = 0.9f});
}

// The hint is checked for every resident, before the choice of scene. The steward also completes
// his tutorial step, and does so before the scene changes.
void HomeView::visit(const ResidentSpot& spot)
{
    gHint().checkRun();
    const auto open = [&spot] { gFunc::gotoScene(spot.scene); };
    switch (spot.who) {
    case Resident::steward: gGuide().checkRun({guideStep::openCollection}); return open();
    case Resident::butler: return gUI::withTables({"friendShip"}, open);
    // A locked laundry answers with the text of its lock and opens nothing.
    case Resident::laundress:
        if (!gates::getIsOpen(Gate::laundry))
            return void(gUI::toast(gates::lockText(Gate::laundry)));
        return open();
    case Resident::eunuchs:
        // The eunuchs lead straight to the page of edicts, opened as a popup.
        return gFunc::gotoScene(spot.scene, CountryEntry{.openType = CountryEntry::Page::edicts, .isPop = true});
    default: return open();
    }
}

// The eunuchs need both an open state and a running edict, so they come and go here and not only
// when the screen is built. The signs are arranged last, because new or vanished bubbles change
// the room they need.
void HomeView::refreshHome()
{
    hotspots[Resident::eunuchs]->setShown(userModel().isOpenCountry && hasRunningEdict());
    for (const auto& [who, hotspot] : hotspots)
        hotspot->setBubble(model().getIsNeedShowChat(who));
    panorama->arrangeSigns();
}

// The greetings are chained through callbacks so that they come one after another: unlocked
// servants, then the wives' stories, then the notice or the tutorial.
void HomeView::welcome()
{
    const auto afterServants = [this] {
        playWifeStories(this, model().unLockWives, [this] { showNoticeOrPrompts(); });
    };
    gUI::showUnLockServant({.onDone = whileShown(afterServants)});
}

// A due notice comes before all prompts, which then wait until it is closed. That path skips the
// leave steps, offers `farewell` in place of `reopenQuest`, and checks hints for two gates instead
// of five.
void HomeView::showNoticeOrPrompts()
{
    using namespace guideStep;
    if (isNoticeDue()) {
        add<NoticePopup>()->onClosed = [this] {
            gGuide().checkTrigger(
                {openCollection, openServants, openCityMap, openProfile, openWives, openQuest, farewell});
            gHint().checkTrigger({Gate::heirs, Gate::matchmaker}, this);
            gReq::reqSubmitPoint(noticeClosedPoint);
        };
        return;
    }
    // Steps that end with the return home are run before new ones are looked for, so the next step
    // can begin in the same visit.
    gGuide().checkRun({leaveCollection, leaveServants, leaveCityMap, leaveProfile, leaveWives, returnWithQuest});
    gGuide().checkTrigger({openCollection, openServants, openCityMap, openProfile, openWives, openQuest, reopenQuest});
    gHint().checkTrigger({Gate::heirs, Gate::matchmaker, Gate::inLaws, Gate::laundry, Gate::capital}, this);
}

} // namespace mansion
