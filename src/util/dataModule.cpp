/*
 * Turns a text into its scrambled form and back, and a package path into its overlay path and
 * back. A marker at the front tells the two forms of text apart, so both directions can be called
 * on either form.
 */
#include "util/dataModule.hpp"

#include <algorithm>

namespace dataModule {
namespace {

constexpr std::string_view marker = "Tolvek";
constexpr std::string_view packageEnding = ".json";
constexpr std::string_view overlayEnding = ".kez";

/// An odd last byte stays last.
std::string withHalvesSwapped(std::string_view text)
{
    // Swapping twice restores the text, so one function serves both directions: "abcde" becomes
    // "cdabe", and that becomes "abcde" again.
    std::string swapped(text);
    const auto middle = swapped.begin() + std::ssize(swapped) / 2;
    std::swap_ranges(swapped.begin(), middle, middle);
    return swapped;
}

std::string withEnding(std::string_view path, std::string_view from, std::string_view to)
{
    return path.ends_with(from) ? std::string(path.substr(0, path.size() - from.size())).append(to) : std::string(path);
}

} // namespace

std::string jiami(std::string_view text)
{
    // "abcde" becomes "Tolvekcdabe". An empty text becomes the marker alone, which `jiemi` turns
    // back into an empty text.
    return text.starts_with(marker) ? std::string(text) : std::string(marker) + withHalvesSwapped(text);
}

std::string jiemi(std::string_view text)
{
    return text.starts_with(marker) ? withHalvesSwapped(text.substr(marker.size())) : std::string(text);
}

std::string overlayPath(std::string_view packagePath)
{
    return withEnding(packagePath, packageEnding, overlayEnding);
}

std::string packagePath(std::string_view overlayPath)
{
    return withEnding(overlayPath, overlayEnding, packageEnding);
}

} // namespace dataModule
