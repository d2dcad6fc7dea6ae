// The functions that expressions may call; art/README.md lists them.
#pragma once

#include "bake/expression.hpp"

#include <map>

namespace bake {

struct Call {
    List arguments;
    Drawing& drawing;

    double operator[](std::size_t index) const { return arguments[index].number(); }
    bool has(std::size_t index) const { return index < arguments.size(); }
    double numberOr(std::size_t index, double fallback) const { return has(index) ? (*this)[index] : fallback; }
    std::string text(std::size_t index) const { return arguments[index].text(); }
    /// The arguments from `index` on, or the list that stands there in their place.
    List from(std::size_t index) const;
};

struct Function {
    std::size_t fewestArguments;
    Data (*call)(const Call&);
};
using Functions = std::map<std::string_view, Function>;

const Function& functionNamed(const std::string& name);
/// Colours, gradients, filters and captions.
Functions paintFunctions();

/// From `first` up to but without `end`.
List numbers(double first, double end, double step);
std::uint64_t seedOf(std::string_view text);
std::string escapeXml(std::string_view text);
/// The `<stop>` elements of a gradient; each stop is a colour or [offset, colour].
std::string gradientStops(const List& stops);

} // namespace bake
