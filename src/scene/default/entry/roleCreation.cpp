#include "scene/default/entry/roleCreation.hpp"

#include "engine/display/stage.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/figures/figurePicker.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/player.hpp"
#include "scene/default/entry/routeViewModel.hpp"
#include "ui/inputField.hpp"
#include "ui/text.hpp"

#include <memory>

namespace entry {
namespace {

constexpr float nameY = 1130;
/// Clear of a phone's keyboard.
constexpr float nameYWhileTyping = nameY * 0.8f;
constexpr float hintY = 1192;
constexpr float confirmY = 1262;

russian::Sex sexOf(const gUI::FigurePicker& picker)
{
    return player::sexOfFigure(picker.figureID());
}

/// The name offered is of the chosen figure's sex, and is offered anew when the figure changes sex, unless the player
/// has typed one of his own.
Handle<TextField> addNameRow(Handle<Group> parent, Handle<gUI::FigurePicker> picker)
{
    const auto row = newGroup(parent, stageCenter.x, nameY);
    const auto followKeyboard = [row](InputPhase phase) {
        if (phase != InputPhase::editing)
            row->tween({.y = phase == InputPhase::began ? nameYWhileTyping : nameY, .time = 100});
    };
    const auto offered = std::make_shared<std::pair<std::string, russian::Sex>>();
    const auto offer = [picker, offered](TextField& field) {
        const russian::Sex sex = sexOf(*picker);
        *offered = {offerName(sex), sex};
        field.setText(offered->first);
    };
    const auto field = ui::newInputField({.parent = row,
                                          .name = "name",
                                          .holder = "Введите имя",
                                          .size = 30,
                                          .align = Align::center,
                                          .width = 360,
                                          .inputListener = followKeyboard});
    offer(*field);
    gUI::createRoundButton({.parent = row, .glyph = gUI::Glyph::dice, .x = 230, .onRelease = [field, offer] {
                                stage().setKeyboardFocus({});
                                offer(*field);
                            }});
    picker->onChosen = [field, picker, offered, offer](int) {
        if (field->text() == offered->first && sexOf(*picker) != offered->second)
            offer(*field);
    };
    return field;
}

} // namespace

RoleCreation::RoleCreation(Callback<const std::string&, int> onConfirm)
    : Popup({.level = backLevel::screen, .dim = 0.5f, .popsIn = false, .popsOut = false})
{
    setName("creation");
    const auto frame = gUI::createScreenFrame(
        {.parent = this, .text = "Новый чиновник", .path = "assets/image/bg/creation.jpg", .onClose = [this] {
             dismiss();
         }});
    const auto picker = frame->content->add<gUI::FigurePicker>();
    const auto name = addNameRow(frame->content, picker);
    ui::newStrokeText({.parent = frame->content,
                       .text = "Нажмите на аватар, чтобы выбрать персонажа",
                       .size = 22,
                       .color = gColor::muted,
                       .x = stageCenter.x,
                       .y = hintY});
    gUI::createCommonButton({.parent = frame->content,
                             .name = "confirm",
                             .text = "Подтвердить",
                             .size = 26,
                             .width = 280,
                             .x = stageCenter.x,
                             .y = confirmY,
                             .onRelease = [=] {
                                 stage().setKeyboardFocus({});
                                 onConfirm(name->text(), picker->figureID());
                             }});
}

} // namespace entry
