// The maker's mark, hidden behind the title of the alliance screen.
#pragma once

namespace alliance {

/// Taps on the title that bring it out, once a visit.
constexpr int creditTapCount = 10;

/// Runs only when the displayed clock's hour is the year modulo 12 and its minute the month times five.
void playCredit();

} // namespace alliance
