/*
 * Shows the digging grid of a tomb event: a scrolling list of floors with their plots over a
 * ranking board, or a notice in place of the list for someone who takes no part. Plots are drawn
 * from the model's cells, and a tap on one digs, opens a chest or starts a fight through the
 * model, after which the floor is redrawn and the board refreshed. List row 0 is the entrance, so
 * cells with a given y stand in row y + 1, which is also the floor's number. A check each second
 * and the model's next change both lead to one ending.
 */
#include "gamelib/tomb/digGrid.hpp"
#include "gamelib/eventKit/eventPhase.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/lists/tableView.hpp"
#include "gamelib/chat/chat.hpp"
#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/eventPanels/chestPopup.hpp"
#include "gamelib/eventPanels/fightPanel.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/tomb/floorPicker.hpp"
#include "gamelib/tomb/tombRules.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/timelib.hpp"
#include "rules/tombs.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace tomb {
namespace {

constexpr float listTop = 150;
constexpr float plateWidth = 100;
constexpr float plotSide = 98;
// Counted from the full list height even across servers, where the chat bar takes its room from
// the list, so the board keeps its place.
constexpr float boardTop = listTop + listHeight + 6;
/// The skip button shows once the list has moved this far from its top.
constexpr float skipFrom = 623;
constexpr Millis shakeMs = 50;
constexpr float shakeBy = 5;
// `shake` divides this by `shakeMs`, and the number of steps must stay even for the plot to end
// where it began.
constexpr Millis digEffectMs = 700;
constexpr Color vaultColor = Color::rgb(0x1e1718);
constexpr float headDarkness = 0.3f;
constexpr float noticeHeight = 300;
constexpr float collapseDarkness = 0.5f;
constexpr std::string_view takenText = "Этот участок уже раскопал участник союза";
constexpr std::string_view groundPicture = "assets/tomb/ground.png";
constexpr std::string_view dugPicture = "assets/tomb/dug.png";
constexpr std::string_view entrancePicture = "assets/tomb/entrance.jpg";
constexpr std::string_view floorPlatePicture = "assets/tomb/floorPlate.png";
constexpr std::string_view shovelPicture = "assets/tomb/shovel.png";
constexpr std::string_view noticePicture = "assets/tomb/noticePlate.png";
constexpr gUI::Btn skipButton = gUI::Btn::jade;

/// The vault of the entry screen over an area, darkened: its picture is decoded already when the grid opens.
void addVault(Handle<Group> parent, Rect area, float darkness)
{
    // The picture is shifted by the distance between the two centres, so it lies where it would on
    // the whole stage. For the head, whose centre is at y 75, it moves down by half the stage
    // height less 75.
    const auto view = newContainer(parent, area.size(), area.center().x, area.center().y);
    newImageRect(view, vaultPicture, stageSize, stageCenter.x - area.center().x, stageCenter.y - area.center().y);
    newRect(view, Rect::around({}, area.size()), Color::rgb(0x000000, darkness));
}

std::string enemyIcon(const TombVariant& variant, int npcID)
{
    return fmt::format("assets/tomb/{}/icon{}.png", variant.pictureSet, npcID);
}

// Without a cell the plot is undug ground. A cell must hold a find: callers leave out those whose
// `npcID` is 0, which have no picture.
std::string plotPicture(const TombVariant& variant, const TombCell* cell)
{
    if (!cell)
        return std::string(groundPicture);
    if (tombs::isChest(cell->npcID))
        return chestPicture(cell->npcID, cell->isBeaten());
    return enemyIcon(variant, cell->npcID);
}

} // namespace

float DigGrid::listBottom() const
{
    // Across servers the event's chat bar lies between the list and the board.
    return listTop + listHeight - (model.variant.group.isCross ? chat::barHeight : 0);
}

// The row to put at the top is the one above the floor: floor 5 is row 5, so row 4 goes to the top
// and floor 5 is seen right under it. Floor 1 gives row 0, the entrance, and so does anything
// lower.
int rowOfFloor(int floor)
{
    return std::max(floor - 1, 0);
}

