/*
 * Builds a window with an entry field, a cost line unless a newborn is being named, and two
 * buttons. Confirming first checks the gold in hand, then passes the typed text to the caller's
 * `onConfirm` together with a callback that closes the window. The dialog neither takes the gold
 * nor judges the name itself; both are left to the caller.
 */
#include "gamelib/dialogs/namingDialog.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/userModel.hpp"
#include "rules/heirRules.hpp"
#include "ui/inputField.hpp"
#include "ui/layout.hpp"
#include "ui/randomNames.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/utf8.hpp"

#include <fmt/format.h>

namespace gUI {
namespace {

constexpr int level = 1009;
constexpr float goldIconSide = 36;

// A newborn and an heir share the default.
std::string_view subjectOf(Naming birth)
{
    switch (birth) {
    case Naming::alliance: return "название союза";
    case Naming::state: return "название государства";
    default: return "имя";
    }
}

std::string holderOf(const NamingOptions& options)
{
    if (options.birth == Naming::alliance || options.birth == Naming::state)
        return fmt::format("Введите {}", subjectOf(options.birth));
    return std::string(russian::bySex(options.sex, "Введите имя наследника", "Введите имя наследницы"));
}

/// The list also serves roles, so many of its names are longer than an heir's may be.
std::string suggestName()
{
    // The first draw happens before the loop, so there are at most 20 in all. The bound keeps the
    // loop from running on when long names keep coming; the last one drawn is then returned even
    // if it is too long.
    constexpr int mostDraws = 20;
    std::string name = gFunc::getChildName();
    for (int draws = 1; draws < mostDraws && common::ulen(name) > longestHeirName; ++draws)
        name = gFunc::getChildName();
    return name;
}

class NamingDialog : public WindowPopup {
public:
    explicit NamingDialog(const NamingOptions& options)
        : WindowPopup({.name = "naming",
                       .text = options.birth == Naming::newborn ? "Дать имя" : "Переименовать",
                       .level = level,
                       .width = 620}),
          options(options)
    {
        // The parts are built from left to right in the braces, which is the order from top to
        // bottom. A newborn's dialog passes an empty handle where the cost line would be.
        layout::column({addEntry(), isFree() ? Handle<Group>() : addCostLine(), addButtons()},
                       {.gap = 30, .y = 30, .anchor = anchor::top});
        fitToContent();
    }

    void dismiss() override
    {
        // Typing is ended before the window closes, here as well as in `confirm`.
        field->endEditing();
        close();
    }

private:
    bool isFree() const { return options.birth == Naming::newborn; }

    Handle<Group> addEntry()
    {
        const auto entry = newGroup(content);
        // An empty default is filled with a drawn name for any kind of naming, so the field opens
        // with a text that can be confirmed as it stands.
        field = ui::newInputField({.parent = entry,
                                   .name = "field",
                                   .text = options.defaultName.empty() ? suggestName() : options.defaultName,
                                   .holder = holderOf(options),
                                   .size = 24,
                                   .align = Align::center,
                                   .width = 380});
        // The dice draws names for heirs, so an alliance or a state gets the field alone.
        if (isFree() || options.birth == Naming::heir) {
            const auto drawName = [this] { field->setText(suggestName()); };
            layout::row({field, createRoundButton({.parent = entry, .glyph = Glyph::dice, .onRelease = drawName})});
        }
        return entry;
    }

    Handle<Group> addCostLine()
    {
        const auto line = newGroup(content);
        line->setName("cost");
        layout::row({ui::newText({.parent = line, .text = fmt::format("Сменить {} за", subjectOf(options.birth))}),
                     newImageRect(line, "assets/image/res/4.png", {goldIconSide, goldIconSide}),
                     ui::newText({.parent = line, .text = numlib::grouped(options.cost), .color = gColor::green})},
                    {.gap = 6});
        // The text varies with the subject and the cost, so the finished line is scaled as a whole
        // to stay within the window, 16 from its edges.
        line->shrinkToFit(area().inset(16).size());
        return line;
    }

    Handle<Group> addButtons()
    {
        const auto buttons = newGroup(content);
        layout::row({createCommonButton(
                         {.parent = buttons, .name = "ok", .text = "Подтвердить", .onRelease = [this] { confirm(); }}),
                     createCommonButton({.parent = buttons,
                                         .name = "cancel",
                                         .text = "Отмена",
                                         .btnType = Btn::jade,
                                         .onRelease = [this] { dismiss(); }})},
                    {.gap = 50});
        return buttons;
    }

    void confirm()
    {
        field->endEditing();
        // The larger of the two amounts must be in hand: a cost of 0 still asks for 20 gold, a
        // cost of 500 asks for 500, and having exactly that much is enough. When it falls short,
        // the question about recharging opens and this dialog is not closed, so the typed name is
        // kept.
        if (!isFree() && userModel().gold < std::max(options.cost, heirRenameCost))
            gotoRecharge();
        else
            tryCall(options.onConfirm, std::string(field->text()), Callback<>(whileShown([this] { closeAtOnce(); })));
    }

    // A copy, since the buttons read it long after the constructor's argument may be gone.
    NamingOptions options;
    Handle<TextField> field;
};

} // namespace

Handle<Popup> rename(const NamingOptions& options)
{
    return (options.parent ? options.parent : ui::layers().popups)->add<NamingDialog>(options);
}

} // namespace gUI
