// The commands of mail: each code on the wire with the fields of its request and answer, which the client sends
// and the server registers.
#pragma once

#include "rules/command.hpp"

namespace mail {

constexpr WireCommand enter{.code = "080100", .answer = "mail"};
constexpr WireCommand readMail{.code = "080101", .request = "mailID"};

} // namespace mail
