// Which commands only read: after a lost or cut answer one of these may be sent again, while any other may have acted
// on the server before its answer was lost.
#pragma once

#include <string_view>

namespace commandFields {

/// Whether the command of `code` (its code on the wire) only reads: an entry, a list, a ranking, a detail.
bool onlyReads(std::string_view code);

} // namespace commandFields
