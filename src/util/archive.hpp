// gzip streams and zip archives. What is unpacked comes from outside, so its size and its paths are checked.
#pragma once

#include "util/files.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace archive {

constexpr std::size_t maxUngzippedSize = std::size_t{64} << 20;
constexpr std::size_t maxUnzippedSize = std::size_t{512} << 20;

std::string gzip(std::string_view bytes);
/// Nothing for a stream that is damaged, cut short, followed by other bytes or larger than `maxSize` unpacked.
std::optional<std::string> ungzip(std::string_view bytes, std::size_t maxSize = maxUngzippedSize);

/// The files of an archive: their contents by relative path.
using Files = std::map<std::string, std::string, std::less<>>;

/// The bytes of a zip archive. The paths are written as given.
std::string zip(const Files& files);

/// Nothing when the archive is damaged or larger than `maxSize` unpacked, or when an entry is a link, comes twice or
/// has a path that is empty, absolute or holds ".." or a backslash.
std::optional<Files> unzip(std::string_view bytes, std::size_t maxSize = maxUnzippedSize);

/// Writes `files` below `folder`. False when one could not be written, or would lie outside it.
[[nodiscard]] bool extract(const Files& files, const Path& folder);

} // namespace archive
