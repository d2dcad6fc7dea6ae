// The name of a type as it is written in the source, for messages about a fault in the code.
#pragma once

#include <string>
#include <typeinfo>

std::string typeName(const std::type_info& type);
