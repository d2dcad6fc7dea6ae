// The thin bar across the stage that shows how far the downloads of picture packs have come.
#pragma once

#include "engine/display/group.hpp"
#include "net/downloadMod.hpp"

/// Hidden while it follows nothing. Several downloads share it equally.
class DownloadProgress : public Group {
public:
    DownloadProgress();

    /// Counts one more download, and gives the listener for it, which passes every event on to `next`.
    /// Neither runs once the bar has been removed.
    DownloadListener follow(DownloadListener next = {});
    /// From 0 to 1.
    double fraction() const;

private:
    void redraw();

    Handle<DisplayObject> fill;
    /// How far each download has come, since the bar was last hidden.
    std::vector<double> shares;
    int unfinished = 0;
};

namespace gUI {

/// Centred on the point.
Handle<DownloadProgress> createDownloadProgress(Handle<Group> parent, float x = 0, float y = 0);

} // namespace gUI
