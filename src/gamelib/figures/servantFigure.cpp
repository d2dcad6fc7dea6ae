/*
 * Draws servants as cards, heads, half and full bodies from a `Look`, which holds the servant's
 * id, outfit, title and level. A nonzero outfit id sends the body pictures to the shared outfit
 * fallbacks, and 0 selects the classic picture by servant id. Cards and heads share `addPortrait`,
 * and the path lists are put together from the same parts, so a picture added to a builder must be
 * added to its list as well.
 */
#include "gamelib/figures/servantFigure.hpp"

#include "gamelib/figures/outfitPicture.hpp"
#include "model/userModel.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace figures::servant {
namespace {

constexpr Point levelPlace{-60, -113};
constexpr std::string_view levelPlate = "assets/image/bg/bg288.png";
constexpr float nameY = 99;

std::string pathOf(std::string_view folder, int id)
{
    return fmt::format("assets/image/servant/{}/{}.png", folder, id);
}

void addPortrait(Handle<Group> card, const Look& look)
{
    // The backdrop is added first so that the servant stands in front of it. It depends on the
    // title, not on the servant.
    newImage(card, pathOf("cardBg", look.honorID), 0, -4);
    createHalfBody(card, look);
}

std::string_view folderOfSet(int setTag)
{
    // Sets 26 and 27 share a folder. An unlisted set reads the plain full figures.
    switch (setTag) {
    case 10: return "scene/liangShan/image9";
    case 25: return "scene/servantSanguo/image9";
    case 28: return "scene/servantSuitang/image9";
    case 26:
    case 27: return "scene/servantSuitang/one";
    default: return "servant/full";
    }
}

} // namespace

Look::Look(const Servant& servant) : Look(servant.servantID, servant.skinID, servant.honorID, servant.lv) {}

Look Look::own(int servantID)
{
    // A servant the player lacks gets the defaults of `Look`: no outfit, title 1 and level 1.
    const auto found = userModel().servants.find(servantID);
    return found == userModel().servants.end() ? Look(servantID) : Look(found->second);
}

Handle<Card> newCardImg(Handle<Group> parent, const Look& look)
{
    // Parts are added from back to front: portrait, level plate, level text, name plate, name. The
    // card keeps handles to the last four, so that a caller can change them later.
    const auto card = parent->add<Card>();
    addPortrait(card, look);
    card->imgLvBg = newImage(card, levelPlate, levelPlace.x, levelPlace.y);
    card->txtLv = ui::newStrokeText({.parent = card,
                                     .text = fmt::format("ур. {}", look.lv),
                                     .size = 20,
                                     .color = gColor::white,
                                     .strokeColor = Color::rgb(0x3b3b3b),
                                     .x = levelPlace.x,
                                     .y = levelPlace.y});
    card->namePlate = newImage(card, pathOf("nameBg", look.honorID), 0, nameY);
    // `createImageName` returns a group even when the name picture is missing, so the position and
    // scale below still have something to act on.
    card->imgName = createImageName(card, look.servantID, "name");
    card->imgName->setY(nameY);
    card->imgName->setScale(1.1f);
    return card;
}

std::vector<std::string> cardPictures(const Look& look)
{
    // The portrait may have several candidate files, as its fallback depends on what exists, so
    // the whole list is appended.
    std::vector files{pathOf("cardBg", look.honorID), std::string(levelPlate), pathOf("nameBg", look.honorID),
                      pathOf("name", look.servantID)};
    const auto portrait = halfBodyPictures(look);
    files.insert(files.end(), portrait.begin(), portrait.end());
    return files;
}

Handle<Group> createHead(Handle<Group> parent, const Look& look)
{
    const auto head = newGroup(parent);
    // The scale sits on the inner group. The outer one stays at 1, so a caller can scale the small
    // head without undoing the 0.7.
    createHead2(head, look)->setScale(0.7f);
    return head;
}

Handle<Group> createHead2(Handle<Group> parent, const Look& look)
{
    const auto head = newGroup(parent);
    addPortrait(head, look);
    return head;
}

std::vector<std::string> headPictures(const Look& look)
{
    auto files = halfBodyPictures(look);
    files.push_back(pathOf("cardBg", look.honorID));
    return files;
}

Handle<Group> createHeadIcon(Handle<Group> parent, int servantID)
{
    // The id is captured by value, and the look is read from the user model when the icon calls
    // the function to draw its figure.
    return createFramedIcon(parent, "assets/image/box/box166.png",
                            [=](Handle<Group> window) { return createHalfBody(window, Look::own(servantID)); });
}

Handle<Image> createHalfBody(Handle<Group> parent, const Look& look)
{
    // Keep this choice the same as in `halfBodyPictures`, which lists the files for it.
    return look.skinID ? createOutfitPicture(parent, look.skinID, SkinPicture::head)
                       : imageOrPlaceholder(parent, pathOf("half", look.servantID));
}

std::vector<std::string> halfBodyPictures(const Look& look)
{
    return look.skinID ? outfitPictureFiles(look.skinID, SkinPicture::head)
                       : placeholderPictures(pathOf("half", look.servantID));
}

Handle<Image> createFullBody(Handle<Group> parent, const Look& look)
{
    return look.skinID ? createOutfitPicture(parent, look.skinID, SkinPicture::full)
                       : imageOrPlaceholder(parent, pathOf("full", look.servantID));
}

std::vector<std::string> fullBodyPictures(const Look& look)
{
    return look.skinID ? outfitPictureFiles(look.skinID, SkinPicture::full)
                       : placeholderPictures(pathOf("full", look.servantID));
}

Handle<Image> createSetFigure(Handle<Group> parent, int servantID, int setTag)
{
    // For an unlisted set this already tries the classic full figure, so if it is missing the
    // fallback ends at the placeholder.
    const auto themed = tryImage(parent, fmt::format("assets/image/{}/{}.png", folderOfSet(setTag), servantID));
    // The bare id converts to a `Look` without an outfit, so the fallback shows the classic figure
    // even when the player's servant is dressed.
    return themed ? themed : createFullBody(parent, servantID);
}

Handle<Group> createImageName(Handle<Group> parent, int servantID, std::string_view folder)
{
    const auto group = newGroup(parent);
    tryImage(group, pathOf(folder, servantID));
    return group;
}

Handle<Group> createImageInfo(Handle<Group> parent, int servantID)
{
    return createImageName(parent, servantID, "info");
}

Handle<Image> createHonorBadge(Handle<Group> parent, int honorID)
{
    return newImage(parent, fmt::format("assets/image/servant/honor/{}.png", honorID));
}

} // namespace figures::servant
