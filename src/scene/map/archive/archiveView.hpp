// The achievements screen: two achievements to a row, each with its progress ring; a tap opens its stages.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "scene/map/archive/archiveViewModel.hpp"

namespace archive {

class ArchiveView : public ViewOf<ArchiveViewModel> {
    void create() override;

    void addCell(Handle<Group> row, int achieveID, float x);
    void refreshContent() { list->reload(); }

    Handle<gUI::RowView> list;
};

} // namespace archive
