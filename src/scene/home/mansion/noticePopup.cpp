/*
 * Shows the server's notices as a folding list and decides whether they are due. The constructor
 * marks them as seen, creates the scroll view and unfolds the first entry. Each tap on a header
 * calls `fill` again, which rebuilds all the rows from `NoticeMemo`, so the unfolded index is kept
 * only in the tap handlers.
 */
#include "scene/home/mansion/noticePopup.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/loginMemos.hpp"
#include "model/userModel.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace mansion {
namespace {

constexpr float entryWidth = 600;
// Narrower than the entry by 55, which leaves the text a margin on the paper.
constexpr float textWidth = 545;

} // namespace

bool isNoticeDue()
{
    const NoticeMemo& memo = sceneData<NoticeMemo>();
    return !runtimeData().hadHomeNotice && !memo.gameNotice.empty() && memo.isShowGameNotice;
}

NoticePopup::NoticePopup() : WindowPopup({.name = "notice", .text = "Объявления", .dim = 0.5f, .height = 610})
{
    // Set as soon as the popup is built, so `isNoticeDue` turns false without waiting for it to be
    // closed.
    runtimeData().hadHomeNotice = true;
    list = newScrollView(content, {.area = area()});
    // `fill` uses `list`, so the scroll view must exist first. With no notices index 0 matches
    // nothing and the list stays empty.
    fill(0);
}

void NoticePopup::fill(std::optional<int> unfolded)
{
    list->content()->removeChildren();
    layout::Objects entries;
    Handle<Group> body;
    for (int index = 0; const GameNotice& notice : sceneData<NoticeMemo>().gameNotice) {
        // An empty optional equals no index, so `fill(std::nullopt)` folds every entry.
        entries.push_back(addHeader(notice, index, index == unfolded));
        // Compares this row's own index, then advances it for the next notice.
        if (index++ == unfolded)
            entries.push_back(body = addBody(notice));
    }
    layout::column(entries, {.gap = 8, .x = area().width() / 2, .anchor = anchor::top});
    // Folding can leave the content shorter than the current scroll position expects.
    list->keepInRange();
    // `body` is null when nothing was unfolded, which also guards the access to `entries`. The
    // only body follows its own header, so the notice's index still finds that header: for index 2
    // the rows are header, header, header, body, and `entries[2]` is the third header.
    if (body && body->boundsInParent().bottom > list->visibleArea().bottom)
        list->scrollToItem(entries[*unfolded], {.edge = ScrollEdge::start});
}

Handle<Group> NoticePopup::addHeader(const GameNotice& notice, int index, bool isUnfolded)
{
    const auto header = gUI::createPlate({.parent = list->content(),
                                          .name = fmt::format("header{}", index + 1),
                                          .kind = isUnfolded ? gUI::PlateKind::chosen : gUI::PlateKind::card,
                                          .width = entryWidth,
                                          .height = 72});
    // The title's 370 and the label's 170 make 540, which fits the 552 left between the two insets
    // of 24, so they cannot meet.
    const auto title = ui::newText(
        {.parent = header, .text = notice.title, .size = 28, .color = gColor::orange, .isBold = true, .fitWidth = 370});
    layout::align(title, header->inner(24), anchor::left);
    const auto label =
        ui::newText({.parent = header, .text = notice.label, .size = 24, .color = gColor::muted, .fitWidth = 170});
    layout::align(label, header->inner(24), anchor::right);
    // Tapping the unfolded header folds it; tapping another unfolds that one and thereby folds the
    // former.
    gFunc::setTap(header, [=, this] { fill(isUnfolded ? std::nullopt : std::optional(index)); },
                  {.pressedScale = 0.98f});
    return header;
}

Handle<Group> NoticePopup::addBody(const GameNotice& notice)
{
    const auto body = gUI::createPlate({.parent = list->content(), .name = "body", .kind = gUI::PlateKind::paper});
    const auto paragraph = [&](std::string text, float size, Color color) {
        return ui::newText({.parent = body,
                            .text = std::move(text),
                            .size = size,
                            .color = color,
                            .align = Align::left,
                            .width = textWidth});
    };
    const numlib::LinkedText parts = numlib::stringChangeUrl(notice.body);
    layout::Objects lines{paragraph(parts.head, 26, gColor::ink)};
    if (!parts.link.empty()) {
        lines.push_back(gUI::createLinkButton(body, parts.link));
    }
    body->setSize({entryWidth, layout::column(lines, {.gap = 10}).height() + 56});
    return body;
}

} // namespace mansion
