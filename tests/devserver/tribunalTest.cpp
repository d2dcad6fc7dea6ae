#include "devserver/core/refusal.hpp"
#include "support/serverFixture.hpp"

namespace {

constexpr Seconds day = 86400;
constexpr int arrest = 1;

class Tribunal : public ServerFixture {
protected:
    /// Dispatches the servant who waits at the hall against that player, and lets the server fight the series out.
    Value arrestAtOnce(int rivalID)
    {
        server->control("tribunalRival", {std::to_string(rivalID)});
        const int servantID = send("130100")["info"].at(1).int32();
        const Value offered = send("130101");
        EXPECT_TRUE(isAccepted(send(
            "130103", {{"fightType", arrest}, {"servantID", servantID}, {"enemyUserID", offered["enemy"].at(1)}})));
        return send("130111");
    }
};

// Every duel won earns a star, so the stars of the summary count the servants beaten, whether the series ends with
// the rival's last servant or with the own servant's fall.
TEST_F(Tribunal, AOneKeyArrestReportsTheServantsBeatenEvenWhenItsServantFallsAtLast)
{
    enterAs("veteran");
    bool hasFallenAfterWins = false;
    for (int rivalID = 100001; rivalID <= 100060 && !hasFallenAfterWins; ++rivalID) {
        const Value answer = arrestAtOnce(rivalID);
        ASSERT_TRUE(isAccepted(answer)) << rivalID;
        const std::int64_t score = answer["result"].at(2).integer(), stars = answer["result"].at(3).integer();
        EXPECT_EQ(answer["info"].at(5).integer(), stars) << "against " << rivalID;
        // A lost duel costs a point where a won one brings two.
        hasFallenAfterWins = stars > 0 && score < 2 * stars;
        wallClock += day;
    }
    EXPECT_TRUE(hasFallenAfterWins) << "no rival beat the servant after losing some of his own";
}

// A visitor's id that names nobody is refused, and the server goes on.
TEST_F(Tribunal, AVisitFromAnUnknownPlayerIsRefused)
{
    enterAs("veteran");
    EXPECT_THROW(server->control("tribunalVisit", {"999999", "5"}), server::Refusal);
    EXPECT_TRUE(isAccepted(send("130100")));
}

} // namespace
