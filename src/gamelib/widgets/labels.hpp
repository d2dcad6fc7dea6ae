// The lines that screens are made of: a caption with its value, an icon with its amount, a bubble, an empty list.
#pragma once

#include "engine/text/text.hpp"
#include "ui/gColor.hpp"

namespace gUI {

struct ValueLineOptions {
    Handle<Group> parent;
    std::string name;
    /// The caption, with its colon and blank: "Уровень: ".
    std::string text;
    std::string value;
    float size = 22;
    Color color = gColor::muted;
    Color valueColor = gColor::lightWhite;
    /// The line is set smaller until it fits this.
    float width = 0;
    float x = 0, y = 0;
    Point anchor = anchor::left;
};

/// One text in two colours. Unlike most widgets it is anchored at its left.
class ValueLine : public Text {
public:
    explicit ValueLine(const ValueLineOptions& options);

    void setValue(std::string value, std::optional<Color> color = {});

private:
    std::string caption;
    Color valueColor;
};
Handle<ValueLine> createValueLine(const ValueLineOptions& options);

struct FigureRowOptions {
    Handle<Group> parent;
    std::string name;
    /// In reading order, each a caption and its value as runs: `{{"Рейтинг: "}, {"12", gColor::green}}`.
    std::vector<std::vector<TextRun>> figures;
    float size = 20;
    Color color = gColor::lightWhite;
    /// Outlined, for a row over a picture.
    bool isStroked = false;
    /// The row's width, centred on x: each figure stands in the middle of its equal share, set smaller to fit it.
    float width = 0;
    float x = 0, y = 0;
};
/// Figures side by side in columns of equal width, each a text of its own named "figure1", "figure2"…, so that no
/// run of blanks spaces them.
Handle<Group> createFigureRow(const FigureRowOptions& options);

struct AmountPlateOptions {
    Handle<Group> parent;
    std::string name;
    std::string text;
    /// The icon, which is scaled down to the plate.
    std::string path;
    Color color = gColor::lightWhite;
    float width = 200, height = 44;
    float x = 0, y = 0;
    Point anchor = anchor::center;
    /// Adds a button named "plus" at the right end.
    Callback<> onPlus;
};

class AmountPlate : public Group {
public:
    explicit AmountPlate(const AmountPlateOptions& options);

    void setText(std::string text) { label->setText(std::move(text)); }

    Handle<Text> label;
};
Handle<AmountPlate> createAmountPlate(const AmountPlateOptions& options);

struct NoticeOptions {
    Handle<Group> parent;
    std::string name = "empty";
    std::string text;
    float width = 520;
    /// The room it stands in, when known: too low for the picture, the line stands alone.
    float height = 0;
    /// Over a busy picture rather than a plain list: the line stands on a dark plate.
    bool onPicture = false;
    float x = 0, y = 0;
};
/// What stands in the middle of a list that has no rows: a picture of an empty scroll over a muted line.
Handle<Group> createEmptyNotice(const NoticeOptions& options);

/// Where a bubble's tail is: at a side, or at the middle or an end of the bottom or the top edge.
enum class Tail { left, right, bottom, bottomLeft, bottomRight, top, topLeft, topRight };

struct BubbleOptions {
    Handle<Group> parent;
    std::string name = "bubble";
    std::string text;
    Tail tail = Tail::bottom;
    float size = 22;
    /// The text wraps beyond this.
    float width = 320;
    /// A shout: the text in this colour, outlined, in place of ink.
    std::optional<Color> shoutColor;
    /// Of the tip of the tail: at the speaker.
    float x = 0, y = 0;
};

/// Where the middle of a bubble's body of that size stands, from the tip of its tail.
Point bubbleCenter(Tail tail, Size size);
/// The body's area, with the tail's tip at `tip`.
Rect bubbleArea(Point tip, Tail tail, Size size);
/// The tail's area, from its tip to where it joins the body: narrow enough to pass between two things that the body
/// must keep clear of.
Rect bubbleTailArea(Point tip, Tail tail);

/// A speech bubble, which grows away from its speaker with its text.
class Bubble : public Group {
public:
    explicit Bubble(BubbleOptions options);

    /// An empty text shows nothing.
    void setText(std::string text);
    void setRuns(std::vector<TextRun> runs);
    /// Springs up with `text`, and fades after `time`.
    void say(std::string text, Millis time = 3000);
    /// Without the tail, whose reach turns with it: the same wherever the tail points.
    Size bodySize() const { return body; }
    /// Where the body and the tail are drawn on the stage now; nothing while there is no text.
    Rect bodyOnStage() const;
    Rect tailOnStage() const;

private:
    BubbleOptions options;
    Size body;
    Handle<DisplayObject> bodyPicture;
    Handle<DisplayObject> tailPicture;
};
Handle<Bubble> createBubble(const BubbleOptions& options);

} // namespace gUI
