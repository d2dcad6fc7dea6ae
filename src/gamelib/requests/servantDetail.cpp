/*
 * Asks for the details of a player's servant with one of two commands and joins the answer to what
 * the query already knows. Both requests use the same sender and the same parser, so their answers
 * must have the same layout. They differ in the command and in whether the server's number is sent
 * along.
 */
#include "gamelib/requests/servantDetail.hpp"

#include "data/runtimeData.hpp"
#include "net/gNet.hpp"
#include "rules/commands/rankings.hpp"
#include "rules/commands/requests.hpp"

ServantDetailInfo ServantDetailInfo::from(const Value& info, const ServantQuery& query, int server)
{
    AcademyBonus academy;
    // `try_emplace` keeps the first value of a repeated key: the pairs (3, 10) and (3, 20) leave
    // 10.
    for (const Value& pair : info.at(7).items())
        academy.try_emplace(pair.at(1).int32(), pair.at(2).int32());
    // The honour and the level fall back to 1, the skin to 0. The servant's and the player's ids,
    // the name, the server and the total come from the request's side, as the answer is not read
    // for them.
    return {.attributes = {info.at(1).integer(), info.at(2).integer(), info.at(3).integer(), info.at(4).integer()},
            .honorID = info.at(5).int32Or(1),
            .books = info.at(6).map(Book::from),
            .academy = std::move(academy),
            .skinID = info.at(8).int32Or(0),
            .lv = info.at(9).int32Or(1),
            .servantID = query.servantID,
            .username = query.username,
            .userID = query.userID,
            .qv = server,
            .totalAttr = query.totalAttr};
}

namespace gReq {
namespace {

void ask(Value data, const ServantQuery& query, int server, Callback<const ServantDetailInfo&> onComplete)
{
    // Copies the query, since the caller's reference may be gone when the answer arrives.
    gNet().call({.data = std::move(data), .ackFunc = [=](const Value& answer) {
                     onComplete(ServantDetailInfo::from(answer["info"], query, server));
                 }});
}

int ownServer()
{
    return runtimeData().areaType.value_or(0);
}

} // namespace

void reqservantDetail(const ServantQuery& query, Callback<const ServantDetailInfo&> onComplete)
{
    // Without a server in the query the own one is meant, or 0 while that is not set.
    const int server = query.qv.value_or(ownServer());
    ask({{"cmd", requests::servantDetail.code},
         {"userID", query.userID},
         {"servantID", query.servantID},
         {"areaType", server}},
        query, server, std::move(onComplete));
}

void reqservantDetailLocal(const ServantQuery& query, Callback<const ServantDetailInfo&> onComplete)
{
    // No server is sent here; the number passed on only fills `qv` of the result.
    ask({{"cmd", rankings::localServant.code},
         {"userID", query.userID},
         {"servantID", query.servantID},
         {"isClientInvoke", true}},
        query, query.qv.value_or(ownServer()), std::move(onComplete));
}

} // namespace gReq
