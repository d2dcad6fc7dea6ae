/*
 * Builds the hall that a member sees and keeps it in step with the alliance's data. The
 * constructor lays the parts out once and keeps handles to them; refresh() then fills them from
 * view.data() and userModel(), and later answers and model changes pass through the same refresh
 * methods. The flag isMenuOpen decides which of two panels is shown and redrawn, the notice or the
 * steward's menu. Menu entries open windows over the hall or, for the battle and the landmarks, go
 * to another scene once the alliance's level allows it, handing over a callback that refreshes
 * this screen.
 */
#include "scene/map/alliance/mainScreen.hpp"

#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/chat/chat.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/playerCard/allianceDetail.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "model/userModel.hpp"
#include "rules/allianceRules.hpp"
#include "scene/map/alliance/allianceView.hpp"
#include "scene/map/alliance/credit.hpp"
#include "scene/map/alliance/noticeText.hpp"
#include "scene/map/alliance/windows.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace alliance {
namespace {

constexpr float headerY = 236;
// Left, top, right and bottom in stage coordinates: 670 wide and 250 high, centred at (375, 1025).
// The panel's children are placed from that centre, so statsY = -90 falls at 935 on the stage.
constexpr Rect noticeArea{40, 900, 710, 1150};
// The player's position and contribution share the notice panel's first line, from its left and right.
constexpr float statsY = -90, statsHalfWidth = 300, statsGap = 24;
constexpr Point stewardAt{375, 780};
constexpr Point bubbleAt{470, 560};
// The top edge of the menu's plate. The plate is 400 high and placed by its centre, hence the +200
// in addMenu().
constexpr float menuTop = 560;
constexpr Point rechargeAt{680, 400};
// The alliance and the level this device last showed. refreshHeader() compares them with the
// current ones to tell a new level from a new alliance.
constexpr StoredKey seenAllianceID{Shelf::userData, "allianceID"};
constexpr StoredKey seenAllianceLV{Shelf::userData, "allianceLV"};
constexpr int badgeCap = 99;

// The icon number does double duty: it is cast to Entry to choose the action, and it names the
// picture, so 10 means Entry::landmarks and menu10.png. Changing a number here means changing the
// enum and the picture with it.
struct MenuEntry {
    int icon;
    std::string_view name;
    std::string_view text;
};

enum class Entry { manage = 1, build = 2, members = 3, shop = 4, bosses = 5, battle = 6, ranks = 7, landmarks = 10 };

// The order of the rows is the order on the grid, independent of the numbers: the landmarks (10)
// stand before the ranks (7).
constexpr MenuEntry menuTable[] = {
    {1, "manage", "Управление"},
    {2, "build", "Строительство"},
    {3, "members", "Участники"},
    {4, "shop", "Обмен"},
    {5, "bosses", "Боссы"},
    {6, "battle", "Битва союзов"},
    {10, "landmarks", "Достоприме\u00adчательности"},
    {7, "ranks", "Рейтинг"},
};

std::string unlockText(int lv)
{
    return fmt::format("Условие открытия: уровень союза {}", lv);
}

} // namespace

MainScreen::MainScreen(AllianceView& view) : view(view)
{
    setName("main");
    newImageRect(this, "assets/image/alliance/hall.jpg", stageSize)->setAnchor(anchor::topLeft);
    addHeader();
    addSteward();
    addNoticePanel();
    addMenu();
    addRecharge();
    // The chat's strip stands above the log's bar, and behind the log while it is open.
    gUI::chatSystem(this, chat::Kind::alliance, {stageCenter.x, stageSize.height - gUI::RecordStrip::barHeight - 40});
    // Asking for more reloads the notice data, redraws the whole screen from it and then passes
    // the described records to done. The strip and the hall therefore show the same answer.
    record = gUI::createRecord({.parent = this,
                                .initData = describe(view.data().tRecord),
                                .checkMoreFunc = [this](Callback<gUI::Records> done) {
                                    this->view.data().reqNotice(whileShown([this, done] {
                                        refresh();
                                        done(describe(this->view.data().tRecord));
                                    }));
                                }});
    // Must follow all the add methods and the creation of the record, because it writes through
    // the handles they set.
    refresh();
    // A boss felled or an award claimed behind a window changes the standing: the figures follow at once.
    userModel().changed.connect(this, [this] { refreshFigures(); });
}

