#include "engine/platform/curlHttp.hpp"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {

/// A port on loopback that answers one connection with the very bytes it was given.
class RawServer {
public:
    RawServer()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = fmt::format("http://127.0.0.1:{}/game", ntohs(address.sin_port));
    }
    ~RawServer()
    {
        ::shutdown(listener, SHUT_RDWR);
        request();
        ::close(listener);
    }

    /// Answers once the request has ended with `ending`.
    void answer(std::string bytes, std::string ending = "\r\n\r\n")
    {
        ::listen(listener, 1);
        thread = std::thread([=, this] {
            const int peer = ::accept(listener, nullptr, nullptr);
            for (char byte = 0; !received.ends_with(ending) && ::read(peer, &byte, 1) == 1;)
                received += byte;
            ::send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            ::close(peer);
        });
    }

    const std::string& request()
    {
        if (thread.joinable())
            thread.join();
        return received;
    }

    std::string url;

private:
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    std::string received;
    std::thread thread;
};

class CurlHttpTest : public testing::Test {
protected:
    HttpResponse fetch(HttpRequest request)
    {
        std::optional<HttpResponse> result;
        client.send(client, std::move(request), [&](const HttpResponse& response) { result = response; });
        EXPECT_FALSE(result);
        finish();
        return result.value();
    }

    void finish()
    {
        for (; client.isBusy(); std::this_thread::yield())
            client.poll();
    }

    static constexpr std::size_t maxBodySize = 64;
    CurlHttp client{maxBodySize};
    RawServer server;
};

} // namespace

TEST_F(CurlHttpTest, PostsTheBodyUnchangedAndReportsProgress)
{
    const std::string body("zsdat=a+b/\0==", 13);
    server.answer("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", body);
    std::pair<std::int64_t, std::int64_t> progress;
    const auto response = fetch({.url = server.url,
                                 .body = body,
                                 .headers = {{"info", "output;1;7"}},
                                 .onProgress = [&](auto received, auto expected) { progress = {received, expected}; }});
    EXPECT_TRUE(response.isSuccess());
    EXPECT_EQ(response.body, "hello");
    EXPECT_THAT(progress, testing::Pair(5, 5));
    EXPECT_THAT(server.request(),
                AllOf(testing::StartsWith("POST /game "), testing::HasSubstr("\r\ninfo: output;1;7\r\n")));
}

TEST_F(CurlHttpTest, TellsACutBodyABadStatusAndNoAnswerApart)
{
    const struct {
        std::string answer;
        bool isError;
        bool isCut;
        int status;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf", false, true, 200},
        {"HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n", false, false, 502},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nhalf\r\n", true, false, 200},
        {"HTTP/1.1 200 OK\r\n\r\n" + std::string(maxBodySize + 1, 'x'), true, false, 200},
        {"HTTP/1.1 302 Found\r\nLocation: file:///dev/null\r\n\r\n", true, false, 302},
        {"", true, false, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.answer);
        RawServer peer;
        peer.answer(expected.answer);
        const auto response = fetch({.url = peer.url});
        EXPECT_FALSE(response.isSuccess());
        EXPECT_EQ(response.isError, expected.isError);
        EXPECT_EQ(response.isCut(), expected.isCut);
        EXPECT_EQ(response.status, expected.status);
    }
}

TEST_F(CurlHttpTest, ADeadPortAnotherProtocolAndAForgedHeaderAreErrors)
{
    EXPECT_TRUE(fetch({.url = server.url}).isError);
    EXPECT_TRUE(fetch({.url = "file:///dev/null"}).isError);
    server.answer("HTTP/1.1 200 OK\r\n\r\n");
    EXPECT_TRUE(fetch({.url = server.url, .headers = {{"info", "a\r\nHost: b"}}}).isError);
}

TEST_F(CurlHttpTest, AnOwnerThatHasGoneHearsNothing)
{
    server.answer("HTTP/1.1 200 OK\r\n\r\n");
    client.send(Lifetime(), {.url = server.url}, [](const HttpResponse&) { FAIL(); });
    finish();
}