// The model comes from the member `options`, since the parameter has been moved from by then.
DigGrid::DigGrid(DigGridOptions givenOptions)
    : Popup({.level = gridLevel, .dim = 1, .popsIn = false}), options(std::move(givenOptions)), model(options.model)
{
    setName("digGrid");
    page = panel->add<Group>();
    // The panel's origin is the middle of the stage. This shift lets everything on the page count
    // from the top left corner.
    page->setPosition({-stageCenter.x, -stageCenter.y});
    // Below the list the vault is plain: a picture of the whole stage would cost the opening frame its decoding.
    newRect(page, {0, 0, stageSize.width, stageSize.height}, vaultColor);
    addVault(page, {0, 0, stageSize.width, listTop}, headDarkness);
    ui::newText({.parent = page,
                 .name = "title",
                 .text = model.variant.title,
                 .size = 32,
                 .color = gColor::golden,
                 .isBold = true,
                 .fitWidth = 520,
                 .x = stageCenter.x,
                 .y = 60});
    gUI::createRoundButton({.parent = page, .x = 700, .y = 60, .onRelease = [this] { dismiss(); }});
    gUI::createRuleBtn({.parent = page, .rules = rulesOf(model.variant.group.isCross), .style = 19, .x = 50, .y = 60});
    // The list and the notice exclude each other, so methods that both kinds of visitor can reach
    // test `list` or `noticeCountdown` first.
    if (model.isPlayer())
        buildList();
    else
        buildNotice();
    // The rank type is 1 for the first tab and 2 for the second. The chosen one is kept in the
    // model, and `dismiss` sets it back to 1.
    board = eventPanels::createRankBoard(
        {.parent = page,
         .area = {20, boardTop, stageSize.width - 20, stageSize.height - 10},
         .tabs = {{.caption = model.variant.boardTabs[0],
                   .scoreText = model.variant.boardScoreTexts[0],
                   .reqRanking =
                       [this](auto onDone, auto onLost) {
                           model.reqRankList(1, std::move(onDone), rereadAfterLoss(std::move(onLost)));
                       }},
                  {.caption = model.variant.boardTabs[1],
                   .scoreText = model.variant.boardScoreTexts[1],
                   .reqRanking =
                       [this](auto onDone, auto onLost) {
                           model.reqRankList(2, std::move(onDone), rereadAfterLoss(std::move(onLost)));
                       }}},
         .selected = model.rankType,
         .onSelect = [this](int tab) { model.rankType = tab; },
         .emptyText = "Данных рейтинга пока нет"});
    if (model.variant.group.isCross)
        multiUI::chatSystem({.parent = page,
                             .activeType = model.variant.group.activeType,
                             .areaType = crossServer::loginArea(),
                             .at = {stageCenter.x, listBottom() + chat::barHeight / 2}});
    gFunc::everySecond(this, [this] { tick(); });
    // The floors hold one day's hours: a jump of the clock past their end into the next day's ends them all the same.
    gFunc::atEachBoundary(this, [this] { return model.nextChange(); }, [this] { end(); });
}

void DigGrid::buildList()
{
    chances = eventPanels::createChanceCounter({.parent = page,
                                                .model = model,
                                                .x = 600,
                                                .y = listTop - 40,
                                                .iconPath = std::string(shovelPicture),
                                                // Beside the shovel, since the list begins right under it.
                                                .countdownAt = {-110, 0}});
    // The scroll position turns negative as the list moves up: at -700 the skip button shows, at
    // -600 it is hidden. One row is the entrance and has its own height.
    list = newTableView(page, {.area = {0, listTop, stageSize.width, listBottom()},
                               .heightOf = [](int index) { return index == 0 ? entranceHeight : floorHeight; },
                               .buildRow = [this](Handle<Group> row, int index) { fillRow(row, index); },
                               .picturesOf = [this](int index) { return rowPictures(index); },
                               .onScroll = [this](Point position) { skip->setVisible(-position.y > skipFrom); }});
    // Made before the list is filled and scrolled below, because the list's scroll handler uses
    // it.
    skip = gUI::createCommonButton({.parent = page,
                                    .name = "skip",
                                    .text = "Пропустить этажи",
                                    .btnType = skipButton,
                                    .x = stageCenter.x,
                                    .y = listBottom() - 50,
                                    .onRelease = [this] { openFloorPicker(); }});
    // Hidden before `goToFloor`, whose scrolling may bring it up again for a deep floor.
    skip->setVisible(false);
    list->setName("floors");
    // One row more than there are floors, for the entrance. Without floors the entrance stands
    // alone.
    list->reload(1 + std::max(0, model.floorCount()));
    goToFloor(model.lastFloor());
    // A dig or a purchase whose answer was lost: the plots and chances as the server keeps them.
    model.renewed.connect(this, [this] {
        chances->refresh();
        list->reload(1 + std::max(0, model.floorCount()));
        refreshRankData();
    });
}

