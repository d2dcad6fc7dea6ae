// The picture of a servant or a wife in a given look, with the fallbacks that all their portraits share.
#pragma once

#include "gamelib/figures/downloadedPictures.hpp"

namespace figures {

/// From the package, else from the outfit's downloaded pack, else the wearer's own picture, else the empty frame.
Handle<Image> createOutfitPicture(Handle<Group> parent, int skinID, SkinPicture kind);

/// The files that `createOutfitPicture` may show, in its order, for a list to ready them before it builds the picture.
std::vector<std::string> outfitPictureFiles(int skinID, SkinPicture kind);

/// The empty frame stands in for a missing file.
Handle<Image> imageOrPlaceholder(Handle<Group> parent, std::string_view path);
/// The files that `imageOrPlaceholder` may show.
std::vector<std::string> placeholderPictures(std::string path);

/// A small portrait: `frame`, what `addFigure` draws cut to fit it, and a gloss.
Handle<Group> createFramedIcon(Handle<Group> parent, std::string_view frame,
                               const std::function<Handle<Image>(Handle<Group>)>& addFigure);
/// Those of `createFramedIcon`, given those of its figure.
std::vector<std::string> framedIconPictures(std::string_view frame, std::vector<std::string> figure);

} // namespace figures
