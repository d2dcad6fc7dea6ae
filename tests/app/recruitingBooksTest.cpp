#include "app/playFixture.hpp"
#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"

#include <fmt/format.h>

namespace {

/// The room of a card's line of books.
constexpr float lineWidth = 370;
/// Of the arithmetic on the stage's coordinates.
constexpr float slack = 0.5f;

class RecruitingBooksTest : public PlayFixture {};

// The books stand two to a line on every card of the open families. A name shrinks only when its line is full: a
// long one first takes the room its neighbour leaves, and the two never meet.
TEST_F(RecruitingBooksTest, ANameShrinksOnlyWhenItsLineIsFull)
{
    play("start veteran\n");
    int lines = 0, shrunk = 0;
    for (const int family : {4, 6}) {
        play(fmt::format("tap #recruiting{}\nscene active.recruitingView\n", family));
        forEachShown(*stage().root(), [&](DisplayObject& object) {
            if (object.name() != "books")
                return;
            ++lines;
            const auto& books = object.asGroup()->children();
            ASSERT_THAT(books, testing::SizeIs(testing::AllOf(testing::Ge(1U), testing::Le(2U))));
            const Rect first = books.front()->contentBounds(), last = books.back()->contentBounds();
            if (books.size() == 2)
                EXPECT_LT(first.right, last.left) << family;
            if (books.front()->xScale() < 1) {
                ++shrunk;
                EXPECT_GE(last.right - first.left, lineWidth - slack) << family;
            }
        });
        play("back\nscene home.homeView\n");
    }
    EXPECT_GT(lines, 0);
    EXPECT_GT(shrunk, 0) << "some names are too long for their half";
}

} // namespace
