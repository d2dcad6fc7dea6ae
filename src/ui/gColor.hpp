// The named colours. An object takes one with `setTint` (a text with `setColor`), and turns grey with `setGray`.
#pragma once

#include "engine/geometry.hpp"

#include <optional>
#include <string_view>

namespace gColor {

constexpr Color white = Color::rgb(0xffffff);
constexpr Color white1 = Color::rgb(0xe2dacb);
constexpr Color lightWhite = Color::rgb(0xfff1df);
constexpr Color blueGray = Color::rgb(0xe6f6ff);
constexpr Color purpleWhite = Color::rgb(0xf8efff);
constexpr Color purpleGray = Color::rgb(0xe9d8ea);
constexpr Color grayYellow = Color::rgb(0xe2dacb);
constexpr Color pinkGray = Color::rgb(0xe8dddb);
constexpr Color yellow = Color::rgb(0xfffcb2);
constexpr Color deepYellow = Color::rgb(0xffe958);
constexpr Color yellow1 = Color::rgb(0xf6f3ab);
constexpr Color yellow2 = Color::rgb(0xfdf5d4);
constexpr Color yellow3 = Color::rgb(0xe3d14f);
constexpr Color golden = Color::rgb(0xfaf0a0);
constexpr Color orange = Color::rgb(0xffa000);
constexpr Color red = Color::rgb(0xf5452a);
constexpr Color pink1 = Color::rgb(0xffa796);
constexpr Color purple = Color::rgb(0xe400ff);
constexpr Color green = Color::rgb(0x6cff00);
constexpr Color green1 = Color::rgb(0x2dbf00);
constexpr Color deepGreen = Color::rgb(0x88c233);
constexpr Color deepGreen2 = Color::rgb(0x6cff00);
constexpr Color blue = Color::rgb(0x8cebff);
constexpr Color blue1 = Color::rgb(0x7ebae8);
constexpr Color blue2 = Color::rgb(0x73ddf7);
constexpr Color blue3 = Color::rgb(0x4a5e7d);
constexpr Color blue4 = Color::rgb(0x212445);
constexpr Color blue5 = Color::rgb(0xe6f6ff);
constexpr Color gray = Color::rgb(0x9c9c9b);
constexpr Color gray1 = Color::rgb(0xcccccc);
constexpr Color gray2 = Color::rgb(0x928c82);
constexpr Color black = Color::rgb(0x000000);
constexpr Color color1 = Color::rgb(0xbcced5);
constexpr Color color2 = Color::rgb(0x2a2336);
constexpr Color color3 = Color::rgb(0xffeece);
constexpr Color color4 = Color::rgb(0xa14d35);
constexpr Color coffee{0.48f, 52 / 255.f, 1 / 255.f};
constexpr Color deepCoffee{0.3288888888888889f, 44 / 255.f, 0};

// The palette of the frames and plates.
/// Text on paper.
constexpr Color ink = Color::rgb(0x33201a);
/// The outline of light text, and the darkest ground.
constexpr Color lacquer = Color::rgb(0x26110f);
constexpr Color goldLine = Color::rgb(0xd9ae55);
/// Captions and hints on a dark panel.
constexpr Color muted = Color::rgb(0xcdb596);
/// A name or a gain on paper, where `green` is hard to read.
constexpr Color inkGreen = Color::rgb(0x1f7a00);
/// A warning or a countdown on paper, where `red`, made for the dark panels, is hard to read.
constexpr Color inkRed = Color::rgb(0xb32a0c);
/// A warning or a shortfall on a dark panel, where `red` is hard to read.
constexpr Color warning = Color::rgb(0xff7a5c);

/// For names that come from tables; nothing for any other text, a hexadecimal one included.
std::optional<Color> getColor(std::string_view name);
/// From "RRGGBB", each component cut down to hundredths; a pair that is not hexadecimal counts as ff.
Color hex(std::string_view text);

} // namespace gColor
