// Letters and study visits between two real players, which a journey, with its one client, cannot play.
#include "support/serverFixture.hpp"

namespace {

// Holds two accounts on one server, with the client signed in to one at a time. Each test starts
// as the father and changes sides with become.
class InLawsTest : public ServerFixture {
protected:
    static constexpr int pupilID = 3;

    // Both accounts enter first, because each needs the other's ID. The set control works on the
    // account signed in at that moment, so become has to come before the host's half of the bond,
    // and the last call leaves the father signed in.
    void SetUp() override
    {
        enterAs("veteran", "host");
        hostID = userID;
        enterAs("veteran", "father");
        fatherID = userID;
        server->control("set", {"childs.1.family.requestNameID", std::to_string(hostID)});
        become("host");
        server->control("set", {"childs.1.family.requestNameID", std::to_string(fatherID)});
        become("father");
    }

    void become(const std::string& account)
    {
        signIn(account);
        logIn();
    }
    // Meant for the father's side, while host() below belongs to the host's; each names the other
    // player as its relative.
    Value sendPupil() { return send("220102", {{"childID", pupilID}, {"relativeID", hostID}}); }
    Value host() { return send("220105", {{"relativeID", fatherID}, {"wifeID", 1}})["info"]; }

    int hostID = 0;
    int fatherID = 0;
};

TEST_F(InLawsTest, ALetterArrivesAndIsAnsweredOnceByItsAddressee)
{
    const Value letterID = send("220106", {{"targetUserID", hostID}, {"msgContent", "Привет"}})["info"].at(1).at(4);
    const auto answer = [&](int target) {
        return isAccepted(send("220110", {{"targetUserID", target}, {"privateMsgID", letterID}, {"msgContent", "Да"}}));
    };
    // The father wrote the letter, so he cannot answer it himself.
    EXPECT_FALSE(answer(hostID));

    become("host");
    EXPECT_EQ(send("220107", {{"targetUserID", fatherID}})["info"].at(1).at(5), "Привет");
    EXPECT_TRUE(answer(fatherID));
    EXPECT_FALSE(answer(fatherID));
}

TEST_F(InLawsTest, AHostedHeirGainsWhatItsHostWasToldAndKeepsTheCartSpent)
{
    const Amount before = holdings().childs.at(pupilID).getTotalAttr();
    sendPupil();
    become("host");
    const Amount gain = host().at(1).integer();
    EXPECT_GT(gain, 0);

    become("father");
    // Once hosted, the heir can no longer be recalled.
    EXPECT_FALSE(isAccepted(send("220103", {{"relativeID", hostID}})));
    EXPECT_EQ(send("220100")["successMessage"].at(1).at(5), gain);
    EXPECT_EQ(holdings().childs.at(pupilID).getTotalAttr(), before + gain);
    // The heir is back with his gain, yet a second visit is refused because the cart stays spent.
    EXPECT_FALSE(isAccepted(sendPupil()));
}

TEST_F(InLawsTest, AnHeirWhoIsAwayTakesNoExamAndOneRecalledIsNotHosted)
{
    // The level is raised so that only the absence stands in the way: the same exam is accepted
    // after the recall.
    server->control("set", {"childs.3.lv", "20"});
    sendPupil();
    EXPECT_FALSE(isAccepted(send("150103", {{"childID", pupilID}})));
    send("220103", {{"relativeID", hostID}});
    EXPECT_TRUE(isAccepted(send("150103", {{"childID", pupilID}})));

    become("host");
    EXPECT_EQ(host().at(2), 1);
    EXPECT_EQ(send("220101")["wives"].size(), 0);
}

} // namespace
