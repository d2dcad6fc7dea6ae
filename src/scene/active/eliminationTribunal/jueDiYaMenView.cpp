/*
 * Shows the alliances as seats on a paged map, from which the player looks into them, follows the
 * countdown and sends out duels. The layers are built once; afterwards `refreshMap`,
 * `refreshBtnState`, `refreshWaitHint` and `refreshMapNotice` each clear and rebuild their own
 * part from the model's current state. The countdown's end requests the ranking and then renews
 * banner, map and notices, while a check each second keeps the waiting hint in step with the
 * clock. Scrolling works from `ownPosition` and `signs`, which `refreshMap` fills, so the map must
 * be built before the view scrolls to a seat.
 */
#include "scene/active/eliminationTribunal/jueDiYaMenView.hpp"

#include "engine/display/image.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/chat/chat.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/duelFlow/duelScreens.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "scene/active/eliminationTribunal/alliancePopups.hpp"
#include "scene/active/eliminationTribunal/detailsPage.hpp"
#include "scene/active/eliminationTribunal/ownAllianceView.hpp"
#include "scene/active/eliminationTribunal/tribunalLooks.hpp"
#include "scene/active/eliminationTribunal/tribunalTexts.hpp"
#include "scene/active/eliminationTribunal/weedCountdown.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/maskLayer.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace elimination {
namespace {

constexpr float pageWidth = 750;
constexpr int perPage = 10;
// Seat centres at full size on a page, indexed by the place within the page. The entries must
// number `perPage` and stay within `fieldTop` and `fieldBottom`, or seats would leave the room the
// scale is worked out for.
constexpr Point slots[perPage] = {{125, 306}, {500, 248}, {125, 545}, {375, 424},  {250, 723},
                                  {500, 605}, {125, 902}, {625, 783}, {250, 1077}, {625, 1020}};
constexpr float plateBelow = 50;
/// At full size the slots' seats and plates reach from under the title bar (the top of the highest seat,
/// `fieldTop`) to below the buttons at the foot (the bottom of the lowest plate, `fieldBottom`). The field is drawn
/// as a whole at the scale that fits it between the countdown strip and those buttons, about the page's middle line,
/// so that seats, plates and names keep the slots' own proportions and never meet.
constexpr float fieldTop = 123, fieldBottom = 1159;
constexpr float roomTop = 210, roomBottom = 992;
// (992 - 210) / (1159 - 123) = 782 / 1036, about 0.755. Changing a slot's extreme height means
// changing the field's bounds too, and this scale follows.
constexpr float fieldScale = (roomBottom - roomTop) / (fieldBottom - fieldTop);
// Both bounds are inclusive for the smaller picture: an alliance of exactly 5,000,000,000 still
// gets picture 1, and one of exactly 10,000,000,000 still gets picture 2.
constexpr Amount middleSize = 5'000'000'000, largeSize = 10'000'000'000;
constexpr Size noticeSize{640, 260};
constexpr Color ownColor = Color::rgb(0x8cebff);
constexpr float countdownY = 166;
/// Beside the countdown's band, clear of the map's signs.
constexpr float arrowY = 165;
constexpr float hintY = 700;
constexpr float dispatchY = 1030, chatY = 1112, locateY = 940;
constexpr Millis locateTime = 1000;
constexpr Point detailsAt{110, 1030};

/// Where the seat at `position` in the sorted standings stands on the map's content, through its page's scaled field.
Point seatPlace(int position)
{
    // Must agree with the field that `refreshMap` places and scales, since scrolling and the
    // locate button rely on it. Position 13 is slot 3 of the second page: x = 750 + 375 + 0 =
    // 1125, y = 210 + (424 - 123) * 0.755, about 437.
    const Point slot = slots[position % perPage];
    return {layout::rowOf(position, perPage) * pageWidth + pageWidth / 2 + (slot.x - pageWidth / 2) * fieldScale,
            roomTop + (slot.y - fieldTop) * fieldScale};
}

/// Outside the day's hours, and while an elimination settles, the map waits.
bool isWaiting(const DailyStatus& daily, const std::optional<PhaseInfo>& phase)
{
    using enum eventPhase::Daily;
    // The phase is optional; without one only the day's state decides.
    return daily.state == beforeHours || daily.state == afterHours || daily.state == notStarted ||
           (phase && phase->phase == Phase::settling);
}

/// The seat's picture and how far it is raised above its slot.
std::pair<int, float> seatOf(const AllianceRow& alliance, int surviving)
{
    // Tested before size, so a wiped-out alliance gets picture 0 however large it is.
    if (surviving == 0)
        return {0, 0};
    if (alliance.size <= middleSize)
        return {1, 6};
    return {alliance.size <= largeSize ? 2 : 3, 25};
}

} // namespace

