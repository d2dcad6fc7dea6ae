/*
 * Lets the player choose a server, from a drop-down of recent ones or from a paged list of all.
 * Both are made of the plates of addChoice(), whose tap stores the server in runtimeData, closes
 * the window and runs `onChosen`. The list and its tabs share the group `allServers`, so that the
 * drop-down can hide them together. Pages and rows run backwards: the end of the route list comes
 * first.
 */
#include "scene/default/entry/serverListPopup.hpp"

#include "data/runtimeData.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "scene/default/entry/serverList.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace entry {
namespace {

constexpr float rowHeight = 70;
constexpr float plateHeight = 62;
constexpr float lastRowY = 85;
constexpr float lastRowWidth = 560;
constexpr float listTop = 180;
constexpr float tabWidth = 175;
constexpr float gap = 14;
constexpr float recentInset = 8;

/// A server's name and state on a plate; "Не выбран" without a server.
Handle<gUI::Plate> addServerPlate(Handle<Group> parent, const AreaEntry* server, float width)
{
    const auto plate = gUI::createPlate({.parent = parent, .width = width, .height = plateHeight});
    const StateLook look = server ? lookOf(*server) : StateLook{"", gColor::gray};
    const Rect inner = plate->inner();
    // The name is fitted into the width less 250, which leaves room for the state label on the
    // right: on the 560 wide row of the last login it gets 310.
    ui::newText({.parent = plate,
                 .text = server ? server->name : "Не выбран",
                 .color = look.color,
                 .fitWidth = width - 250,
                 .x = inner.left,
                 .anchor = anchor::left});
    ui::newText({.parent = plate,
                 .text = std::string(look.label),
                 .size = 20,
                 .color = look.color,
                 .x = inner.right,
                 .anchor = anchor::right});
    return plate;
}

} // namespace

// The route list must have been loaded before this opens, as `routeData` is used without a test.
ServerListPopup::ServerListPopup(Callback<> onChosen)
    : WindowPopup({.text = "Выбор сервера", .level = backLevel::screen, .dim = 0.5f, .width = 690, .height = 900}),
      onChosen(std::move(onChosen)),
      servers(runtimeData().routeData->url)
{
    addLastServer();
    // Made before the tabs, because they and the page list are added to this group.
    allServers = newGroup(content);
    allServers->setName("allServers");
    gUI::createHeading({.parent = allServers, .text = "Все серверы", .size = 24, .y = listTop - 28});
    addPageTabs();
}

void ServerListPopup::addLastServer()
{
    gUI::createHeading({.parent = content, .text = "Последний вход", .size = 24, .y = 24});
    const auto row = addServerPlate(content, getLastLogin(), lastRowWidth);
    gFunc::setTap(row, [this] { toggleRecent(); }, {.name = "last", .pressedScale = 0.98f});
    const auto arrow = gUI::createRoundButton(
        {.parent = content, .glyph = gUI::Glyph::down, .diameter = 56, .onRelease = [this] { toggleRecent(); }});
    layout::row({row, arrow}, {.x = area().left, .y = lastRowY, .anchor = anchor::left});
}

void ServerListPopup::toggleRecent()
{
    // The panel's handle serves as the open flag: while it is set, a tap on the row or on the
    // arrow closes the drop-down.
    if (recentPanel)
        return closeRecent();
    if (!runtimeData().fromArea || !runtimeData().getAreaConfig()) {
        gUI::toast("Выберите сервер");
        return;
    }
    // A drop-down under the row, as wide as the window; the list is hidden while it is open.
    recentPanel = newGroup(content);
    recentPanel->setName("recent");
    const auto recent = getGuidEquireData();
    layout::Objects rows;
    // The newest is the row above.
    for (std::size_t i = 1; i < recent.size(); ++i)
        if (const AreaEntry* server = runtimeData().getAreaConfig(recent[i]))
            rows.push_back(addChoice(recentPanel, *server, area().width() - 2 * recentInset));
    // With no other recent server to offer, the full list stays visible.
    if (rows.empty())
        return;
    allServers->setVisible(false);
    // The rows begin at 85 + 35 + 8 = 128, just under the row of the last login.
    const Rect covered = layout::column(
        rows, {.gap = 6, .x = area().center().x, .y = lastRowY + rowHeight / 2 + recentInset, .anchor = anchor::top});
    // Can be made only after the rows, since its size is theirs plus 8 on each side, and so it has
    // to be sent behind them. The rows are 16 narrower than the window's area, so the ground fills
    // its width exactly.
    const auto ground = newRoundedRect(recentPanel, covered.inset(-recentInset), 10, gColor::lacquer);
    ground->setStroke(gColor::goldLine, 1.5f);
    common::setNoReturn(ground);
    ground->toBack();
}

