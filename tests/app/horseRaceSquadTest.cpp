#include "app/playFixture.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "engine/text/text.hpp"

#include <fmt/format.h>

namespace {

class HorseRaceSquadTest : public PlayFixture {};

// On the contest day each member's plate holds its lines on the left and the day's runs and results on the right; a
// long rank beside a large result stays clear of it, and every line stays on its plate.
TEST_F(HorseRaceSquadTest, TheLinesOfAMemberStayApartAndOnThePlate)
{
    play("start veteran\n"
         "tap #horseRace\n"
         "tap #randomJoin\n"
         "see #joinedNotice\n"
         "tap 375 1200\n"
         "tap #close\n"
         "clock +86400\n"
         "answer 091800 team.2.2.4 2 team.2.2.6 123456789 team.2.2.7 0\n"
         "tap #horseRace\n"
         "see #squadArea/members/member2\n");
    for (int index = 1; index <= 3; ++index) {
        const auto member = stage().root()->find(fmt::format("squadArea/members/member{}", index)).as<Group>();
        ASSERT_TRUE(member) << index;
        std::vector<std::pair<std::string, Rect>> lines;
        forEachShown(*member, [&](DisplayObject& object) {
            if (const auto* text = dynamic_cast<const Text*>(&object); text && !text->text().empty())
                lines.emplace_back(text->text(), text->contentBounds());
        });
        const Rect plate = member->find("plate")->contentBounds();
        ASSERT_GE(lines.size(), 5U);
        for (std::size_t one = 0; one < lines.size(); ++one) {
            EXPECT_EQ(plate.united(lines[one].second), plate) << lines[one].first;
            for (std::size_t other = one + 1; other < lines.size(); ++other)
                EXPECT_FALSE(lines[one].second.overlaps(lines[other].second))
                    << lines[one].first << " / " << lines[other].first;
        }
    }
}

} // namespace
