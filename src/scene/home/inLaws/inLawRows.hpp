// The rows of the in-laws' answers, and the names of friendship.
#pragma once

#include "gamelib/figures/playerFigure.hpp"
#include "rules/heir.hpp"
#include "rules/inLawRules.hpp"

namespace inLaws {

using UserID = std::int64_t;

struct InLawRow {
    UserID userID = 0;
    std::string name;
    Amount influence = 0;
    /// Empty without an alliance.
    std::string allianceName;
    figures::PlayerLook look;
    /// These two count only while `hasVisitor`.
    VisitState visitState = VisitState::waiting;
    Seconds visitEnd = 0;
    Amount friendship = 0;
    /// One of the player's heirs has been sent to him.
    bool hasVisitor = false;
    int unread = 0;
    bool isBlocked = false;

    static InLawRow from(const Value& row);

    bool hasNewLetters() const { return unread >= 1 && !isBlocked; }
};

struct StudyResultRow {
    /// The host of the player's heir, or the father of the player's guest.
    std::string otherName;
    int wifeID = 0;
    std::string heirName;
    Amount increase = 0;
    Amount totalBefore = 0;

    static StudyResultRow from(const Value& row);
};

struct VisitRequestRow {
    UserID userID = 0;
    std::string name;
    /// Enough to draw it; of its attributes only the total is known.
    Child heir;
    Amount heirTotal = 0;

    static VisitRequestRow from(const Value& row);
};

struct LetterRow {
    UserID senderID = 0;
    std::string senderName;
    Seconds time = 0;
    std::int64_t privateMsgID = 0;
    std::string text;
    bool isRead = false;
    bool isAnswered = false;

    static LetterRow from(const Value& row);

    bool isOwn() const;
    bool isNew() const { return !isOwn() && !isRead; }
};

/// Below the first level.
constexpr std::string_view noFriendship = "нет";
std::string getFriendShipText(Amount friendship);

} // namespace inLaws
