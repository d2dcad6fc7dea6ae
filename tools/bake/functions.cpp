/*
 * Holds the table that maps a function's name in an expression to the code that computes it,
 * together with the helpers for ranges, seeds and escaping. A function gets a Call with its
 * evaluated arguments and the Drawing, through which rand, choose and uid change state that later
 * calls see. The others here depend on their arguments alone, apart from table, which asks the
 * Drawing's reader.
 */
#include "bake/functions.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glib.h>

namespace bake {
namespace {

constexpr double degree = std::numbers::pi / 180;
using In = const Call&;

/// SplitMix64: the same dice on every machine, which the standard distributions do not promise.
double roll(std::uint64_t& state)
{
    // The state itself moves on by the constant; the mixing below works on a copy.
    auto bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // The top 53 bits, as many as a double holds exactly, are scaled by 2^-53, so the result is at
    // least 0 and below 1.
    return double((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

double unit(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

std::string polar(double radius, double angle)
{
    return Data(List{radius * std::cos(angle * degree), radius * std::sin(angle * degree)}).text();
}

// The corners alternate between the radii in[1] and in[2]. With in[0] = 5 there are 10 corners, 36
// degrees apart, and the first is at -90 degrees, which is straight up in SVG.
Data star(In in)
{
    std::string path;
    const int corners = 2 * int(in[0]);
    for (int i = 0; i < corners; ++i)
        path += (i ? 'L' : 'M') + polar(in[1 + i % 2], 360.0 * i / corners - 90);
    return path + 'Z';
}

// Spreads the values evenly over 0 to 1 and interpolates between neighbours. For 0.75 and the
// values 0, 10, 0 the place is 1.5, halfway from 10 to 0, which gives 5. At 1 there is no next
// value, so the index is held at the last.
Data keys(In in)
{
    const auto values = in.from(1);
    const int last = int(values.size()) - 1;
    const double place = unit(in[0]) * last;
    const int before = int(place);
    return std::lerp(wrapped(values, before).number(), values[std::min(before + 1, last)].number(), place - before);
}

Data split(In in)
{
    const auto text = in.text(0);
    const auto separator = in.has(1) ? in.text(1) : " ";
    // find() would match an empty separator at once and `start` would never advance.
    if (separator.empty())
        throw Error("split() needs a separator");
    List pieces;
    // With <= a separator at the very end still yields a last, empty piece, and an empty text
    // yields one empty piece.
    for (std::size_t start = 0; start <= text.size();) {
        const auto end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

Data join(In in)
{
    std::string text;
    // The first item is told by its address, not its value, so equal items still get their
    // separators.
    for (const auto& item : in.arguments[0].list())
        text += (&item == in.arguments[0].list().data() ? "" : in.text(1)) + item.text();
    return text;
}

Data length(In in)
{
    const auto& value = in.arguments[0];
    // A text is measured in characters, not in bytes.
    if (value.isText())
        return int(g_utf8_strlen(value.text().c_str(), -1));
    return int(value.isMap() ? value.map().size() : value.list().size());
}

Data upper(In in)
{
    const std::unique_ptr<gchar, decltype(&g_free)> text(g_utf8_strup(in.text(0).c_str(), -1), g_free);
    return text.get();
}

Data pad(In in)
{
    const auto text = in.text(0);
    return std::string(std::max(0, int(in[1]) - int(text.size())), '0') + text;
}

// Without arguments the result lies in 0 to 1, with one in 0 to that number, with two between
// them. The shared dice advance, so an added call shifts what later calls in the same drawing get.
Data random(In in)
{
    const double share = roll(in.drawing.dice);
    return in.has(1) ? std::lerp(in[0], in[1], share) : share * in.numberOr(0, 1);
}

Data choose(In in)
{
    const auto options = in.from(0);
    // The roll stays below 1, so the index stays below the number of options.
    return wrapped(options, int(roll(in.drawing.dice) * double(options.size())));
}

Data noise(In in)
{
    // The seed comes from the arguments' text, so equal arguments give equal values and the shared
    // dice stay untouched.
    auto state = seedOf(Data(in.arguments).text());
    return roll(state);
}

Data table(In in)
{
    if (!in.drawing.readTable)
        throw Error("only a manifest may call table()");
    return in.drawing.readTable(in.text(0));
}

template <int Sign>
Data extreme(In in)
{
    const auto values = in.from(0);
    double best = wrapped(values, 0).number();
    // A Sign of -1 turns the maximum into a minimum: for 3 and 5, -max(-3, -5) is 3.
    for (const auto& value : values)
        best = Sign * std::max(Sign * best, Sign * value.number());
    return best;
}

Functions allFunctions()
{
    // The number beside a name is the fewest arguments it takes; the closures supply the defaults
    // of the rest, such as 0 and 1 for clamp. pick counts from 1, hence the -1.
    Functions all = {
        {"sin", {1, [](In in) -> Data { return std::sin(in[0] * degree); }}},
        {"cos", {1, [](In in) -> Data { return std::cos(in[0] * degree); }}},
        {"tan", {1, [](In in) -> Data { return std::tan(in[0] * degree); }}},
        {"atan2", {2, [](In in) -> Data { return std::atan2(in[0], in[1]) / degree; }}},
        {"abs", {1, [](In in) -> Data { return std::abs(in[0]); }}},
        {"sqrt", {1, [](In in) -> Data { return std::sqrt(in[0]); }}},
        {"floor", {1, [](In in) -> Data { return std::floor(in[0]); }}},
        {"ceil", {1, [](In in) -> Data { return std::ceil(in[0]); }}},
        {"round", {1, [](In in) -> Data { return std::round(in[0]); }}},
        {"frac", {1, [](In in) -> Data { return in[0] - std::floor(in[0]); }}},
        {"pow", {2, [](In in) -> Data { return std::pow(in[0], in[1]); }}},
        {"exp", {1, [](In in) -> Data { return std::exp(in[0]); }}},
        {"min", {1, extreme<-1>}},
        {"max", {1, extreme<1>}},
        {"clamp", {1, [](In in) -> Data { return std::min(std::max(in[0], in.numberOr(1, 0)), in.numberOr(2, 1)); }}},
        {"lerp", {3, [](In in) -> Data { return std::lerp(in[0], in[1], in[2]); }}},
        {"ramp", {3, [](In in) -> Data { return unit((in[0] - in[1]) / (in[2] - in[1])); }}},
        {"smooth", {1, [](In in) -> Data { return unit(in[0]) * unit(in[0]) * (3 - 2 * unit(in[0])); }}},
        {"wave", {1, [](In in) -> Data { return std::sin(in[0] * 360 * degree); }}},
        {"bump", {1, [](In in) -> Data { return std::sin(unit(in[0]) * 180 * degree); }}},
        {"keys", {2, keys}},
        {"pick", {2, [](In in) -> Data { return wrapped(in.from(1), in.arguments[0].integer() - 1); }}},
        {"range",
         {1,
          [](In in) -> Data { return in.has(1) ? numbers(in[0], in[1], in.numberOr(2, 1)) : numbers(0, in[0], 1); }}},
        {"len", {1, length}},
        {"rand", {0, random}},
        {"choose", {1, choose}},
        {"noise", {1, noise}},
        {"pad", {2, pad}},
        {"upper", {1, upper}},
        {"num", {1, [](In in) -> Data { return in[0]; }}},
        {"split", {1, split}},
        {"join", {2, join}},
        {"xml", {1, [](In in) -> Data { return escapeXml(in.text(0)); }}},
        {"json", {1, [](In in) -> Data { return in.arguments[0].json(); }}},
        {"uid", {0, [](In in) -> Data { return "id" + std::to_string(++in.drawing.lastId); }}},
        {"star", {3, star}},
        {"polar", {2, [](In in) -> Data { return polar(in[0], in[1]); }}},
        {"table", {1, table}},
    };
    // merge() skips names that are already present, so a paint function cannot replace one from
    // above.
    all.merge(paintFunctions());
    return all;
}

} // namespace

List Call::from(std::size_t index) const
{
    // A single list in the last place is opened up, so that max([3, 5]) and max(3, 5) see the same
    // values.
    if (arguments.size() == index + 1 && arguments[index].isList())
        return arguments[index].list();
    return {arguments.begin() + std::ptrdiff_t(index), arguments.end()};
}

const Function& functionNamed(const std::string& name)
{
    // Built at the first call and kept until the program ends, so the returned references stay
    // valid.
    static const Functions all = allFunctions();
    const auto found = all.find(name);
    if (found == all.end())
        throw Error("unknown function '" + name + "'");
    return found->second;
}

List numbers(double first, double end, double step)
{
    constexpr double longest = 100'000;
    // From 0 to 1 by 0.25 this is 4: 0, 0.25, 0.5 and 0.75. A step that leads away from the end
    // makes it negative, and the list stays empty.
    const double count = std::ceil((end - first) / step);
    // Written as a negation so that NaN, from 0 / 0, is refused as well as infinity.
    if (!(count <= longest))
        throw Error("the range is too long");
    List list;
    for (int i = 0; i < count; ++i)
        list.emplace_back(first + i * step);
    return list;
}

std::uint64_t seedOf(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    // This is FNV-1a. The bytes must be unsigned, or those above 127 would be sign-extended and
    // change the hash.
    for (const unsigned char byte : text)
        hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

std::string escapeXml(std::string_view text)
{
    // The length is passed because a view need not end in a null byte.
    const std::unique_ptr<gchar, decltype(&g_free)> escaped(g_markup_escape_text(text.data(), std::ssize(text)),
                                                            g_free);
    return escaped.get();
}

} // namespace bake
