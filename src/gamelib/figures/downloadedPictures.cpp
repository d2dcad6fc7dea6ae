/*
 * Draws cached pictures and starts a download when the cached one is absent or out of date. Both
 * icon loaders go through one routine, which draws what there is, adds a spinner and draws again
 * on the last download event; they differ in the fallback that they hand it. Outfit pictures take
 * another path: a file is looked for in the outfit's pack, and the table row of the outfit is
 * consulted only when that fails.
 */
#include "gamelib/figures/downloadedPictures.hpp"

#include "data/serverData.hpp"
#include "gamelib/figures/figureSheets.hpp"
#include "gamelib/widgets/marks.hpp"
#include "model/userModel.hpp"
#include "net/gFileCache.hpp"
#include "rules/tables/rows/multiClothRow.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "rules/tables/rows/skinBaseRow.hpp"

#include <fmt/format.h>

namespace {

constexpr const char* placeholder = "assets/image/box/box7.png";
constexpr Size propIconSize{115, 115};
constexpr int robeClothType = 1;

/// By SkinPicture.
constexpr std::array skinFilePrefixes = {"head", "full", "icon", "nocloth", "home"};

/// False when it shows the fallback and nothing is on its way.
bool fillIcon(Handle<Group> group, IconKind kind, const RemoteAsset& icon, const Callback<>& showFallback)
{
    // Captures by copy, because the download event runs it after this function has returned. It
    // empties the group first, so the second run also takes away the spinner and the former
    // picture.
    const auto showCached = [=] {
        group->removeChildren();
        const Path file = gFileCache().findIcon(kind, icon).file;
        // A cached file that cannot be shown counts as a miss, just like an empty path.
        const bool isShown = !file.empty() && tryImage(group, file.string());
        if (!isShown)
            showFallback();
        return isShown;
    };
    const bool isShown = showCached();
    // An outdated picture that has an address goes on to the download, and stays on view under the
    // spinner meanwhile.
    if ((isShown && gFileCache().findIcon(kind, icon).isCurrent) || icon.url.empty())
        return isShown;

    // Added only after `showCached`, which would have removed it.
    gUI::createSpinner(group)->setName("loading");
    gFileCache().loadIcon(kind, icon, group->whileShown([showCached](const DownloadEvent& event) {
        if (event.isLast())
            showCached();
    }));
    return true;
}

// A wife's outfit with goal 12 gives "wives/head/12.png" for the head. `icon` has no counterpart
// without the outfit, so it ends at the placeholder.
std::string wearerPicture(const SkinBaseRow& skin, SkinPicture kind)
{
    const bool isWife = skin.skinType == SkinType::wife;
    switch (kind) {
    case SkinPicture::head:
        return fmt::format("assets/image/{}/{}.png", isWife ? "wives/head" : "servant/half", skin.goalID);
    case SkinPicture::full:
        return fmt::format("assets/image/{}/{}.png", isWife ? "wives/role" : "servant/full", skin.goalID);
    case SkinPicture::nocloth: return fmt::format("assets/image/wives/role_1/{}.png", skin.goalID);
    case SkinPicture::home: return isWife ? "assets/image/otherRole/home/4.png" : "assets/image/otherRole/home/1.png";
    case SkinPicture::icon: break;
    }
    return placeholder;
}

} // namespace

namespace gUI {

PropIcon loadPropIcon(Handle<Group> parent, const PropRow& prop)
{
    const auto container = newContainer(parent, propIconSize);
    const RemoteAsset icon{.id = prop.propID, .version = prop.propVer, .url = prop.propUrl};
    return {.container = container,
            .hasPicture = fillIcon(container, IconKind::prop, icon, [container] { newImage(container, placeholder); })};
}

std::vector<std::string> propIconPictures(const PropRow& prop)
{
    const Path file = gFileCache().findIcon(IconKind::prop, {.id = prop.propID, .version = prop.propVer}).file;
    return file.empty() ? std::vector<std::string>{placeholder} : std::vector{file.string(), std::string(placeholder)};
}

Handle<Group> loadClothIcon(Handle<Group> parent, int clothID)
{
    const MultiClothRow& cloth = serverData().tables().row<MultiClothRow>(clothID);
    const auto group = newGroup(parent);
    const RemoteAsset icon{.id = clothID, .version = cloth.clothVer, .url = cloth.clothUrl};
    // Runs again if the download leaves nothing to show, and then reads the office level of that
    // moment.
    fillIcon(group, IconKind::cloth, icon, [group, isRobe = cloth.clothType == robeClothType] {
        newImage(group, isRobe ? FigureSheet::userOffice : FigureSheet::userHead, isRobe ? userModel().officeLV : 1);
    });
    return group;
}

std::string skinPicturePath(int skinID, SkinPicture kind)
{
    // The enumeration starts at 1 and the array at 0: `full` is 2 and takes entry 1, so outfit 30
    // gives "full_30.png". A new kind needs its prefix at the same place, or `at` throws.
    const std::string name = fmt::format("{}_{}.png", skinFilePrefixes.at(static_cast<std::size_t>(kind) - 1), skinID);
    std::string path = (gFileCache().packFolder(PackKind::skin, skinID) / name).string();
    return pictures().find(path) ? path : wearerPicture(serverData().tables().row<SkinBaseRow>(skinID), kind);
}

} // namespace gUI
