/*
 * Draws the target of an event as a popup and runs the use of an item on it. The constructor lays
 * out the groups once; later the target, the slot and the ranks are redrawn by clearing their
 * group and reading the model again, while the ticker's strip keeps its texts and grows. A use
 * goes from the button to the model's request, then to the flight animation, the result popup and
 * at last restore(), which brings back what the animation hid. slotItem links the slot, a tap on
 * it and the use, and shownRanks keeps the chosen tab across redraws. Callbacks that wait for an
 * answer, for the result popup or for the end of the animation are wrapped in whileShown.
 */
#include "scene/active/multiActive/targetView.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "scene/active/multiActive/eventPopups.hpp"
#include "scene/active/multiActive/multiActiveView.hpp"
#include "scene/active/multiActive/useAnimation.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/args.h>
#include <fmt/format.h>

namespace multiActive {
namespace {

constexpr int targetLevel = backLevel::popup;
constexpr Point namePlateAt{stageCenter.x, 190};
constexpr Point roleAt{stageCenter.x, 480};
constexpr Point slotAt{stageCenter.x, 815};
constexpr float slotSide = 110;
constexpr Point useAt{stageCenter.x, 935};
constexpr float tabsY = 1008;
constexpr float rankRowHeight = 40;
// The area is 190 high and a row takes 40, so fewer than five rows fit at once and a longer list
// has to scroll. The pinned own row lies below it, at pinnedY, for that reason.
constexpr Rect rankArea{60, 1035, 690, 1225};
constexpr float pinnedY = 1245;
constexpr float tickerY = 1306, tickerGap = 40;
// Five units per tick of 20 ms make the strip travel about 250 units a second.
constexpr float tickerStep = 5;
constexpr Millis tickerTick = 20;
constexpr std::string_view emptySlot = "assets/image/multiActive/slot.png";

/// The format's one placeholder filled; the format itself when it has none.
std::string filled(const std::string& format, const std::string& value)
{
    // A format without "{}" gets the value appended: "+{}" with "7" gives "+7", while "Score: "
    // gives "Score: 7". The format is known only at run time, hence fmt::runtime. It may hold one
    // placeholder at most, since a second would find no argument and make fmt throw.
    return format.find("{}") == std::string::npos ? format + value : fmt::format(fmt::runtime(format), value);
}

// The number wins when the server has sent one; otherwise its own words are shown as they came.
std::string placeText(const SentPlace& place)
{
    return place.number ? numlib::grouped(*place.number) : place.text;
}

} // namespace

// activeID is copied from the model, so the view stays with the event it was opened for even if
// the model's current one changes. shopPropID is the item picked before opening; empty means no
// pick.
TargetView::TargetView(MultiActiveView& screen, MultiActiveViewModel& model, std::optional<int> shopPropID)
    : Popup({.level = targetLevel, .dim = DisplayObject::touchOnlyAlpha, .popsIn = false, .popsOut = false}),
      screen(screen),
      model(model),
      activeID(model.data.activeID),
      shopPropID(shopPropID)
{
    setName("target");
    // The panel's origin lies at the centre of the stage. Moving this group back by half a stage
    // lets its children use plain stage coordinates, such as slotAt and roleAt.
    const auto stage = newGroup(panel, -stageCenter.x, -stageCenter.y);
    // With no time config an empty one stands in, so the frame is still drawn, with whatever name
    // a default ActiveTimeDetail holds.
    const auto schedule = model.getMultiActiveTimeConfig(activeID).value_or(ActiveTimeDetail{});
    gUI::createScreenFrame(
        {.parent = stage, .text = schedule.name, .path = packPath(activeID, "bg2.jpg"), .onClose = [this] {
             dismiss();
         }});

    target = newGroup(stage);
    slot = newGroup(stage, slotAt.x, slotAt.y);
    slot->setName("slot");
    slot->onTap([this](Point) {
        tapSlot();
        return true;
    });
    btnUse = gUI::createCommonButton({.parent = stage,
                                      .name = "use",
                                      .text = config().buttionTxt,
                                      .btnType = gUI::Btn::gold,
                                      .width = 260,
                                      .x = useAt.x,
                                      .y = useAt.y,
                                      .onRelease = [this] { use(); }});

    // The slot and the button must exist by now, because refreshSlot() fills the one and switches
    // the other. In any state but standing they are hidden together with the target, and the text
    // of notice 4 takes their place; slotItem then stays empty.
    if (model.getBossStatus(activeID) == BossStatus::standing) {
        drawTarget();
        refreshSlot();
    } else {
        target->setVisible(false);
        slot->setVisible(false);
        btnUse->setVisible(false);
        const auto plate = gUI::createPlate({.parent = stage,
                                             .name = "closed",
                                             .kind = gUI::PlateKind::shade,
                                             .width = 640,
                                             .height = 200,
                                             .x = roleAt.x,
                                             .y = roleAt.y});
        ui::newText({.parent = plate, .text = config().notice(4), .size = 26, .color = gColor::golden, .width = 580});
    }

    // The plate backs both the list and the pinned row: it is 1245 - 1035 + 30 = 240 high around y
    // 1150, so it reaches from 1030 to 1270.
    gUI::createPlate({.parent = stage,
                      .kind = gUI::PlateKind::shade,
                      .width = rankArea.width() + 40,
                      .height = pinnedY - rankArea.top + 30,
                      .x = stageCenter.x,
                      .y = (rankArea.top + pinnedY + 20) / 2});
    // This group has to exist before the tab bar below selects its first tab, as the tab's handler
    // calls showRanks(), which clears and fills it. The constructor has no other call that draws
    // the ranks.
    ranks = newGroup(stage);
    gUI::createTabBar(
        {.parent = stage,
         .name = "rankTabs",
         .tabs = {{"personal", "Личный рейтинг"}, {"alliance", "Рейтинг союза"}},
         .width = 440,
         .height = 52,
         .x = stageCenter.x,
         .y = tabsY,
         .onSelect = [this](int index) { showRanks(index == 0 ? RankKind::personal : RankKind::alliance); }})
        ->select(0);

    ticker = newGroup(stage);
    ticker->setName("ticker");
    newRect(ticker, {0, tickerY - 18, stageSize.width, tickerY + 18}, Color::rgb(0x000000).withAlpha(0.55f));
    // The strip starts at the right edge of the stage, so its texts enter from the right.
    tickerStrip = newGroup(ticker, stageSize.width, tickerY);
    tickerStrip->mayOverlap = true;
    refreshNotice();
}

// Returns the row of this event, or a shared default one when the model has none, so callers need
// no null check. The default is static because a reference to it leaves the method.
const AllpowerfulRow& TargetView::config() const
{
    static const AllpowerfulRow none;
    const AllpowerfulRow* row = model.getMultiActiveConfig(activeID);
    return row ? *row : none;
}

// Builds the name plate and the picture anew, asking the model for the image type each time, so a
// call after a use shows the current picture. imgRole gets a new group on each call; a handle
// copied from it earlier refers to the old one.
void TargetView::drawTarget()
{
    target->removeChildren();
    const auto plate = newImage(target, packPath(activeID, "name.png"), namePlateAt.x, namePlateAt.y);
    plate->setName("namePlate");
    imgRole = newGroup(target, roleAt.x, roleAt.y);
    imgRole->setName("role");
    newImage(imgRole, packPath(activeID, fmt::format("role{}.png", model.getImgType(activeID))));
    animations::upDownAction(imgRole);
}

void TargetView::refreshSlot(std::optional<int> propID)
{
    slot->removeChildren();
    isSlotRefreshed = true;
    // The item chosen before opening counts only while at least one is held. Once it is used up, a
    // call without an argument falls through to model.propIndex().
    const bool isChosenHeld = shopPropID && userModel().propNumber(*shopPropID) > 0;
    // The order is the argument, then the chosen item, then the model's pick. With 12 chosen and
    // two of it held, refreshSlot(7) takes 7 and refreshSlot() takes 12; with none of 12 left,
    // refreshSlot() takes what propIndex() returns.
    slotItem = propID ? propID : isChosenHeld ? shopPropID : model.propIndex(activeID);
    // When the model has no item to offer, this overrides even a given propID. slotItem is
    // emptied, which makes use() return at once and a tap open the other tab, and the slot shows
    // the invitation to buy.
    if (!model.propIndex(activeID)) {
        slotItem.reset();
        newImageRect(slot, emptySlot, {slotSide, slotSide});
        ui::newStrokeText({.parent = slot, .name = "buy", .text = "Купить", .size = 24, .color = gColor::golden});
        btnUse->setAvailable(false);
        return;
    }
    btnUse->setAvailable(true);
    gUI::createIconWithNumNotTap({.parent = slot,
                                  .name = "item",
                                  .award = gUI::asHeld(AwardEntry::item(*slotItem)),
                                  .hasGlow = true,
                                  .size = slotSide});
}

// The constructor has already run refreshSlot() by the time the slot can be tapped, so the tab
// depends on slotItem: 2 with an item in the slot, 1 with an empty slot.
void TargetView::tapSlot()
{
    gMusic().playEffect("button");
    const int tab = !isSlotRefreshed || slotItem ? 2 : 1;
    openItemPopup(screen, model,
                  {.openIndex = tab,
                   .isChange = !isSlotRefreshed,
                   .listener = whileShown([this](std::optional<int> chosen) {
                       // An empty answer leaves the slot as it is. Passing it on would instead
                       // make refreshSlot() choose an item by its own order.
                       if (chosen)
                           refreshSlot(*chosen);
                   }),
                   .curScene = targetLevel});
}

void TargetView::use()
{
    // Nothing is sent while the slot is empty or the model refuses the moment, so the Back hold
    // below is never taken for a request that does not go out.
    if (!slotItem || !model.checkCanDropPropTime(activeID))
        return;
    // The id is copied because slotItem may change before the answer arrives; the animation must
    // show the item that was sent.
    const int propID = *slotItem;
    // Back waits for the answer; a refusal frees it.
    auto hold = std::make_shared<std::optional<Guard>>(gUI::holdBack("use"));
    // Both callbacks share one hold through the shared pointer, and whichever runs lets go of it.
    // The second touches nothing of the view and so needs no whileShown.
    model.reqPropAck(propID, whileShown([this, propID, hold] {
                         hold->reset();
                         // With no health left and the kill not the player's own, the kill text
                         // replaces the animation and the view is restored at once. If the kill is
                         // the player's own, or health is left, the use is played out.
                         if (model.data.txtBloodValue <= 0 && !model.data.isMykill) {
                             gUI::toast(model.data.killText);
                             restore();
                         } else {
                             playUse(propID);
                             refreshNotice();
                         }
                         // Both outcomes may have changed the ranks. Redrawing with shownRanks
                         // keeps the player on the open tab.
                         showRanks(shownRanks);
                     }),
                     [hold] { hold->reset(); });
}

// Hides the button for the length of the animation, so that no second use can start from it. It
// returns in restore(), which runs once the result popup has closed.
void TargetView::playUse(int propID)
{
    btnUse->setVisible(false);
    const Amount points = model.getPropHurt(activeID, propID);
    // Read before the flight, this decides what the slot holds afterwards: the same item while
    // some are left, otherwise the choice refreshSlot() makes without an argument.
    const bool isStillHeld = userModel().propNumber(propID) > 0;
    // The slot is refilled on arrival, while the animation keeps it hidden, so the change is not
    // seen. The end of the animation opens the result, and lastClaimed is read only then, not when
    // the use began.
    playUseAnimation(
        {.parent = this,
         .kind = config().animation,
         .slot = slot,
         .target = imgRole,
         .effectPath = packPath(activeID, fmt::format("{}_effect.png", propID)),
         .points = points,
         .onArrival = [this, propID, isStillHeld] { refreshSlot(isStillHeld ? std::optional(propID) : std::nullopt); },
         .onEnd = whileShown(
             [this, points] { openUseResult(points, model.data.lastClaimed, whileShown([this] { restore(); })); })});
}

void TargetView::restore()
{
    // The animation leaves the slot hidden and 300 units higher. While the target has health left,
    // the slot goes back to its place at slotAt.y.
    slot->setVisible(true);
    if (model.data.txtBloodValue > 0)
        slot->setY(slotAt.y);
    btnUse->setVisible(true);
    drawTarget();
}

// Clears the group and draws one ranking: the scrolling rows, or a note when there are none, and
// below them the player's or the alliance's own line.
void TargetView::showRanks(RankKind kind)
{
    shownRanks = kind;
    ranks->removeChildren();
    const bool isPersonal = kind == RankKind::personal;
    const auto& rows = isPersonal ? model.data.rankOneTopTen : model.data.allianceRankTopTen;
    const PerDataInfo& own = model.data.perDataInfo;
    const std::optional<int> ownPlace = isPersonal ? own.place.number : own.alliancePlace.number;
    const std::string& scoreFormat = config().notice(2);
    const auto list = newScrollView(ranks, {.area = rankArea});
    list->setName("rankList");
    Handle<Group> ownRow;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const int place = static_cast<int>(index) + 1;
        // An own place without a number is an empty optional, which equals no int, so then no row
        // is highlighted.
        const bool isOwn = ownPlace == place;
        // A row's y is its middle: 20 for the first row, 60 for the second, 100 for the third.
        const auto row = newGroup(list->content(), 0, static_cast<float>(index) * rankRowHeight + rankRowHeight / 2);
        row->setName(fmt::format("rank{}", place));
        const Color color = isOwn ? gColor::green1 : gColor::lightWhite;
        ui::newText({.parent = row,
                     .text = fmt::format("{}. {}", place, rows[index].name),
                     .size = 22,
                     .color = color,
                     .x = 20,
                     .anchor = anchor::left});
        ui::newText({.parent = row,
                     .text = filled(scoreFormat, numlib::grouped(rows[index].score)),
                     .size = 22,
                     .color = color,
                     .x = rankArea.width() - 20,
                     .anchor = anchor::right});
        if (isOwn)
            ownRow = row;
    }
    if (rows.empty())
        ui::newText({.parent = ranks,
                     .name = "noRanks",
                     .text = isPersonal ? "Пока никто не набрал баллов" : "Пока ни один союз не набрал баллов",
                     .size = 22,
                     .color = gColor::muted,
                     .x = rankArea.center().x,
                     .y = rankArea.top + rankRowHeight * 2});
    // No own line is drawn for an empty ranking, nor on the alliance tab for a player without an
    // alliance.
    if (rows.empty() || (!isPersonal && own.allianceName.empty()))
        return;
    const auto pinned = newGroup(ranks, rankArea.left, pinnedY);
    pinned->setName("ownRank");
    const std::string name = isPersonal ? userModel().nickName : own.allianceName;
    const Amount score = isPersonal ? own.score : own.allianceScore;
    const SentPlace& ownStanding = isPersonal ? own.place : own.alliancePlace;
    // A place heads the name as in the list above; the words the server sends instead lead it as a caption.
    ui::newText({.parent = pinned,
                 .text = placeText(ownStanding) + (ownStanding.number ? ". " : ": ") + name,
                 .size = 22,
                 .color = gColor::green,
                 .x = 20,
                 .anchor = anchor::left});
    ui::newText({.parent = pinned,
                 .text = filled(scoreFormat, numlib::grouped(score)),
                 .size = 22,
                 .color = gColor::green,
                 .x = rankArea.width() - 20,
                 .anchor = anchor::right});
    // When the own place is not among the listed rows, the pinned line simply stays visible.
    if (!ownRow)
        return;
    // Checked on each frame because scrolling moves the row. The pinned line hides while the own
    // row is fully in view, that is with its top between 0 and 190 - 40 = 150. Unscrolled, place 4
    // has its top at 120 and hides the line; place 5 has it at 160 and keeps the line shown.
    pinned->eachFrame([list, ownRow, pinned] {
        if (!ownRow)
            return;
        const float top = ownRow->y() - rankRowHeight / 2 + list->contentPosition().y;
        pinned->setVisible(!(top >= 0 && top <= rankArea.height() - rankRowHeight));
    });
}

