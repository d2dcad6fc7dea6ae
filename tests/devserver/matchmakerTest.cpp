// Marriages between two real players, which a journey, with its one client, cannot play.
#include "support/serverFixture.hpp"

namespace {

// One client plays both sides in turn. Requests go out as whoever signed in last, so each test
// switches sides with become before it acts for the other player.
class MatchmakerTest : public ServerFixture {
protected:
    static constexpr int heirID = 2;

    // The bride enters first and her userID is saved at once, because the groom's entry replaces
    // it. Each test body therefore begins as the groom.
    void SetUp() override
    {
        enterAs("veteran", "bride");
        brideID = userID;
        send("150206", {{"requestID", 0}});
        enterAs("veteran", "groom");
        server->control("set", {"childs.2.sex", "1"});
    }

    void become(const std::string& account)
    {
        signIn(account);
        logIn();
    }
    // A goalUserID of 0 sends marryType 1, a proposal open to the board; any other id sends
    // marryType 2, addressed to that player. The id returned is what consent and withdraw need.
    Value propose(int goalUserID)
    {
        const Value fields{
            {"childID", heirID}, {"useType", 2}, {"marryType", goalUserID ? 2 : 1}, {"goalUserID", goalUserID}};
        return send("150201", fields)["child"].at(19);
    }
    Value consent(const Value& requestID, int index)
    {
        return send("150204", {{"childID", heirID}, {"requestID", requestID}, {"useType", 2}, {"index", index}})["info"]
            .at(1);
    }
    Value withdraw(const Value& requestID)
    {
        return send("150205", {{"childID", heirID}, {"requestID", requestID}})["info"];
    }

    int brideID = 0;
};

TEST_F(MatchmakerTest, AConsentFromTheBoardMarriesBothHeirs)
{
    const Value requestID = propose(0);
    become("bride");
    EXPECT_EQ(send("150202", {{"childID", heirID}})["info"].at(2).at(1).at(9), requestID);
    EXPECT_EQ(consent(requestID, 1), 4);

    become("groom");
    EXPECT_EQ(send("150200")["notice"].at(1).at(2).at(14), brideID);
    // The notice is handed over once: the request above used it up, so the same command now brings
    // none.
    EXPECT_EQ(send("150200")["notice"].size(), 0);
    EXPECT_EQ(withdraw(requestID).dump(), "[5,[]]");
}

TEST_F(MatchmakerTest, AProposalThatIsOverCannotBeAccepted)
{
    const Value refused = propose(brideID);
    become("bride");
    send("150206", {{"requestID", refused}});
    become("groom");
    EXPECT_EQ(withdraw(refused).dump(), "[3,[[1,4,0,80]]]");

    const Value withdrawn = propose(brideID);
    // Withdrawing a pending proposal returns 64, four fifths of the 80 that came back after the
    // refusal above.
    EXPECT_EQ(withdraw(withdrawn).dump(), "[1,[[1,4,0,64]]]");
    become("bride");
    const Holdings before = holdings();
    EXPECT_EQ(consent(withdrawn, 0), 1);
    EXPECT_EQ(holdings(), before);
}

} // namespace
