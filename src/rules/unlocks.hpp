// The levels at which a feature or a quick action opens. The client hides or offers it, the server refuses or serves
// it, and both read the level from here.
#pragma once

namespace unlock {

// Offices.
/// The promotion to it brings the first wife, and with her the wives' screen.
constexpr int wivesOffice = 2;
constexpr int academyOffice = 7;
constexpr int tradeOffice = 10;
/// The three productions collected at one tap.
constexpr int oneKeyCollectionOffice = 10;

/// Chapters of the campaign passed.
constexpr int expeditionChapters = 80;

// VIP levels.
constexpr int quickOutingVip = 2;
constexpr int quickDatesVip = 3;
/// Ten gifts to a wife at once.
constexpr int giftBatchVip = 4;

/// Seats for heirs: every heir trained at one tap.
constexpr int oneKeyTrainingSeats = 5;
/// Seats in the college: every servant sent to study at one tap.
constexpr int autoStudySeats = 5;
/// Prisoners brought by the campaign: one re-educated to the end of his turn at one tap.
constexpr int instantPrisoners = 4;

} // namespace unlock
