/*
 * Shows the player two tabs of records: their own past banquets and the guests who sabotaged them.
 * Both tabs share one group, which showTab() empties and fills with a row view; the row view's
 * callback then draws one numbered card for each index. The lists come from the view model, and
 * nothing is requested to show them. A saboteur who is holding a banquet also gets a button that
 * asks the model to enter it and, if it is found, passes control to the banquets' view and closes
 * this window.
 */
#include "scene/map/banquets/messagesPopup.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "scene/map/banquets/backKey.hpp"
#include "scene/map/banquets/feastView.hpp"
#include "scene/map/banquets/scoreText.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace banquets {
namespace {

constexpr Size window{690, 1020};
// The height of one row in the list. The cards are drawn 10 lower than this, at 180, so
// neighbouring cards do not touch.
constexpr float messageRow = 190;

Handle<gUI::Plate> numberPlate(Handle<Group> row, int number, float x)
{
    return gUI::createPlate({.parent = row,
                             .text = numlib::grouped(number),
                             .kind = gUI::PlateKind::pill,
                             .width = 56,
                             .height = 44,
                             .x = x});
}

} // namespace

MessagesPopup::MessagesPopup(FeastViewModel& model, FeastView& view)
    : WindowPopup({.name = "messages", .text = "Вести", .width = window.width, .height = window.height}),
      model(model),
      view(view)
{
    leaveOnBack(this);
    // The group has to exist before the tab bar, because choosing a tab runs showTab(), which
    // clears this group first.
    list = newGroup(content);
    gUI::createTabBar({.parent = content,
                       .tabs = {{"mine", "Мой банкет"}, {"saboteurs", "Вредители"}},
                       .width = 440,
                       .y = 40,
                       .onSelect = [this](int tab) { showTab(tab); }})
        ->select(0);
}

// Rebuilds the list for the chosen tab. Index 0 is the player's own banquets, and any other index
// falls through to the saboteurs, so a third tab would need its own branch here.
void MessagesPopup::showTab(int tab)
{
    // Both tabs draw into the same group, so without this the new rows would lie over those of the
    // tab before.
    list->removeChildren();
    // The rows begin at 90 to leave the strip above them to the tab bar, which sits at 40.
    const Rect room{area().left, 90, area().right, area().bottom};
    if (tab == 0) {
        // The reference is only for reading the size here. The row callback captures the list by
        // value, so a row built later still matches the row count given now, even if the model's
        // list has changed since.
        const auto& feasts = model.pastFeasts();
        gUI::createRowView({.parent = list,
                            .text = "Записей пока нет",
                            .area = room,
                            .rowNum = static_cast<int>(feasts.size()),
                            .rowHeight = messageRow,
                            .createItemFunc = [this, feasts](Handle<Group> row, int index) {
                                // Rows are counted from 0 but numbered for the player from 1, so
                                // index 0 carries the plate "1".
                                addPastFeast(row, feasts[static_cast<std::size_t>(index)], index + 1);
                            }});
        return;
    }
    // Copied into the callback for the same reason as the past banquets above.
    const auto& saboteurs = model.saboteurs();
    gUI::createRowView({.parent = list,
                        .text = "Записей пока нет",
                        .area = room,
                        .rowNum = static_cast<int>(saboteurs.size()),
                        .rowHeight = messageRow,
                        .createItemFunc = [this, saboteurs](Handle<Group> row, int index) {
                            addSaboteur(row, saboteurs[static_cast<std::size_t>(index)], index + 1);
                        }});
}

// Draws one past banquet around the row's centre: x runs from -width / 2 to width / 2, and y is
// negative above the middle.
void MessagesPopup::addPastFeast(Handle<Group> row, const PastFeast& feast, int number)
{
    const float width = area().width();
    gUI::createPlate({.parent = row, .kind = gUI::PlateKind::card, .width = width, .height = messageRow - 10});
    numberPlate(row, number, -width / 2 + 44);
    // The text column starts 90 in from the left edge, clear of the number plate at 44, and stops
    // 30 short of the right edge. With a width of 600 it runs from -210 to 270, the card's edge
    // being at 300.
    const float left = -width / 2 + 90, textWidth = width - 120;
    // Anchored by its top, so a long heading grows downward from -66 towards the starting time at
    // 4.
    ui::newText({.parent = row,
                 .text = fmt::format("{}. Гостей: {}, вредителей: {}", model.getFeastTypeName(feast.kind),
                                     numlib::grouped(feast.guests), numlib::grouped(feast.saboteurs)),
                 .size = 20,
                 .width = textWidth,
                 .x = left,
                 .y = -66,
                 .anchor = anchor::topLeft});
    gUI::createValueLine({.parent = row,
                          .text = "Начало: ",
                          .value = timelib::formatStringTime(feast.time),
                          .size = 20,
                          .width = textWidth,
                          .x = left,
                          .y = 4});
    // One score feeds both lines, the rating points and the shop coins, so they show the same
    // number in the same colour. A score of 0 counts as green; only a negative one is red.
    ui::newText({.parent = row,
                 .texts = {{"Итоги банкета: баллы рейтинга "},
                           {signedScore(feast.score), scoreColor(feast.score)},
                           {"\nМонеты лавки "},
                           {signedScore(feast.score), scoreColor(feast.score)}},
                 .size = 20,
                 .x = left,
                 .y = 52,
                 .anchor = anchor::left});
}

