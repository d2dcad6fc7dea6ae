// A scrolling list of rows, of one height unless told otherwise, with a notice for when it has none.
#pragma once

#include "engine/lists/scrollView.hpp"

#include <functional>

namespace gUI {

struct RowViewOptions {
    Handle<Group> parent;
    std::string name = "list";
    /// Shown while there are no rows.
    std::string text;
    /// The list lies over a busy picture rather than a plain panel: its notice stands on a dark plate.
    bool isOverPicture = false;
    /// In the parent: a frame's or a window's `area`, or a part of it.
    Rect area;
    int rowNum = 0;
    /// With the gap to the next row.
    float rowHeight = 120;
    /// When rows differ in height: that of each, in place of `rowHeight`. Not for a table view.
    std::function<float(int)> heightOf;
    /// For long lists: only the rows in view exist, and one that comes back is built again.
    bool isTableView = false;
    /// Otherwise the rows may be built this many at a time, a batch every 10 ms; 0 is all at once.
    int delayRow = 0;
    float topPadding = 0, bottomPadding = 0;
    /// A tap on the list goes on to what holds it. Not for a table view.
    bool passesTaps = false;
    /// Fills an empty row, whose origin is its middle. Indices start at 0.
    Callback<Handle<Group>, int> createItemFunc;
    /// For a table view: the files that a row shows, readied before a scroll brings the row in.
    std::function<std::vector<std::string>(int index)> picturesOf;
    /// After the last batch of a list with `delayRow`.
    Callback<> onComplete;
};

class RowView : public Group {
public:
    explicit RowView(RowViewOptions options);

    /// Builds the rows anew, keeping the position as far as the new length allows.
    void reload(int rowNum);
    void reload() { reload(options.rowNum); }
    void refreshRow(int index);
    /// Empty while that row is not built.
    Handle<Group> row(int index) const;
    void scrollToRow(int index, Millis time = 0);

    Handle<ScrollView> view;

private:
    void buildRow(Handle<Group> holder, int index, float top);
    float heightOf(int index) const { return options.heightOf ? options.heightOf(index) : options.rowHeight; }

    RowViewOptions options;
    /// Where each row begins, and past the last row the list's end.
    std::vector<float> tops;
    std::vector<Handle<Group>> rows;
    Handle<Group> notice;
};
Handle<RowView> createRowView(const RowViewOptions& options);

} // namespace gUI
