/*
 * Builds the page for a new role: a figure picker, a name field that starts with a random offer,
 * and a confirm button. Nothing is checked or sent here. The confirm button only hands the field's
 * text and the picked figure to `onConfirm`, and does not close the page itself, so a refused name
 * can be changed and confirmed again.
 */
#include "scene/default/entry/roleCreation.hpp"

#include "engine/display/stage.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/figures/figurePicker.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "scene/default/entry/routeViewModel.hpp"
#include "ui/inputField.hpp"
#include "ui/text.hpp"

namespace entry {
namespace {

// The row rests at 1130 and rises to 1130 * 0.8 = 904 while the player types.
constexpr float nameY = 1130;
/// Clear of a phone's keyboard.
constexpr float nameYWhileTyping = nameY * 0.8f;
constexpr float hintY = 1192;
constexpr float confirmY = 1262;

/// A name drawn from the name tables, whatever the figure chosen, and drawn anew at each throw of the dice.
Handle<TextField> addNameRow(Handle<Group> parent)
{
    const auto row = newGroup(parent, stageCenter.x, nameY);
    // `editing` is passed over so that typing does not start a new tween each time. `began` lifts
    // the row, and whatever other phase comes lets it down again.
    const auto followKeyboard = [row](InputPhase phase) {
        if (phase != InputPhase::editing)
            row->tween({.y = phase == InputPhase::began ? nameYWhileTyping : nameY, .time = 100});
    };
    const auto field = ui::newInputField({.parent = row,
                                          .name = "name",
                                          .text = offerName(),
                                          .holder = "Введите имя",
                                          .size = 30,
                                          .align = Align::center,
                                          .width = 360,
                                          .inputListener = followKeyboard});
    // Typing is ended first, and then the new offer replaces whatever stands in the field.
    gUI::createRoundButton({.parent = row, .glyph = gUI::Glyph::dice, .x = 230, .onRelease = [field] {
                                stage().setKeyboardFocus({});
                                field->setText(offerName());
                            }});
    return field;
}

} // namespace

RoleCreation::RoleCreation(Callback<const std::string&, int> onConfirm)
    : Popup({.level = backLevel::screen, .dim = 0.5f, .popsIn = false, .popsOut = false})
{
    setName("creation");
    const auto frame = gUI::createScreenFrame(
        {.parent = this, .text = "Создание персонажа", .path = "assets/image/bg/creation.jpg", .onClose = [this] {
             dismiss();
         }});
    const auto picker = frame->content->add<gUI::FigurePicker>();
    const auto name = addNameRow(frame->content);
    ui::newStrokeText({.parent = frame->content,
                       .text = "Нажмите на аватар, чтобы выбрать персонажа",
                       .size = 22,
                       .color = gColor::muted,
                       .x = stageCenter.x,
                       .y = hintY});
    // The lambda copies `name`, `picker` and `onConfirm`, because the locals end with the
    // constructor while the button lives on.
    gUI::createCommonButton({.parent = frame->content,
                             .name = "confirm",
                             .text = "Подтвердить",
                             .size = 26,
                             .width = 280,
                             .x = stageCenter.x,
                             .y = confirmY,
                             .onRelease = [=] {
                                 stage().setKeyboardFocus({});
                                 // The text goes out just as it stands in the field. The name
                                 // rules are applied later, in reqRoleReg.
                                 onConfirm(name->text(), picker->figureID());
                             }});
}

} // namespace entry
