/*
 * Exercises the requests that several screens share, in two settings. One fixture answers by hand,
 * which lets a test choose refusals, failures and delays; the other passes the traffic to a
 * development server and compares the player's state with the server's holdings afterwards. In
 * both, a request changes the player only when its answer is handled, so the tests answer or
 * settle before they look.
 */
#include "devserver/server.hpp"
#include "gamelib/requests/itemRequests.hpp"
#include "gamelib/requests/playerRequests.hpp"
#include "gamelib/requests/progressRequests.hpp"
#include "gamelib/requests/rechargeRequests.hpp"
#include "model/loginMapping.hpp"
#include "model/player.hpp"
#include "net/tableUpdate.hpp"
#include "rules/tables/servedTables.hpp"
#include "sdks/payment.hpp"
#include "support/holdingsTold.hpp"
#include "support/netFixture.hpp"

using testing::ElementsAre;

namespace {

class SharedRequestsTest : public NetFixture {
protected:
    SharedRequestsTest()
    {
        chooseServer();
        // Funnel points are stored under this account name, as the dump in their test shows.
        user.guid = "account";
    }

    /// Whether the point went to the server.
    bool raise(int pointID)
    {
        gReq::reqSubmitPoint(pointID);
        // Read before answering, since the answer frees the network again.
        const bool isSent = network.isBusy();
        if (isSent)
            answer();
        advance(20);
        return isSent;
    }
};

/// The same services, with the development server at the other end.
class ServedRequestsTest : public NetFixture {
protected:
    // Goes through a whole login. The channel's callbacks are set before init, which sets the
    // login going, and the account has to be settled before the area is chosen and the role
    // entered. Tests therefore start with a role in the game.
    ServedRequestsTest()
    {
        server.prepare("veteran");
        dialogs.scene = loginSceneName;
        channel.setSdkInitComplete([this] { channel.login(); });
        channel.setSdkLoginComplete([this](const UserCenterAnswer& answer) { user.setGuid(answer.guid); });
        channel.init();
        settle();
        runtime.setAreaType(1);
        storage.initAreaConfig(1);
        net.call({.data = {{"cmd", "010100"}}});
        enter();
    }

    // The session is kept first, because the table check may send requests of its own. The role's
    // data is mapped only once the tables are up to date; the inner callback copies the answer, as
    // it may run after the outer one has returned.
    void enter()
    {
        const Value request{{"cmd", "010102"}, {"areaType", 1}, {"ts", runtime.ts}, {"mg", runtime.mg}};
        net.call({.data = request, .ackFunc = [this](const Value& answer) {
                      user.session = answer["session"].text();
                      checkConfigTotalVer(answer["ver_a"].text(), [answer] { roleDataMapping(answer); });
                  }});
        settle();
    }

    // Answering can start further requests, hence the inner loop, and timers can start more, hence
    // the four rounds of 300 ms. An error dialog at the end fails the test, so a refused request
    // does not go unnoticed.
    void settle()
    {
        for (int step = 0; step < 4; ++step) {
            advance(300);
            while (network.isBusy()) {
                const auto response = server.handle(network.next().url, network.next().body.value_or(""));
                network.respond({.status = response.status, .body = response.body});
            }
        }
        EXPECT_EQ(dialogs.error.text, "");
    }

    // The server reads the device's clock, so both ends agree on the time however far a test
    // advances it.
    server::Server server{{.settings = settings(), .clock = [this] { return device.wallClock(); }}};
};

} // namespace

TEST_F(SharedRequestsTest, ItemUseAppliesPairedAwardsAndNamesNewItemsOnce)
{
    tables.adopt(loadServedTables());
    const auto paired = [](AwardEntry entry, int uses) { return Value::list(entry.toValue(), uses); };
    user.props[1].number = 5;
    user.props[2].number = 1;
    PropYield result;
    gReq::onereqUseProp({.propID = 1, .num = 4}, [&](const PropYield& yield) { result = yield; });
    // Four uses leave 5 - 4 = 1 of item 1; item 2 grows from 1 to 2, and item 3 from none to 2 + 1
    // = 3. Item 3 is awarded twice but named as new once, and item 2 was already held. The uses 2,
    // 1 and 1 add up to the four asked for.
    answer({{"info", Value::list(1, Value::list(paired(AwardEntry::item(3, 2), 2), paired(AwardEntry::item(3), 1),
                                                paired(AwardEntry::item(2), 1)))}});
    EXPECT_THAT(result.newProps, ElementsAre(3));
    EXPECT_THAT(result.uses, ElementsAre(2, 1, 1));
    EXPECT_EQ(Value::list(user.propNumber(1), user.propNumber(2), user.propNumber(3)), Value::list(1, 2, 3));

    gReq::reqUseProp({.propID = 1}, [](const PropYield&) { FAIL(); });
    // A leading 0 is a refusal: the callback stays silent and the item is not spent.
    answer({{"info", Value::list(0, Value::list("no award"))}});
    EXPECT_EQ(user.propNumber(1), 1);
    // The player holds no item 4, so nothing is sent.
    gReq::reqUseProp({.propID = 4}, {});
    EXPECT_FALSE(network.isBusy());
}

