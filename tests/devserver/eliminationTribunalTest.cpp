/*
 * Follows the elimination contest from its first settled cut to the claims and its disappearance.
 * The standings shrink as days pass, and from them come the survivors, their alliances and the
 * right to fight or claim. A duel takes an entry, a search for a rival, a dispatch and then the
 * fight, in this order, as the dispatch needs the servant and the rival that the earlier answers
 * name. The digest in the answers tells whether the standings have changed.
 */
#include "support/serverFixture.hpp"

#include <algorithm>
#include <set>

namespace {

constexpr Seconds day = 86400;

class EliminationTribunal : public ServerFixture {
protected:
    Value standings() { return send("090109_RC"); }
    Value eliminated() { return send("090112_RC"); }
    /// Dispatches the first servant against the rival that a search finds; whether the series began.
    bool beginSeries()
    {
        // The entry supplies the servant and the search the rival; the dispatch then sends both
        // back, with the rival's server.
        const Value entry = send("090100_RC");
        const Value found = send("090101_RC");
        return isAccepted(send("090103_RC", {{"fightType", 1},
                                             {"servantID", entry["info"].at(1)},
                                             {"enemyUserID", found["enemy"].at(1)},
                                             {"enemyAreaType", found["enemy"].at(3)}}));
    }

    // Being a set it drops repeated IDs, so its size tells how many different servers or alliances
    // the rows name.
    static std::set<int> idsOf(const Value& rows, int position)
    {
        std::set<int> ids;
        for (const Value& row : rows.items())
            ids.insert(row.at(position).int32());
        return ids;
    }
};

TEST_F(EliminationTribunal, AlliancesOfFourServersMeetAndTheFirstEliminationIsAlreadySettled)
{
    enterAs("veteran");
    const Value entry = send("090100_RC");
    ASSERT_TRUE(isAccepted(entry));
    EXPECT_EQ(idsOf(entry["rank"], 1), (std::set{1, 2, 3, 5}));
    EXPECT_GE(entry["allianceRank"].size(), 11);
    // The first elimination spared forty places, and the veteran's lead keeps him among them.
    EXPECT_EQ(entry["rank"].size(), 40);
    EXPECT_EQ(entry["rank"].at(1).at(5), userID);
    EXPECT_NE(entry["info"].at(16).int32(), 0);
    EXPECT_EQ(entry["gameOver"].at(1), 0);

    const Value gone = eliminated();
    ASSERT_GT(gone["outRank"].size(), 0);
    // Forty places were spared, so the best of the eliminated stands at 41.
    EXPECT_EQ(gone["outRank"].at(1).at(7), 41);
    // The two answers were given with no elimination between them, so their digests agree; after a
    // day they must differ.
    EXPECT_EQ(gone["md5"], entry["md5"]);
}

TEST_F(EliminationTribunal, EachEliminationLeavesItsThresholdUntilOneAllianceIsLeft)
{
    enterAs("veteran");
    const Value before = send("090100_RC");
    wallClock += day;
    const Value after = standings();
    // The next cut takes the forty down to 29.
    EXPECT_EQ(after["rank"].size(), 29);
    EXPECT_NE(after["md5"], before["md5"]);
    // Whoever is eliminated is no longer among the survivors, and his alliance goes with its last member.
    const Value gone = eliminated();
    // Position 5 holds the player and position 8 his alliance in the survivors' rows, while the
    // rows of eliminated alliances keep the alliance at position 5.
    for (const int userID : idsOf(gone["outRank"], 5))
        EXPECT_FALSE(idsOf(after["rank"], 5).contains(userID)) << userID;
    for (const int allianceID : idsOf(gone["outRankA"], 5))
        EXPECT_FALSE(idsOf(after["rank"], 8).contains(allianceID)) << allianceID;

    Value last;
    // Allows up to four more days but stops at the first answer that declares the end, so the
    // exact day is left open.
    for (int days = 0; days < 4; ++days) {
        wallClock += day;
        last = standings();
        if (last["gameOver"].at(1) == 1)
            break;
    }
    EXPECT_EQ(last["gameOver"].at(1), 1);
    // Several players may survive, but they must belong to one alliance.
    EXPECT_EQ(idsOf(last["rank"], 8).size(), 1u);
}

TEST_F(EliminationTribunal, ClaimsWaitForTheEndAndArePaidOnce)
{
    enterAs("veteran");
    // On the first day the contest still runs, so there is nothing to claim; six days later both
    // claims are open.
    EXPECT_FALSE(isAccepted(send("090113_RC")));
    wallClock += 6 * day;
    const Value personal = send("090113_RC");
    EXPECT_TRUE(isAccepted(personal));
    EXPECT_GT(personal["reward"].size(), 0);
    EXPECT_FALSE(isAccepted(send("090113_RC")));
    // The second claim is separate from the personal one and is not used up by it.
    EXPECT_TRUE(isAccepted(send("090114_RC")));
    EXPECT_FALSE(isAccepted(send("090114_RC")));
    const Value hub = send("200200");
    for (const Value& row : hub["rankInfo"].items())
        if (row.at(1) == 403)
            EXPECT_EQ(row, Value::list(403, Value::list(1, 1), 761));
    // After the claims the event is gone, and its screens send the player back.
    wallClock += 3 * day;
    EXPECT_EQ(standings()["stat"], -7);
}

TEST_F(EliminationTribunal, AnArrestFightsARivalOfAnotherServerAndEveryAnswerCarriesTheDigests)
{
    enterAs("veteran");
    const Value entry = send("090100_RC");
    const int servantID = entry["info"].at(1).int32();
    ASSERT_GT(servantID, 0);
    const Value found = send("090101_RC");
    ASSERT_TRUE(isAccepted(found));
    ASSERT_NE(found["enemy"].at(1), 0);
    const int server = found["enemy"].at(3).int32();
    // The rival comes from one of the other servers of the group, never from the player's own.
    EXPECT_NE(server, areaType);
    EXPECT_TRUE((std::set{1, 2, 3, 5}).contains(server)) << server;
    EXPECT_EQ(found["md5"], entry["md5"]);
    EXPECT_TRUE(found["aInfo"].isAbsent());

    const Value ready = send("090103_RC", {{"fightType", 1},
                                           {"servantID", servantID},
                                           {"enemyUserID", found["enemy"].at(1)},
                                           {"enemyAreaType", found["enemy"].at(3)}});
    ASSERT_TRUE(isAccepted(ready)) << ready["msg"].textOr();
    EXPECT_GT(ready["enemy"].at(4).int32(), 0);
    const Value fought = send("090104_RC", {{"index", 1}});
    ASSERT_TRUE(isAccepted(fought)) << fought["msg"].textOr();
    EXPECT_EQ(fought["gameOver"].at(1), 0);
    EXPECT_EQ(fought["result"].size(), 3);
    // Both servants' books come as their attribute numbers, which the replay sums, and not as pairs.
    const auto isNumbers = [](const Value& list) {
        // A pair would itself be a list, so a filled list without inner lists holds plain values.
        return list.size() > 0 && std::ranges::none_of(list.items(), &Value::isList);
    };
    EXPECT_TRUE(isNumbers(ready["servant"].at(3)));
    EXPECT_TRUE(isNumbers(fought["enemyServant"].at(3)));
    // The duel's points count towards the round's score.
    EXPECT_EQ(send("090100_RC")["info"].at(6).integer() - entry["info"].at(6).integer(),
              fought["result"].at(2).integer());
}

TEST_F(EliminationTribunal, ALostDuelTakesItsPointOffTheVeteransLead)
{
    enterAs("veteran");
    const Value entry = send("090100_RC");
    // Names a fixed rival instead of searching for one, because the test needs an opponent who
    // wins.
    const Value ready =
        send("090103_RC",
             {{"fightType", 2}, {"servantID", entry["info"].at(1)}, {"enemyUserID", 200002}, {"enemyAreaType", 2}});
    ASSERT_TRUE(isAccepted(ready)) << ready["msg"].textOr();
    const Value fought = send("090104_RC", {{"index", 1}});
    ASSERT_TRUE(isAccepted(fought)) << fought["msg"].textOr();
    // The rival outfights the veteran's servant, and the answer tells the point lost.
    ASSERT_LT(fought["result"].at(2).integer(), 0);
    EXPECT_EQ(send("090100_RC")["info"].at(6).integer() - entry["info"].at(6).integer(),
              fought["result"].at(2).integer());
}

TEST_F(EliminationTribunal, APlayerEliminatedDuringHisSeriesFightsItNoFurther)
{
    enterAs("veteran");
    ASSERT_TRUE(beginSeries());
    // Place 45 lies beyond the forty that are spared. The series was begun before, so the refusals
    // come from the elimination and not from a missing series.
    server->control("eliminationPlace", {"45"});
    // What his series has shown may still be read; nothing of it may be fought or bought.
    EXPECT_TRUE(isAccepted(send("090102_RC")));
    // The first element spells out the pair's type, and the others take theirs from it.
    for (const auto& [cmd, fields] : {std::pair<std::string, Value>{"090104_RC", {{"index", 1}}},
                                      {"090105_RC", {{"index", 1}}},
                                      {"090115_RC", Value::record()},
                                      {"090101_RC", Value::record()}}) {
        const Value refused = send(cmd, fields);
        EXPECT_FALSE(isAccepted(refused)) << cmd;
        // Comparing the message shows that the elimination is the reason, as these commands could
        // be refused for others.
        EXPECT_EQ(refused["msg"].textOr(), "Вы уже выбыли из состязания") << cmd;
    }
}

TEST_F(EliminationTribunal, ASeriesBegunBeforeTheFightingEndsIsFoughtNoFurtherAfterIt)
{
    enterAs("veteran");
    ASSERT_TRUE(beginSeries());
    // The claims are open: the standings by which they pay stand still.
    wallClock += 6 * day;
    const Value refused = send("090104_RC", {{"index", 1}});
    EXPECT_FALSE(isAccepted(refused));
    EXPECT_EQ(refused["msg"].textOr(), "Борьба за рейтинг уже закончилась");
}

TEST_F(EliminationTribunal, APlayerWithoutThePassOnlyWatches)
{
    // The login answer is kept because the event's address comes with it and not with the entry.
    const Value login = enterAs("newcomer");
    const Value entry = send("090100_RC");
    ASSERT_TRUE(isAccepted(entry));
    EXPECT_FALSE(idsOf(entry["rank"], 5).contains(userID));
    // The address may stand in any row, so the flag stays set once one matches. A player who only
    // watches needs it too.
    bool hasAddress = false;
    for (const Value& row : login["crossUrl"].items())
        hasAddress = hasAddress || row.at(1) == 403;
    EXPECT_TRUE(hasAddress);
    EXPECT_FALSE(isAccepted(send("090103_RC", {{"fightType", 1}, {"servantID", entry["info"].at(1)}})));
}

} // namespace
