// The commands of the outings, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace outings {

constexpr WireCommand enter{.code = "160100", .answer = "info wives"};
constexpr WireCommand walkOnce{.code = "160101", .request = "autoLuck? autoType?", .answer = "info reward wives"};
constexpr WireCommand restore{.code = "160102", .request = "propID", .answer = "info prop"};
constexpr WireCommand relieveOnce{.code = "160103", .request = "reliefType?", .answer = "info source"};
constexpr WireCommand walkAll{.code = "160104", .request = "autoLuck? autoType?", .answer = "info reward wives"};

} // namespace outings
