/*
 * Tables reach ServerData from three sources: the cached copy, the server's fresh answer and the
 * client's built-in files. The tests load them in different mixes and read typed rows back,
 * checking which source wins, which tables a load set takes in, and that rows and texts already
 * handed out survive a later load.
 */
#include "data/serverData.hpp"

#include "data/clientData.hpp"
#include "engine/platform/resources.hpp"
#include "rules/tables/rows/mapRow.hpp"
#include "rules/tables/rows/servantLVRow.hpp"
#include "rules/tables/rows/servantPropRow.hpp"
#include "rules/tables/tableCatalog.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

class ServerDataTest : public testing::Test {
protected:
    /// A cache in which the first servant level costs `price`.
    static Value cacheWithPrice(Amount price)
    {
        // An entry is keyed by table id and holds the id, a version and the rows. The row gives
        // only its first two columns, the level and the price.
        return {{"9004", Value::list("9004", "v1", Value::list(Value::list(1, price)))}};
    }

    Resources files{filelib::installFolder() / "resources"};
    ClientData client;
    ServerData server;
};

TEST_F(ServerDataTest, TheServersOwnTableWinsAndATakenTableOutlivesTheNextLoad)
{
    EXPECT_FALSE(server.has("servantLV"));
    // The cache comes first and the server's tables second, so 20 beats 10. The next load brings
    // no server table and the cached 10 shows again, while the table taken earlier must still read
    // 20.
    server.loadAllConfig(cacheWithPrice(10), cacheWithPrice(20));
    const auto taken = server.table<ServantLVRow>();
    server.loadAllConfig(cacheWithPrice(10), {});
    EXPECT_EQ(taken.at(1).exp, 20);
    EXPECT_EQ(server.table<ServantLVRow>().at(1).exp, 10);
    EXPECT_FALSE(server.has("office"));
    EXPECT_EQ(server.tables().row<ServantPropRow>(9).formatNum, 5);
}

TEST_F(ServerDataTest, ANewRoleLoadsOnlyItsSetAndThatHoldsWhatLoginReads)
{
    Value cache;
    // Each catalogued table gets an entry, if an empty one, so a table that has() denies after the
    // load was left out by the load set and not by the cache.
    for (const auto& [id, name] : client.catalog()->namesById())
        cache.set(id, Value::list(id, "v1", Value::list()));
    ASSERT_EQ(cache.size(), 137);
    server.loadAllConfig(cache, {}, LoadSet::newPlayer);
    EXPECT_EQ(std::ranges::count_if(client.catalog()->namesById(),
                                    [&](const auto& table) { return server.has(table.second); }),
              72);
    for (const char* name :
         {"servantSkill", "servantHaloBase", "servantChat", "skinBaseConfig", "academyLv", "countryConfig",
          "newMultiSkin", "allpowerful", "welfareConfig", "shareBasicConfig", "activeTime"})
        EXPECT_TRUE(server.has(name)) << name;
}

TEST_F(ServerDataTest, ARowsTextsOutliveTheLoadThatTheyCameFrom)
{
    const auto load = [&](std::string_view name) {
        // The JSON text lives only inside this lambda, so a row that merely pointed into it would
        // dangle once load returns. The names are long so that they do not fit a string's inline
        // buffer.
        const auto text =
            fmt::format(R"({{"9006": ["9006", "", [[1, "{}", 2, 1, "Злодей с долгим именем", "", "", 3]]]}})", name);
        server.loadAllConfig(Value::parse(text).value(), {});
    };
    load("Глава длиннее короткого текста");
    const MapRow kept = server.table<MapRow>().at(1);
    const SharedText name = server.table<MapRow>().at(1).name;
    load("Другая глава");
    EXPECT_EQ(name, "Глава длиннее короткого текста");
    EXPECT_EQ(kept.bossName, "Злодей с долгим именем");
    EXPECT_EQ(server.table<MapRow>().at(1).name, "Другая глава");
}

TEST_F(ServerDataTest, TheRunningBuiltInTableReplacesACachedCopy)
{
    Value cache{{"9006", Value::list("9006", "", Value::list())}};
    // The new first row goes to the client's table, not to the cache, so finding it after the load
    // shows that the built-in rows were used. Row 200 must still be there, as only row 1 is
    // overwritten.
    client.overwriteRows("map", Value::list(Value::list(1, "Новая глава", 2, 1, "Злодей", "", "", 3)));
    server.putBuiltInTables(cache);
    server.loadAllConfig(cache, {});
    EXPECT_EQ(cache["9006"].at(2), Value(""));
    EXPECT_EQ(server.table<MapRow>().at(1).name, "Новая глава");
    EXPECT_EQ(server.table<MapRow>().at(1).imageID, 3);
    EXPECT_EQ(server.table<MapRow>().at(200).mapID, 200);
    EXPECT_TRUE(server.isBuiltIn("9006"));
    EXPECT_FALSE(server.isBuiltIn("9001"));
}

} // namespace
