// An event's figure on its screen against what the answers have told of it: a change that the server makes alone waits
// for the screen's own renewal, and a figure still old after that renewal fails.
#include "app/playFixture.hpp"
#include "drive/failure.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/text/text.hpp"

namespace {

class ShownFiguresTest : public PlayFixture {};

TEST_F(ShownFiguresTest, AFigureIsHeldToTheLatestAnswerThatToldIt)
{
    play("start veteran\nclock +130000\ntap #allianceWar\ntap #award\ntap #warAwards/tabs/tabExchange\n"
         "see #warAwards/points \"Монеты лавки: 0\"\n"
         // Nothing has told the client yet: the old figure is what it must show.
         "server warPoints 300\nwait 1000\nsee #warAwards/points \"Монеты лавки: 0\"\n"
         "tap #warAwards/tabs/tabQualifier\ntap #warAwards/tabs/tabExchange\n"
         "see #warAwards/points \"Монеты лавки: 300\"");

    // The same screen, had it drawn the figure of the answer before.
    Text* shown = nullptr;
    forEachShown(*drive::findAll({true, "warAwards/points"}).at(0),
                 [&](DisplayObject& object) { shown = shown ? shown : dynamic_cast<Text*>(&object); });
    ASSERT_TRUE(shown);
    shown->setText("Монеты лавки: 0");
    EXPECT_THAT([&] { game.check(); },
                testing::ThrowsMessage<drive::Failure>(testing::HasSubstr(
                    "#warAwards/points over active.warView reads \"Монеты лавки: 0\" where the server told warPoints "
                    "300")));
}

} // namespace
