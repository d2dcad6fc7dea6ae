/*
 * Lists the player's holdings as cards that count down and can be collected or settled, and on a
 * second tab the battles fought over them. The popup works on rows, a sorted copy of the model's
 * myHouseInfo, and a card's button finds its row there by place. The answer to a collection
 * changes the model's row; the copy is then sorted again and the cards laid anew, so places and
 * cards stay in step. Tapping a point's name closes the popup and sends the battlefield view to
 * that point.
 */
#include "scene/home/capital/holdingsPopup.hpp"

#include "engine/lists/scrollView.hpp"
#include "gamelib/awards/flyUp.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "scene/home/capital/capitalArt.hpp"
#include "scene/home/capital/capitalLevel.hpp"
#include "scene/home/capital/noticeItem.hpp"
#include "ui/gColor.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

namespace capital {
namespace {

constexpr float boxWidth = 700, boxHeight = 1000;
constexpr float cardHeight = 300, cardGap = 10;
constexpr int garrisonSlots = 5;
/// The card's action, and the word that stands in its place once the collection has been summed up.
constexpr Point actionAt{240, 95};
constexpr int jumpDistance = 75, lastLevelMargin = 98;
constexpr int cardsAPage = 10;
constexpr float nextPageDistance = 1500;

/// The lines of a card that follow the clock while its point collects.
struct ClockLines {
    Handle<Text> state, remaining, expected, timer;
};

/// What a collecting card counts its production by: the point's row, what it collects and when the card was built.
struct Production {
    // May be null when the model has no config row for the point; the expected line then keeps the
    // text the card was built with. The pointer is copied into the clock's closure, so the row
    // must outlive the card.
    const ResConfigRow* point = nullptr;
    std::string resource;
    Seconds builtAt = 0;
};

/// The garrison's heads, in slots that stay empty where a servant is no longer the player's.
void addGuards(Handle<Group> card, const HoldingRow& row)
{
    // Five slots are drawn however many servants the row names. With two named and one of them
    // gone, the card shows one head and four empty frames.
    for (int slot = 0; slot < garrisonSlots; ++slot) {
        const float x = -150 + static_cast<float>(slot) * 62;
        if (slot < std::ssize(row.servants) &&
            userModel().servants.contains(row.servants[static_cast<std::size_t>(slot)])) {
            const auto head = newGroup(card, x, 85);
            head->setScale(0.26f);
            figures::servant::createHead(head,
                                         figures::servant::Look::own(row.servants[static_cast<std::size_t>(slot)]));
        } else {
            newImageRect(card, art::path("slot"), {56, 56}, x, 85);
        }
    }
}

/// The card follows the clock with the state it was built with: the next collection's countdown or its button, the
/// end of the collection, and what has been produced since.
void followClock(Handle<Group> card, const HoldingRow& row, const ClockLines& lines, Handle<ui::Button> button,
                 const Production& production)
{
    const auto update = [=] {
        const Seconds at = timelib::getCurTime();
        // The test is strict, as in collect: in the second when last equals the clock the
        // countdown still stands and a tap would be refused; a second later the button takes its
        // place.
        if (row.last < at) {
            lines.timer->setVisible(false);
            button->setVisible(true);
            button->setText("Сбор");
        } else {
            button->setVisible(false);
            lines.timer->setVisible(true);
            lines.timer->setRuns({{"До следующего сбора: "}, {timelib::formatTwo(row.last - at), gColor::red}});
        }
        // Runs second because an ended collection overrides the choice above. With last and end
        // both past, the button has just been given the word for collecting and gets the one for
        // settling; with last still ahead, the button is brought back and the timer hidden.
        if (row.end < at) {
            button->setVisible(true);
            button->setText("Итоги");
            lines.state->setRuns({{"Можно подвести итоги", gColor::green}});
            lines.timer->setVisible(false);
            lines.remaining->setRuns({{"Сбор завершён"}});
        } else {
            lines.remaining->setRuns({{"До конца сбора: "}, {timelib::format(row.end - at), gColor::green}});
        }
        // A unit comes each time a whole multiple of its seconds has passed since the capture, until the end.
        if (production.point) {
            const Seconds unit = std::max<Seconds>(production.point->resPerSec, 1);
            // Whole units from the capture to a moment: 0 before the capture, and no more growth
            // after the end. The upper bound is raised to the capture where end lies earlier,
            // since std::clamp needs its bounds in order.
            const auto units = [&](Seconds moment) {
                return (std::clamp(moment, row.capture, std::max(row.capture, row.end)) - row.capture) / unit;
            };
            // Counts the unit boundaries crossed since the build instead of dividing the time
            // elapsed. With a capture at 1000, a unit of 60 and a card built at 1110, the clock at
            // 1125 gives 2 - 1 = 1 new unit, although only 15 seconds have passed.
            const Amount produced = row.produced + units(at) - units(production.builtAt);
            lines.expected->setRuns(
                {{"Будет собрано: "}, {russian::timesOrNothing(production.resource, produced), gColor::green}});
        }
    };
    // Run once by hand so that the card is right as soon as it is built and does not wait for the
    // first tick.
    update();
    card->every(1000, update);
}

} // namespace

// Takes the rows by value, so moving them into groups leaves the caller's list whole. One sort
// before the split is enough, as push_back keeps that order inside each group.
std::vector<HoldingRow> getMyhouseInfo(std::vector<HoldingRow> rows, Seconds now)
{
    std::ranges::stable_sort(rows, std::greater{}, &HoldingRow::capture);
    std::array<std::vector<HoldingRow>, 4> groups;
    for (HoldingRow& row : rows) {
        // The tests depend on their order, end before last. With now at 1000, a collecting row
        // with last 800 and end 900 goes to the first group, one with last 900 and end 2000 to the
        // second, one with last 1500 and end 2000 to the third. A row whose end equals now has not
        // ended yet.
        if ((row.state == HoldingState::collecting && row.end < now) || row.state == HoldingState::plundered)
            groups[0].push_back(std::move(row));
        else if (row.state == HoldingState::collecting && row.last < now)
            groups[1].push_back(std::move(row));
        else if (row.state == HoldingState::collecting)
            groups[2].push_back(std::move(row));
        else if (row.state == HoldingState::finished)
            groups[3].push_back(std::move(row));
    }
    std::vector<HoldingRow> ordered;
    for (auto& group : groups)
        ordered.insert(ordered.end(), group.begin(), group.end());
    return ordered;
}

// Result 2 is a victory and any other value reads as a defeat. The kind picks the wording: for a
// residence the text speaks of us and the opponent, for a point of the advisers.
std::string getDescribe(const BattlefieldViewModel& model, int result, Kind kind, int level)
{
    const std::string name = model.getName(kind, level);
    if (kind == Kind::residence)
        return "Цель грабежа: " + name +
               (result == 2 ? ". Мы победили." : ". Противник оказался сильнее — мы проиграли.");
    return "Цель грабежа: " + name +
           (result == 2 ? ". Наши советники великолепны — победа!" : ". Наши советники не справились — мы проиграли.");
}

std::string getBattleInfo(const BattlefieldViewModel& model, Kind kind, int level, Amount lost)
{
    const std::string name = model.getName(kind, level);
    if (kind == Kind::residence)
        return name + " −1";
    return name + " −1, " + model.getAddTip(static_cast<int>(kind)) + " −" + numlib::grouped(lost);
}

HoldingsPopup::HoldingsPopup(BattlefieldView& view, Callback<> onClosed)
    : Popup({.dim = 0.5f, .closesOnBack = false}),
      view(view),
      rows(getMyhouseInfo(view.model().myHouseInfo, timelib::getCurTime()))
{
    setName("holdings");
    this->onClosed = std::move(onClosed);
    const auto box = gUI::createCommonBox({.parent = panel,
                                           .name = "box",
                                           .text = "Мои владения",
                                           .width = boxWidth,
                                           .height = boxHeight,
                                           .onClose = [this] { close(); }});
    tabs = gUI::createTabBar({.parent = box->content,
                              .tabs = {{"points", "Мои точки"}, {"defences", "Оборона"}},
                              .width = 500,
                              .y = 30,
                              .onSelect = [this](int index) {
                                  if (index == 0)
                                      return showHoldings();
                                  if (model().hasDefendInfo)
                                      return showDefences();
                                  model().reqDefendInfo(whileShown([this] { showDefences(); }));
                              }});
    content = newGroup(box->content, 0, 70);
    // Comes last, since the tab's handler clears and fills content, which must exist by then.
    tabs->select(0);
}

void HoldingsPopup::showHoldings()
{
    content->removeChildren();
    if (rows.empty()) {
        ui::newText({.parent = content, .text = "Захваченных точек нет", .size = 26, .y = 400});
        return;
    }
    const auto scroll = newScrollView(content, {.area = {-315, 0, 315, 820}});
    scroll->setName("cards");
    // Ten cards a page: the next page comes when the view nears the end of the cards laid so far.
    const auto addPage = [this, list = scroll->content()] {
        const int until = std::min<int>(cardsShown + cardsAPage, static_cast<int>(rows.size()));
        for (; cardsShown < until; ++cardsShown)
            addCard(list, cardsShown, static_cast<float>(cardsShown) * (cardHeight + cardGap));
    };
    // Despite its name this counts cards, not pages. It is read before the reset, so a rebuild
    // brings back as many as had been laid: with 20 laid out of 35 rows, two pages come at once;
    // with none laid yet, one.
    const int pages = std::max(cardsShown, cardsAPage);
    cardsShown = 0;
    while (cardsShown < pages && cardsShown < std::ssize(rows))
        addPage();
    scroll->setListener([this, addPage, scroll](Point) {
        if (scroll->distanceToEnd() < nextPageDistance && cardsShown < std::ssize(rows))
            addPage();
    });
    ui::newText({.parent = content,
                 .text = "Нажмите на название точки, чтобы перейти к ней",
                 .size = 20,
                 .color = gColor::muted,
                 .y = 850});
}

void HoldingsPopup::addCard(Handle<Group> list, int place, float y)
{
    // A copy, because the tap handler and the clock keep it beyond this call, while collect
    // replaces rows.
    const HoldingRow row = rows[static_cast<std::size_t>(place)];
    const Kind kind = static_cast<Kind>(row.institute);
    const std::string resource = model().getAddTip(row.institute);
    const auto card = newGroup(list, 315, y + cardHeight / 2);
    card->setName(fmt::format("card{}", place + 1));
    newImageRect(card, art::path("rowBg"), {630, cardHeight}, 0, 0);
    newImage(card, art::path("badge"), -280, -115);
    ui::newText({.parent = card, .text = numlib::grouped(place + 1), .size = 22, .x = -280, .y = -115});
    const auto name = ui::newText({.parent = card,
                                   .name = "name",
                                   .text = model().getName(kind, row.level),
                                   .size = 24,
                                   .color = gColor::orange,
                                   .x = -250,
                                   .y = -115,
                                   .anchor = anchor::left});
    gFunc::setTap(name, [this, row] { jumpTo(row); });
    newImageRect(card, art::building(kind, row.level), {130, 90}, -240, -30);
    const auto line = [&](std::string_view nameOf, std::vector<TextRun> runs, float lineY, bool isShown = true) {
        const auto text = ui::newText({.parent = card,
                                       .name = std::string(nameOf),
                                       .texts = std::move(runs),
                                       .size = 20,
                                       .x = -160,
                                       .y = lineY,
                                       .anchor = anchor::left});
        text->setVisible(isShown);
        return text;
    };
    const Seconds now = timelib::getCurTime();
    const bool isCollecting = row.state == HoldingState::collecting;
    const bool isOver = row.state != HoldingState::collecting;
    const auto state = line("state",
                            {{isCollecting                           ? "Идёт сбор"
                              : row.state == HoldingState::plundered ? "Ограблено"
                                                                     : "Завершено",
                              gColor::green}},
                            -115 + 0);
    state->setX(200);
    line("captured", {{timelib::getTimePass(row.capture), gColor::orange}}, -80);
    // For a collecting row this is a first text only: followClock rewrites it before this method
    // returns, which also covers a row whose end has already passed and whose difference here
    // would be negative.
    const auto remaining = line("remaining",
                                {{isOver ? "Сбор завершён" : "До конца сбора: "},
                                 {isOver ? "" : timelib::format(row.end - now), gColor::green}},
                                -50);
    const auto expected = line("expected",
                               {{row.state == HoldingState::finished ? "Всего получено: " : "Будет собрано: "},
                                {russian::timesOrNothing(resource, row.produced), gColor::green}},
                               -20);
    line("lost", {{"Потери при грабеже: " + russian::times(resource, row.lost), gColor::red}}, 10,
         !row.plunderer.empty());
    line("guardsLabel", {{"Охрана: "}}, 45);
    addGuards(card, row);
    const auto timer = line("timer", {{"До следующего сбора: "}}, 128, false);
    line("plunderer", {{"Грабитель: " + row.plunderer, gColor::red}}, 128, !row.plunderer.empty());
    if (!row.plunderer.empty())
        state->setVisible(false);
    // A plundered card keeps this button and this word, having no clock to change them; a
    // collecting card's clock sets both; a finished card hides the button. The handler passes only
    // the place, which holds because rows and cards are replaced together.
    const auto button = gUI::createCommonButton({.parent = card,
                                                 .name = "action",
                                                 .text = "Итоги",
                                                 .width = 130,
                                                 .x = actionAt.x,
                                                 .y = actionAt.y,
                                                 .onRelease = [this, place] { collect(place); }});
    if (row.state == HoldingState::finished) {
        // The plunderer's line keeps the bottom of the card.
        button->setVisible(false);
        ui::newText({.parent = card,
                     .name = "finished",
                     .text = "Завершено",
                     .size = 20,
                     .color = gColor::red,
                     .x = actionAt.x,
                     .y = actionAt.y});
    }
    if (isCollecting)
        followClock(card, row, {.state = state, .remaining = remaining, .expected = expected, .timer = timer}, button,
                    {.point = model().pointRowOf(kind, row.level), .resource = resource, .builtAt = now});
}

void HoldingsPopup::collect(int place)
{
    const HoldingRow built = rows[static_cast<std::size_t>(place)];
    const Seconds now = timelib::getCurTime();
    // Fixed at the tap and not worked out again on the answer. With end 1001, last 900 and the
    // clock at 1000, an answer that arrives at 1003 is still taken as an ordinary collection.
    const bool isEnded = built.state == HoldingState::collecting && built.end < now;
    if (built.state == HoldingState::collecting && !isEnded && built.last >= now)
        return;
    model().reqSettlement(
        built, whileShown([this, built, isEnded](const Collection& collection) {
            // Looked up afresh by team, institute and position, as the model's list may have
            // changed while the request was under way. If the row is gone the answer is dropped,
            // with no rebuild and no gains shown.
            const auto found = std::ranges::find_if(model().myHouseInfo, [&](const HoldingRow& row) {
                return row.teamID == built.teamID && row.institute == built.institute && row.position == built.position;
            });
            if (found == model().myHouseInfo.end())
                return;
            HoldingRow& row = *found;
            // Tested first, so a plunder reported by the answer outweighs the state the card was
            // built in. The toast is left out for a player with no alliance and for trade points,
            // but the row is finished either way.
            if (collection.plunder) {
                if (userModel().alliance.allianceID != 0 && built.institute != static_cast<int>(Kind::trade))
                    gUI::toast("Точка уже ограблена");
                const auto& [who, lost, end] = *collection.plunder;
                row.end = end;
                row.produced = collection.total;
                row.state = HoldingState::finished;
                row.plunderer = who;
                row.lost = lost;
                model().refreshServant(row.servants);
            } else if (built.state == HoldingState::plundered || isEnded) {
                row.produced = collection.total;
                row.state = HoldingState::finished;
                model().refreshServant(row.servants);
            } else {
                // The point goes on collecting: the count starts from nothing again and the
                // countdown runs to the time the answer gave. The garrison stays, so its servants
                // are not refreshed as they are when a row is finished.
                row.produced = 0;
                row.last = collection.next;
            }
            // Sorted from the model, where the change was made, since this popup's copy still
            // holds the old row. A card just collected drops from the due group to the waiting one
            // when its next time lies ahead.
            rows = getMyhouseInfo(model().myHouseInfo, timelib::getCurTime());
            showHoldings();
            // The gains rise from the middle of the stage, where the popup's panel stands.
            if (const Point middle = stageToLocal(stageCenter); !collection.shown.empty())
                gUI::createAwardFullEffectFast(
                    {.parent = this, .awards = collection.shown, .x = middle.x, .y = middle.y});
        }));
}

void HoldingsPopup::jumpTo(const HoldingRow& row)
{
    const Kind kind = static_cast<Kind>(row.institute);
    const Grid& grid = model().grid(kind);
    // Rows count level and position from 0, while the grid's helpers are given both from 1.
    const GridCell cell = curBottomIndex(grid, {row.level + 1, row.position + 1});
    GridPoint near = computeNext(grid, {row.level + 1, row.position + 1}, jumpDistance);
    // With 300 points in the last level and a margin of 98, positions from 202 on ask for point
    // 202. With only 60 the threshold is negative, so each position there qualifies and the
    // maximum turns -38 into 1. nums must hold an element for back().
    const int lastLevelSize = grid.nums.back();
    // Near the end of the last level the map asks for the point so far before its last, but never before the first.
    if (row.level == grid.levels() - 1 && row.position >= lastLevelSize - lastLevelMargin)
        near = {grid.levels(), std::max(lastLevelSize - lastLevelMargin, 1)};
    // A local reference taken before the close, so the request and its answer go through the
    // battlefield view and not through this popup.
    BattlefieldView& screen = view;
    closeAtOnce();
    screen.model().reqMap(kind, near, screen.whileShown([&screen, kind, cell, level = row.level] {
        // jumpIndex lies two rows before the point's own and actualIndex is that row itself: for
        // row 10 they are 8 and 10. The level goes back to counting from 1.
        screen.createMainView({.kind = kind,
                               .jumpIndex = cell.row - 2,
                               .jumpColumn = cell.column,
                               .jumpLevel = level + 1,
                               .actualIndex = cell.row,
                               .newScale = 0.9f});
    }));
}

void HoldingsPopup::showDefences()
{
    content->removeChildren();
    auto records = model().defendInfo;
    // Newest first; a time that cannot be read counts as 0 and sinks to the end, and equal times
    // keep their order. The sort works on a copy, so the model's list stays as it was.
    std::ranges::stable_sort(records, std::greater{},
                             [](const DefenceRecord& record) { return timelib::stringToNum(record.time).value_or(0); });
    if (records.empty()) {
        ui::newText({.parent = content, .text = "Нападений пока не было", .size = 26, .y = 400});
        return;
    }
    gUI::createRowView(
        {.parent = content,
         .name = "defences",
         .area = {-320, 0, 320, 820},
         .rowNum = static_cast<int>(records.size()),
         .rowHeight = 210,
         .createItemFunc = [this, records](Handle<Group> item, int index) {
             const DefenceRecord& record = records[static_cast<std::size_t>(index)];
             newImageRect(item, art::path("rowBg"), {630, 200}, 0, 0);
             newImage(item, art::path("badge"), -280, -70);
             ui::newText({.parent = item, .text = numlib::grouped(index + 1), .size = 22, .x = -280, .y = -70});
             // The side named is the opponent's: record.one when result is 1, a defeat, and
             // record.two when it is 2, a victory.
             const Party& other = record.result == 1 ? record.one : record.two;
             const auto at = [&](std::vector<TextRun> runs, float y) {
                 ui::newText({.parent = item,
                              .texts = std::move(runs),
                              .size = 20,
                              .fitWidth = 540,
                              .x = -250,
                              .y = y,
                              .anchor = anchor::left});
             };
             at({{russian::withNote(other.nickName, gFunc::getPlatString(other.areaType) + ", " + other.second),
                  gColor::orange}},
                -70);
             ui::newText({.parent = item,
                          .text = "[Грабёж: " + kindName(record.kind) + "] " +
                                  getDescribe(model(), record.result, record.kind, record.level),
                          .size = 20,
                          .width = 540,
                          .x = -250,
                          .y = -25,
                          .anchor = anchor::left});
             if (record.result == 2)
                 at({{"Итог битвы: мы победили", gColor::green}}, 32);
             else
                 at({{"Итог битвы: " + getBattleInfo(model(), record.kind, record.level, record.lost), gColor::red}},
                    32);
             at({{timelib::getChatTime(record.time), gColor::orange}}, 70);
         }});
}

} // namespace capital
