#include "drive/layoutCheck.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/sprite.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/effects/skeleton.hpp"
#include "engine/lists/scrollView.hpp"
#include "engine/render/imageFile.hpp"
#include "engine/render/painter.hpp"
#include "engine/text/text.hpp"
#include "engine/text/textField.hpp"
#include "gamelib/guide/tipPlacement.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "ui/layers.hpp"
#include "ui/maskLayer.hpp"
#include "ui/sprite9Image.hpp"
#include "util/utf8.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace drive {
namespace {

/// Outlines and accents may touch by this much.
constexpr float inkTolerance = 1.5f;
/// Less opaque than this, a picture lets what lies beneath be read.
constexpr float coveringOpacity = 0.5f;
/// Where a picture meets a text, it is looked at across this grid of points.
constexpr int samplesAcross = 8, samplesDown = 4;
/// A spotlight's finger is a thin hand and cuff that may cross a line of the dark aslant: it is looked for at points
/// this far apart, where a grid as coarse as the one above falls between its fingers.
constexpr float fingerSampleStep = 2;
/// A picture that hides this share of a glyph's square hides a letter.
constexpr float hiddenGlyphShare = 0.25f;
/// A picture that hides this much of a text's end, across most of its height, cuts its first or last letter.
constexpr float endCutWidth = 0.5f;
/// Set smaller than this share of its own size, a text is no longer read at a glance.
constexpr float smallestReadableShare = 0.7f;
/// The pictures of digits are each a line of their style high, this many times the style's size.
constexpr float numberLineShare = 1.25f;
/// What moves by less than this in a frame, as a figure that breathes, is read as standing still.
constexpr float driftInFrame = 1;
/// A picture that hides this share of the stage hides all that was drawn before it.
constexpr float wholeStageShare = 0.9f;
/// A plate smaller than this share of the stage is a control, which a popup sets on a panel; a larger one is a panel.
constexpr float largestControlShare = 0.1f;
/// A spotlight's lines that hide this share of a control seen through its dimming hide the control.
constexpr float hiddenControlShare = 0.4f;
/// A spotlight's finger that comes nearer than this share of a line's height to the letters of its own control's
/// caption lies on them: its circle or hand reads as hiding the letter it touches.
constexpr float captionClearance = 0.2f;
/// A spotlight's finger or lines that hide this share of an icon in its light hide what the step is showing.
constexpr float hiddenLitIconShare = 0.2f;
/// A spotlight's finger or lines over this share of a painted face hide it.
constexpr float hiddenFaceShare = 0.2f;
/// A spotlight's finger or lines over this share of a red dot, or of the icon that tells what a figure counts, hide it.
constexpr float hiddenSignalShare = 0.2f;
/// A figure's body is looked at under a tip at points this far apart.
constexpr float bodySampleStep = 4;
/// No larger than this, a picture in a spotlight's light is an icon of what the step speaks of, as a stat's book.
constexpr float largestLitIcon = 128;
/// Under a mask that lets this much through, a text can still be read, and what a popup sets over it muddles it.
constexpr float readableThrough = 0.35f;
/// What is less opaque than this is coming or going, and lies over nothing for long.
constexpr float standingOpacity = 0.95f;
/// An edge of a window that runs this share of a line's height or more inside it cuts the line's letters in two.
constexpr float halfLineMargin = 0.25f;
/// Where a figure leaves its window, it is looked at this far past the edge, at points this far apart along it.
constexpr float edgeGap = 2, edgeStep = 2;
/// Two texts side by side, or a text and a control, that stand nearer than this share of the text's size read as one
/// or look crammed; a blank of the type is about a quarter of its size, and a label set a blank from its value is read
/// as meant. Over every journey's shots the nearest pairs set so stand 0.16 apart (a time in its brackets, a label
/// before its link) and a control 0.14 from a line, while a countdown that meets the next row's building stood 0.03.
constexpr float leastGapShare = 0.12f;
/// Two values side by side on one line, each with its figures, as a counter and a clock in a bar, read as one run
/// nearer than this share of their type size, unless something drawn between parts them: a label set a blank from its
/// value is meant, two values a blank apart read as one («1,19 млн 31 декабря»).
constexpr float leastValuesGapShare = 0.6f;
/// Texts one above the other stand apart by their leading. Over every journey's shots the lines of a list set one
/// under the other stand 0.18 of their size apart or more, while a card's items whose second rows ran into the next
/// item's first stood 0.07 to 0.14.
constexpr float leastLeadingShare = 0.15f;
/// Two texts face each other across a gap when they share this much of the smaller one's height, or its width.
constexpr float facingShare = 0.5f;
/// Where a control's ink is sought about a text, it is looked at on a grid this fine.
constexpr float inkStep = 1;
/// A board's own colour that differs from its field by more than this, in a channel or in opacity, is a line of its
/// frame, its rim or an ornament, or lies beyond its edge.
constexpr float borderContrast = 0.12f;
/// Going in from a board's edge, a run of its field this long ends its border: the lines before it are the frame's.
constexpr float fieldRun = 6;
/// A board's border is sought about a text no further than this from its ink; further in, the text stands in its field.
constexpr float borderReach = 48;
/// A text nearer than this share of its size to the border line of the panel or card it stands on reads as set
/// against it. Over every journey's shots the texts set so stood from across the line to 0.19 of their size from it
/// (a heading under a panel's top border 0.17, a card's last line on its foot 0.15, a row's label under its plate's
/// top 0.19), and the nearest of those that read as set well 0.20 (a contest's details under their panel's top).
constexpr float borderClearanceShare = 0.2f;
/// Across each side of a box, its gap to a border is looked at this many times.
constexpr int borderSamples = 5;

/// What a picture draws, in its own coordinates, as a painter hears it.
struct Draw {
    const Picture* picture = nullptr;
    Rect source, target;
    Matrix placement;
    Color color;
    std::array<Point, 4> corners{};
};

class RecordingPainter final : public Painter {
public:
    void drawPicture(const Picture& picture, const Rect& source, const Rect& target, Color color) override
    {
        draws.push_back({.picture = &picture, .source = source, .target = target, .color = color});
    }
    void drawPicture(const Picture& picture, const Rect& source, const Rect& target, const Matrix& placement,
                     Color color) override
    {
        draws.push_back(
            {.picture = &picture, .source = source, .target = target, .placement = placement, .color = color});
    }
    void fillQuad(const std::array<Point, 4>& corners, const std::array<Color, 4>& colors) override
    {
        draws.push_back({.color = colors[0], .corners = corners});
    }
    Matrix toPixels() const override { return {}; }
    float windowScale() const override { return 1; }

