// Sends the player to the store's rating page at a happy moment: once for a device, and only where the server allows.
#pragma once

/// The promotions to offices 2 to 6 follow these, as 4 to 8.
enum class RatingOccasion { heirExam = 1, heirMarriage, wifeFound };

namespace gUI {

void isGameEvaluate(RatingOccasion occasion);
/// When the celebration of a promotion to that office has been closed.
void isGameEvaluateOffice(int officeLV);

} // namespace gUI
