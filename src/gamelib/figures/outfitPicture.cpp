#include "gamelib/figures/outfitPicture.hpp"

#include "data/serverData.hpp"
#include "net/gFileCache.hpp"
#include "rules/tables/rows/skinBaseRow.hpp"

#include <fmt/format.h>

#include <array>

namespace figures {
namespace {

constexpr std::string_view placeholder = "assets/image/box/box7.png";
constexpr float iconBorder = 5;

/// Paths below "assets/image/", or in the pack; "{}" is the id of the outfit, or of its wearer.
struct Sources {
    std::string_view packaged, inPack, servant, wife;
};

/// By OutfitPicture.
constexpr std::array<Sources, 5> sources{{
    {"skin/head/{}.png", "head_{}.png", "servant/half/{}.png", "wives/head/{}.png"},
    {"skin/full/{}.png", "full_{}.png", "servant/full/{}.png", "wives/role/{}.png"},
    {"props/skinIcon/{}.png", "icon_{}.png", "box/box7.png", "box/box7.png"},
    {"skin/role_1/{}.png", "nocloth_{}.png", "wives/role_1/{}.png", "wives/role_1/{}.png"},
    {"otherRole/home/{}_skin.png", "home_{}.png", "otherRole/home/1.png", "otherRole/home/4.png"},
}};

std::string fill(std::string_view pattern, int id)
{
    return fmt::format(fmt::runtime(pattern), id);
}

} // namespace

Handle<Image> createOutfitPicture(Handle<Group> parent, int skinID, OutfitPicture kind)
{
    const Sources& source = sources[static_cast<std::size_t>(kind)];
    if (const auto image = tryImage(parent, "assets/image/" + fill(source.packaged, skinID)))
        return image;
    const Path downloaded = gFileCache().packFolder(PackKind::skin, skinID) / fill(source.inPack, skinID);
    if (const auto image = tryImage(parent, downloaded.string()))
        return image;

    const auto outfits = serverData().table<SkinBaseRow>();
    const SkinBaseRow* row = outfits.find(skinID);
    if (!row)
        return newImage(parent, placeholder);
    const auto own = row->skinType == SkinType::servant ? source.servant : source.wife;
    return imageOrPlaceholder(parent, "assets/image/" + fill(own, row->goalID));
}

Handle<Image> imageOrPlaceholder(Handle<Group> parent, std::string_view path)
{
    const auto image = tryImage(parent, path);
    return image ? image : newImage(parent, placeholder);
}

Handle<Group> createFramedIcon(Handle<Group> parent, std::string_view frame,
                               const std::function<Handle<Image>(Handle<Group>)>& addFigure)
{
    const auto icon = newGroup(parent);
    const Rect bounds = newImage(icon, frame)->localBounds();
    icon->fixBounds(bounds);
    const Size window = bounds.inset(iconBorder).size();
    const auto figure = addFigure(newContainer(icon, window));
    // A fifth larger than the window, so that the face fills it.
    figure->setScale(1.2f * window.height / std::max(figure->height(), 1.f));
    newImage(icon, "assets/image/props/light_mask.png", 1, -7);
    return icon;
}

} // namespace figures
