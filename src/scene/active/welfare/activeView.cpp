/*
 * Builds the hub's frame, its bar of tabs and the page of the chosen tab. Control runs from create
 * or a tap through select, which goes on to buildPage or, for a downloaded page whose pack is not
 * there yet, to fetchPack. The position in current indexes tabs, so code that replaces the list
 * must set current anew. Packs in flight are marked in scene data rather than in the view, so a
 * hub opened again still knows of a download begun earlier. Pages reach back through the callbacks
 * that buildPage gives them.
 */
#include "scene/active/welfare/activeView.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/downloads/downloadProgress.hpp"
#include "gamelib/hud/welfareEntry.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/marks.hpp"
#include "model/userModel.hpp"
#include "net/gFileCache.hpp"
#include "rules/tables/rows/welfareRows.hpp"
#include "scene/active/welfare/pages.hpp"
#include "ui/animations.hpp"
#include "ui/button.hpp"

#include <fmt/format.h>

namespace welfare {
namespace {

constexpr float tabSpacing = 180;
/// The bar shows this many whole tabs and scrolls by whole tabs, so that no tab stands cut at its edge.
constexpr int shownTabs = 3;
// Three tabs of 180 make a bar 540 wide, so half of it is 270 and each arrow stands 310 from the
// centre.
constexpr float barHalfWidth = shownTabs * tabSpacing / 2;
constexpr Rect barArea{stageCenter.x - barHalfWidth, 1164, stageCenter.x + barHalfWidth, 1324};
constexpr float arrowOffset = barHalfWidth + 40;
constexpr Millis barScroll = 100;
constexpr Millis loadingTurn = 2000;

/// The packs being fetched or unpacked, by welfare id. They outlast a visit to the hub.
struct PackMarks {
    // Filled by fetchPack before the download is queued and read by select, which then shows a
    // toast and does not start a second download.
    std::set<int> inFlight;
};

RemoteAsset packOf(const WelfareConfigRow& row)
{
    return {row.welfareID, row.welfareVer, row.welfareUrl};
}

// A downloaded page brings its tab picture inside its pack, so the file can be absent until the
// pack is unpacked; buildTabs then falls back to a common picture.
std::string tabPicture(const WelfareTab& tab)
{
    return tab.page == Page::downloaded ? (gFileCache().packFolder(PackKind::welfare, tab.key) / "tip.png").string()
                                        : art(fmt::format("tab{}.png", tab.id));
}

using Builder = void (*)(const PageContext&);

Builder builderOf(Page page)
{
    switch (page) {
    case Page::signIn: return createSign;
    case Page::firstRecharge: return createFirstCharge;
    case Page::card: return createMonthCard;
    case Page::vipGift: return VIPWelfare;
    case Page::group: return groupWelfare;
    case Page::miracles: return createMiracle;
    case Page::account: return VxWelfare;
    case Page::downloaded: return servantWelfare;
    case Page::none: break;
    }
    // Reached for Page::none; buildPage then leaves the page area as it is.
    return nullptr;
}

} // namespace

void ActiveView::create()
{
    const auto frame = gUI::createScreenFrame({.parent = this, .text = "Бонусы", .path = art(backdrop)});
    setTitle = [frame](std::string text) { frame->setTitle(std::move(text)); };
    page = newGroup(frame->content);
    newImage(frame->content, art("tabBar.png"), stageCenter.x, barArea.center().y);
    bar = newScrollView(frame->content, {.area = barArea, .axes = ScrollAxes::horizontal});
    bar->setName("tabs");
    for (const float side : {-1.f, 1.f}) {
        const auto arrow =
            newImage(frame->content, art("arrow.png"), stageCenter.x + side * arrowOffset, barArea.center().y);
        // The picture is used as drawn on the left and mirrored for the right side.
        arrow->setScale(-side, 1);
        arrow->setName(side < 0 ? "previousTabs" : "nextTabs");
        animations::breathingAlpha(arrow);
        arrow->onTap([this, side](Point) {
            // Rounding finds the tab nearest to the left edge, even if the bar was left between
            // two tabs.
            const int first = static_cast<int>(std::lround(-bar->contentPosition().x / tabSpacing));
            const int last = std::max(0, static_cast<int>(std::ssize(tabs)) - shownTabs);
            // A tap moves by a whole barful but stops at the last full one. With 8 tabs last is 5,
            // so a tap on the right arrow from tab 3 gives 6, clamped to 5, and the content goes
            // to -900.
            const int next = std::clamp(first + static_cast<int>(side) * shownTabs, 0, last);
            bar->scrollToPosition({.x = -tabSpacing * static_cast<float>(next), .time = barScroll});
            return true;
        });
    }
    // A group apart from page, so that the progress bar and the loading picture stay when select
    // clears the page for another tab.
    downloads = newGroup(frame->content);

    tabs = model().getButtonPath();
    buildTabs();
    // select indexes tabs without a check, so it must not run on an empty list.
    if (tabs.empty())
        return;
    const int start = model().getActiveOrder(static_cast<int>(model().params<WelfareEntry>().activeType));
    select(start);
    bar->scrollToPosition({.x = -tabSpacing * static_cast<float>(start), .time = barScroll});
    // A new day signs in anew and may bring other tabs; the page shown stays, when it is still there.
    gFunc::everyDay(this, [this] { model().reqEnter(whileShown([this] { renew(); })); });
}

void ActiveView::renew()
{
    // The id is kept, not the position, because the new list may put the same tab elsewhere. It is
    // read before tabs is replaced, while current still fits the old list.
    const int shown = current >= 0 ? tabs[current].id : -1;
    tabs = model().getButtonPath();
    const auto found = std::ranges::find(tabs, shown, &WelfareTab::id);
    current = -1;
    if (tabs.empty())
        return buildTabs();
    // A tab that has gone gives way to the first one. A tab that is still there is selected again,
    // so its page is built from the new answer.
    select(found == tabs.end() ? 0 : static_cast<int>(found - tabs.begin()));
}

void ActiveView::buildTabs()
{
    // The whole bar is built anew at each change of selection, red dots or pictures, so a button
    // keeps no state of its own.
    bar->content()->removeChildren();
    for (int position = 0; position < std::ssize(tabs); ++position) {
        const WelfareTab& tab = tabs[position];
        // Tabs are placed by their centres: 90, 270, 450 and so on.
        const float x = tabSpacing / 2 + tabSpacing * static_cast<float>(position);
        const auto button = ui::newButton({.parent = bar->content(),
                                           .name = fmt::format("tab{}", tab.id),
                                           .path = art("tabButton.png"),
                                           .isEnabled = position != current,
                                           .x = x,
                                           .y = barArea.height() / 2,
                                           .onRelease = [this, position] { select(position); }});
        button->setStatus(position == current);
        if (!tryImage(button, tabPicture(tab)))
            newImage(button, art("tabNew.png"));
        // hasRedDot says that the tab can have a dot at all; the model decides whether it is lit
        // now.
        if (tab.hasRedDot)
            gUI::setRedDot(button, model().getIsCanGetAward(tab), Point{62, -50});
    }
}

void ActiveView::select(int position)
{
    // Set before buildTabs, which draws the button at current as chosen and disables it.
    current = position;
    buildTabs();
    page->removeChildren();
    // The common title comes back first, as a page sets its own only when its builder runs, and
    // the branches below may end without one.
    setTitle("Бонусы");
    const WelfareTab& tab = tabs[position];
    if (tab.page != Page::downloaded)
        return buildPage(position);
    const WelfareConfigRow* row = serverData().table<WelfareConfigRow>().find(tab.key);
    // The ids of downloaded tabs come from the memo, not from this table, so an id may have no
    // row.
    if (!row)
        return void(gUI::toast("Страница недоступна"));
    if (sceneData<PackMarks>().inFlight.contains(tab.key))
        return void(gUI::toast("Идёт загрузка ресурсов"));
    if (gFileCache().isSame(PackKind::welfare, packOf(*row)))
        return buildPage(position);
    fetchPack(tab);
}

void ActiveView::fetchPack(const WelfareTab& tab)
{
    // The id is copied because tab refers into tabs, which renew can replace while the download
    // runs.
    const int welfareID = tab.key;
    const RemoteAsset pack = packOf(serverData().table<WelfareConfigRow>().at(welfareID));
    sceneData<PackMarks>().inFlight.insert(welfareID);

    // The mark goes with the last event, whether the hub is still open or not.
    const auto shown = std::make_shared<DownloadListener>(whileShown([=, this](const DownloadEvent& news) {
        using enum DownloadEvent::Phase;
        switch (news.phase) {
        case began: gUI::toast("Скачивание началось"); break;
        case progress: break;
        case ended: gUI::toast("Скачивание завершено"); break;
        case complete:
            gUI::toast("Загрузка завершена");
            downloads->removeChildren();
            buildTabs();
            // The player may have gone to another tab meanwhile; then only the bar is redrawn, to
            // pick up the picture from the pack.
            if (current >= 0 && tabs[current].key == welfareID)
                buildPage(current);
            break;
        case failed:
            // Its tab takes a tap again, for another try.
            gUI::toast("Не удалось загрузить ресурсы");
            downloads->removeChildren();
            // With current at -1 no position matches, so buildTabs enables every button, this
            // tab's too.
            if (current >= 0 && tabs[current].key == welfareID)
                current = -1;
            buildTabs();
            break;
        }
    }));
    const bool isQueued = gFileCache().loadZip(PackKind::welfare, pack, [=](const DownloadEvent& news) {
        // The mark is erased before the listener runs, so whatever the listener rebuilds already
        // finds the pack out of flight.
        if (news.isLast())
            sceneData<PackMarks>().inFlight.erase(welfareID);
        (*shown)(news);
    });
    if (!isQueued)
        return;
    gUI::toast("Подготовка к скачиванию…");
    // loadZip already holds its callback, but that one calls through the shared pointer. Replacing
    // the listener behind the pointer is what lets the progress bar see later events.
    const auto progress = gUI::createDownloadProgress(downloads, stageCenter.x, barArea.top - 14);
    progress->setName("download");
    *shown = progress->follow(*shown);
    const auto loading = newImage(downloads, art("loading.png"), stageCenter.x, pageArea.center().y);
    loading->setName("loading");
    animations::circle(loading, loadingTurn);
}

void ActiveView::buildPage(int position)
{
    const WelfareTab& tab = tabs[position];
    const Builder builder = builderOf(tab.page);
    if (!builder)
        return;
    // Each page has a group of its own, so that what it left waiting goes with it when it is built anew.
    page->removeChildren();
    // listener redraws only the bar, for a claim that changes red dots. redraw goes through
    // select, so the page is built anew, and only if its tab is still the chosen one.
    builder({.area = newGroup(page),
             .model = model(),
             .tab = tab,
             .listener = [this] { buildTabs(); },
             .setTitle = setTitle,
             .redraw = whileShown([this](int tabID) {
                 if (current >= 0 && tabs[current].id == tabID)
                     select(current);
             })});
}

} // namespace welfare