void DigGrid::buildNotice()
{
    // The horse that this returns gets no tap handler here: the floor picker is for players.
    createEntrance(newGroup(page, 0, listTop));
    const auto plate = page->add<Group>();
    plate->setName("notice");
    // Under the entrance, whose horse and bats stay in view.
    plate->setPosition({stageCenter.x, listBottom() - noticeHeight / 2 - 4});
    newImageRect(plate, noticePicture, {640, noticeHeight});
    ui::newText({.parent = plate,
                 .text = "Вы не участвуете в событии.",
                 .size = 26,
                 .color = gColor::yellow,
                 .width = 580,
                 .y = -80});
    ui::newText({.parent = plate,
                 .text = "Но награду сервера получить можно: участники ждут вашей поддержки!",
                 .size = 22,
                 .width = 580,
                 .y = 0});
    noticeCountdown =
        ui::newText({.parent = plate, .name = "noticeCountdown", .size = 22, .color = gColor::green, .y = 90});
    // Fills in the countdown now, rather than a second later.
    tick();
}

void DigGrid::goToFloor(int floor)
{
    const int floors = model.floorCount();
    // The upper bound is at least 1, since `std::clamp` must not get bounds in the wrong order.
    // With 30 floors, 45 becomes 30; with none, any floor becomes 1.
    floor = std::clamp(floor, 1, std::max(floors, 1));
    // Written back to the model, where `buildList` reads it when the grid is opened again.
    model.lastFloor() = floor;
    if (list)
        list->scrollToRow(rowOfFloor(floor), {.edge = ScrollEdge::start, .time = 0});
}

void DigGrid::fillRow(Handle<Group> row, int index)
{
    if (index == 0) {
        row->setName("entrance");
        newImageRect(row, entrancePicture, {stageSize.width, entranceHeight}, stageCenter.x, entranceHeight / 2);
        gFunc::setTap(createEntrance(row), [this] { openFloorPicker(); }, {.name = "horse"});
        return;
    }
    row->setName(fmt::format("floor{}", index));
    newImageRect(row, floorPlatePicture, {plateWidth - 8, floorHeight - 12}, plateWidth / 2, floorHeight / 2);
    ui::newText({.parent = row,
                 .text = "Этаж\u00a0" + numlib::grouped(index),
                 .size = 20,
                 .color = gColor::golden,
                 .isBold = true,
                 .fitWidth = plateWidth - 24,
                 .x = plateWidth / 2,
                 .y = floorHeight / 2});
    // The cells count floors from 0: row 3 shows the cells with y 2.
    for (int x = 0; x < tombs::plotsPerFloor; ++x)
        addPlot(row, x, index - 1);
}

// Names the pictures that `fillRow` and `addPlot` put into a row, and has to follow their
// conditions. An undug plot needs the ground, an empty dug one the hole, and one with a find the
// hole and the find. The same path may come several times.
std::vector<std::string> DigGrid::rowPictures(int index)
{
    if (index == 0)
        return {std::string(entrancePicture)};
    std::vector files{std::string(floorPlatePicture)};
    for (int x = 0; x < tombs::plotsPerFloor; ++x) {
        const TombCell* cell = model.isExistOpen(x, index - 1);
        if (cell)
            files.emplace_back(dugPicture);
        if (!cell || cell->npcID > 0)
            files.push_back(plotPicture(model.variant, cell));
    }
    return files;
}