    std::vector<Draw> draws;
};

/// A label is the words painted into a picture, read as a text. A figure drawn from pictures of digits is read as a
/// text: what it meets, where it stands and how near, though not its colours, which the pictures' outline carries.
enum class Kind { text, plate, picture, label };

/// A text or a picture as it stands in one shot.
struct Piece {
    Handle<DisplayObject> object;
    Kind kind;
    /// Counts the modal layers and the pictures that hide the whole stage below it.
    int layer = 0;
    /// Its ink for a text; on the stage, less what its containers clip.
    Rect bounds;
    /// For a text or a figure of digits, the size that its letters are drawn at on the stage.
    float typeSize = 0;
    float alpha = 1;
    /// What a text may lie on: a plate, or a still picture.
    bool isBoard = false;
    /// Under a spotlight's dimming, which stands over it as a popup's mask does.
    bool isDimmed = false;
    /// How much of it shows through that dimming.
    float seenThroughDimming = 1;
    /// Drawn over a spotlight's dimming, on its layer: the spotlight's own frame, finger and lines.
    bool isOverSpotlight = false;
    /// Drawn before a spotlight's dimming and left in its hole: what the step shows the player.
    bool isLit = false;
    /// For a text or a picture's words that a spotlight's edge runs through: of the points of it in view, how many are
    /// lit, and how many in all.
    std::optional<std::pair<int, int>> litBySpotlight;
    std::vector<Draw> draws;
    /// For a picture, the faces painted into it, with their hair and hats, on the stage as far as it shows them.
    std::vector<Rect> faces;
    /// For a picture, the bodies of the figures that it shows below their faces, on the stage as far as it shows them:
    /// its opaque pixels there are theirs.
    std::vector<Rect> bodies;
    /// What it shows and where it belongs, to know it again once its screen has built it anew.
    std::string key;
    /// For a text that flies sideways: the band of the stage that it crosses on its way.
    Rect path;
};

float alphaOnStage(const DisplayObject& object)
{
    float alpha = object.alpha();
    for (auto above = object.parent(); above; above = above->parent())
        alpha *= above->alpha();
    return alpha;
}

bool isToast(const DisplayObject& object)
{
    return isInside(object, *ui::layers().toasts);
}

bool isExempt(const DisplayObject& object)
{
    for (const DisplayObject* above = &object; above; above = above->parent().get())
        if (above->mayOverlap)
            return true;
    return false;
}

bool readsWhole(const DisplayObject& object)
{
    for (const DisplayObject* above = &object; above; above = above->parent().get())
        if (above->readsWhole)
            return true;
    return false;
}

/// A picture that fills the stage and is moved sideways, as a hub's map: it is looked at wherever it rests.
bool isPanorama(const ScrollView& list)
{
    return list.endPosition().y == 0 && list.contentBounds().united(stageRect) == list.contentBounds();
}

/// A text's ink, or a picture's extent, as lists and panes clip it; but not as a pane the size of the stage does, since
/// what that cuts leaves the stage. What a list scrolls out of view is no fault, but what a map leaves half beyond
/// the edge where it rests is cut by the edge of the screen.
Rect boundsOf(const DisplayObject& object, std::optional<Rect> ink = std::nullopt)
{
    const auto* text = dynamic_cast<const Text*>(&object);
    Rect shown = ink ? *ink : text ? text->stageMatrix().apply(text->inkBounds()) : object.contentBounds();
    for (auto above = object.parent(); above; above = above->parent()) {
        const auto* list = dynamic_cast<const ScrollView*>(above.get());
        const Rect window = above->contentBounds();
        if (above->clipsChildren() && (window.united(stageRect) != window || (list && !isPanorama(*list))))
            shown = shown.intersected(window);
        else if (list && !shown.overlaps(window))
            return {};
    }
    return shown;
}

/// Its name and those of the controls around it, such as "monthCard/buy", or what it shows.
std::string describe(const DisplayObject& object)
{
    std::vector<std::string_view> names;
    for (const DisplayObject* above = &object; above && names.size() < 3; above = above->parent().get())
        if (!above->name().empty())
            names.insert(names.begin(), above->name());
    std::string said = names.empty() ? "" : fmt::format("#{}", fmt::join(names, "/"));
    if (const auto* number = dynamic_cast<const gUI::NumImg*>(&object))
        return fmt::format("\"{}\"{}", number->drawn(), said.empty() ? "" : " (" + said + ")");
    if (const auto* text = dynamic_cast<const Text*>(&object)) {
        // A fault takes one line.
        std::string words = text->text();
        for (std::size_t at = words.find('\n'); at != std::string::npos; at = words.find('\n', at + 2))
            words.replace(at, 1, "\\n");
        return fmt::format("\"{}\"{}", words, said.empty() ? "" : " (" + said + ")");
    }
    const std::shared_ptr<const Picture> picture = object.paintedPicture();
    const std::string file = picture ? picture->file().filename().string() : object.asGroup() ? "" : "a shape";
    if (said.empty() || file.empty())
        return said.empty() ? file : said;
    return fmt::format("{} ({})", said, file);
}

std::string spanOf(Rect rect)
{
    return fmt::format("{:.0f}, {:.0f} to {:.0f}, {:.0f}", rect.left, rect.top, rect.right, rect.bottom);
}

/// Whether `cover`, or a control that holds it, says that it lies over `text` or a control that holds that.
bool isDeclaredOver(const DisplayObject& cover, const DisplayObject& text)
{
    for (const DisplayObject* above = &cover; above; above = above->parent().get())
        if (!above->liesOver.empty())
            for (const DisplayObject* under = &text; under; under = under->parent().get())
                if (under->name() == above->liesOver)
                    return true;
    return false;
}

/// The point of the draw's picture that shows at a point of its object; nothing outside it.
std::optional<Point> pixelOf(const Draw& draw, Point local)
{
    const Point at = draw.placement.inverted().apply(local);
    if (!draw.target.contains(at) || draw.target.isEmpty())
        return std::nullopt;
    return Point{draw.source.left + (at.x - draw.target.left) / draw.target.width() * draw.source.width(),
                 draw.source.top + (at.y - draw.target.top) / draw.target.height() * draw.source.height()};
}

bool isInQuad(const std::array<Point, 4>& quad, Point at)
{
    bool hasLeft = false, hasRight = false;
    for (std::size_t corner = 0; corner < quad.size(); ++corner) {
        const Point from = quad[corner], to = quad[(corner + 1) % quad.size()];
        const float side = (to.x - from.x) * (at.y - from.y) - (to.y - from.y) * (at.x - from.x);
        hasLeft = hasLeft || side > 0;
        hasRight = hasRight || side < 0;
    }
    return !(hasLeft && hasRight);
}

/// Whether a text or a figure of digits shows a figure: a value, rather than the label of one.
bool holdsFigures(const DisplayObject& object)
{
    const auto* number = dynamic_cast<const gUI::NumImg*>(&object);
    const auto* text = dynamic_cast<const Text*>(&object);
    const std::string& words = number ? number->text() : text ? text->text() : std::string{};
    return std::ranges::any_of(words, [](char letter) { return letter >= '0' && letter <= '9'; });
}

/// The points across a rectangle at which a text is read.
std::vector<Point> samplesOf(Rect rect)
{
    std::vector<Point> points;
    for (int down = 0; down < samplesDown; ++down)
        for (int across = 0; across < samplesAcross; ++across)
            points.push_back({rect.left + rect.width() * (across + 0.5f) / samplesAcross,
                              rect.top + rect.height() * (down + 0.5f) / samplesDown});
    return points;
}

/// Points over `rect` no further apart than `step`.
std::vector<Point> samplesEvery(Rect rect, float step)
{
    std::vector<Point> points;
    const int across = std::max(1, static_cast<int>(std::ceil(rect.width() / step)));
    const int down = std::max(1, static_cast<int>(std::ceil(rect.height() / step)));
    for (int row = 0; row < down; ++row)
        for (int column = 0; column < across; ++column)
            points.push_back(
                {rect.left + rect.width() * (column + 0.5f) / across, rect.top + rect.height() * (row + 0.5f) / down});
    return points;
}

/// Whether a list could carry the text out from under a control that stands over the list.
bool canScrollClear(const DisplayObject& text, Rect ink, const Piece& cover)
{
    const auto* list = text.ancestor<ScrollView>();
    for (; list && isInside(*cover.object, *list); list = list->ancestor<ScrollView>()) {
    }
    // What a control hides on a map is hidden.
    if (!list || isPanorama(*list))
        return false;
    // Toward the end the content moves up or left, as far as the end position; toward the start, back to 0. Along an
    // axis that does not scroll, both are no distance at all.
    const Point at = list->contentPosition(), end = list->endPosition();
    const Rect over = cover.bounds;
    return ink.bottom - over.top <= at.y - end.y || over.bottom - ink.top <= -at.y ||
           ink.right - over.left <= at.x - end.x || over.right - ink.left <= -at.x;
}

/// The control that a picture belongs to: the nearest that takes touches, while it is small enough to be one.
const DisplayObject* controlOf(const DisplayObject& object)
{
    for (const DisplayObject* above = &object; above; above = above->parent().get())
        if (above->takesInput()) {
            const Rect area = above->contentBounds().intersected(stageRect);
            return area.width() * area.height() <= largestControlShare * stageRect.width() * stageRect.height()
                       ? above
                       : nullptr;
        }
    return nullptr;
}

/// An arrow that turns a list, a map or a page: a control drawn with an arrow's picture, or a round button's.
bool isArrow(const DisplayObject& control)
{
    bool found = false;
    forEachShown(const_cast<DisplayObject&>(control), [&](const DisplayObject& part) {
        if (const auto picture = part.paintedPicture()) {
            std::string stem = picture->file().stem().string();
            std::ranges::transform(stem, stem.begin(), [](unsigned char c) { return std::tolower(c); });
            const std::string folder = picture->file().parent_path().filename().string();
            found = found || stem.find("arrow") != std::string::npos ||
                    (folder == "round" && (stem == "left" || stem == "right" || stem == "up" || stem == "down"));
        }
    });
    return found;
}

/// The size that a text's letters are drawn at on the stage.
float typeSizeOf(const Text& text)
{
    return text.fittedSize() * std::hypot(text.stageMatrix().c, text.stageMatrix().d);
}

/// How far apart two boxes stand along the axis on which they face each other, sharing at least `facingShare` of the
/// smaller one across it; nothing when they meet, or stand diagonally apart. The gap across a line is its first.
/// Where `VERMILION_GAP_LOG` names a file, each gap between a text and its neighbour nearer than a type size is added
/// to it, a line each: how they face, the gap, the type size and the two, to see how near the screens set them.
void logGap(std::string_view facing, float gap, float size, const std::string& one, const std::string& other)
{
    static std::FILE* const log = [] {
        const char* path = std::getenv("VERMILION_GAP_LOG");
        return path && *path ? std::fopen(path, "a") : nullptr;
    }();
    if (!log || gap >= size)
        return;
    const std::string line =
        fmt::format("{}\t{:.2f}\t{:.1f}\t{:.3f}\t{}\t{}\n", facing, gap, size, gap / size, one, other);
    std::fwrite(line.data(), 1, line.size(), log);
    std::fflush(log);
}

bool isLoggingGaps()
{
    static const bool isOn = [] {
        const char* path = std::getenv("VERMILION_GAP_LOG");
        return path && *path;
    }();
    return isOn;
}

std::optional<std::pair<float, bool>> gapBetween(Rect one, Rect other)
{
    const auto shared = [](float from, float to, float otherFrom, float otherTo) {
        return std::min(to, otherTo) - std::max(from, otherFrom);
    };
    const float down = shared(one.top, one.bottom, other.top, other.bottom);
    const float across = shared(one.left, one.right, other.left, other.right);
    if (down >= facingShare * std::min(one.height(), other.height()) && across < 0)
        return std::pair{-across, true};
    if (across >= facingShare * std::min(one.width(), other.width()) && down < 0)
        return std::pair{-down, false};
    return std::nullopt;
}

class Sheet {
public:
    explicit Sheet(LayoutCheck& pixels) : pixels(pixels) {}

