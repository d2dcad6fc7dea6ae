/*
 * Checks which typed text the squad search takes for a leader's number, and that a refusal is told
 * in a toast. The fixture reads the toasts off the stage, and the tests move the clock themselves.
 */
#include "scene/active/squadContest/battleRankViewModel.hpp"

#include "engine/text/text.hpp"
#include "support/modelFixture.hpp"

#include <gmock/gmock.h>

namespace squadContest {
namespace {

class SquadSearch : public ModelFixture {
protected:
    /// What the toasts on the stage say, one after another.
    std::string toastText() const
    {
        // Looks two levels down, at the texts directly inside each toast's group.
        std::string shown;
        for (const auto& toast : layers.toasts->childHandles())
            if (const auto group = toast.as<Group>())
                for (const auto& child : group->childHandles())
                    if (const auto text = child.as<Text>())
                        shown += text->text();
        return shown;
    }

    std::shared_ptr<BattleRankViewModel> model = std::make_shared<BattleRankViewModel>();
};

TEST_F(SquadSearch, OnlyAPossibleLeaderNumberIsSearchedForAndAnythingElseIsNoSquad)
{
    // 2147483647 is the greatest int and is accepted; one more no longer fits and is refused like
    // letters are.
    const std::vector<std::pair<std::string, std::optional<int>>> cases{
        {"", std::nullopt},   {"abc", std::nullopt},        {"12a", std::nullopt}, {"0", std::nullopt},
        {"-5", std::nullopt}, {"2147483648", std::nullopt}, {"100006", 100006},    {"2147483647", 2147483647}};
    for (const auto& [typed, expected] : cases) {
        EXPECT_EQ(model->isCheck(typed), expected) << typed;
        EXPECT_EQ(toastText(), expected ? "" : "Такого отряда нет") << typed;
        // Lets the toast run out, or its text would still be found in the next case.
        advance(5000);
    }
}

TEST_F(SquadSearch, ARefusalTakesThePlaceOfTheOneStillShown)
{
    EXPECT_EQ(model->isCheck("abc"), std::nullopt);
    advance(300);
    EXPECT_EQ(model->isCheck("0"), std::nullopt);
    EXPECT_EQ(layers.toasts->numChildren(), 1);
    EXPECT_EQ(toastText(), "Такого отряда нет");
}

} // namespace
} // namespace squadContest
