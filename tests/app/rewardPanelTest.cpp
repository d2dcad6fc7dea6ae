/*
 * Opens an event's reward panel over a started game and drives it by scripted taps and clock
 * moves, with the ranking, the records and the claim answered by the fixture itself. open() builds
 * the schedule around the game's current time and hands the panel its callbacks. These read the
 * fixture's fields when they are called, so a test can change a refusal or a notice while the
 * panel stands open; a test that moves the squad does so before open().
 */
#include "gamelib/eventKit/rewardPanel.hpp"
#include "app/playFixture.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/text/text.hpp"
#include "model/timelib.hpp"

namespace {

using namespace eventKit;

constexpr Seconds hour = 3600;
constexpr const char* longName = "Нефритовый скакун";

/// Two bands of two sections; the squad stands 3rd, inside the last band, unless a test moves it.
class RewardPanelTest : public PlayFixture {
protected:
    RewardPanelTest() { play("start veteran"); }

    // A negative sinceEnd means that the event still runs. With 2 * hour it ran for 98 hours, its
    // hour of computing ended an hour ago, and the panel is shown for 46 hours more.
    void open(Seconds sinceEnd)
    {
        const Seconds now = timelib::getCurTime();
        schedule = {.shownFrom = now - 100 * hour,
                    .shownUntil = now - sinceEnd + 48 * hour,
                    .aStart = now - 100 * hour,
                    .aEnd = now - sinceEnd,
                    .computeTime = hour,
                    .pStart = 0,
                    .pEnd = 24};
        RewardBoard board{
            .rankingButton = "Рейтинг отряда",
            .rankingColumns = squadRankingColumns,
            .sectionImages = squadSectionImages,
            .bands = {{1, 1, {{AwardEntry::item(33, 3)}, {AwardEntry::item(33, 1)}}},
                      {2, 3, {{AwardEntry::item(32, 2)}, {AwardEntry::item(32, 1)}}}},
            .reqRanking =
                [](Callback<const Ranking&> onDone) {
                    onDone({.lines = {{{"Тигры", "1000001", "5200"}}, {{longName, "100012", "3850"}}},
                            .own = {{"Название", ""}, {"Номер главы отряда", ""}, {"Рейтинг", "Без рейтинга", true}}});
                },
            .reqClaim =
                [this](Callback<const Awards&> onDone) {
                    // Counted before the refusal is looked at, so a refused claim counts too. A
                    // refusal is told only by onDone not being called.
                    ++claims;
                    if (!isRefused)
                        onDone({AwardEntry::item(32, 2)});
                }};
        openRewardPanel({.boards = {board},
                         .reqRecords =
                             [this](Callback<const std::vector<BoardRecord>&> onDone) {
                                 // Without a place the record still carries a text, which is what
                                 // the panel has to show of a squad outside the bands.
                                 onDone({{Place{place, place ? std::to_string(*place) : "10000+"}, false}});
                             },
                         .schedule = schedule,
                         .phases = eventPhase::horseRacePhases,
                         .rankingNotice = [this] { return notice; },
                         .onClosed = [this](bool isWaiting) { waiting = isWaiting; }});
        play("see #rewardPanel");
    }

    ActiveTimeDetail schedule;
    std::optional<int> place = 3;
    std::optional<std::string> notice;
    bool isRefused = false;
    int claims = 0;
    // Empty until onClosed is called, so a comparison with false also fails if the panel never
    // reported its closing.
    std::optional<bool> waiting;
};

TEST_F(RewardPanelTest, TheLineFollowsThePhasesWhileThePanelStaysOpen)
{
    // The event ends ten seconds ahead. Waiting 11 seconds passes that end, and 3600 more pass the
    // end of computing, which comes 3610 seconds after the opening.
    open(-10);
    play("see #rewardPanel/phase \"До конца осталось: \"\nshot panelRunning\nwait 11000\n"
         "see #rewardPanel/phase \"До подведения итогов осталось: \"\nclock +3600\nwait 1500\n"
         "see #rewardPanel/phase \"До конца получения наград: \"\nsee #rewardPanel/claim/redDot\nshot panelClaim");
}

TEST_F(RewardPanelTest, ASquadOutsideTheBandsCannotClaimAndClosingSaysNothingWaits)
{
    place.reset();
    open(2 * hour);
    play("see #rewardPanel/place \"10000+\"\nsee \"Условия получения награды\"\ntap #rewardPanel/claim\nback");
    EXPECT_EQ(claims, 0);
    EXPECT_EQ(waiting, false);
}

TEST_F(RewardPanelTest, AClaimStampsThePanelAndARefusalLeavesItClaimable)
{
    isRefused = true;
    open(2 * hour);
    play("tap #rewardPanel/claim\nsee #rewardPanel/claim");
    isRefused = false;
    play("tap #rewardPanel/claim\nsee #rankReward/place \"Поздравляем, вы заняли 3-е место\"\n"
         "shot panelClaimed\ntap #rankReward/mask\nsee #rewardPanel/claimed\nback");
    // The refused tap and the granted one each reached the request, so the refusal did not use up
    // the claim.
    EXPECT_EQ(claims, 2);
    EXPECT_EQ(waiting, false);
}

TEST_F(RewardPanelTest, TheRankingGivesWayToANoticeWhileSquadsForm)
{
    open(2 * hour);
    play("tap #rewardPanel/ranking\nsee #rankingPopup/own2 \"нет\"\nshot panelRanking\nback");
    // Set while the panel is open: the next tap on the ranking has to ask for the notice anew.
    notice = std::string(squadsFormingNotice);
    play("tap #rewardPanel/ranking\nsee \"Вступите в отряд!\"");
}

// A long squad name keeps the size of the figures beside it rather than shrink to a speck.
TEST_F(RewardPanelTest, ALongNameInTheRankingIsSetAtTheSizeOfItsLine)
{
    open(2 * hour);
    play("tap #rewardPanel/ranking\nsee #rankingPopup/ranking/rank2");
    const auto line = stage().root()->find("rankingPopup/ranking/rank2");
    ASSERT_TRUE(line);
    std::map<std::string, float> heights;
    forEachShown(*line, [&](DisplayObject& object) {
        if (const auto* text = dynamic_cast<const Text*>(&object))
            heights[text->text()] = text->contentBounds().height();
    });
    // Checked before the heights are compared, since operator[] would add a missing text with
    // height 0, and two missing texts would pass as equal.
    ASSERT_TRUE(heights.contains(longName) && heights.contains("3850"));
    EXPECT_NEAR(heights[longName], heights["3850"], 0.5f);
}

} // namespace
