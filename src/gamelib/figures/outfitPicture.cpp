/*
 * Finds a picture for an outfit, with fallbacks when its file is missing, and builds small framed
 * portraits. The builders draw into a parent group, and each has a partner that only returns file
 * paths: `outfitPictureFiles` walks the same steps as `createOutfitPicture`, and the same holds
 * for the placeholder and framed icon pairs. A fallback added to a builder must therefore be added
 * to its partner too, or a list prepares the wrong files.
 */
#include "gamelib/figures/outfitPicture.hpp"

#include "data/serverData.hpp"
#include "rules/tables/rows/skinBaseRow.hpp"

#include <fmt/format.h>

#include <array>

namespace figures {
namespace {

constexpr std::string_view placeholder = "assets/image/box/box7.png";
constexpr float iconBorder = 5;
constexpr std::string_view iconGloss = "assets/image/props/light_mask.png";

/// By SkinPicture; "{}" is the outfit's id.
constexpr std::array packagedOutfits{"skin/head/{}.png", "skin/full/{}.png", "props/skinIcon/{}.png",
                                     "skin/role_1/{}.png", "otherRole/home/{}_skin.png"};

} // namespace

Handle<Image> createOutfitPicture(Handle<Group> parent, int skinID, SkinPicture kind)
{
    // Kinds count from 1 and the array from 0: kind 2 with outfit 7 gives
    // "assets/image/skin/full/7.png". A kind outside 1 to 5 makes `at` throw, and 0 does too,
    // since it wraps to a huge index.
    const auto pattern = fmt::runtime(packagedOutfits.at(static_cast<std::size_t>(kind) - 1));
    if (const auto image = tryImage(parent, "assets/image/" + fmt::format(pattern, skinID)))
        return image;
    // An id without a row in the skin table goes straight to the placeholder, so no downloaded
    // path is asked for it.
    if (!serverData().table<SkinBaseRow>().contains(skinID))
        return newImage(parent, placeholder);
    return imageOrPlaceholder(parent, gUI::skinPicturePath(skinID, kind));
}

std::vector<std::string> outfitPictureFiles(int skinID, SkinPicture kind)
{
    const auto pattern = fmt::runtime(packagedOutfits.at(static_cast<std::size_t>(kind) - 1));
    std::vector files{"assets/image/" + fmt::format(pattern, skinID)};
    if (serverData().table<SkinBaseRow>().contains(skinID))
        files.push_back(gUI::skinPicturePath(skinID, kind));
    files.emplace_back(placeholder);
    return files;
}

Handle<Image> imageOrPlaceholder(Handle<Group> parent, std::string_view path)
{
    const auto image = tryImage(parent, path);
    return image ? image : newImage(parent, placeholder);
}

std::vector<std::string> placeholderPictures(std::string path)
{
    return {std::move(path), std::string(placeholder)};
}

Handle<Group> createFramedIcon(Handle<Group> parent, std::string_view frame,
                               const std::function<Handle<Image>(Handle<Group>)>& addFigure)
{
    const auto icon = newGroup(parent);
    // The icon takes its bounds from the frame before the figure is added, so a tall figure does
    // not change the icon's size.
    const Rect bounds = newImage(icon, frame)->localBounds();
    icon->fixBounds(bounds);
    const Size window = bounds.inset(iconBorder).size();
    // The figure is scaled by height alone: in a window 100 high, a figure 240 high gets 1.2 * 100
    // / 240 = 0.5. The divisor is at least 1, so a figure without height causes no division by
    // zero.
    const auto figure = addFigure(newContainer(icon, window));
    // A fifth larger than the window, so that the face fills it.
    figure->setScale(1.2f * window.height / std::max(figure->height(), 1.f));
    newImage(icon, iconGloss, 1, -7);
    return icon;
}

std::vector<std::string> framedIconPictures(std::string_view frame, std::vector<std::string> figure)
{
    figure.insert(figure.end(), {std::string(frame), std::string(iconGloss)});
    return figure;
}

} // namespace figures
