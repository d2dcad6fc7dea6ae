/*
 * Assembles a player's body, round head, title and VIP badge from a `PlayerLook` or plain ids.
 * `createBody` chooses the robe and the face from packed sheets or downloaded clothing, and
 * `createHead` shrinks that body and masks it down to the face. Titles come before office stamps
 * and VIP badges wherever both could appear, and an empty handle from `titlePicture` is the signal
 * to fall back. The functions that return paths repeat the choices of their builders and must
 * change along with them.
 */
#include "gamelib/figures/playerFigure.hpp"

#include "data/serverData.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/figures/downloadedPictures.hpp"
#include "gamelib/figures/figureSheets.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "model/userModel.hpp"
#include "rules/honors.hpp"
#include "rules/tables/rows/multiClothRow.hpp"

#include <fmt/format.h>

namespace figures {
namespace {

constexpr Size headSize{150, 150};
// Robe ids from this one on are frames of `userHonor1`, lower ones of `userHonor`: 798 is in the
// first sheet, 799 in the second.
constexpr int firstOfSecondHonorSheet = 799;
// Faces above this id get a different cut in `createHead`.
constexpr int lastMaleFace = 1000;
// Badges above this level also get a skeleton animation on top of the picture.
constexpr int highestPlainVip = 13;

/// Where the body stands in a head icon, and the mask on the body.
struct HeadCut {
    Point body;
    Point mask;
    float scale = 0.9f;
};

/// The sovereigns' robes come with a head of their own, and so with their own cut.
std::optional<HeadCut> sovereignCut(int honorID)
{
    // The result serves two purposes: it positions the head icon, and in `createBody` its mere
    // presence means that no separate head is drawn. A new robe with its own head needs a case
    // here, or a second head appears over it.
    switch (honorID) {
    case 633: return HeadCut{{-5, 225}, {6, -232}};
    case 634: return HeadCut{{-9, 244}, {10, -246}};
    case 635: return HeadCut{{-8, 230}, {9, -234}};
    default: return std::nullopt;
    }
}

Handle<Image> addFrameOrFirst(Handle<Group> parent, FigureSheet sheet, int id)
{
    // A frame without a picture means the sheet lacks this id, so frame 1 is drawn instead.
    return gUI::newImage(parent, sheet, gUI::figureFrame(sheet, id).picture ? id : 1);
}

bool isDownloadable(int id)
{
    // The table is asked for the id only after `has` confirms that the table is there.
    return serverData().has(MultiClothRow::table) && serverData().table<MultiClothRow>().contains(id);
}

Handle<DisplayObject> addRobe(Handle<Group> body, const PlayerLook& look)
{
    // The order decides the robe: no cloth for the worn title means the office robe, a row in the
    // cloth table means a downloaded one, and the rest come from the packed honor sheets.
    const int clothID = getClothID(serverData().tables(), look.honorID);
    if (clothID <= 0)
        return addFrameOrFirst(body, FigureSheet::userOffice, look.officeLV);
    if (isDownloadable(clothID))
        return gUI::loadClothIcon(body, clothID);
    return gUI::newImage(body, clothID >= firstOfSecondHonorSheet ? FigureSheet::userHonor1 : FigureSheet::userHonor,
                         clothID);
}

Handle<DisplayObject> addHead(Handle<Group> body, int figureID)
{
    if (isDownloadable(figureID))
        return gUI::loadClothIcon(body, figureID);
    return addFrameOrFirst(body, FigureSheet::userHead, figureID);
}

std::string titlePath(std::string_view folder, int honorID)
{
    return fmt::format("assets/image/user/{}/{}.png", folder, honorID);
}

Handle<Group> titlePicture(Handle<Group> parent, std::string_view folder, int honorID)
{
    // Only the titles have pictures: robes and every other worn id have none.
    if (!isHonor(honorID))
        return {};
    const auto group = newGroup(parent);
    newImage(group, titlePath(folder, honorID));
    return group;
}

/// Another player's level comes as the server sends it.
int badgedVip(int vipLV)
{
    constexpr int highestBadge = 16;
    // Keeps the level within 0 to 16, so that a level of 20 uses badge 16 and a negative one badge
    // 0.
    return std::clamp(vipLV, 0, highestBadge);
}

} // namespace

PlayerLook ownLook()
{
    return {.figureID = userModel().figureID, .officeLV = userModel().officeLV, .honorID = userModel().honorID};
}

Handle<Group> createBody(Handle<Group> parent, const PlayerLook& look)
{
    const auto body = newGroup(parent);
    addRobe(body, look)->setName("robe");
    // The face goes on after the robe and so lies over it.
    if (!sovereignCut(look.honorID))
        addHead(body, look.figureID)->setName("head");
    return body;
}

Handle<Group> createFullBody(Handle<Group> parent, int figureID, int robe)
{
    const auto body = newGroup(parent);
    // Here `robe` is a frame number of the office sheet, so worn titles and downloaded clothing
    // play no part.
    addFrameOrFirst(body, FigureSheet::userOffice, robe)->setName("robe");
    addFrameOrFirst(body, FigureSheet::userHead, figureID)->setName("head");
    return body;
}

Handle<Group> createHead(Handle<Group> parent, const PlayerLook& look)
{
    // A sovereign robe decides the cut before the face does. Otherwise face 1001 stands at y 217
    // with scale 0.9, while face 1000 stands at y 232 at full size.
    const HeadCut cut =
        sovereignCut(look.honorID)
            .value_or(look.figureID > lastMaleFace ? HeadCut{{-7, 217}, {8, -222}} : HeadCut{{-7, 232}, {8, -222}, 1});
    const auto icon = newContainer(parent, headSize);
    newTouchArea(icon, Rect::around({}, headSize));
    const auto body = createBody(icon, look);
    body->setPosition(cut.body);
    body->setScale(cut.scale);
    // The mask's position is given on the body, so it moves and scales with it; changing
    // `cut.body` or `cut.scale` alone shifts the visible circle within the icon.
    body->setMask({.picture = pictures().get("assets/image/other/mask4.jpg"), .position = cut.mask});
    return icon;
}

Handle<Image> createOfficeNameImg(Handle<Group> parent, int officeLV)
{
    return newImage(parent, fmt::format("assets/image/office/name/{}.png", officeLV));
}

Handle<Group> createOfficeStamp(Handle<Group> parent, int officeLV)
{
    const auto stamp = newGroup(parent);
    newImage(stamp, "assets/image/bg/bg52.png");
    // An office without a name picture leaves the stamp with its background alone.
    tryImage(stamp, fmt::format("assets/image/office/name1/{}.png", officeLV));
    return stamp;
}

Handle<Group> createOfficeOrTitel(Handle<Group> parent, int officeLV, int honorID)
{
    const auto title = titlePicture(parent, "palace/title", honorID);
    return title ? title : createOfficeStamp(parent, officeLV);
}

Handle<Group> createHonorImg(Handle<Group> parent, int honorID)
{
    return titlePicture(parent, "title", honorID);
}

std::vector<std::string> honorImgPictures(int honorID)
{
    return isHonor(honorID) ? std::vector{titlePath("title", honorID)} : std::vector<std::string>{};
}

std::string vipBadgePath(int vipLV)
{
    return fmt::format("assets/image/vip/vip{}.png", badgedVip(vipLV));
}

Handle<Group> createVipImg(Handle<Group> parent, int vipLV)
{
    // Clamped before the comparison below, so the badge and the skeleton use the same level: 20
    // becomes badge 16 with "lightVIP/16".
    vipLV = badgedVip(vipLV);
    const auto badge = newGroup(parent);
    // The bounds are taken from the badge picture before the sparkles are added, so the animation
    // does not widen the badge in a layout.
    badge->fixBounds(newImage(badge, vipBadgePath(vipLV))->localBounds());
    if (vipLV > highestPlainVip)
        gUI::newSkeletonRole({.parent = badge, .skeletonName = fmt::format("lightVIP/{}", vipLV)});
    return badge;
}

Handle<Group> createVipOrHonrImg(Handle<Group> parent, int vipLV, int honorID)
{
    if (const auto title = createHonorImg(parent, honorID))
        return title;
    // Level 0 gives nothing here, although `createVipImg` called directly would draw a badge for
    // it.
    if (vipLV <= 0)
        return {};
    const auto badge = createVipImg(parent, vipLV);
    badge->setScale(0.8f);
    return badge;
}

std::vector<std::string> vipOrHonorPictures(int vipLV, int honorID)
{
    // Same order as in `createVipOrHonrImg`: the title first, then a level above 0.
    if (isHonor(honorID))
        return honorImgPictures(honorID);
    return vipLV <= 0 ? std::vector<std::string>{} : std::vector{vipBadgePath(vipLV)};
}

} // namespace figures
