// The alliance recharge event: its dates and countdown, a block for each reward class with its progress, receivers and
// claim, the alliance's totals and the members who have recharged.
#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/timelib.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"
#include "rules/tables/rows/allianceRechargeRow.hpp"
#include "scene/map/alliance/windows.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace alliance {
namespace {

// Key of the event's row in the active time table; schedule looks it up.
constexpr int rechargeEventGroup = 13;
// With the gap a block takes 430 units. The list area is 770 high, so one block and most of the
// next are in view, and the rest is reached by scrolling.
constexpr float blockHeight = 420;
constexpr float blockGap = 10;
constexpr int rewardColumns = 5;
constexpr float memberLineHeight = 34;
/// The panel of the totals and of the members who have recharged, below the classes.
constexpr Rect membersArea{20, 1020, 730, 1322};
constexpr float membersMargin = 20;

// Uses only the first period of the event's row. If the row is missing or lists no period, the
// result is a default-constructed detail, so callers need no null check.
ActiveTimeDetail schedule()
{
    const ActiveTimeRow* row = serverData().table<ActiveTimeRow>().find(rechargeEventGroup);
    return row && !row->activeDetail.empty() ? row->activeDetail.front() : ActiveTimeDetail{};
}

// Lists who has received the reward of one class. The optional counts decide the line at the top:
// present, they show how many rewards are taken; absent, the class is reported as still closed.
class ReceiversPopup : public WindowPopup {
public:
    explicit ReceiversPopup(const RechargeReceivers& receivers)
        : WindowPopup({.name = "receivers", .text = "Получатели", .height = 860})
    {
        float y = 30;
        // The first number is how many have received the reward, the second the number it is
        // measured against, as in 3/20.
        if (receivers.counts) {
            ui::newText({.parent = content,
                         .name = "count",
                         .text = fmt::format("Количество получателей: {}/{}", numlib::grouped(receivers.counts->first),
                                             numlib::grouped(receivers.counts->second)),
                         .y = y});
            // Sits at 70, between the count at 30 and the column heads at 110, so it fits without
            // moving anything.
            if (receivers.counts->first == 0)
                ui::newText({.parent = content,
                             .name = "none",
                             .text = "Пока нет участников, получивших награду",
                             .color = gColor::muted,
                             .y = y + 40});
        } else {
            ui::newText({.parent = content, .name = "closed", .text = "Этот уровень наград ещё закрыт", .y = y});
        }
        // The row callback below uses the same offsets as the heads, which keeps the columns
        // aligned.
        const float columns[] = {-220, 0, 200};
        const std::string_view heads[] = {"№", "Игрок", "Время"};
        for (int index = 0; index < 3; ++index)
            ui::newText({.parent = content,
                         .text = std::string(heads[index]),
                         .size = 20,
                         .color = gColor::muted,
                         .x = columns[index],
                         .y = 110});
        // Copied so that the row callback owns its data; the reference passed to the constructor
        // may not outlive it.
        const auto rows = receivers.receive;
        const auto list = gUI::createRowView(
            {.parent = content,
             .area = {area().left, 140, area().right, area().bottom - 60},
             .rowNum = static_cast<int>(rows.size()),
             .rowHeight = 60,
             .createItemFunc = [rows, columns](Handle<Group> row, int index) {
                 const RechargeReceiverRow& receiver = rows[static_cast<std::size_t>(index)];
                 gUI::createNumImg(
                     {.parent = row, .text = std::to_string(index + 1), .imgType = gUI::digits::gold, .x = columns[0]});
                 ui::newText({.parent = row, .text = receiver.nickName, .x = columns[1]});
                 ui::newText({.parent = row, .text = timelib::getTimePass(receiver.time), .x = columns[2]});
             }});
        // The line above the heads says why no one is listed.
        list->emptySaidBy = receivers.counts ? "none" : "closed";
        ui::newText({.parent = content,
                     .text = "*Наград не больше, чем участников союза",
                     .size = 18,
                     .color = gColor::muted,
                     .y = area().bottom - 25});
    }
};

// Covers the whole stage. The constructor draws the blocks and totals from the recharge state the
// view already holds, so that state has to be loaded before the screen is opened. After that only
// the countdown changes by itself, and a block changes when its reward is claimed. The close
// button and dismiss both go through leave.
class RechargeScreen : public Popup {
public:
    // The schedule is read once and kept, so the dates, the countdown and the blocks all go by the
    // same period for as long as the screen is open.
    RechargeScreen(AllianceView& view, Callback<> onLeft)
        : Popup({.dim = 1, .popsIn = false, .popsOut = false}), view(view), time(schedule()), onLeft(std::move(onLeft))
    {
        setName("allianceRecharge");
        // Shifted back by half a stage, so that everything in the layer is placed with coordinates
        // counted from the top left corner, as the background is.
        layer = newGroup(panel, -stageCenter.x, -stageCenter.y);
        newImageRect(layer, "assets/image/alliance/rechargeBg.jpg", stageSize)->setAnchor(anchor::topLeft);
        newImage(layer, "assets/image/alliance/rechargeTitle.png", stageCenter.x, 90);
        gUI::createRoundButton(
            {.parent = layer, .name = "close", .x = stageSize.width - 56, .y = 60, .onRelease = [this] { leave(); }});
        ui::newText({.parent = layer,
                     .name = "dates",
                     .text = "Время проведения события: " + timelib::formatPeriod(time.aStart, time.aEnd),
                     .size = 20,
                     .fitWidth = 700,
                     .x = stageCenter.x,
                     .y = 170});
        // Created without text; the first tick below fills it in.
        countdown = ui::newText({.parent = layer,
                                 .name = "countdown",
                                 .size = 22,
                                 .color = gColor::deepYellow,
                                 .x = stageCenter.x,
                                 .y = 205});
        addBlocks();
        addTotals();
        // Ticking once by hand shows the time at once instead of after a second. If the event is
        // already over, that call has put up the closing dialog, and no timer may be started.
        if (!tick())
            return;
        ticker = gFunc::everySecond(countdown, [this] { tick(); });
    }

