/*
 * One long script plays a new player from the first launch through the tutorial up to the lesson
 * after the promotion, and the test then compares rectangles on the stage it leaves. The figure's
 * bounds must overlap none of the areas that the event column reports for its icons.
 */
#include "app/playFixture.hpp"
#include "engine/display/stage.hpp"
#include "gamelib/events/eventColumn.hpp"

namespace {

class TutorialHighlightTest : public PlayFixture {};

// From the first launch to the step that shows the new office's beauty: the event icons of a new player stand clear
// of her, head included.
TEST_F(TutorialHighlightTest, TheBeautyThatTheTutorialShowsIsUnderNoEventIcon)
{
    // Each step needs the state that the one before it left, so the script cannot be entered
    // halfway or reordered. Along the way it checks more than the view: the servant must reach
    // level 2, and command 010103 must be unsent before the tap on raise and sent with guideID 120
    // after it. The closing look for the lesson matters to the measuring below, which is meant for
    // that step.
    play("start none\n"
         "tap #enter\n"
         "tap #skip\n"
         "tap #women\n"
         "tap #figure1003\n"
         "tap #confirm\n"
         "scene home.homeView\n"
         "shot tutorial01edict\n"
         "tap #next\n"
         "see #speech \"староста Ван\"\n"
         "wait 600\n"
         "shot tutorial01steward now\n"
         "tap #next\n"
         "shot tutorial01self\n"
         "until #lesson tap #next\n"
         "shot tutorial01collection\n"
         "tap 70 1255\n"
         "scene home.homeView\n"
         "tap #collection\n"
         "heard storyguide1\n"
         "shot tutorial02coins\n"
         "tap #coins/collect\n"
         "tap #food/collect\n"
         "shot tutorial04soldiers\n"
         "tap #soldiers/collect\n"
         "shot tutorial05leave\n"
         "tap #close\n"
         "until #lesson tap #next\n"
         "shot tutorial06servants\n"
         "tap #gBtn1\n"
         "shot tutorial07roster\n"
         "tap #servant1\n"
         "shot tutorial08pages\n"
         "repeat 4 tap #pictureGuide\n"
         "shot tutorial08level\n"
         "tap #levelUp\n"
         "holds servants.1.lv 2\n"
         "see #lesson \"Поумнел\"\n"
         "tap #close\n"
         "see #lesson \"Поумнел\"\n"
         "tap #close\n"
         "until #lesson tap #next\n"
         "shot tutorial11city\n"
         "tap #toCityMap\n"
         "shot tutorial12campaign\n"
         "tap #campaign\n"
         "until #lesson tap #intro\n"
         "shot tutorial13stronghold\n"
         "tap #current\n"
         "shot tutorial14fight\n"
         "tap #fight\n"
         "see #result/victory\n"
         "tap #result\n"
         "shot tutorial15won\n"
         "tap #strongholdFight/close\n"
         "see #lesson \"Вернитесь в город.\"\n"
         "tap #close\n"
         "see #lesson \"Скорее домой\"\n"
         "tap #toMansion\n"
         "until #lesson tap #next\n"
         "shot tutorial18portrait\n"
         "tap #portrait\n"
         "shot tutorial19profile\n"
         "tap #promote\n"
         "shot tutorial20promotion\n"
         "unsent 010103\n"
         "tap #raise\n"
         "sent 010103 guideID 120\n"
         "holds officeLV 2\n"
         "until #lesson tap 375 500\n"
         "shot tutorial21promoted\n"
         "tap #promotion/close\n"
         "see #lesson \"домашним\"\n"
         "tap #close\n"
         "until #lesson tap 375 1310\n"
         "see #lesson\n");
    // Both are found by name from the root, and the assertion stops the test before either is
    // dereferenced if one is absent or the column is of another type.
    const auto beauty = stage().root()->find("wives");
    const auto column = stage().root()->find("events").as<events::EventColumn>();
    ASSERT_TRUE(beauty && column);
    const Rect figure = beauty->contentBounds();
    // The icons are compared one by one rather than by the column's whole extent, so the figure
    // may reach into a gap between them.
    for (const Rect& icon : column->iconAreas())
        EXPECT_FALSE(icon.overlaps(figure)) << "an icon at " << icon.left << ", " << icon.top;
}

} // namespace