void MainScreen::addHeader()
{
    const auto title = newImage(this, "assets/image/alliance/title.png", stageCenter.x, 60);
    // The title answers taps without showing it: no sound, and a pressed scale of 1 leaves its
    // size unchanged.
    gFunc::setTap(title, [this] { countCreditTap(); }, {.name = "title", .sound = "", .pressedScale = 1});
    gUI::createRoundButton(
        {.parent = this, .name = "back", .glyph = gUI::Glyph::back, .x = 56, .y = 60, .onRelease = gUI::homeORmap});

    const auto plate = gUI::createPlate({.parent = this,
                                         .name = "header",
                                         .kind = gUI::PlateKind::panel,
                                         .width = 700,
                                         .height = 200,
                                         .x = stageCenter.x,
                                         .y = headerY});
    // The tap is set on the group and not on the circle, because refreshHeader() removes the
    // group's children and draws the circle and the digits anew at every refresh.
    level = newGroup(plate, -250, 0);
    level->setName("level");
    newImage(level, "assets/image/alliance/levelCircle.png");
    gFunc::setTap(level, [this] {
        // The detail card is built straight from the answer's two parts, while the hall behind it
        // is redrawn from view.data().
        view.data().reqInfo(0, whileShown([this](const Value& answer) {
                                const auto popup =
                                    gUI::allianceDetailInfo(AllianceDetail::from(answer["alliance"], answer["member"]));
                                refresh();
                                (void)popup;
                            }));
    });
    name = ui::newText({.parent = plate,
                        .name = "name",
                        .size = 30,
                        .color = gColor::deepYellow,
                        .isBold = true,
                        .fitWidth = 440,
                        .x = -150,
                        .y = -62,
                        .anchor = anchor::left});
    wealth = ui::newText({.parent = plate, .name = "wealth", .x = -150, .y = -20, .anchor = anchor::left});
    members = ui::newText({.parent = plate, .name = "members", .x = 110, .y = -20, .anchor = anchor::left});
    ui::newText({.parent = plate,
                 .name = "number",
                 .text = fmt::format("Номер союза: {}", view.data().allianceInfo.base.allianceID),
                 .color = gColor::muted,
                 .x = -150,
                 .y = 18,
                 .anchor = anchor::left});
    expBar = gUI::pakProgress({.parent = plate, .name = "exp", .width = 440, .height = 26, .x = 70, .y = 62});
}

void MainScreen::addSteward()
{
    steward = newGroup(this, stewardAt.x, stewardAt.y);
    steward->setName("steward");
    newImage(steward, "assets/image/alliance/steward.png");
    gFunc::setTap(steward, [this] { toggleMenu(); });
    // Left empty here; refreshBubble() puts the speech in and replaces it whenever the hint may
    // have changed.
    bubble = newGroup(this, bubbleAt.x, bubbleAt.y);
}

void MainScreen::addNoticePanel()
{
    noticePanel = gUI::createPlate({.parent = this,
                                    .name = "noticePanel",
                                    .kind = gUI::PlateKind::panel,
                                    .width = noticeArea.width(),
                                    .height = noticeArea.height(),
                                    .x = noticeArea.center().x,
                                    .y = noticeArea.center().y});
    position = ui::newText(
        {.parent = noticePanel, .name = "position", .x = -statsHalfWidth, .y = statsY, .anchor = anchor::left});
    contribution = ui::newText(
        {.parent = noticePanel, .name = "contribution", .x = statsHalfWidth, .y = statsY, .anchor = anchor::right});
    gUI::createHeading({.parent = noticePanel, .text = "Сообщение союза", .size = 22, .width = 560, .y = -48});
    notice = ui::newText({.parent = noticePanel,
                          .name = "notice",
                          .size = 22,
                          .color = gColor::muted,
                          .maxLines = 4,
                          .width = 600,
                          .y = -20,
                          .anchor = anchor::top});
}

