#include "gamelib/widgets/numImg.hpp"

#include "engine/display/image.hpp"
#include "ui/building.hpp"
#include "ui/layout.hpp"
#include "util/numlib.hpp"
#include "util/utf8.hpp"

#include <fmt/format.h>

namespace gUI {
namespace {

/// Takes the first character, or unit word, off `text` and gives the name of its file.
std::string_view takeGlyph(std::string_view& text)
{
    static constexpr std::pair<std::string_view, std::string_view> files[] = {
        {"тыс.", "k"}, {"млн", "m"}, {"млрд", "t"},  {"/", "gang"}, {".", "dot"}, {",", "comma"},
        {"+", "add"},  {"-", "sub"}, {"¥", "rmb"},   {"A", "a"},    {"B", "b"},   {"C", "cny"},
        {"H", "huo"},  {"T", "twd"}, {"天", "tian"}, {"永", "yong"}};
    for (const auto& [written, file] : files) {
        if (text.starts_with(written)) {
            text.remove_prefix(written.size());
            return file;
        }
    }
    const std::string_view character = text.substr(0, utf8::next(text, 0));
    text.remove_prefix(character.size());
    return character;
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
    for (std::string_view rest = options.text; !rest.empty();)
        if (const std::string_view glyph = takeGlyph(rest); glyph != " " && glyph != numlib::noBreakSpace)
            tryImage(this, fmt::format("assets/image/num/{}/{}.png", options.imgType, glyph));
    (options.isVertical ? layout::centerInY : layout::centerInX)(0, options.span, childHandles());
}

Handle<NumImg> createNumImg(const NumImgOptions& options)
{
    return ui::place<NumImg>(options, options);
}

} // namespace gUI
