// The window that lists the blocked players and unblocks them.
#pragma once

namespace gUI {

/// Asks the server for the list, and opens "blockList" on the answer.
void chatBlackList();

} // namespace gUI
