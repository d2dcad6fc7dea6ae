// The holdings that a journey may name, and the comparison with the server's that ends each quiet moment.
#include "app/playFixture.hpp"

namespace {

class HoldingsCheckTest : public PlayFixture {};

} // namespace

TEST_F(HoldingsCheckTest, AFieldOutsideTheHoldingsOrNotYetToldFailsInsteadOfReadingNone)
{
    play("start veteran\nholds props.999999 0\nholds servants.77.books.3 0");
    for (const char* line : {"holds wives.1.nonsense 0", "holds wives.1 0", "holds gold.1 0", "holds wives.1.exp 0",
                             "holds childs.1.lv 0"})
        EXPECT_THROW(play(line), std::runtime_error) << line;
}

TEST_F(HoldingsCheckTest, TheFamilyScreensTellWhatTheLoginLeavesOut)
{
    play("start veteran\nopen home.wifeView\nholds wives.1.exp 20000\nback\nopen home.childView\nholds childs.1.lv 20");
}