// Also called by showPage(), whether or not the drop-down is open, so that a newly chosen page is
// visible.
void ServerListPopup::closeRecent()
{
    recentPanel.remove();
    allServers->setVisible(true);
}

void ServerListPopup::addPageTabs()
{
    const auto total = static_cast<int>(servers.size());
    // Rounds up: 23 servers give (23 + 9) / 10 = 3 pages, and none give 0.
    const int pageCount = (total + serversPerPage - 1) / serversPerPage;
    const auto column =
        newScrollView(allServers, {.area = {area().left, listTop, area().left + tabWidth, area().bottom}});
    // Shared, because each tab's listener has to reach all the tabs, including those made after
    // it.
    const auto tabs = std::make_shared<std::vector<Handle<gUI::Tab>>>();
    for (int page = pageCount - 1; page >= 0; --page) {
        // `own` is read before the tab is added, so it is the index the tab is about to get.
        const auto select = [=, this, own = tabs->size()] {
            for (const auto& tab : *tabs)
                tab->setChecked(tab == (*tabs)[own]);
            showPage(page);
        };
        // With 23 servers the tabs cover 21 to 23, then 11 to 20, then 1 to 10.
        const int first = page * serversPerPage;
        tabs->push_back(
            gUI::pakTab({.parent = column->content(),
                         .text = "Серверы " + numlib::spanned(first + 1, std::min(first + serversPerPage, total)),
                         .width = tabWidth,
                         .height = plateHeight,
                         .x = tabWidth / 2,
                         .y = rowHeight * (static_cast<float>(tabs->size()) + 0.5f),
                         .listener = select}));
    }
    // The first tab stands for the last page. An empty route list has no tab to check.
    if (!tabs->empty())
        tabs->front()->check();
}

void ServerListPopup::showPage(int page)
{
    const Rect room{area().left + tabWidth + gap, listTop, area().right, area().bottom};
    // The last page may be short: page 2 of 23 servers ends at 23 and has 3 rows.
    const int end = std::min((page + 1) * serversPerPage, static_cast<int>(servers.size()));
    closeRecent();
    pageList.remove();
    pageList = gUI::createRowView({.parent = allServers,
                                   .area = room,
                                   .rowNum = end - page * serversPerPage,
                                   .rowHeight = rowHeight,
                                   .createItemFunc = [=, this](Handle<Group> row, int index) {
                                       // Counts down from the page's end: on that page, row 0
                                       // shows servers[22] and row 2 shows servers[20].
                                       addChoice(row, servers[end - 1 - index], room.width());
                                   }});
}

Handle<Group> ServerListPopup::addChoice(Handle<Group> parent, const AreaEntry& server, float width)
{
    const auto plate = addServerPlate(parent, &server, width);
    // Copies the two numbers and not the reference to the server, so the tap does not depend on
    // that entry still being there.
    const auto choose = [this, id = server.areaType, mergedID = server.fromArea] {
        runtimeData().setAreaType(id, mergedID);
        // The choice is stored before this, so `onChosen` already finds the new server.
        closeAtOnce(onChosen);
    };
    gFunc::setTap(plate, choose,
                  {.name = fmt::format("server{}", server.fromArea.value_or(server.areaType)), .pressedScale = 0.98f});
    return plate;
}

} // namespace entry