    void read();
    /// Drops what moved since `before`.
    void keepStill(const Sheet& before);
    std::vector<std::string> faults();

private:
    float opacityAt(const Piece& piece, Point onStage);
    void checkText(const Piece& text, std::size_t index, std::vector<std::string>& out);
    /// Whether a picture hides enough of a text's or a label's core to hide a letter, `glyph` wide.
    bool covers(const Piece& cover, const DisplayObject& under, Rect core, float glyph, bool isSpotlightMark = false);
    /// Whether the mark's ink comes nearer to the text's core than `clearance`.
    bool touches(const Piece& mark, Rect core, float clearance);
    void checkLabel(const Piece& label, std::size_t index, std::vector<std::string>& out);
    void checkPlate(const Piece& plate, std::vector<std::string>& out);
    /// The arrows of the shot, which turn a list, a map or a page: one that a picture not its own hides in part, or one
    /// whose pictures meet those of another control, leaves the player unsure what his finger reaches.
    void checkControls(std::vector<std::string>& out);
    /// A paragraph of several lines set in a list's window, which cuts one of its lines in two or hides those below,
    /// while no arrow of the list's says that there is more to read: the player takes what shows for all there is, and
    /// where the window ends between lines here, a device with other letters shows half a line.
    void checkHalfLines(std::vector<std::string>& out);
    /// How much of a control's own pictures, or its texts, stand at a point.
    float inkOf(const std::pair<std::size_t, std::size_t>& parts, Point onStage);
    /// The piece's own colour at a point of the stage, as the last of its draws that is opaque there paints it; clear
    /// outside them.
    Color colorAt(const Piece& piece, Point onStage);
    /// How far `box` stands within the inner line of the border of `board`, which spans `whole` uncut, the least across
    /// the sides where that border shows and lies within reach: negative where the box runs onto the border or past
    /// the board's edge.
    std::optional<float> borderGap(const Piece& board, Rect whole, Rect box);
    /// A text set against the border line of the panel or card it stands on, nearer than a share of its size.
    void checkBorders(const Piece& text, std::size_t index, std::vector<std::string>& out);
    /// Whether a text stands on a sign of its own, a board no larger than a control under its middle: the sign's rim
    /// frames its words, and what meets the rim is judged as what the sign meets.
    bool standsOnSign(const Piece& text, std::size_t index);
    /// How near a control's ink comes to a text's box from above or below, when it comes nearer than `least` and stays
    /// out of it: a control that runs into a text is judged as a cover, and one at arm's length is none of this.
    std::optional<float> nearestInk(const std::pair<std::size_t, std::size_t>& parts, Rect box, float least);
    /// The controls that a spotlight's lines hide, where its dimming still lets them be seen: a box over the icon grid.
    void checkHiddenControls(const Piece& lines, std::size_t index, std::vector<std::string>& out);
    /// An icon in a spotlight's light, which the step shows the player, that the spotlight's finger or lines hide: the
    /// finger may tap its own control, but not hide another that the step lights beside it.
    void checkLitIcon(const Piece& icon, std::size_t index, std::vector<std::string>& out);
    /// A face painted into a picture, with its hair and hat, that a spotlight's finger or lines hide where its dimming
    /// still lets it be seen: the figure that the step speaks of, or one beside it, loses its head.
    void checkFaces(const Piece& picture, std::size_t index, std::vector<std::string>& out);
    /// A tip, the lines of a spotlight or a prompt, over a figure's painted body where its dimming still lets it be
    /// seen: over more than a small share of the tip's area, or of the figure's, the figure is hidden, though its face
    /// shows.
    void checkBody(const Piece& figure, std::size_t index, std::vector<std::string>& out);
    /// A red dot, or the icon that tells what a figure beside it counts, as the coins' in the top bar, that a
    /// spotlight's finger or lines hide where its dimming still lets it be seen: the player no longer sees what is new,
    /// or what the figure is.
    void checkSignal(const Piece& picture, std::size_t index, std::vector<std::string>& out);
    /// The first mark of a spotlight drawn after the piece at `index` that hides `share` of the points `samples` of it,
    /// where its dimming still lets it be seen: the frame about the hole rims what it lights, and the finger may tap
    /// the control that holds it.
    const Piece* markHiding(const Piece& piece, std::size_t index, const std::vector<Point>& samples, Rect area,
                            float share);
    /// A part of a skeletal figure that a window of the screen cuts, as a frame that cuts a horse's legs off; what
    /// leaves the stage or a list's view is no fault, nor a glow laid over the scene.
    void checkFigure(const Piece& part, std::vector<std::string>& out);
    /// A picture or a text of a list that scrolls up and down, which the list's window cuts at its left or right: the
    /// player can never scroll it into view. What the window cuts at the top or the bottom scrolls on, and a figure
    /// that walks in its frames, as the capital's passers-by, walks in past the side.
    void checkListSides(const Piece& piece, std::vector<std::string>& out);
    /// A text that flies sideways across the stage, as a comment does, and on its way crosses a text that stands still.
    void checkPath(const Piece& text, std::size_t index, std::vector<std::string>& out);
    /// A text or a plate of a popup that stands on no panel of its own, over a part of a text beneath the popup's
    /// dimming that can still be read through it: the two are read as one.
    void checkFloating(const Piece& piece, std::size_t index, std::vector<std::string>& out);
    /// Of a text or a picture's words, what a spotlight's `dimmed` parts leave lit of what shows; nothing unless the
    /// spotlight's edge runs through it.
    void markSpotlightEdge(std::size_t index, const std::vector<Rect>& dimmed);
    /// A text or a picture's words that a spotlight's edge runs through, lit in part and dimmed in part: the player
    /// reads neither half, nor knows whether it is the one he is shown.
    void checkSpotlightEdge(const Piece& piece, std::vector<std::string>& out);
    /// Whether what a spotlight dims can still be read through it where a plate of the spotlight's own, as its lines,
    /// lies over it: the lines then hide what the player may want to read.
    bool isReadUnder(const Piece& dimmed, const Piece& plate) const
    {
        return dimmed.isDimmed && plate.isOverSpotlight && dimmed.layer == plate.layer &&
               dimmed.seenThroughDimming >= readableThrough;
    }
    /// Whether a mark of a spotlight, its finger or its lines' plate, hides what is read at the text: the letters of a
    /// text in its light, though it taps the control that holds them, or of one that its dimming still lets be read.
    bool isMarkOver(const Piece& text, const Piece& mark) const
    {
        return mark.isOverSpotlight && !text.isOverSpotlight && mark.kind != Kind::text && mark.kind != Kind::label &&
               text.layer == mark.layer && mark.alpha >= standingOpacity &&
               (!text.isDimmed || text.seenThroughDimming >= readableThrough);
    }
    /// A toast that lies over a field which holds what the player types, or its caret: he cannot see what he typed.
    void checkToasts(std::vector<std::string>& out);
    /// Two texts, or a text and a control not its own, that stand so near without meeting that they read as one.
    void checkGaps(const Piece& text, std::size_t index, std::vector<std::string>& out);
    /// Whether a divider stands in the gap between two texts side by side.
    bool isPartedBetween(const Piece& one, const Piece& other);
    /// How much of what lies at `below` shows through the layers up to `above`.
    float seenThrough(int below, int above) const;
    bool hidesStage(const Piece& piece);
    /// A figure's ink on the stage, as its pictures' opaque pixels span it, and the size of its type.
    std::pair<Rect, float> inkOf(const gUI::NumImg& number);
    /// Whether pictures drawn after the piece `from` and before `to` hide all of `met`, as a panel hides the rows of a
    /// list that scrolled under it from a text written on the panel.
    bool isHiddenBetween(Rect met, std::size_t from, std::size_t to);
    bool isHiddenAt(Point at, std::size_t from, std::size_t to);

