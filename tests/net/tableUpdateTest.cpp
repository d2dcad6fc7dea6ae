/*
 * Checks how the cached tables are brought up to the server's versions. A check first compares a
 * total over the cache; if it differs, it asks for the list of versions, downloads the tables that
 * changed and compares again. The `loads` counter shows how often the caller was told that the
 * tables are ready.
 */
#include "net/tableUpdate.hpp"

#include "support/netFixture.hpp"

namespace {

Value listed(const char* id, Value version)
{
    return Value::list(id, version);
}

// Three elements make a table fit for the cache; the two of `listed` only announce a version.
Value entry(const char* id, const char* version)
{
    return Value::list(id, version, Value::list());
}

class TableUpdateTest : public NetFixture {
protected:
    TableUpdateTest() { chooseServer(); }
    void check(const std::string& total, TableCheck mode = TableCheck::login)
    {
        checkConfigTotalVer(total, [this] { ++loads; }, mode);
    }

    int loads = 0;
};

} // namespace

TEST_F(TableUpdateTest, OnlyChangedTablesAreDownloadedAndASecondLoginAsksForNothing)
{
    storage.commonConfig() = {
        {"9001", entry("9001", "a")}, {"9002", entry("9002", "old")}, {"9003", entry("9003", "gone")}};
    // 9002 is in both caches, so its common version counts twice.
    const std::string total = cipher::md5("abbd");
    check(total);
    answer({{"info_Common", Value::list(listed("9001", "a"), listed("9002", "b"), listed("9005", 5))},
            {"info_Area", Value::list(listed("9002", "x"), listed("9004", "d"))}});
    EXPECT_EQ(sent()["action"], Value::list("9002", "9004"));
    // 9004 arrives among the common tables but is stored with the area's, where the list had named
    // it.
    answer({{"info_Common", Value::list(entry("9002", "b"), entry("9004", "d"), entry("9006", "unasked"))},
            {"info_Area", Value::list(entry("9002", "x"))},
            {"ver_a", total}});
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(storage.getAreaConfig(7)["server"], (Value{{"9002", entry("9002", "x")}, {"9004", entry("9004", "d")}}));
    EXPECT_TRUE(tables.has("servantLV"));
    EXPECT_FALSE(tables.has("books"));

    check(total);
    EXPECT_EQ(loads, 2);
    EXPECT_FALSE(network.isBusy());
}

TEST_F(TableUpdateTest, TotalsThatNeverAgreeEndAfterThreeRounds)
{
    for (const TableCheck mode : {TableCheck::background, TableCheck::login}) {
        check("never", mode);
        int requests = 0;
        for (; network.isBusy() && requests < 10; ++requests)
            answer({{"ver_a", "never"}});
        // Three rounds of two requests each, the list and the download. The bound of 10 only keeps
        // the loop finite.
        EXPECT_EQ(requests, 6);
        EXPECT_EQ(dialogs.error.text, mode == TableCheck::login ? "Сбой данных" : "");
    }
    dialogs.scene = routeSceneName;
    dialogs.confirm();
    EXPECT_EQ(dialogs.scene, loginSceneName);
    EXPECT_EQ(loads, 0);
}

TEST_F(TableUpdateTest, ANewRoleFetchesOnlyItsSet)
{
    check("anything", TableCheck::registration);
    answer({{"info_Common", Value::list(listed("9001", "a"), listed("9026", "b"))}});
    // 9026 is listed as well but is not part of a new role's set.
    EXPECT_EQ(sent()["action"], Value::list("9001"));
    answer({{"info_Common", Value::list(entry("9001", "a"))}, {"ver_a", "anything"}});
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(tables.has("office"));
}

TEST_F(TableUpdateTest, AMalformedTableIsNotCached)
{
    check("total");
    answer({{"info_Common", Value::list(listed("9001", "a"), listed("9002", "b"))}});
    // 9002 lacks its third element, and that keeps even the well-formed 9001 out of the cache.
    answer({{"info_Common", Value::list(entry("9001", "a"), listed("9002", "b"))}});
    EXPECT_EQ(dialogs.error.text, "Сбой данных");
    EXPECT_TRUE(storage.commonConfig()["9001"].isAbsent());
}