// The music and the view come first, so that an undrawn streak award opens over a finished screen.
void JueDiYaMenView::create()
{
    gReq::resetKuafu();
    gMusic().rePlayBGM("raid");
    buildMainView();
    // The draw of a streak that the last series completed and left undrawn.
    if (model().isRewardUnclaimed())
        duelFlow::createComboAwardView(*this, model().counters().lastCombo);
}

void JueDiYaMenView::buildMainView()
{
    // The scroll handler works on the arrows and signs, and `refreshMap` ends in the same refresh,
    // so the arrows have to exist before the map is first filled further down.
    map = newScrollView(this, {.area = {0, 0, stageSize.width, stageSize.height},
                               .axes = ScrollAxes::horizontal,
                               .bounces = false,
                               .onScroll = [this](Point) { refreshArrows(); }});
    map->setName("map");
    // The hint and the notices have a group each, so that clearing one leaves the other and the
    // map untouched.
    waitingHint = newGroup(this, 0, 0);
    waitingHint->setName("waitingHint");
    notices = newGroup(this, 0, 0);
    leftArrow = newImage(this, artPath("arrow"), 36, arrowY);
    leftArrow->setRotation(180);
    rightArrow = newImage(this, artPath("arrow"), stageSize.width - 36, arrowY);
    for (const auto& arrow : {leftArrow, rightArrow})
        animations::breathingScale(arrow, {.hideScale = 0.85f});
    newImage(this, artPath("titleBar"), stageCenter.x, 64);
    newImage(this, artPath("title"), stageCenter.x, 64);
    gUI::Rules rules;
    for (const auto& [heading, text] : ruleExtract())
        rules.push_back({heading, text});
    gUI::createRuleBtn({.parent = this, .rules = rules, .style = 19, .x = 60, .y = 64});
    gUI::createRoundButton({.parent = this, .name = "back", .x = stageSize.width - 50, .y = 64, .onRelease = [] {
                                gMusic().playEffect("button");
                                gUI::homeORmap();
                            }});
    gUI::createCommonButton({.parent = this,
                             .name = "detailsButton",
                             .text = "Детали события",
                             .btnType = gUI::Btn::lacquer,
                             .width = 180,
                             .x = detailsAt.x,
                             .y = detailsAt.y,
                             .onRelease = [this] { openDetails(); }});
    // At the count's end the ranking is requested first, and the map is renewed only from the
    // answer, so the new phase is drawn from new standings.
    add<WeedCountdown>(model(), [this] {
        model().reqRank(whileShown([this] { refreshMapAnimation(); }));
    })->setPosition({stageCenter.x, countdownY});
    // Without `isExistPlay` neither the locate button nor the dispatch group is made, which is why
    // `refreshArrows` and `refreshBtnState` test for them before use.
    if (model().isExistPlay) {
        locate = newImage(this, artPath("locate"), 60, locateY);
        gFunc::setTap(locate, [this] { scrollToOwn(locateTime); }, {.name = "locate"});
        dispatchGroup = newGroup(this, stageCenter.x, dispatchY);
        refreshBtnState();
    }
    multiUI::chatSystem(
        {.parent = this, .activeType = activeType, .areaType = crossServer::loginArea(), .at = {stageCenter.x, chatY}});
    // The order matters: `refreshMap` sets `ownPosition`, which `scrollToOwn` needs to move at
    // all. The jump takes no time, so the map opens at the player's own alliance.
    refreshMap();
    scrollToOwn(0);
    showMapNotices();
    // Created before `refreshMapNotice`, which clears this group at once.
    noticeStrip = newGroup(this);
    refreshMapNotice();
    // The day's hours begin and end by the clock, without an answer from the server to react to,
    // so the hint is compared with the model every second.
    gFunc::everySecond(this, [this] { refreshWaitHint(); });
    // The day's dispatches come with the entry, which a new day gives anew: the hall follows it, under any window
    // open over it.
    gFunc::everyDay(this, [this] { model().reqEnter2(whileShown([this] { createMainView(); })); });
    // Cleared only after `showMapNotices` has read it above. Were it cleared earlier, the standing
    // notice would not appear on the first build; left set, the notice would return after each
    // countdown.
    if (std::exchange(isShowXQ, false))
        add<DetailsPage>(model());
}