    LayoutCheck& pixels;
    std::vector<Piece> pieces;
    /// What takes the finger and is small enough to be a control, in the order of drawing, and whether it is an arrow.
    std::vector<std::pair<const DisplayObject*, bool>> controls;
    /// For each layer from the first above the stage, how much of the one beneath shows through it.
    std::vector<float> layerSeeThrough;
    /// The toasts, which stand over everything and are judged only by what they must leave in view.
    std::vector<Piece> toasts;
    /// The fields that hold what the player typed, or are being typed into.
    std::vector<const TextField*> fieldsInUse;
};

void Sheet::markSpotlightEdge(std::size_t index, const std::vector<Rect>& dimmed)
{
    Piece& piece = pieces[index];
    if ((piece.kind != Kind::text && piece.kind != Kind::label) || piece.alpha < coveringOpacity)
        return;
    int inTheDark = 0, lit = 0;
    for (const Point at : samplesOf(piece.bounds.inset(inkTolerance).intersected(stageRect)))
        if (!isHiddenAt(at, index, pieces.size()))
            ++(std::ranges::any_of(dimmed, [&](Rect part) { return part.contains(at); }) ? inTheDark : lit);
    piece.litBySpotlight.reset();
    if (inTheDark > 0 && lit > 0)
        piece.litBySpotlight = {lit, lit + inTheDark};
}

void Sheet::checkSpotlightEdge(const Piece& piece, std::vector<std::string>& out)
{
    if (const auto lit = piece.litBySpotlight)
        out.push_back(fmt::format("{} cut by the edge of a spotlight, {} of {} points in view lit",
                                  piece.kind == Kind::label
                                      ? "the words painted into " + describe(*piece.object) + " are"
                                      : describe(*piece.object) + " is",
                                  lit->first, lit->second));
}

float Sheet::seenThrough(int below, int above) const
{
    float through = 1;
    for (int layer = below + 1; layer <= above; ++layer)
        through *= layerSeeThrough.at(static_cast<std::size_t>(layer - 1));
    return through;
}

void Sheet::checkFloating(const Piece& piece, std::size_t index, std::vector<std::string>& out)
{
    if (piece.layer == 0 || piece.alpha < standingOpacity)
        return;
    const Rect core = piece.bounds.inset(inkTolerance);
    if (piece.kind == Kind::plate &&
        core.width() * core.height() >= largestControlShare * stageRect.width() * stageRect.height())
        return;
    for (std::size_t other = 0; other < index; ++other)
        if (const Piece& board = pieces[other]; board.layer == piece.layer && board.isBoard &&
                                                board.object != piece.object && board.bounds.contains(core.center()) &&
                                                opacityAt(board, core.center()) >= coveringOpacity)
            return;
    for (std::size_t other = 0; other < index; ++other)
        if (const Piece& beneath = pieces[other]; beneath.kind == Kind::text && beneath.layer < piece.layer &&
                                                  !beneath.isDimmed && beneath.alpha >= coveringOpacity &&
                                                  core.overlaps(beneath.bounds.inset(inkTolerance)) &&
                                                  beneath.bounds.inset(inkTolerance).united(core) != core &&
                                                  seenThrough(beneath.layer, piece.layer) >= readableThrough) {
            out.push_back(fmt::format("{} stands on no panel, over {} beneath the dimming", describe(*piece.object),
                                      describe(*beneath.object)));
            return;
        }
}

bool Sheet::hidesStage(const Piece& piece)
{
    const Rect hidden = piece.bounds.intersected(stageRect);
    if (hidden.width() * hidden.height() < wholeStageShare * stageRect.width() * stageRect.height())
        return false;
    // A shape over the whole stage dims it, as a popup's mask does, and what it dims is read no longer.
    if (std::ranges::none_of(piece.draws, &Draw::picture))
        return piece.alpha >= coveringOpacity;
    if (piece.alpha < 1)
        return false;
    for (const float across : {0.1f, 0.5f, 0.9f})
        for (const float down : {0.1f, 0.5f, 0.9f})
            if (opacityAt(piece, {hidden.left + hidden.width() * across, hidden.top + hidden.height() * down}) < 1)
                return false;
    return true;
}

bool Sheet::isHiddenBetween(Rect met, std::size_t from, std::size_t to)
{
    return std::ranges::all_of(samplesOf(met), [&](Point at) { return isHiddenAt(at, from, to); });
}

bool Sheet::isHiddenAt(Point at, std::size_t from, std::size_t to)
{
    for (std::size_t between = from + 1; between < to; ++between)
        if (const Piece& piece = pieces[between];
            piece.kind != Kind::text && piece.bounds.contains(at) && opacityAt(piece, at) >= coveringOpacity)
            return true;
    return false;
}

std::pair<Rect, float> Sheet::inkOf(const gUI::NumImg& number)
{
    std::optional<Rect> ink;
    float size = 0;
    for (const auto& digit : number.children()) {
        if (!digit->isVisible())
            continue;
        RecordingPainter painter;
        digit->paint(painter);
        const Matrix toStage = digit->stageMatrix();
        for (const Draw& draw : painter.draws) {
            if (!draw.picture || draw.source.isEmpty())
                continue;
            const Rect inked = pixels.inkOf(*draw.picture).intersected(draw.source);
            const Rect& from = draw.source;
            const Rect& to = draw.target;
            const auto mapped = [&](float x, float y) {
                return Point{to.left + (x - from.left) / from.width() * to.width(),
                             to.top + (y - from.top) / from.height() * to.height()};
            };
            size = std::max(size, toStage.apply(draw.placement.apply(to)).height() / numberLineShare);
            if (inked.isEmpty())
                continue;
            const Rect onStage = toStage.apply(
                draw.placement.apply(Rect{mapped(inked.left, inked.top).x, mapped(inked.left, inked.top).y,
                                          mapped(inked.right, inked.bottom).x, mapped(inked.right, inked.bottom).y}));
            ink = ink ? ink->united(onStage) : onStage;
        }
    }
    return {ink.value_or(Rect{}), size};
}

/// Shapes that dim the whole stage around a hole, as a spotlight does; what it dims is read no longer.
std::optional<std::vector<Rect>> dimmingOf(const DisplayObject& object)
{
    const Group* group = object.asGroup();
    if (!group || group->children().empty() || alphaOnStage(object) < coveringOpacity)
        return std::nullopt;
    std::vector<Rect> parts;
    float area = 0;
    for (const auto& child : group->children()) {
        if (!dynamic_cast<const Shape*>(child.get()))
            return std::nullopt;
        const Rect part = child->contentBounds().intersected(stageRect);
        parts.push_back(part);
        area += part.isEmpty() ? 0 : part.width() * part.height();
    }
    const Rect whole = object.contentBounds();
    if (whole.united(stageRect) != whole || area < wholeStageShare * 0.5f * stageRect.width() * stageRect.height())
        return std::nullopt;
    return parts;
}

void Sheet::read()
{
    int layer = 0;
    const DisplayObject* dimming = nullptr;
    int dimmingLayer = 0;
    forEachShown(*ui::layers().scenes->parent(), [&](DisplayObject& object) {
        if (dynamic_cast<const ui::MaskLayer*>(&object)) {
            ++layer;
            layerSeeThrough.push_back(1 - alphaOnStage(object));
            return;
        }
        if (dimming && isInside(object, *dimming))
            return;
        if (const auto parts = dimmingOf(object)) {
            dimming = &object;
            dimmingLayer = layer;
            for (std::size_t index = 0; index < pieces.size(); ++index) {
                Piece& piece = pieces[index];
                if (std::ranges::any_of(*parts, [&](Rect part) { return part.contains(piece.bounds.center()); })) {
                    piece.isDimmed = true;
                    piece.seenThroughDimming = 1 - alphaOnStage(object);
                } else {
                    piece.isLit = stageRect.contains(piece.bounds.center());
                }
                if (piece.layer == layer)
                    markSpotlightEdge(index, *parts);
            }
            return;
        }
        if (object.takesInput() && !isExempt(object) && !isToast(object) && alphaOnStage(object) >= standingOpacity &&
            controlOf(object) == &object)
            controls.push_back({&object, isArrow(object)});
        if (const auto* field = dynamic_cast<const TextField*>(&object);
            field && (field->isEditing() || !field->text().empty()))
            fieldsInUse.push_back(field);
        // A figure's pictures are its letters.
        if (object.ancestor<gUI::NumImg>())
            return;
        const auto* number = dynamic_cast<const gUI::NumImg*>(&object);
        const auto [numberInk, numberSize] = number ? inkOf(*number) : std::pair<Rect, float>{};
        Piece piece{.object = &object,
                    .kind = Kind::picture,
                    .layer = layer,
                    .bounds = number ? (numberInk.isEmpty() ? Rect{} : boundsOf(object, numberInk)) : boundsOf(object),
                    .isOverSpotlight = dimming && layer == dimmingLayer};
        const bool isNotice = isToast(object);
        if (piece.bounds.isEmpty() || (isExempt(object) && !isNotice))
            return;
        piece.alpha = alphaOnStage(object);
        if (const auto* text = dynamic_cast<const Text*>(&object)) {
            piece.kind = Kind::text;
            piece.typeSize = typeSizeOf(*text);
        } else if (number) {
            piece.kind = Kind::text;
            piece.typeSize = numberSize;
        } else {
            RecordingPainter painter;
            object.paint(painter);
            // A spotlight's finger taps in a loop: what any of its frames lies on, the player sees hidden.
            if (const auto* sprite = dynamic_cast<const Sprite*>(&object); sprite && piece.isOverSpotlight)
                for (const Frame& frame : sprite->frames()) {
                    Image shown(frame);
                    shown.setAnchor(sprite->anchor());
                    shown.paint(painter);
                }
            if (painter.draws.empty())
                return;
            piece.draws = std::move(painter.draws);
            // A bar's fill, shown through a window of its frame, is part of the frame and no plate of its own.
            const Group* holder = object.parent().get();
            const bool isShownWhole = !(holder->clipsChildren() && !dynamic_cast<const ScrollView*>(holder));
            if (dynamic_cast<const ui::Sprite9Image*>(&object) && isShownWhole)
                piece.kind = Kind::plate;
            // A picture of a frame holds its texts as a plate does; a figure or an effect is no plate.
            piece.isBoard = isShownWhole && (piece.kind == Kind::plate || (dynamic_cast<const Image*>(&object) &&
                                                                           !dynamic_cast<const Sprite*>(&object)));
        }
        if (isNotice) {
            toasts.push_back(std::move(piece));
            return;
        }
        if (piece.kind != Kind::text && hidesStage(piece)) {
            piece.layer = ++layer;
            layerSeeThrough.push_back(0);
        }
        piece.key = describe(object);
        const int pieceLayer = piece.layer;
        const auto shownOnStage = [&](Rect box) {
            return object.clippedToContainers(dynamic_cast<const Image&>(object).stageMatrix().apply(box))
                .intersected(stageRect);
        };
        if (const auto* image = dynamic_cast<const Image*>(&object))
            for (const Rect& face : guide::facesShownBy(*image))
                if (const Rect shown = shownOnStage(face); !shown.isEmpty())
                    piece.faces.push_back(shown);
        if (const auto* image = dynamic_cast<const Image*>(&object))
            for (const Rect& body : guide::bodiesShownBy(*image))
                if (const Rect shown = object.clippedToContainers(body).intersected(stageRect); !shown.isEmpty())
                    piece.bodies.push_back(shown);
        pieces.push_back(std::move(piece));
        if (const auto* image = dynamic_cast<const Image*>(&object))
            for (const Rect& label : image->paintedLabels())
                if (const Rect shown = shownOnStage(label); !shown.isEmpty())
                    pieces.push_back({.object = &object,
                                      .kind = Kind::label,
                                      .layer = pieceLayer,
                                      .bounds = shown,
                                      .alpha = alphaOnStage(object),
                                      .key = describe(object) + " label"});
    });
}

void Sheet::keepStill(const Sheet& before)
{
    // A screen may build its rows anew as its clock ticks, so what stood still is matched by what it shows.
    std::multimap<std::string, Rect> earlier;
    for (const Piece& piece : before.pieces)
        earlier.emplace(piece.key, piece.bounds);
    const auto offset = [](Rect one, Rect other) {
        return std::max({std::abs(one.left - other.left), std::abs(one.top - other.top),
                         std::abs(one.right - other.right), std::abs(one.bottom - other.bottom)});
    };
    std::erase_if(pieces, [&](Piece& piece) {
        const auto [from, to] = earlier.equal_range(piece.key);
        const auto nearest = std::min_element(from, to, [&](const auto& one, const auto& other) {
            return offset(one.second, piece.bounds) < offset(other.second, piece.bounds);
        });
        if (nearest == to)
            return true;
        if (offset(nearest->second, piece.bounds) <= driftInFrame)
            return false;
        // A text that keeps its size and flies sideways, as a comment across a hall, sweeps a band as wide as the
        // stage, or as what clips it. What bobs, rises or falls comes to rest, and is looked at there.
        const Rect was = nearest->second, is = piece.bounds;
        if (piece.kind != Kind::text || std::abs(was.width() - is.width()) > driftInFrame ||
            std::abs(was.height() - is.height()) > driftInFrame || std::abs(was.top - is.top) > driftInFrame)
            return true;
        piece.path = piece.object->clippedToContainers({stageRect.left, is.top, stageRect.right, is.bottom})
                         .intersected(stageRect);
        return false;
    });
}

float Sheet::opacityAt(const Piece& piece, Point onStage)
{
    const Point local = piece.object->stageToLocal(onStage);
    float opacity = 0;
    for (const Draw& draw : piece.draws) {
        if (!draw.picture) {
            if (isInQuad(draw.corners, local))
                opacity = std::max(opacity, draw.color.a);
            continue;
        }
        const auto pixel = pixelOf(draw, local);
        if (!pixel)
            continue;
        opacity = std::max(opacity, draw.color.a * pixels.opacityOf(*draw.picture, *pixel));
    }
    return opacity * piece.alpha;
}

void Sheet::checkText(const Piece& text, std::size_t index, std::vector<std::string>& out)
{
    const DisplayObject& shown = *text.object;
    const Rect core = text.bounds.inset(inkTolerance);
    const std::string name = describe(shown);
    if (core.united(stageRect) != stageRect)
        out.push_back(fmt::format("{} leaves the stage", name));

    const Piece* plate = nullptr;
    for (std::size_t other = 0; other < pieces.size(); ++other) {
        const Piece& piece = pieces[other];
        if (other > index && isMarkOver(text, piece) && covers(piece, shown, core, core.height(), true)) {
            out.push_back(fmt::format("{} is covered by {} over the dimming at {:.0f}, {:.0f}", name,
                                      describe(*piece.object), std::max(core.left, piece.bounds.left),
                                      std::max(core.top, piece.bounds.top)));
            continue;
        }
        if (other > index && isMarkOver(text, piece) && isDeclaredOver(*piece.object, shown) &&
            touches(piece, core, captionClearance * std::min(core.height(), text.typeSize)))
            out.push_back(fmt::format("{} is touched by {} over the dimming at {:.0f}, {:.0f}", name,
                                      describe(*piece.object), core.right, core.top));
        if (piece.layer != text.layer || piece.isDimmed != text.isDimmed)
            continue;
        if (other < index && piece.kind == Kind::text && core.overlaps(piece.bounds.inset(inkTolerance)) &&
            !isHiddenBetween(piece.bounds.inset(inkTolerance).intersected(core), other, index))
            out.push_back(
                fmt::format("{} overlaps {} at {:.0f}, {:.0f}", name, describe(*piece.object), core.left, core.top));
        if (other < index && piece.isBoard && piece.bounds.contains(core.center()) &&
            opacityAt(piece, core.center()) >= coveringOpacity) {
            // A bar's fill lies on its frame, both of one control: the text is on whichever of them holds it.
            const bool isHeld = plate && core.united(plate->bounds) == plate->bounds;
            if (!isHeld || piece.object->parent() != plate->object->parent())
                plate = &piece;
        }
        if (other > index && piece.kind != Kind::text && piece.kind != Kind::label) {
            const float glyph = std::min(core.height(), text.typeSize);
            if (covers(piece, shown, core, glyph))
                out.push_back(fmt::format("{} is covered by {} at {:.0f}, {:.0f}", name, describe(*piece.object),
                                          std::max(core.left, piece.bounds.left),
                                          std::max(core.top, piece.bounds.top)));
        }
    }
    if (plate && plate->bounds.united(stageRect) != plate->bounds && core.united(plate->bounds) != plate->bounds)
        out.push_back(fmt::format("{} leaves its plate {}: {} against {}", name, describe(*plate->object),
                                  spanOf(text.bounds), spanOf(plate->bounds)));
    checkBorders(text, index, out);
    const auto* letters = dynamic_cast<const Text*>(&shown);
    if (!letters)
        return;

    // A field that the player types into shows the part of a long text around its caret, and clips the rest.
    const Rect ink = letters->stageMatrix().apply(letters->inkBounds()).inset(inkTolerance);
    for (auto above = shown.parent(); above; above = above->parent())
        if (const Rect window = above->contentBounds();
            above->clipsChildren() && !dynamic_cast<const ScrollView*>(above.get()) &&
            !dynamic_cast<const TextField*>(above.get()) && window.united(stageRect) != window &&
            ink.united(window) != window) {
            out.push_back(fmt::format("{} is cut by the edge of {} at {:.0f}, {:.0f}", name, describe(*above),
                                      core.left, core.top));
            break;
        }

    const float share = letters->fittedSize() / letters->style().size * std::min(letters->xScale(), letters->yScale());
    if (share < smallestReadableShare)
        out.push_back(fmt::format("{} is set at {:.0f}% of its size", name, share * 100));
    if (letters->isCutShort() && readsWhole(shown))
        out.push_back(fmt::format("{} is cut short, but must read whole", name));
}

/// A light laid over the scene, as a spark or a halo, which may twinkle out past a frame.
bool isGlow(const DisplayObject& object)
{
    for (const DisplayObject* above = &object; above; above = above->parent().get())
        if (above->look().isAdditive)
            return true;
    return false;
}

bool Sheet::touches(const Piece& mark, Rect core, float clearance)
{
    const Rect near{core.left - clearance, core.top - clearance, core.right + clearance, core.bottom + clearance};
    if (!mark.bounds.overlaps(near))
        return false;
    return std::ranges::any_of(samplesEvery(mark.bounds.intersected(near), inkStep), [&](Point at) {
        const float across = std::max({core.left - at.x, 0.f, at.x - core.right});
        const float down = std::max({core.top - at.y, 0.f, at.y - core.bottom});
        return std::hypot(across, down) < clearance && opacityAt(mark, at) >= coveringOpacity;
    });
}

bool Sheet::covers(const Piece& cover, const DisplayObject& under, Rect core, float glyph, bool isSpotlightMark)
{
    // A spotlight's marks stand where its control stands, wherever a list carries it, and hide whatever they lie on.
    if (!cover.bounds.overlaps(core) ||
        (!isSpotlightMark && (isDeclaredOver(*cover.object, under) || canScrollClear(under, core, cover))))
        return false;
    const Rect met = cover.bounds.intersected(core);
    // Over a text that its dimming lets be read, which is no part of the lit control, the finger's every stroke counts.
    const auto pointsAtControl = [&] {
        for (const DisplayObject* above = cover.object.get(); above; above = above->parent().get())
            if (!above->liesOver.empty())
                return true;
        return false;
    };
    const bool isFingerOverTheDark = isSpotlightMark && pointsAtControl() && !isDeclaredOver(*cover.object, under);
    const auto samples = isFingerOverTheDark ? samplesEvery(met, fingerSampleStep) : samplesOf(met);
    const auto hidden =
        std::ranges::count_if(samples, [&](Point at) { return opacityAt(cover, at) >= coveringOpacity; });
    const float hiddenShare = static_cast<float>(hidden) / samples.size();
    // A sliver at the end of a line, over the whole height of its letters, reads as a word cut short.
    const bool cutsEnd = (met.left <= core.left || met.right >= core.right) && met.width() >= endCutWidth &&
                         met.height() >= 0.6f * core.height() && hiddenShare >= 0.75f;
    return hiddenShare * met.width() * met.height() >= hiddenGlyphShare * glyph * glyph || cutsEnd;
}

void Sheet::checkLabel(const Piece& label, std::size_t index, std::vector<std::string>& out)
{
    if (label.alpha < coveringOpacity)
        return;
    // What a picture has painted is read as a text is, one line as high as the label: a picture or a text laid over
    // it later hides its letters.
    const Rect core = label.bounds.inset(inkTolerance);
    const std::string name = describe(*label.object);
    // The parts of a control no larger than the picture, as a switch's knob or the doors before a hall, show its
    // state rather than hide its words; so does a light laid over it, or the same picture drawn again in its place.
    const Group* control = label.object->parent().get();
    const Rect picture = label.object->contentBounds();
    const Rect held = control->contentBounds();
    const bool isSmallControl = held.width() * held.height() <= 2 * picture.width() * picture.height();
    const auto isOwnPart = [&](const Piece& piece) {
        return (isSmallControl && isInside(*piece.object, *control)) || isGlow(*piece.object) ||
               (piece.object->paintedPicture() == label.object->paintedPicture() &&
                piece.object->contentBounds() == picture);
    };
    for (std::size_t other = index + 1; other < pieces.size(); ++other) {
        const Piece& piece = pieces[other];
        if (isMarkOver(label, piece) && !isOwnPart(piece) && covers(piece, *label.object, core, core.height(), true)) {
            out.push_back(fmt::format("the words painted into {} are covered by {} over the dimming at {:.0f}, {:.0f}",
                                      name, describe(*piece.object), std::max(core.left, piece.bounds.left),
                                      std::max(core.top, piece.bounds.top)));
            continue;
        }
        if (piece.layer != label.layer || piece.isDimmed != label.isDimmed || piece.object == label.object ||
            piece.kind == Kind::label || isOwnPart(piece))
            continue;
        if (piece.kind == Kind::text ? core.overlaps(piece.bounds.inset(inkTolerance))
                                     : covers(piece, *label.object, core, core.height()))
            out.push_back(fmt::format("the words painted into {} are covered by {} at {:.0f}, {:.0f}", name,
                                      describe(*piece.object), std::max(core.left, piece.bounds.left),
                                      std::max(core.top, piece.bounds.top)));
    }
}

const Piece* Sheet::markHiding(const Piece& piece, std::size_t index, const std::vector<Point>& samples, Rect area,
                               float share)
{
    for (std::size_t other = index + 1; other < pieces.size(); ++other) {
        const Piece& mark = pieces[other];
        if (!isMarkOver(piece, mark) || mark.object->name() == "spotlight" || !mark.bounds.overlaps(area) ||
            isDeclaredOver(*mark.object, *piece.object))
            continue;
        const auto hidden = std::ranges::count_if(
            samples, [&](Point at) { return mark.bounds.contains(at) && opacityAt(mark, at) >= coveringOpacity; });
        if (static_cast<float>(hidden) >= share * static_cast<float>(samples.size()))
            return &mark;
    }
    return nullptr;
}

void Sheet::checkFaces(const Piece& picture, std::size_t index, std::vector<std::string>& out)
{
    if (picture.alpha < coveringOpacity)
        return;
    for (const Rect& face : picture.faces)
        if (const Piece* mark = markHiding(picture, index, samplesOf(face), face, hiddenFaceShare))
            out.push_back(
                fmt::format("{} hides the face painted into {}", describe(*mark->object), describe(*picture.object)));
}

void Sheet::checkBody(const Piece& figure, std::size_t index, std::vector<std::string>& out)
{
    if (figure.alpha < coveringOpacity)
        return;
    const auto area = [](Rect rect) { return rect.width() * rect.height(); };
    // The share of `rect` at whose points `isInked` holds, in square units.
    const auto inkedArea = [&](Rect rect, const auto& isInked) {
        const auto samples = samplesEvery(rect, bodySampleStep);
        return static_cast<float>(std::ranges::count_if(samples, isInked)) / static_cast<float>(samples.size()) *
               area(rect);
    };
    for (const Rect& band : figure.bodies) {
        std::optional<float> body;
        for (std::size_t other = index + 1; other < pieces.size(); ++other) {
            const Piece& tip = pieces[other];
            if (tip.kind != Kind::plate || !isMarkOver(figure, tip) || tip.object->name() == "spotlight" ||
                !tip.bounds.overlaps(band) || isDeclaredOver(*tip.object, *figure.object))
                continue;
            const float hidden = inkedArea(tip.bounds.intersected(band), [&](Point at) {
                return opacityAt(figure, at) >= coveringOpacity && opacityAt(tip, at) >= coveringOpacity &&
                       !isHiddenAt(at, index, other);
            });
            if (hidden == 0)
                continue;
            if (!body)
                body = inkedArea(band, [&](Point at) { return opacityAt(figure, at) >= coveringOpacity; });
            if (hidden > guide::hiddenBodyShare * std::min(area(tip.bounds), *body))
                out.push_back(fmt::format("{} lies over the body of the figure {}, {:.0f} of its {:.0f} square units",
                                          describe(*tip.object), describe(*figure.object), hidden, *body));
        }
    }
}

/// A red dot, or the icon that an amount's plate shows beside its figure.
bool isSignal(const DisplayObject& object)
{
    return object.name() == gUI::redDotName ||
           (dynamic_cast<const gUI::AmountPlate*>(object.parent().get()) && dynamic_cast<const Image*>(&object) &&
            !dynamic_cast<const ui::Sprite9Image*>(&object));
}

void Sheet::checkSignal(const Piece& picture, std::size_t index, std::vector<std::string>& out)
{
    const Rect area = picture.bounds.intersected(stageRect);
    if (picture.alpha < coveringOpacity || area.isEmpty() || !isSignal(*picture.object))
        return;
    // The finger is a thin hand, looked for as finely as over a line of the dark.
    if (const Piece* mark = markHiding(picture, index, samplesEvery(area, fingerSampleStep), area, hiddenSignalShare))
        out.push_back(fmt::format("{} hides {} at {:.0f}, {:.0f}", describe(*mark->object), describe(*picture.object),
                                  area.left, area.top));
}

void Sheet::checkHiddenControls(const Piece& lines, std::size_t index, std::vector<std::string>& out)
{
    if (!lines.isOverSpotlight || lines.alpha < standingOpacity)
        return;
    std::vector<const DisplayObject*> told;
    for (std::size_t other = 0; other < index; ++other) {
        const Piece& piece = pieces[other];
        const DisplayObject* control = controlOf(*piece.object);
        if (piece.kind == Kind::text || !control || !isReadUnder(piece, lines) ||
            std::ranges::find(told, control) != told.end() || isInside(*lines.object, *control))
            continue;
        const Rect area = control->contentBounds().intersected(stageRect);
        if (!area.overlaps(lines.bounds))
            continue;
        const auto samples = samplesOf(area);
        const auto hidden = std::ranges::count_if(
            samples, [&](Point at) { return lines.bounds.contains(at) && opacityAt(lines, at) >= coveringOpacity; });
        if (static_cast<float>(hidden) >= hiddenControlShare * static_cast<float>(samples.size())) {
            told.push_back(control);
            out.push_back(fmt::format("{} hides {} over the dimming, {} of {} points", describe(*lines.object),
                                      describe(*control), hidden, samples.size()));
        }
    }
}

void Sheet::checkLitIcon(const Piece& icon, std::size_t index, std::vector<std::string>& out)
{
    const Rect area = icon.bounds.intersected(stageRect);
    if (!icon.isLit || icon.alpha < coveringOpacity || area.isEmpty() || area.width() > largestLitIcon ||
        area.height() > largestLitIcon)
        return;
    const auto samples = samplesOf(area);
    for (std::size_t other = index + 1; other < pieces.size(); ++other) {
        const Piece& mark = pieces[other];
        // The frame or the ring about the hole rims what it lights, and a mark of the tapped control lies on it.
        if (!mark.isOverSpotlight || mark.kind == Kind::text || mark.kind == Kind::label ||
            mark.alpha < standingOpacity || !mark.bounds.overlaps(area) || mark.object->name() == "spotlight" ||
            isDeclaredOver(*mark.object, *icon.object))
            continue;
        const auto hidden = std::ranges::count_if(
            samples, [&](Point at) { return mark.bounds.contains(at) && opacityAt(mark, at) >= coveringOpacity; });
        if (static_cast<float>(hidden) >= hiddenLitIconShare * static_cast<float>(samples.size())) {
            out.push_back(fmt::format("{} hides {}, which its spotlight lights, {} of {} points",
                                      describe(*mark.object), describe(*icon.object), hidden, samples.size()));
            return;
        }
    }
}

void Sheet::checkPlate(const Piece& plate, std::vector<std::string>& out)
{
    if (plate.alpha < coveringOpacity)
        return;
    const Rect core = plate.bounds.inset(inkTolerance);
    const bool leavesAcross = core.width() < stageRect.width() && (core.left < 0 || core.right > stageRect.right);
    const bool leavesDown = core.height() < stageRect.height() && (core.top < 0 || core.bottom > stageRect.bottom);
    if (leavesAcross || leavesDown)
        out.push_back(fmt::format("{} leaves the stage, spanning {}", describe(*plate.object), spanOf(plate.bounds)));
}

float Sheet::inkOf(const std::pair<std::size_t, std::size_t>& parts, Point onStage)
{
    float ink = 0;
    for (std::size_t index = parts.first; index < parts.second; ++index)
        if (const Piece& piece = pieces[index]; piece.bounds.contains(onStage))
            ink = std::max(ink, piece.kind == Kind::text ? piece.alpha : opacityAt(piece, onStage));
    return ink;
}

bool Sheet::standsOnSign(const Piece& text, std::size_t index)
{
    const Point middle = text.bounds.center();
    for (std::size_t other = 0; other < index; ++other)
        if (const Piece& board = pieces[other]; board.isBoard && board.layer == text.layer &&
                                                board.bounds.contains(middle) &&
                                                board.bounds.width() * board.bounds.height() <=
                                                    largestControlShare * stageRect.width() * stageRect.height() &&
                                                opacityAt(board, middle) >= coveringOpacity)
            return true;
    return false;
}

Color Sheet::colorAt(const Piece& piece, Point onStage)
{
    const Point local = piece.object->stageToLocal(onStage);
    Color shown{0, 0, 0, 0};
    for (const Draw& draw : piece.draws) {
        if (!draw.picture) {
            if (isInQuad(draw.corners, local))
                shown = draw.color;
            continue;
        }
        if (const auto pixel = pixelOf(draw, local))
            if (const Color color = pixels.colorOf(*draw.picture, *pixel) * draw.color; color.a >= coveringOpacity)
                shown = color;
    }
    return shown;
}

bool isBoardSized(Rect box, float share)
{
    return box.width() * box.height() <= share * stageRect.width() * stageRect.height();
}

std::optional<float> Sheet::borderGap(const Piece& board, Rect whole, Rect box)
{
    const auto differ = [](Color one, Color other) {
        return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b),
                         std::abs(one.a - other.a)}) > borderContrast;
    };
    const Rect& edge = whole;
    std::optional<float> least;
    // Each side: the board's edge there, the box's, the way in and whether the side runs down.
    const struct {
        float boardEdge, boxEdge, inward;
        bool isUpright;
        /// Where the board shows its edge: a list or a pane may cut it away.
        float shownEdge;
    } sides[] = {{edge.left, box.left, 1, true, board.bounds.left},
                 {edge.right, box.right, -1, true, board.bounds.right},
                 {edge.top, box.top, 1, false, board.bounds.top},
                 {edge.bottom, box.bottom, -1, false, board.bounds.bottom}};
    for (const auto& [boardEdge, boxEdge, inward, isUpright, shownEdge] : sides) {
        const float depth = (boxEdge - boardEdge) * inward;
        if (depth > borderReach || std::abs(shownEdge - boardEdge) > inkTolerance)
            continue;
        const float from = isUpright ? box.top : box.left, to = isUpright ? box.bottom : box.right;
        for (int sample = 0; sample < borderSamples; ++sample) {
            const float along = from + 0.5f + (to - from - 1) * static_cast<float>(sample) / (borderSamples - 1);
            const auto colorIn = [&](float in) {
                const float at = boardEdge + inward * in;
                return colorAt(board, isUpright ? Point{at, along} : Point{along, at});
            };
            // The border runs in from the edge as far as its last line: an abrupt change of colour, or what lies
            // beyond the board, before a calm run of the field. A field's gradient changes no colour abruptly.
            float line = 0, calm = 0;
            Color before = colorIn(0.5f);
            for (float in = 0.5f; in < std::max(depth, 0.f) + borderReach && calm < fieldRun; in += inkStep) {
                const Color here = colorIn(in);
                if (here.a < coveringOpacity || differ(here, before)) {
                    line = in + 0.5f;
                    calm = 0;
                } else {
                    calm += inkStep;
                }
                before = here;
            }
            // A picture that changes everywhere, as a scene, has no field and no border to keep from.
            if (calm >= fieldRun)
                least = std::min(least.value_or(depth - line), depth - line);
        }
    }
    return least;
}

