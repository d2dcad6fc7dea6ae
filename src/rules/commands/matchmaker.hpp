// The commands of the matchmaker and the suitors, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace matchmaker {

constexpr WireCommand enter{.code = "150200", .answer = "child info notice"};
constexpr WireCommand propose{.code = "150201", .request = "childID goalUserID marryType useType", .answer = "child"};
constexpr WireCommand showBoard{.code = "150202", .request = "childID", .answer = "info"};
constexpr WireCommand showServerBoard{.code = "150203", .request = "childID"};
constexpr WireCommand consent{.code = "150204", .request = "childID index requestID useType", .answer = "child info"};
constexpr WireCommand withdraw{.code = "150205", .request = "childID requestID", .answer = "child info"};
constexpr WireCommand turnDown{.code = "150206", .request = "requestID"};
constexpr WireCommand lookMarry{.code = "150207", .answer = "info"};
constexpr WireCommand listRecords{.code = "150208", .answer = "info"};

} // namespace matchmaker
