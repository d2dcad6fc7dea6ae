// A list that asks for its next page when the player scrolls near its end, and stops after a page that brought
// nothing.
//
//     gUI::createPagedList({.parent = content, .area = area, .dataInfo = pages.cursor, .count = rows.size(),
//                           .refresh = [this](int page, auto append) { fetch(page, append); },
//                           .createItem = [this](auto row, int index) { return buildRow(row, index); }});
#pragma once

#include "engine/lists/scrollView.hpp"

#include <functional>
#include <set>

namespace gUI {

/// The page shown, and the last that may be asked for: the same while there is none.
struct PageCursor {
    int page = 1;
    int next = 1;

    bool hasMore() const { return page < next; }
};

/// Builds row `index` (from 0, over every page) with its top left at the group's origin, and gives its height.
using PagedItem = std::function<float(Handle<Group> row, int index)>;
/// Takes the new cursor and how many rows the page brought.
using PageAppend = std::function<void(PageCursor cursor, int count)>;

struct PagedListOptions {
    Handle<Group> parent;
    std::string name = "list";
    /// Shown when the first page has no rows.
    std::string text;
    Rect area;
    PageCursor dataInfo;
    /// The rows that the first pages have brought already.
    int count = 0;
    /// Fetches `page` and then calls the append function. A page is asked for once, even when that fails.
    std::function<void(int page, PageAppend append)> refresh;
    PagedItem createItem;
};

class PagedList : public Group {
public:
    static constexpr float topMargin = 10, gap = 10;
    /// The last row's top may lie this far below the window when the next page is asked for.
    static constexpr float reach = 50;

    explicit PagedList(PagedListOptions options);

    /// Replaces the cursor that the list consults.
    void setData(PageCursor cursor) { options.dataInfo = cursor; }
    /// Builds the new rows and moves the cursor.
    void append(PageCursor cursor, int count);
    int rowCount() const { return built; }

    Handle<ScrollView> view;

private:
    void askMore();

    PagedListOptions options;
    /// The pages asked for.
    std::set<int> tPage;
    int built = 0;
    float bottom = topMargin;
    float lastTop = 0;
    Handle<Group> notice;
};
Handle<PagedList> createPagedList(const PagedListOptions& options);

} // namespace gUI
