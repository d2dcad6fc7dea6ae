// The levels at which a feature or a quick action opens: the server refuses it one below and serves it there, and the
// client offers it from the same level.
#include "rules/unlocks.hpp"
#include "model/player.hpp"
#include "rules/courtship.hpp"
#include "rules/tables/rows/mapRow.hpp"
#include "rules/tables/servedTables.hpp"
#include "rules/tables/tableSet.hpp"
#include "support/serverFixture.hpp"

#include <functional>

namespace {

using UnlocksTest = ServerFixture;

/// The chapter reached once the campaign has brought so many prisoners.
int chapterWithPrisoners(int prisoners)
{
    for (const MapRow& map : loadServedTables()->table<MapRow>())
        if (map.prisonerID != 0 && --prisoners == 0)
            return map.mapID + 1;
    throw std::logic_error("the campaign has too few prisoners");
}

TEST_F(UnlocksTest, BothSidesOpenEachFeatureAndQuickActionAtTheSameLevel)
{
    using player::Limit;
    constexpr int bouquet = courtship::grandRewardProps[0];
    const auto setField = [this](std::string field) {
        return [this, field](int level) { server->control("set", {field, std::to_string(level)}); };
    };
    const auto office = setField("officeLV");
    const auto vip = setField("vipLV");
    const auto vipWithBouquets = [&](int level) {
        vip(level);
        server->control("item", {std::to_string(bouquet), "10"});
    };
    const auto collegeSeats = [this](int seats) {
        Value all = Value::list();
        for (int seat = 0; seat < seats; ++seat)
            all.push(Value{{"occupantID", 0}, {"endsAt", 0}});
        server->control("set", {"states.college.College.seats.all", all.dump()});
    };
    const auto chaptersPassed = [&](int chapters) { setField("map.mapID")(chapters + 1); };
    const auto prisoners = [&](int count) { setField("map.mapID")(chapterWithPrisoners(count)); };

    const Value none = Value::record();
    // clang-format off
    const struct {
        int level;
        std::function<void(int)> reach;
        std::optional<Limit> offered;
        std::string cmd;
        Value fields;
        std::string_view refusal;
    } cases[] = {
        {unlock::oneKeyCollectionOffice, office, Limit::oneKeyProducing, "030202", none, "Автосбор ещё не открыт"},
        {unlock::academyOffice, office, {}, "210104", none, "Академия Ханьлинь пока закрыта"},
        {unlock::tradeOffice, office, {}, "100400", none, "Эта возможность ещё не открыта"},
        {unlock::expeditionChapters, chaptersPassed, {}, "100300", none, "Эта возможность ещё не открыта"},
        {unlock::quickOutingVip, vip, Limit::oneKeyFind, "160104", {{"autoType", 0}, {"autoLuck", 80}},
         "Быстрая прогулка ещё не открыта"},
        {unlock::quickDatesVip, vip, Limit::oneKeyWife, "060106", none, "Недостаточный уровень VIP"},
        {unlock::giftBatchVip, vipWithBouquets, {}, "060102", {{"wifeID", 1}, {"propID", bouquet}, {"oneClick", 1}},
         "Недостаточный уровень VIP"},
        {unlock::oneKeyTrainingSeats, setField("childSeat"), Limit::oneKeyChild, "150106", none,
         "Быстрое развитие ещё не открыто"},
        {unlock::autoStudySeats, collegeSeats, Limit::autoStudy, "040205", {{"servantList", "1"}},
         "Автообучение ещё не открыто"},
        {unlock::instantPrisoners, prisoners, Limit::oneKeyPrisoner, "100202", {{"prisonerID", 1}},
         "Мгновенное перевоспитание ещё не открыто"},
    };
    // clang-format on
    for (const auto& [level, reach, offered, cmd, fields, refusal] : cases) {
        SCOPED_TRACE(cmd);
        enterAs("veteran");
        reach(level - 1);
        EXPECT_EQ(send(cmd, fields)["msg"].textOr(), refusal);
        reach(level);
        const Value answer = send(cmd, fields);
        EXPECT_TRUE(isAccepted(answer)) << answer["msg"].textOr();
        if (offered) {
            EXPECT_FALSE(player::checkLimit(*offered, level - 1));
            EXPECT_TRUE(player::checkLimit(*offered, level));
        }
    }
}

// A new player is offered no event that his office keeps him out of: the login leaves its switch off until the office
// that it names for the events of one server, and the server refuses him their play until then.
TEST_F(UnlocksTest, TheEventsOfOneServerOpenAtTheOfficeThatTheLoginNamesForThem)
{
    // Positions of `keys`, and of the offices in `lock`.
    constexpr int tomb = 49, horseRace = 56, war = 77;
    constexpr int huntOffice = 1, raceOffice = 4;
    const auto refusalOf = [this](const std::string& cmd) { return send(cmd)["msg"].textOr(); };
    Value login = enterAs("newcomer");
    const int officeLV = login["lock"].at(4).at(huntOffice).int32();
    ASSERT_GT(officeLV, login["base"].at(5).int32());
    EXPECT_EQ(login["lock"].at(4).at(raceOffice), officeLV);
    EXPECT_EQ(login["keys"].at(tomb), 0);
    EXPECT_EQ(login["keys"].at(horseRace), 0);
    EXPECT_EQ(refusalOf("091600"), "Вы не участвуете в событии");
    EXPECT_EQ(refusalOf("091800"), "Вы не участвуете в событии");

    server->control("set", {"officeLV", std::to_string(officeLV)});
    login = logIn();
    EXPECT_EQ(login["keys"].at(tomb), 1);
    EXPECT_EQ(login["keys"].at(horseRace), 1);
    // The contests of alliances wait for the office that opens alliances.
    EXPECT_EQ(login["keys"].at(war), 0);
    EXPECT_TRUE(isAccepted(send("091800")));
    EXPECT_TRUE(isAccepted(send("091600")));
}

} // namespace
