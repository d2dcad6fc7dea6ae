/*
 * Demangles a type's name with `__cxa_demangle`, whose buffer must go to `free`; on failure the
 * raw name serves.
 */
#include "util/typeName.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string typeName(const std::type_info& type)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? readable.get() : type.name();
}
