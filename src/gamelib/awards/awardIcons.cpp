/*
 * Draws awards as square tiles and wraps them in cells with an amount, a glow and a claimed mark.
 * createIcon makes the bare tile through addPicture, which picks a drawing by kind and reports
 * false when it has none, so that an empty frame is shown instead. AwardCell adds the label and
 * the states on top, and createIconWithNum adds the press and the detail popup. iconPictures names
 * the files of the same drawings without making them, so its branches have to follow those of
 * addPicture. The amounts that a player holds come from heldNumber.
 */
#include "gamelib/awards/awardIcons.hpp"

#include "data/serverData.hpp"
#include "engine/display/stage.hpp"
#include "gamelib/awards/awardDetail.hpp"
#include "gamelib/figures/downloadedPictures.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/figures/outfitPicture.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/marks.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "rules/tables/rows/servantPropRow.hpp"
#include "rules/tables/rows/skinIndexRow.hpp"
#include "ui/building.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace gUI {
namespace {

constexpr std::string_view emptyFrame = "assets/image/box/box7.png";
constexpr std::string_view gloss = "assets/image/props/light_mask.png";
constexpr std::string_view rim = "assets/image/awards/rim.png";
constexpr std::string_view servantNamePlate = "assets/image/servant/nameBg/nameBg.png";
constexpr std::string_view permanentTag = "assets/image/other/skinTag.png";
constexpr std::string_view daysTag = "assets/image/other/skinDay.png";
// The tile is centred on its origin, so its edges lie half an iconSize either way and children
// placed at 0, 0 are in its middle.
constexpr Rect tileRect = Rect::around({}, {iconSize, iconSize});
constexpr Millis glowTime = 600;
constexpr Color pressedTint = Color::rgb(0xb8b8b8);
constexpr Color claimedTint = Color::rgb(0x787878);

// The bounds are fixed to the tile, so that tags or pictures that reach over its edge don't change
// the size by which it is scaled and laid out.
Handle<Group> newTile(Handle<Group> parent, float x, float y)
{
    const auto tile = newGroup(parent, x, y);
    tile->fixBounds(tileRect);
    return tile;
}

void addGloss(Handle<Group> tile)
{
    newImage(tile, gloss, 1, -7);
}

/// A picture that brings its own frame. False when there is no such file.
bool addFramed(Handle<Group> tile, const std::string& path)
{
    // Nothing is added on failure, not even the gloss, so the caller can try another picture on
    // the same tile.
    if (!tryImage(tile, path))
        return false;
    addGloss(tile);
    return true;
}

/// Those of the kinds that bring their own frame.
std::string framedPath(const AwardEntry& award)
{
    // Resources and items are found by id, but a servant's prop by `sub`, since its picture tells
    // what is raised and not whose it is. Other kinds give an empty path.
    switch (award.kind) {
    case AwardKind::resource: return fmt::format("assets/image/props/res/{}.png", award.id);
    case AwardKind::item: return fmt::format("assets/image/props/icon/{}.png", award.id);
    case AwardKind::servant: return fmt::format("assets/image/props/servant_prop/{}.png", award.sub);
    default: return {};
    }
}

std::string_view headFrame(const AwardEntry& award)
{
    return award.kind == AwardKind::wife ? "assets/image/awards/wife.png" : "assets/image/awards/servant.png";
}

bool isHead(const AwardEntry& award)
{
    // A servant award with id 0 names no servant, so it is drawn as a prop from its `sub` and not
    // as a portrait.
    return award.kind == AwardKind::wife || (award.kind == AwardKind::servant && award.id != 0);
}

// Tries the framed picture first and the item's table row after it. The result says whether the
// item is known: with a row it is true even if loadPropIcon reports no picture, and then the gloss
// is left out and createIcon adds no empty frame.
bool addProp(Handle<Group> tile, int propID)
{
    if (addFramed(tile, framedPath(AwardEntry::item(propID))))
        return true;
    const auto* prop = serverData().tables().find<PropRow>(propID);
    if (prop && loadPropIcon(tile, *prop).hasPicture)
        addGloss(tile);
    return prop != nullptr;
}

bool addHead(Handle<Group> tile, const AwardEntry& award)
{
    using namespace figures;
    const bool isWife = award.kind == AwardKind::wife;
    // The name is checked before anything is drawn, so that an unknown person leaves the tile bare
    // for createIcon's empty frame.
    if ((isWife ? getWifeName(award.id) : getServantName(award.id)).empty())
        return false;
    constexpr float side = iconSize - 8;
    newImage(tile, headFrame(award));
    const auto window = newContainer(tile, {side, side});
    const auto portrait = isWife ? wife::createFullHead(window, wife::Look::own(award.id))
                                 : servant::createHalfBody(window, servant::Look::own(award.id));
    // The portrait is scaled by its width alone: one twice as wide as the window gets 0.5. The
    // floor of 1 keeps a portrait with no width from dividing by zero. Hung by its top at the
    // window's upper edge, it shows the head first, and what is too tall runs out below.
    portrait->setScale(side / std::max(portrait->width(), 1.f));
    portrait->setAnchor(anchor::top);
    portrait->setY(-side / 2);
    addGloss(tile);
    // The rim comes last, so that it covers the edge of the portrait and of the gloss.
    newImage(tile, rim);
    return true;
}

// The award's id is an index into SkinIndexRow, not a skin: the row gives the skinID for the
// picture and the days for the tag. Zero days stand for an outfit that is kept for good.
bool addOutfit(Handle<Group> tile, int skinIndex)
{
    const auto* item = serverData().tables().find<SkinIndexRow>(skinIndex);
    if (!item)
        return false;
    newImage(tile, emptyFrame);
    figures::createOutfitPicture(tile, item->skinID, SkinPicture::icon)->setSize(tileRect.size());
    addGloss(tile);
    const bool isPermanent = item->expiredDays == 0;
    newImage(tile, isPermanent ? permanentTag : daysTag, -29, -29);
    // createAwardIcon finds this text by the name "days" to remove it at small sizes, so the two
    // names must stay the same.
    const auto days = ui::newStrokeText({.parent = tile,
                                         .name = "days",
                                         .text = isPermanent ? "∞" : fmt::format("{} дн.", item->expiredDays),
                                         .size = isPermanent ? 24.f : 15.f,
                                         .isBold = true,
                                         .fitWidth = 42,
                                         .x = -37,
                                         .y = -37});
    days->setRotation(-45);
    days->mayOverlap = true;
    return true;
}

// False has to mean that nothing was drawn, because createIcon then puts the empty frame on the
// same tile.
bool addPicture(Handle<Group> tile, const AwardEntry& award)
{
    switch (award.kind) {
    case AwardKind::resource: return addFramed(tile, framedPath(award));
    case AwardKind::item: return addProp(tile, award.id);
    case AwardKind::servant:
    case AwardKind::wife: return isHead(award) ? addHead(tile, award) : addFramed(tile, framedPath(award));
    case AwardKind::outfit: return addOutfit(tile, award.id);
    default: return false;
    }
}

/// A tile that names its servant, and has room for two lines of the name.
bool isNamed(const AwardEntry& award)
{
    return award.is(ServantSub::unlock);
}

/// What rises, above by how much. A tile has no room for more: the detail popup has the whole label.
std::string servantLabel(const AwardEntry& award)
{
    // A fruit found by its `sub` is labelled with the specialty and the total rise: a value of 2
    // and an amount of 3 give "+6" on the second line.
    if (const auto* fruit = ServantPropRow::byFormatNum(serverData().table<ServantPropRow>(), award.sub))
        return fmt::format("{}\n+{}", getSpecialtyName(static_cast<int>(fruit->specialtyID)),
                           numlib::YW(fruit->value * award.amount));
    std::string label = getFormatName(award);
    // The name alone may take two lines of the narrow plate, a word to a line.
    if (isNamed(award)) {
        // Each no-break space becomes a plain blank, where the text may wrap. The search goes on
        // from the place just changed, and as a plain blank doesn't match again, the loop ends.
        for (std::size_t at = label.find(numlib::noBreakSpace); at != std::string::npos;
             at = label.find(numlib::noBreakSpace, at))
            label.replace(at, numlib::noBreakSpace.size(), " ");
        return label;
    }
    // The `lv` kind keeps its amount on the label's line; the others put it on a second line.
    return fmt::format("{}{}{}", label, award.is(ServantSub::lv) ? " " : "\n", numlib::YW(award.amount));
}

} // namespace

