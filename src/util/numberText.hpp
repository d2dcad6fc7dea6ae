// Numbers to text and back, the same way everywhere and in every locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// At most 14 significant digits and no trailing zeros: 3, 0.1, 1e+15.
std::string numberText(double number);

/// The whole text as a finite number; blanks around it are allowed.
std::optional<double> parseNumber(std::string_view text);
std::optional<std::int64_t> parseInteger(std::string_view text);