void JueDiYaMenView::openDetails()
{
    // The page is added from the ranking's answer, not at the tap.
    model().reqRank(whileShown([this] { add<DetailsPage>(model()); }));
}

void JueDiYaMenView::refreshMapAnimation()
{
    // The hint and the notices of the phase that ended go; the map's notices put back what the new phase shows.
    waitingHint->removeChildren();
    // Has to go together with the group's children: with the old text kept, `refreshWaitHint`
    // would take the hint for still shown and leave the map without it.
    shownHint.reset();
    notices->removeChildren();
    showPhaseBanner();
    refreshMap();
    showMapNotices();
}

void JueDiYaMenView::showPhaseBanner()
{
    // Stays until the mask is released; it has no timer of its own.
    const auto banner = newGroup(this, 0, 0);
    banner->setName("phaseBanner");
    gUI::holdBack(banner);
    ui::newMaskLayer(banner, 0.75f)->onRelease = [banner] { banner->removeSelf(); };
    newImage(banner, artPath("banner"), stageCenter.x, stageCenter.y);
    ui::newStrokeText({.parent = banner,
                       .text = std::exchange(hasWaited, false) ? "Начало события" : "Этап исключения завершён",
                       .size = 44,
                       .color = gColor::yellow,
                       .strokeColor = Color::rgb(0x000000),
                       .x = stageCenter.x,
                       .y = stageCenter.y});
}

void JueDiYaMenView::refreshBtnState()
{
    // `createMainView` gets here for viewers without a dispatch group as well.
    if (!dispatchGroup)
        return;
    dispatchGroup->removeChildren();
    // One who has left the contest dispatches no more.
    if (hasLeft())
        return;
    using enum duelFlow::HallState;
    // Any state other than `accepted` and `warrants` takes the plain sending label, including
    // those in which `dispatch` only answers with a toast.
    const duelFlow::HallState state = model().getState();
    const std::string_view label = state == accepted ? "К бою" : state == warrants ? "Доп. отправка" : "Отправить";
    const auto button = gUI::createCommonButton({.parent = dispatchGroup,
                                                 .name = "dispatch",
                                                 .text = std::string(label),
                                                 .isAvailable = !model().isActivityGameOver,
                                                 .onRelease = [this] { dispatch(); }});
    if (state != coolDown)
        return;
    // Grey but still answering, with the rest's time in place of its label; rebuilt once the rest has passed.
    button->setGray(true);
    // The label is hidden rather than removed, and the count is drawn in the same group, so the
    // next rebuild clears both with the button.
    button->label->setVisible(false);
    const Seconds restEnds = model().counters().nextFightTime;
    const auto countdown =
        ui::newStrokeText({.parent = dispatchGroup, .name = "dispatchCountdown", .color = gColor::green});
    gFunc::displayCountdown({.txtObj = countdown, .endsAt = restEnds});
    // The rest lasts while its end is not yet past, so the button changes one second after the count reaches zero.
    gFunc::atGameTime(countdown, restEnds + 1, [this] { refreshBtnState(); });
}

void JueDiYaMenView::dispatch()
{
    // The state is read anew at the tap, since the button may have been built under an earlier
    // one. Outside the day's hours, without a phase or once the contest is over, the tap does
    // nothing.
    const auto phase = model().getWeedNumTime();
    if (model().getTimeStatus2().state != eventPhase::Daily::inHours || !phase || phase->phase == Phase::over)
        return;
    using enum duelFlow::HallState;
    // The three states that cannot lead to a duel are answered here; the rest go to the shared
    // duel flow, which gets this view as its host.
    switch (const duelFlow::HallState state = model().getState()) {
    case coolDown: gUI::toast("В бой пока нельзя"); break;
    case finished: gUI::toast("Выезды на сегодня закончились"); break;
    case noServant: gUI::toast("Нужен советник 60-го уровня"); break;
    default: duelFlow::actOnState(*this, state);
    }
}

