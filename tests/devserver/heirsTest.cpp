#include "rules/heirRules.hpp"
#include "rules/production.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "rules/tables/servedTables.hpp"
#include "rules/tables/tableSet.hpp"
#include "support/serverFixture.hpp"

namespace {

using HeirsServer = ServerFixture;

/// The client counts an heir's vitality from the last pair it was told. Whenever the server looked at the heir in
/// between without telling a new pair (here for a new name), it must grant as many trainings as that count, also once a
/// VIP rise lifts the cap: from a pair told at full, and from one told short of it that filled up before the server
/// looked.
TEST_F(HeirsServer, GrantAsManyTrainingsAsTheClientCountsFromThePairItWasTold)
{
    const Tables tables = loadServedTables();
    for (const int trainedFirst : {0, 1}) {
        SCOPED_TRACE(trainedFirst ? "told short of full" : "told at full");
        server.reset();
        enterAs("veteran");
        int lower = holdings().vipLV;
        while (tables->row<VipRow>(lower + 1).vitality == tables->row<VipRow>(lower).vitality)
            ++lower;
        const int cap = tables->row<VipRow>(lower).vitality;
        server->control("set", {"vipLV", std::to_string(lower)});
        server->moveClock(vitalityCoolTime * 10);
        const Value heirs = send("150100")["child"];
        const auto& rows = heirs.items();
        const auto pupil = std::ranges::find_if(rows, [](const Value& row) {
            return !row.at(2).text().empty() && row.at(17).integer() == 0 &&
                   row.at(7).integer() + 6 < row.at(6).integer() * 10;
        });
        ASSERT_NE(pupil, rows.end());
        const int heir = pupil->at(1).int32();
        if (trainedFirst)
            ASSERT_TRUE(isAccepted(send("150102", {{"childID", heir}})));
        const Value told = send("150100")["child"].at(static_cast<int>(pupil - rows.begin()) + 1);
        const Points pair{told.at(15).int32(), told.at(16).integer()};
        ASSERT_EQ(pair.count, cap - trainedFirst);

        server->moveClock(vitalityCoolTime * 2 + 600);
        ASSERT_TRUE(isAccepted(send("150101", {{"childID", heir}, {"nickName", "Лань"}})));
        server->control("set", {"vipLV", std::to_string(lower + 1)});
        const int counted =
            calPoint(pair, tables->row<VipRow>(lower + 1).vitality, vitalityCoolTime, server->now()).count;
        ASSERT_EQ(counted, tables->row<VipRow>(lower + 1).vitality);

        for (int training = 0; training < counted; ++training)
            EXPECT_TRUE(isAccepted(send("150102", {{"childID", heir}}))) << "training " << training + 1;
        EXPECT_FALSE(isAccepted(send("150102", {{"childID", heir}})));
    }
}

/// `births` given before any role has come, as on the command line, holds for the role that comes later: the first
/// romance brings an heir, or none of several does.
TEST_F(HeirsServer, BirthsSetBeforeAnyRoleHoldForTheRoleThatComes)
{
    for (const bool isOn : {true, false}) {
        SCOPED_TRACE(isOn ? "births" : "births off");
        server.reset();
        start();
        server->control("births", isOn ? std::vector<std::string>{} : std::vector<std::string>{"off"});
        enterAs("veteran");
        int born = 0;
        for (int romance = 0; romance < (isOn ? 1 : 8); ++romance) {
            const Value answer = send("060101", {{"wifeID", 1}, {"imageID", 1}});
            ASSERT_TRUE(isAccepted(answer));
            born += static_cast<int>(answer["child"].items().size());
        }
        EXPECT_EQ(born, isOn ? 1 : 0);
    }
}

} // namespace
