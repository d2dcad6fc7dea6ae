/*
 * Turns option structs into buttons. The common and the round button fill in art and defaults and
 * hand the rest to ui::newButton, and the link button is a common button with its caption, size
 * and action preset. The icon button is put together here instead, as a group of a picture and a
 * caption with a tap on the whole.
 */
#include "gamelib/widgets/buttons.hpp"

#include "engine/display/image.hpp"
#include "engine/platform/device.hpp"
#include "ui/building.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace gUI {

Handle<ui::Button> createCommonButton(const CommonButtonOptions& options)
{
    // A path given by the caller wins over btnType, which is then not looked at.
    const auto button = ui::newButton({.parent = options.parent,
                                       .name = options.name,
                                       .text = options.text,
                                       .path = options.path.empty() ? buttonPicture(options.btnType) : options.path,
                                       .edge = ui::Edge{15, 40, 40, 40},
                                       .size = options.size,
                                       .color = options.color,
                                       .strokeColor = options.strokeColor,
                                       .textY = -2,
                                       .sound = options.sound,
                                       .width = options.width,
                                       .height = options.height,
                                       .x = options.x,
                                       .y = options.y,
                                       .anchor = options.anchor,
                                       .onPress = options.onPress,
                                       .onRelease = options.onRelease});
    button->setAvailable(options.isAvailable);
    return button;
}

std::string buttonPicture(Btn type)
{
    // The enum's value is the number in the file name, so jade, 154, gives "btn154.png".
    // Renumbering a member changes its art.
    return fmt::format("assets/image/button/btn{}.png", static_cast<int>(type));
}

Handle<ui::Button> createRoundButton(const RoundButtonOptions& options)
{
    // The names stand in the order of Glyph, whose value is the index: plus is 2 and gives "plus",
    // used for the picture's file and as the default name. A new glyph needs its name at the same
    // place here; an index past the end makes at() throw.
    constexpr std::array<std::string_view, 12> glyphNames{"close", "back", "plus", "minus",   "left",   "right",
                                                          "up",    "down", "dice", "refresh", "search", "settings"};
    const std::string_view glyph = glyphNames.at(static_cast<std::size_t>(options.glyph));
    return ui::newButton({.parent = options.parent,
                          .name = options.name.empty() ? std::string(glyph) : options.name,
                          .path = fmt::format("assets/image/widget/round/{}.png", glyph),
                          .edge = ui::Edge{},
                          .width = options.diameter,
                          .height = options.diameter,
                          .x = options.x,
                          .y = options.y,
                          .onRelease = options.onRelease});
}

Handle<Group> createIconButton(const IconButtonOptions& options)
{
    const auto button = ui::place<Group>(options);
    const auto icon = newImage(button, options.path);
    // The box is square, so a tall picture is held to options.width in height as well. This comes
    // before the caption, whose place is taken from the icon's final bounds.
    icon->shrinkToFit({options.width, options.width});
    if (!options.text.empty()) {
        // A caption shrinks to fit on one line, but a long word that marks where it may part parts there.
        const float room = options.width + 24;
        // U+00AD is the soft hyphen. Only a caption that holds one gets a wrapping width; for the
        // others width stays 0.
        const bool mayPart = options.text.find("\u00ad") != std::string::npos;
        // Placed by its middle, 8 below the icon. If it comes out as two lines with a height of
        // 48, it is then moved down by 48 * 1 / 4 = 12, half a line, which puts the first line
        // back where a single one would be.
        const auto caption = ui::newStrokeText({.parent = button,
                                                .text = options.text,
                                                .size = 20,
                                                .isBold = true,
                                                .offset = 2,
                                                .fitWidth = room,
                                                .width = mayPart ? room : 0,
                                                .y = icon->boundsInParent().bottom + 8});
        // A caption of two lines keeps its first where a single one stands and hangs the rest below it.
        if (const int lines = caption->lineCount(); lines > 1)
            caption->setY(caption->y() + caption->localBounds().height() * (lines - 1) / (2.f * lines));
    }
    // Set on the group, so that the picture and the caption shrink together.
    gFunc::setTap(button, options.onRelease, {.pressedScale = 0.9f});
    return button;
}

Handle<ui::Button> createLinkButton(Handle<Group> parent, std::string url)
{
    constexpr Size linkSize{240, 60};
    // The callback owns the address, as the caller's string may be gone by the time of the press.
    return createCommonButton({.parent = std::move(parent),
                               .name = "link",
                               .text = "Открыть страницу",
                               .btnType = Btn::jade,
                               .width = linkSize.width,
                               .height = linkSize.height,
                               .anchor = anchor::topLeft,
                               .onRelease = [url = std::move(url)] { device().openUrl(url); }});
}

} // namespace gUI
