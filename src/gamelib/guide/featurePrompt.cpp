#include "gamelib/guide/featurePrompt.hpp"

#include "gamelib/guide/tipPlacement.hpp"
#include "gamelib/hud/panorama.hpp"
#include "gamelib/hud/spotlight.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

namespace {

constexpr float textWidth = 650;
/// The hubs' chat line and menu bar lie below this; the lines keep above them.
constexpr float lowestBottom = stageSize.height - 230;

/// The hole gives up a side to words that its frame would cross, as an icon's painted caption beside a figure, while
/// it keeps at least half of the figure: of the four sides, the one that loses least.
Rect clearOfTexts(Rect hole)
{
    const float least = hole.width() * hole.height() / 2;
    for (const Rect& text : guide::textsOnScreen()) {
        const Rect frame = gUI::spotlightFrameArea(hole);
        if (!text.overlaps(frame) || text.united(hole) == hole)
            continue;
        const float across = hole.left - frame.left, down = hole.top - frame.top;
        std::optional<Rect> best;
        for (Rect trimmed : {Rect{hole.left, text.bottom + down, hole.right, hole.bottom},
                             Rect{hole.left, hole.top, hole.right, text.top - down},
                             Rect{text.right + across, hole.top, hole.right, hole.bottom},
                             Rect{hole.left, hole.top, text.left - across, hole.bottom}}) {
            trimmed = trimmed.intersected(hole);
            const float area = trimmed.width() * trimmed.height();
            if (!trimmed.isEmpty() && area >= least && (!best || area > best->width() * best->height()))
                best = trimmed;
        }
        if (best)
            hole = *best;
    }
    return hole;
}

} // namespace

Handle<Group> showFeaturePrompt(Handle<Group> hub, Handle<hud::Hotspot> hotspot, const std::string& title,
                                const std::string& text)
{
    hotspot->ancestor<hud::Panorama>()->scrollTo(hotspot->name());
    const Rect hole = clearOfTexts(hotspot->areaOnStage().intersected(stageRect));

    const auto prompt = newGroup(hub);
    prompt->setName("featurePrompt");
    gUI::holdBack(prompt);
    // The prompt only points: what lies around the hole still takes a tap, and the prompt goes with the screen.
    gUI::createCanTouchArea(prompt, hole, gUI::Dimmed::passes)->setAlpha(gUI::spotlightDim);
    const auto frame = gUI::createSpotlightFrame(prompt, hole);

    const auto plate = gUI::createPlate({.parent = prompt, .name = "lines", .kind = gUI::PlateKind::shade});
    const auto line = [&](const std::string& words, Color color) {
        return ui::newStrokeText(
            {.parent = plate, .text = words, .size = 26, .color = color, .align = Align::left, .width = textWidth});
    };
    const Rect lines = layout::column({line(title, gColor::yellow), line(text, gColor::white)}, {.gap = 5});
    const Size size = lines.inset(-20).size();
    plate->setSize(size);
    const Rect menus{0, lowestBottom, stageSize.width, stageSize.height};
    const Rect place = guide::placeTip({size}, {.hole = hole,
                                                .keepClear = {menus, frame->contentBounds()},
                                                .texts = guide::textsOnScreen(prompt.get())})
                           .area;
    plate->setPosition(place.center().x, place.center().y);

    for (const Handle<DisplayObject>& part : {frame, Handle<DisplayObject>(plate)})
        gFunc::touchRelease(part, [prompt] { prompt.remove(); });
    return prompt;
}