void DigGrid::addPlot(Handle<Group> row, int x, int y)
{
    const TombCell* cell = model.isExistOpen(x, y);
    const auto plot = row->add<Group>();
    plot->setName(fmt::format("plot{}", x));
    // The plots begin to the right of the floor's plate, each centred in its pitch: plot 0 is half
    // a pitch from the plate, plot 1 one and a half.
    plot->setPosition({plateWidth + plotPitch * (static_cast<float>(x) + 0.5f), floorHeight / 2});
    if (cell)
        newImageRect(plot, dugPicture, {plotSide, plotSide});
    // A dug plot with `npcID` 0 shows the bare hole.
    if (!cell || cell->npcID > 0) {
        const auto picture = newImageRect(plot, plotPicture(model.variant, cell), {plotSide, plotSide});
        // Only beaten enemies turn grey. An opened chest has a picture of its own.
        if (cell && !tombs::isChest(cell->npcID) && cell->isBeaten())
            picture->setGray(true);
    }
    // The handler keeps the coordinates, not the cell: an undug plot has none yet, and the one
    // drawn may have changed by the time of the tap.
    gFunc::touchRelease(plot, [this, x, y] { tapPlot(x, y); });
}

void DigGrid::tapPlot(int x, int y)
{
    const TombCell* cell = model.isExistOpen(x, y);
    if (!cell) {
        gMusic().playEffect("button");
        // Without chances left a purchase is offered first, and the same plot is dug once it is
        // made.
        if (model.chancesLeft() > 0)
            digAt(x, y);
        else
            chances->offerPurchase(whileShown([this, x, y] { digAt(x, y); }));
        return;
    }
    // Dug and empty: the tap does nothing and makes no sound, which is why the sound is played
    // separately in the other branches.
    if (cell->npcID == 0)
        return;
    gMusic().playEffect("button");
    openCell(*cell);
}

void DigGrid::digAt(int x, int y)
{
    gMusic().playEffect("excavate");
    // `isFresh` is false when an ally had already dug the plot. The player is told so, but the
    // counter, the board and the floor are renewed either way.
    model.reqShovelMining(x, y, whileShown([this, x, y](bool isFresh) {
                              if (!isFresh)
                                  gUI::toast(takenText);
                              chances->refresh();
                              refreshRankData();
                              redrawFloor(y);
                              // Looked up only after the redraw, so that the plot that shakes is
                              // the one now in the row. The row may be missing when the list has
                              // moved on, and then nothing shakes.
                              if (const auto row = list->row(y + 1))
                                  if (const auto plot = row->find(fmt::format("plot{}", x)))
                                      shake(plot);
                          }));
}

void DigGrid::shake(Handle<DisplayObject> plot)
{
    // The repeating function below holds a copy, so the shield lasts as long as the shaking and
    // not just until this method returns.
    const auto shield = ui::touchShield("tombDig");
    const Point home = plot->position();
    if (const auto group = plot.as<Group>())
        gUI::createEffectSprite({.parent = group, .name = "hitBox", .time = digEffectMs})->setScale(2);
    // 700 / 50 gives 14 steps. Odd steps move the plot 5 right and down, even ones bring it home,
    // so the fourteenth leaves it in place.
    plot->every(
        shakeMs,
        [plot, home, shield, step = 0]() mutable {
            ++step;
            const float by = step % 2 == 1 ? shakeBy : 0;
            plot->setPosition({home.x + by, home.y + by});
        },
        static_cast<int>(digEffectMs / shakeMs));
}

