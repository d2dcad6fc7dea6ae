/*
 * Chooses the picture files of wives and heirs and draws them. For a wife the skin id of her
 * `Look` decides: zero leads to a file named by her own id, anything else to the outfit's picture.
 * The functions that list files repeat the choice of the builders, so a change to one side must be
 * made on the other. The cut figures are full bodies, scaled and masked inside a smaller
 * container. For an heir the builder draws from the list itself.
 */
#include "gamelib/figures/familyFigure.hpp"

#include "gamelib/figures/outfitPicture.hpp"
#include "model/userModel.hpp"

#include <fmt/format.h>

namespace figures::wife {
namespace {

constexpr std::string_view headIconFrame = "assets/image/box/box167.png";

std::string pathOf(std::string_view folder, int wifeID)
{
    return fmt::format("assets/image/wives/{}/{}.png", folder, wifeID);
}

// `folder` serves the classic look and `kind` the outfit, so callers must pass two that mean the
// same picture.
Handle<Image> picture(Handle<Group> parent, const Look& look, std::string_view folder, SkinPicture kind)
{
    return look.skinID ? createOutfitPicture(parent, look.skinID, kind)
                       : imageOrPlaceholder(parent, pathOf(folder, look.wifeID));
}

// `scale` is for the figure and `maskScale` for the mask over it; the mask's picture and offset
// are the same for every cut.
struct Cut {
    Size window;
    Point position;
    Point scale;
    Point maskScale;
};

Handle<Group> cutFigure(Handle<Group> parent, const Look& look, const Cut& cut)
{
    const auto window = newContainer(parent, cut.window);
    const auto figure = createFullBody(window, look);
    figure->setPosition(cut.position);
    figure->setScale(cut.scale.x, cut.scale.y);
    figure->setMask({.picture = pictures().get("assets/image/wives/position/other/2.jpg"),
                     .position = {0, -85},
                     .scale = cut.maskScale});
    return window;
}

} // namespace

Look::Look(const Wife& wife) : Look(wife.wifeID, wife.skinID) {}

Look Look::own(int wifeID)
{
    const auto found = userModel().wives.find(wifeID);
    // An id that the player lacks gives the one-argument `Look`, whose skin is 0.
    return found == userModel().wives.end() ? Look(wifeID) : Look(found->second);
}

Handle<Image> createFullBody(Handle<Group> parent, const Look& look)
{
    return picture(parent, look, "role", SkinPicture::full);
}

Handle<Image> createFullStripBody(Handle<Group> parent, const Look& look)
{
    return picture(parent, look, "role_1", SkinPicture::nocloth);
}

Handle<Image> createFullHead(Handle<Group> parent, const Look& look)
{
    return picture(parent, look, "head", SkinPicture::head);
}

// Uses the same folder and kind as `createFullBody`; otherwise the list would name files that are
// not drawn.
std::vector<std::string> fullBodyPictures(const Look& look)
{
    return look.skinID ? outfitPictureFiles(look.skinID, SkinPicture::full)
                       : placeholderPictures(pathOf("role", look.wifeID));
}

std::vector<std::string> fullHeadPictures(const Look& look)
{
    return look.skinID ? outfitPictureFiles(look.skinID, SkinPicture::head)
                       : placeholderPictures(pathOf("head", look.wifeID));
}

std::vector<std::string> headIconPictures(int wifeID)
{
    return framedIconPictures(headIconFrame, fullHeadPictures(Look::own(wifeID)));
}

Handle<Group> createHeadIcon(Handle<Group> parent, int wifeID)
{
    // Only the id is captured: the wife's outfit is looked up when the callback draws the head.
    return createFramedIcon(parent, headIconFrame,
                            [=](Handle<Group> window) { return createFullHead(window, Look::own(wifeID)); });
}

Handle<Group> createCutHead(Handle<Group> parent, const Look& look)
{
    // The body of 640 by 940 becomes 512 by 752 at this scale, larger than its window both ways.
    return cutFigure(parent, look,
                     {.window = {360, 600}, .position = {3, 110}, .scale = {0.8f, 0.8f}, .maskScale = {1.55f, 1.32f}});
}

Handle<Group> createCutHeadTwo(Handle<Group> parent, const Look& look)
{
    return cutFigure(parent, look,
                     {.window = {240, 350}, .position = {0, 52}, .scale = {0.5f, 0.5f}, .maskScale = {1.55f, 1.35f}});
}

std::string nameImgPath(int wifeID)
{
    return pathOf("name", wifeID);
}

Handle<Image> createNameImg(Handle<Group> parent, int wifeID)
{
    return newImage(parent, nameImgPath(wifeID));
}

} // namespace figures::wife

std::vector<std::string> figures::childBodyPictures(const Child& child)
{
    constexpr int firstWalkingLevel = 5;
    // A named child of level 4 is still a baby, and so is one of level 9 without a name. An adult
    // skips both tests, named or not.
    if (!child.isAdult && (child.nickName.empty() || child.lv < firstWalkingLevel))
        return {"assets/image/wives/child/baby/1.png"};
    // An adult goes by `identityID` and a minor by `imageID`: an adult boy of identity 3 gives
    // "adult/boy/3.png", then "adult/boy/1.png".
    const std::string folder = fmt::format("assets/image/wives/child/{}/{}", child.isAdult ? "adult" : "minor",
                                           child.sex == Sex::boy ? "boy" : "girl");
    // The first picture of the folder stands in for a missing one.
    return {fmt::format("{}/{}.png", folder, child.isAdult ? child.identityID : child.imageID), folder + "/1.png"};
}

Handle<Image> figures::createChildBody(Handle<Group> parent, const Child& child)
{
    const auto files = childBodyPictures(child);
    // The list always has an entry, so `front` and `back` are valid; for a baby both are the same
    // file.
    const auto image = tryImage(parent, files.front());
    return image ? image : newImage(parent, files.back());
}