void Sheet::checkBorders(const Piece& text, std::size_t index, std::vector<std::string>& out)
{
    // The board drawn last under the middle of its ink, smaller than the stage: a panel, a card or a sign.
    const Piece* board = nullptr;
    for (std::size_t other = 0; other < index; ++other)
        if (const Piece& piece = pieces[other];
            piece.isBoard && piece.layer == text.layer && piece.isDimmed == text.isDimmed &&
            piece.bounds.contains(text.bounds.center()) && piece.bounds.united(stageRect) != piece.bounds &&
            opacityAt(piece, text.bounds.center()) >= coveringOpacity)
            board = &piece;
    // A caption on a sign, as a ribbon's, a button's or a badge's, is set on it as its rim allows; a text larger than
    // the picture under it stands over a picture, not on a panel.
    const Rect ink = text.bounds, whole = board ? board->object->contentBounds() : Rect{};
    // What a list carries under a panel scrolls past its border.
    const auto* list = text.object->ancestor<ScrollView>();
    if (!board || (list && !isInside(*board->object, *list)) || text.alpha < standingOpacity ||
        board->alpha < standingOpacity || isBoardSized(board->bounds, largestControlShare) ||
        ink.width() > whole.width() || ink.height() > whole.height())
        return;
    const float clearance = borderClearanceShare * text.typeSize;
    const auto gap = borderGap(*board, whole, ink);
    if (isLoggingGaps() && gap)
        logGap("border", std::max(*gap, 0.f), text.typeSize, describe(*text.object), describe(*board->object));
    if (gap && *gap < clearance)
        out.push_back(fmt::format("{} is set against the border of {}, {:.1f} from its line where {:.1f} is the least",
                                  describe(*text.object), describe(*board->object), *gap, clearance));
}

