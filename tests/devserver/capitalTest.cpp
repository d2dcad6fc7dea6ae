#include "support/serverFixture.hpp"

namespace {

class CapitalTest : public ServerFixture {
protected:
    Value capital(const std::string& cmd, Value fields = Value::record())
    {
        fields.set("areaID", 3);
        return send(cmd, std::move(fields));
    }
    Value cellOf(const Value& map, int level, int position)
    {
        for (const Value& cell : map.items())
            if (cell.at(1).int32() == level && cell.at(2).int32() == position)
                return cell;
        return {};
    }
    /// Sends one of the veteran's servants to the lowest free point of `kind`; gives the point's level and position.
    std::pair<int, int> occupyFreePoint(int kind)
    {
        std::vector<int> servants;
        const Value entered = capital("050001_GC");
        for (const Value& row : entered["servantList"].items())
            servants.push_back(row.at(1).int32());
        for (int level = 5; level >= 0; --level)
            for (int position = 0; position < 40; ++position) {
                const Value place = {{"houseType", kind}, {"houseLevel", level}, {"houseID", position}};
                const Value detail = capital("050010_GC", place);
                if (!isAccepted(detail) || detail["hold"].size() > 0)
                    continue;
                // Some are in exile, and may not go.
                for (const int servantID : servants) {
                    Value fields = place;
                    fields.set("servantIDStr", std::to_string(servantID));
                    fields.set("additional", "1,0;2,0;3,0");
                    fields.set("enemyUserID", 0);
                    fields.set("enemyAreaType", 0);
                    const Value sent = capital("050004_GC", fields);
                    if (sent["pkStat"].int32Or(0) == 1)
                        return {level, position};
                }
            }
        return {-1, -1};
    }
    Value collectAt(int kind, int level, int position)
    {
        const Value holdings = capital("050007_GC");
        return capital("050009_GC", {{"HouseType", kind},
                                     {"HouseLV", level},
                                     {"HouseID", position},
                                     {"teamID", holdings["info"].at(1).at(11).int32()}});
    }
};

TEST_F(CapitalTest, TheMapAndTheDetailNameTheSameHolder)
{
    enterAs("veteran");
    ASSERT_TRUE(isAccepted(capital("050001_GC")));
    const Value map = capital("050002_GC", {{"houseType", 1}, {"houseLevel", 0}, {"houseID", 0}})["map"];
    int compared = 0;
    for (const int position : {0, 3, 18, 20}) {
        const Value hold = capital("050010_GC", {{"houseType", 1}, {"houseLevel", 2}, {"houseID", position}})["hold"];
        const Value cell = cellOf(map, 2, position);
        EXPECT_EQ(cell.at(3).integerOr(0), hold.at(2).integerOr(0)) << position;
        EXPECT_EQ(cell.at(5).integerOr(0), hold.at(11).integerOr(0)) << position;
        compared += hold.size() > 0 ? 1 : 0;
    }
    EXPECT_GT(compared, 0);
}

TEST_F(CapitalTest, SimulatedHoldersWearTheCapitalsTitles)
{
    enterAs("veteran");
    ASSERT_TRUE(isAccepted(capital("050001_GC")));
    const std::set<int> capitalTitles{633, 634, 635, 565, 566, 567};
    std::set<int> worn;
    // The residences of the top three levels, always held.
    for (const auto [level, count] : {std::pair{0, 1}, {1, 6}, {2, 18}})
        for (int position = 0; position < count; ++position)
            worn.insert(capital("050010_GC", {{"houseType", 0}, {"houseLevel", level}, {"houseID", position}})["hold"]
                            .at(6)
                            .int32Or(0));
    std::erase_if(worn, [&](int honorID) { return !capitalTitles.contains(honorID); });
    EXPECT_GE(worn.size(), 2U);
}

// What was collected is gone from the point as the map holds it too: its detail offers only what came since.
TEST_F(CapitalTest, ACollectionLeavesThePointWithNothingWaiting)
{
    enterAs("veteran");
    const auto [level, position] = occupyFreePoint(1);
    ASSERT_GE(level, 0);
    wallClock += 310;
    ASSERT_TRUE(isAccepted(collectAt(1, level, position)));
    const Value detail = capital("050010_GC", {{"houseType", 1}, {"houseLevel", level}, {"houseID", position}});
    EXPECT_EQ(detail["hold"].at(10).integer(), server->now());
}

// A trade institute pays into the alliance's own wealth, which the next entry into the alliance shows.
TEST_F(CapitalTest, TradeIncomeReachesTheAllianceItself)
{
    enterAs("veteran");
    ASSERT_TRUE(isAccepted(send("180000")));
    const Amount before = holdings().alliance.wealth;
    const auto [level, position] = occupyFreePoint(3);
    ASSERT_GE(level, 0);
    wallClock += 310;
    const Value collected = collectAt(3, level, position);
    ASSERT_TRUE(isAccepted(collected));
    const Amount gained = collected["info"].at(2).at(1).at(4).integer();
    ASSERT_GT(gained, 0);
    ASSERT_TRUE(isAccepted(send("180000")));
    EXPECT_EQ(holdings().alliance.wealth, before + gained);
}

// Plunder taken from another's point counts in the squad contest of its institute, as a collection does.
TEST_F(CapitalTest, PlunderCountsInTheSquadContest)
{
    enterAs("veteran");
    const Value entered = capital("050001_GC");
    Seconds contestEnd = 0;
    for (const Value& window : entered["time"].items())
        if (window.at(1).int32() == 405)
            contestEnd = window.at(3).integer();
    ASSERT_GT(contestEnd, server->now());
    // Late in the contest, when its squads have long been formed.
    wallClock += contestEnd - 10 * 3600 - server->now();
    capital("050001_GC");

    // The weakest holder of a point with something waiting.
    Value weakest;
    Value place;
    for (int level = 0; level < 6; ++level)
        for (int position = 0; position < 40; ++position) {
            Value here = {{"houseType", 1}, {"houseLevel", level}, {"houseID", position}};
            const Value detail = capital("050010_GC", here);
            const Value& hold = detail["hold"];
            if (hold.size() == 0 || hold.at(10).integer() >= server->now() || hold.at(11).integer() <= server->now())
                continue;
            if (weakest.isAbsent() || hold.at(8).integer() < weakest.at(8).integer()) {
                weakest = hold;
                place = here;
            }
        }
    ASSERT_FALSE(weakest.isAbsent());
    Value fields = place;
    fields.set("servantIDStr", "1,2,3,4,5");
    fields.set("additional", "1,0;2,0;3,0");
    fields.set("enemyUserID", weakest.at(2));
    fields.set("enemyAreaType", weakest.at(3));
    const Value sent = capital("050004_GC", fields);
    ASSERT_EQ(sent["pkStat"].int32Or(0), 1) << sent.dump();
    Amount plundered = 0;
    for (const Value& award : sent["Reward"].items())
        plundered += award.at(4).integer();
    ASSERT_GT(plundered, 0);
    const Value ranking = send("060015_GC", {{"rankType", 405}});
    EXPECT_EQ(ranking["info"].at(2).integer(), plundered);
}

// A point plundered by another player is lost to its holder as one plundered by a simulated player is: his record of it
// ends, names the plunderer and holds back what was taken, rather than go on collecting until its end.
TEST_F(CapitalTest, APointPlunderedByAnotherPlayerIsLostToItsHolder)
{
    enterAs("veteran", "holder");
    const int holderID = userID;
    const auto [level, position] = occupyFreePoint(2);
    ASSERT_GE(level, 0);

    enterAs("veteran", "plunderer");
    wallClock += 120;
    Value fields = {{"houseType", 2}, {"houseLevel", level}, {"houseID", position}};
    const Value hold = capital("050010_GC", fields)["hold"];
    ASSERT_EQ(hold.at(2).int32Or(0), holderID) << hold.dump();
    fields.set("servantIDStr", "1,2,3,4,5");
    fields.set("additional", "1,0;2,0;3,0");
    fields.set("enemyUserID", hold.at(2));
    fields.set("enemyAreaType", hold.at(3));
    const Value sent = capital("050004_GC", fields);
    ASSERT_EQ(sent["pkStat"].int32Or(0), 1) << sent.dump();

    signIn("holder");
    logIn();
    wallClock += 60;
    const Value listed = capital("050007_GC")["info"];
    const auto held = std::ranges::find_if(listed.items(), [&](const Value& row) {
        return row.at(1).int32() == position && row.at(2).int32() == 2 && row.at(3).int32() == level;
    });
    ASSERT_NE(held, listed.items().end()) << listed.dump();
    EXPECT_EQ(held->at(7).int32(), 2) << held->dump();
    // Long before a simulated player would plunder it.
    EXPECT_FALSE(held->at(8).text().empty());
    EXPECT_GT(held->at(9).integer(), 0);
    EXPECT_EQ(held->at(5).integer(), server->now() - 60);
}

} // namespace
