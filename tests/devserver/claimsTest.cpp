/*
 * Checks that rewards are refused until earned and then paid once, and walks the main quests to
 * their end. Progress is made with control commands, so no real play is needed.
 */
#include "support/serverFixture.hpp"

class Claims : public ServerFixture {
protected:
    /// Refused before `earn`, then accepted once.
    void expectGivenOnce(const std::string& cmd, const Value& fields, const std::function<void()>& earn)
    {
        EXPECT_FALSE(isAccepted(send(cmd, fields))) << cmd;
        earn();
        EXPECT_TRUE(isAccepted(send(cmd, fields))) << cmd;
        EXPECT_FALSE(isAccepted(send(cmd, fields))) << cmd;
    }
};

TEST_F(Claims, EachRewardIsGivenOnceAndOnlyWhenEarned)
{
    enterAs("newcomer");
    // The returned function runs after this call has ended, so it keeps its own copy of the deed.
    const auto countDeed = [this](std::string deed) { return [=, this] { server->control("deed", {deed, "3"}); }; };
    expectGivenOnce("070101", {{"missionID", 2}}, countDeed("collectCoins"));
    expectGivenOnce("070200", Value::record(), countDeed("collectFood"));
    // The goal is reached by claiming missions, so the deed alone is not enough: two more are
    // claimed after it.
    expectGivenOnce("070102", {{"goal", 30}}, [&] {
        countDeed("handleAffair")();
        send("070101", {{"missionID", 3}});
        send("070101", {{"missionID", 5}});
    });
    expectGivenOnce("080101", {{"mailID", 2}}, [this] { server->control("mail", {"Тема", "Текст"}); });
    expectGivenOnce("030400", Value::record(), [this] { server->control("set", {"exp", "30"}); });
}

TEST_F(Claims, EveryMainQuestHasItsWordsAndAReward)
{
    enterAs("newcomer");
    int number = 0;
    for (;;) {
        server->control("quest", {std::to_string(++number)});
        const Value quest = send("030100")["mission"];
        ASSERT_TRUE(quest.isList()) << number;
        if (quest.at(1) == 1)
            break;
        // A brace left in the text would be a placeholder that nothing filled.
        EXPECT_EQ(quest.at(9).text().find('{'), std::string::npos) << number;
        EXPECT_FALSE(awardsFrom(quest.at(7)).empty()) << number;
    }
    // Keeps an early end of the list from passing as success.
    EXPECT_GT(number, 100);
}