std::optional<float> Sheet::nearestInk(const std::pair<std::size_t, std::size_t>& parts, Rect box, float least)
{
    Rect reach = Rect::around(box.center(), {});
    for (std::size_t index = parts.first; index < parts.second; ++index)
        reach = reach.united(pieces[index].bounds);
    const Rect ring = box.inset(-least).intersected(reach);
    if (ring.isEmpty())
        return std::nullopt;
    const Rect core = box.inset(inkTolerance);
    if (std::ranges::any_of(samplesOf(core), [&](Point at) { return inkOf(parts, at) >= coveringOpacity; }))
        return std::nullopt;
    std::optional<float> nearest;
    for (float y = ring.top + inkStep / 2; y < ring.bottom; y += inkStep)
        for (float x = ring.left + inkStep / 2; x < ring.right; x += inkStep) {
            const Point at{x, y};
            // Beside a line, a link or a switch may follow its words as the next word does.
            if (box.contains(at) || x < box.left || x > box.right || inkOf(parts, at) < coveringOpacity)
                continue;
            const float away =
                std::hypot(std::max({box.left - x, 0.f, x - box.right}), std::max({box.top - y, 0.f, y - box.bottom}));
            nearest = std::min(nearest.value_or(away), away);
        }
    return nearest;
}

