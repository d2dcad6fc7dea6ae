/*
 * Follows the states from three positions: a newcomer choosing one to join, a founder ruling his
 * own, and a subject under another's edicts. The commands go through info when they must succeed
 * and through send when a refusal is expected or possible. Waits, arrivals, edicts and their
 * return all hang on the clock, so the order of the wallClock steps is part of each scenario.
 * Lists inside a Value count from 1.
 */
#include "support/serverFixture.hpp"

namespace {

constexpr Seconds hour = 3600;
constexpr int foundingItem = 788;

class States : public ServerFixture {
protected:
    // For commands that must succeed: a refusal fails the test with the server's message, and the
    // info part is returned for the checks.
    Value info(const std::string& cmd, Value fields = Value::record())
    {
        const Value answer = send(cmd, std::move(fields));
        EXPECT_TRUE(isAccepted(answer)) << cmd << ": " << answer["msg"].textOr();
        return answer["info"];
    }
    Value join(int id) { return send("020001_GC", {{"matchID", id}, {"changeID", id}, {"nickName", "Игрок"}}); }
    Amount items(int propID) const
    {
        // The copy keeps the map alive while the iterator found points into it; searching the
        // temporary result of holdings directly would leave the iterator dangling. An item not
        // held counts as 0.
        const auto props = holdings().props;
        const auto found = props.find(propID);
        return found == props.end() ? 0 : found->second.number;
    }
    // The default password is the one the founder must repeat to dissolve the state at the end of
    // his test.
    void found(std::string_view password = "abc123")
    {
        ASSERT_TRUE(isAccepted(send("020000_GC", {{"countryName", "Чу"}, {"pwd", password}, {"declaration", ""}})));
    }
    Amount population() { return info("020002_GC").at(1).at(2).integer(); }
};

TEST_F(States, TheListShowsTheRulersOfOtherServersAndTheJoinRulesHold)
{
    enterAs("newcomer");
    const Value list = send("250100");
    EXPECT_EQ(list["myInfo"].at(1).integer(), 0);
    const Value rows = list["info"].at(2);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.at(1).at(5).integer(), 1);
    EXPECT_EQ(rows.at(4).at(5).integer(), 5);

    EXPECT_FALSE(isAccepted(join(1))); // the office is too low
    server->control("set", {"officeLV", "10"});
    const Value joined = join(1)["info"];
    EXPECT_EQ(joined.at(1).integer(), 1);
    EXPECT_EQ(joined.at(6).integer(), 13);
    EXPECT_EQ(send("250100")["myInfo"].at(1).integer(), 1);

    // The first value tells how the request went: 1 joined, 2 must wait, 3 left that state too
    // recently.
    EXPECT_EQ(join(2)["info"].at(1).integer(), 2); // the wait after a change
    wallClock += 25 * hour;
    EXPECT_EQ(join(2)["info"].at(1).integer(), 1);
    wallClock += 25 * hour;
    // State 1 was left 25 hours ago, which is past the wait between changes but well short of
    // three days.
    const Value back = join(1)["info"];
    EXPECT_EQ(back.at(1).integer(), 3); // not back into the state left within three days
    EXPECT_FALSE(isAccepted(join(4)));  // full
}

