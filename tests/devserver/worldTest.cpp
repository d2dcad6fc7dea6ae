/*
 * Tests the server's own promises with handlers made for the purpose: a request happens whole or
 * not at all, state survives a restart, daily state ends at midnight. The fixture registers tend,
 * which changes a bit of each kind of state, and look, which reports it, so a test can compare two
 * looks as text. Holdings are compared besides. The last tests turn to items, the set control,
 * simulated players and prepared accounts.
 */
#include "devserver/core/registry.hpp"
#include "support/serverFixture.hpp"

namespace server {
namespace {

// The handler look reads this player's exp straight from findPlayer, so the id must belong to a
// player that a new world already has.
constexpr int neighbour = 100'001;
// The item test also writes this number out in its control and in the expected answer, so they
// change together.
constexpr int testedItem = 72;

// The numbers matter: a map keyed by Flower is saved under them, peony as "2".
enum class Flower { lotus = 1, peony };

struct Bed {
    Flower flower = Flower::lotus;
    std::optional<Seconds> sownAt;
    Awards yield;

    SAVED(flower, sownAt, yield)
};

// One type serves as the player's lasting state, his state of the day and the world's state, and
// its fields cover a map with enum keys, a list of records and a fixed array.
struct Garden {
    int visits = 0;
    std::map<Flower, std::vector<Bed>> beds;
    std::array<bool, 2> gates{};

