// The academy's items, the codes of its answers, and the experience that a study earns.
#pragma once

#include "util/value.hpp"

class TableSet;

namespace academy {

constexpr int academyTicket = 184;
constexpr int protectiveSuit = 382;
/// Sent in place of a protection's end for a student whom the creator protects.
constexpr Seconds creatorProtectionMark = 2;

/// Beside the creator's, numbered from 1.
constexpr int deskCount = 3;
constexpr double creatorBonus = 0.2;

enum class SitState { seated = 0, taken = 1, studyOver = 2 };
/// Why no dispute took place.
enum class RobState {
    none = 0,
    takenByAnother = 2,
    higherOffice,
    studyOver,
    lostLately,
    higherTitle,
    protectionRuns,
    protectedByCreator,
};
enum class RobResult { none = 0, won, lost, seatedFreely };
enum class NoticeKind { created = 1, seated, pushedOut, repelled, protectedSeat };
enum class StudyEnd { none = 0, finished, pushedOut };

/// In a room whose creator holds that office; 0 for an unknown one.
Amount getMinuteAward(const TableSet& tables, int officeLV);
/// The fraction that a title, and having created the room, add to it.
double getStudyBonus(const TableSet& tables, int honorID, bool isCreator);

} // namespace academy
