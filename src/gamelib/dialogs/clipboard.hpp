// Copying a text for the player, as every platform that the client follows does it.
#pragma once

#include <string_view>

namespace gUI {

/// Puts the text on the system clipboard. The simulator has none of its own and says so instead.
void copyText(std::string_view text);
/// Empties the clipboard; the simulator leaves it alone.
void clearClipboard();

} // namespace gUI
