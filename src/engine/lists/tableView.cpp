/*
 * Shows a long list by building only the rows that lie in the window. `tops` holds each row's top
 * edge and, last, the bottom of the whole, so both ends of the window are found by binary search.
 * Changes of count or height go through `rearrange`, which recomputes `tops` before
 * `windowChanged` removes the rows that left and builds those that came in. `lookAhead` then holds
 * the pictures of nearby rows in `soon`.
 */
#include "engine/lists/tableView.hpp"

#include "engine/render/picture.hpp"
#include "util/diagnostics.hpp"

TableView::TableView(TableOptions options)
    : ScrollView({.area = options.area,
                  .padding = options.padding,
                  .bounces = options.bounces,
                  .contentSize = Size{},
                  .onScroll = std::move(options.onScroll),
                  .onPulledPastStart = std::move(options.onPulledPastStart),
                  .onPulledPastEnd = std::move(options.onPulledPastEnd)}),
      heightOf(std::move(options.heightOf)),
      fillRow(std::move(options.buildRow)),
      sidePadding(options.padding.left + options.padding.right),
      picturesOf(std::move(options.picturesOf))
{
    if (!heightOf)
        heightOf = [height = options.rowHeight](int) { return height; };
}

Handle<Group> TableView::row(int index) const
{
    const auto found = built.find(index);
    return found == built.end() ? nullptr : found->second;
}

void TableView::reload(int count)
{
    rearrange(0, count);
}

void TableView::refreshRow(int index)
{
    if (index < 0 || index >= rowCount())
        return;
    // A new height moves the rows below, so they are laid out again too; otherwise only this row
    // is replaced.
    if (tops[index] + heightOf(index) != tops[index + 1])
        return rearrange(index, rowCount());
    if (const auto old = built.extract(index))
        old.mapped().remove();
    soon.erase(index);
    windowChanged();
}

void TableView::appendRows(int count)
{
    rearrange(rowCount(), rowCount() + std::max(count, 0));
}

void TableView::prependRows(int count)
{
    if (count > 0)
        rearrange(0, rowCount() + count, count);
}

void TableView::scrollToRow(int index, ItemScroll how)
{
    if (index >= 0 && index < rowCount())
        scrollToArea(rowArea(index), std::move(how));
}

void TableView::rearrange(int kept, int count, int prepended)
{
    // Rows are built anew even when they only move: their listeners know their indices.
    for (auto old = built.lower_bound(kept); old != built.end(); old = built.erase(old))
        old->second.remove();
    soon.erase(soon.lower_bound(kept), soon.end());
    if (prepended > 0)
        soon.clear();
    // Keeps the tops up to that of row `kept`. With 0, 100, 200, 250 and row 1 grown to 150, it
    // keeps 0 and 100 and the loop adds 250 and 300.
    tops.resize(kept + 1);
    for (int index = kept; index < count; ++index)
        tops.push_back(tops.back() + heightOf(index));

    // The new size and the shift can both end in `windowChanged`, which would build rows for a
    // position that is about to change.
    isRearranging = true;
    setContentSize(Size{0, tops.back()});
    if (prepended > 0)
        shiftPosition({0, -tops[prepended]});
    isRearranging = false;
    windowChanged();
}

void TableView::windowChanged()
{
    if (isRearranging || !isAlive())
        return;
    const Rect window = visibleArea();
    // Tops of 0, 100, 200, 300 and a window of 150..250 give rows 1 and 2. Rows that only touch an
    // edge of the window are left out.
    const auto first = static_cast<int>(std::upper_bound(tops.begin() + 1, tops.end(), window.top) - tops.begin() - 1);
    const auto end = static_cast<int>(std::lower_bound(tops.begin(), tops.end(), window.bottom) - tops.begin());

    std::erase_if(built, [&](const auto& entry) {
        const bool isOutOfView = entry.first < first || entry.first >= end;
        if (isOutOfView)
            entry.second.remove();
        return isOutOfView;
    });
    // `end` passes the count when the window reaches below the last row; filling a row may remove
    // the table.
    for (int index = first; index < std::min(end, rowCount()) && isAlive(); ++index)
        if (!built.contains(index))
            buildRow(index);
    if (isAlive())
        lookAhead(first, end);
}

void TableView::lookAhead(int first, int end)
{
    if (!picturesOf)
        return;
    const Rect window = visibleArea();
    const float reach = window.height() / 2;
    const auto from =
        static_cast<int>(std::upper_bound(tops.begin() + 1, tops.end(), window.top - reach) - tops.begin() - 1);
    const auto to = std::min(
        static_cast<int>(std::lower_bound(tops.begin(), tops.end(), window.bottom + reach) - tops.begin()), rowCount());
    std::erase_if(soon, [&](const auto& entry) {
        return entry.first < from || entry.first >= to || (entry.first >= first && entry.first < end);
    });
    for (int index = from; index < to; ++index) {
        if ((index >= first && index < end) || soon.contains(index))
            continue;
        // The entry exists before the names are asked for, so a row that fails is not asked again
        // while it stays in `soon`.
        auto& named = soon[index];
        reportingFailure([&] {
            for (const std::string& file : picturesOf(index))
                if (auto picture = pictures().find(file))
                    named.push_back(std::move(picture));
        });
    }
}

void TableView::addPicturesSoonShown(std::vector<std::shared_ptr<const Picture>>& into) const
{
    for (const auto& [index, named] : soon)
        into.insert(into.end(), named.begin(), named.end());
}

void TableView::buildRow(int index)
{
    const Rect area = rowArea(index);
    const auto group = newGroup(content(), 0, area.top);
    group->fixBounds(Rect::at({}, area.size()));
    // Entered before it is filled, so a row that fails stays as it is rather than being built anew
    // on each movement.
    built[index] = group;
    // One faulty row must not leave the rest of the window empty.
    reportingFailure([&] { tryCall(fillRow, group, index); });
}

Rect TableView::rowArea(int index) const
{
    return {0, tops[index], viewSize().width - sidePadding, tops[index + 1]};
}

Handle<TableView> newTableView(Handle<Group> parent, TableOptions options)
{
    // Read before the options are moved from.
    const int count = options.rowCount;
    const auto table = parent->add<TableView>(std::move(options));
    table->reload(count);
    return table;
}
