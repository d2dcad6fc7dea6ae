// Compiles and links a pair of shaders, and says why when either step fails.
#pragma once

#include <string>

/// A linked program, or a `std::runtime_error` with the driver's log. `preamble` comes before both sources.
unsigned linkProgram(const std::string& preamble, const char* vertexSource, const char* fragmentSource);