void JueDiYaMenView::refreshMap()
{
    const std::vector<AllianceRow>& alliances = model().standings.bySortedID;
    // Rounded up, and at least one, so that an empty list still has a background: 23 alliances
    // give (23 + 9) / 10 = 3 pages, none give 0, raised to 1.
    const int pages = std::max(1, static_cast<int>((alliances.size() + perPage - 1) / perPage));
    map->content()->removeChildren();
    // Emptied along with the pages, so that `keepSignsOnStage` finds no sign of a removed page
    // when the new content size or a scroll calls for it.
    signs.clear();
    map->setContentSize(Size{pages * pageWidth, stageSize.height});
    for (int page = 0; page < pages; ++page) {
        const auto group = newGroup(map->content(), page * pageWidth, 0);
        group->setName(fmt::format("page{}", page + 1));
        newImageRect(group, artPath("mapBg", ".jpg"), stageSize, stageCenter.x, stageCenter.y);
        // The origin is the point the scale leaves in place: the page's middle line at `roomTop`.
        // `addSeat` subtracts the same point from each slot.
        const auto field = newGroup(group, pageWidth / 2, roomTop);
        field->setScale(fieldScale);
        // The last page fills only the slots that have an alliance: with 23, page index 2 reaches
        // indices 20 to 22 and leaves seven slots empty.
        for (int slot = 0; slot < perPage; ++slot)
            if (const std::size_t index = page * perPage + slot; index < alliances.size())
                addSeat(field, alliances[index], slot);
    }
    const PersonRow* mine = model().standings.personOf(static_cast<int>(userModel().userID));
    // Reset first, so that a player who is no longer in the standings doesn't keep the place of an
    // earlier build.
    ownPosition.reset();
    if (mine)
        for (std::size_t index = 0; index < alliances.size(); ++index)
            if (alliances[index].allianceID == mine->allianceID)
                ownPosition = static_cast<int>(index);
    // The new signs stand at their plain places until this slides or hides those at the screen's
    // edges.
    refreshArrows();
}

void JueDiYaMenView::addSeat(Handle<Group> page, const AllianceRow& alliance, int slot)
{
    // The counts come from the standings' persons of this alliance and decide the picture, the
    // status line, the winner's mark and the visits bubble alike.
    const auto [state, rows, counts] = model().standings.getThisAllianceState(alliance.allianceID);
    const auto [picture, raised] = seatOf(alliance, counts.surviving);
    // `page` is the scaled field, whose origin is the top of the slots on the page's middle line.
    const Point at{slots[slot].x - pageWidth / 2, slots[slot].y - fieldTop};
    const PersonRow* mine = model().standings.personOf(static_cast<int>(userModel().userID));
    const bool isOwn = mine && mine->allianceID == alliance.allianceID;
    const auto seat = newImage(page, artPath(fmt::format("building{}", picture)), at.x, at.y - raised);
    seat->setName(fmt::format("alliance{}", alliance.allianceID));
    // The tap handler holds this copy and not `alliance`, which refers into the standings' list
    // and may be gone by the time of the tap.
    AllianceSeat seen{.allianceID = alliance.allianceID,
                      .members = {.name = alliance.name, .total = counts.total, .surviving = counts.surviving},
                      .server = model().getAllianceServer(alliance.allianceID)};
    gFunc::setTap(seat, [this, isOwn, seen] { openAlliance(isOwn, seen); }, {.pressedScale = 0.9f});
    const auto sign = newGroup(page, at.x, at.y + plateBelow);
    // `x` is kept in the field's unscaled units; `keepSignsOnStage` returns the sign to it before
    // each measurement.
    signs.push_back({.sign = sign, .seat = seat, .x = at.x});
    newImage(sign, artPath("plate"));
    ui::newStrokeText({.parent = sign,
                       .text = alliance.name,
                       .size = 24,
                       .color = isOwn ? ownColor : gColor::golden,
                       .fitWidth = 210,
                       .y = -13});
    // The contest being over is not enough: an alliance with nobody left is shown as eliminated,
    // not as a winner.
    const bool isDecided = model().isActivityGameOver && counts.surviving > 0;
    // The elimination comes first, then the win, and otherwise the count, such as (12/30) for 12
    // surviving of 30.
    std::string status = counts.surviving == 0 ? "Уже исключён"
                         : isDecided
                             ? "Побеждает"
                             : fmt::format("({}/{})", numlib::grouped(counts.surviving), numlib::grouped(counts.total));
    ui::newText({.parent = sign,
                 .name = fmt::format("status{}", alliance.allianceID),
                 .text = std::move(status),
                 .size = 20,
                 .color = counts.surviving == 0 ? eliminatedColor : safeColor,
                 .y = 14});
    if (isDecided)
        newImage(page, artPath("winner"), at.x + 50, at.y - raised - 50);
    // `isOwn` comes first because it implies that `mine` is not null, which the last condition
    // needs.
    const bool showsVisits = isOwn && model().counters().noReadVisitNum != 0 && model().isExistPlay &&
                             counts.surviving > 0 && !mine->isEliminated();
    if (showsVisits) {
        const auto bubble = newGroup(page, at.x + 60, at.y - raised - 60);
        newImage(bubble, artPath("bubble"), 0, 0);
        ui::newText({.parent = bubble, .text = numlib::grouped(model().counters().noReadVisitNum), .size = 20});
        animations::upDownAction(bubble);
    }
}

