#include "gamelib/guide/guideSpotlight.hpp"

#include "gamelib/guide/tipPlacement.hpp"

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
/// The lines' widths: on a panel, alone, and narrower where the screen leaves only a narrow room for them: below a
/// card's texts and beside its figure, as a card that fills the stage's right half leaves, or beside the figure
/// painted on a card that fills the stage's width; and so narrow that a short line breaks in two, to stand between two
/// rows of icons or beside one.
constexpr float widthOnPanel = 620, widthAlone = 680, halfWidth = 470, narrowWidth = 400, narrowerWidth = 320,
                narrowestWidth = 220, twoLineWidth = 140;
/// A panel is this much wider than its lines, and stands this far above and below them.
constexpr float panelMargin = 53, panelPadding = 22;
/// A ring is so much wider than its control, where the stage leaves it room.
constexpr float ringScale = 1.7f;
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

/// The lines of a step on their plate, in one of the widths that they may be set in.
struct Prompt {
    Handle<gUI::Plate> plate;
    Size size;
    /// How many rows the longest of its lines breaks into.
    int mostRows = 1;
};

/// The narrowest form breaks a short line in two; one that breaks a longer line further leaves it in scraps.
constexpr int mostRowsOfTwoLineForm = 2;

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
        const std::optional<Rect> subject = litSubject();
        const Rect lit = subject ? area.united(*subject) : area;
        const Point shift = area.center() - hole.center();
        if (!lesson || std::max(std::abs(shift.x), std::abs(shift.y)) > slack ||
            area.width() > hole.width() + 2 * slack || lit.height() > litArea.height() + 2 * slack)
            light(area, lit);
        else if (!prompts.empty() && prompts.front().plate)
            placeLines();
    }

