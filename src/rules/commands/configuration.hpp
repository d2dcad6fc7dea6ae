// The commands of the tables of the configuration, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace configuration {

constexpr WireCommand listVersions{.code = "020100_N", .request = "isAsyn?", .answer = "info_Area info_Common"};
constexpr WireCommand sendTables{.code = "020101_N", .request = "action? isAsyn?", .answer = "info_Area info_Common"};

} // namespace configuration