    // Takes the same way out as the close button, so the callback given by the opener is passed on
    // however the screen is closed.
    void dismiss() override { leave(); }

private:
    // The callback is copied to a local first, because closing may destroy this screen and its
    // member with it.
    void leave()
    {
        const auto then = onLeft;
        closeAtOnce(then);
    }

    /// False once the event is over.
    bool tick()
    {
        // The clock is read once, so that all the comparisons see the same moment. With a start at
        // 1000, an end at 2000 and a showing until 3000, a time of 1400 gives 600 to the end and
        // 2500 gives 500 to collect rewards. A time of exactly 1000 still counts as before the
        // start and shows zero.
        const Seconds now = timelib::getCurTime();
        if (time.shownFrom < now && now <= time.aStart)
            countdown->setText("До начала осталось: " + timelib::format(time.aStart - now));
        else if (time.aStart < now && now < time.aEnd)
            countdown->setText("До конца осталось: " + timelib::format(time.aEnd - now));
        else if (time.aEnd < now && now < time.shownUntil)
            countdown->setText("До получения награды осталось: " + timelib::format(time.shownUntil - now));
        else if (time.shownUntil < now) {
            // Stopped before the dialog goes up, or each further second would open another one.
            ticker.cancel();
            // Both answers lead to the same place, so there is no way back to the finished event
            // from here.
            gUI::showTextOption({.text = "Событие завершено",
                                 .showType = gUI::ShowType::okAlone,
                                 .outlivesScreen = true,
                                 .okListener = gUI::homeORmap,
                                 .cancelListener = gUI::homeORmap});
            return false;
        }
        return true;
    }

