// The server's figures that the driver reads after every answer, in any state of their events.
#include "drive/shownFigures.hpp"
#include "support/serverFixture.hpp"

namespace {

class EventFigures : public ServerFixture {
protected:
    /// Reads every figure as each request that names it would, and says which of them throws.
    std::vector<std::string> unreadable()
    {
        std::vector<std::string> faults;
        for (const drive::EventFigure& figure : drive::eventFigures()) {
            std::vector<std::vector<std::string>> asked;
            if (!figure.askedBy.empty() || figure.namedBy.empty())
                asked.emplace_back(figure.askedBy.size(), "1");
            for (const auto& [cmd, which] : figure.namedBy)
                asked.push_back({std::to_string(which)});
            for (const auto& args : asked)
                try {
                    server->figure(figure.serverFigure, args);
                } catch (const std::exception& error) {
                    faults.push_back(fmt::format("{}: {}", figure.serverFigure, error.what()));
                }
        }
        return faults;
    }
};

TEST_F(EventFigures, AnswerWhetherTheirEventsRunOrNot)
{
    enterAs("newcomer");
    EXPECT_EQ(unreadable(), std::vector<std::string>());
    enterAs("veteran", "another");
    EXPECT_EQ(unreadable(), std::vector<std::string>());
    wallClock += 45 * 86400;
    send("010104");
    EXPECT_EQ(unreadable(), std::vector<std::string>());
    server->control("rows", {"activeTime", "[]"});
    EXPECT_EQ(unreadable(), std::vector<std::string>());
}

} // namespace
