// Sharing an invitation picture through the phone: the line that offers it, and the way from there to the report.
#pragma once

#include "engine/display/group.hpp"

/// The ids of a channel's share pictures: the background of each occasion, and what lies over them all.
enum class ShareID { promotion = 1, birth, wedding, cityMap, overlay, qrCode };

namespace gUI {

struct ShareOptions {
    Handle<Group> parent;
    ShareID shareID = ShareID::promotion;
    float x = 0, y = 0;
    /// The birth's own picture, when no channel gives one, says whether a son or a daughter was born.
    bool isDaughter = false;
    /// Once the server has heard of a successful share. The screen may be gone by then: wrap it in `whileShown`.
    Callback<> onComplete;
};

/// The invitation line, named "share" and about 690 by 90; an empty group while share gifts are off. The city map's
/// occasion has no line, needs no parent and starts at once.
Handle<Group> createShareView(const ShareOptions& options);

} // namespace gUI
