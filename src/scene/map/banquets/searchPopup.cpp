/*
 * Finds a banquet by its host's number in two steps, a search and then a visit. search() clears
 * the last result, turns away input that needs no request, and asks the model; showFound() reads
 * the answer from the model and either tells a refusal or lays out the banquet and reveals the
 * visit button. visit() relies on what those two have stored: the host's number, and whether the
 * banquet can still be entered.
 */
#include "scene/map/banquets/searchPopup.hpp"

#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "scene/map/banquets/backKey.hpp"
#include "scene/map/banquets/feastView.hpp"
#include "ui/inputField.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace banquets {

SearchPopup::SearchPopup(FeastViewModel& model, FeastView& view)
    : WindowPopup({.name = "searchFeast", .text = "Найти банкет", .width = 620, .height = 560}),
      model(model),
      view(view)
{
    leaveOnBack(this);
    field = ui::newInputField({.parent = content,
                               .name = "number",
                               .holder = "Введите номер игрока",
                               .align = Align::center,
                               .width = 360,
                               .x = -80,
                               .y = 60});
    gUI::createCommonButton({.parent = content,
                             .name = "find",
                             .text = "Поиск",
                             .width = 160,
                             .height = 60,
                             .x = 200,
                             .y = 60,
                             .onRelease = [this] { search(); }});
    result = newGroup(content);
    visitButton = gUI::createCommonButton({.parent = content,
                                           .name = "visit",
                                           .text = "Посетить ",
                                           .btnType = gUI::Btn::jade,
                                           .y = 470,
                                           .onRelease = [this] { visit(); }});
    visitButton->setVisible(false);
}

void SearchPopup::search()
{
    field->endEditing();
    // Everything from the previous search goes before the new input is judged, so a refusal never
    // stands beside an old result or its visit button.
    result->removeChildren();
    refusal.withdraw();
    visitButton->setVisible(false);
    const TypedWhole typed = parseTyped(field->text(), typedIds);
    // The player's own number is refused without a request. Input that is not a valid number fails
    // the first half of this test and is answered by the next one.
    if (typed && typed.value == userModel().userID) {
        refusal.tell("Это ваш собственный банкет");
        return;
    }
    if (!typed) {
        refusal.tell("Нет игрока с таким номером");
        return;
    }
    model.reqInquire(typed.value, whileShown([this, hostID = typed.value] {
                         // Stored only when the answer arrives, just before the result is shown,
                         // so visit() asks for the host who was found and not for a number typed
                         // since.
                         searched = hostID;
                         showFound();
                     }));
}

void SearchPopup::showFound()
{
    const auto& found = model.found();
    if (!found) {
        refusal.tell("Нет игрока с таким номером");
        return;
    }
    // A kind without a configuration row is taken to mean that the player exists but holds no
    // banquet.
    const FeastBaseRow* kind = model.getFeastConfig(found->kind);
    if (!kind) {
        refusal.tell("Этот игрок сейчас не устраивает банкет");
        return;
    }
    visitButton->setVisible(true);
    endsAt = found->openTime + kind->expiredSeconds;
    // Entry is barred by either a lack of seats or a lack of time. With 10 seats, the tenth guest
    // already makes it full; a banquet opened at 1000 and lasting 600 is over from 1600 on, that
    // second included.
    isFull = kind->seatNum <= found->guests || endsAt <= timelib::getCurTime();
    const std::pair<std::string, std::string> lines[] = {
        {"Организатор: ", found->nickName},
        {"Тип банкета: ", kind->name},
        {"Места: ", fmt::format("{}/{}", numlib::grouped(found->guests), kind->seatNum)},
        {"До конца банкета: ", ""},
    };
    float y = 150;
    // After the loop this holds the line made last, which is left without a value because the
    // countdown below writes it. The time left must therefore stay at the end of the array.
    Handle<gUI::ValueLine> last;
    for (const auto& [caption, value] : lines) {
        last = gUI::createValueLine(
            {.parent = result, .text = caption, .value = value, .size = 24, .width = 520, .x = -260, .y = y});
        y += 60;
    }
    // When the time runs out while the window is open, the flag makes visit() refuse without
    // asking the model.
    gFunc::displayCountdown(
        {.txtObj = last, .endsAt = endsAt, .prefix = "До конца банкета: ", .onComplete = [this] { isFull = true; }});
}

void SearchPopup::visit()
{
    const auto& found = model.found();
    if (!found || isFull) {
        gUI::toast("Этот банкет уже закончился");
        return;
    }
    model.reqIntoFeast(searched, found->openTime, {}, whileShown([this](bool isFound) {
                           if (!isFound) {
                               gUI::toast("Этот банкет уже закончился");
                               return;
                           }
                           // The view is used before the window closes, since it is reached
                           // through this window's member.
                           view.openHall();
                           closeAtOnce();
                       }));
}

} // namespace banquets