void MainScreen::addMenu()
{
    // The menu is built once and hidden. Its plate and close button stay, and refreshOperate()
    // refills just the menuEntries group, so the close button survives every redraw.
    menu = newGroup(this);
    menu->setName("menu");
    menu->setVisible(false);
    const auto plate = gUI::createPlate({.parent = menu,
                                         .kind = gUI::PlateKind::panel,
                                         .width = 700,
                                         .height = 400,
                                         .x = stageCenter.x,
                                         .y = menuTop + 200});
    gUI::createRoundButton(
        {.parent = plate, .name = "closeMenu", .x = 330, .y = -180, .onRelease = [this] { toggleMenu(); }});
    menuEntries = newGroup(plate);
}

void MainScreen::addRecharge()
{
    // With the recharge closed there is no button and rechargeButton stays empty. The handle is
    // used in this method and its callbacks alone, which exist only when the button does.
    if (!view.data().getRechargeIsOpen())
        return;
    rechargeButton = gUI::createIconButton(
        {.parent = this,
         .name = "recharge",
         .text = "Пополнение",
         .path = "assets/image/alliance/rechargeIcon.png",
         .x = rechargeAt.x,
         .y = rechargeAt.y,
         .onRelease = [this] {
             // The dot goes out once the request to enter is answered. When the recharge screen
             // reports back, the dot returns if isGetAllianceRecharge still has entries; the new
             // activity flag counts for the first display below, not here.
             view.data().reqIntoAllianceRecharge(whileShown([this] {
                 gUI::setRedDot(rechargeButton, false);
                 allianceRechargeScreen(view, [this] {
                     gUI::setRedDot(rechargeButton, !view.data().allianceInfo.self.isGetAllianceRecharge.empty());
                 });
             }));
         }});
    const AllianceInfo& info = view.data().allianceInfo;
    gUI::setRedDot(rechargeButton, !info.self.isGetAllianceRecharge.empty() || info.self.isAllianceNewActivity);
}

void MainScreen::refresh()
{
    gMusic().rePlayBGM("alliance");
    refreshHeader();
    // Redraws just the panel in view. The other one may grow stale meanwhile, which is harmless
    // because toggleMenu() refreshes a panel before showing it.
    if (isMenuOpen)
        refreshOperate();
    else
        refreshNotice();
    refreshBubble();
    // The landmarks' panorama, from the hall's frames on, for a player who opens them from its menu.
    if (const AllianceViewModel& data = view.data();
        userModel().isOpenAllianceBuild && data.allianceInfo.base.lv >= data.settings.famousBulidViewOpenLv)
        scenes().prepare(landmarkSceneName);
    // The front of tRecord supplies the strip's top line. With no records the strip keeps the line
    // it has.
    if (!view.data().tRecord.empty())
        record->refreshTopMsg(describe(view.data().tRecord.front()));
}

void MainScreen::refreshHeader()
{
    const AllianceInfo& info = view.data().allianceInfo;
    const auto table = serverData().table<AllianceRow>();
    name->setText(info.base.name);
    // A level without a row in the table gives a null pointer, and the member limit is then shown
    // as 0.
    const auto* row = table.find(info.base.lv);
    members->setText(fmt::format("Участников: {}/{}", info.base.memberNum, numlib::grouped(row ? row->maxNum : 0)));
    level->removeChildren();
    newImage(level, "assets/image/alliance/levelCircle.png");
    gUI::createNumImg({.parent = level, .text = std::to_string(info.base.lv), .imgType = gUI::digits::gold});
    refreshFigures();

    StorageData& storage = storageData();
    // The banner needs the same alliance at a lower stored level. Stored 7 at level 4 and now 7 at
    // level 5 shows it; a player who moved from alliance 7 to alliance 9 gets none, however high
    // the new level is.
    if (storage.get(seenAllianceID).integerOr(0) == info.base.allianceID &&
        storage.get(seenAllianceLV).integerOr(0) < info.base.lv)
        view.allianceEffectPopup(Banner::levelUp);
    // Stored after the comparison and at every refresh, so one rise in level brings one banner and
    // the next refresh finds the levels equal.
    storage.set(seenAllianceID, info.base.allianceID);
    storage.set(seenAllianceLV, info.base.lv);
    storage.save(Shelf::userData);
}

