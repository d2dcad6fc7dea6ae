/*
 * Checks the colour of a tomb ranking line: the place decides it within one server, the line's
 * owner and server across servers.
 */
#include "gamelib/tomb/tombRanking.hpp"

#include "support/modelFixture.hpp"
#include "ui/gColor.hpp"

namespace {

using TombRankingTest = ModelFixture;

TEST_F(TombRankingTest, OneServerColoursThePlacesAndAcrossServersOnlyTheServerMarksTheOwnLines)
{
    const eventPanels::BoardLine anyone{.player = {.userID = 9}};
    const std::pair<int, Color> places[] = {
        {1, gColor::red}, {2, gColor::deepYellow}, {3, gColor::green}, {4, gColor::lightWhite}};
    for (const auto& [place, color] : places)
        EXPECT_EQ(tomb::lineColor(tomb::localTomb, place, anyone), color) << place;

    // The user is 9 on server 3. The first line shares only the server and is blue, the second
    // shares only the id and is not; place 1, red in the local ranking, has no say here.
    userModel().userID = 9;
    userModel().myArea = 3;
    const std::pair<eventPanels::PlayerKey, Color> lines[] = {
        {{.userID = 4, .server = 3}, gColor::blue},
        // The player's own user id on another server is another player.
        {{.userID = 9, .server = 5}, gColor::warning}};
    for (const auto& [player, color] : lines)
        EXPECT_EQ(tomb::lineColor(tomb::crossTomb, 1, {.player = player}), color) << player.server;
}

} // namespace
