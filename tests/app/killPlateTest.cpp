/*
 * Plays a hunt until a rival has killed the enemy, then measures each text on the plate that
 * announces it against the plate's backing, in stage coordinates.
 */
#include "app/playFixture.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/text/text.hpp"

namespace {

class KillPlateTest : public PlayFixture {};

// When a rival has killed the enemy, every line of the plate that says so stands on its shade, clear of the fight's
// backdrop.
TEST_F(KillPlateTest, EveryLineStandsOnTheShade)
{
    play("start veteran\n"
         "tap #enemyHunt\n"
         "tap #go\n"
         "tap #searchHub/search/searchButton\n"
         "tap #chest/open\n"
         "tap 375 1250\n"
         "tap #searchHub/search/searchButton\n"
         "tap #foundEnemy/attack\n"
         "server huntRival 0 50000000\n"
         "wait 4500\n"
         "server huntRival 0 99999999\n"
         "tap #fightPanel/fighter/start\n"
         "tap 375 100\n"
         "see #fightPanel/killPlate/killReward\n"
         "wait 600\n");
    const auto plate = stage().root()->find("fightPanel/killPlate").as<Group>();
    ASSERT_TRUE(plate);
    const Rect shade = plate->find("backing")->contentBounds();
    int lines = 0;
    forEachShown(*plate, [&](DisplayObject& object) {
        // Texts that belong to the backing itself are skipped, as are empty ones.
        const auto* text = dynamic_cast<const Text*>(&object);
        if (!text || text->text().empty() || isInside(object, *plate->find("backing")))
            return;
        ++lines;
        // A union equal to the shade means that the ink lies wholly within it.
        EXPECT_EQ(shade.united(text->stageMatrix().apply(text->inkBounds())), shade) << text->text();
    });
    // Without this count, a plate that showed no text would pass.
    EXPECT_GE(lines, 3);
}

} // namespace
