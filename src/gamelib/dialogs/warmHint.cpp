/*
 * Builds a panel that stands at the foot of the stage and grows upwards with its tips. The tips,
 * the lines between them and a row of buttons are collected in order and stacked as one column,
 * and the plate is then sized from the bounds of that column. Either button closes the popup and
 * hands it the change of screen as the callback.
 */
#include "gamelib/dialogs/warmHint.hpp"

#include "engine/display/shapes.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

namespace gUI {
namespace {

constexpr int hintLevel = 1016;
constexpr float panelWidth = 730;
constexpr float textWidth = 650;
constexpr float margin = 36;
// Measured from the middle of the stage, so the panel ends 14 above the lower edge.
constexpr float foot = stageCenter.y - 14;

} // namespace

Handle<Popup> createWarmHint(const WarmHintOptions& options)
{
    const auto popup = openPopup<Popup>(
        PopupOptions{.level = hintLevel, .dim = options.dim, .popsIn = false, .popsOut = false, .closesOnTap = true});
    popup->setName("warmHint");
    popup->onClosed = options.onClose;

    const auto sheet = newGroup(popup->panel);
    layout::Objects parts;
    for (const std::string& tip : options.tText) {
        // A line precedes every tip but the first: three tips give tip, line, tip, line, tip.
        if (!parts.empty())
            parts.push_back(newRect(sheet, Rect::around({}, {textWidth, 1}), gColor::goldLine.withAlpha(0.35f)));
        parts.push_back(ui::newText({.parent = sheet,
                                     .text = tip,
                                     .align = options.tText.size() > 1 ? Align::left : Align::center,
                                     .width = textWidth}));
    }

    const auto buttons = newGroup(sheet);
    const auto addButton = [&](const char* name, const std::string& text, Btn kind, const std::string& screen,
                               const std::any& params) {
        // Captures copies of the screen name and parameters, since the options may be gone by the
        // time of the tap.
        const auto go = [=] {
            if (!screen.empty())
                gFunc::gotoScene(screen, params);
        };
        return createCommonButton({.parent = buttons,
                                   .name = name,
                                   .text = text,
                                   .btnType = kind,
                                   .size = 20,
                                   .width = 290,
                                   .onRelease = [=] { popup->close(go); }});
    };
    layout::Objects row{addButton("first", options.txtBtn1, Btn::vermilion, options.txtBtn1Url, {})};
    if (!options.txtBtn2.empty())
        row.push_back(addButton("second", options.txtBtn2, Btn::jade, options.txtBtn2Url, options.btn2Params));
    layout::row(row, {.gap = 40});
    parts.push_back(buttons);

    // The column hangs from its lower edge. With content 300 high the plate is 372, and its foot
    // falls exactly on foot.
    const Rect content = layout::column(parts, {.gap = 16, .y = foot - margin, .anchor = anchor::bottom});
    const auto plate = createPlate({.parent = sheet,
                                    .kind = PlateKind::panel,
                                    .width = panelWidth,
                                    .height = content.height() + 2 * margin,
                                    .y = content.center().y});
    plate->toBack();
    common::setNoReturn(plate);
    return popup;
}

} // namespace gUI
