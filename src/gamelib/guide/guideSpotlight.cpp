#include "gamelib/guide/guideSpotlight.hpp"

#include "engine/display/image.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/hud/panorama.hpp"
#include "gamelib/hud/spotlight.hpp"
#include "gamelib/navigation/backLevels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layers.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace {

constexpr Point fingerOffset{50, 50};
constexpr Size fingerRoom{64, 66};
constexpr Millis fingerTime = 500;
constexpr float panelWidth = 673, widthOnPanel = 620, widthAlone = 680;
/// Between the hole and the lines; below it there is the finger to clear.
constexpr float gapAbove = 40, gapBelow = 50, fingerReach = 120;
/// A control may breathe, or shrink under the finger, without moving the hole.
constexpr float slack = 8;

Rect areaOf(const Handle<DisplayObject>& control)
{
    const auto hotspot = control.as<hud::Hotspot>();
    return (hotspot ? hotspot->areaOnStage() : control->contentBounds()).intersected(stageRect);
}

/// Only what the screen itself lays over it counts: all else stands above the tutorial and takes touches first.
bool isCovered(const DisplayObject& control, Point at)
{
    for (const auto& listener : stage().listenersAt(at))
        if (isInside(*listener, *ui::layers().scenes))
            return !isInside(*listener, control) && isDrawnAbove(*listener, control);
    return true;
}

class Spotlight : public Group {
public:
    explicit Spotlight(GuideSpotlight options) : options(std::move(options))
    {
        eachFrame([this] { follow(); });
    }

    void follow()
    {
        if (!control || !control->isShown())
            findControl();
        const Rect area = control && control->isShown() ? areaOf(control) : Rect{};
        if (area.isEmpty() || isCovered(*control, area.center()))
            return lesson.remove();
        const Point shift = area.center() - hole.center();
        if (!lesson || std::max(std::abs(shift.x), std::abs(shift.y)) > slack ||
            area.width() > hole.width() + 2 * slack)
            light(area);
    }

private:
    void findControl()
    {
        control = ui::layers().scenes->find(options.control);
        if (control.as<hud::Hotspot>() && areaOf(control).width() < control.as<hud::Hotspot>()->areaOnStage().width())
            control->ancestor<hud::Panorama>()->scrollTo(control->name());
    }

    void light(Rect area)
    {
        hole = area;
        lesson.remove();
        lesson = newGroup(this);
        lesson->setName("lesson");
        gUI::holdBack(lesson);
        gUI::createCanTouchArea(lesson, hole)->setAlpha(gUI::spotlightDim);
        if (options.isCircle)
            addRing();
        else
            gUI::createSpotlightFrame(lesson, hole);
        if (!options.plain.empty())
            addLines();
        addFinger();
    }

    void addRing()
    {
        const float side = std::max(hole.width(), hole.height()) * 1.7f;
        newImageRect(lesson, "assets/image/guide/roundHole.png", hole.size(), hole.center().x, hole.center().y)
            ->setAlpha(gUI::spotlightDim);
        const auto ring = newGroup(lesson, hole.center().x, hole.center().y);
        ring->setName("spotlight");
        newImageRect(ring, "assets/image/guide/ring.png", {side, side});
        animations::breathingAlpha(ring, {.showAlpha = 1, .hideAlpha = 0.6f});
        animations::breathingScale(ring, {.hideScale = 0.95f});
    }

    /// At an edge of the stage it points from the other side.
    void addFinger()
    {
        const Point usual = hole.center() + fingerOffset + options.finger;
        const Point side{usual.x + fingerRoom.width > stageSize.width ? -1.f : 1.f,
                         usual.y + fingerRoom.height > stageSize.height ? -1.f : 1.f};
        const Point reach = usual - hole.center();
        gUI::createEffectSprite({.parent = lesson,
                                 .name = "finger",
                                 .x = hole.center().x + side.x * reach.x,
                                 .y = hole.center().y + side.y * reach.y,
                                 .time = fingerTime,
                                 .loop = forever})
            ->setScale(side.x, side.y);
    }

    void addLines()
    {
        const bool onPanel = options.plainBg;
        const auto plate = gUI::createPlate(
            {.parent = lesson, .name = "prompt", .kind = onPanel ? gUI::PlateKind::panel : gUI::PlateKind::card});
        plate->mayOverlap = true;
        layout::Objects lines;
        for (const std::string& line : options.plain)
            lines.push_back(ui::newStrokeText({.parent = plate,
                                               .text = line,
                                               .size = 24,
                                               .color = gColor::white,
                                               .strokeColor = gColor::black,
                                               .align = onPanel ? Align::left : Align::center,
                                               .fitWidth = onPanel ? 0 : widthAlone,
                                               .width = onPanel ? widthOnPanel : 0}));
        const Rect block = layout::column(lines, {.gap = 10});
        plate->setSize(onPanel ? Size{panelWidth, std::max(block.height() + 56, 100.f)} : block.inset(-22).size());

        const float height = plate->height();
        const float below = std::max(hole.bottom + gapBelow, hole.center().y + fingerReach);
        const bool fitsBelow = below + height <= stageSize.height;
        plate->setPosition(stageCenter.x, (fitsBelow ? below : aboveTop() - gapAbove - height) + height / 2);
    }

    /// The highest of the hole and of what the lines must leave in view above it.
    float aboveTop() const
    {
        const auto cleared = options.clears.empty() ? nullptr : ui::layers().scenes->find(options.clears);
        return cleared && cleared->isShown() ? std::min(hole.top, areaOf(cleared).top) : hole.top;
    }

    GuideSpotlight options;
    Handle<DisplayObject> control;
    Handle<Group> lesson;
    Rect hole;
};

} // namespace

GuideSpotlight GuideSpotlight::from(const Value& action)
{
    const auto fingerShift = [&](int axis) { return static_cast<float>(action["finger"].at(axis).numberOr(0)); };
    return {.control = action["control"].text(),
            .isCircle = action["box"].textOr() == "circle",
            .finger = {fingerShift(1), fingerShift(2)},
            .plain = action["plain"].map([](const Value& line) { return line.text(); }),
            .plainBg = action["plainBg"].flagOr(),
            .clears = action["clears"].textOr(),
            .sound = action["sound"].textOr(),
            .isFight = action["isFight"].flagOr()};
}

void showGuideSpotlight(const GuideSpotlight& spotlight)
{
    if (spotlight.isFight)
        gMusic().rePlayBGM("card");
    if (!spotlight.sound.empty())
        gMusic().playDub(spotlight.sound);
    ui::layers().guide->add<Spotlight>(spotlight)->follow();
}
