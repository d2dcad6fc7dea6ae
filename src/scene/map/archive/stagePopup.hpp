// The stages of one achievement: those to come first, each claimed in turn once the count has reached it.
#pragma once

#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "scene/map/archive/archiveViewModel.hpp"

namespace archive {

class StagePopup : public WindowPopup {
public:
    StagePopup(ArchiveViewModel& model, int achieveID);

private:
    void addStage(Handle<Group> row, int stage);

    ArchiveViewModel& model;
    const int achieveID;
    /// Fixed while the popup is open.
    const std::vector<int> stages;
    Handle<gUI::RowView> list;
};

} // namespace archive
