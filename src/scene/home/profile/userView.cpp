/*
 * Draws the player's portrait, name, influence and resources from the player record, and opens the
 * promotion panel. All of it hangs on one group, detail, which refreshUserDetail empties and fills
 * again, so nothing is updated in place. Opening the panel clears that group, and closing it draws
 * the group anew, which is how a new office, robe and honour reach the screen. Calls to the guide
 * stand around these steps, with triggers placed after the objects of the next step have been
 * drawn.
 */
#include "scene/home/profile/userView.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "scene/home/profile/hiddenCredit.hpp"
#include "scene/home/profile/promotionPanel.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace profile {
namespace {

constexpr Rect portrait{20, 124, 730, 744};
// The lowest 116 units of the portrait, from y = 628 to 744. It is derived from the portrait and
// moves with it.
constexpr Rect nameStrip{portrait.left, portrait.bottom - 116, portrait.right, portrait.bottom};
constexpr Rect influencePanel{20, 760, 730, 980};
constexpr Rect resourcesPanel{20, 996, 730, 1314};
constexpr Point promoteAt{626, 520};
constexpr float figureScale = 1.2f;
/// From this level on a badge may be drawn taller, with an ornament above its plate; the plate keeps to the name's
/// line, so the badge rises by half of what it is taller than a plain one (20 units for the usual ornament).
constexpr int tallBadgeVip = 13;
// Height of a badge without ornament; what a badge has above this is taken for the ornament.
constexpr float plainBadgeHeight = 36;
constexpr float officeWidth = 290;

/// Its origin is the middle of `area`.
Handle<gUI::Plate> addPanel(Handle<Group> parent, Rect area, std::string heading)
{
    const auto panel = gUI::createPlate({.parent = parent,
                                         .kind = gUI::PlateKind::panel,
                                         .width = area.width(),
                                         .height = area.height(),
                                         .x = area.center().x,
                                         .y = area.center().y});
    // Children are placed from the panel's middle, so half the height is taken off to put the
    // heading 42 units below the top edge: in the influence panel, 220 high, that is y = -68.
    gUI::createHeading({.parent = panel, .text = std::move(heading), .y = 42 - area.height() / 2});
    return panel;
}

// A row with an icon and a text, laid out from its middle. At a width of 320 the icon is centred
// at -126, and the text starts at -92 and may take 236, ending 16 units short of the right edge;
// longer text is fitted to that width.
Handle<Group> addFigureLine(Handle<Group> panel, const std::string& icon, std::string text, Size size)
{
    const auto line =
        gUI::createPlate({.parent = panel, .kind = gUI::PlateKind::row, .width = size.width, .height = size.height});
    newImageRect(line, icon, {42, 42}, 34 - size.width / 2, 0);
    ui::newText({.parent = line,
                 .text = std::move(text),
                 .size = 23,
                 .fitWidth = size.width - 84,
                 .x = 68 - size.width / 2,
                 .anchor = anchor::left});
    return line;
}

void addInfluence(Handle<Group> parent)
{
    const Attributes attributes = player::getAttrs();
    const auto panel =
        addPanel(parent, influencePanel, fmt::format("Моё влияние: {}", numlib::grouped(attributes.total())));
    layout::Objects cells;
    // One cell for each attribute, whose number also picks its icon file; a new attribute
    // therefore needs an image of that number.
    for (const Attribute attribute : allAttributes)
        cells.push_back(addFigureLine(
            panel, fmt::format("assets/image/user/attribute{}.png", static_cast<int>(attribute)),
            fmt::format("{}: {}", attributeName(attribute), numlib::grouped(attributes[attribute])), {320, 52}));
    // Two cells of 320 and the gap of 10 make 650, the same width as the resource lines below.
    layout::grid(cells, {.columns = 2, .gap = 10, .y = -34});
}

void addResources(Handle<Group> parent)
{
    const auto panel = addPanel(parent, resourcesPanel, "Мои ресурсы");
    const auto addLine = [&](Resource resource, std::string text) {
        return addFigureLine(panel, gUI::resIconPath(resource), std::move(text), {650, 48});
    };
    const UserModel& user = userModel();
    // The column hangs from its top at -84, under the heading. Four lines of 48 with three gaps of
    // 6 take 210, so it ends at 126, 33 units above the panel's lower edge; a fifth line would not
    // fit.
    layout::column({addLine(Resource::exp, honourText()),
                    addLine(Resource::money, fmt::format("Монеты: {}", numlib::grouped(user.money))),
                    addLine(Resource::food, fmt::format("Продовольствие: {}", numlib::grouped(user.food))),
                    addLine(Resource::soldier, fmt::format("Солдаты: {}", numlib::grouped(user.soldier)))},
                   {.gap = 6, .y = -84, .anchor = anchor::top});
}

void addIdentity(Handle<Group> parent)
{
    const UserModel& user = userModel();
    // All places in the strip derive from this inner rectangle. The name starts 6 units in and is
    // limited to the width less the office plate's 290 and 24 more, so it ends 18 units before the
    // plate.
    const Rect room = nameStrip.inset(24);
    const float upperY = room.top + 12, lowerY = room.bottom - 10;
    // The name has the line to the office's plate to itself, a name of twelve wide letters included; the badge
    // follows the player's number below it.
    ui::newStrokeText({.parent = parent,
                       .text = user.nickName,
                       .size = 32,
                       .color = gColor::yellow2,
                       .isBold = true,
                       .fitWidth = room.width() - officeWidth - 24,
                       .x = room.left + 6,
                       .y = upperY,
                       .anchor = anchor::left});
    // Created before the badge, which is placed by this text's measured right edge: a longer
    // number pushes the badge to the right.
    const auto number = ui::newText({.parent = parent,
                                     .text = fmt::format("Номер игрока: {}", user.userID),
                                     .color = gColor::muted,
                                     .x = room.left + 6,
                                     .y = lowerY,
                                     .anchor = anchor::left});
    const auto badge = figures::createVipImg(parent, user.vipLV);
    const Rect badgeBounds = badge->localBounds();
    // Never negative: a badge lower than a plain one counts as having no ornament and stays on the
    // line.
    const float ornament = std::max(0.f, badgeBounds.height() - plainBadgeHeight);
    badge->setPosition(number->boundsInParent().right + 20 + badgeBounds.width() / 2,
                       lowerY - (user.vipLV >= tallBadgeVip ? ornament / 2 : 0.f));
    gUI::createPlate({.parent = parent,
                      .name = "office",
                      .text = player::getOfficeName(),
                      .kind = gUI::PlateKind::ribbon,
                      .size = 24,
                      .width = officeWidth,
                      .height = 54,
                      .x = room.right - officeWidth / 2,
                      .y = room.center().y});
}

} // namespace