void MainScreen::refreshFigures()
{
    const AllianceStanding& standing = userModel().alliance;
    wealth->setText(fmt::format("Богатство: {}", numlib::grouped(standing.wealth)));
    // The top level has no next threshold, so the result is empty; the bar is then filled and
    // labelled instead of dividing by a missing value.
    if (const auto next = allianceRules::nextLevelExp(serverData().tables(), view.data().allianceInfo.base.lv)) {
        expBar->setRatio(standing.exp, *next);
    } else {
        expBar->setValue(100);
        expBar->setText("Макс.");
    }
    // This text has to be set before the lines below, which measure its width.
    contribution->setText(fmt::format("Личный вклад: {}/{}", numlib::grouped(standing.contribution),
                                      numlib::grouped(standing.contributionAll)));
    // The position takes what the contribution leaves of the line.
    TextStyle style = position->style();
    // The line is 2 * 300 = 600 wide. A contribution 250 wide leaves 600 - 250 - 24 = 326 for the
    // position, so a long title is fitted and does not run into the figures.
    style.fitWidth = 2 * statsHalfWidth - contribution->width() - statsGap;
    position->setStyle(style);
}

void MainScreen::refreshNotice()
{
    const AllianceInfo& info = view.data().allianceInfo;
    // Set before refreshFigures(), which then fits this text into the room left by the
    // contribution.
    position->setText("Моя должность: " + view.data().getPositionName());
    refreshFigures();
    notice->setText(info.base.notice);
}

void MainScreen::refreshBubble()
{
    const AllianceInfo& info = view.data().allianceInfo;
    bubble->removeChildren();
    std::string text;
    Callback<> onTap;
    // The first condition that holds wins: an alliance with nobody sent to battle hears of that
    // even while a boss is awake. The battle hint also needs the battle to be open to the player.
    // The level is not tested here, because openBattle() does so on the tap.
    if (!info.self.isHintAllianceFight && userModel().isOpenAllianceFight) {
        text = "На битву союзов ещё никто не вышел. Отправьте советников!";
        onTap = [this] { openBattle(); };
    } else if (info.base.isOpenBoss) {
        text = "Босс проснулся! Спешите в бой!";
        onTap = [this] { openBosses(); };
    } else {
        text = "Есть поручения? Нажмите на меня!";
    }
    const auto speech = gUI::createBubble({.parent = bubble, .name = "hint", .text = text, .width = 360});
    // A refresh can come while the menu is open, and the new speech must not appear over it.
    bubble->setVisible(!isMenuOpen);
    animations::breathingScale(speech, {.showScale = 1, .hideScale = 0.9f});
    // The default hint has no action of its own; it points to the steward, whose tap opens the
    // menu.
    if (onTap)
        gFunc::setTap(speech, onTap);
}

