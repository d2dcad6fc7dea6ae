/*
 * Takes a squad through the race by moving wallClock from the forming day to the running days and
 * past the settling. A run needs the slots from the mansion's entry and a start by 091819 before
 * its outcome can be sent with 091814. Many checks are of refusals, since most steps are allowed
 * only on their day and only once.
 */
#include "rules/raceResult.hpp"
#include "support/serverFixture.hpp"

namespace {

constexpr Seconds day = 86400;
// The stat of a refusal that gives its reason in msg, as with the resting horses below.
constexpr int reasoned = -7;

class HorseRace : public ServerFixture {
protected:
    /// The slots that the mansion's entry gave for the stones.
    std::vector<int> enterMansion() { return send("030100")["ride"].map(&Value::int32); }

    // Writes a run's outcome with race::writeResult and sends it. The slots must be those
    // enterMansion returned, and the key and factor come from the fixture's settings.
    Value submit(const std::vector<race::StoneFate>& fates, const std::vector<race::ItemUse>& uses,
                 const std::vector<int>& slots)
    {
        race::Decoys decoys;
        decoys.fill(4);
        const auto result = race::writeResult(uses, fates, slots, decoys,
                                              {options.settings.scramblerKey, options.settings.concatFactor});
        return send("091814", {{"propDic", result.propDic}, {"successList", result.successList}});
    }
};

TEST_F(HorseRace, ASquadFormsOnTheFirstDayAndAnApplicantWhoJoinedARivalIsRefused)
{
    enterAs("veteran");
    EXPECT_EQ(send("091800")["team"], Value::list());
    ASSERT_TRUE(isAccepted(send("091801", {{"teamName", "Кони"}, {"isPublicAllow", false}})));
    EXPECT_EQ(send("091801", {{"teamName", "Кони2"}, {"isPublicAllow", false}})["stat"], reasoned);

    const Value applicants = send("091811")["request"];
    ASSERT_EQ(applicants.size(), 3);
    EXPECT_TRUE(isAccepted(send("091812", {{"requestUserID", applicants.at(1).at(1)}})));
    const Value taken = send("091812", {{"requestUserID", applicants.at(3).at(1)}});
    EXPECT_EQ(taken["stat"], reasoned);
    EXPECT_EQ(taken["msg"].text(), "Игрок уже вступил в другой отряд");
    // An ID of 0 turns to the whole list instead of one applicant: the list is empty afterwards.
    EXPECT_TRUE(isAccepted(send("091813", {{"requestUserID", 0}})));
    EXPECT_EQ(send("091811")["request"], Value::list());

    // Two members: the founder and the first applicant, the only one let in.
    EXPECT_EQ(send("091800")["team"].at(2).size(), 2);
    EXPECT_TRUE(isAccepted(send("091806", {{"teamUserID", applicants.at(1).at(1)}})));
    wallClock += day;
    EXPECT_EQ(send("091807")["stat"], reasoned);
}

TEST_F(HorseRace, ARunCountsItsDistanceLessItsHitsAndTakesTheItemsUsed)
{
    enterAs("veteran");
    const std::vector<int> slots = enterMansion();
    ASSERT_TRUE(isAccepted(send("091803")));
    EXPECT_EQ(send("091819")["stat"], reasoned) << "not on the forming day";

    wallClock += day;
    ASSERT_TRUE(isAccepted(send("091800")));
    EXPECT_EQ(submit({}, {}, slots)["stat"], reasoned) << "no run was started";
    const Value stones = send("091819")["info"];
    ASSERT_GE(stones.size(), 2);
    std::vector<race::StoneFate> fates(stones.size(), race::StoneFate::dodged);
    // Index 1 of the vector is the second stone, the single hit of this run.
    fates[1] = race::StoneFate::hit;

    server->control("item", {"488", "2"});
    const Amount oats = holdings().propNumber(488);
    const Value counted = submit(fates, {{488, 1}, {489, 0}, {490, 0}, {491, 0}}, slots);
    ASSERT_TRUE(isAccepted(counted)) << counted["msg"].text();
    const Amount speed = 10 + 2 * holdings().officeLV;
    // With an officeLV of 5 the speed is 10 + 10 = 20, and the distance 60 * 20 + 15 - 50 = 1165,
    // the 50 being lost to the hit.
    EXPECT_EQ(counted["info"].at(1), 60 * speed + 3 * 5 - 50);
    // Four items are listed but only 488 has a number above zero, so one of the two granted is
    // taken.
    EXPECT_EQ(holdings().propNumber(488), oats - 1);

    const Value resting = send("091819");
    EXPECT_EQ(resting["stat"], reasoned);
    EXPECT_EQ(resting["msg"].text(), "Лошади отдыхают");
    EXPECT_EQ(submit(fates, {}, slots)["stat"], reasoned) << "the run was counted";
}

TEST_F(HorseRace, ASquadClaimsItsBandOnceAfterSettlingAndAnUnrankedOneNever)
{
    enterAs("veteran");
    ASSERT_TRUE(isAccepted(send("091803")));
    EXPECT_EQ(send("091815", {{"rankType", 2}})["stat"], reasoned) << "before the settling";
    const Value squads = send("091817", {{"rankType", 2}});
    EXPECT_GE(squads["rank"].size(), 2);
    // Places count from 1, as at() does, so the squad's own place serves directly as the index of
    // its row.
    EXPECT_EQ(squads["myRank"].at(3), squads["rank"].at(squads["myRank"].at(1).int32()).at(1));

    wallClock += 4 * day + 2 * 3600;
    // This reads 1 while the reward waits and 0 again after the claim.
    EXPECT_EQ(send("091800")["info"].at(1), 1);
    const Amount gold = holdings().gold;
    const Value claimed = send("091815", {{"rankType", 2}});
    ASSERT_TRUE(isAccepted(claimed)) << claimed["msg"].text();
    EXPECT_GT(holdings().gold, gold);
    EXPECT_EQ(send("091816")["info"].at(2).at(3), "1");
    EXPECT_EQ(send("091815", {{"rankType", 2}})["stat"], reasoned);
    EXPECT_EQ(send("091800")["info"].at(1), 0);
}

} // namespace
