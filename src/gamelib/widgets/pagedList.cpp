/*
 * Stacks the rows of page after page in a scroll view and fetches the next page as the last row
 * nears the window. The constructor checks at once, as a short first page may never scroll; later
 * each scroll does. The answer comes back through `append`, which goes on from the row count and
 * bottom edge kept here.
 */
#include "gamelib/widgets/pagedList.hpp"

#include "ui/text.hpp"

namespace gUI {

PagedList::PagedList(PagedListOptions given) : options(std::move(given))
{
    setName(options.name);
    view = newScrollView(this, {.area = options.area, .onScroll = [this](Point) { askMore(); }});
    view->setName("view");
    const int first = std::exchange(options.count, 0);
    append(options.dataInfo, first);
    askMore();
}

void PagedList::append(PageCursor cursor, int count)
{
    options.dataInfo = cursor;
    if (notice)
        notice->removeSelf();
    if (cursor.page == 1 && built == 0 && count == 0 && !options.text.empty()) {
        notice = newGroup(view->content(), options.area.width() / 2, options.area.height() / 2);
        notice->setName("empty");
        ui::newText({.parent = notice, .text = options.text, .size = 24, .color = gColor::gray1});
        return;
    }
    for (int n = 0; n < count; ++n, ++built) {
        const auto row = newGroup(view->content(), 0, bottom);
        row->setName("row" + std::to_string(built + 1));
        lastTop = bottom;
        bottom += options.createItem(row, built) + gap;
    }
}

void PagedList::askMore()
{
    if (!options.dataInfo.hasMore() || built == 0)
        return;
    const Rect shown = view->visibleArea();
    // With the window's bottom at 600, a last row whose top is at 650 asks, and one at 651 waits.
    if (lastTop > shown.bottom + reach)
        return;
    const int next = options.dataInfo.page + 1;
    if (next > options.dataInfo.next || !tPage.insert(next).second)
        return;
    // The list may be gone when the page arrives, so the answer goes through a handle that is
    // tested first.
    options.refresh(next, [list = Handle<PagedList>(this)](PageCursor cursor, int count) {
        if (list)
            list->append(cursor, count);
    });
}

Handle<PagedList> createPagedList(const PagedListOptions& options)
{
    return options.parent->add<PagedList>(options);
}

} // namespace gUI
