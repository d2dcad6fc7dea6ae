/*
 * Adapts the shared duel flow to a contest between servers. reqEnter() takes the contest from the
 * scene's parameters, addFields() puts the player's server into the requests, and mappingEnter()
 * reads the scoreboard, the notices and the rival from the entry's answer. Later answers pass
 * through afterAnswer(), which renews the scoreboard that the winner, the place and the hint are
 * read from.
 */
#include "scene/map/tribunalContest/areaYamenViewModel.hpp"

#include "data/serverData.hpp"
#include "gamelib/crossServer/crossServerEntry.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/crossServer.hpp"
#include "scene/active/crossRank/api.hpp"

namespace tribunalContest {

using duelFlow::Op;

void AreaYamenViewModel::reqEnter(Callback<> onEntered)
{
    const auto given = params<crossRank::ContestParams>();
    // Replaces the variant given to the constructor, and with it the type that activeType()
    // reports. These fields are set before the base call because addFields() reads them for the
    // entry request.
    duelVariant = &duelFlow::contestVariant(given.activeType);
    isPlayer = given.isPlayer;
    areaType = crossServer::ownArea();
    YamenDuelFlow::reqEnter(std::move(onEntered));
}

void AreaYamenViewModel::addFields(Op op, Value& fields) const
{
    fields.set("areaType", areaType);
    if (op == Op::enter) {
        fields.set("isPlayer", isPlayer ? 1 : 2);
        fields.set("userID", userModel().userID);
    }
    // The rival found at entry is sent, not state.enemyAreaType.
    if (op == Op::enemy)
        fields.set("goalAreaType", constEnemyAreaType);
}

void AreaYamenViewModel::mappingEnter(const Value& answer)
{
    const Value& base = answer["base"];
    state.notices.noticeInfo = duelFlow::noticesFrom(base.at(2));
    aeraTotalInfo = crossServer::serverScoresFrom(base.at(1));
    // The last other server on the board: in a contest of two, simply the other one.
    for (const crossServer::ServerScore& row : aeraTotalInfo)
        if (row.areaType != areaType)
            state.enemyAreaType = constEnemyAreaType = row.areaType;
    getIsActivity();
}

void AreaYamenViewModel::afterAnswer(Op op, const Value& answer)
{
    // The entry's scoreboard lies under "base" and has been read by mappingEnter().
    if (op != Op::enter && op != Op::rank)
        refreshData(answer);
}

void AreaYamenViewModel::refreshData(const Value& answer)
{
    const Value& board = answer["aInfo"].at(1);
    // An answer without a list here keeps the last known scoreboard instead of emptying it.
    if (board.isList())
        aeraTotalInfo = crossServer::serverScoresFrom(board);
}

int AreaYamenViewModel::getWinAreaType() const
{
    // Takes the first row as the leader, so it relies on the rows standing in order of place.
    return aeraTotalInfo.empty() ? 0 : aeraTotalInfo.front().areaType;
}

int AreaYamenViewModel::getAreaRank() const
{
    return crossServer::placeOf(aeraTotalInfo, areaType);
}

std::pair<std::string, std::string> AreaYamenViewModel::getNoEntryHint(int k) const
{
    if (k == 1) {
        const int winner = getWinAreaType();
        // An empty scoreboard gives winner 0, and the line then names nobody.
        return {winner ? "Конкурс трибунала завершён. Победитель: " + gFunc::getPlatString(winner)
                       : std::string("Конкурс трибунала завершён"),
                "Заберите награды сервера за участие в конкурсе"};
    }
    return {"Без межсерверного пропуска вы не участвуете в конкурсе",
            "Но награду сервера получить можно: участники ждут вашей поддержки!"};
}

std::optional<ActiveTimeDetail> AreaYamenViewModel::getRankActiveConfig() const
{
    return crossServer::getRankActiveConfig(serverData().tables(), activeType());
}

void AreaYamenViewModel::getIsActivity() const
{
    // Changes the variant's chase memo, although the method is const. Without a schedule the memo
    // stays as it is.
    if (const auto schedule = getRankActiveConfig())
        variant().chases.forgetEndedContest(variant().chaseEnds, schedule->shownUntil, timelib::getCurTime());
}

} // namespace tribunalContest
