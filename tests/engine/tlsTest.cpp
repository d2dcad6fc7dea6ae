/*
 * Starts a local HTTPS server with a self-signed certificate and checks that CurlHttp reports an
 * error before any request reaches it. A client with verification turned off goes first, proving
 * that the server does answer.
 */
#include "engine/platform/curlHttp.hpp"
#include "util/files.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

TEST(Https, AServerThatVouchesOnlyForItselfIsNeverSpokenTo)
{
    const filelib::TemporaryFolder folder;
    const Path certificate = folder.path() / "certificate.pem";
    const Path key = folder.path() / "key.pem";
    // The certificate names the very address that is called, so a mismatched host cannot be the
    // cause of the error.
    const std::string command = fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=localhost -addext "
                                            "subjectAltName=IP:127.0.0.1 -out {} -keyout {} 2>/dev/null",
                                            certificate.string(), key.string());
    ASSERT_EQ(std::system(command.c_str()), 0);

    httplib::SSLServer server(certificate.c_str(), key.c_str());
    // Atomic because the handler runs on the server's threads while the test reads the count.
    std::atomic<int> requests = 0;
    server.Get("/", [&](const httplib::Request&, httplib::Response&) { ++requests; });
    const std::string address = fmt::format("https://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
    const std::jthread serving([&] { server.listen_after_bind(); });

    httplib::Client trusting(address);
    trusting.enable_server_certificate_verification(false);
    EXPECT_TRUE(trusting.Get("/"));

    CurlHttp client;
    bool isError = false;
    client.send(client, {.url = address}, [&](const HttpResponse& response) { isError = response.isError; });
    for (; client.isBusy(); std::this_thread::yield())
        client.poll();
    EXPECT_TRUE(isError);
    // The one request is the trusting client's.
    EXPECT_EQ(requests, 1);
    // Ends the listening; otherwise the jthread would wait for it without end when it joins on
    // leaving the test.
    server.stop();
}
