// One message as the list shows it: a bubble in the style of the sender's title, whose head opens the sender's card.
#pragma once

#include "gamelib/chat/channel.hpp"

namespace chat {

/// With the gap to the next row.
float rowHeight(const Channel& channel, const Message& message, float width);

/// Fills a row whose origin is its top left corner. The head is named "sender".
void fillRow(Handle<Group> row, const Channel& channel, const Message& message, float width);
/// The files that its row shows.
std::vector<std::string> rowPictures(const Channel& channel, const Message& message);

} // namespace chat
