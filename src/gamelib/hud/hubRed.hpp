// The hubs' red dots asked again of the server, for a screen that shows one of them after the day has changed.
#pragma once

namespace gReq {

/// Past the queue, and silent when it fails. The bottom menu follows the flags by itself.
void reqRed();

} // namespace gReq