void JueDiYaMenView::openAlliance(bool isOwn, const AllianceSeat& seat)
{
    // Checked before the request, so a player without an alliance gets the toast at once and no
    // window.
    if (isOwn && model().standings.ownAlliance.empty()) {
        gUI::toast("Вы ещё не вступили в союз");
        return;
    }
    // `seat` is captured by value, since the reference parameter need not outlive the call while
    // the answer arrives later. The own view's handle is kept so that `createMainView` can renew
    // its notices, and the callback handed to it redraws this map.
    model().reqRank(whileShown([this, isOwn, seat] {
        if (isOwn)
            ownAlliance = add<OwnAllianceView>(model(), *this, [this] { refreshMap(); });
        else
            add<AllianceInfoPopup>(model(), *this, seat);
    }));
}

void JueDiYaMenView::refreshWaitHint()
{
    const std::optional<PhaseInfo> phase = model().getWeedNumTime();
    const DailyStatus daily = model().getTimeStatus2();
    // Once the contest is over no hint is due, whatever the hours.
    const bool waits = !model().isActivityGameOver && isWaiting(daily, phase);
    // Within the hours the only remaining reason to wait is settling; otherwise the day's own text
    // is used. When nothing waits, the value is not shown.
    const std::string text =
        daily.state == eventPhase::Daily::inHours ? "Битва завершена, итоги подводятся" : daily.text;
    // Nothing is rebuilt while the shown state matches. Equal flags with `waits` true mean that
    // `shownHint` has a value, so it can be read. A change from one wait to another, such as from
    // settling to after hours, differs in text and does rebuild.
    if (waits == shownHint.has_value() && (!waits || *shownHint == text))
        return;
    waitingHint->removeChildren();
    shownHint.reset();
    if (!waits)
        return;
    // A wait for the day's hours is no wait for the event's start.
    hasWaited = hasWaited || daily.state == eventPhase::Daily::notStarted;
    shownHint = text;
    ui::newMaskLayer(waitingHint, 0.1f);
    gUI::createPlate({.parent = waitingHint,
                      .kind = gUI::PlateKind::panel,
                      .width = noticeSize.width,
                      .height = 200,
                      .x = stageCenter.x,
                      .y = hintY - 60});
    ui::newStrokeText({.parent = waitingHint,
                       .name = "waitText",
                       .text = text,
                       .size = 26,
                       .color = gColor::golden,
                       .width = noticeSize.width - 60,
                       .x = stageCenter.x,
                       .y = hintY - 90});
    ui::newText({.parent = waitingHint, .text = "Загляните позже", .size = 26, .x = stageCenter.x, .y = hintY - 30});
}

Handle<Group> JueDiYaMenView::openNotice(std::string_view name)
{
    // At most one notice is open: a new one replaces the last.
    notices->removeChildren();
    const auto notice = newGroup(notices, 0, 0);
    notice->setName(std::string(name));
    const auto mask = ui::newMaskLayer(notice, 0.7f);
    mask->onRelease = [notice] { notice->removeSelf(); };
    // The mask's release and this handler both remove just this notice, leaving the group ready
    // for the next.
    gUI::sceneJump(notice, backLevel::popup, [notice] { notice->removeSelf(); });
    gUI::createPlate({.parent = notice,
                      .kind = gUI::PlateKind::panel,
                      .width = noticeSize.width,
                      .height = noticeSize.height,
                      .x = stageCenter.x,
                      .y = stageCenter.y});
    return notice;
}

