/*
 * Lets the player gather servants for one seat and sends them once the cost is agreed to. The
 * choice changes only in `toggle`, which then redraws the head and the servant's line, so both
 * show the same state. From there control runs through `confirm`, the item dialog and `send` to
 * the model, whose answer closes the picker and reports the result.
 */
#include "scene/map/cabinet/dispatchPicker.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace cabinet {
namespace {

constexpr float headHeight = 236;
constexpr float footHeight = 120;
constexpr float slotsY = 36;
constexpr float slotScale = 0.52f;
constexpr Point removeAt{42, -54};

} // namespace

// Only the seat is set in `choice`, so the picker opens with nobody chosen. The task is copied,
// but the model is held by reference and must outlive the window.
DispatchPicker::DispatchPicker(CabinetViewModel& model, const CabinetRow& task, int seatID, Callback<bool> onAnswered)
    : ServantListWindow(
          {.nameColor = gColor::orange, .headHeight = headHeight, .footHeight = footHeight, .height = 1140}),
      model(model),
      task(task),
      choice{seatID},
      onAnswered(std::move(onAnswered))
{
    gUI::holdBack(this);
    drawChoice();
    // Captures its own copy of the task, so it does not lean on the constructor's parameter if it
    // is called after the constructor has returned.
    const auto facts = [task](int servantID) {
        return std::vector<gUI::ServantFact>{
            {"Уровень: ", numlib::grouped(userModel().servants.at(servantID).lv)},
            {attributeOf(task) + ": ", numlib::grouped(getCalculateCurServantAttr({servantID}, task))}};
    };
    // The order is fixed here for the window's lifetime: choosing a servant changes his line but
    // does not move it.
    showServants(model.getServantList(task), facts, std::bind_front(&DispatchPicker::addControls, this));

    gUI::createCommonButton({.parent = foot,
                             .name = "confirm",
                             .text = "Подтвердить отправку",
                             .btnType = gUI::Btn::gold,
                             .width = 320,
                             .y = -12,
                             .onRelease = [this] { confirm(); }});
    ui::newText({.parent = foot,
                 .text = "*Число отправок советников сбрасывается каждый понедельник",
                 .size = 18,
                 .color = gColor::muted,
                 .y = 44});
}

// Empties the head and builds it anew from `choice`, so no slot or sum from an earlier state can
// remain.
void DispatchPicker::drawChoice()
{
    head->removeChildren();
    const auto write = [this](std::string name, std::string caption, std::string value) {
        return gUI::createValueLine({.parent = head,
                                     .name = std::move(name),
                                     .text = std::move(caption),
                                     .value = std::move(value),
                                     .valueColor = gColor::green});
    };
    const Amount sum = getCalculateCurServantAttr(choice.servantIDs, task);
    layout::column(
        {write("attribute", "Учитывается: ", attributeOf(task)), write("sum", "Набрано: ", numlib::grouped(sum))},
        {.gap = 4, .y = -headHeight / 2, .anchor = anchor::top});

    // Each slot sits in the middle of an equal share of the width. With an area 700 wide and five
    // slots the pitch is 140, and the centres lie 70, 210, 350, 490 and 630 from the left edge.
    const float pitch = area().width() / CabinetRow::mostServants;
    for (int index = 0; index < CabinetRow::mostServants; ++index) {
        const auto slot = newGroup(head, area().left + pitch * (static_cast<float>(index) + 0.5f), slotsY);
        slot->setName(fmt::format("slot{}", index + 1));
        // The chosen fill the slots from the left and the rest are drawn empty. Taking out the
        // first servant therefore moves the others one slot to the left.
        if (index >= std::ssize(choice.servantIDs)) {
            newImage(slot, "assets/image/cabinet/emptySlot.png")->setScale(slotScale);
            continue;
        }
        // The handler below captures this ID and not the index, because an index would point at
        // another servant after a removal.
        const int servantID = choice.servantIDs[index];
        figures::servant::createHead2(slot, figures::servant::Look::own(servantID))->setScale(slotScale);
        gUI::createRoundButton({.parent = slot,
                                .name = "remove",
                                .diameter = 42,
                                .x = removeAt.x,
                                .y = removeAt.y,
                                .onRelease = [=, this] { toggle(servantID); }});
    }
}

void DispatchPicker::addControls(Handle<gUI::ServantLine> line, int servantID)
{
    // Servants sent this week are tested first and get no button, so they cannot be added from the
    // list. A chosen one shows only a check mark; he is taken back with the round button on his
    // slot in the head.
    if (model.myServants.contains(servantID)) {
        line->portrait->setGray(true);
        newImage(line->control, "assets/image/cabinet/sent.png")->setName("sent");
    } else if (std::ranges::count(choice.servantIDs, servantID) > 0) {
        line->setKind(gUI::PlateKind::chosen);
        newImage(line->control, gUI::mark::check)->setName("chosen");
    } else {
        line->addButton("send", "Отправить", [=, this] { toggle(servantID); });
    }
}

void DispatchPicker::toggle(int servantID)
{
    // `std::erase` returns how many it removed, so one call both tests and takes out. Only a
    // result of 0, a servant not yet chosen, leads on to the limit and the adding; removal thus
    // works with all slots full.
    if (std::erase(choice.servantIDs, servantID) == 0) {
        if (choice.servantIDs.size() == CabinetRow::mostServants) {
            gUI::toast("Достигнут лимит отправки");
            // Nothing has changed at this point, so the redraw is skipped.
            return;
        }
        choice.servantIDs.push_back(servantID);
    }
    drawChoice();
    refreshServant(servantID);
}

void DispatchPicker::confirm()
{
    // An empty choice stops here, so the dialog that names the cost appears only when there is
    // someone to send.
    if (choice.servantIDs.empty())
        gUI::toast("Выберите советников");
    else
        gUI::createItemFrame(
            {.prop = task.needProID,
             .text1 = "Потратить",
             .text2 = ", чтобы отправить советников на поручение?",
             .text3 = fmt::format("(Предмет «{}» можно получить при обмене в союзе)", getPropName(task.needProID)),
             .okListener = whileShown([this] { send(); })});
}

void DispatchPicker::send()
{
    // The count is read when the player agrees, not when the dialog opens. With none left no
    // request goes out, and the picker stays open with its choice intact.
    if (userModel().propNumber(task.needProID) < 1) {
        gUI::toast("Не хватает предметов для отправки");
        return;
    }
    // Both outcomes close the picker, with the objection shown first. An objection with empty text
    // still counts as one, since the test is whether the optional holds a value.
    model.reqServantDispatch(task, choice, whileShown([this](const std::optional<std::string>& objection) {
                                 if (objection)
                                     gUI::toast(*objection);
                                 // `std::bind_front` stores copies of the callback and the result,
                                 // so the call does not need the picker's members after it has
                                 // gone.
                                 close(std::bind_front(onAnswered, !objection));
                             }));
}

} // namespace cabinet
