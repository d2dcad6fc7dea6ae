/*
 * Checks what can be done with servants, their books and outfits, and the wives' favour. Forbidden
 * requests must leave the player's holdings untouched; permitted ones must change the cap or the
 * favour by an exact amount. Control commands supply the coins, experience and items, so that each
 * refusal has the intended cause.
 */
#include "support/serverFixture.hpp"

namespace {

struct Servants : ServerFixture {
    // The base class is built first, so the server fixture is ready for the entry made here.
    Servants() { enterAs("veteran"); }

    bool accepts(const std::string& cmd, Value fields) { return isAccepted(send(cmd, std::move(fields))); }
};

TEST_F(Servants, WhatTheRulesForbidIsRefusedAndCostsNothing)
{
    // Enough coins for one level but not for the ten that the second case asks for.
    server->control("set", {"money", "300000"});
    const struct {
        const char* why;
        std::string cmd;
        Value fields;
    } cases[] = {
        {"not owned", "040101", {{"servantID", 79}}},
        {"coins for one level of ten", "040108", {{"servantID", 1}}},
        {"below the cap", "040104", {{"servantID", 1}}},
        {"another's book", "040103", {{"servantID", 1}, {"bookID", 3}}},
        {"another specialty's item", "040102", {{"servantID", 1}, {"bookID", 13}, {"propID", 1}}},
        {"one star has no scripture", "040107", {{"servantID", 1}, {"bookID", 1}, {"propID", 227}}},
        {"no such skill", "040105", {{"servantID", 1}, {"skillType", 3}}},
        {"another's halo", "040106", {{"servantID", 1}, {"haloID", 6}}},
        {"three heroines of five", "040106", {{"servantID", 30}, {"haloID", 4}}},
        {"an outfit not obtained", "050201", {{"skinID", 1}, {"skinType", 1}, {"goalID", 1}}},
        {"an upgrade before the outfit", "050202", {{"skinIndex", 11}}},
    };
    // One snapshot serves all the cases: as long as each refusal costs nothing, the holdings stay
    // equal to it, and the first one that charges something is named by why.
    const Holdings before = holdings();
    for (const auto& [why, cmd, fields] : cases) {
        EXPECT_FALSE(accepts(cmd, fields)) << why;
        EXPECT_TRUE(holdings() == before) << why;
    }
}

TEST_F(Servants, AnOutfitsLevelsLiftItsBooksCapAndATimedItemCannotUndoThem)
{
    constexpr int specialBook = 43;
    constexpr int titlesCap = 150;
    ASSERT_TRUE(accepts("050203", {{"skinIndex", 11}}));
    ASSERT_TRUE(accepts("050202", {{"skinIndex", 11}}));
    EXPECT_FALSE(accepts("050203", {{"skinIndex", 12}}));

    // Ample experience, so that the level is stopped by the cap and not by a lack of it.
    server->control("set", {"servants.1.bookExp", "1000000"});
    // The cap should be 150 + 5 = 155, and 160 attempts go beyond it. The last ones are expected
    // to fail, so their answers are not checked.
    for (int attempt = 0; attempt < titlesCap + 10; ++attempt)
        send("040103", {{"servantID", 1}, {"bookID", specialBook}});
    EXPECT_EQ(holdings().servants.at(1).findBook(specialBook)->bookLV, titlesCap + 5);
}

TEST_F(Servants, AWifeGainsFavourOnlyFromPermanentItems)
{
    // Two of item 111 are granted because obtaining the outfit and upgrading it each use one.
    server->control("grant", {"8", "111", "0", "2", "8", "112", "0", "1"});
    const Amount favor = holdings().wives.at(1).favor;
    ASSERT_TRUE(accepts("050203", {{"skinIndex", 112}}));
    EXPECT_EQ(holdings().wives.at(1).favor, favor);
    ASSERT_TRUE(accepts("050203", {{"skinIndex", 111}}));
    ASSERT_TRUE(accepts("050202", {{"skinIndex", 111}}));
    // Both uses of the permanent item give 20 favour, 40 together, while the timed one above gave
    // none.
    EXPECT_EQ(holdings().wives.at(1).favor, favor + 2 * 20);
}

} // namespace
