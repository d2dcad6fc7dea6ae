// Whether the figures on the stage are written as the house writes them: a whole number of five digits or more grouped
// by threes, "12 480", and a shortened one with its unit after a blank, "1,19 млн".
#pragma once

#include "drive/wordingCheck.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// The figures of five digits or more that `text` writes in one run, "12480". Not figures: what is joined to a Latin
/// letter or an underscore ("item12345", a code), and an identifier, which stands after "ID", "№" or a server's name
/// ("ID игрока: 100037", "(Сервер 1, 100037)").
std::vector<std::string> ungroupedFigures(std::string_view text);

/// The shortened figures that `text` writes with the unit joined to the digits: "1,19млн", "18тыс.".
std::vector<std::string> joinedUnits(std::string_view text);

/// The same over every text shown on the stage, in any layer, and every figure drawn in pictures of digits, but the
/// players' own texts and those named as identifiers ("userID"); each line names the text and the control that
/// shows it.
std::vector<std::string> findUngroupedFigures(const PlayersWriting& writing = {});

} // namespace drive
