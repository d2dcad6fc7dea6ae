// The rights of an office, as numbered lines.
#pragma once

#include "engine/text/text.hpp"
#include "rules/tables/rows/officeRow.hpp"

namespace profile {

/// The comparison lists the salary last; the edict lists it second.
enum class Wording { comparison, edict };

/// One text of several lines, with each value in `valueColor`.
std::vector<TextRun> describeRights(const OfficeRow& office, Wording wording, Color valueColor);

} // namespace profile
