/*
 * Turns text into colours at run time in two separate ways: `getColor` searches a fixed table of
 * names, and `hex` reads pairs of digits. Neither falls back on the other, so a caller has to know
 * which kind of text it holds. They also differ on bad input: the first returns nothing, the
 * second always returns a colour.
 */
#include "ui/gColor.hpp"

#include <charconv>
#include <utility>

namespace gColor {

// The match is exact, capitals included: "lightWhite" is found, "lightwhite" is not.
std::optional<Color> getColor(std::string_view name)
{
    // A constant from the header can be found by name only if it has a row here. The palette of
    // the frames and plates, from `ink` to `warning`, has none, so those names give nothing.
    static constexpr std::pair<std::string_view, Color> data[] = {{"white", white},
                                                                  {"white1", white1},
                                                                  {"lightWhite", lightWhite},
                                                                  {"blueGray", blueGray},
                                                                  {"purpleWhite", purpleWhite},
                                                                  {"purpleGray", purpleGray},
                                                                  {"grayYellow", grayYellow},
                                                                  {"pinkGray", pinkGray},
                                                                  {"yellow", yellow},
                                                                  {"deepYellow", deepYellow},
                                                                  {"yellow1", yellow1},
                                                                  {"yellow2", yellow2},
                                                                  {"yellow3", yellow3},
                                                                  {"golden", golden},
                                                                  {"orange", orange},
                                                                  {"red", red},
                                                                  {"pink1", pink1},
                                                                  {"purple", purple},
                                                                  {"green", green},
                                                                  {"green1", green1},
                                                                  {"deepGreen", deepGreen},
                                                                  {"deepGreen2", deepGreen2},
                                                                  {"blue", blue},
                                                                  {"blue1", blue1},
                                                                  {"blue2", blue2},
                                                                  {"blue3", blue3},
                                                                  {"blue4", blue4},
                                                                  {"blue5", blue5},
                                                                  {"gray", gray},
                                                                  {"gray1", gray1},
                                                                  {"gray2", gray2},
                                                                  {"black", black},
                                                                  {"color1", color1},
                                                                  {"color2", color2},
                                                                  {"color3", color3},
                                                                  {"color4", color4},
                                                                  {"coffee", coffee},
                                                                  {"deepCoffee", deepCoffee}};
    for (const auto& [known, color] : data)
        if (known == name)
            return color;
    return std::nullopt;
}

// "ffa000" gives 1, 0.62 and 0. Characters after the sixth are ignored, and a leading "#" is not
// skipped but shifts the pairs: "#ffa000" is read as "#f", "fa", "00".
Color hex(std::string_view text)
{
    const auto component = [text](std::size_t at) {
        // The starting value is also the fallback: `from_chars` leaves it alone when it finds no
        // digit, and a pair missing from a short text never reaches it. An empty text thus gives
        // white.
        unsigned byte = 255;
        // Keeps the read inside the view, which need not end in a null character.
        if (at + 2 <= text.size())
            std::from_chars(text.data() + at, text.data() + at + 2, byte, 16);
        // Whole-number division drops the fraction: a0 is 160, and 16000 / 255 gives 62, not 63.
        const unsigned wholePercent = byte * 100 / 255;
        return static_cast<float>(wholePercent) / 100;
    };
    return {component(0), component(2), component(4)};
}

} // namespace gColor