void DigGrid::openCell(const TombCell& cell)
{
    // The position and id are copied, as the callbacks below run later and must not rely on the
    // reference to the cell.
    const eventPanels::Encounter at{.npcID = cell.npcID, .x = cell.x, .y = cell.y};
    // Shared by chest and fight: both may change the cell's picture and the ranking.
    const auto onComplete = whileShown([this, y = cell.y] {
        redrawFloor(y);
        refreshRankData();
    });
    if (tombs::isChest(cell.npcID)) {
        // An id that the model does not know gives an empty name and key id 0.
        const TombNpc* chest = model.npc(cell.npcID);
        // Stays empty for a chest that is still closed.
        std::optional<eventPanels::PlayerKey> opener;
        if (cell.isBeaten())
            opener = cell.beater;
        eventPanels::openChestPopup({.model = model,
                                     .parent = this,
                                     .at = at,
                                     .name = chest ? chest->npcName : "",
                                     .keyID = chest ? chest->userProp : 0,
                                     .closedPicture = chestPicture(cell.npcID, false),
                                     .openPicture = chestPicture(cell.npcID, true),
                                     .texts = model.variant.chestTexts,
                                     .opener = opener,
                                     .openerLabel = model.openerLabel(cell.beatName, cell.beater.server),
                                     .self = model.self(),
                                     .onComplete = onComplete});
        return;
    }
    // The panel opens only with the answer to the request, because it reads the state of the fight
    // from the model.
    model.reqJoinFight(at, whileShown([this, at, onComplete] {
                           eventPanels::FightLook look = model.variant.fightLook;
                           look.titlePicture = [this](int npcID) { return titlePicture(model.variant, npcID); };
                           look.createFigure = [this](Handle<Group> parent, int npcID) -> Handle<DisplayObject> {
                               return gUI::newSkeletonRole(
                                   {.parent = parent, .skeletonName = figureSkeleton(model.variant, npcID)});
                           };
                           // An enemy may be dead already when the answer comes, so the panel is
                           // told at its opening. Whether the player may act is asked anew through
                           // the callback, while the end time is fixed here.
                           eventPanels::openFightPanel(
                               {.model = model,
                                .parent = this,
                                .at = at,
                                .look = std::move(look),
                                .killedAtOpening = model.fightState().enemy.isDead(),
                                .mayAct = [this] { return model.getTimeStatus().state == eventPhase::Daily::inHours; },
                                .endsAt = model.nextChange(),
                                .onComplete = onComplete});
                       }));
}

void DigGrid::redrawFloor(int y)
{
    // A visitor who takes no part has no list to redraw.
    if (list)
        list->refreshRow(y + 1);
}

void DigGrid::refreshRankData()
{
    // The list is built before the board, so there may be none yet.
    if (board)
        board->refresh();
}

void DigGrid::openFloorPicker()
{
    const int floors = model.floorCount();
    // Both the horse at the entrance and the skip button lead here. The picker starts from the
    // floor last gone to.
    add<FloorPicker>(model.variant.floorPrompt, floors, model.lastFloor(), [this](int floor) { goToFloor(floor); });
}

void DigGrid::tick()
{
    // Only the notice has this countdown. Without a schedule it shows zero.
    if (noticeCountdown) {
        const auto schedule = model.schedule();
        noticeCountdown->setText(std::string(eventKit::endCountdownText) +
                                 timelib::format(schedule ? schedule->aEnd - timelib::getCurTime() : 0));
    }
    // Holds for players and visitors alike. It stays true each second after the hours, and `end`
    // lets only the first call through.
    if (model.getTimeStatus().state != eventPhase::Daily::inHours)
        end();
}

void DigGrid::end()
{
    // The tick and the boundary can both report the end, and the dialog must open once.
    if (std::exchange(hasEnded, true))
        return;
    gUI::showTextOption(
        {.text = "Событие завершено", .showType = gUI::ShowType::okAlone, .okListener = whileShown([this] {
                                                                              // Copied before `dismiss` closes the grid, since the
                                                                              // options belong to it. `onClosed` is handed to the
                                                                              // closing first, and `onEnded` is called after it.
                                                                              const auto onEnded = options.onEnded;
                                                                              dismiss();
                                                                              if (onEnded)
                                                                                  onEnded();
                                                                          })});
}