void Sheet::checkControls(std::vector<std::string>& out)
{
    // Each control is drawn as the pieces inside it, one run of them.
    struct Shown {
        const DisplayObject* object;
        bool isArrow;
        std::pair<std::size_t, std::size_t> parts;
        Rect bounds;
    };
    std::vector<Shown> shown;
    for (const auto& [control, isArrow] : controls) {
        const auto inside = [&](const Piece& piece) { return isInside(*piece.object, *control); };
        const auto first = std::ranges::find_if(pieces, inside);
        if (first == pieces.end())
            continue;
        const auto end = std::find_if_not(first, pieces.end(), inside);
        Rect bounds = first->bounds;
        for (auto piece = first; piece != end; ++piece)
            bounds = bounds.united(piece->bounds);
        shown.push_back(
            {control,
             isArrow,
             {static_cast<std::size_t>(first - pieces.begin()), static_cast<std::size_t>(end - pieces.begin())},
             bounds.intersected(stageRect)});
    }
    // What a list or a map carries passes under what stands over it, and out again.
    const auto isCarriedUnder = [](const DisplayObject& carried, const DisplayObject& over) {
        const auto* list = carried.ancestor<ScrollView>();
        return list && !isInside(over, *list);
    };
    const auto standsWith = [&](const Piece& one, const Piece& other) {
        return one.layer == other.layer && one.isDimmed == other.isDimmed && !one.isOverSpotlight &&
               !other.isOverSpotlight;
    };
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const Shown& control = shown[index];
        const Piece& own = pieces[control.parts.first];
        for (std::size_t at = 0; at < pieces.size(); ++at) {
            const Piece& text = pieces[at];
            if (text.kind != Kind::text || text.alpha < standingOpacity || !standsWith(own, text) ||
                (at >= control.parts.first && at < control.parts.second) ||
                isCarriedUnder(*text.object, *control.object) || isCarriedUnder(*control.object, *text.object))
                continue;
            const float size = text.typeSize;
            const float least = leastGapShare * size;
            if (isLoggingGaps())
                if (const auto near = nearestInk(control.parts, text.bounds, size / 2))
                    logGap(standsOnSign(text, at) ? "control-sign" : "control", *near, size, describe(*text.object),
                           describe(*control.object));
            if (standsOnSign(text, at))
                continue;
            if (const auto near = nearestInk(control.parts, text.bounds, least))
                out.push_back(fmt::format("{} all but touches {}, {:.1f} apart where {:.1f} is the least",
                                          describe(*text.object), describe(*control.object), *near, least));
        }
        const auto inkAt = [&](Point at) { return inkOf(control.parts, at) >= coveringOpacity; };
        for (std::size_t later = control.parts.second; control.isArrow && later < pieces.size(); ++later) {
            const Piece& cover = pieces[later];
            if (cover.kind == Kind::text || cover.kind == Kind::label || !standsWith(own, cover) ||
                cover.alpha < standingOpacity || !cover.bounds.overlaps(control.bounds.inset(inkTolerance)) ||
                isGlow(*cover.object) || controlOf(*cover.object) || isDeclaredOver(*cover.object, *control.object) ||
                isCarriedUnder(*control.object, *cover.object))
                continue;
            int inked = 0, hidden = 0;
            for (const Point at : samplesOf(control.bounds))
                if (inkAt(at)) {
                    ++inked;
                    hidden += cover.bounds.contains(at) && opacityAt(cover, at) >= coveringOpacity ? 1 : 0;
                }
            if (inked > 0 && static_cast<float>(hidden) >= hiddenControlShare * static_cast<float>(inked)) {
                out.push_back(fmt::format("{} is covered by {}, {} of its {} points", describe(*control.object),
                                          describe(*cover.object), hidden, inked));
                break;
            }
        }
        for (std::size_t other = index + 1; other < shown.size(); ++other) {
            const Shown& neighbour = shown[other];
            const Rect met = control.bounds.intersected(neighbour.bounds);
            // A button set wholly on a bar that takes the finger too lies on it, as on a panel.
            const bool liesWholly = met == control.bounds || met == neighbour.bounds;
            if ((!control.isArrow && !neighbour.isArrow) || met.width() <= inkTolerance ||
                met.height() <= inkTolerance || liesWholly || !standsWith(own, pieces[neighbour.parts.first]) ||
                isInside(*neighbour.object, *control.object) || isInside(*control.object, *neighbour.object) ||
                isDeclaredOver(*neighbour.object, *control.object) ||
                isDeclaredOver(*control.object, *neighbour.object) ||
                isCarriedUnder(*control.object, *neighbour.object) ||
                isCarriedUnder(*neighbour.object, *control.object))
                continue;
            // Where both show ink in the box that they share, one runs into the other.
            const auto samples = samplesOf(met);
            const bool meet = std::ranges::any_of(samples, inkAt) && std::ranges::any_of(samples, [&](Point at) {
                                  return inkOf(neighbour.parts, at) >= coveringOpacity;
                              });
            if (meet)
                out.push_back(fmt::format("{} touches {} at {}", describe(*control.object), describe(*neighbour.object),
                                          spanOf(met)));
        }
    }
}

void Sheet::checkHalfLines(std::vector<std::string>& out)
{
    std::vector<const ScrollView*> told;
    for (const Piece& piece : pieces) {
        const auto* text = dynamic_cast<const Text*>(piece.object.get());
        const ScrollView* list = text ? text->ancestor<ScrollView>() : nullptr;
        // A row of a list that shows in part says by itself that more rows follow; a paragraph set straight in the
        // window does not.
        if (!text || !list || isPanorama(*list) || text->parent().get() != list->content().get() ||
            text->lineCount() < 2 || piece.alpha < standingOpacity || std::ranges::find(told, list) != told.end())
            continue;
        const Rect window = list->contentBounds();
        // The lines, each from the top of its first caret to the bottom, on the stage.
        const Matrix toStage = text->stageMatrix();
        const int length = static_cast<int>(utf8::decoded(text->shownText()).size());
        std::optional<Rect> cut;
        float lineTop = NAN;
        for (int index = 0; index <= length && !cut; ++index) {
            const Rect caret = toStage.apply(text->caretAt(index));
            if (caret.top == lineTop)
                continue;
            lineTop = caret.top;
            // Through its letters, or below the edge, not through the spacing above or below them; a list that the
            // player has turned shows its top line as he left it.
            const float letters = caret.height() * halfLineMargin;
            const bool crossesBottom = caret.bottom - letters > window.bottom;
            const bool crossesTop = list->contentPosition().y >= 0 && caret.top + letters < window.top &&
                                    caret.bottom - letters > window.top;
            if (crossesBottom || crossesTop)
                cut = caret;
        }
        if (!cut)
            continue;
        const Group* around = list->parent().get();
        const bool isAnnounced = std::ranges::any_of(controls, [&](const auto& control) {
            return control.second && around && isInside(*control.first, *around);
        });
        if (isAnnounced)
            continue;
        told.push_back(list);
        out.push_back(fmt::format("{} runs on past the edge of {} at {:.0f}, and nothing says that it scrolls",
                                  describe(*text), describe(*list), cut->top));
    }
}

void Sheet::checkPath(const Piece& text, std::size_t index, std::vector<std::string>& out)
{
    if (text.alpha < coveringOpacity)
        return;
    const Rect band = text.path.inset(inkTolerance);
    for (std::size_t other = 0; other < pieces.size(); ++other)
        if (const Piece& still = pieces[other]; still.kind == Kind::text && still.path.isEmpty() &&
                                                still.layer == text.layer && still.isDimmed == text.isDimmed &&
                                                still.alpha >= coveringOpacity &&
                                                band.overlaps(still.bounds.inset(inkTolerance)) &&
                                                !isHiddenBetween(band.intersected(still.bounds.inset(inkTolerance)),
                                                                 std::min(index, other), std::max(index, other))) {
            out.push_back(
                fmt::format("{}, moving, crosses {} on its way", describe(*text.object), describe(*still.object)));
            return;
        }
}

void Sheet::checkFigure(const Piece& part, std::vector<std::string>& out)
{
    if (part.alpha < standingOpacity || !part.object->ancestor<Skeleton>() || isGlow(*part.object))
        return;
    const Rect whole = part.object->contentBounds();
    for (auto above = part.object->parent(); above; above = above->parent()) {
        const Rect window = above->contentBounds();
        if (!above->clipsChildren() || dynamic_cast<const ScrollView*>(above.get()) ||
            window.united(stageRect) == window)
            continue;
        // Looked at just past each edge that it crosses, where a thin leg is cut as surely as a body.
        const Rect shown = whole.intersected(window);
        if (shown.isEmpty())
            return;
        std::vector<Point> past;
        for (float x = shown.left; x <= shown.right; x += edgeStep) {
            if (whole.top < window.top)
                past.push_back({x, window.top - edgeGap});
            if (whole.bottom > window.bottom)
                past.push_back({x, window.bottom + edgeGap});
        }
        for (float y = shown.top; y <= shown.bottom; y += edgeStep) {
            if (whole.left < window.left)
                past.push_back({window.left - edgeGap, y});
            if (whole.right > window.right)
                past.push_back({window.right + edgeGap, y});
        }
        for (const Point at : past)
            if (opacityAt(part, at) >= coveringOpacity) {
                out.push_back(fmt::format("{} is cut by the edge of {} at {:.0f}, {:.0f}", describe(*part.object),
                                          describe(*above), at.x, at.y));
                return;
            }
        return;
    }
}

