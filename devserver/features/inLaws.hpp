// What binds a player to each of his in-laws. Each side keeps its own copy; a simulated player keeps none.
#pragma once

#include "devserver/core/context.hpp"
#include "rules/inLawRules.hpp"

namespace server::inLaws {

inline constexpr int marriagesForInLaws = 1;
inline constexpr std::size_t letterCapacity = 30;
inline constexpr int dailyBlocks = 3;
/// How long a visit waits for its host, and how long a simulated player takes to answer anything.
inline constexpr Seconds visitTime = 6 * secondsPerHour, answerDelay = 600;

struct Message {
    int privateMsgID = 0;
    int senderID = 0;
    /// A simulated player's answer lies here before its time, unseen.
    Seconds time = 0;
    /// As escaped on the wire.
    std::string text;
    bool isRead = false;
    bool isAnswered = false;

    SAVED(privateMsgID, senderID, time, text, isRead, isAnswered)
};

struct Lesson {
    int wifeID = 0;
    Amount favor = 0;
    /// For each of the four attributes.
    Amount gain = 0;

    SAVED(wifeID, favor, gain)
};

struct Visit {
    Child heir;
    Seconds sentAt = 0;
    bool isRefused = false;
    /// Once hosted. It takes effect when the father next comes to his in-laws.
    std::optional<Lesson> lesson;

    SAVED(heir, sentAt, isRefused, lesson)

    Seconds endsAt() const { return sentAt + visitTime; }
};

struct Bond {
    /// Without that of the marriages.
    Amount friendship = 0;
    bool isBlocked = false;
    /// The newest first.
    std::vector<Message> letters;
    /// The role's heir at his house, and his heir at the role's gate.
    std::optional<Visit> visit;
    std::optional<Visit> guest;

    SAVED(friendship, isBlocked, letters, visit, guest)
};

struct Today {
    int blocks = 0;
    std::set<int> studiedHeirs;
    std::set<int> hostingWives;

    SAVED(blocks, studiedHeirs, hostingWives)
};

/// By the in-law's id, with those whom the latest marriages have made.
std::map<int, Bond>& bonds(const Context& context);
/// Refuses when he is no in-law.
Bond& bondWith(const Context& context, int userID);
/// His own copy of the bond; null for a simulated player.
Bond* otherSide(const Context& context, int userID);
Value inLawRow(const Context& context, int userID);

// inLawsLetters.cpp
int unreadFrom(const Context& context, int userID);
/// A simulated in-law writes.
void sendGreeting(const Context& context, int userID);

// inLawsVisits.cpp
/// A simulated in-law sends an heir, unless one is waiting.
void sendGuest(const Context& context, int userID);
bool hasGuests(const Context& context);
/// The heirs who have studied today, and those who are away.
Value heirStates(const Context& context);
/// Brings the hosted heirs home, and writes `successMessage` and `childInfo`.
void welcomeHome(const Context& context, Value& answer);

} // namespace server::inLaws