void TargetView::refreshNotice()
{
    // The method runs again after a use. Without the cancel a second timer would push the same
    // strip along with the first.
    tmr.cancel();
    for (const Notice& notice : model.data.todoNotice) {
        // Only the first reward of a notice is named; with none the line ends after the item's
        // name.
        const std::string reward = notice.rewards.empty() ? std::string()
                                                          : " " + russian::times(getFormatName(notice.rewards.front()),
                                                                                 notice.rewards.front().amount);
        const std::string line = notice.name + " " + filled(config().notice(1), getPropName(notice.propID)) + reward;
        const auto text = ui::newText({.parent = tickerStrip,
                                       .text = line,
                                       .size = 22,
                                       .color = gColor::golden,
                                       .x = tickerEnd,
                                       .anchor = anchor::left});
        // tickerEnd persists between calls, so later texts join the end of the strip. Texts 300
        // and 200 wide put it at 300 + 40 + 200 + 40 = 580.
        tickerEnd += text->width() + tickerGap;
    }
    tmr = tickerStrip->every(tickerTick, [this] {
        // Takes one gap per text back out: 580 - 2 * 40 = 500 for two texts of 300 and 200. Once
        // the strip's x falls below -500 it starts over from the right edge.
        const float textsWidth = tickerEnd - tickerGap * static_cast<float>(tickerStrip->numChildren());
        if (tickerStrip->numChildren() > 0 && tickerStrip->x() < -textsWidth) {
            // A step still under way would pull the strip back towards the left after the jump, so
            // it is stopped first.
            tickerStrip->cancelTweens();
            tickerStrip->setX(stageSize.width);
            return;
        }
        tickerStrip->tween({.x = tickerStrip->x() - tickerStep, .time = tickerTick});
    });
}

} // namespace multiActive
