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

/// The old rule compares academy titles before offices; the new one ignores them, and lets them add experience instead.
enum class Rule { titles, offices };

/// What decides a dispute over a seat.
struct Rank {
    int officeLV = 0;
    /// Of the title worn, in the academy's order; 0 for none that it ranks.
    int titleLevel = 0;
    /// Honours.
    Amount exp = 0;
};

/// The academy's level of a title or robe; 0 for one that it does not rank.
int getTitleLevel(const TableSet& tables, int honorID);
/// Why the challenger may not dispute the holder's seat at all: a higher title (under the old rule) or a higher office;
/// `none` when he may.
RobState rankObstacle(const Rank& challenger, const Rank& holder, Rule rule);
/// Between two who may dispute: above 0 when the challenger wins outright, below when he loses, 0 for a toss.
int compareRanks(const Rank& challenger, const Rank& holder, Rule rule);

/// In a room whose creator holds that office; 0 for an unknown one.
Amount getMinuteAward(const TableSet& tables, int officeLV);
/// The fraction that a title, and having created the room, add to it.
double getStudyBonus(const TableSet& tables, int honorID, bool isCreator);

} // namespace academy
