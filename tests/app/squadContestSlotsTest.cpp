#include "app/playFixture.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/text/text.hpp"

namespace {

class SquadContestSlotsTest : public PlayFixture {};

// The leader's slot of a new squad holds four lines; each stays on the slot's plate, clear of its rim.
TEST_F(SquadContestSlotsTest, TheLeadersLinesStayOnThePlate)
{
    play("start veteran\n"
         "open active.multiNewListRankView\n"
         "tap #event405/enter\n"
         "see #contestDetails\n"
         "tap #contestDetails/close\n"
         "tap #create\n"
         "tap #teamName\n"
         "type \"Лотос\"\n"
         "tap #creation/confirm\n"
         "tap \"Подтвердить\"\n"
         "see #slot1 \"Лотос\"\n");
    const auto slot = stage().root()->find("slot1").as<Group>();
    ASSERT_TRUE(slot);
    // Inside the plate's gilded rim.
    constexpr float rim = 4;
    const Rect whole = slot->find("plate")->contentBounds();
    const Rect plate{whole.left + rim, whole.top + rim, whole.right - rim, whole.bottom - rim};
    int lines = 0;
    forEachShown(*slot, [&](DisplayObject& object) {
        const auto* text = dynamic_cast<const Text*>(&object);
        if (!text || text->text().empty())
            return;
        ++lines;
        EXPECT_EQ(plate.united(text->contentBounds()), plate) << text->text();
    });
    EXPECT_EQ(lines, 4);
}

} // namespace
