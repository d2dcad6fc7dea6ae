// The picture of a servant's book, and its stars.
#pragma once

#include "engine/display/image.hpp"
#include "rules/attribute.hpp"

namespace figures {

/// 96 and 180 across.
enum class BookSize { small, large };
Handle<Image> createBookIcon(Handle<Group> parent, Attribute specialty, BookSize size = BookSize::small);
/// The file that `createBookIcon` shows.
std::string bookIconPath(Attribute specialty, BookSize size = BookSize::small);

/// Seven to a row, about the group's origin.
Handle<Group> createStars(Handle<Group> parent, int count, float starSize = 26);

} // namespace figures