private:
    /// The last name of the control's path.
    std::string controlName() const
    {
        const auto slash = options.control.rfind('/');
        return slash == std::string::npos ? options.control : options.control.substr(slash + 1);
    }

    /// Where what the step lights beside its control stands; nothing while it is not in view.
    std::optional<Rect> litSubject() const
    {
        const auto subject = options.lights.empty() ? nullptr : ui::layers().scenes->find(options.lights);
        if (!subject || !subject->isShown() || areaOf(subject).isEmpty())
            return std::nullopt;
        return areaOf(subject);
    }

    void findControl()
    {
        control = ui::layers().scenes->find(options.control);
        if (control.as<hud::Hotspot>() && areaOf(control).width() < control.as<hud::Hotspot>()->areaOnStage().width())
            control->ancestor<hud::Panorama>()->scrollTo(control->name());
    }

    /// The frame and the finger mark the control; the light falls on `lit`, the control with what the lines speak of.
    void light(Rect area, Rect lit)
    {
        hole = area;
        litArea = lit;
        lesson.remove();
        lesson = newGroup(this);
        lesson->setName("lesson");
        gUI::holdBack(lesson);
        gUI::createCanTouchArea(lesson, litArea)->setAlpha(gUI::spotlightDim);
        frame = options.isCircle ? addRing() : gUI::createSpotlightFrame(lesson, hole);
        // The residents of a hub make way for the frame, and the one lit has his bubble wholly in it or out of it.
        const auto hotspot = control.as<hud::Hotspot>();
        hub = hotspot ? hotspot->ancestor<hud::Panorama>() : guide::hubInView();
        if (hub)
            hub->keepSignsClearOfWhileShown(frame, {}, hotspot);
        const auto finger = addFinger();
        if (options.plain.empty())
            return;
        addLines({frame->contentBounds(), finger->contentBounds(), litArea});
    }

    /// As wide as it may be about a control near the stage's edge without leaving the stage.
    Handle<DisplayObject> addRing()
    {
        const Point at = hole.center();
        const float room = 2 * std::min({at.x, at.y, stageSize.width - at.x, stageSize.height - at.y});
        const float least = std::max(hole.width(), hole.height());
        const float side = std::max(least, std::min(least * ringScale, room));
        const auto round =
            newImageRect(lesson, "assets/image/guide/roundHole.png", hole.size(), hole.center().x, hole.center().y);
        round->setAlpha(gUI::spotlightDim);
        // It dims the corners of the control, around the circle that it leaves clear.
        round->liesOver = controlName();
        const auto ring = newGroup(lesson, hole.center().x, hole.center().y);
        ring->setName("spotlight");
        // It rings the control, over its edges.
        ring->liesOver = controlName();
        newImageRect(ring, "assets/image/guide/ring.png", {side, side});
        animations::breathingAlpha(ring, {.showAlpha = 1, .hideAlpha = 0.6f});
        animations::breathingScale(ring, {.hideScale = 0.95f});
        return ring;
    }

    /// At an edge of the stage it points from the other side.
    Handle<DisplayObject> addFinger()
    {
        const Point usual = hole.center() + fingerOffset + options.finger;
        const Point side{usual.x + fingerRoom.width > stageSize.width ? -1.f : 1.f,
                         usual.y + fingerRoom.height > stageSize.height ? -1.f : 1.f};
        const Point reach = usual - hole.center();
        const auto finger = gUI::createEffectSprite({.parent = lesson,
                                                     .name = "finger",
                                                     .x = hole.center().x + side.x * reach.x,
                                                     .y = hole.center().y + side.y * reach.y,
                                                     .time = fingerTime,
                                                     .loop = forever});
        finger->setScale(side.x, side.y);
        // It taps the control.
        finger->liesOver = controlName();
        return finger;
    }

    /// Clear of `marks`, which show the player where to tap.
    void addLines(std::vector<Rect> marks)
    {
        prompts.clear();
        lines = newGroup(lesson);
        for (const float width : {options.plainBg ? widthOnPanel : widthAlone, halfWidth, narrowWidth, narrowerWidth,
                                  narrowestWidth, twoLineWidth})
            prompts.push_back(addPrompt(width));
        if (prompts.back().mostRows > mostRowsOfTwoLineForm) {
            prompts.back().plate->removeSelf();
            prompts.pop_back();
        }
        pointers = std::move(marks);
        placedAmong.reset();
        placeLines();
    }

    /// The lines set within that width, on their plate.
    Prompt addPrompt(float width)
    {
        const bool onPanel = options.plainBg;
        const auto plate = gUI::createPlate(
            {.parent = lines, .name = "prompt", .kind = onPanel ? gUI::PlateKind::panel : gUI::PlateKind::card});
        layout::Objects lines;
        int mostRows = 1;
        for (const std::string& line : options.plain) {
            const auto text = ui::newStrokeText({.parent = plate,
                                                 .text = line,
                                                 .size = 24,
                                                 .color = gColor::white,
                                                 .strokeColor = gColor::black,
                                                 .align = onPanel ? Align::left : Align::center,
                                                 .fitWidth = onPanel || width < widthAlone ? 0 : width,
                                                 .width = onPanel || width < widthAlone ? width : 0});
            mostRows = std::max(mostRows, text->lineCount());
            lines.push_back(text);
        }
        const Rect block = layout::column(lines, {.gap = 10});
        const Size size = onPanel ? Size{width + panelMargin, std::max(block.height() + 2 * panelPadding, 100.f)}
                                  : block.inset(-22).size();
        plate->setSize(size);
        return {plate, size, mostRows};
    }

    /// Again whenever the screen's texts have moved, as they do while it opens.
    void placeLines()
    {
        // The residents' plates and bubbles make way for the lines, and are not read where they stand for now.
        const DisplayObject* signs = hub ? hub->signsLayer().get() : nullptr;
        std::vector<Rect> texts = guide::textsOnScreen(signs);
        if (placedAmong == texts)
            return;
        guide::TipRoom room{.hole = hole,
                            .keepClear = pointers,
                            .texts = texts,
                            .faces = guide::facesOnScreen(),
                            .bodies = guide::bodiesOnScreen(),
                            .controls = guide::controlsOnScreen(signs),
                            .signals = guide::signalsOnScreen()};
        if (hub) {
            // As they stand of themselves, not as they stood aside for the lines.
            hub->keepSignsClearOfWhileShown(frame, {}, control.as<hud::Hotspot>());
            room.signs = guide::signsOn(*hub);
        }
        for (const std::string& name : options.clears)
            if (const auto cleared = ui::layers().scenes->find(name); cleared && cleared->isShown())
                room.keepClear.push_back(areaOf(cleared));
        std::vector<Size> forms;
        for (const Prompt& prompt : prompts)
            forms.push_back(prompt.size);
        const guide::TipPlace place = guide::placeTip(forms, room);
        for (std::size_t form = 0; form < prompts.size(); ++form)
            prompts[form].plate->setVisible(form == place.form);
        prompts[place.form].plate->setPosition(place.area.center().x, place.area.center().y);
        placedAmong = std::move(texts);
        if (hub)
            hub->keepSignsClearOfWhileShown(frame, lines, control.as<hud::Hotspot>());
    }

    GuideSpotlight options;
    Handle<DisplayObject> control;
    Handle<Group> lesson;
    Handle<DisplayObject> frame;
    /// The lines in each of their forms; only the one chosen shows.
    Handle<Group> lines;
    /// Whose residents make way for the lesson.
    Handle<hud::Panorama> hub;
    Rect hole, litArea;
    std::vector<Prompt> prompts;
    /// The frame or ring, and the finger.
    std::vector<Rect> pointers;
    std::optional<std::vector<Rect>> placedAmong;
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
            .clears = action["clears"].map([](const Value& name) { return name.text(); }),
            .lights = action["lights"].textOr(),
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