std::string resIconPath(Resource resource)
{
    return fmt::format("assets/image/res/{}.png", static_cast<int>(resource));
}

// The tile is never left bare: whatever addPicture can't draw, the kind `none` included, shows the
// empty frame.
Handle<Group> createIcon(Handle<Group> parent, const AwardEntry& award, float x, float y)
{
    const auto tile = newTile(parent, x, y);
    if (!addPicture(tile, award))
        newImage(tile, emptyFrame);
    return tile;
}

// Lists what a tile of this award may need, with the empty frame and the gloss in every list,
// since the frame is also the fallback. A new picture in addHead, addOutfit or addProp has to be
// listed here too.
std::vector<std::string> iconPictures(const AwardEntry& award)
{
    std::vector<std::string> files{std::string(emptyFrame), std::string(gloss)};
    const auto add = [&](std::vector<std::string> more) { files.insert(files.end(), more.begin(), more.end()); };
    if (isHead(award)) {
        files.insert(files.end(), {std::string(headFrame(award)), std::string(rim)});
        add(award.kind == AwardKind::wife ? figures::wife::fullHeadPictures(figures::wife::Look::own(award.id))
                                          : figures::servant::halfBodyPictures(figures::servant::Look::own(award.id)));
    } else if (award.kind == AwardKind::outfit) {
        if (const auto* item = serverData().tables().find<SkinIndexRow>(award.id)) {
            files.emplace_back(item->expiredDays == 0 ? permanentTag : daysTag);
            add(figures::outfitPictureFiles(item->skinID, SkinPicture::icon));
        }
    } else if (std::string framed = framedPath(award); !framed.empty()) {
        // An item without a framed picture of its own shows the one downloaded for it.
        const auto* prop = award.kind == AwardKind::item && !pictures().find(framed)
                               ? serverData().tables().find<PropRow>(award.id)
                               : nullptr;
        // `prop` has to be settled before this line, because its lookup reads `framed`, which is
        // moved from here.
        files.push_back(std::move(framed));
        // The unframed picture is listed as well, since createAwardIcon draws resources with it in
        // place of the tile.
        if (award.kind == AwardKind::resource)
            files.push_back(resIconPath(static_cast<Resource>(award.id)));
        if (prop)
            add(propIconPictures(*prop));
    }
    if (award.kind == AwardKind::servant)
        files.emplace_back(servantNamePlate);
    return files;
}

