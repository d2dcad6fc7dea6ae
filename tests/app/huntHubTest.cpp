#include "app/playFixture.hpp"
#include "engine/display/stage.hpp"
#include "ui/animations.hpp"

#include <array>
#include <string_view>

namespace {

/// The boss's plate, wherever it is in its bob, leaves the boss's hat and face in view, on each server's hunt and on
/// the hunt across servers.
class HuntHubTest : public PlayFixture, public testing::WithParamInterface<std::string_view> {};

TEST_P(HuntHubTest, TheBossPlateStandsAboveTheBoss)
{
    play(std::string(GetParam()));
    const auto plate = stage().root()->find("searchHub/bossInfo");
    const auto boss = stage().root()->find("searchHub/bossFigure");
    ASSERT_TRUE(plate && boss);
    // Wherever the bob stands now, its lowest is at most twice its reach below.
    EXPECT_LE(plate->contentBounds().bottom + 2 * animations::upDownReach, boss->contentBounds().top);
}

constexpr std::array hubs{
    std::string_view{"start veteran\ntap #enemyHunt\ntap #go\n"},
    std::string_view{"start veteran\nserver crossHuntMeet 8\ntap #crossEnemyHunt\ntap #go\ntap #foundEnemy/retreat\n"},
};

INSTANTIATE_TEST_SUITE_P(Hunts, HuntHubTest, testing::ValuesIn(hubs));

} // namespace
