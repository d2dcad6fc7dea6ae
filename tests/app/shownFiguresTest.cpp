// An event's figure on its screen against what the answers have told of it: a change that the server makes alone waits
// for the screen's own renewal, and a figure still old after that renewal fails. A figure of the player's record
// against the record, once a window over its screen has changed it.
#include "app/playFixture.hpp"
#include "drive/failure.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/text/text.hpp"
#include "engine/time/scheduler.hpp"

namespace {

class ShownFiguresTest : public PlayFixture {
protected:
    /// The first text drawn under the control, as its screen last wrote it.
    static Text& textOf(const std::string& control)
    {
        Text* shown = nullptr;
        forEachShown(*drive::findAll({true, control}).at(0),
                     [&](DisplayObject& object) { shown = shown ? shown : dynamic_cast<Text*>(&object); });
        if (!shown)
            throw std::runtime_error(control + " draws no text");
        return *shown;
    }
};

TEST_F(ShownFiguresTest, AFigureIsHeldToTheLatestAnswerThatToldIt)
{
    play("start veteran\nclock +130000\ntap #allianceWar\ntap #award\ntap #warAwards/tabs/tabExchange\n"
         "see #warAwards/points \"Монеты лавки: 0\"\n"
         // Nothing has told the client yet: the old figure is what it must show.
         "server warPoints 300\nwait 1000\nsee #warAwards/points \"Монеты лавки: 0\"\n"
         "tap #warAwards/tabs/tabQualifier\ntap #warAwards/tabs/tabExchange\n"
         "see #warAwards/points \"Монеты лавки: 300\"");

    // The same screen, had it drawn the figure of the answer before.
    textOf("warAwards/points").setText("Монеты лавки: 0");
    EXPECT_THAT([&] { game.check(); },
                testing::ThrowsMessage<drive::Failure>(testing::HasSubstr(
                    "#warAwards/points over active.warView reads \"Монеты лавки: 0\" where the server told warPoints "
                    "300")));
}

// The tournament's hall renews itself at midnight while it stays open, and the servers' totals grow by the hour: a hall
// that kept the day before's total past its renewal fails, though no answer has told it otherwise.
TEST_F(ShownFiguresTest, AFigureStillOldAfterItsScreensOwnRenewalFails)
{
    play("start veteran\ntap #crossRankEvents\ntap #event203/enter\nsent 050100_RC isPlayer 1\nback\ntap #allServers\n"
         "see #serverRanking/own \"Прирост: 931\"\nclock +86400\nwait 2000\nsent 050100_RC\nunseen #serverRanking\n"
         "tap #allServers\nsee #serverRanking/own \"Прирост: 1323\"");
    game.check();

    // The same hall, had it missed its timers: a day on, it shows what its last answer told.
    scheduler().clear();
    game.host().jump(86400 * 1000);
    game.advance(2000);
    EXPECT_THAT([&] { game.check(); },
                testing::ThrowsMessage<drive::Failure>(testing::HasSubstr(
                    "Прирост: 1323\" where its renewal at midnight at 07.03.2024 00:00:00 should have told "
                    "crossRankServerScore 1570")));
}

// The war's rank list shows the wins of the list that its answer brought and renews on nothing: a round fought while it
// stands open, and an answer of another request after it, leave it right with its old figure.
TEST_F(ShownFiguresTest, AFigureIsToldOnlyByTheAnswersThatCarryIt)
{
    play("start veteran\nclock +90000\ntap #allianceWar\nsent 010000_GC\ntap #award\ntap #warAwards/tabs/tabQualifier\n"
         "tap #warAwards/bar/ranking\nsee #warRanking/own4 \"Текущее количество побед: 1\"\nclock +14400\n"
         "tap #warRanking/ranking/rank2\nsent 010016_GC\ntap #allianceRecord/close\n"
         "see #warRanking/own4 \"Текущее количество побед: 1\"");
    game.check();
    play("open home.homeView\ntap #allianceWar\nsent 010004_GC\ntap #award\n"
         "tap #warAwards/tabs/tabQualifier\ntap #warAwards/bar/ranking\nsee #warRanking/own4 \"Текущее количество "
         "побед: 2\"");
}

// The pre-fight view draws the player's points from the duel's answers, and again from the standings that the hall
// beneath renews at the next round: the round's points are what it must show then, not the last round's.
TEST_F(ShownFiguresTest, AViewIsToldByTheStandingsThatTheHallBeneathItRenews)
{
    play("start veteran\nclock +3600\ntap #eliminationTribunal\nsent 090100_RC isPlayer 0\ntap #details/close\n"
         "tap #dispatch\nsent 090101_RC\nsee #hearing \"]\"\ntap #answer1\nsent 090103_RC fightType 1\ntap #card1\n"
         "tap \"Подтвердить\"\nsent 090104_RC index 1\nuntil #fightEnd wait 1000\nwait 600\ntap #fightEnd/mask\n"
         "tap #buffShop/close\nsee #preFight/player \"Баллы: 152\"\nclock +90000\nsent 090109_RC\n"
         "tap \"Этап исключения завершён\"\nsee #preFight/player \"Баллы: 150\"");
    game.check();

    // The same view, had it kept the points it drew before the round.
    Text& points = textOf("preFight/player");
    std::string old = points.text();
    points.setText(old.replace(old.find("150"), 3, "152"));
    EXPECT_THAT([&] { game.check(); }, testing::ThrowsMessage<drive::Failure>(testing::HasSubstr(
                                           "(Баллы: 152)\" where the server told eliminationScore 150")));
}

// The mansion stays open under the letters: the gold that a letter brings must reach its top bar at once.
TEST_F(ShownFiguresTest, TheTopBarFollowsWhatAWindowOverItChangesInTheRecord)
{
    play("start newcomer\nopen home.mailView\nsee #topBar/gold \"200\"\ntap #mail1\ntap #claim\n"
         "sent 080101 mailID 1\nholds gold 300\nsee #topBar/gold \"300\"\ntap #letter/close");
    game.check();

    // The same bar, had it not heard of the change.
    textOf("topBar/gold").setText("200");
    EXPECT_THAT([&] { game.check(); }, testing::ThrowsMessage<drive::Failure>(testing::HasSubstr(
                                           "#topBar/gold reads \"200\" where the record holds \"300\"")));
}

} // namespace
