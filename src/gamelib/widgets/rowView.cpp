/*
 * Shows rows that the owner's function fills, either in a table, which asks for rows by index, or
 * in a scroll view, where every row is built and stays. `reload` starts both anew: it forgets the
 * old rows, puts up or removes the empty notice, and then hands over to the table or lays out the
 * tops and builds in batches. Both ways end in `buildRow`, which notes each group so that it can
 * be found by index later.
 */
#include "gamelib/widgets/rowView.hpp"

#include "engine/lists/tableView.hpp"
#include "gamelib/widgets/labels.hpp"
#include "ui/delayToFunc.hpp"

namespace gUI {

RowView::RowView(RowViewOptions given) : options(std::move(given))
{
    const Padding padding{.top = options.topPadding, .bottom = options.bottomPadding};
    if (options.isTableView)
        view = newTableView(this, {.area = options.area,
                                   .rowHeight = options.rowHeight,
                                   .buildRow = [this](Handle<Group> slot, int index) { buildRow(slot, index, 0); },
                                   .picturesOf = options.picturesOf,
                                   .padding = padding});
    else
        view = newScrollView(this, {.area = options.area, .padding = padding, .passesTaps = options.passesTaps});
}

void RowView::reload(int rowNum)
{
    options.rowNum = rowNum;
    // This must come before rows are built, since `buildRow` writes into the places made here. A
    // row not built yet reads as null.
    rows.assign(static_cast<std::size_t>(rowNum), {});
    notice.remove();
    if (rowNum == 0 && !options.text.empty())
        notice = createEmptyNotice({.parent = this,
                                    .text = options.text,
                                    .width = options.area.width() - 80,
                                    .height = options.area.height(),
                                    .onPicture = options.isOverPicture,
                                    .x = options.area.center().x,
                                    .y = options.area.center().y});
    if (const auto table = view.as<TableView>())
        return table->reload(rowNum);

    view->content()->removeChildren();
    // There is one entry more than rows: heights of 80, 120 and 60 give 0, 80, 200 and 260, and
    // the last is the content's height.
    tops.assign(1, 0);
    for (int index = 0; index < rowNum; ++index)
        tops.push_back(tops.back() + heightOf(index));
    view->setContentSize(Size{options.area.width(), tops.back()});
    view->keepInRange();
    // The batches belong to this group, so that a reload ends those of the load before it.
    const auto holder = newGroup(view->content());
    const bool isSpread = options.delayRow > 0;
    gFunc::delayToFunc(
        {.group = holder,
         .totalTimes = rowNum,
         .doTimes = isSpread ? options.delayRow : rowNum + 1,
         .time = 10,
         .delayFunc = [this,
                       holder](int count) { buildRow(holder, count - 1, tops[static_cast<std::size_t>(count - 1)]); },
         .onComplete = isSpread ? options.onComplete : nullptr});
}

void RowView::buildRow(Handle<Group> holder, int index, float top)
{
    const float height = heightOf(index);
    // The origin is the middle of the row: a top of 200 and a height of 100 put it at 250.
    const auto built = newGroup(holder, options.area.width() / 2, top + height / 2);
    built->fixBounds(Rect::around({}, {options.area.width(), height}));
    rows.at(static_cast<std::size_t>(index)) = built;
    options.createItemFunc(built, index);
}

void RowView::refreshRow(int index)
{
    if (const auto built = row(index)) {
        // The group stays and only its content is made again, so the row keeps its place and the
        // height it was built with.
        built->removeChildren();
        options.createItemFunc(built, index);
    }
}

Handle<Group> RowView::row(int index) const
{
    return index >= 0 && index < std::ssize(rows) ? rows[static_cast<std::size_t>(index)] : nullptr;
}

void RowView::scrollToRow(int index, Millis time)
{
    // The table's way through `reload` fills no tops, so there the place is reckoned from the
    // common height: row 5 at 100 each lies at 500. The content moves up to show it, hence the
    // minus below.
    const bool isMeasured = index >= 0 && index < std::ssize(tops);
    const float top =
        isMeasured ? tops[static_cast<std::size_t>(index)] : options.rowHeight * static_cast<float>(index);
    view->scrollToPosition({.y = -top, .time = time});
}

Handle<RowView> createRowView(const RowViewOptions& options)
{
    const auto list = options.parent->add<RowView>(options);
    list->setName(options.name);
    list->reload();
    return list;
}

} // namespace gUI
