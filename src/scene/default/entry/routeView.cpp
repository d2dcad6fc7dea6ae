/*
 * Shows the server that would be entered and, from the start button, runs the chain of requests
 * that ends in a game scene. start() checks for an update, enterServer() stores the choice and
 * asks about the role, and followRoleState() branches into login, automatic registration or the
 * creation page. Login and registration meet again in finishingLoad(), which completes the loading
 * screen before the game opens. The server is not handed from step to step: it is kept in
 * runtimeData and read afresh through shownServer().
 */
#include "scene/default/entry/routeView.hpp"

#include "data/runtimeData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/requests/progressRequests.hpp"
#include "gamelib/update/updateGate.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/userModel.hpp"
#include "net/netDialogs.hpp"
#include "net/tableUpdate.hpp"
#include "scene/default/entry/api.hpp"
#include "scene/default/entry/film.hpp"
#include "scene/default/entry/funnel.hpp"
#include "scene/default/entry/loadingScreen.hpp"
#include "scene/default/entry/roleCreation.hpp"
#include "scene/default/entry/routePopups.hpp"
#include "scene/default/entry/serverList.hpp"
#include "scene/default/entry/serverListPopup.hpp"
#include "scene/default/entry/titlePage.hpp"
#include "sdks/sdk.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/maskLayer.hpp"
#include "ui/press.hpp"
#include "ui/randomNames.hpp"
#include "ui/text.hpp"
#include "util/random.hpp"