void DigGrid::dismiss()
{
    gMusic().playEffect("button");
    // The next grid on this model starts with the first tab.
    model.rankType = 1;
    closeAtOnce(options.onClosed);
}

// The pictures that the grid draws on, for loading ahead. Both kinds of visitor see the ranking
// board; only a player needs the plots, enemies and chests.
std::vector<std::string> gridPictures(const TombVariant& variant, bool isPlayer)
{
    std::vector<std::string> paths = eventPanels::rankBoardPictures();
    if (!isPlayer) {
        paths.emplace_back(noticePicture);
        return paths;
    }
    paths.insert(paths.end(), {std::string(groundPicture), std::string(dugPicture), std::string(floorPlatePicture),
                               std::string(shovelPicture), gUI::buttonPicture(skipButton)});
    // Enemy ids run from the boss up to the one before the first chest. The chest range below
    // includes its last id, and each chest counts twice, closed and open.
    for (int npcID = tombs::bossID; npcID < tombs::firstChestID; ++npcID)
        paths.push_back(enemyIcon(variant, npcID));
    for (int npcID = tombs::firstChestID; npcID <= tombs::lastChestID; ++npcID)
        for (const bool isOpen : {false, true})
            paths.push_back(chestPicture(npcID, isOpen));
    return paths;
}

// Returns the horse, so that the caller can decide whether it takes taps.
Handle<Skeleton> createEntrance(Handle<Group> parent)
{
    newImageRect(parent, entrancePicture, {stageSize.width, entranceHeight}, stageCenter.x, entranceHeight / 2);
    gUI::newSkeletonRole(
        {.parent = parent, .skeletonName = "imperial/batLight", .x = stageCenter.x, .y = 250, .scale = 2});
    gUI::newSkeletonRole({.parent = parent, .skeletonName = "imperial/batFly", .x = stageCenter.x - 60, .y = 150});
    const auto bat = gUI::newSkeletonRole({.parent = parent, .skeletonName = "imperial/bat2", .x = 160, .y = 300});
    // Once it has called out, the bat beats its wings where it hangs.
    bat->hooks.onEvent = [bat](const std::string& event) {
        if (bat && event == "haoting")
            bat->setAnimationByName(0, "idle1", true);
    };
    return gUI::newSkeletonRole(
        {.parent = parent, .skeletonName = "imperial/horse", .x = 610, .y = entranceHeight - 160, .scale = 1.1f});
}

// The rubble falls and the picture shakes for 800 ms, then smoke takes the rubble's place while
// the whole group fades for 2000 ms. After about 2.8 seconds the group removes itself and
// `onComplete` runs, if there is one.
Handle<Group> createCollapse(Handle<Group> parent, Callback<> onComplete)
{
    constexpr Millis fallMs = 800;
    constexpr Millis fadeMs = 2000;
    const auto group = parent->add<Group>();
    group->setName("collapse");
    addVault(group, Rect::at({}, stageSize), collapseDarkness);
    const auto rubble = gUI::newSkeletonRole(
        {.parent = group, .skeletonName = "imperial/collapse", .x = stageCenter.x, .y = stageCenter.y});
    // Without a number of repeats, this goes on until the step below cancels it.
    const Timer shaking = group->every(shakeMs, [group, step = 0]() mutable {
        ++step;
        const float by = step % 2 == 1 ? shakeBy : 0;
        group->setPosition({by, by});
    });
    group->after(fallMs, [group, rubble, shaking, onComplete] {
        shaking.cancel();
        // The shaking may have stopped on an odd step, with the group 5 off its place.
        group->setPosition({0, 0});
        rubble.remove();
        gUI::newSkeletonRole(
            {.parent = group, .skeletonName = "imperial/smoke", .x = stageCenter.x, .y = stageCenter.y});
        group->tween({.alpha = 0, .time = fadeMs, .onComplete = [group, onComplete] {
                          group.remove();
                          if (onComplete)
                              onComplete();
                      }});
    });
    return group;
}

} // namespace tomb
