#include "gamelib/guide/featurePrompt.hpp"

#include "gamelib/guide/tipPlacement.hpp"
#include "gamelib/hud/panorama.hpp"
#include "gamelib/hud/spotlight.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

#include <array>
#include <ranges>

namespace {

/// The lines' widths: the usual one, one that leaves room beside them for a map's arrows, one that keeps the heading on
/// a line of its own beside a figure, and one for the room beside a low figure.
constexpr std::array textWidths{650.f, 420.f, 250.f, 220.f};
/// Between the lines and their plate's sides, and its top and foot.
constexpr float sideMargin = 16, endMargin = 20;
/// The hubs' chat line and menu bar lie below this; the lines keep above them.
constexpr float lowestBottom = stageSize.height - 230;

enum class Crossing { trimmed, allowed };

/// The hole gives up a side to each of `areas` that its frame would cross, while it keeps at least half of what it
/// lit: of the four sides, the one that loses least. None where an area that may not cross it still does.
std::optional<Rect> clearOf(Rect hole, const std::vector<Rect>& areas, Crossing crossing)
{
    const float least = hole.width() * hole.height() / 2;
    for (const Rect& area : areas) {
        const Rect frame = gUI::spotlightFrameArea(hole);
        if (!area.overlaps(frame) || area.united(hole) == hole)
            continue;
        const float across = hole.left - frame.left, down = hole.top - frame.top;
        std::optional<Rect> best;
        for (Rect trimmed : {Rect{hole.left, area.bottom + down, hole.right, hole.bottom},
                             Rect{hole.left, hole.top, hole.right, area.top - down},
                             Rect{area.right + across, hole.top, hole.right, hole.bottom},
                             Rect{hole.left, hole.top, area.left - across, hole.bottom}}) {
            trimmed = trimmed.intersected(hole);
            const float size = trimmed.width() * trimmed.height();
            if (!trimmed.isEmpty() && size >= least && (!best || size > best->width() * best->height()))
                best = trimmed;
        }
        if (best)
            hole = *best;
        else if (crossing == Crossing::trimmed)
            return std::nullopt;
    }
    return hole;
}

/// The figure, clear of what stands over the hub's picture and of the words around; a figure behind the mansion's
/// event icons is lit by its name plate, which keeps clear of them.
Rect holeFor(const hud::Hotspot& hotspot)
{
    const Rect figure = hotspot.areaOnStage().intersected(stageRect);
    std::optional<Rect> hole = clearOf(figure, hotspot.ancestor<hud::Panorama>()->coveredAreas(), Crossing::trimmed);
    if (const auto plate = hotspot.shownPlate(); !hole && plate)
        hole = *plate;
    // Words that the frame would cross, as an icon's painted caption beside a figure, trim it where they can.
    return *clearOf(hole.value_or(figure), guide::textsOnScreen(), Crossing::allowed);
}

} // namespace

Handle<Group> showFeaturePrompt(Handle<Group> hub, Handle<hud::Hotspot> hotspot, const std::string& title,
                                const std::string& text)
{
    hotspot->ancestor<hud::Panorama>()->scrollTo(hotspot->name());
    hotspot->ancestor<hud::Panorama>()->readyToLight(hotspot);
    const Rect hole = holeFor(*hotspot);

    const auto prompt = newGroup(hub);
    prompt->setName("featurePrompt");
    gUI::holdBack(prompt);
    // The prompt only points: what lies around the hole still takes a tap, and the prompt goes with the screen.
    gUI::createCanTouchArea(prompt, hole, gUI::Dimmed::passes)->setAlpha(gUI::spotlightDim);
    const auto frame = gUI::createSpotlightFrame(prompt, hole);

    const auto plate = gUI::createPlate({.parent = prompt, .name = "lines", .kind = gUI::PlateKind::shade});
    // Sets the lines within a width, and gives the size of their plate.
    const auto words = std::make_shared<Handle<Group>>();
    const auto setLines = [=](float width) {
        words->remove();
        *words = newGroup(plate);
        const auto line = [&](const std::string& said, Color color) {
            return ui::newStrokeText(
                {.parent = *words, .text = said, .size = 24, .color = color, .align = Align::left, .width = width});
        };
        const Rect lines = layout::column({line(title, gColor::yellow), line(text, gColor::white)}, {.gap = 5});
        const Size size{lines.width() + 2 * sideMargin, lines.height() + 2 * endMargin};
        plate->setSize(size);
        return size;
    };
    std::vector<Size> forms;
    for (const float width : std::views::reverse(textWidths))
        forms.insert(forms.begin(), setLines(width));
    const Rect menus{0, lowestBottom, stageSize.width, stageSize.height};
    // Again whenever the screen's texts have moved, as when a chat line comes in after the prompt.
    const auto placed = std::make_shared<std::pair<std::vector<Rect>, std::size_t>>();
    // The hub's plates and bubbles give way to the lines, which need not make room for them.
    const Handle<hud::Panorama> panorama = hotspot->ancestor<hud::Panorama>();
    const auto place = [=, keepClear = std::vector<Rect>{menus, frame->contentBounds()}] {
        if (!panorama)
            return;
        std::vector<Rect> texts = guide::textsOnScreen({prompt.get(), panorama->signsLayer().get()});
        if (!placed->first.empty() && texts == placed->first)
            return;
        const guide::TipPlace chosen = guide::placeTip(forms, {.hole = hole,
                                                               .keepClear = keepClear,
                                                               .texts = texts,
                                                               .faces = guide::facesOnScreen(),
                                                               .bodies = guide::bodiesOnScreen(),
                                                               .controls = guide::controlsOnScreen(prompt.get()),
                                                               .signals = guide::signalsOnScreen()});
        if (chosen.form != placed->second)
            setLines(textWidths.at(chosen.form));
        plate->setPosition(chosen.area.center().x, chosen.area.center().y);
        *placed = {std::move(texts), chosen.form};
    };
    place();
    plate->eachFrame(place);
    panorama->keepSignsClearOfWhileShown(frame, plate, hotspot);

    for (const Handle<DisplayObject>& part : {frame, Handle<DisplayObject>(plate)})
        gFunc::touchRelease(part, [prompt, panorama] {
            prompt.remove();
            if (panorama)
                panorama->arrangeSigns();
        });
    return prompt;
}
