/*
 * Sends a newcomer on sixty rounds of outings, then compares the wives owned with the served rules
 * table. The check works both ways: each wife whose row promises outings must be won, and no other
 * may join.
 */
#include "rules/tables/rows/wifeRow.hpp"
#include "rules/tables/servedTables.hpp"
#include "rules/tables/tableSet.hpp"
#include "support/serverFixture.hpp"

namespace {

using OutingsServer = ServerFixture;

TEST_F(OutingsServer, OutingsWinEveryWifeWhoseRowPromisesItAndNoOther)
{
    enterAs("newcomer");
    server->control("set", {"vipLV", "12"});
    // Wives owned from the start must not be mistaken for winnings.
    const Holdings before = holdings();
    for (int day = 0; day < 60; ++day) {
        server->control("clock", {"40000"});
        logIn();
        ASSERT_TRUE(isAccepted(send("160104", {{"autoType", 0}, {"autoLuck", 80}})));
    }
    const Holdings after = holdings();
    const Tables tables = loadServedTables();
    for (const WifeRow& wife : tables->table<WifeRow>())
        EXPECT_EQ(after.wives.contains(wife.wifeID),
                  before.wives.contains(wife.wifeID) || wife.unLock == "Прогулки по городу")
            << wife.name;
}

} // namespace
