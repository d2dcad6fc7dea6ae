// What content lies on: panels, cards, rows, wells; and the headings and lines that divide them.
#pragma once

#include "engine/text/text.hpp"
#include "ui/sprite9Image.hpp"

namespace gUI {

enum class PlateKind {
    /// Lacquer with a gold line and fretted corners: a large part of a screen. At least 100 each way.
    panel,
    /// A raised tile: an entry of a list or a grid.
    card,
    /// The chosen card, or the player's own.
    chosen,
    /// A flat strip: a line of a table.
    row,
    /// Sunken and dark: behind a list or a group of figures.
    well,
    /// Dark, with round ends: behind one short line.
    pill,
    /// Translucent black: behind text over a picture.
    shade,
    /// Light. Text on it is `gColor::ink`.
    paper,
    /// Vermilion with pointed ends: a name or a state.
    ribbon,
    /// The same in jade.
    jadeRibbon,
};

struct PlateOptions {
    Handle<Group> parent;
    std::string name;
    /// In the middle, set smaller when it would not fit.
    std::string text;
    PlateKind kind = PlateKind::card;
    float size = 22;
    /// At 0, what the text needs.
    float width = 0, height = 0;
    float x = 0, y = 0;
    Point anchor = anchor::center;
};

/// A group whose origin is the middle of its plate. Put the content into it.
class Plate : public Group {
public:
    explicit Plate(const PlateOptions& options);

    /// The plate less a margin, for `layout::align` and `layout::spread`.
    Rect inner(float margin = 20) const { return localBounds().inset(margin); }
    void setKind(PlateKind kind);
    void setText(std::string text);
    void setSize(Size size) override;

    /// Empty until the plate has a text.
    Handle<Text> label;

private:
    Handle<ui::Sprite9Image> face;
    PlateKind kind;
    float textSize;
    Size wanted;
};
Handle<Plate> createPlate(const PlateOptions& options);

struct HeadingOptions {
    Handle<Group> parent;
    std::string name;
    /// Without it, only the line.
    std::string text;
    float size = 26;
    float width = 600;
    float x = 0, y = 0;
};
/// A golden title between two ornamented lines.
Handle<Group> createHeading(const HeadingOptions& options);

} // namespace gUI
