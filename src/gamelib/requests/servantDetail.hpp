// One servant of any player, as the rankings and the hall of outfits show it: asked of the game server for a player
// of the own server, and of the chat server for one of another.
#pragma once

#include "rules/attribute.hpp"
#include "rules/bookRules.hpp"
#include "util/lifetime.hpp"
#include "util/value.hpp"

struct ServantQuery {
    std::int64_t userID = 0;
    int servantID = 0;
    std::string username;
    /// The owner's server; by default the player's own.
    std::optional<int> qv;
    /// The ability total that the ranking showed.
    std::optional<Amount> totalAttr;
};

struct ServantDetailInfo {
    Attributes attributes;
    /// The servant's honour grade.
    int honorID = 1;
    std::vector<Book> books;
    /// What the owner's academy adds to his books; the first entry of a book counts.
    AcademyBonus academy;
    /// 0 for none.
    int skinID = 0;
    int lv = 1;

    // From the query.
    int servantID = 0;
    std::string username;
    std::int64_t userID = 0;
    int qv = 0;
    std::optional<Amount> totalAttr;

    static ServantDetailInfo from(const Value& info, const ServantQuery& query, int server);
};

namespace gReq {

/// Of a player of another server, through the chat server.
void reqservantDetail(const ServantQuery& query, Callback<const ServantDetailInfo&> onComplete);
/// Of a player of the own server.
void reqservantDetailLocal(const ServantQuery& query, Callback<const ServantDetailInfo&> onComplete);

} // namespace gReq