TEST_F(SharedRequestsTest, FunnelPointsCountOnceAndOnlyAfterTheFirst)
{
    user.isOpenBuryPoint = true;
    EXPECT_FALSE(raise(3));
    EXPECT_TRUE(raise(1));
    // Point 2 is sent but fails, and is missing from the stored list below; only an answered point
    // is kept while reporting is on.
    gReq::reqSubmitPoint(2);
    network.respond({.isError = true});
    EXPECT_TRUE(raise(3));
    EXPECT_FALSE(raise(3));
    // Point 26 may be sent again and again, as its code 44 shows twice, though it is stored once.
    EXPECT_TRUE(raise(26));
    EXPECT_TRUE(raise(26));
    // With reporting off, point 4 does not go to the server, yet it is stored and its code 22
    // still reaches the bridge.
    user.isOpenBuryPoint = false;
    EXPECT_FALSE(raise(4));
    EXPECT_THAT(bridge.progressCodes, ElementsAre(21, 44, 44, 22));
    EXPECT_EQ(storage.getPoint().dump(), R"({"account":{"7":[1,3,26,4]}})");
}

TEST_F(SharedRequestsTest, OneChatReportAMinute)
{
    const ChatReport report{.userID = 5, .sendTime = "noon"};
    gReq::reqReport(report, {});
    // A message counts as reported when the server has answered, not when the request leaves.
    EXPECT_FALSE(gReq::isReported(5, "noon"));
    answer();
    EXPECT_TRUE(gReq::isReported(5, "noon"));
    // 58 seconds on, the next report is held back; the two seconds added below complete the minute
    // and let it through.
    jump(58'000);
    gReq::reqReport(report, {});
    EXPECT_FALSE(network.isBusy());
    jump(2'000);
    gReq::reqReport(report, {});
    answer();
}

TEST_F(ServedRequestsTest, ASecondLoginDownloadsNoTable)
{
    ASSERT_TRUE(runtime.isInGame);
    // The constructor has already logged in once and fetched the tables. Clearing the log leaves
    // the second login alone in it, which must consist of the single command 010102.
    server.forgetLog();
    enter();
    EXPECT_EQ(Value::listOf(server.commandsSeen(), &server::Command::cmd), Value::list("010102"));
}

TEST_F(ServedRequestsTest, APurchaseGoesThroughTheStoreAndIsCredited)
{
    std::optional<RechargeResult> result;
    // The purchase starts from the product list's callback, so the store knows its products by
    // then.
    payment::reqProductList([&] { gReq::buyProduct(2, [&](const RechargeResult& done) { result = done; }); });
    settle();
    // The purchase waits for the player to accept the store's alert, so the first settle brings it
    // up and the second carries the payment through.
    ASSERT_TRUE(device.answerAlert("Купить"));
    settle();
    EXPECT_GE(result.value().goldGained, 300);
    EXPECT_EQ(user.gold, server.holdings().value().gold);
}

TEST_F(ServedRequestsTest, TheCardAndTheHeirsAgreeWithTheServer)
{
    PlayerCardInfo card;
    // The role asks for its own card, so the card can be checked against the local name and
    // attributes.
    gReq::reqUserInfo(user.userID, {}, [&](const PlayerCardInfo& info) { card = info; });
    gReq::reqChild({});
    settle();
    EXPECT_EQ(card.nickName, user.nickName);
    EXPECT_EQ(card.attributes, player::getAttrs());
    EXPECT_EQ(holdingsTold(user, {"childs."}), holdingsTold(server.holdings().value(), {"childs."}));
    // The heirs are already loaded, so asking again sends nothing.
    gReq::reqChild({});
    EXPECT_FALSE(network.isBusy());
}
