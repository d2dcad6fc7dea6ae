// Whether the texts on the stage read as Russian: no Chinese, no words run together, none written twice.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// What is wrong with the wording of one text, a line for each fault; none when it reads well.
std::vector<std::string> wordingFaults(std::string_view text);

/// The same over every text shown on the stage, in any layer; each line names the text and the control that shows it.
std::vector<std::string> findWordingFaults();

} // namespace drive