    // The table's rows are captured by value, so each block can be built whenever the list asks
    // for it.
    void addBlocks()
    {
        const auto rows = serverData().table<AllianceRechargeRow>().rows();
        gUI::createRowView({.parent = layer,
                            .area = {20, 240, 730, 1010},
                            .rowNum = static_cast<int>(rows.size()),
                            .rowHeight = blockHeight + blockGap,
                            .createItemFunc = [this, rows](Handle<Group> row, int index) {
                                addBlock(row, rows[static_cast<std::size_t>(index)]);
                            }});
    }

    // Builds one reward class: goal, awards, progress, link to the receivers, and one control at
    // the right. The control is chosen in a fixed order: claimed, all taken, event over, and only
    // then a button. The early returns mean that anything every block needs has to be added above
    // them.
    void addBlock(Handle<Group> row, const AllianceRechargeRow& recharge)
    {
        const int levelID = recharge.rechargeLevel;
        row->setName(fmt::format("class{}", levelID));
        const RechargeState& state = view.data().intoAllianceRechargeInfo;
        // A class is measured either by how many members have recharged or by the alliance's
        // total. The value has to be in the same unit as the goal, so this flag picks both the
        // value and the wording.
        const bool byMembers = recharge.rewardType == RechargeMeasure::members;
        const Amount value = byMembers ? state.members : state.total;
        gUI::createPlate({.parent = row, .kind = gUI::PlateKind::panel, .width = 700, .height = blockHeight});
        ui::newText(
            {.parent = row,
             .texts = {{byMembers ? "Цель: участников союза, пополнивших счёт, — " : "Цель: союз пополняет счёт на "},
                       {byMembers ? numlib::grouped(recharge.rechargeMoney)
                                  : russian::counted(recharge.rechargeMoney, russian::ingots),
                        gColor::deepYellow}},
             .size = 22,
             .fitWidth = 640,
             .y = -170});
        // Empty while the class is still open to the player, 1 once they have claimed it, 2 once
        // all its rewards are taken. The awards glow only while it is empty.
        const std::optional<int> claim = view.data().isGetAward(levelID);
        const auto grid = gUI::createAwardGrid({.parent = row,
                                                .awards = recharge.rewardFormat,
                                                .columns = rewardColumns,
                                                .rows = 2,
                                                .maxRows = 2,
                                                .hasGlow = !claim,
                                                .size = 96,
                                                .gap = 12,
                                                .y = -40});
        const auto bar =
            gUI::pakProgress({.parent = row, .name = "progress", .width = 420, .height = 28, .x = -110, .y = 140});
        // The bar is set in percent: 1500 of a goal of 6000 gives 25. A goal of zero counts as
        // reached, which also avoids dividing by zero.
        bar->setValue(recharge.rechargeMoney > 0
                          ? static_cast<float>(value) * 100 / static_cast<float>(recharge.rechargeMoney)
                          : 100);
        // A class reached reads as reached: the total below says what the alliance has recharged.
        bar->setText(fmt::format("{}/{}", numlib::grouped(std::min(value, recharge.rechargeMoney)),
                                 numlib::grouped(recharge.rechargeMoney)));
        const auto receivers = ui::newText({.parent = row,
                                            .name = "receivers",
                                            .text = "Получатели",
                                            .size = 20,
                                            .color = gColor::blue,
                                            .x = -110,
                                            .y = 178});
        // The receivers are requested on each tap rather than kept with the block, and the popup
        // opens only when the reply arrives.
        gFunc::setTap(receivers, [this, levelID] {
            view.data().reqGetRecord(
                levelID, whileShown([this](const RechargeReceivers& found) { add<ReceiversPopup>(found); }));
        });
        // claimClass puts its stamp and its notice at the same point with literal numbers, so a
        // change here has to be made there too.
        const Point controlAt{230, 150};
        if (claim == 1) {
            newImage(row, std::string(gUI::mark::claimed), controlAt.x, controlAt.y)->setName("claimed");
            return;
        }
        if (claim == 2) {
            ui::newText({.parent = row,
                         .name = "full",
                         .text = "Все награды получены",
                         .color = gColor::muted,
                         .x = controlAt.x,
                         .y = controlAt.y});
            return;
        }
        // The end of the event matters only for a goal that was missed, since recharging no longer
        // helps. A class that was reached keeps its claim button after the end, during the time
        // left for collecting rewards.
        const bool isReached = value >= recharge.rechargeMoney;
        if (!isReached && time.aEnd <= timelib::getCurTime()) {
            ui::newText({.parent = row,
                         .name = "over",
                         .text = "Событие завершено",
                         .color = gColor::muted,
                         .x = controlAt.x,
                         .y = controlAt.y});
            return;
        }
        // One button serves both cases. Its name is more than a label: claimClass finds the button
        // by the name "claim" to hide or remove it.
        gUI::createCommonButton({.parent = row,
                                 .name = isReached ? "claim" : "recharge",
                                 .text = isReached ? "Получить" : "Пополнить",
                                 .btnType = isReached ? gUI::Btn::gold : gUI::Btn::vermilion,
                                 .width = 170,
                                 .height = 60,
                                 .x = controlAt.x,
                                 .y = controlAt.y,
                                 .onRelease = [this, levelID, isReached, row, grid] {
                                     // The recharge request runs before either action. Whether the
                                     // goal was reached is fixed when the block is built, but
                                     // claimClass asks again for the state of the reward, which
                                     // may have changed since then.
                                     view.data().reqIntoAllianceRecharge(
                                         whileShown([this, levelID, isReached, row, grid] {
                                             if (!isReached)
                                                 gUI::gotoRechargeScene();
                                             else
                                                 claimClass(levelID, row, grid);
                                         }));
                                 }});
    }

