/*
 * Lays out a list line in three parts from left to right: a portrait, a column of texts, and an
 * empty group that addButton and addStatus fill later. The LineSubject in the options supplies the
 * name, the title and the portrait through function pointers, so the layout itself knows nothing
 * of whom it shows. Positions are measured from the middle of the plate, which is why the left
 * edge is minus half the width.
 */
#include "gamelib/servantList/servantLine.hpp"

#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/labels.hpp"
#include "model/names.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace gUI {
namespace {

constexpr float lineGap = 10;
constexpr float portraitRoom = 156;
constexpr float portraitScale = 0.52f;
constexpr float controlWidth = 170;
constexpr float controlRoom = controlWidth + 36;

Handle<Group> createServantPortrait(Handle<Group> parent, int servantID)
{
    const auto portrait = figures::servant::createHead2(parent, figures::servant::Look::own(servantID));
    portrait->setScale(portraitScale);
    return portrait;
}

std::vector<std::string> servantPortraitPictures(int servantID)
{
    // Takes the same look as createServantPortrait; if the two differed, the files named here
    // would not be the ones drawn.
    return figures::servant::headPictures(figures::servant::Look::own(servantID));
}

} // namespace

// constinit has it ready before any dynamic initialisation, so the options structs can copy it as
// their default at any time.
constinit const LineSubject servantLines{"servant", getServantName, createServantPortrait, servantPortraitPictures};

ServantLine::ServantLine(const ServantLineOptions& options)
    : Plate({.width = options.width, .height = rowHeight - lineGap})
{
    setName(fmt::format("{}{}", options.subject.name, options.servantID));
    const float left = -options.width / 2;
    portrait = options.subject.createPortrait(this, options.servantID);
    portrait->setX(left + portraitRoom / 2);

    // What the two side rooms leave: at the default width of 645 that is 645 - 156 - 206 = 283.
    // The name and the facts are held to it so that they do not run under the control.
    const float textWidth = options.width - portraitRoom - controlRoom;
    layout::Objects lines{ui::newText({.parent = this,
                                       .text = options.subject.nameOf(options.servantID),
                                       .size = 24,
                                       .color = options.nameColor,
                                       .fitWidth = textWidth})};
    for (const auto& [caption, value] : options.facts)
        lines.push_back(createValueLine({.parent = this,
                                         .text = caption,
                                         .value = value,
                                         .size = 20,
                                         .valueColor = gColor::green,
                                         .width = textWidth}));
    layout::column(lines, {.gap = 4, .x = left + portraitRoom, .anchor = anchor::left});
    // Centred in the room at the right: at width 645 its x is 322.5 - 103 = 219.5, and a control
    // 170 wide leaves 18 free on each side.
    control = newGroup(this, -left - controlRoom / 2);
}

Handle<ui::Button> ServantLine::addButton(std::string name, std::string text, Callback<> onRelease, Btn btnType)
{
    return createCommonButton({.parent = control,
                               .name = std::move(name),
                               .text = std::move(text),
                               .btnType = btnType,
                               .width = controlWidth,
                               .height = 56,
                               .onRelease = std::move(onRelease)});
}

Handle<Text> ServantLine::addStatus(std::string text, Color color)
{
    return ui::newText(
        {.parent = control, .name = "status", .text = std::move(text), .color = color, .width = controlWidth});
}

Handle<ServantLine> createServantLine(const ServantLineOptions& options)
{
    return options.parent->add<ServantLine>(options);
}

} // namespace gUI
