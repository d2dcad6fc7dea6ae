/*
 * Provides the functions with which templates make colours, gradients, filters, clips and fitted
 * captions. Colours travel between them as hex text, which is parsed to four channels for
 * arithmetic and then written back. Gradients, filters and clips end in define, which stores an
 * element in the drawing's defs and returns a url reference to it. The drawing also carries the
 * counters behind the ids of labels and faces, so the result of some calls depends on those made
 * before.
 */
#include "bake/bitmap.hpp"
#include "bake/functions.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

namespace bake {
namespace {

using In = const Call&;
/// Red, green, blue and opacity, each to 255.
using Color = std::array<double, 4>;

// Takes 3, 4, 6 or 8 hex digits; the forms with 4 and 8 carry an opacity, and the others are
// opaque. For an empty text the digit count wraps round to a huge number, but the test for '#'
// refuses it first.
Color parseColor(const std::string& text)
{
    const auto digits = text.size() - 1;
    if (!text.starts_with('#') || (digits != 3 && digits != 4 && digits != 6 && digits != 8) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
        throw Error("expected a colour such as #d6492c, got '" + text + "'");
    const std::size_t width = digits > 4 ? 2 : 1;
    Color color = {0, 0, 0, 255};
    // Multiplying by 17 doubles a single digit: d is 13, and 13 * 17 = 221, which is dd.
    for (std::size_t i = 0; i < digits / width; ++i)
        color[i] = std::stoi(text.substr(1 + i * width, width), nullptr, 16) * (width == 1 ? 17 : 1);
    return color;
}

std::string colorText(const Color& color)
{
    std::string text = "#";
    for (const double channel : color)
        text += fmt::format("{:02x}", std::clamp(std::lround(channel), 0L, 255L));
    // The text has nine characters here, so a final ff is the opacity, and an opaque colour is cut
    // to the six-digit form.
    return text.ends_with("ff") ? text.substr(0, 7) : text;
}

std::string mix(const std::string& from, const std::string& to, double share)
{
    Color color = parseColor(from);
    const Color other = parseColor(to);
    for (std::size_t i = 0; i < color.size(); ++i)
        color[i] = std::lerp(color[i], other[i], share);
    return colorText(color);
}

std::string withAlpha(const std::string& text, double opacity)
{
    Color color = parseColor(text);
    // Scales the opacity that the colour already has: #00000080 at .5 becomes #00000040.
    color[3] *= opacity;
    return colorText(color);
}

// Hue is in degrees, saturation and lightness run from 0 to 1. For 0, 1, .5 the offsets 0, 8 and 4
// give 255, 0 and 0, which is red.
Data hsl(In in)
{
    const auto channel = [&](int offset) {
        // The second fmod brings a negative hue into range: -30 degrees gives -1, then 11.
        const double k = std::fmod(std::fmod(offset + in[0] / 30, 12) + 12, 12);
        return 255 * (in[2] - in[1] * std::min(in[2], 1 - in[2]) * std::clamp(std::min(k - 3, 9 - k), -1.0, 1.0));
    };
    return colorText({channel(0), channel(8), channel(4), 255});
}

/// Adds a definition to the picture, once, and gives the reference to it.
Data define(In in, std::string_view tag, std::string_view attributes, const std::string& content)
{
    // The id comes from the content, so equal definitions get the same id and are stored once. The
    // leading letter is needed because an XML id cannot begin with a digit.
    const auto id = fmt::format("d{:x}", seedOf(fmt::format("{}{}{}", tag, attributes, content)));
    if (in.drawing.defs.find(id) == std::string::npos)
        in.drawing.defs += fmt::format("<{0} id='{1}' {2}>{3}</{0}>", tag, id, attributes, content);
    return "url(#" + id + ")";
}

Data linear(In in, std::string_view direction, const List& stops)
{
    return define(in, "linearGradient", direction, gradientStops(stops));
}

// SVG runs a linear gradient from left to right by default, so hgrad passes no direction, and
// dgrad sets y2 alone to get a diagonal.
constexpr auto downward = "x2='0' y2='1'";

Data shade(In in)
{
    return linear(in, downward, {mix(in.text(0), "#fff", .12), mix(in.text(0), "#000", in.numberOr(1, .3))});
}

Data halo(In in)
{
    const auto color = in.text(0);
    // Five plain stops are spaced evenly, at 0, .25, .5, .75 and 1, so the colour fades out
    // towards the rim.
    const List stops = {color, withAlpha(color, .62), withAlpha(color, .28), withAlpha(color, .08),
                        withAlpha(color, 0)};
    return define(in, "radialGradient", "", gradientStops(stops));
}

Data filter(In in, const std::string& primitives)
{
    // The wider region leaves room for a blur to spread beyond the shape, and sRGB replaces SVG's
    // default of linear RGB, which would change how colours blend.
    return define(in, "filter", "x='-50%' y='-50%' width='200%' height='200%' color-interpolation-filters='sRGB'",
                  primitives);
}

Data dropShadow(In in, const std::string& color, double radius, double drop)
{
    // The blurred and lowered silhouette b cuts the flood to its shape. The first merge node names
    // no input and so takes that result, which puts the shadow under the picture.
    return filter(in, fmt::format("<feGaussianBlur in='SourceAlpha' stdDeviation='{}'/><feOffset dy='{}' result='b'/>"
                                  "<feFlood flood-color='{}'/><feComposite in2='b' operator='in'/>"
                                  "<feMerge><feMergeNode/><feMergeNode in='SourceGraphic'/></feMerge>",
                                  radius, drop, color));
}

Data clip(In in)
{
    const auto shape = in.text(0);
    return define(in, "clipPath", "", shape.find('<') == shape.npos ? "<path d='" + shape + "'/>" : shape);
}

double fittingSize(const std::string& text, double width, double size)
{
    // Width is taken to grow in step with size: a text 5 wide at size 1 gets size 12 in a width of
    // 60, if 12 is below the size asked for. The floor avoids a division by zero for a text
    // without width.
    return std::min(size, width / std::max(textWidth(text, 1), 1e-6));
}

Data caption(In in)
{
    const double size = fittingSize(in.text(0), in[3], in[4]);
    // The caller gives the middle of the words but SVG places text by its baseline, so a caption
    // of size 30 is set 9.9 lower.
    constexpr double middleToBaseline = .33;
    // With an outline the words are drawn twice, the stroked copy beneath. The face covers the
    // inner half of the stroke, so at size 24 a stroke of 4 shows 2 outside the letters.
    const auto outline = in.has(6) ? in.text(6) : "";
    const auto element = [&](const std::string& paint) {
        return fmt::format("<text x='{:.2f}' y='{:.2f}' font-size='{:.2f}' font-weight='bold' text-anchor='middle' "
                           "{}>{}</text>",
                           in[1], in[2] + size * middleToBaseline, size, paint, escapeXml(in.text(0)));
    };
    const auto face = element(fmt::format("stroke='none' fill='{}'", in.has(5) ? in.text(5) : "#fff9d7"));
    // The group's id lets the bake tell the screens where the label lies, whatever the transforms around it.
    const auto words =
        outline.empty() ? face
                        : element(fmt::format("fill='{0}' stroke='{0}' stroke-width='{1:.2f}' stroke-linejoin='round'",
                                              outline, size / 6)) +
                              face;
    return fmt::format("<g id='label{}'>{}</g>", ++in.drawing.labels, words);
}

} // namespace

// A stop is a colour, or a list of an offset and a colour. Plain colours are spread by position:
// three lie at 0, .5 and 1, and a single one at 0.
std::string gradientStops(const List& stops)
{
    std::string svg;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const auto& stop = stops[i];
        const double offset =
            stop.isList() ? wrapped(stop.list(), 0).number() : double(i) / std::max(1.0, double(stops.size()) - 1);
        // Rewriting the colour in long form makes its first seven characters the opaque colour,
        // whatever form the template used.
        const auto color = colorText(parseColor((stop.isList() ? wrapped(stop.list(), 1) : stop).text()));
        svg += fmt::format("<stop offset='{:.3f}' stop-color='{}' stop-opacity='{:.3f}'/>", offset, color.substr(0, 7),
                           parseColor(color)[3] / 255);
    }
    return svg;
}

// The number beside a function is how many leading arguments it reads without a default; mix, for
// example, needs two colours and may be given a share.
Functions paintFunctions()
{
    return {
        {"mix", {2, [](In in) -> Data { return mix(in.text(0), in.text(1), in.numberOr(2, .5)); }}},
        {"lighten", {1, [](In in) -> Data { return mix(in.text(0), "#fff", in.numberOr(1, .2)); }}},
        {"darken", {1, [](In in) -> Data { return mix(in.text(0), "#000", in.numberOr(1, .2)); }}},
        {"alpha", {2, [](In in) -> Data { return withAlpha(in.text(0), in[1]); }}},
        {"hsl", {3, hsl}},
        {"vgrad", {1, [](In in) { return linear(in, downward, in.from(0)); }}},
        {"hgrad", {1, [](In in) { return linear(in, "", in.from(0)); }}},
        {"dgrad", {1, [](In in) { return linear(in, "y2='1'", in.from(0)); }}},
        {"rgrad", {1, [](In in) { return define(in, "radialGradient", "", gradientStops(in.from(0))); }}},
        {"shade", {1, shade}},
        {"halo", {1, halo}},
        {"blur", {1, [](In in) { return filter(in, "<feGaussianBlur stdDeviation='" + in.text(0) + "'/>"); }}},
        {"glow", {1, [](In in) { return dropShadow(in, in.text(0), in.numberOr(1, 6), 0); }}},
        {"shadow", {0, [](In in) { return dropShadow(in, "#00000080", in.numberOr(0, 3), in.numberOr(0, 3)); }}},
        {"clip", {1, clip}},
        {"textWidth", {2, [](In in) -> Data { return textWidth(in.text(0), in[1]); }}},
        {"fit", {3, [](In in) -> Data { return fittingSize(in.text(0), in[1], in[2]); }}},
        {"caption", {5, caption}},
        // The id of a group that holds a face, with its hair and hat, for the screens to keep in view.
        {"faceId", {0, [](In in) -> Data { return fmt::format("face{}", ++in.drawing.faces); }}},
    };
}

} // namespace bake
