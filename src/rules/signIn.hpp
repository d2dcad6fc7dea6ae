// The daily sign-in run: which day each card of the sign-in page shows, and which reward row pays a day.
#pragma once

namespace signIn {

/// The cards of the page; from the seventh day on, today stands on `todaySlot` with five days either side.
constexpr int cardCount = 11;
constexpr int todaySlot = 6;

/// The day shown on `slot` (1 to `cardCount`) when today is day `today`; days count from 1.
int dayOnSlot(int slot, int today);
/// The row (from 1) of a table of `rowCount` rewards that pays `day`: the rewards run through the table and start
/// again. A table without rows pays nothing: 0.
int rowOfDay(int day, int rowCount);

} // namespace signIn
