// A scrolling list of any length whose rows exist only while they can be seen.
//
//     newTableView(page, {.area = {20, 200, 730, 1100}, .rowCount = count, .rowHeight = 74,
//                         .buildRow = [this](Handle<Group> row, int index) { addRankLine(row, ranks[index]); }});
#pragma once

#include "engine/lists/scrollView.hpp"

#include <map>

struct TableOptions {
    /// In the parent's coordinates. The view's origin is its top left corner.
    Rect area;
    int rowCount = 0;
    float rowHeight = 100;
    /// For rows that differ, in place of `rowHeight`. It is asked when a row is added, reloaded or refreshed.
    std::function<float(int index)> heightOf;
    /// Fills an empty row, whose origin is its top left corner, each time it comes into view. Indices start at 0.
    Callback<Handle<Group>, int> buildRow;
    /// The files that a row shows, for those of the rows near the window to be decoded before a scroll brings them in;
    /// the rows themselves are still built only when they show.
    std::function<std::vector<std::string>(int index)> picturesOf;

    // As in ScrollOptions.
    Padding padding;
    bool bounces = true;
    Callback<Point> onScroll;
    Callback<> onPulledPastStart;
    Callback<> onPulledPastEnd;
};

class TableView : public ScrollView {
public:
    /// It is empty until `reload`, so that its rows are built with the table already in its parent.
    explicit TableView(TableOptions options);

    int rowCount() const { return static_cast<int>(tops.size()) - 1; }
    /// Empty while the row is out of view.
    Handle<Group> row(int index) const;

    /// Builds the rows anew, keeping the position as far as the new length allows.
    void reload(int count);
    void reload() { reload(rowCount()); }
    /// An index beyond the rows does nothing, here and in `scrollToRow`.
    void refreshRow(int index);
    void appendRows(int count);
    /// The new rows take the first indices; what shows stays where it is.
    void prependRows(int count);
    void scrollToRow(int index, ItemScroll how = {.edge = ScrollEdge::start, .time = 0});

    void addPicturesSoonShown(std::vector<std::shared_ptr<const Picture>>& into) const override;

private:
    void windowChanged() override;
    /// Names the pictures of the rows not built that lie within half a window of it.
    void lookAhead(int first, int end);
    /// Measures and builds anew all of the `count` rows but the first `kept`.
    void rearrange(int kept, int count, int prepended = 0);
    void buildRow(int index);
    Rect rowArea(int index) const;

    std::function<float(int)> heightOf;
    Callback<Handle<Group>, int> fillRow;
    float sidePadding;
    /// Where each row begins, and where the last ends.
    std::vector<float> tops{0};
    std::map<int, Handle<Group>> built;
    std::function<std::vector<std::string>(int)> picturesOf;
    /// Of the rows near the window that are not built, by index.
    std::map<int, std::vector<std::shared_ptr<const Picture>>> soon;
    bool isRearranging = false;
};

Handle<TableView> newTableView(Handle<Group> parent, TableOptions options);
