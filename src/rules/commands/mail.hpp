// The commands of the mail, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace mail {

constexpr WireCommand enter{.code = "080100", .answer = "mail"};
constexpr WireCommand readMail{.code = "080101", .request = "mailID"};

} // namespace mail