void JueDiYaMenView::createMainView()
{
    refreshBtnState();
    // While the own alliance's view is there, its strip is the one renewed, and the map's own
    // strip stays as it was.
    if (ownAlliance)
        ownAlliance->refreshPersonNotice();
    else
        refreshMapNotice();
}

bool JueDiYaMenView::hasLeft() const
{
    // A player without a row in the standings has not left: there is nobody to be eliminated.
    const PersonRow* mine = model().standings.personOf(static_cast<int>(userModel().userID));
    return mine && mine->isEliminated();
}

bool JueDiYaMenView::mayAnswer(std::int64_t userID) const
{
    // A missing phase does not forbid an answer, only one that is over. The other person must be
    // reported as exactly 1, which is stricter than `refusesChase`, where only 0 refuses.
    const PersonRow* mine = model().standings.personOf(static_cast<int>(userModel().userID));
    const std::optional<PhaseInfo> phase = model().getWeedNumTime();
    return model().isExistPlay && mine && !mine->isEliminated() && !(phase && phase->phase == Phase::over) &&
           model().getIsTaoTai(static_cast<int>(userID)) == 1;
}

bool JueDiYaMenView::mayOpenNotices() const
{
    return !isWaiting(model().getTimeStatus2(), model().getWeedNumTime());
}

std::string JueDiYaMenView::refusesChase(std::int64_t userID) const
{
    // The first reason that applies is given: the event's end, then the player's own elimination,
    // then the other's. The last test is passed over for userID 0.
    const std::optional<PhaseInfo> phase = model().getWeedNumTime();
    if (phase && phase->phase == Phase::over)
        return "Событие завершено";
    if (hasLeft())
        return "Вы уже выбыли из состязания";
    if (userID != 0 && model().getIsTaoTai(static_cast<int>(userID)) == 0)
        return "Этот игрок уже выбыл";
    return "";
}

std::string JueDiYaMenView::playerName(std::int64_t userID) const
{
    // A userID of 0 stands for the player, whose name is taken from the user model instead of the
    // standings.
    return userID == 0 ? userModel().nickName : model().getPersonName(static_cast<int>(userID));
}

void JueDiYaMenView::refreshMapNotice()
{
    // The board gets this method as its callback, so without the clearing each renewal would add a
    // second strip over the first.
    noticeStrip->removeChildren();
    duelFlow::noticeBoard(*this, noticeStrip, [this] { refreshMapNotice(); });
}

void JueDiYaMenView::showMapNotices()
{
    const Standings& standings = model().standings;
    const DailyStatus daily = model().getTimeStatus2();
    const std::optional<PhaseInfo> phase = model().getWeedNumTime();
    const bool waits = isWaiting(daily, phase);
    // Runs before the early return below, because the hint is needed just when no notice may be
    // shown.
    refreshWaitHint();
    const std::optional<int> code = model().isHavePzActivity();
    // `standings.mine` is an index into `allPersons`; without it there is no row, and the null is
    // caught below before `mark` is read.
    const PersonRow* mine = standings.mine ? &standings.allPersons[*standings.mine] : nullptr;
    // An empty `code` equals neither number and so shows nothing. An elimination that falls due
    // while the map waits is not reported as shown on this path, so a later call can still show
    // it.
    if (waits || model().isActivityGameOver || !(code == 3 || code == 5) || !mine || !mine->mark)
        return;
    const bool isDue = standings.firstElimination == FirstElimination::due;
    // Any mark but `safe` and `inZone` takes the eliminated colour.
    const Color markColor = mine->mark == Mark::safe     ? safeColor
                            : mine->mark == Mark::inZone ? zoneColor
                                                         : eliminatedColor;
    // A due elimination rules out the standing, so the two notices cannot compete. The place must
    // be above 0, so a player without a rank sees no standing.
    if (standings.rankData.ownPlace > 0 && isShowXQ && !mine->isEliminated() && model().isExistPlay && !isDue) {
        const auto notice = openNotice("standing");
        ui::newText({.parent = notice,
                     .texts = {{"Моё место: ", gColor::golden}, {numlib::grouped(standings.rankData.ownPlace)}},
                     .size = 24,
                     .x = stageCenter.x - 150,
                     .y = stageCenter.y - 40});
        ui::newText({.parent = notice,
                     .name = "score",
                     .texts = {{"Баллы: ", gColor::golden}, {numlib::grouped(standings.rankData.iScore)}},
                     .size = 24,
                     .x = stageCenter.x + 150,
                     .y = stageCenter.y - 40});
        // The notice keeps its place and score when there is no line for today.
        if (const std::string line = model().todayBattle(); !line.empty())
            ui::newText({.parent = notice,
                         .text = line,
                         .size = 26,
                         .color = markColor,
                         .width = noticeSize.width - 60,
                         .x = stageCenter.x,
                         .y = stageCenter.y + 40});
    } else if (isDue) {
        // Told to the model only in the branch that shows the notice. `isDue` was read beforehand,
        // so the report cannot change the choice already made.
        model().eliminationShown();
        const auto notice = openNotice("eliminatedNotice");
        ui::newText({.parent = notice,
                     .text = "Вы были исключены",
                     .size = 30,
                     .color = eliminatedColor,
                     .x = stageCenter.x,
                     .y = stageCenter.y - 30});
        ui::newText({.parent = notice,
                     .text = fmt::format("Ваше итоговое место: {}", numlib::grouped(standings.rankData.ownPlace)),
                     .size = 30,
                     .color = eliminatedColor,
                     .x = stageCenter.x,
                     .y = stageCenter.y + 30});
    }
}

