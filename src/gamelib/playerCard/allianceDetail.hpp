// The popup that shows one alliance: its standing, its address to the players and its members.
#pragma once

#include "gamelib/navigation/popup.hpp"
#include "util/value.hpp"

struct AllianceDetail {
    struct Member {
        std::int64_t userID = 0;
        std::string nickName;
        /// A row of `alliancePosition`.
        int position = 0;
    };

    std::string name;
    int lv = 0;
    Amount exp = 0;
    Amount wealth = 0;
    int curMemberNum = 0;
    Amount totalInfluence = 0;
    std::string declaration;
    /// How to reach the alliance outside the game.
    std::string contact;
    std::vector<Member> members;

    /// From the alliance's row and the list of its members' rows.
    static AllianceDetail from(const Value& allianceData, const Value& memberData);
};

namespace gUI {

/// Named "allianceDetail".
Handle<Popup> allianceDetailInfo(const AllianceDetail& alliance);

} // namespace gUI
