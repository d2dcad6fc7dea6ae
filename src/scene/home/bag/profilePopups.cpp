/*
 * Builds the popups that change the player's name, the text of a title and the figure. In each, a
 * confirm lambda keeps the handle of the field or picker and reads it at the press. The rename
 * popup closes first and then hands the name to its caller, while the other two send the request
 * themselves and close when the answer comes. The two with a text field also override `dismiss`,
 * so that the keyboard goes before the popup does.
 */
#include "scene/home/bag/profilePopups.hpp"

#include "engine/display/stage.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/figurePicker.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/userModel.hpp"
#include "rules/ownItems.hpp"
#include "scene/home/bag/levels.hpp"
#include "scene/home/bag/wearingPopup.hpp"
#include "ui/gMusic.hpp"
#include "ui/inputField.hpp"
#include "ui/layout.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"

namespace bag {
namespace {

constexpr int longestName = 12;
// Shared by the two popups with a field. The column hangs from its top, so taller content grows
// downwards.
constexpr layout::Line form{.gap = 28, .y = 28, .anchor = anchor::top};

// The focus belongs to the stage, so no field has to be named. That lets the function serve as a
// mask's handler too.
void closeKeyboard()
{
    stage().setKeyboardFocus({});
}

} // namespace

RenamePopup::RenamePopup(Callback<const std::string&> onRename)
    : WindowPopup({.name = "rename", .text = "Смена имени", .level = level::rename, .dim = 0.8f})
{
    // Starts with the present name, so confirming without typing takes the branch below that sends
    // nothing.
    const auto field = ui::newInputField({.parent = content,
                                          .name = "field",
                                          .text = userModel().nickName,
                                          .holder = "Введите имя",
                                          .size = 30,
                                          .align = Align::center,
                                          .width = 480,
                                          .height = 70});
    const auto confirm = [=, this] {
        closeKeyboard();
        // Gives no value when the text breaks a rule. The popup then stays open for another try,
        // though the keyboard has already gone.
        const auto name = numlib::inputLimit(field->text(), {.len = longestName, .isRequired = true, .isName = true});
        // An unchanged name passes an empty callback: the popup closes and no use of the rename
        // item is requested. Otherwise the callback holds its own copies of `onRename` and of the
        // name, since it runs when the popup is gone.
        if (name)
            closeAtOnce(*name == userModel().nickName ? Callback<>() : [=] { onRename(*name); });
    };
    const auto buttons = newGroup(content);
    // The two buttons are arranged inside their own group first, so that the column below can
    // place them as one block.
    layout::row(
        {gUI::createCommonButton({.parent = buttons,
                                  .name = "cancel",
                                  .text = "Отмена",
                                  .btnType = gUI::Btn::jade,
                                  .onRelease = [this] { dismiss(); }}),
         gUI::createCommonButton({.parent = buttons, .name = "ok", .text = "Подтвердить", .onRelease = confirm})},
        {.gap = 40});
    layout::column({gUI::createIcon(content, AwardEntry::item(ownItem::rename)), field, buttons}, form);
    // Comes last, because the window is fitted to what the content holds by now.
    fitToContent();
}

void RenamePopup::dismiss()
{
    // The cancel button takes this way as well. Confirming does not call it directly, which is why
    // the lambda closes the keyboard itself.
    closeKeyboard();
    close();
}

DeclarationPopup::DeclarationPopup(PropsViewModel& model, int propID)
    : WindowPopup({.name = "declaration", .text = "Обращение", .level = level::declaration})
{
    // Replaces the mask's handler: a tap beside the window puts the keyboard away and keeps the
    // popup with its typed text.
    find("mask").as<ui::MaskLayer>()->onRelease = closeKeyboard;
    const auto field = ui::newInputField({.parent = content,
                                          .name = "field",
                                          .text = model.declarationOf(propID),
                                          .holder = "Нажмите, чтобы ввести текст (не более 40 символов)",
                                          .size = 26,
                                          .color = gColor::white,
                                          .align = Align::center,
                                          .isMultiText = true,
                                          .width = 560,
                                          .height = 160});
    // `model` is captured by reference explicitly, because a plain `[=]` would copy the object
    // behind the reference.
    const auto confirm = [=, &model, this] {
        closeKeyboard();
        // The length is checked inside `reqEditDeclare`. A refused text sends nothing and does not
        // call back, so the popup stays open with the text in its field. The callback uses `this`,
        // and `whileShown` is there because the player may close the popup before the answer.
        model.reqEditDeclare(propID, field->text(), whileShown([this] {
                                 gMusic().playEffect("button");
                                 closeAtOnce();
                                 gUI::toast("Обращение изменено");
                             }));
    };
    layout::column(
        {addWornStamp(content, propID),
         ui::newText({.parent = content, .text = "Введите обращение Его Величества", .fitWidth = 580}), field,
         gUI::createCommonButton({.parent = content, .name = "ok", .text = "Подтвердить", .onRelease = confirm})},
        form);
    fitToContent();
}

void DeclarationPopup::dismiss()
{
    closeKeyboard();
    close();
}

FigurePopup::FigurePopup(PropsViewModel& model)
    : Popup({.level = level::figurePicker, .dim = 0.5f, .popsIn = false, .popsOut = false})
{
    setName("figures");
    // There is no text field here, so the frame's button can call `close` directly and `dismiss`
    // needs no override.
    const auto frame = gUI::createScreenFrame(
        {.parent = this, .text = "Смена образа", .path = "assets/image/bag/dressingRoom.jpg", .onClose = [this] {
             close();
         }});
    const auto picker = frame->content->add<gUI::FigurePicker>();
    const auto confirm = [=, &model, this] {
        // Stops before the request, because `reqChangeFigure` is a use of the item even when the
        // figure stays the same.
        if (picker->figureID() == userModel().figureID)
            gUI::toast("Этот образ уже выбран");
        else
            model.reqChangeFigure(picker->figureID(), whileShown([this] {
                                      gUI::toast("Образ изменён");
                                      close();
                                  }));
    };
    // Hung by its top 30 below the picker's lower edge, so it follows if the picker's size
    // changes.
    layout::column({ui::newText({.parent = frame->content,
                                 .text = "Нажмите на аватар, чтобы выбрать персонажа",
                                 .size = 24,
                                 .color = Color::rgb(0xfffef0)}),
                    gUI::createCommonButton({.parent = frame->content,
                                             .name = "ok",
                                             .text = "Подтвердить",
                                             .sound = "",
                                             .width = 300,
                                             .onRelease = confirm})},
                   {.gap = 40, .x = stageCenter.x, .y = gUI::FigurePicker::bottom + 30, .anchor = anchor::top});
}

} // namespace bag
