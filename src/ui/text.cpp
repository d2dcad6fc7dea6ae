/*
 * Translates the options into a style and runs for `Text`, and breaks strings into lines by
 * measured width. The outlined variant only fills in a default outline and then goes through
 * `newText`.
 */
#include "ui/text.hpp"

#include "ui/building.hpp"
#include "util/typesetting.hpp"
#include "util/utf8.hpp"

Handle<Text> ui::newText(const TextOptions& options)
{
    const float side = options.anchor.x;
    const TextStyle style{.size = options.size,
                          .color = options.color,
                          .isBold = options.isBold,
                          .strokeColor = options.strokeColor,
                          .strokeWidth = options.offset.value_or(0),
                          .width = options.width,
                          .align = options.align.value_or(side == 0   ? Align::left
                                                          : side == 1 ? Align::right
                                                                      : Align::center),
                          .lineGap = options.lineGap,
                          .fitWidth = options.fitWidth,
                          .fitHeight = options.fitHeight,
                          .maxLines = options.maxLines};
    // When `texts` is given, `text` is ignored.
    auto runs = options.texts.empty() ? std::vector{TextRun{options.text}} : options.texts;
    // A paragraph keeps each name in quotes on one line.
    if (options.width > 0)
        for (TextRun& run : runs)
            run.text = typesetting::withQuotedNamesWhole(std::move(run.text));
    return place<Text>(options, runs, style);
}

Handle<Text> ui::newStrokeText(TextOptions options)
{
    // An explicit width, even 0, is kept.
    options.offset = options.offset.value_or(1.5);
    return newText(options);
}

std::vector<std::string> common::uWidth(std::string_view text, float limit, float size)
{
    std::vector<std::string> lines;
    for (const auto& character : ustring(text)) {
        // Measures the whole line with the next character added, not a sum of single widths. A
        // character wider than the limit still gets a line of its own, and an empty text gives no
        // lines.
        if (lines.empty() || measureText(lines.back() + character, {.size = size, .isBold = true}).width > limit)
            lines.emplace_back();
        lines.back() += character;
    }
    return lines;
}
