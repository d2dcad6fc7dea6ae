/*
 * Runs the popup in which the player picks a team of servants, may buy levels of three battle
 * bonuses, and sends the team to a building. The picks, the bonus levels and their running cost
 * are kept in the panel, and nothing of them reaches the model until `dispatch` hands over the
 * order. Every change goes the same way: a handler alters that state, then empties and rebuilds
 * the groups that show it. Sending passes through `confirm`, whose questions lead to `dispatch`.
 * The reply takes the gold, opens the fight if there is one, and closes the panel.
 */
#include "scene/home/capital/dispatchPanel.hpp"

#include "data/serverData.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/items.hpp"
#include "rules/servantRules.hpp"
#include "scene/home/capital/capitalArt.hpp"
#include "ui/gColor.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <ranges>

namespace capital {
namespace {

constexpr float boxWidth = 700, boxHeight = 1150;
constexpr float slotGap = 120;
// Both arrays follow the order of `levelOf`: 0 is attack, 1 critical damage, 2 health. The first
// titles the rows of the bonus tab, the second starts the figures in the header, so a change of
// order has to be made in both, in `levelOf` and in the `levels` array of `refreshHeader`.
constexpr std::array<std::string_view, 3> bonusNames = {"Бонус атаки", "Бонус крит. урона", "Бонус здоровья"};
constexpr std::array<std::string_view, 3> bonusLines = {"Бонус атаки +", "Бонус крит. урона +", "Бонус здоровья +"};

} // namespace

// Sets up the state first, then the fixed widgets, then the groups whose contents change, and
// fills those last. `view` is kept by reference and must outlive the panel. `onComplete` is passed
// on by `dispatch`, whether its request succeeds or fails; the close button of the box does not
// pass it.
DispatchPanel::DispatchPanel(BattlefieldView& view, BuildingRef building, Callback<> onComplete)
    : Popup({.dim = 0.7f, .closesOnBack = false}), view(view), building(building), onComplete(std::move(onComplete))
{
    setName("dispatch");
    // `dispatch` takes a set `enemyInfo` as the sign that its reply brought a fight. Without this
    // reset, one left from an earlier dispatch would open a fight that did not take place.
    model().enemyInfo.reset();
    readServants();
    const auto box = gUI::createCommonBox({.parent = panel,
                                           .name = "box",
                                           .text = "Отправка советников",
                                           .width = boxWidth,
                                           .height = boxHeight,
                                           .onClose = [this] { close(); }});
    const auto content = box->content;
    newImageRect(content, gUI::resIconPath(Resource::gold), {40, 40}, -300, 20);
    ui::newText({.parent = content,
                 .text = numlib::grouped(userModel().gold),
                 .size = 22,
                 .x = -275,
                 .y = 20,
                 .anchor = anchor::left});
    // These groups stay for the life of the panel and only their children are replaced, so a
    // refresh can redraw one part without touching the others or their positions.
    header = newGroup(content, 0, 60);
    slots = newGroup(content, 0, 250);
    tabs = gUI::createTabBar({.parent = content,
                              .tabs = {{"servants", "Выбор советников"}, {"bonuses", "Бонус битвы"}},
                              .width = 440,
                              .x = 0,
                              .y = 350,
                              .onSelect = [this](int index) {
                                  // `tabShown` is recorded because `list` is shared by both tabs:
                                  // code that changes the servants while the bonuses are up has to
                                  // know not to draw over them. The handler draws into `list`,
                                  // which is created further down, so the first tab is selected
                                  // only at the end of the constructor.
                                  tabShown = index;
                                  if (index == 0)
                                      showServants();
                                  else
                                      showBonuses();
                              }});
    list = newGroup(content, 0, 0);
    costLine = newGroup(content, 0, boxHeight - 200);
    gUI::createCommonButton({.parent = content,
                             .name = "confirm",
                             .text = "Отправить",
                             .width = 300,
                             .y = boxHeight - 140,
                             .onRelease = [this] { confirm(); }});
    ui::newText({.parent = content,
                 .text = "*Отправки советников обновляются каждый день",
                 .size = 20,
                 .color = gColor::muted,
                 .y = boxHeight - 80});
    refreshHeader();
    refreshSlots();
    tabs->select(0);
    // A new day frees every servant sent the day before that holds no point.
    view.renewed.connect(this, [this] {
        // The lists are read before anything is drawn, since the header, the slots and the rows
        // all show what `readServants` leaves behind. The bonus tab shows nothing of the servants
        // and can stay as it is.
        readServants();
        refreshHeader();
        refreshSlots();
        if (tabShown == 0)
            showServants();
    });
}

// Takes a fresh list from the model and fits the player's picks to it. It may be called again at
// any time: picks that are still possible survive, the others drop out.
void DispatchPanel::readServants()
{
    std::tie(servants, freeCount) = model().getServantList();
    // A pick stays only if the new list still has that servant and still calls him free. Otherwise
    // the order could name a servant who is gone, posted or resting.
    std::erase_if(chosen, [this](int id) {
        return std::ranges::none_of(servants, [id](const ServantChoice& choice) {
            return choice.servantID == id && choice.state == ServantState::free;
        });
    });
    // The model knows nothing of picks not yet sent, so they are taken off its count here. If it
    // reports 5 and 2 picks remain, the header shows 3; `choose` and `unchoose` then move the
    // number by one each time. This has to follow the pruning, or dropped picks would be
    // subtracted as well.
    freeCount -= static_cast<int>(chosen.size());
}

// Redraws the counts, the sums over the picked servants, the bonus figures and the cost line. It
// reads `chosen`, `freeCount`, `bonus` and `bonusCost`, so a handler has to change those before
// calling it.
void DispatchPanel::refreshHeader()
{
    header->removeChildren();
    const ServantStats stats = player::servantStats();
    Amount books = 0, total = 0;
    for (const int id : chosen) {
        const Servant& servant = userModel().servants.at(id);
        books += stats.getBookAttrs(servant).total();
        total += stats.getTotalAttr(servant);
    }
    // The two figures of a line stand in columns, the second from the middle.
    const auto line = [&](std::vector<TextRun> runs, float y, float x = -310, float width = 630) {
        ui::newText({.parent = header,
                     .texts = std::move(runs),
                     .size = 22,
                     .fitWidth = width,
                     .x = x,
                     .y = y,
                     .anchor = anchor::left});
    };
    line({{"Можно отправить: "},
          {fmt::format("{}/{}", numlib::grouped(freeCount), numlib::grouped(userModel().getNotExileServants().size())),
           gColor::green}},
         0);
    // The left column runs from -310 to -10 and the right one from 10 to 320, so the two texts,
    // each fitted to its width, do not meet.
    line({{"Всего способностей: "}, {numlib::grouped(books), gColor::green}}, 36, -310, 300);
    line({{"Всего характеристик: "}, {numlib::grouped(total), gColor::green}}, 36, 10, 310);
    // `percentAdd` is a fraction per level, turned into percent here. Were it 0.05, the step would
    // be 5 and a bonus at level 3 would show 15.
    const double step = model().percentAdd * 100;
    std::vector<std::vector<TextRun>> bonusFigures;
    const std::array<int, 3> levels = {bonus.attack, bonus.critDamage, bonus.health};
    for (std::size_t i = 0; i < levels.size(); ++i)
        bonusFigures.push_back({{std::string(bonusLines[i]) + numlib::percentText(levels[i] * step),
                                 levels[i] > 0 ? gColor::green : gColor::lightWhite}});
    gUI::createFigureRow({.parent = header,
                          .name = "bonuses",
                          .figures = std::move(bonusFigures),
                          .size = 22,
                          .width = 640,
                          .x = 5,
                          .y = 72});
    // The cost line has its own group near the bottom of the box, so it is emptied separately. At
    // a cost of 0 it stays empty.
    costLine->removeChildren();
    if (bonusCost > 0)
        ui::newText({.parent = costLine,
                     .texts = {{"Цена бонуса битвы: "}, {numlib::grouped(bonusCost), gColor::deepYellow}},
                     .size = 22});
}

void DispatchPanel::refreshSlots()
{
    slots->removeChildren();
    for (int slot = 0; slot < teamLimit; ++slot) {
        // Slot 2 is the middle: slot 0 stands at -240, slot 1 at -120, slot 4 at 240. A different
        // `teamLimit` would need a different offset to keep the row centred.
        const float x = (static_cast<float>(slot) - 2) * slotGap;
        // Picks fill the slots from the left in the order they were made, and the rest get the
        // empty frame. `std::ssize` keeps the comparison between signed numbers.
        if (slot >= std::ssize(chosen)) {
            newImageRect(slots, art::path("slot"), {100, 100}, x, 0);
            continue;
        }
        const int servantID = chosen[static_cast<std::size_t>(slot)];
        const auto head = newGroup(slots, x, 0);
        head->setScale(0.45f);
        figures::servant::createHead(head, figures::servant::Look::own(servantID));
        const auto mark = newImage(slots, art::path("unchoose"), x + 40, -40);
        // The mark is named by its slot, counted from 1, but acts on the servant's id, so it still
        // means the same servant after the picks have moved up.
        gFunc::setTap(mark, [this, servantID] { unchoose(servantID); }, {.name = fmt::format("unchoose{}", slot + 1)});
    }
}

// Rebuilds the whole servant list. The number of rows is fixed when the view is created, and a
// row's look depends on `chosen` and on the servant's state, so a change in any of these calls for
// this method.
void DispatchPanel::showServants()
{
    list->removeChildren();
    const ServantStats stats = player::servantStats();
    gUI::createRowView(
        {.parent = list,
         .name = "servants",
         .area = {-320, 400, 320, boxHeight - 220},
         .rowNum = static_cast<int>(servants.size()),
         .rowHeight = 130,
         .createItemFunc = [this, stats](Handle<Group> row, int index) {
             const ServantChoice choice = servants[static_cast<std::size_t>(index)];
             const Servant& servant = userModel().servants.at(choice.servantID);
             row->setName(fmt::format("servant{}", choice.servantID));
             newImageRect(row, art::path("rowBg"), {630, 120}, 0, 0);
             const auto head = newGroup(row, -250, 0);
             head->setScale(0.42f);
             figures::servant::createHead(head, figures::servant::Look(servant));
             ui::newText({.parent = row,
                          .text = getServantName(choice.servantID),
                          .size = 24,
                          .color = gColor::deepYellow,
                          .x = -180,
                          .y = -34,
                          .anchor = anchor::left});
             ui::newText({.parent = row,
                          .text = fmt::format("Уровень: {}", servant.lv),
                          .size = 20,
                          .x = -180,
                          .y = 2,
                          .anchor = anchor::left});
             ui::newText({.parent = row,
                          .text = fmt::format("Способности: {}", stats.getBookAttrs(servant).total()),
                          .size = 20,
                          .x = -40,
                          .y = 2,
                          .anchor = anchor::left});
             ui::newText({.parent = row,
                          .text = fmt::format("Характеристики: {}", numlib::grouped(stats.getTotalAttr(servant))),
                          .size = 20,
                          .x = -180,
                          .y = 34,
                          .anchor = anchor::left});
             // A picked servant is still `free` in `servants`, as nothing has been sent yet. This
             // test therefore comes before the switch; otherwise his row would offer the send
             // button again and he could be added to the team twice.
             const bool isChosen = std::ranges::find(chosen, choice.servantID) != chosen.end();
             if (isChosen) {
                 newImage(row, art::path("chosen"), 230, 0);
                 return;
             }
             switch (choice.state) {
             case ServantState::free:
                 gUI::createCommonButton({.parent = row,
                                          .name = "send",
                                          .text = "Отправить",
                                          .width = 150,
                                          .x = 230,
                                          .onRelease = [this, id = choice.servantID] { choose(id); }});
                 break;
             case ServantState::toRecall:
                 gUI::createCommonButton({.parent = row,
                                          .name = "recall",
                                          .text = "Вернуть",
                                          .btnType = gUI::Btn::jade,
                                          .width = 150,
                                          .x = 230,
                                          .onRelease = [this, id = choice.servantID, row] { restore(id, row); }});
                 break;
             case ServantState::posted:
                 ui::newText({.parent = row,
                              .text = model().getBuildingName(choice.servantID) + "\nИдёт сбор",
                              .size = 20,
                              .color = gColor::red,
                              .width = 160,
                              .x = 230});
                 break;
             case ServantState::resting:
                 ui::newText({.parent = row, .text = "Отдых", .size = 22, .color = gColor::red, .x = 230});
                 break;
             }
         }});
}

// The price of the one step from the level below up to `level`, or 0 where the table has no such
// row.
Amount DispatchPanel::priceOf(int level) const
{
    const PropertyRow* row = serverData().tables().table<PropertyRow>().find(level);
    return row ? row->addConsume : 0;
}

// The table's own sum for reaching `level`, used for display only. What the player pays is
// `bonusCost`, which is built up step by step from `priceOf`.
Amount DispatchPanel::totalOf(int level) const
{
    const PropertyRow* row = serverData().tables().table<PropertyRow>().find(level);
    return row ? row->addTotalConsume : 0;
}

// The number of rows serves as the top level, which holds as long as the levels are keyed 1, 2, 3
// and so on without gaps.
int DispatchPanel::highestLevel() const
{
    return serverData().tables().table<PropertyRow>().size();
}

// Returns a reference into `bonus`, so the plus and minus handlers change the very levels that go
// into the order. Any index other than 0 and 1 means health.
int& DispatchPanel::levelOf(int which)
{
    return which == 0 ? bonus.attack : which == 1 ? bonus.critDamage : bonus.health;
}

// Draws the three bonus rows from the present levels. Each press of plus or minus calls it again,
// which renews the prices, the level and the greyed buttons together.
void DispatchPanel::showBonuses()
{
    list->removeChildren();
    const double step = model().percentAdd * 100;
    for (int which = 0; which < 3; ++which) {
        const auto row = newGroup(list, 0, 500 + static_cast<float>(which) * 170);
        row->setName(fmt::format("bonus{}", which + 1));
        newImageRect(row, art::path("rowBg"), {630, 160}, 0, 0);
        newImage(row, art::path(fmt::format("bonus{}", which + 1)), -250, 0);
        const int level = levelOf(which);
        const std::string name(bonusNames[static_cast<std::size_t>(which)]);
        ui::newText({.parent = row,
                     .text = name,
                     .size = 24,
                     .color = gColor::deepYellow,
                     .x = -180,
                     .y = -50,
                     .anchor = anchor::left});
        ui::newText({.parent = row,
                     // The row's name stands right above it.
                     .text = "Повышение: +" + numlib::percentText(step) + " за уровень",
                     .size = 20,
                     .fitWidth = 300,
                     .x = -180,
                     .y = -16,
                     .anchor = anchor::left});
        // The price shown is that of the next level, so at the top level there is none to show.
        if (level < highestLevel())
            ui::newText({.parent = row,
                         .texts = {{"Расход: "}, {numlib::grouped(priceOf(level + 1)), gColor::deepYellow}},
                         .size = 20,
                         .x = -180,
                         .y = 18,
                         .anchor = anchor::left});
        if (level > 0)
            ui::newText({.parent = row,
                         .texts = {{"Всего: "}, {numlib::grouped(totalOf(level)), gColor::deepYellow}},
                         .size = 20,
                         .x = -180,
                         .y = 50,
                         .anchor = anchor::left});
        const auto minus = gUI::createRoundButton({.parent = row,
                                                   .name = "minus",
                                                   .glyph = gUI::Glyph::minus,
                                                   .diameter = 50,
                                                   .x = 180,
                                                   .onRelease = [this, which] {
                                                       // The level is looked up again at the press. The
                                                       // reference points into the panel's `bonus`, not
                                                       // into the row, so it stays valid while the rows are
                                                       // rebuilt.
                                                       int& shown = levelOf(which);
                                                       if (shown <= 0)
                                                           return;
                                                       // The price goes back before the level drops,
                                                       // because it is the level being left that was paid
                                                       // for. With prices 10 and 20, level 2 has cost 30;
                                                       // minus takes off 20 and leaves 10 at level 1.
                                                       bonusCost -= priceOf(shown);
                                                       --shown;
                                                       refreshHeader();
                                                       showBonuses();
                                                   }});
        ui::newText({.parent = row, .name = "level", .text = std::to_string(level), .size = 26, .x = 235});
        const auto plus = gUI::createRoundButton({.parent = row,
                                                  .name = "plus",
                                                  .glyph = gUI::Glyph::plus,
                                                  .diameter = 50,
                                                  .x = 290,
                                                  .onRelease = [this, which] {
                                                      int& shown = levelOf(which);
                                                      if (shown >= highestLevel())
                                                          return;
                                                      // Gold is not spent until the dispatch succeeds, so
                                                      // the whole cost so far, over all three bonuses, is
                                                      // held against it. With 50 gold, a cost of 30 and a
                                                      // next step of 30, the sum of 60 is refused.
                                                      if (bonusCost + priceOf(shown + 1) > userModel().gold)
                                                          return void(gUI::toast("Не хватает золотых слитков"));
                                                      bonusCost += priceOf(shown + 1);
                                                      ++shown;
                                                      refreshHeader();
                                                      showBonuses();
                                                  }});
        // The grey marks the ends of the range; the handlers test the same limits themselves.
        minus->setGray(level == 0);
        plus->setGray(level >= highestLevel());
    }
}

// Adds a servant to the team. It does not look for duplicates: it relies on `showServants` giving
// the send button only to free servants not yet picked.
void DispatchPanel::choose(int servantID)
{
    if (std::ssize(chosen) >= teamLimit)
        return void(gUI::toast("Лимит отправок исчерпан"));
    chosen.push_back(servantID);
    --freeCount;
    refreshHeader();
    refreshSlots();
    // The send buttons stand only in the servant list, so that is the tab to redraw, and no look
    // at `tabShown` is needed.
    showServants();
}

// Takes a servant out of the team and gives his place back to the count. The id has to be among
// the picks, since `freeCount` rises in any case.
void DispatchPanel::unchoose(int servantID)
{
    std::erase(chosen, servantID);
    ++freeCount;
    refreshHeader();
    refreshSlots();
    // The slots can be tapped from either tab, so the list is redrawn only if it is the one
    // showing; otherwise the servants would replace the bonus rows.
    if (tabShown == 0)
        showServants();
}

// Asks whether to spend a restoring item on a servant, and brings him back once the request
// succeeds. He is made available, not picked: the player still has to send him.
void DispatchPanel::restore(int servantID, Handle<Group> row)
{
    const auto question =
        gUI::createItemFrame({.prop = Item::restoreOrder,
                              .text1 = "Потратить",
                              .text2 = ", чтобы вернуть советника?",
                              .okListener = [this, servantID] {
                                  // The stock is read when the player agrees, not when the
                                  // question opens, so an item used up in between is noticed.
                                  if (userModel().propNumber(Item::restoreOrder) < 1)
                                      return void(gUI::toast("Не хватает предметов"));
                                  model().reqUseProp(Item::restoreOrder, 1, servantID, whileShown([this, servantID] {
                                                         model().hasSentlist[servantID].count = 1;
                                                         gUI::toast("Советник восстановлен");
                                                         // `servants` is the panel's own list and does not
                                                         // follow the model, so the state is changed here as
                                                         // well. Without this the redrawn row would still
                                                         // offer to recall him.
                                                         for (ServantChoice& choice : servants)
                                                             if (choice.servantID == servantID)
                                                                 choice.state = ServantState::free;
                                                         ++freeCount;
                                                         refreshHeader();
                                                         showServants();
                                                     }),
                                                     whileShown([] { gUI::toast("Вернуть советника не удалось"); }));
                              }});
    gUI::holdBack(question);
    // The question goes with the row, as when a new day frees the servant without it.
    question->closesWith(row);
}

// Checks the team and asks for consent; `dispatch` runs only from the answer to one of the two
// questions. An empty team ends here with a message.
void DispatchPanel::confirm()
{
    if (chosen.empty())
        return void(gUI::toast("Для грабежа отправьте хотя бы одного советника"));
    // With no bonus bought there is no price to name, so the question points that out instead of
    // showing a sum of gold.
    if (bonusCost == 0)
        return void(gUI::holdBack(gUI::showTextOption(
            {.text = "Временный бонус битвы не куплен. Всё равно грабить?", .okListener = [this] { dispatch(); }})));
    gUI::holdBack(gUI::createItemFrame({.format = AwardEntry::resource(Resource::gold, bonusCost),
                                        .num = bonusCost,
                                        .text1 = "Отправить советников и потратить на бонус битвы",
                                        .text2 = "?",
                                        .okListener = [this] { dispatch(); }}));
}

void DispatchPanel::dispatch()
{
    // A building without a holder leaves `houseInfo` empty, and the order then carries 0 for both
    // the enemy's id and his area.
    const auto& holder = model().houseInfo;
    const std::string enemyName = holder ? holder->nickName : std::string();
    DispatchOrder order{.building = building,
                        .enemyUserID = holder ? holder->userID : 0,
                        .enemyArea = holder ? holder->areaType : 0,
                        .servantIDs = chosen,
                        .bonus = bonus};
    // The cost is copied for the reply, so the sum taken is the one sent with this order, whatever
    // `bonusCost` holds by then.
    const Amount cost = bonusCost;
    model().reqdispath(std::move(order), whileShown([this, cost] {
                           // The player's gold is lowered only in the success handler. On failure
                           // the panel closes with `onComplete` passed on and the gold is left
                           // alone.
                           userModel().reduce(AwardEntry::resource(Resource::gold, cost));
                           // The holder may have changed before a dispatch that was sent again: the replay names the
                           // one fought.
                           const auto& fought = model().houseInfo;
                           if (model().enemyInfo)
                               view.openTeamFight(building, fought ? fought->nickName : "",
                                                  fought ? fought->areaType : 0);
                           // A local copy is handed over, so the callback does not depend on the
                           // panel's own member while the panel is being closed.
                           const auto done = onComplete;
                           closeAtOnce(done);
                       }),
                       whileShown([this] { close(onComplete); }));
}

} // namespace capital
