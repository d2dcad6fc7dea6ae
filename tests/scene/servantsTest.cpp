#include "model/userModel.hpp"
#include "scene/home/servants/servantViewModel.hpp"
#include "support/netFixture.hpp"
#include "support/sampleTables.hpp"

namespace servants {
namespace {

class RosterEntryTest : public NetFixture {
protected:
    RosterEntryTest()
    {
        chooseServer();
        tables.adopt(sampleTables());
    }

    /// The screens told of a change while the roster is entered, as on the first visit since the login, on an answer
    /// that brings these servants' experience.
    int changesOnEntry(Value servants)
    {
        user.init();
        user.servants[1].exp = 30;
        user.servants[2].exp = 0;
        int changes = 0;
        user.changed.connect(user.visit(), [&changes] { ++changes; });
        bool isEntered = false;
        std::make_shared<ServantViewModel>()->reqEnter([&isEntered] { isEntered = true; });
        answer({{"servant", std::move(servants)}});
        EXPECT_TRUE(isEntered);
        return changes;
    }
};

// The entry brings every servant's experience, which the record mostly holds already. Each screen that follows the
// record looks again at a change, so opening the roster should not have them all do it for nothing.
TEST_F(RosterEntryTest, TellsTheScreensOnlyOfExperienceThatChanged)
{
    EXPECT_EQ(changesOnEntry(Value::list(Value::list(1, 30), Value::list(2, 0))), 0);
    EXPECT_EQ(changesOnEntry(Value::list(Value::list(1, 30), Value::list(2, 45), Value::list(9, 5))), 1);
    EXPECT_EQ(user.servants.at(2).exp, 45);
    EXPECT_FALSE(user.servants.contains(9));
}

} // namespace
} // namespace servants