    // Claims the reward and updates the block in place instead of rebuilding the list. It works on
    // the row and grid handed over by the button, so they must belong to the same class as the
    // level.
    void claimClass(int levelID, Handle<Group> row, Handle<gUI::AwardGrid> grid)
    {
        // The shield is copied into the reply handler and from there into the animation's
        // callback, so it lasts until the seal has finished. On the early return below it ends
        // with this method.
        const Guard shield = ui::touchShield("allianceRecharge");
        const auto button = row->find("claim");
        // The last reward may have gone to others between drawing the block and pressing the
        // button. In that case the button gives way to the same notice addBlock would have drawn,
        // and no claim is sent.
        if (view.data().isGetAward(levelID) == 2) {
            gUI::toast("Все награды этого уровня уже получены");
            if (button)
                button->removeSelf();
            ui::newText({.parent = row,
                         .name = "full",
                         .text = "Все награды получены",
                         .color = gColor::muted,
                         .x = 230,
                         .y = 150});
            return;
        }
        // The order is what the player sees: the glow stops, the stamp replaces the button, and
        // the celebration waits until the stamp's animation is complete.
        view.data().reqGetAllianceAward(levelID, whileShown([this, row, button, grid, shield](const Awards& reward) {
                                            grid->closeLight();
                                            const auto stamp = newImage(row, std::string(gUI::mark::claimed), 230, 150);
                                            stamp->setName("claimed");
                                            if (button)
                                                button->setVisible(false);
                                            // The reward is captured by value, since the reply's
                                            // reference is gone by the time the animation ends.
                                            // With an empty reward the stamp alone confirms the
                                            // claim.
                                            animations::seal(stamp, {.onComplete = [this, reward, shield] {
                                                                 if (!reward.empty())
                                                                     celebrate(reward);
                                                             }});
                                        }));
    }

