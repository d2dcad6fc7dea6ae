/*
 * Shows the daily missions screen and keeps it in step with the model. build replaces the strip,
 * the tabs and the page, while refreshContent refills only the page for the chosen tab. Rows are
 * cards with a claim button, a button to the task's screen or a note. A claim goes from the button
 * to the model, and when it is done the card, the bar and the red dot are updated without sorting
 * the list again, unless the card has gone meanwhile.
 */
#include "scene/home/missions/missionView.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/timelib.hpp"
#include "scene/home/missions/goTo.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace missions {
namespace {

// The values are positions in the tab bar, so they must follow the order of the entries in build.
enum Tab { tasksTab, fundsTab };

constexpr Rect area = gUI::ScreenFrame::area;
constexpr float tabsY = area.top + ActivityStrip::size.height + 46;
constexpr Rect listArea{area.left, tabsY + 40, area.right, area.bottom};
constexpr float rowHeight = 170;

constexpr float iconX = -280, textLeft = -206, buttonX = 254;
constexpr float textWidth = 365;
constexpr Size buttonSize{170, 56};

struct CardContent {
    std::string name;
    std::string icon;
    std::string title;
    std::vector<TextRun> status;
    std::string reward;
    bool isReady = false;
};

/// What a task's row and a fund's have in common: all but the button.
Handle<Group> addCard(Handle<Group> row, const CardContent& content)
{
    const auto card = gUI::createPlate({.parent = row,
                                        .name = content.name,
                                        .kind = content.isReady ? gUI::PlateKind::chosen : gUI::PlateKind::card,
                                        .width = area.width(),
                                        .height = rowHeight - 10});
    // Without a picture of its own the card gets the activity points' icon.
    if (!tryImage(card, fmt::format("assets/image/mission/{}.png", content.icon), iconX, 0))
        gUI::createIcon(card, activityPoints(0), iconX, 0);
    layout::column({ui::newText({.parent = card,
                                 .text = content.title,
                                 .size = 25,
                                 .color = gColor::golden,
                                 .isBold = true,
                                 .fitWidth = textWidth}),
                    ui::newText({.parent = card,
                                 .name = "status",
                                 .texts = content.status,
                                 .size = 21,
                                 .color = gColor::muted,
                                 .fitWidth = textWidth}),
                    ui::newText({.parent = card,
                                 .texts = {{"Награда: ", gColor::muted}, {content.reward}},
                                 .size = 19,
                                 .align = Align::left,
                                 .lineGap = 0,
                                 .fitHeight = 56,
                                 .width = textWidth})},
                   {.gap = 5, .x = textLeft, .anchor = anchor::left});
    return card;
}

// The rows are taken by value and copied into the callback, because the view may make a row after
// this call has returned. Their order is thus fixed when the list is built, while addTask and
// addFund read the state from the model when the row is made.
template <class Row, class AddRow>
void addList(Handle<Group> page, std::vector<Row> rows, AddRow addRow)
{
    gUI::createRowView({.parent = page,
                        .area = listArea,
                        .rowNum = static_cast<int>(rows.size()),
                        .rowHeight = rowHeight,
                        .createItemFunc = [=](Handle<Group> row, int index) { addRow(row, rows.at(index)); }});
}

} // namespace

void MissionView::create()
{
    const auto frame = gUI::createScreenFrame({.parent = this, .text = "Задания дня", .path = std::string(backdrop)});
    content = frame->content;
    // Comes before the subscriptions, whose callbacks ask tabs for the selected tab.
    build(tasksTab);
    // A new day brings new tasks and points, shown on the tab that is open, under any window that is open over them.
    gFunc::everyDay(this, [this] { model().reqEnter(whileShown([this] { build(tabs->selected()); })); });
    // The model emits this when it has entered again in place of a lost claim answer; the open tab
    // is kept.
    model().renewed.connect(this, [this] { build(tabs->selected()); });
}

void MissionView::build(int tab)
{
    strip.remove();
    tabs.remove();
    page.remove();
    strip = content->add<ActivityStrip>(model());
    layout::align(strip, area, anchor::top);

    std::vector<gUI::TabEntry> entries{{"tasks", "Задания"}};
    if (model().hasFunds())
        entries.push_back({"funds", "Фонд богатств"});
    // The funds tab can vanish between two builds. With one entry left, tab 1 is not below 1 and
    // falls back to the tasks.
    tab = tab < static_cast<int>(entries.size()) ? tab : tasksTab;
    tabs = gUI::createTabBar({.parent = content,
                              .tabs = entries,
                              .selected = tab,
                              .x = stageCenter.x,
                              .y = tabsY,
                              .onSelect = [this](int chosen) { refreshContent(chosen); }});
    page = newGroup(content);
    refreshContent(tab);
    refreshMissionGet();
}

