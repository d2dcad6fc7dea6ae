/*
 * Maps a fixture server's login answer into fresh client objects and compares the result with the
 * holdings and player attributes that the server side computes for the same veteran.
 */
#include "model/loginMapping.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "support/holdingsTold.hpp"
#include "support/modelFixture.hpp"
#include "support/serverFixture.hpp"

namespace {

using LoginAgreement = ServerFixture;

TEST_F(LoginAgreement, TheClientReadsTheVeteranAsTheServerHoldsHim)
{
    const Value answer = enterAs("veteran");

    HeadlessMachine machine;
    const HeadlessHost host(developmentSettings(), machine);
    const NativeBridge bridge;
    StorageData storage;
    RuntimeData runtime;
    const ClientData client;
    ServerData tables;
    UserModel user;
    tables.adopt(loadServedTables());
    // Mapping takes off a worn outfit whose expiry has passed by the clock, so the client takes
    // over the server's time first.
    timelib::setCurTime(server->now());
    roleDataMapping(answer);

    const Holdings served = holdings();
    EXPECT_EQ(holdingsTold(user).dump(), holdingsTold(served).dump());
    EXPECT_EQ(player::getAttrs().values, ServantStats(tables.tables(), served).getPlayerAttrs().values);
    EXPECT_GT(player::getInfluence(), 0);
}

} // namespace
