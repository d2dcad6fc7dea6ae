/*
 * Registers the achievements screen under `map.archiveView`, along with its backdrop's path.
 */
#include "gamelib/navigation/features.hpp"
#include "scene/map/archive/archiveView.hpp"

void registerArchive(Features& features)
{
    features.screen<archive::ArchiveView>("map.archiveView", {}, {std::string(archive::ArchiveView::backdrop)});
}