    // Shows the awards received in a popup of its own, on top of this screen, with music that
    // lasts as long as the popup.
    void celebrate(const Awards& reward)
    {
        const auto popup = add<celebration::Celebration>(
            celebration::Options{.name = "rechargeCelebration", .dim = 0.7f}, celebration::theme::gold);
        // Gives the banner, text, grid and sparks a common origin in the middle of the stage, so
        // their offsets are counted from there.
        const auto centre = newGroup(popup->panel, stageCenter.x, stageCenter.y);
        // The channel is kept so that closing the popup stops exactly this sound. The closing
        // callback holds the number itself and does not depend on this screen.
        const int channel = gMusic().playEffect("up_bgm");
        celebration::addBanner(centre, celebration::theme::gold, "Награда", {0, -260});
        ui::newText({.parent = centre, .text = "Награда получена", .size = 28, .y = -120});
        gUI::createAwardGrid({.parent = centre,
                              .awards = reward,
                              .columns = rewardColumns,
                              .fillsRows = true,
                              .opensDetail = false,
                              .y = 60});
        celebration::addParticles(centre, celebration::theme::gold.sparks, {0, -260});
        popup->onClosed = [channel] { gMusic().stopChannel(channel); };
    }

    /// On a panel of their own below the classes.
    void addTotals()
    {
        // Read once while drawing: the panel shows the totals from when the screen was opened and
        // is not redrawn after a claim.
        const RechargeState& state = view.data().intoAllianceRechargeInfo;
        const auto panel = gUI::createPlate({.parent = layer,
                                             .name = "members",
                                             .kind = gUI::PlateKind::panel,
                                             .width = membersArea.width(),
                                             .height = membersArea.height(),
                                             .x = membersArea.center().x,
                                             .y = membersArea.center().y});
        const Rect inner = panel->inner(membersMargin);
        ui::newText({.parent = panel,
                     .name = "total",
                     .text = "Всего пополнено союзом: " + russian::counted(state.total, russian::ingots),
                     .size = 22,
                     .x = inner.left,
                     .y = inner.top + 14,
                     .anchor = anchor::left});
        ui::newText({.parent = panel,
                     .name = "rechargers",
                     .text = fmt::format("Участников союза, пополнивших счёт: {}", numlib::grouped(state.members)),
                     .size = 22,
                     .x = inner.left,
                     .y = inner.top + 50,
                     .anchor = anchor::left});
        const auto rank = state.rank;
        // The list may hold more members than have recharged, so it is cut at their number: 30
        // rows with 4 rechargers show 4 lines. The other bound keeps the index within the list: 3
        // rows with 5 rechargers show 3.
        const int lines = std::min(static_cast<int>(rank.size()), state.members);
        gUI::createRowView({.parent = panel,
                            .name = "rank",
                            .text = "Пока никто из участников не пополнил счёт",
                            .area = {inner.left, inner.top + 74, inner.right, inner.bottom},
                            .rowNum = lines,
                            .rowHeight = memberLineHeight,
                            .createItemFunc = [rank, inner](Handle<Group> row, int index) {
                                const RechargeMemberRow& member = rank[static_cast<std::size_t>(index)];
                                // Offsets in a row count from its middle, so the name starts at
                                // minus half and the post ends at plus half, each drawn in by the
                                // margin.
                                const float half = inner.width() / 2 - membersMargin;
                                ui::newText({.parent = row,
                                             .text = fmt::format("{}. {}", index + 1, member.nickName),
                                             .size = 20,
                                             .x = -half,
                                             .anchor = anchor::left});
                                ui::newText({.parent = row,
                                             .text = AllianceViewModel::getAlliancePost(member.position),
                                             .size = 20,
                                             .color = gColor::muted,
                                             .x = half,
                                             .anchor = anchor::right});
                            }});
    }

    AllianceView& view;
    // A copy of the event's period, taken when the screen is built.
    ActiveTimeDetail time;
    // Belongs to the opener and is handed to closeAtOnce by leave; nothing else here uses it.
    Callback<> onLeft;
    Handle<Group> layer;
    Handle<Text> countdown;
    // Runs tick every second. It stays unset if the event was already over on opening, and tick
    // itself cancels it when the showing ends.
    Timer ticker;
};

} // namespace

// The popup is added to the view, which it also keeps by reference, so the view has to outlive it.
// The callback is moved in and used when the player leaves the screen.
void allianceRechargeScreen(AllianceView& view, Callback<> onClosed)
{
    view.add<RechargeScreen>(view, std::move(onClosed));
}

} // namespace alliance