// Builds the frame once and the contents through refreshUserDetail. The trigger for openPromotion
// comes last, when the promote button it concerns has been drawn.
void UserView::create()
{
    gGuide().checkRun({guideStep::openProfile});
    const auto onClose = [this] {
        gGuide().checkRun({guideStep::leaveProfile});
        leave();
    };
    // A group of its own inside the frame's content, so clearing it on a redraw leaves the frame's
    // own objects alone.
    detail = newGroup(gUI::createScreenFrame({.parent = this, .text = "Личное дело", .onClose = onClose})->content);
    refreshUserDetail();
    gGuide().checkTrigger({guideStep::openPromotion});
}

// Draws the whole page from the current record, and may be called at any time after create has
// made the group. The portrait goes first because the name, the badge and the promote button lie
// over it.
void UserView::refreshUserDetail()
{
    detail->removeChildren();
    addPortrait();
    addIdentity(detail);
    // In the highest office there is no next one, and the button is left out; the panel it opens
    // could compare nothing.
    if (player::getNextOfficeCfg())
        addPromoteButton();
    addInfluence(detail);
    addResources(detail);
    // The time is tested on this call, so a page drawn before the minute does not gain the touch
    // area until it is redrawn.
    addHiddenCredit(detail, portrait.center());
}

void UserView::addPortrait()
{
    const UserModel& user = userModel();
    // Both are needed: the setting switched on with an ID of 0 still gives the plain garden and
    // the plain frame.
    const bool hasVipBackground = user.isVip13ShowBg && user.isVip13ShowBgID > 0;
    const Point middle = portrait.center();
    const auto picture = newContainer(detail, portrait.inset(3).size(), middle.x, middle.y);
    if (hasVipBackground)
        gUI::createVip13BgID(picture, user.isVip13ShowBgID);
    else
        newImage(picture, "assets/image/user/garden.jpg");
    const auto body = figures::createBody(picture);
    body->setScale(figureScale);
    body->setY(130);
    // The strip is given in page coordinates, while the picture's children are placed from its
    // middle at (375, 434). Moving it by the negated middle turns y = 628 to 744 into 194 to 310.
    // It is added after the body, so it darkens the figure's lower part behind the name.
    newRect(picture, nameStrip.moved(middle * -1), gColor::lacquer.withAlpha(0.86f));
    // The frame goes on the page and not into the picture, after it, so it lies over the picture's
    // edges and the strip.
    newImage(detail, hasVipBackground ? "assets/image/user/frameGold.png" : "assets/image/user/frame.png", middle.x,
             middle.y);
    if (hasVipBackground)
        gUI::newSkeletonRole({.parent = detail, .skeletonName = "vip/top", .x = middle.x, .y = middle.y});
}

void UserView::addPromoteButton()
{
    // The glow marks a promotion that can be had now, and is added before the button so as to lie
    // under it. The button itself appears without it too, as the panel explains what is lacking.
    if (player::getIsCanUp()) {
        const auto glow = gUI::createEffectSprite({.parent = detail,
                                                   .name = "circle_light_2",
                                                   .x = promoteAt.x,
                                                   .y = promoteAt.y,
                                                   .time = 1500,
                                                   .loop = forever});
        glow->setName("glow");
        glow->setScale(1.5f);
    }
    const auto button = gUI::createIconButton({.parent = detail,
                                               .name = "promote",
                                               .path = "assets/image/user/promote.png",
                                               .width = 120,
                                               .x = promoteAt.x,
                                               .y = promoteAt.y,
                                               .onRelease = [this] { createUpView(); }});
    gUI::createPlate({.parent = button,
                      .text = "Повышение",
                      .kind = gUI::PlateKind::ribbon,
                      .size = 20,
                      .width = 170,
                      .height = 40,
                      .y = 68});
}

// Swaps the page for the promotion panel. The contents are removed first and come back only
// through onClosed, so each way of closing the panel has to end in that callback or the profile
// stays empty.
void UserView::createUpView()
{
    gGuide().checkRun({guideStep::openPromotion});
    detail->removeChildren();
    add<PromotionPanel>(model())->onClosed = [this] {
        gGuide().checkRun({guideStep::closePromotion});
        // The redraw stands between the two guide calls: leaving the profile is triggered on a
        // page that is complete again.
        refreshUserDetail();
        gGuide().checkTrigger({guideStep::leaveProfile});
    };
    gGuide().checkTrigger({guideStep::promote});
}

} // namespace profile