// Draws one act of sabotage: who did it, how long ago, what was brought, and whether that player
// has a banquet to visit in return. The card and text column are measured as in addPastFeast().
void MessagesPopup::addSaboteur(Handle<Group> row, const SaboteurRow& saboteur, int number)
{
    const float width = area().width();
    gUI::createPlate({.parent = row, .kind = gUI::PlateKind::card, .width = width, .height = messageRow - 10});
    numberPlate(row, number, -width / 2 + 44);
    const float left = -width / 2 + 90, textWidth = width - 120;
    // The name shares its line with the elapsed time on the right. Taking 140 off the fitted width
    // ends the name at width / 2 - 170, which leaves 150 for the time, whose right end is at width
    // / 2 - 20.
    ui::newStrokeText({.parent = row,
                       .text = fmt::format("{} (номер игрока {})", saboteur.nickName, saboteur.userID),
                       .size = 22,
                       .color = gColor::yellow,
                       .fitWidth = textWidth - 140,
                       .x = left,
                       .y = -65,
                       .anchor = anchor::left});
    ui::newText({.parent = row,
                 .text = timelib::getTimePass(saboteur.time),
                 .size = 18,
                 .color = gColor::muted,
                 .x = width / 2 - 20,
                 .y = -65,
                 .anchor = anchor::right});
    ui::newText({.parent = row,
                 .text = "На мой банкет подбросили " + russian::quoted(getFormatName(saboteur.brought)) +
                         ", и гости разбежались!",
                 .size = 20,
                 .width = textWidth,
                 .x = left,
                 .y = -40,
                 .anchor = anchor::topLeft});
    // A kind of zero or less means the saboteur has no banquet now. The card then says so and ends
    // here, so the visit button below exists only where there is something to visit.
    if (saboteur.kind <= 0) {
        gUI::createValueLine({.parent = row,
                              .text = "Банкет вредителя: ",
                              .value = "нет",
                              .size = 20,
                              .width = textWidth,
                              .x = left,
                              .y = 62});
        return;
    }
    ui::newText({.parent = row,
                 .text = "Банкет вредителя: ",
                 .size = 20,
                 .color = gColor::muted,
                 .x = left,
                 .y = 40,
                 .anchor = anchor::left});
    ui::newText({.parent = row,
                 .text = "Сейчас идёт: " + model.getFeastTypeName(saboteur.kind),
                 .size = 20,
                 .color = gColor::green,
                 .x = left,
                 .y = 70,
                 .anchor = anchor::left});
    // The handler keeps its own copy of the saboteur's row, since it runs long after this method
    // has returned and its reference parameter is gone.
    gUI::createCommonButton({.parent = row,
                             .name = "visit",
                             .text = "Посетить ",
                             .btnType = gUI::Btn::jade,
                             .width = 150,
                             .height = 54,
                             .x = width / 2 - 95,
                             .y = 55,
                             .onRelease = [this, saboteur] {
                                 // The host's number goes together with the opening time that was
                                 // listed. The banquet may have ended since the list was drawn, so
                                 // the answer decides: if it is not found, a toast says so and the
                                 // window stays open.
                                 model.reqIntoFeast(saboteur.userID, saboteur.openTime, {},
                                                    whileShown([this](bool isFound) {
                                                        if (!isFound) {
                                                            gUI::toast("Этот банкет уже закончился");
                                                            return;
                                                        }
                                                        // The hall is opened before this window closes,
                                                        // because the view is reached through a member of
                                                        // the window itself.
                                                        view.openHall();
                                                        closeAtOnce();
                                                    }));
                             }});
}

} // namespace banquets
