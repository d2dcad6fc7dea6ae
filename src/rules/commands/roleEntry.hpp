// The commands of entering a server and logging the role in, each with its code and the fields of its request and
// answer.
#pragma once

#include "rules/command.hpp"

namespace roleEntry {

constexpr WireCommand enterServer{.code = "010100",
                                  .request = "cVer? channelID? gameID? recentTask? runingTask? subAppID?",
                                  .answer = "BBSConfig ChatTextLength config info others"};
constexpr WireCommand registerRole{.code = "010101_N",
                                   .request = "UN? cVer? channelID? deviceID? deviceOS? deviceType? deviceVer? "
                                              "figureID? gameID? idfa? isOperation? mg? nickName? subAppID? ts?"};
constexpr WireCommand roleLogin{.code = "010102",
                                .request = "UN? cVer? channelID? deviceID? deviceOS? deviceType? deviceVer? gameID? "
                                           "idfa? isOperation? mg? subAppID? timeOut? ts?"};
constexpr WireCommand serverFlag{.code = "010103", .request = "guideID?"};
constexpr WireCommand readServerTime{.code = "010104", .answer = "dt"};
constexpr WireCommand report{.code = "010105", .request = "sceneID?"};

} // namespace roleEntry
