// An event's figure on its screen against what the answers have told of it: a change that the server makes alone waits
// for the screen's own renewal, on entry or at the moments that it names, and a figure still old after that renewal
// fails. A figure of the player's record against the record, once a window over its screen has changed it.
#include "app/playFixture.hpp"
#include "drive/failure.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/text/text.hpp"
#include "engine/time/scheduler.hpp"

#include <fmt/format.h>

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

// A screen that renews itself while it stays open, at the moments that its rules name, shows what the server keeps
// then, though no answer of another request has told it; the same screen, had it missed its timers, fails once such a
// moment has passed.
struct Renewal {
    std::string_view name;
    /// To the screen, before the server changes what it shows by itself.
    std::string before;
    std::string change;
    /// How far the clock goes to pass the renewal, and what the screen shows that has made it.
    Seconds gone = 0;
    std::string after;
    std::string failure;
};

void PrintTo(const Renewal& renewal, std::ostream* out)
{
    *out << renewal.name;
}

class ARenewal : public ShownFiguresTest, public testing::WithParamInterface<Renewal> {
protected:
    void SetUp() override
    {
        play(GetParam().before);
        if (!GetParam().change.empty())
            play(GetParam().change);
    }
};

TEST_P(ARenewal, MadeShowsWhatTheServerKeepsThen)
{
    play(fmt::format("clock +{}\nwait 2000\n{}", GetParam().gone, GetParam().after));
    game.check();
}

TEST_P(ARenewal, MissedLeavesAFigureStillOldThatFails)
{
    scheduler().clear();
    game.host().jump(static_cast<double>(GetParam().gone) * 1000);
    game.advance(2000);
    EXPECT_THAT([&] { game.check(); }, testing::ThrowsMessage<drive::Failure>(testing::HasSubstr(GetParam().failure)));
}

INSTANTIATE_TEST_SUITE_P(
    ShownFiguresTest, ARenewal,
    testing::Values(
        // The servers' totals grow by the hour; the tournament's hall asks again at midnight.
        Renewal{"midnight",
                "start veteran\ntap #crossRankEvents\ntap #event203/enter\nsent 050100_RC isPlayer 1\nback\n"
                "tap #allServers\nsee #serverRanking/own \"Прирост: 931\"",
                "", 86400,
                "sent 050100_RC\nunseen #serverRanking\ntap #allServers\nsee #serverRanking/own \"Прирост: 1323\"",
                "Прирост: 931\" where its renewal at midnight at 06.03.2024 00:00:00 should have told "
                "crossRankServerScore 1176"},
        // The squad's other members run; the race's screen enters again as the contest's first day begins.
        Renewal{"racePhase",
                "start veteran\ntap #horseRace\ntap #randomJoin\nsent 091803\ntap 375 1200\n"
                "see #squadArea/total \"Результат отряда: 1900 м\"",
                "server squadMatesRun 500", 54600, "sent 091800\nsee #squadArea/total \"Результат отряда: 2400 м\"",
                "reads \"Результат отряда: 1900 м\" where its renewal at a change of phase or midnight at "
                "06.03.2024 00:00:01 should have told horseRaceSquadMetres 2400"},
        // The player falls behind; the hall asks for the standings at the elimination, and again as the settling of
        // its 40 survivors ends three seconds later.
        Renewal{"settling",
                "start veteran\nclock +3600\ntap #eliminationTribunal\nscene active.jueDiYaMenView\n"
                "tap #details/close\ntap #standing\ntap #detailsButton\ntap #details/ranking\n"
                "see #personRanking/own/score \"150\"",
                "server eliminationLead 100", 50400, "sent 090109_RC\nsee #personRanking/own/score \"100\"",
                "reads \"150\" where its renewal at a phase of the chain at 06.03.2024 00:00:03 should have told "
                "eliminationScore 100"},
        // The player gains influence while an event's page is open; the page enters again as the event ends.
        Renewal{"eventEnd",
                "start veteran\nopen active.atlistRankView\ntap #event1/enter\n"
                "see \"Моё место в рейтинге: Без рейтинга\"",
                "server grant 3 1 9 60", 140400, "sent 090700\nsee #detail/ownRank \"Моё место в рейтинге: 1\"",
                "reads \"Моё место в рейтинге: Без рейтинга\" where its renewal at the event's end at 07.03.2024 "
                "00:00:00 should have told rankEventPlace 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The list enters the rank events for every event's place: a page opened after the list was entered again draws the
// place that the new entry told, not the one that the entry before it told.
TEST_F(ShownFiguresTest, APlaceIsHeldToTheLatestEntryThatToldIt)
{
    play("start veteran\nopen active.atlistRankView\ntap #event1/enter\nsee \"Моё место в рейтинге: Без рейтинга\"\n"
         "server grant 3 1 9 60\nback\nback\nopen active.atlistRankView\ntap #event1/enter\n"
         "see #detail/ownRank \"Моё место в рейтинге: 1\"");
    game.check();

    textOf("detail/ownRank").setText("Моё место в рейтинге: Без рейтинга");
    EXPECT_THAT([&] { game.check(); },
                testing::ThrowsMessage<drive::Failure>(testing::HasSubstr("where the server told rankEventPlace 1")));
}

// The war's rank list shows the wins of the list that its answer brought and renews on nothing: a round fought while it
// stands open, and an answer of another request after it, leave it right with its old figure.
TEST_F(ShownFiguresTest, AFigureIsToldOnlyByTheAnswersThatCarryIt)
{
    play("start veteran\nclock +90000\ntap #allianceWar\nsent 010000_GC\ntap #award\ntap #warAwards/tabs/tabQualifier\n"
         "tap #warAwards/bar/ranking\nsee #warRanking/own4 \"Побед: 1\"\nclock +14400\n"
         "tap #warRanking/ranking/rank2\nsent 010016_GC\ntap #allianceRecord/close\n"
         "see #warRanking/own4 \"Побед: 1\"");
    game.check();
    play("open home.homeView\ntap #allianceWar\nsent 010004_GC\ntap #award\n"
         "tap #warAwards/tabs/tabQualifier\ntap #warAwards/bar/ranking\nsee #warRanking/own4 \"Побед: 2\"");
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