void MissionView::refreshContent(int tab)
{
    page->removeChildren();
    if (tab == tasksTab)
        addList(page, model().getSortMissionIndex(), [this](auto row, const MissionRow& task) { addTask(row, task); });
    else
        addList(page, model().getSortFounIndex(), [this](auto row, const SpecialFundRow& fund) { addFund(row, fund); });
}

void MissionView::refreshMissionGet()
{
    // The dot shows while at least one task can be claimed, as missionIsGet is true when none can.
    // Chests and funds do not count here.
    tabs->setRedDot(tasksTab, !model().missionIsGet());
}

void MissionView::addTask(Handle<Group> row, const MissionRow& task)
{
    const ClaimState state = model().stateOf(task);
    // Ends in a comma because the awards follow it: 10 points give "Очки активности +10, " and
    // then the awards.
    const std::string points =
        task.acitvePoint == 0 ? "" : fmt::format("Очки активности +{}, ", numlib::grouped(task.acitvePoint));
    const auto card = addCard(
        row, {.name = fmt::format("task{}", task.missionID),
              .icon = fmt::format("task{}", task.missionID),
              .title = task.name,
              .status = {{"Цель: "},
                         {fmt::format("{}/{}", numlib::grouped(model().progressOf(task)), numlib::grouped(task.goal)),
                          state == ClaimState::unmet ? gColor::warning : gColor::green}},
              .reward = points + getAwardToStr(task.rewardFormat),
              .isReady = state == ClaimState::ready});
    // Ready and claimed tasks both get the claim button and leave here, so only unmet ones reach
    // the button below.
    if (state != ClaimState::unmet) {
        Awards shown = task.rewardFormat;
        shown.push_back(activityPoints(task.acitvePoint));
        // The ID and the awards are copied, as the answer may come after the row and its task are
        // gone. granted is called only from the model's completion, when the award is already
        // booked.
        return addClaim(card, state, [this, id = task.missionID, shown](const gUI::Granted& granted) {
            model().reqGetMissionAward(id, [=] { granted(shown); });
        });
    }
    gUI::createCommonButton({.parent = card,
                             .name = "go",
                             .text = "Перейти",
                             .btnType = gUI::Btn::jade,
                             .isAvailable = !openKey(task.missionID),
                             .width = buttonSize.width,
                             .height = buttonSize.height,
                             .x = buttonX,
                             .onRelease = [id = task.missionID] {
                                 // The text is empty unless a gate is still closed, so the toast
                                 // appears only when there is a reason to give.
                                 if (const std::string_view obstacle = gotoSence(id); !obstacle.empty())
                                     gUI::toast(obstacle);
                             }});
}

void MissionView::addFund(Handle<Group> row, const SpecialFundRow& fund)
{
    // Points into the model's purchases, which the next entry replaces, so use it only while the
    // row is being made and do not capture it.
    const FundPurchase* purchase = model().getIsBuyFoun(fund.founID);
    const TextRun term =
        purchase ? TextRun{"Срок действия: " + timelib::formatDate(purchase->endsAt)} : TextRun{"Фонд не куплен"};
    const auto card =
        addCard(row, {.name = fmt::format("fund{}", fund.founID),
                      .icon = fmt::format("fund{}", fund.type),
                      .title = russian::withNote(fund.foundationName, russian::counted(fund.foundDay, russian::days)),
                      .status = {term},
                      .reward = getAwardName(fund.rewadFormat),
                      .isReady = purchase && !purchase->isClaimed});
    // A fund that was not bought gets a note in the button's place, and the return keeps purchase
    // from being read below while null.
    if (!purchase) {
        ui::newText({.parent = card,
                     .text = "Купить можно, пока идёт «Фонд богатств»",
                     .size = 19,
                     .width = buttonSize.width,
                     .x = buttonX});
        return gUI::fillGrey(card);
    }
    // A bought fund is either claimed or ready. The callback takes a copy of the fund's row, not a
    // reference.
    addClaim(card, purchase->isClaimed ? ClaimState::claimed : ClaimState::ready,
             [this, fund](const gUI::Granted& granted) {
                 model().reqGetFoundAward(fund.founID, [=] { granted(fund.rewadFormat); });
             });
}

// Shared by tasks and funds. request asks the model, and onDone then reads the points and states
// that the model has already changed.
void MissionView::addClaim(Handle<Group> card, ClaimState state, Callback<gUI::Granted> request)
{
    gUI::createClaimButton({.parent = card,
                            .state = state,
                            .x = buttonX,
                            .request = std::move(request),
                            .onDone = [this, card](const Awards&) {
                                // Where a new day has built the page anew meanwhile, the page shown is built again.
                                if (card)
                                    card.as<gUI::Plate>()->setKind(gUI::PlateKind::card);
                                else
                                    refreshContent(tabs->selected());
                                // strip is looked up now through this, so a strip built meanwhile
                                // is the one that moves. A fund adds no points, so its claim
                                // leaves the bar where it was.
                                strip->scrollToActive();
                                refreshMissionGet();
                            }});
}

} // namespace missions
