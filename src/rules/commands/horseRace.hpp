// The commands of the horse race, its squads and its shop, each with its code and the fields of its request and answer.
#pragma once

#include "rules/command.hpp"

namespace horseRace {

constexpr WireCommand enter{.code = "091800", .answer = "info team"};
// The codes rise by one from entry to entry, from 091800 for enter to 091819 for start, which
// makes a gap or a duplicate easy to spot.
constexpr WireCommand create{.code = "091801", .request = "isPublicAllow? teamName?", .answer = "info"};
constexpr WireCommand apply{.code = "091802", .request = "teamID?", .answer = "team"};
constexpr WireCommand joinAtRandom{.code = "091803", .answer = "team"};
constexpr WireCommand leave{.code = "091804"};
// The answer has a field called request; it is a word inside the .answer text and has nothing to
// do with the .request member.
constexpr WireCommand find{.code = "091805", .request = "teamID?", .answer = "info request team"};
// Names the player as teamUserID, while accept and reject use requestUserID, so the keys can't be
// swapped between them.
constexpr WireCommand removeMember{.code = "091806", .request = "teamUserID?"};
constexpr WireCommand dissolve{.code = "091807"};
constexpr WireCommand enterShop{.code = "091808", .answer = "buy exchange info"};
// The shop has two separate identifiers: exchangeID here and buyID in buyInShop, matching the
// exchange and buy fields that enterShop names in its answer.
constexpr WireCommand exchangeInShop{.code = "091809", .request = "exchangeID?", .answer = "info"};
constexpr WireCommand buyInShop{.code = "091810", .request = "buyID?", .answer = "info"};
constexpr WireCommand applicants{.code = "091811", .answer = "info"};
constexpr WireCommand accept{.code = "091812", .request = "requestUserID?", .answer = "team"};
constexpr WireCommand reject{.code = "091813", .request = "requestUserID?"};
constexpr WireCommand submit{.code = "091814", .request = "propDic? successList?", .answer = "info team"};
constexpr WireCommand claim{.code = "091815", .request = "rankType?", .answer = "reward"};
constexpr WireCommand awardList{.code = "091816", .answer = "info"};
constexpr WireCommand rankList{.code = "091817", .request = "rankType?", .answer = "myRank rank"};
constexpr WireCommand switchRandom{.code = "091818"};
constexpr WireCommand start{.code = "091819", .answer = "info"};

} // namespace horseRace