std::vector<std::string> iconPictures(const Awards& awards)
{
    // Files shared by several awards are repeated, as the frame and the gloss are for each award;
    // nothing is sorted or dropped.
    std::vector<std::string> files;
    for (const AwardEntry& award : awards) {
        auto more = iconPictures(award);
        files.insert(files.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return files;
}

// Builds the icon first and then the amount and the glow over it. All parts are laid out at
// iconSize and the cell's scale brings them to options.size, so offsets here are in tile units. A
// cell of the kind `none` stops after the frame, with no text and no glow.
AwardCell::AwardCell(const AwardCellOptions& options) : icon(createIcon(this, options.award)), entry(options.award)
{
    fixBounds(tileRect);
    setScale(options.size / iconSize);
    if (entry.kind == AwardKind::none)
        return;
    if (options.showsAmount) {
        // A small cell gets larger letters, which its own scale takes back; but not a label of what rises, whose
        // words fill the tile's width at any size.
        constexpr float letters = 19;
        const bool isStatLabel = entry.kind == AwardKind::servant && !isNamed(entry) &&
                                 !ServantPropRow::byFormatNum(serverData().table<ServantPropRow>(), entry.sub);
        // At half of iconSize the ratio 2 is held to 1.5, so the letters are 28.5 in the tile and
        // 14.25 after the scale. A cell larger than iconSize keeps 19, as the ratio never goes
        // below 1.
        const float size = isStatLabel ? letters : letters * std::clamp(iconSize / options.size, 1.f, 1.5f);
        // A servant's name is centred at the bottom and wraps within the tile; every other label
        // hangs from the lower right corner and gets no wrapping width.
        txtNum = ui::newStrokeText({.parent = this,
                                    .name = "amount",
                                    .size = size,
                                    .isBold = true,
                                    .strokeColor = gColor::black,
                                    .offset = 2,
                                    .lineGap = -4,
                                    .fitWidth = iconSize - 12,
                                    .fitHeight = 2 * size,
                                    .width = isNamed(entry) ? iconSize - 12 : 0,
                                    .x = isNamed(entry) ? 0 : tileRect.right - 7,
                                    .y = tileRect.bottom - 4,
                                    .anchor = isNamed(entry) ? anchor::bottom : anchor::bottomRight});
        // The text is set before the plate below is made, because the plate takes its height from
        // it.
        setAmount(entry.amount);
        if (entry.kind == AwardKind::servant)
            newImageRect(icon, servantNamePlate, {iconSize - 8, txtNum->height() + 10}, 0, tileRect.bottom - 3)
                ->setAnchor(anchor::bottom);
    }
    setGlow(options.hasGlow);
}

// The entry takes the new amount even in a cell that shows no number, so award and label agree
// when there is one. A servant's label is built anew from the entry, which is why the entry is
// changed first. Amounts below zero turn to the warning colour; zero stays white.
void AwardCell::setAmount(Amount amount)
{
    entry.amount = amount;
    if (!txtNum)
        return;
    txtNum->setText(entry.kind == AwardKind::servant ? servantLabel(entry) : numlib::YW(amount));
    txtNum->setColor(amount < 0 ? gColor::warning : gColor::white);
}

// Replaces the award's own amount with what the player holds of it, so it suits cells that show a
// stock and not a reward.
void AwardCell::refresh()
{
    setAmount(heldNumber(entry));
}

void AwardCell::setGlow(bool isOn)
{
    // The old glow goes first, so that repeated calls leave one glow and not a pile of them.
    glow.remove();
    if (!isOn || entry.kind == AwardKind::none)
        return;
    glow = createEffectSprite({.parent = this, .name = "box_light", .time = glowTime, .loop = forever});
    // The new glow was added above the amount, so the number is lifted over it again.
    if (txtNum)
        txtNum->toFront();
}

// Darkens the icon alone, so the amount and the tick keep their colours. Claiming also puts the
// glow out; taking the claim back removes the tint and the tick, and the glow then waits for
// setGlow(true). An empty frame is tinted but gets no tick.
void AwardCell::setClaimed(bool isClaimed)
{
    tick.remove();
    icon->setTint(isClaimed ? claimedTint : gColor::white);
    if (!isClaimed || entry.kind == AwardKind::none)
        return;
    setGlow(false);
    tick = newImage(this, mark::check, 0, -6);
}

Handle<AwardCell> createIconWithNumNotTap(const AwardCellOptions& options)
{
    return ui::place<AwardCell>(options, options);
}

// Adds the press to a plain cell: it darkens while held, and on release it runs the caller's onTap
// or, without one, opens the detail popup. The award is asked of the cell at release, not stored
// when the cell is made.
Handle<AwardCell> createIconWithNum(const AwardCellOptions& options)
{
    const auto cell = createIconWithNumNotTap(options);
    const auto acknowledge = [] {
        gMusic().playEffect("button");
        stage().setKeyboardFocus({});
    };
    ui::trackPress(cell, {.onHover = [cell](bool isPressed) { cell->setTint(isPressed ? pressedTint : gColor::white); },
                          .onRelease =
                              [cell, acknowledge, onTap = options.onTap] {
                                  acknowledge();
                                  if (onTap)
                                      onTap();
                                  else
                                      createAwardDetail(cell->award());
                              }});
    // A disabled cell gets the sound and the loss of keyboard focus here; an enabled one leaves
    // both to onRelease, so that they don't come twice.
    cell->onTap([cell, acknowledge](Point) {
        if (!cell->isEnabled)
            acknowledge();
        return cell->isEnabled;
    });
    return cell;
}

// Gives a picture for use at any size: a resource without frame, a wife as a whole cell, other
// kinds as a tile. Servants are left out on purpose and, like a resource whose file is missing,
// become a text with the name, which has its own size of 30 and ignores `size`.
Handle<DisplayObject> createAwardIcon(Handle<Group> parent, const AwardEntry& award, float size)
{
    Handle<DisplayObject> icon;
    if (award.kind == AwardKind::resource)
        icon = tryImage(parent, resIconPath(static_cast<Resource>(award.id)));
    else if (award.kind == AwardKind::wife)
        icon = createIconWithNumNotTap({.parent = parent, .award = award});
    else if (award.kind != AwardKind::servant)
        icon = createIcon(parent, award);
    if (!icon)
        return ui::newStrokeText({.parent = parent, .text = getFormatName(award), .size = 30});
    // The longer side is brought to `size` and the shape is kept: a picture of 200 by 100 asked
    // for at 50 is scaled by 0.25.
    icon->setScale(size / std::max(icon->width(), icon->height()));
    // At a line's size the days on an outfit's tag are a blur, and the tag alone says what kind of outfit it is.
    constexpr float smallestWithDays = 80;
    if (const Group* tile = icon->asGroup(); tile && award.kind == AwardKind::outfit && size < smallestWithDays)
        if (const auto days = tile->find("days"))
            days.remove();
    return icon;
}

// Outfits and the two alliance values are read from their own places in the user model, so they
// must be caught before the general getCurNumber.
Amount heldNumber(const AwardEntry& award)
{
    if (award.kind == AwardKind::outfit)
        return userModel().skinPropNumber(award.id);
    if (award.is(Resource::allianceContribution))
        return userModel().alliance.contribution;
    if (award.is(Resource::allianceWealth))
        return userModel().alliance.wealth;
    return userModel().getCurNumber(award);
}

// The award is taken by value, so the caller's own entry keeps its amount.
AwardEntry asHeld(AwardEntry award)
{
    award.amount = heldNumber(award);
    return award;
}

// Gives an empty string for every kind but resources and items, so a caller can join it to other
// text without a test.
std::string getFormatProRessName(const AwardEntry& award)
{
    return award.kind == AwardKind::resource || award.kind == AwardKind::item ? getFormatName(award) : "";
}

} // namespace gUI
