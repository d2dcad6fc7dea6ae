/*
 * Checks when the game's features open. A test writes fields of the player's record, asks the
 * gates about a feature, and compares the answer just short of the threshold with the answer at
 * it. The prison takes its threshold from the map table, so its test adopts a small table first.
 * The last test holds the gates' titles against the names in the unlock table.
 */
#include "gamelib/gates/gates.hpp"

#include "rules/tables/rows/sceneUnlockRow.hpp"
#include "rules/unlocks.hpp"
#include "support/modelFixture.hpp"

namespace {

using GatesTest = ModelFixture;

TEST_F(GatesTest, OpenExactlyAtTheirThresholds)
{
    PlayerRecord& record = UserModel::instance();
    record.battlefieldOfficeLv = 4;
    const auto office = [&](int level) { record.officeLV = level; };
    const auto chapter = [&](int mapID) { record.map.mapID = mapID; };
    // Naming an id adds a default entry, so the count only grows: the loop below has to ask for
    // one less than the threshold first, 14 and then 15.
    const auto servants = [&](int count) {
        for (int id = 1; id <= count; ++id)
            record.servants[id];
    };
    // The exiled wife must count exactly once. Left out, 15 wives would make 14 and the gate would
    // stay shut; added on top, 14 would make 15 and open it early.
    const auto wivesWithOneExiled = [&](int count) {
        for (int id = 1; id <= count; ++id)
            record.wives[id];
        record.exileWifes = {1};
    };
    // The expedition's threshold is one more than its constant because mapID is the chapter being
    // played: with N chapters passed it stands at N + 1.
    const struct {
        Gate gate;
        Callback<int> reach;
        int threshold;
    } cases[] = {{Gate::wives, office, unlock::wivesOffice},
                 {Gate::academy, office, unlock::academyOffice},
                 {Gate::trade, office, unlock::tradeOffice},
                 {Gate::alliance, office, 6},
                 {Gate::capital, office, 4},
                 {Gate::expedition, chapter, unlock::expeditionChapters + 1},
                 {Gate::tribunal, servants, 15},
                 {Gate::laundry, wivesWithOneExiled, 15}};
    for (const auto& [gate, reach, threshold] : cases) {
        SCOPED_TRACE(gates::factsOf(gate).hotspot);
        reach(threshold - 1);
        EXPECT_FALSE(gates::getIsOpen(gate));
        reach(threshold);
        EXPECT_TRUE(gates::getIsOpen(gate));
    }
    // Relies on the 15 wives left by the last case: the laundry is open by count, yet unavailable
    // until its own switch is on.
    EXPECT_FALSE(gates::isAvailable(Gate::laundry));
    record.isOpenHuanYiFang = true;
    EXPECT_TRUE(gates::isAvailable(Gate::laundry));
}

TEST_F(GatesTest, ThePrisonOpensOnceAChapterWithAPrisonerIsPassed)
{
    // The last column holds the prisoner: 0 in chapter 1, 7 in chapter 2. Chapter 2 is passed once
    // mapID reaches 3.
    serverData().adopt(sampleTables({{"map", json(R"([[1, "Село", 1, 1, "", "", "", 1, "", 1, 0, 0],
                                                      [2, "Город", 1, 1, "", "", "", 1, "", 1, 0, 7]])")}}));
    userModel().edit([](PlayerRecord& record) { record.map.mapID = 2; });
    EXPECT_FALSE(gates::getIsOpen(Gate::prison));
    EXPECT_EQ(gates::lockText(Gate::prison), "Условие открытия: пройти главу 2 кампании «Город»");
    userModel().edit([](PlayerRecord& record) { record.map.mapID = 3; });
    EXPECT_TRUE(gates::getIsOpen(Gate::prison));
}

// The notice of an opening and the prompt at the feature's gate name it as its unlock panel does.
TEST_F(GatesTest, AnOpeningNoticeNamesTheFeatureAsItsPanelDoes)
{
    for (const SceneUnlockRow& row : clientData().table<SceneUnlockRow>())
        EXPECT_EQ(gates::factsOf(static_cast<Gate>(row.id)).title, std::string_view(row.name)) << row.id;
}

} // namespace
