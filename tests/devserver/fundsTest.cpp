/*
 * Checks that a fund below its VIP level is refused at no cost, and that the mansion's dot follows
 * the gold at hand.
 */
#include "support/serverFixture.hpp"

class Funds : public ServerFixture {};

TEST_F(Funds, AFundBelowItsVipLevelIsRefusedAndCostsNothing)
{
    enterAs("newcomer");
    // Gold is made ample first, so the refusal can only come from the VIP level; raising vipLV
    // alone lets the same purchase through.
    server->control("grant", {"1", "4", "0", "5000"});
    const auto gold = holdings().gold;
    const Value refused = send("091501", {{"founID", 2}});
    EXPECT_FALSE(isAccepted(refused));
    EXPECT_EQ(refused["msg"].textOr(), "Не выполнены требования VIP для покупки");
    EXPECT_EQ(holdings().gold, gold);

    server->control("set", {"vipLV", "2"});
    EXPECT_TRUE(isAccepted(send("091501", {{"founID", 2}})));
}

TEST_F(Funds, TheMansionsDotOffersAFundOnlyToOneWhoCanPayForIt)
{
    enterAs("newcomer");
    const auto isLit = [this] { return send("030100")["info"].at(24).int32Or(0) == 1; };
    server->control("set", {"gold", "0"});
    EXPECT_FALSE(isLit());
    server->control("grant", {"1", "4", "0", "5000"});
    EXPECT_TRUE(isLit());
}
