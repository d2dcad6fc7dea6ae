/*
 * Asks for the room of a typed player number and shows it with a button to enter. A search first
 * clears the earlier result and refusal, then either refuses locally or sends the request, whose
 * answer fills `result` or tells a refusal. The picture and the result take turns, the picture
 * standing until a room is found. Entering closes the popup and hands the room's id to `onEnter`.
 */
#include "scene/map/academy/searchPopup.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "ui/inputField.hpp"
#include "ui/layout.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace academy {
namespace {

constexpr float fieldY = 40;
constexpr float wellY = 224;
constexpr float wellHeight = 260;
constexpr float enterY = 410;

} // namespace

SearchPopup::SearchPopup(AcademyViewModel& model, Callback<int> onEnter)
    : WindowPopup({.name = "search", .text = "Войти по номеру", .height = 470}),
      model(model),
      onEnter(std::move(onEnter))
{
    gUI::holdBack(this);
    field = ui::newInputField({.parent = content,
                               .name = "number",
                               .holder = "Введите номер игрока",
                               .width = 410,
                               .x = area().left + 205,
                               .y = fieldY});
    gUI::createCommonButton({.parent = content,
                             .name = "find",
                             .text = "Поиск",
                             .btnType = gUI::Btn::jade,
                             .width = 170,
                             .height = 60,
                             .x = area().right - 85,
                             .y = fieldY,
                             .onRelease = [this] { search(); }});
    // The y comes to (224 + 410) / 2 - 50 = 267, between the well's y and the enter button's.
    picture = newImage(content, "assets/image/academy/terrace.png", 0, (wellY + enterY) / 2 - 50);
    picture->setScale(1.3f);
    result = newGroup(content);
}

void SearchPopup::search()
{
    field->endEditing();
    // Everything is reset before the checks, so a refusal leaves the picture on view and not the
    // room of an earlier search.
    result->removeChildren();
    refusal.withdraw();
    picture->setVisible(true);
    const TypedWhole typed = parseTyped(field->text(), typedIds);
    // The value counts only when the text could be parsed, hence the test of `typed` before the
    // comparison. Whatever failed to parse falls to the second branch, and neither case sends a
    // request.
    if (typed && typed.value == userModel().userID)
        refusal.tell("Это ваш собственный номер");
    else if (!typed)
        refusal.tell("Нет игрока с таким номером");
    else
        model.reqInquire(typed.value, whileShown([this](const std::optional<InquireInfo>& found) {
                             if (found)
                                 showResult(*found);
                             else
                                 refusal.tell("Этот игрок ещё не создал комнату");
                         }));
}

void SearchPopup::showResult(const InquireInfo& found)
{
    picture->setVisible(false);
    const auto well = gUI::createPlate({.parent = result,
                                        .name = "result",
                                        .kind = gUI::PlateKind::well,
                                        .width = area().width(),
                                        .height = wellHeight,
                                        .y = wellY});
    // `write` also looks at this list to know whether it is adding the first line, the only one
    // with a yellow value.
    layout::Objects lines;
    const auto write = [&](std::string caption, std::string value) {
        const auto line = gUI::createValueLine({.parent = well,
                                                .text = std::move(caption),
                                                .value = std::move(value),
                                                .valueColor = lines.empty() ? gColor::deepYellow : gColor::green,
                                                .width = well->inner().width()});
        lines.push_back(line);
        return line;
    };
    const AcademyRoomRow& room = found.room;
    if (found.isCreator) {
        write("Создатель: ", room.nickName);
        write("Ранг: ", player::getOfficeName(room.officeLV));
    } else {
        write("Этот игрок сейчас учится в другой комнате", "");
    }
    // `people` counts the creator, so the total is deskCount + 1: with three desks a full room
    // reads 4/4.
    write("Учеников: ", fmt::format("{}/{}", numlib::grouped(room.people), numlib::grouped(deskCount + 1)));
    if (found.isCreator)
        write("Опыт за учёбу: ", fmt::format("{} ед. опыта академии в минуту", found.minuteAward));
    const auto time = write("Осталось: ", "");
    // The end is copied into the closure, which goes on running after `found`, a mere reference,
    // may be gone.
    const auto showTime = [time, endsAt = room.endsAt] {
        // A past end shows as zero: an end of 100 at time 130 gives 0, not -30.
        time->setValue(timelib::format(std::max<Seconds>(endsAt - timelib::getCurTime(), 0)));
    };
    // This first call fills the line at once, before the repeated calls take over.
    showTime();
    gFunc::everySecond(time, showTime);
    layout::column(lines, {.gap = 16, .x = well->inner().left, .anchor = anchor::left});

    // Capturing by value copies the row behind the reference `room`, so the button does not depend
    // on `found` once this method has returned.
    gUI::createCommonButton({.parent = result, .name = "enter", .text = "Войти", .y = enterY, .onRelease = [=, this] {
                                 // Tested on the press, since the study may end while the result
                                 // is on view. At endsAt itself the room already counts as closed.
                                 if (timelib::getCurTime() >= room.endsAt)
                                     gUI::toast("Эта комната уже закрыта");
                                 else
                                     closeAtOnce(std::bind_front(onEnter, room.teamID));
                             }});
}

} // namespace academy
