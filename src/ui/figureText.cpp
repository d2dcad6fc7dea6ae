/*
 * Measures the full figure at its normal size and shortens the amount only if shrinking could not
 * make it fit.
 */
#include "ui/figureText.hpp"

#include "engine/text/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

std::string ui::figureThatFits(std::string_view label, Amount amount, float size, float width)
{
    std::string full = fmt::format("{}{}", label, numlib::grouped(amount));
    // For a width of 200, a text measuring 240 stays full (192), and one of 260 does not (208).
    if (measureText(full, {.size = size}).width * smallestFigureShare <= width)
        return full;
    return fmt::format("{}{}", label, numlib::Y(amount));
}
