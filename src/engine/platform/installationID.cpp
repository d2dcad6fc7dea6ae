/*
 * Keeps a random identifier in a text file, and checks its form at each reading before trusting
 * it.
 */
#include "engine/platform/installationID.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <random>

namespace {

constexpr std::size_t idLength = 32;

} // namespace

bool isInstallationID(std::string_view text)
{
    return text.size() == idLength &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::optional<std::string> installationID(const Path& documents, std::vector<SpoiltFile>& spoilt)
{
    const Path file = documents / "deviceID.txt";
    const auto known = filelib::read(file);
    if (known && isInstallationID(*known))
        return *known;
    // A first start has no file and reports nothing; one that is present but unreadable is moved
    // too.
    if (filelib::isPresent(file))
        spoilt.push_back({.file = file, .keptAs = filelib::setAside(file)});
    std::random_device entropy;
    // Padding matters: 0x1f becomes "0000001f", so four words always fill 32 digits.
    const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    return filelib::writeAtomically(file, id) ? std::optional(id) : std::nullopt;
}
