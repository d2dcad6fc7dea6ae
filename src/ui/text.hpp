// Builders of labels, outlined labels and texts of several colours.
#pragma once

#include "engine/text/text.hpp"
#include "ui/gColor.hpp"

namespace ui {

struct TextOptions {
    Handle<Group> parent;
    std::string name;
    std::string text;
    /// In place of `text`: `{{"Рейтинг: "}, {"12", gColor::green}}`.
    std::vector<TextRun> texts;
    float size = 22;
    Color color = gColor::lightWhite;
    bool isBold = false;
    Color strokeColor = gColor::lacquer;
    /// The outline's width: none for `newText`, 1.5 for `newStrokeText`.
    std::optional<float> offset;
    /// By default the lines follow the anchor: left, centred or right.
    std::optional<Align> align;
    float lineGap = 2;
    /// More lines than this are cut and end in «…».
    int maxLines = 0;
    /// The text is set smaller until it fits these.
    float fitWidth = 0, fitHeight = 0;
    /// Wraps at this width.
    float width = 0;
    float x = 0, y = 0;
    Point anchor = anchor::center;
};

Handle<Text> newText(const TextOptions& options);
/// For text over pictures.
Handle<Text> newStrokeText(TextOptions options);
/// `newText` under the name that says `.texts` is used.
inline Handle<Text> newMultiText(const TextOptions& options)
{
    return newText(options);
}

} // namespace ui

namespace common {

/// The lines of `text` in the bold font, broken between characters so that none is wider than `limit`.
std::vector<std::string> uWidth(std::string_view text, float limit, float size);

} // namespace common