void Sheet::checkListSides(const Piece& piece, std::vector<std::string>& out)
{
    const auto* list = piece.object->ancestor<ScrollView>();
    if (piece.alpha < standingOpacity || piece.kind == Kind::label || !list || isPanorama(*list) ||
        list->endPosition().x != 0 || list->contentPosition().x != 0 || isGlow(*piece.object) ||
        dynamic_cast<const Sprite*>(piece.object.get()))
        return;
    const Rect window = list->contentBounds();
    const auto* text = dynamic_cast<const Text*>(piece.object.get());
    Rect whole = text ? text->stageMatrix().apply(text->inkBounds()) : piece.object->contentBounds();
    // What a pane of the row clips, as an avatar's frame, shows as far as the pane does; a picture wider than the
    // window, as a map's or a list's backdrop, is not one of its items.
    for (auto above = piece.object->parent(); above && above.get() != list; above = above->parent())
        if (above->clipsChildren())
            whole = whole.intersected(above->contentBounds());
    if (whole.width() > window.width())
        return;
    const Rect shown = whole.intersected(window);
    const bool isCutLeft = whole.left<window.left - inkTolerance, isCutRight = whole.right> window.right + inkTolerance;
    if (shown.isEmpty() || (!isCutLeft && !isCutRight))
        return;
    // Looked at just past each side that it crosses, where a picture's transparent margin may run on unseen.
    for (float y = shown.top + edgeStep / 2; y < shown.bottom; y += edgeStep)
        for (const auto& [isCut, x] :
             {std::pair{isCutLeft, window.left - edgeGap}, std::pair{isCutRight, window.right + edgeGap}})
            if (isCut && (piece.kind == Kind::text || opacityAt(piece, {x, y}) >= coveringOpacity)) {
                out.push_back(fmt::format("{} is cut at the side of the list {} at {:.0f}, {:.0f}: {} against {}",
                                          describe(*piece.object), describe(*list), x, y, spanOf(whole),
                                          spanOf(window)));
                return;
            }
}

void Sheet::checkGaps(const Piece& text, std::size_t index, std::vector<std::string>& out)
{
    if (text.alpha < standingOpacity)
        return;
    const DisplayObject& shown = *text.object;
    for (std::size_t other = index + 1; other < pieces.size(); ++other) {
        const Piece& piece = pieces[other];
        if (piece.kind != Kind::text || piece.layer != text.layer || piece.isDimmed != text.isDimmed ||
            piece.isOverSpotlight != text.isOverSpotlight || piece.alpha < standingOpacity)
            continue;
        const DisplayObject& near = *piece.object;
        const auto gap = gapBetween(text.bounds, piece.bounds);
        if (!gap)
            continue;
        const float size = std::min(text.typeSize, piece.typeSize);
        const float least = (gap->second ? leastGapShare : leastLeadingShare) * size;
        if (isLoggingGaps())
            logGap(gap->second ? "across" : "down", gap->first, size, describe(shown), describe(near));
        if (gap->first < least && !isHiddenBetween(piece.bounds.intersected(text.bounds.inset(-least)), index, other))
            out.push_back(fmt::format("{} all but touches {}, {:.1f} apart {} where {:.1f} is the least",
                                      describe(shown), describe(near), gap->first, gap->second ? "across" : "down",
                                      least));
        else if (const float parting = leastValuesGapShare * size; gap->second && gap->first < parting &&
                                                                   holdsFigures(shown) && holdsFigures(near) &&
                                                                   !isPartedBetween(text, piece))
            out.push_back(fmt::format("{} and {}, two values side by side, run together, {:.1f} apart where {:.1f} "
                                      "parts them",
                                      describe(shown), describe(near), gap->first, parting));
    }
}

bool Sheet::isPartedBetween(const Piece& one, const Piece& other)
{
    const Rect& left = one.bounds.left < other.bounds.left ? one.bounds : other.bounds;
    const Rect& right = one.bounds.left < other.bounds.left ? other.bounds : one.bounds;
    const Rect between{left.right, std::max(left.top, right.top), right.left, std::min(left.bottom, right.bottom)};
    // A divider is any ink drawn in the gap that is neither of the two nor what they both stand on.
    return std::ranges::any_of(pieces, [&](const Piece& piece) {
        return piece.kind != Kind::text && piece.kind != Kind::label && &piece != &one && &piece != &other &&
               piece.layer == one.layer && piece.bounds.overlaps(between) &&
               piece.bounds.width() < 2 * between.width() + 8 &&
               std::ranges::any_of(
                   samplesOf(between),
                   [&](Point at) { return piece.bounds.contains(at) && opacityAt(piece, at) >= coveringOpacity; });
    });
}

void Sheet::checkToasts(std::vector<std::string>& out)
{
    for (const TextField* field : fieldsInUse) {
        const Rect area = field->clippedToContainers(field->contentBounds()).intersected(stageRect);
        for (Piece& toast : toasts) {
            if (toast.alpha < coveringOpacity || !toast.bounds.overlaps(area))
                continue;
            const Rect met = toast.bounds.intersected(area);
            const bool hides = std::ranges::any_of(samplesOf(met), [&](Point at) {
                return toast.kind == Kind::text || opacityAt(toast, at) >= coveringOpacity;
            });
            if (hides) {
                out.push_back(fmt::format("the toast {} lies over the field {} that holds what the player types",
                                          describe(*toast.object), describe(*field)));
                break;
            }
        }
    }
}

/// The chat's strips, which every screen names so: the world's, the alliance's, the cross-server herald and an event's.
bool isChatStrip(const DisplayObject& object)
{
    constexpr std::array<std::string_view, 4> names{"worldChat", "allianceChat", "crossChat", "eventChat"};
    return std::ranges::find(names, object.name()) != names.end();
}

/// A chat's strip drawn over a frame's edge, where its corners and border run, or over a list's window cuts what the
/// screen holds there: the strip stands clear of the frame's border, or the frame and the list end above it. A frame
/// that holds the strip well within its border, as a pane the strip is set on, is its ground.
void checkChatStrips(std::vector<std::string>& out)
{
    constexpr float frameBorder = 32, sharedWidth = 0.25f;
    std::vector<const DisplayObject*> drawn;
    forEachShown(*ui::layers().scenes->parent(), [&](DisplayObject& object) {
        if (!isChatStrip(object)) {
            // A picture over the whole stage, as a page's backdrop, hides what was drawn before it.
            const Rect shown = boundsOf(object).intersected(stageRect);
            if (object.paintedPicture() && alphaOnStage(object) >= 1 &&
                shown.width() * shown.height() >= wholeStageShare * stageRect.width() * stageRect.height())
                drawn.clear();
            if (!isExempt(object) &&
                (dynamic_cast<const ui::Sprite9Image*>(&object) ||
                 (dynamic_cast<const ScrollView*>(&object) && !isPanorama(dynamic_cast<const ScrollView&>(object)))))
                drawn.push_back(&object);
            return;
        }
        const Rect strip = object.contentBounds().inset(inkTolerance);
        for (const DisplayObject* under : drawn) {
            if (isInside(object, *under))
                continue;
            const Rect box = boundsOf(*under);
            const Rect met = box.intersected(strip);
            if (met.isEmpty() || met.width() < sharedWidth * strip.width())
                continue;
            const bool isList = dynamic_cast<const ScrollView*>(under) != nullptr;
            const bool isOnBorder = strip.bottom > box.bottom - frameBorder || strip.top < box.top + frameBorder;
            if (isList || isOnBorder)
                out.push_back(fmt::format("the chat's strip {} lies over the {} {} at {}", describe(object),
                                          isList ? "list" : "frame", describe(*under), spanOf(met)));
        }
    });
}

std::vector<std::string> Sheet::faults()
{
    std::vector<std::string> out;
    for (std::size_t index = 0; index < pieces.size(); ++index)
        if (!pieces[index].path.isEmpty())
            checkPath(pieces[index], index, out);
    // Whatever else a moving text might meet, it is judged where it comes to rest.
    std::erase_if(pieces, [](const Piece& piece) { return !piece.path.isEmpty(); });
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        if (pieces[index].kind == Kind::text) {
            checkText(pieces[index], index, out);
            checkGaps(pieces[index], index, out);
        } else if (pieces[index].kind == Kind::label)
            checkLabel(pieces[index], index, out);
        else if (pieces[index].kind == Kind::plate) {
            checkPlate(pieces[index], out);
            checkHiddenControls(pieces[index], index, out);
        } else
            checkFigure(pieces[index], out);
        if (pieces[index].kind == Kind::picture) {
            checkLitIcon(pieces[index], index, out);
            checkSignal(pieces[index], index, out);
        }
        checkListSides(pieces[index], out);
        checkFaces(pieces[index], index, out);
        checkBody(pieces[index], index, out);
        if (pieces[index].kind == Kind::text || pieces[index].kind == Kind::plate)
            checkFloating(pieces[index], index, out);
        if (pieces[index].kind == Kind::text || pieces[index].kind == Kind::label)
            checkSpotlightEdge(pieces[index], out);
    }
    checkControls(out);
    checkHalfLines(out);
    checkToasts(out);
    checkChatStrips(out);
    return out;
}

} // namespace

Rect LayoutCheck::inkOf(const Picture& picture)
{
    const auto [place, isNew] = inks.try_emplace(picture.file());
    if (!isNew)
        return place->second;
    std::optional<Rect> ink;
    const Size size = picture.size();
    for (float y = 0.5f; y < size.height; ++y)
        for (float x = 0.5f; x < size.width; ++x)
            if (opacityOf(picture, {x, y}) >= coveringOpacity) {
                const Rect pixel{x - 0.5f, y - 0.5f, x + 0.5f, y + 0.5f};
                ink = ink ? ink->united(pixel) : pixel;
            }
    return place->second = ink.value_or(Rect{});
}

Color LayoutCheck::colorOf(const Picture& picture, Point pixel)
{
    const Bitmap* bitmap = &picture.bitmap();
    if (bitmap->pixels.empty()) {
        auto [place, isNew] = decoded.try_emplace(picture.file());
        if (isNew)
            place->second = imageFile::load(picture.file()).value_or(Bitmap{});
        bitmap = &place->second;
    }
    if (bitmap->width <= 0 || bitmap->height <= 0)
        return {};
    // The picture's size may be that of the stage, and its file drawn at a finer scale.
    const int x = std::clamp(static_cast<int>(pixel.x * bitmap->width / picture.size().width), 0, bitmap->width - 1);
    const int y = std::clamp(static_cast<int>(pixel.y * bitmap->height / picture.size().height), 0, bitmap->height - 1);
    const auto* rgba = &bitmap->pixels[(static_cast<std::size_t>(y) * bitmap->width + x) * 4];
    return {rgba[0] / 255.f, rgba[1] / 255.f, rgba[2] / 255.f, rgba[3] / 255.f};
}

std::vector<std::string> LayoutCheck::faults(const Callback<>& step)
{
    Sheet before(*this);
    before.read();
    step();
    Sheet sheet(*this);
    sheet.read();
    sheet.keepStill(before);
    return sheet.faults();
}

} // namespace drive
