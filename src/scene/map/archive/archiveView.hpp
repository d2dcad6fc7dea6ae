// The achievements screen: two achievements to a row, each with its progress ring; a tap opens its stages.
#pragma once

#include "gamelib/navigation/view.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "scene/map/archive/archiveViewModel.hpp"

namespace archive {

class ArchiveView : public ViewOf<ArchiveViewModel> {
public:
    /// Drawn by its first frame, whatever it shows; it begins decoding at the request.
    static constexpr std::string_view backdrop = "assets/image/archive/bg.jpg";

private:
    void create() override;

    void addCell(Handle<Group> row, int achieveID, float x);
    void refreshContent() { list->reload(); }

    Handle<gUI::RowView> list;
};

} // namespace archive
