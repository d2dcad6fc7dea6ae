#include "engine/platform/curlHttp.hpp"
#include "support/netFixture.hpp"
#include "support/rawServer.hpp"

namespace {

using namespace std::chrono;

constexpr int deadlineSeconds = 1;
/// At a byte every 100 ms this answer would take over four seconds to come whole.
const std::string slowAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nzsdat=AA";
constexpr milliseconds bytePause(100);

struct SlowPeer {
    RawServer peer;
};

/// The client over real HTTP, against a server that sends its answer a byte at a time.
class SlowServerTest : protected SlowPeer, public NetServices<CurlHttp> {
protected:
    SlowServerTest() : NetServices(withDeadline(peer.url)) { peer.trickle(slowAnswer, bytePause); }

    static Settings withDeadline(const std::string& url)
    {
        Settings settings = developmentSettings();
        settings.requestDeadline = deadlineSeconds;
        settings.lineUrl = url;
        return settings;
    }

    /// Plays frames until a dialog opens, and gives how long that took on the wall clock.
    milliseconds untilDialog()
    {
        constexpr auto patience = seconds(10);
        const auto start = steady_clock::now();
        while (dialogs.error.text.empty() && steady_clock::now() - start < patience) {
            advance(frameMillis);
            std::this_thread::sleep_for(milliseconds(2));
        }
        return duration_cast<milliseconds>(steady_clock::now() - start);
    }
};

} // namespace

TEST_F(SlowServerTest, AGameRequestFailsAtTheDeadlineWithTheQueuesDialog)
{
    chooseServer({}, peer.url);
    std::vector<std::string> heard;
    net.call({.data = {{"cmd", "030101"}},
              .ackFunc = [&](const Value&) { heard.push_back("ack"); },
              .errFunc = [&](const Value& answer) { heard.push_back("err " + answer["stat"].textOr()); }});
    EXPECT_LT(untilDialog(), milliseconds(2500));
    EXPECT_EQ(dialogs.error.text, "Ошибка сетевого подключения");
    EXPECT_EQ(dialogs.spinners, 0);
    dialogs.confirm();
    EXPECT_EQ(heard, std::vector<std::string>{"err -5"});
    EXPECT_TRUE(net.isIdle());
}

TEST_F(SlowServerTest, TheRouteListFailsAtTheDeadlineAndOffersARetry)
{
    channel.init();
    EXPECT_LT(untilDialog(), milliseconds(2500));
    EXPECT_EQ(dialogs.error.text, "Ошибка сетевого подключения, повторить подключение?");
    EXPECT_EQ(dialogs.spinners, 0);
    EXPECT_FALSE(runtime.routeData);
}
