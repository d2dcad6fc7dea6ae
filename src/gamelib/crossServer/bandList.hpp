// The scrolling list of what a ranking pays: a box for each band, with its places above its awards.
#pragma once

#include "engine/display/group.hpp"
#include "rules/tables/rows/multiAreaRows.hpp"

#include <array>

namespace multiUI {

enum class BandHeadings {
    /// The winner, then the loser.
    duel,
    /// A medal for one of the first three bands that holds a single place.
    servers,
    /// A medal for each of the first three bands, and a range for every other.
    players,
};

struct BandListOptions {
    Handle<Group> parent;
    Rect area;
    RankBands rankDetail;
    BandHeadings headings = BandHeadings::players;
    /// Every award glows, not only those of the first band.
    bool glowsAll = false;
    /// A second list under each band's own, band by band, with a caption over each of the two.
    std::vector<Awards> secondAwards;
    std::array<std::string, 2> captions;
};

/// "bands", with the boxes "band1", "band2" and so on.
Handle<Group> createBandList(const BandListOptions& options);

} // namespace multiUI