TEST_F(States, AFounderRulesIssuesEdictsAndJudgesThoseWhoRefused)
{
    enterAs("veteran");
    const Amount seals = items(foundingItem);
    ASSERT_GT(seals, 0);
    EXPECT_FALSE(isAccepted(send("020000_GC", {{"countryName", "Чу"}, {"pwd", "пароль"}})));
    found();
    // Exactly one item is gone, so the refused attempt before the founding did not use one up.
    EXPECT_EQ(items(foundingItem), seals - 1);
    EXPECT_EQ(population(), 0);
    wallClock += 2 * hour; // every subject has come
    EXPECT_EQ(population(), 6);
    EXPECT_EQ(info("020014_GC").size(), 6);

    info("020011_GC", {{"eventType", 1}, {"num", 20000}, {"eventTxt", ""}});
    info("020011_GC", {{"eventType", 3}, {"num", 50000}, {"eventTxt", ""}});
    EXPECT_FALSE(isAccepted(send("020011_GC", {{"eventType", 2}, {"num", 10000}, {"eventTxt", ""}})));
    // Both issues are spent, which is why the third edict was refused.
    EXPECT_EQ(info("020002_GC").at(1).at(6).at(1).integer(), 0);

    wallClock += hour;
    const Value running = info("020009_GC", {{"eventType", 1}});
    ASSERT_EQ(running.at(1).integer(), 1);
    const auto firstPage = running.at(3);
    ASSERT_GT(firstPage.size(), 0);
    // The times rise strictly, so the time of a page's last row can serve as the starting point of
    // the next page without skipping a row that shares it.
    for (int row = 2; row <= firstPage.size(); ++row)
        EXPECT_GT(firstPage.at(row).at(4).integer(), firstPage.at(row - 1).at(4).integer());
    // Paged on from the last row's time, to a page that brings nothing.
    std::set<Amount> keys;
    // Ends at the first empty page. Inserting a key twice fails, so a row that appears on two
    // pages is caught.
    for (Value page = firstPage; page.size() > 0;) {
        for (const Value& row : page.items())
            EXPECT_TRUE(keys.insert(row.at(1).integer()).second);
        page = info("020009_GC", {{"eventType", 1}, {"lastTime", page.at(page.size()).at(4).integer()}}).at(3);
    }
    // While the edict runs some subjects may not have answered yet, so six is a limit and not the
    // expected count.
    EXPECT_LE(keys.size(), 6U);

    wallClock += 2 * hour;
    const Value report = info("020009_GC", {{"eventType", 1}});
    ASSERT_NE(report.at(1).integer(), 1);
    const Amount paid = report.at(2).integer(), refused = report.at(3).integer();
    // Once the edict is over, each of the six subjects has either paid or refused.
    EXPECT_EQ(paid + refused, 6);
    ASSERT_GT(refused, 0);
    EXPECT_EQ(report.at(4).integer(), paid * 100);
    const Amount coins = info("020009_GC", {{"eventType", 3}}).at(4).integer();
    const Amount wealth = info("020002_GC").at(1).at(4).integer();
    // Each payer of the first edict brings 100. With 4 payers and 2 refusals the wealth is 500 +
    // 400 plus what the third edict type brought.
    EXPECT_EQ(wealth, 500 + paid * 100 + coins);

    const Value judged = info("020010_GC", {{"eventType", 1}, {"handleType", 3}});
    // The judgement removes those who refused: 2 refusals leave 4 subjects. A second judgement of
    // the same edict is refused.
    EXPECT_EQ(judged.at(1).integer(), 6 - refused);
    EXPECT_FALSE(isAccepted(send("020010_GC", {{"eventType", 1}, {"handleType", 3}})));

    const Value raised = info("020007_GC", {{"welfareType", 4}});
    // The wealth before the raise is the one computed above, and this welfare costs 800 of it.
    EXPECT_EQ(raised.at(1).integer(), wealth - 800);
    EXPECT_EQ(raised.at(2).at(2).integer(), 1);
    EXPECT_FALSE(isAccepted(send("020007_GC", {{"welfareType", 1}}))); // short of wealth

    wallClock += 10 * hour; // twelve hours after the last issue, one edict has come back
    info("020011_GC", {{"eventType", 2}, {"num", 10000}, {"eventTxt", "Нужны солдаты"}});
    EXPECT_FALSE(isAccepted(send("020011_GC", {{"eventType", 4}, {"num", 20}, {"eventTxt", ""}})));

    EXPECT_FALSE(isAccepted(send("020008_GC", {{"pwd", "wrong"}})));
    info("020008_GC", {{"pwd", "abc123"}});
    EXPECT_EQ(send("250100")["myInfo"].at(1).integer(), 0);
}

TEST_F(States, ASubjectObeysRefusesAndFindsAnEdictGone)
{
    enterAs("veteran");
    // The player is placed in state 2 and its edicts are issued by control commands, so no second
    // player is needed as ruler.
    server->control("stateJoin", {"2"});
    server->control("stateEdict", {"1", "20000", "600", "Везите зерно"});
    server->control("stateEdict", {"3", "50000", "600"});
    const Value polled = info("250101", {{"countryID", 2}});
    EXPECT_EQ(polled.at(1).at(1).integer(), 1);
    EXPECT_EQ(polled.at(2).at(3).text(), "Северная Сун");
    ASSERT_EQ(polled.at(3).size(), 2);

    const Amount food = holdings().food;
    // A handleType of 1 obeys the edict and pays the 20000 food at once; 2, used below, refuses
    // it.
    const Value paid = info("020012_GC", {{"eventType", 1}, {"handleType", 1}});
    EXPECT_EQ(holdings().food, food - 20000);
    EXPECT_EQ(paid.at(1).integer(), food - 20000);
    // An edict can be answered once; a second answer gets -7 and takes no more food.
    EXPECT_EQ(send("020012_GC", {{"eventType", 1}, {"handleType", 1}})["stat"].integer(), -7);
    info("020012_GC", {{"eventType", 3}, {"handleType", 2}});
    // Both edicts have been answered, one by paying and one by refusing, so neither is offered any
    // more.
    EXPECT_EQ(info("250101", {{"countryID", 2}}).at(3).size(), 0);

    server->control("stateExile", {});
    EXPECT_EQ(info("250101", {{"countryID", 2}}).at(1).at(1).integer(), 3);
    // The reason and the state's name are read from one answer, because the next request no longer
    // carries the news.
    const Value own = send("250100")["myInfo"];
    EXPECT_EQ(own.at(2).integer(), 3);
    EXPECT_EQ(own.at(6).text(), "Северная Сун");
    EXPECT_EQ(send("250100")["myInfo"].at(3).integer(), 0); // told once
}

} // namespace