void MainScreen::refreshOperate()
{
    AllianceViewModel& data = view.data();
    const AllianceInfo& info = data.allianceInfo;
    menuEntries->removeChildren();
    layout::Objects icons;
    for (const MenuEntry& entry : menuTable) {
        const auto which = static_cast<Entry>(entry.icon);
        // Entries the player has no right or access to are left out altogether, and the grid
        // closes up around them because only created icons reach it.
        if ((which == Entry::manage && !data.rights().isChangeInfo) ||
            (which == Entry::battle && !userModel().isOpenAllianceFight) ||
            (which == Entry::landmarks && !userModel().isOpenAllianceBuild))
            continue;
        const auto icon = gUI::createIconButton({.parent = menuEntries,
                                                 .name = std::string(entry.name),
                                                 .text = std::string(entry.text),
                                                 .path = fmt::format("assets/image/alliance/menu{}.png", entry.icon),
                                                 .width = 120,
                                                 .onRelease = [this, which] {
                                                     switch (which) {
                                                     case Entry::manage: allianceManageMenu(view); break;
                                                     case Entry::build: openBuildWindow(view); break;
                                                     case Entry::members: openMembersWindow(view); break;
                                                     case Entry::shop: openExchangeWindow(view); break;
                                                     case Entry::bosses: openBosses(); break;
                                                     case Entry::battle: openBattle(); break;
                                                     case Entry::landmarks: openLandmarks(); break;
                                                     case Entry::ranks:
                                                         view.allianceRank({.gParent = view.content});
                                                         break;
                                                     }
                                                 }});
        // An icon breathes while something waits behind it: a boss is awake, no building is chosen
        // (buildID is 0), or nobody has been sent to battle.
        const bool isLit = (which == Entry::bosses && info.base.isOpenBoss) ||
                           (which == Entry::build && info.self.buildID == 0) ||
                           (which == Entry::battle && !info.self.isHintAllianceFight);
        if (isLit)
            animations::breathingAlpha(icon, {.showAlpha = 1, .hideAlpha = 0.6f});
        if (which == Entry::manage && info.base.enterNum > 0) {
            // The count of applications is capped so that it fits the small ribbon: 7 shows as 7,
            // while 120 shows as 99.
            const auto badge = gUI::createPlate({.parent = icon,
                                                 .name = "badge",
                                                 .text = numlib::grouped(std::min(info.base.enterNum, badgeCap)),
                                                 .kind = gUI::PlateKind::ribbon,
                                                 .size = 18,
                                                 .x = 44,
                                                 .y = -44});
            animations::upDownAction(badge);
        }
        // A level too low greys the icon but keeps it tappable. The tap reaches openBattle() or
        // openLandmarks(), which names the level needed. These conditions must match the ones
        // there.
        if ((which == Entry::battle && info.base.lv < data.settings.allianceFightOpenLv) ||
            (which == Entry::landmarks && info.base.lv < data.settings.famousBulidViewOpenLv))
            gUI::fillGrey(icon);
        icons.push_back(icon);
    }
    // Four cells of 150 with gaps of 14 take 642 of the plate's 700.
    layout::grid(icons, {.columns = 4, .cell = {150, 150}, .gap = 14, .y = -150});
}

void MainScreen::toggleMenu()
{
    // The flag changes first, since the rest of the method reads the new state. The panel about to
    // appear is refreshed before it is made visible.
    isMenuOpen = !isMenuOpen;
    if (!isMenuOpen)
        refreshNotice();
    else
        refreshOperate();
    const Guard shield = ui::touchShield("allianceMenu");
    menu->setVisible(isMenuOpen);
    noticePanel->setVisible(!isMenuOpen);
    // The empty callback exists for its capture: its copy of the guard outlives this function, so
    // the shield stays up while the steward fades and a second tap cannot toggle the menu midway.
    steward->tween({.alpha = isMenuOpen ? 0.f : 1.f, .time = isMenuOpen ? 400 : 300, .onComplete = [shield] {}});
    bubble->setVisible(!isMenuOpen);
    if (!isMenuOpen)
        animations::popIn(bubble);
}

void MainScreen::openBattle()
{
    const AllianceViewModel& data = view.data();
    // The bubble reaches this method as well as the menu, so the level is tested here and not just
    // where the icon is greyed.
    if (data.allianceInfo.base.lv < data.settings.allianceFightOpenLv) {
        gUI::toast(unlockText(data.settings.allianceFightOpenLv));
        return;
    }
    // The scene receives shared ownership of the model, which therefore lives as long as the scene
    // holds it; shared_from_this() requires that a shared_ptr already owns it. The two callbacks
    // let the scene open the ranking and refresh this hall.
    gFunc::gotoScene(
        fightSceneName,
        FightParams{.allianceModel = std::static_pointer_cast<AllianceModel>(view.data().shared_from_this()),
                    .allianceRank = [this](const RankOptions& options) { view.allianceRank(options); },
                    .refreshExp = whileShown([this] { refresh(); })});
}

void MainScreen::openLandmarks()
{
    const AllianceViewModel& data = view.data();
    if (data.allianceInfo.base.lv < data.settings.famousBulidViewOpenLv) {
        gUI::toast(unlockText(data.settings.famousBulidViewOpenLv));
        return;
    }
    gFunc::gotoScene(landmarkSceneName, LandmarkParams{.refreshExp = whileShown([this] { refresh(); })});
}

void MainScreen::openBosses()
{
    openBossWindow(view);
}

void MainScreen::countCreditTap()
{
    // Equality, not "at least": the credit plays on exactly one tap, and further taps merely raise
    // the count. The count begins at 0 again with a new screen.
    if (++creditTaps == creditTapCount)
        playCredit();
}

} // namespace alliance
