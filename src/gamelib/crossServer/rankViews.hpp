// The cross-server rankings: the panel of the leading servers, and the windows of all servers, of one server's
// members and of all players. A window's `parent` stands at the stage's origin.
#pragma once

#include "gamelib/crossServer/crossRankModel.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/ranking/rankList.hpp"

namespace multiUI {

struct ServerRankOptions {
    Handle<Group> parent;
    crossServer::CrossRankModel& model;
    int activeType = 0;
    crossServer::ServerScores scoreList;
};

/// "serverPanel", which the caller places by its middle. Its link "allServers" opens `allAreaRank` in `parent`.
Handle<Group> multiPersonalRank(const ServerRankOptions& options);
/// "serverRanking"; only a toast when the own server is not listed. A tap on a line opens that server's members.
Handle<Popup> allAreaRank(const ServerRankOptions& options);
/// "members".
Handle<Popup> areaDetailRank(Handle<Group> parent, const std::vector<crossServer::MemberScore>& members);
/// "playerRanking"; the players of `areaType` are marked as the own side.
Handle<Popup> createRankView(Handle<Group> parent, int activeType, int areaType,
                             const crossServer::PlayerRanking& ranking);

/// The columns of a list of players, and one of its lines, whose tap opens that player's card.
std::vector<gUI::RankColumn> playerColumns(std::string_view scoreTitle);
gUI::RankLine playerLine(const crossServer::PlayerScore& player, Color color);

} // namespace multiUI
