// The invitation picture: composed, saved as "share.jpg", shown as a preview and handed to the phone.
#pragma once

#include "gamelib/share/shareView.hpp"
#include "util/files.hpp"

namespace share {

/// The channel's downloaded pictures. Without the first two, the occasion's default picture is used.
struct Layers {
    Path background;
    Path qrCode;
    Path overlay;
    /// The occasion's own picture, in place of the first two.
    std::string ownPicture;
};

/// The preview is named "sharePreview".
void sharePicture(const Layers& layers, Callback<> onComplete);

} // namespace share