void JueDiYaMenView::refreshArrows()
{
    // Runs on every scroll and after each rebuild, so it only moves and hides what is there and
    // creates nothing.
    keepSignsOnStage();
    // The content's x falls below 0 as the map moves on: a seat at 1125 with the content at -750
    // stands at 375 on the screen.
    const Point position = map->contentPosition();
    leftArrow->setVisible(position.x < 0);
    rightArrow->setVisible(map->distanceToEnd() > 0);
    // The button appears only while the own seat's centre is off the screen; without an own
    // position its visibility is left alone.
    if (locate && ownPosition) {
        const float onScreen = seatPlace(*ownPosition).x + position.x;
        locate->setVisible(onScreen < 0 || onScreen > stageSize.width);
    }
}

void JueDiYaMenView::keepSignsOnStage()
{
    for (const auto& [sign, seat, x] : signs) {
        // Put back first, since the bounds are measured from where the sign stands; otherwise the
        // shift of the last scroll would be added to this one.
        sign->setX(x);
        sign->setVisible(true);
        const Rect onStage = sign->contentBounds();
        // A sign wholly off the stage or wholly on it keeps its own place; only those cut by an
        // edge go on.
        if (!onStage.overlaps(stageRect) || onStage.united(stageRect) == stageRect)
            continue;
        // Half the sign's drawn width, in the stage's units. The inner clamp below needs a sign no
        // wider than the stage, or its lower bound would exceed its upper.
        const float half = onStage.width() / 2;
        const Rect under = seat->contentBounds();
        // The inner clamp brings the whole sign onto the stage, and the outer one, which wins,
        // keeps its middle over the seat. With half 80 and a centre at 40 the middle becomes 80;
        // if the seat ends at 60, it becomes 60.
        const float middle =
            std::clamp(std::clamp(onStage.center().x, half, stageRect.right - half), under.left, under.right);
        // The shift is measured on the stage but applied inside the scaled field, so it is divided
        // by the scale: 30 on the stage is about 40 in the field.
        sign->setX(x + (middle - onStage.center().x) / fieldScale);
        // A sign held back by its seat may still be cut: a middle of 60 with half 80 begins at
        // -20, so it is hidden.
        sign->setVisible(middle - half >= stageRect.left && middle + half <= stageRect.right);
    }
}

void JueDiYaMenView::scrollToOwn(Millis time)
{
    // A player whose alliance is not on the map leaves the scroll where it is.
    if (!ownPosition)
        return;
    // The target is the content's position that brings the seat to the stage's middle: with a
    // centre of 375, a seat at 1125 gives -750.
    map->scrollToPosition({.x = stageCenter.x - seatPlace(*ownPosition).x, .time = time});
    refreshArrows();
}

} // namespace elimination
