#include "gamelib/widgets/numImg.hpp"

#include "engine/display/image.hpp"
#include "ui/building.hpp"
#include "ui/layout.hpp"
#include "util/numlib.hpp"
#include "util/utf8.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace gUI {
namespace {

/// Each picture is as wide as the typeface sets its character and has this much more, on its two sides together, for
/// the outline; the next picture overlaps it, so that a figure reads as set in type.
constexpr float outlineRoom = 6;

struct Glyph {
    std::string_view written;
    std::string_view file;
};

/// Takes the first character, or unit word, off `text`, with the name of its file.
Glyph takeGlyph(std::string_view& text)
{
    static constexpr std::pair<std::string_view, std::string_view> files[] = {
        {"Сервер", "q"}, {"район", "f"}, {"тыс.", "k"},  {"млн", "m"},  {"млрд", "t"}, {"трлн", "tn"},
        {"/", "gang"},   {".", "dot"},   {",", "comma"}, {"+", "add"},  {"×", "x"},    {"-", "sub"},
        {"–", "sub"},    {"−", "sub"},   {"¥", "rmb"},   {"A", "a"},    {"B", "b"},    {"C", "cny"},
        {"H", "huo"},    {"T", "twd"},   {"天", "tian"}, {"永", "yong"}};
    for (const auto& [written, file] : files) {
        if (text.starts_with(written)) {
            text.remove_prefix(written.size());
            return {written, file};
        }
    }
    const std::string_view character = text.substr(0, utf8::next(text, 0));
    text.remove_prefix(character.size());
    return {character, character};
}

std::string glyphPath(int imgType, const Glyph& glyph)
{
    return fmt::format("assets/image/num/{}/{}.png", imgType, glyph.file);
}

bool isBlank(const Glyph& glyph)
{
    return glyph.written == " " || glyph.written == numlib::noBreakSpace;
}

} // namespace

NumImg::NumImg(NumImgOptions options) : options(std::move(options))
{
    setText(this->options.text);
}

void NumImg::setText(std::string text)
{
    options.text = std::move(text);
    removeChildren();
    drawnText.clear();
    // The sheets have no blank: one is left as room before the next picture, across as wide as the typeface's word
    // space, and upright a share of a line. Both are shares of the pictures' height, a line of the style's size.
    constexpr float wordSpace = 0.27F / 1.25F, lineShare = 0.35F;
    std::vector<int> blanksBefore;
    int blanks = 0;
    for (std::string_view rest = options.text; !rest.empty();) {
        const Glyph glyph = takeGlyph(rest);
        if (isBlank(glyph)) {
            blanks += drawnText.empty() ? 0 : 1;
            continue;
        }
        if (!tryImage(this, glyphPath(options.imgType, glyph)))
            continue;
        for (int blank = 0; blank < blanks; ++blank)
            drawnText += numlib::noBreakSpace;
        drawnText += glyph.written;
        blanksBefore.push_back(blanks);
        blanks = 0;
    }
    const auto pictures = childHandles();
    if (options.isVertical)
        layout::centerInY(0, options.span, pictures);
    else
        layout::centerInX(0, options.span - outlineRoom, pictures);
    if (pictures.empty() || std::ranges::all_of(blanksBefore, [](int count) { return count == 0; }))
        return;
    const float line = pictures.front()->boundsInParent().height();
    const Point room = options.isVertical ? Point{0, line * lineShare} : Point{line * wordSpace, 0};
    float before = -static_cast<float>(std::accumulate(blanksBefore.begin(), blanksBefore.end(), 0)) / 2;
    for (std::size_t at = 0; at < pictures.size(); ++at) {
        before += static_cast<float>(blanksBefore[at]);
        pictures[at]->setPosition(pictures[at]->position() + room * before);
    }
}

Handle<NumImg> createNumImg(const NumImgOptions& options)
{
    return ui::place<NumImg>(options, options);
}

std::vector<std::string> numImgPictures(std::string_view text, int imgType)
{
    std::vector<std::string> files;
    while (!text.empty())
        if (const Glyph glyph = takeGlyph(text); !isBlank(glyph))
            files.push_back(glyphPath(imgType, glyph));
    return files;
}

} // namespace gUI
