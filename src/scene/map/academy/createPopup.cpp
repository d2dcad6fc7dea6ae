/*
 * Fills the creation window with a picture, a hint, a plate of terms and two buttons, then sizes
 * the window to them. Confirming checks the ticket, asks the model to create the room, and on the
 * answer closes the window with onCreated as the next step. The terms are a snapshot from the
 * moment of opening, while the ticket check is made at the tap.
 */
#include "scene/map/academy/createPopup.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "scene/map/academy/dispute.hpp"
#include "scene/map/academy/texts.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace academy {

// The window has no closing control of its own: the player leaves it by cancelling or by creating
// a room.
CreatePopup::CreatePopup(AcademyViewModel& model, Callback<> onCreated)
    : WindowPopup({.name = "creation", .text = "Создать комнату", .isClosable = false})
{
    std::string hint(creatorRankText);
    // The factor is mentioned only under this rule. An expConfig of 1.3 is written as "×1,3".
    if (currentRule() == Rule::offices)
        hint += ". Опыт создателя комнаты ×" + numlib::decimalText(model.expConfig);

    const Amount tickets = userModel().propNumber(academyTicket);
    const auto terms =
        gUI::createPlate({.parent = content, .kind = gUI::PlateKind::well, .width = area().width(), .height = 160});
    // Captures by reference, which is fine because it's used only within this constructor and
    // isn't stored.
    const auto write = [&](std::string caption, std::string value, Color color = gColor::lightWhite) {
        return gUI::createValueLine({.parent = terms,
                                     .text = std::move(caption),
                                     .value = std::move(value),
                                     .valueColor = color,
                                     .width = terms->inner().width()});
    };
    // The price is one ticket. The line shows how many are held and turns to the warning colour at
    // 0, though the window still opens.
    layout::column({write("Мой ранг: ", player::getOfficeName()),
                    write("Опыт за учёбу: ", minuteAwardText(userModel().officeLV)),
                    write("Стоимость: ", russian::timesHeld(getPropName(academyTicket), 1, tickets),
                          tickets > 0 ? gColor::green : gColor::warning)},
                   {.gap = 14, .x = terms->inner().left, .anchor = anchor::left});

    // This runs long after the constructor has returned, so onCreated is copied into it. The model
    // is held by reference and must outlive the window.
    const auto create = [=, this, &model] {
        // Counts the tickets again because the stock may have changed since the window opened;
        // `tickets` above would be out of date.
        if (userModel().propNumber(academyTicket) <= 0)
            gUI::toast("Не хватает предметов");
        else
            model.reqCreateRoom(whileShown([=, this] { closeAtOnce(onCreated); }));
    };
    const auto buttons = newGroup(content);
    layout::row({gUI::createCommonButton({.parent = buttons, .name = "ok", .text = "Создать", .onRelease = create}),
                 gUI::createCommonButton({.parent = buttons,
                                          .name = "cancel",
                                          .text = "Отмена",
                                          .btnType = gUI::Btn::jade,
                                          .onRelease = [this] { close(); }})},
                {.gap = 40});
    // The column is arranged after the plate and the button row have their contents, as it spaces
    // them by size.
    layout::column({newImage(content, "assets/image/academy/terrace.png"),
                    ui::newText({.parent = content, .text = hint, .color = gColor::yellow, .width = area().width()}),
                    terms, buttons},
                   {.anchor = anchor::top});
    // Has to come last, when everything that determines the height is in place.
    fitToContent();
}

} // namespace academy
