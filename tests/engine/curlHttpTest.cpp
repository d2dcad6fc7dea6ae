/*
 * Runs an HTTP client against small local servers that send hand-written raw answers, so that
 * broken, oversized and slow replies can be made byte by byte. A test sets an answer, calls fetch,
 * and fetch polls the client until the callback has filled in the response. The checks then read
 * the response's flags and, in some tests, what the server saw. Where a test needs several
 * answers, it starts a new server for each.
 */
#include "engine/platform/curlHttp.hpp"
#include "support/rawServer.hpp"

#include <gmock/gmock.h>

namespace {

class CurlHttpTest : public testing::Test {
protected:
    // The client itself serves as the owner, so the callback stays wanted for as long as the
    // client lives. The result must still be empty right after send, since answers are delivered
    // by poll and not from inside send. If no answer ever came, value() throws and the test fails.
    HttpResponse fetch(HttpRequest request)
    {
        std::optional<HttpResponse> result;
        client.send(client, std::move(request), [&](const HttpResponse& response) { result = response; });
        EXPECT_FALSE(result);
        finish();
        return result.value();
    }

    // Nothing moves unless poll is called, so this loop drives every transfer to its end and
    // yields between rounds to let the server's side run.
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
    // The explicit length of 13 keeps the zero byte and the two characters after it; built from
    // the bare literal, the string would stop at 10.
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

TEST_F(CurlHttpTest, TellsACutBodyABadStatusAnAnswerTooLargeAndNoAnswerApart)
{
    // A cut body is told from an error by the announced length: 4 bytes of 10 set isCut alone,
    // while a chunked answer that breaks off announces no length and counts as an error. The size
    // limit is inclusive, so 64 bytes pass and 65 do not.
    const struct {
        std::string answer;
        bool isError;
        bool isCut;
        int status;
        bool isTooLarge = false;
    } cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf", false, true, 200},
        {"HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n", false, false, 502},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nhalf\r\n", true, false, 200},
        {"HTTP/1.1 200 OK\r\n\r\n" + std::string(maxBodySize + 1, 'x'), true, false, 200, true},
        {"HTTP/1.1 200 OK\r\n\r\n" + std::string(maxBodySize, 'x'), false, false, 200},
        // Refused from what it announces, not from what came.
        {"HTTP/1.1 200 OK\r\nContent-Length: 1073741824\r\n\r\nxx", true, true, 200, true},
        {"HTTP/1.1 302 Found\r\nLocation: file:///dev/null\r\n\r\n", true, false, 302},
        {"", true, false, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.answer);
        RawServer peer;
        peer.answer(expected.answer);
        const auto response = fetch({.url = peer.url});
        EXPECT_EQ(response.isSuccess(), expected.status == 200 && !expected.isError && !expected.isCut);
        EXPECT_EQ(response.isError, expected.isError);
        EXPECT_EQ(response.isCut(), expected.isCut);
        EXPECT_EQ(response.status, expected.status);
        EXPECT_EQ(response.isTooLarge, expected.isTooLarge);
    }
}

TEST_F(CurlHttpTest, ADeadPortAnotherProtocolAndAForgedHeaderAreErrors)
{
    EXPECT_TRUE(fetch({.url = server.url}).isError);
    EXPECT_TRUE(fetch({.url = "file:///dev/null"}).isError);
    // The answer is set up only now, because the first request needs a port where nothing replies.
    // With a good answer waiting, the last error can come only from the line break inside the
    // header value, which would otherwise start a second header.
    server.answer("HTTP/1.1 200 OK\r\n\r\n");
    EXPECT_TRUE(fetch({.url = server.url, .headers = {{"info", "a\r\nHost: b"}}}).isError);
}

TEST_F(CurlHttpTest, AnOwnerThatHasGoneHearsNothing)
{
    server.answer("HTTP/1.1 200 OK\r\n\r\n");
    // The temporary Lifetime dies at the end of this statement, before finish polls, so the answer
    // arrives for an owner that is already gone.
    client.send(Lifetime(), {.url = server.url}, [](const HttpResponse&) { FAIL(); });
    finish();
}

TEST_F(CurlHttpTest, ARequestEndsAtItsDeadlineHoweverSlowlyItsAnswerStillComes)
{
    using namespace std::chrono;
    // A byte every 100 ms keeps a request alive that only its deadline ends: the whole answer would take twenty
    // seconds. A busy machine only slows the answer further, so whether the client hung up before its end tells a
    // deadline kept from one missed, and no clock is read here.
    const std::string slowAnswer =
        fmt::format("HTTP/1.1 200 OK\r\nX-Padding: {}\r\nContent-Length: 4\r\n\r\nslow", std::string(160, 'x'));
    const std::string shortAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nslow";
    const struct {
        std::optional<int> deadlineSeconds;
        const std::string& answer;
        milliseconds pause;
        bool isError;
    } cases[] = {
        {1, slowAnswer, milliseconds(100), true},
        // Some 0.9 s of trickling, far inside the deadline or with none.
        {std::nullopt, shortAnswer, milliseconds(20), false},
        {20, shortAnswer, milliseconds(20), false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.deadlineSeconds.value_or(0));
        RawServer peer;
        peer.trickle(expected.answer, expected.pause);
        const auto response = fetch({.url = peer.url, .body = "x", .deadlineSeconds = expected.deadlineSeconds});
        EXPECT_EQ(response.isError, expected.isError);
        // The server's view must agree: it was hung up on exactly in the case that the deadline
        // ended.
        EXPECT_EQ(peer.wasCutOff(), expected.isError);
        if (!expected.isError)
            EXPECT_EQ(response.body, "slow");
    }
}