namespace entry {
namespace {

constexpr float fieldY = 1040;
constexpr float startY = 1160;
constexpr float cornerY = 1170;
constexpr float cornerMargin = 84;
constexpr Millis startMaskTime = 3000;
constexpr int routeTester = 2;
constexpr int lastSkipModeFigure = 8;

// The home scene must stay first: openGame() puts it into the choices by itself and passes over
// this first entry.
constexpr std::string_view skipModeScenes[] = {homeSceneName,        "home.affairsView", "home.missionView",
                                               "home.producingView", "home.servantView", "map.collegeView",
                                               "map.rankView",       "map.palaceView",   "map.fightView"};

// Without `tiaoguo` the list holds the home scene alone, so the random pick has one outcome. With
// it, the other scenes join, but only those that scenes() knows.
void openGame()
{
    std::vector<std::string_view> choices{homeSceneName};
    if (runtimeData().other().tiaoguo)
        std::ranges::copy_if(std::span(skipModeScenes).subspan(1), std::back_inserter(choices),
                             [](std::string_view name) { return scenes().has(name); });
    gFunc::gotoScene(gRandom().pick(choices));
}

void openGameAsNewRole()
{
    gFunc::gotoScene(homeSceneName);
    // The scene change is asked for first, and the table check runs in the background with an
    // empty callback, so a new role does not wait for it.
    if (runtimeData().other().isNewPlayConfig)
        checkConfigTotalVer(userModel().nowMD5, [] {}, TableCheck::background);
    gReq::reqSubmitPoint(funnelPoint::mansionReached);
}

void switchRouteList()
{
    // Flipped before the scene change, so that whatever the login scene starts already finds the
    // new value.
    runtimeData().routeChange = !runtimeData().routeChange;
    gFunc::gotoScene(loginSceneName, LoginParams{.isAutoLogin = true});
}

/// Another server has other tables, which must not count as a change in the middle of a login.
void forgetTableVersion()
{
    userModel().edit([](PlayerRecord& record) { record.ver.clear(); });
}

} // namespace

void RouteView::create()
{
    // The guid is copied before init() and put back after it, because the account's recent servers
    // are stored under it and refreshRoute() below looks them up.
    const std::string account = userModel().guid;
    userModel().init();
    userModel().setGuid(account);

    openTitlePage(this);
    ui::newStrokeText({.parent = this,
                       .text = "Сюжет игры вымышлен и не претендует на историческую достоверность",
                       .size = 20,
                       .width = 710,
                       .x = stageCenter.x,
                       .y = stageSize.height - 20,
                       .anchor = anchor::bottom});
    addStartPanel();
    addCornerButtons();
    // Needs the `serverName` text, which addStartPanel() creates.
    refreshRoute();
    // The flag is set only when there is a notice to show, as the left side is tested first.
    // Coming back to this view does not open the notice again, while an `nStatus` of 0 leaves the
    // flag as it was.
    if (runtimeData().other().nStatus != 0 && !std::exchange(runtimeData().hadShowNotice, true))
        openPopup<NoticePopup>(runtimeData().other().nUrl);
}

void RouteView::leave()
{
    sdk().appExit();
}

void RouteView::addStartPanel()
{
    const auto field = gUI::createPlate({.parent = this, .width = 480, .height = 72, .x = stageCenter.x, .y = fieldY});
    serverName = ui::newText({.parent = field, .size = 30, .fitWidth = 360, .x = -14});
    layout::align(newImageRect(field, gUI::mark::arrow, {36, 28}), field->inner(), anchor::right);
    // The popup stores the choice in runtimeData, so its callback carries nothing and only has the
    // label redrawn.
    gFunc::setTap(field, [this] { add<ServerListPopup>([this] { refreshRoute(); }); },
                  {.name = "server", .pressedScale = 0.95f});

    ui::newButton({.parent = this,
                   .name = "enter",
                   .text = "Начать игру",
                   .path = "assets/image/button/btn4.png",
                   .size = 36,
                   .x = stageCenter.x,
                   .y = startY,
                   .onRelease = [this] { start(); }});
}

void RouteView::addCornerButtons()
{
    // `name` is both the button's name and its picture's file name: "contact" loads
    // assets/image/entry/contact.png. Renaming a button therefore means renaming its picture.
    const auto addIcon = [this](const std::string& name, std::string caption, Point at, Callback<> onRelease) {
        gUI::createIconButton({.parent = this,
                               .name = name,
                               .text = std::move(caption),
                               .path = "assets/image/entry/" + name + ".png",
                               .x = at.x,
                               .y = at.y,
                               .onRelease = std::move(onRelease)});
    };
    const RuntimeData& app = runtimeData();
    if (sdk().canChangeAccount() && !app.other().tiaoguo)
        addIcon("account", "Учётная\nзапись", {cornerMargin, cornerY}, [] { sdk().changeAccount(); });
    if (app.other().cont_o && app.getChannelOpen())
        addIcon("contact", "Поддержка", {stageSize.width - cornerMargin, cornerY},
                [this] { add<ContactPopup>(runtimeData().getContantUS()); });
    if (app.isTestAccount == routeTester)
        addIcon("routes", "Подключение", {cornerMargin, fieldY}, switchRouteList);
}

// Run on creation and after each choice in the server popup. Name and colour come from the same
// server the start button would enter.
void RouteView::refreshRoute()
{
    const AreaEntry* server = shownServer();
    serverName->setText(server ? server->name : "Не выбран");
    serverName->setColor(server ? lookOf(*server).color : gColor::gray);
}

void RouteView::start()
{
    startMask = ui::newMaskLayer(this);
    // The mask goes after 3000 ms at the latest, even if no answer comes. The timer holds its own
    // copy of the handle: if a first press is answered after 1 s and a second follows at 2 s, the
    // first timer fires at 3 s and leaves the second mask in place until 5 s.
    after(startMaskTime, [mask = startMask] { mask.remove(); });
    const AreaEntry* server = shownServer();
    // `whereUpdate` skips the update check. Without a server enterServer() does nothing, and the
    // mask stays until its timer removes it.
    if (!server || runtimeData().other().whereUpdate)
        return enterServer();
    checkUpdate({.owner = this,
                 .areaType = server->areaType,
                 .onPassed = whileShown([this] { enterServer(); }),
                 .onGivenUp = [mask = startMask] { mask.remove(); }});
}

void RouteView::enterServer()
{
    // Looked up again instead of being passed on from start(), so no pointer into the server list
    // is held while the update check runs.
    const AreaEntry* server = shownServer();
    if (!server)
        return;
    sdk().submitOlExtraEvent(ProgressCode::serverChosen);
    runtimeData().setAreaType(server->areaType, server->fromArea);
    runtimeData().areaName = server->name;
    // Comes before the maintenance test, so a server that turns the player away is also put at the
    // head of the recent ones.
    getReserveThreeLg(*server);
    if (server->state != AreaState::maintenance)
        return model().reqRole(whileShown([this](RoleState state) { followRoleState(state); }));

    // The general text stands in only where the server has no `tips` at all. Where it has an empty
    // one, the fixed sentence below is shown, not the general text.
    const std::string tips = server->tips.value_or(runtimeData().other().tips);
    gUI::toast(tips.empty() ? "На сервере идут технические работы. Зайдите позже" : tips);
}

// Runs on the answer to reqRole, which has by then set the server's switches in the player record,
// `isOpenSkipMP4` among them.
void RouteView::followRoleState(RoleState state)
{
    startMask.remove();
    if (state == RoleState::exists) {
        // Shown before the request here, but in a registration only from `onStart`: a refused name
        // must leave the player on the page, not behind a loading screen.
        showLoading();
        model().reqRoleLogin(finishingLoad(openGame));
    } else if (state == RoleState::serverIsFull) {
        gUI::toast("На этом сервере нет свободных мест. Создайте персонажа на другом сервере");
        forgetTableVersion();
    } else if (runtimeData().other().tiaoguo) {
        // Skip mode makes up the figure and the name and asks the player nothing. `isTyped =
        // false` keeps the made-up name from the rules for typed ones.
        const auto figureID = static_cast<int>(gRandom().between(1, lastSkipModeFigure));
        model().reqRoleReg({.nickName = gFunc::getName1(),
                            .figureID = figureID,
                            .onStart = whileShown([this] { showLoading(); }),
                            .isTyped = false},
                           finishingLoad(openGame));
    } else if (userModel().isOpenSkipMP4) {
        openRoleCreation();
    } else {
        playFilm(this, "sdks/story.mp4", [this] { openRoleCreation(); });
    }
}

void RouteView::openRoleCreation()
{
    gMusic().playBGM("login");
    add<RoleCreation>([this](const std::string& name, int figureID) {
        // `isTyped` is left at its default of true, so the name has to pass the name rules before
        // it is sent.
        model().reqRoleReg({name, figureID, whileShown([this] { showLoading(); })}, finishingLoad(openGameAsNewRole));
    })->onClosed = forgetTableVersion;
}

void RouteView::showLoading()
{
    loading = add<LoadingScreen>();
}

// Wraps the end of both login and registration. `arrive` is not called here but handed to the
// loading screen, so the change of scene waits for that screen to finish.
Callback<> RouteView::finishingLoad(Callback<> arrive)
{
    return whileShown([this, arrive = std::move(arrive)] {
        // On a slow line the loading screen may have given up before the role was in.
        if (!loading)
            showLoading();
        loading->finish(arrive);
    });
}

} // namespace entry
