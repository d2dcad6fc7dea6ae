// The terms of letters and study visits between in-laws.
#pragma once

/// The items that a letter and a study visit take, one each.
constexpr int carrierPigeon = 383, studyCart = 384;
/// In characters, as typed.
constexpr int longestInLawLetter = 120;
constexpr int friendshipPerLetter = 1;

/// Of the player's heir's visit to an in-law.
enum class VisitState { waiting = 0, cancelled = 2, expired = 3 };
enum class HostingOutcome { hosted = 0, withdrawn, expired };