    SAVED(visits, beds, gates)
};

/// Changes a little of everything, and then ends as the request's `end` says.
void tend(Request& request)
{
    // All changes come before the request's end is looked at, so a refusal or a fault finds
    // something to undo: gold, another player's exp, a deed and three gardens.
    request.pay(Resource::gold, 5);
    request.as(neighbour).grant(Resource::exp, 1);
    request.count(Deed::trade);
    for (Garden* garden : {&request.state<Garden>(), &request.today<Garden>(), &request.world<Garden>()}) {
        ++garden->visits;
        garden->gates[1] = true;
        garden->beds[Flower::peony].push_back({Flower::peony, request.now(), {AwardEntry::item(1, 2)}});
    }
    require(request["end"] != "refuse");
    if (request["end"] == "throw")
        throw std::logic_error("a fault");
}

Value look(Request& request)
{
    return {{"own", save(request.state<Garden>())},
            {"today", request.today<Garden>().visits},
            {"world", save(request.world<Garden>())},
            {"deeds", Value::list(request.doneToday(Deed::trade), request.doneInTotal(Deed::trade))},
            {"neighbour", request.findPlayer(neighbour)->exp}};
}

class GardenWorld : public ServerFixture {
protected:
    // The handlers go into the options, so that a server started again within a test has them too.
    GardenWorld()
    {
        options.extend = [](Registry& registry) {
            registry.on("tend", tend);
            registry.on("look", look);
            registry.on("payTwice", [](Request& request) {
                const auto cost = AwardEntry::resource(Resource::gold, request["amount"].integer());
                request.pay({cost, cost});
            });
            // Using the item gives one of it back, which makes the count before the awards differ
            // from the count after them, and as much gold as items were used.
            registry.itemHooks[testedItem] = [](Request&, ItemUse& use) {
                use.awards = {AwardEntry::item(testedItem), AwardEntry::resource(Resource::gold, use.count)};
            };
        };
    }
};

TEST_F(GardenWorld, AHandlerThatRefusesOrThrowsChangesNothing)
{
    enterAs("newcomer");
    ASSERT_TRUE(isAccepted(send("tend")));
    // The snapshot follows one successful tend, so the refused requests must keep existing state,
    // not merely leave an empty one empty.
    const Value before = send("look");
    const Holdings held = holdings();
    EXPECT_FALSE(isAccepted(send("tend", {{"end", "refuse"}})));
    EXPECT_FALSE(isAccepted(send("tend", {{"end", "throw"}})));
    // Either cost alone could be paid with all the gold held; the two together are twice that and
    // must be refused as a sum.
    EXPECT_FALSE(isAccepted(send("payTwice", {{"amount", held.gold}})));
    // A negative cost would add gold if it were let through.
    EXPECT_FALSE(isAccepted(send("payTwice", {{"amount", -1}})));
    EXPECT_EQ(send("look").dump(), before.dump());
    EXPECT_TRUE(holdings() == held);
    // Only the thrown fault is logged as a failure; refusals are an ordinary answer.
    EXPECT_EQ(server->failures(), std::vector<std::string>{"tend: a fault"});
}

TEST_F(GardenWorld, ComesBackFromItsFileAsItWas)
{
    const filelib::TemporaryFolder folder;
    options.dataFolder = folder.path();
    enterAs("veteran");
    // The shift of the clock belongs to the world and must come back with it, or the last check of
    // now would be off by 100.
    server->moveClock(100);
    send("tend");
    const Value before = send("look");
    const Holdings held = holdings();
    const Seconds now = server->now();

    // A state that nobody asks for during a run must outlast that run's saves.
    for (int run = 0; run < 2; ++run) {
        start();
        signIn();
        logIn();
    }
    EXPECT_EQ(send("look").dump(), before.dump());
    // The beds are keyed by the flower's number, so the peony's lie under "2", and the first of
    // them holds the moment of sowing.
    EXPECT_EQ(before["own"]["beds"]["2"].at(1)["sownAt"], now);
    EXPECT_TRUE(holdings() == held);
    EXPECT_EQ(server->now(), now);
}

TEST_F(GardenWorld, RefusesWhatItCannotSaveAndLeavesADamagedFileAlone)
{
    const filelib::TemporaryFolder folder;
    const Path file = folder.path() / "world.json";
    options.dataFolder = folder.path();
    enterAs("newcomer");
    const Holdings held = holdings();
    std::filesystem::remove(file);
    // A folder with something in it now stands where the world file belongs, and a file cannot
    // replace it. The save fails, so the request must be refused and its payment undone.
    std::filesystem::create_directories(file / "inTheWay");
    EXPECT_FALSE(isAccepted(send("tend")));
    EXPECT_TRUE(holdings() == held);

    std::filesystem::remove_all(file);
    // The text breaks off inside a list. Starting must throw, and must leave the file as it is
    // instead of writing a new world over it.
    ASSERT_TRUE(filelib::writeAtomically(file, "{\"roles\":["));
    EXPECT_THROW(start(), std::runtime_error);
    EXPECT_EQ(filelib::read(file), "{\"roles\":[");
}

TEST_F(GardenWorld, MidnightClearsOnlyWhatIsDaily)
{
    enterAs("newcomer");
    send("tend");
    // From noon this leads to 23:59:59, still the same day; the next second is midnight.
    wallClock += 12 * secondsPerHour - 1;
    EXPECT_EQ(send("look")["today"], 1);
    ++wallClock;
    const Value next = send("look");
    EXPECT_EQ(next["today"], 0);
    // The day's count of the deed is back to 0, while the total keeps its 1.
    EXPECT_EQ(next["deeds"], Value::list(0, 1));
    EXPECT_EQ(next["own"]["visits"], 1);
}

TEST_F(GardenWorld, ItemUseReportsTheCountBeforeItsAwards)
{
    enterAs("newcomer");
    server->control("item", {"72", "3"});
    EXPECT_FALSE(isAccepted(send("050100", {{"propID", testedItem}, {"num", 4}})));
    const Value info = send("050104", {{"propID", testedItem}, {"num", 3}})["info"];
    // All 3 were used, so 0 are left before the awards; then come one item 72 and 3 gold. The
    // holdings below show 1, with the award added.
    EXPECT_EQ(info.dump(), "[0,[[2,72,0,1],[1,4,0,3]]]");
    EXPECT_EQ(holdings().propNumber(testedItem), 1);
}

TEST_F(GardenWorld, ItemsFallOnOwnedServantsAndTheirUsesAddUp)
{
    constexpr int fruitForChosen = 5;
    constexpr int fruitForAny = 17;
    constexpr int summons = 201;
    enterAs("newcomer");
    for (const int propID : {fruitForChosen, fruitForAny, summons})
        server->control("item", {std::to_string(propID), "50"});
    const auto use = [&](int propID, int count, int attach) {
        return send("050104", {{"propID", propID}, {"num", count}, {"attach", attach}});
    };
    // Of 50 fruits 47 are left, and servant 2 has one entry standing for all 3 uses.
    EXPECT_EQ(use(fruitForChosen, 3, 2)["info"].dump(), "[47,[[[3,2,1,3],3]]]");
    EXPECT_FALSE(isAccepted(use(fruitForChosen, 1, 79)));

    // With no servant chosen, the 50 uses spread over several servants. Each share names its
    // servant in the second place of its award and its number of uses after it, and the uses must
    // add up to 50.
    const Value shares = use(fruitForAny, 50, 0)["info"].at(2);
    EXPECT_GT(shares.size(), 1);
    Amount uses = 0;
    for (const Value& share : shares.items()) {
        EXPECT_TRUE(holdings().servants.contains(share.at(1).at(2).int32()));
        uses += share.at(2).integer();
    }
    EXPECT_EQ(uses, 50);

    EXPECT_TRUE(isAccepted(use(summons, 1, 0)));
    // Refused although 49 are left, so it is not the supply that stops a second use.
    EXPECT_FALSE(isAccepted(use(summons, 1, 0)));
}

TEST_F(GardenWorld, SetReachesAnyFieldOfTheRoleAndNoOther)
{
    enterAs("newcomer");
    send("tend");
    server->control("set", {"servants.1.lv", "40"});
    // The path goes through the names of the type and its field, so renaming Garden or visits must
    // change it here. The tend before it has left visits at 1.
    server->control("set", {"states.worldTest.Garden.visits", "9"});
    EXPECT_EQ(holdings().servants.at(1).lv, 40);
    EXPECT_EQ(send("look")["own"]["visits"], 9);
    // A misspelt field and an unknown command must throw, so that a typing error does not pass for
    // a change.
    EXPECT_ANY_THROW(server->control("set", {"glod", "1"}));
    EXPECT_ANY_THROW(server->control("sett"));
}

TEST_F(GardenWorld, SimulatedPlayersHaveCardsAndServants)
{
    enterAs("newcomer");
    const Value card = send("0005_CT", {{"userID", 200'001}, {"areaType", 2}})["info"];
    EXPECT_GT(card.at(5).integer(), 0);
    EXPECT_GT(send("0030_CT", {{"userID", 200'001}, {"servantID", 1}})["info"].at(9).int32(), 1);
}

class ReadyRoles : public ServerFixture {};

TEST_F(ReadyRoles, AVeteranIsReadiedForEveryNewAccount)
{
    // A lady's veteran is the same but for her figure.
    for (const bool isLady : {false, true}) {
        SCOPED_TRACE(isLady ? "a lady" : "a lord");
        // The old server goes first, so the lady's round starts without the accounts and roles of
        // the lord's.
        server.reset();
        start();
        server->control("prepare", isLady ? std::vector<std::string>{"veteran", "lady", "every"}
                                          : std::vector<std::string>{"veteran", "every"});
        // Five accounts in turn show that the veteran is made ready for each newcomer, not handed
        // out once.
        for (const std::string account : {"first", "second", "third", "fourth", "fifth"}) {
            signIn(account);
            ASSERT_TRUE(isAccepted(send("010100"))) << account;
            ASSERT_TRUE(isAccepted(logIn())) << account;
            EXPECT_EQ(holdings().vipLV, 6) << account;
            // Figures numbered above 1000 are ladies.
            EXPECT_EQ(holdings().figureID > 1000, isLady) << account;
            EXPECT_EQ(send("180300")["member"].size(), 6)
                << account << ": a deputy, a privileged member and three plain ones";
        }
        EXPECT_EQ(server->failures(), std::vector<std::string>());
    }
}

} // namespace
} // namespace server
