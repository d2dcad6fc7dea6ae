// A development server in memory, and the least of a client: enough to log in and send commands.
#pragma once

#include "devserver/server.hpp"
#include "util/wire.hpp"

#include <gtest/gtest.h>

class ServerFixture : public testing::Test {
protected:
    /// Builds the server from `options`, in place of the one before.
    void start();
    /// Through the user centre; `guid` and `ticket` become that account's.
    void signIn(const std::string& account = "tester");
    /// Starts a server if there is none, and logs in with a ready role. Gives the login answer.
    Value enterAs(std::string_view role, const std::string& account = "tester");
    /// "010102" for the account that has signed in.
    Value logIn();

    /// A command with its envelope, to the server that its suffix names.
    Value send(const std::string& cmd, Value fields = Value::record());
    Value post(std::string_view path, const Value& request);

    Holdings holdings() const { return server->holdings().value(); }
    /// Gives the schedule group one activity that began an hour ago and ends an hour from now, in the middle of a day,
    /// with its rewards claimed for a day after.
    void scheduleEndingInAnHour(int group);
    static bool isAccepted(const Value& answer) { return answer["stat"] == 1; }

    /// 2026-03-02 12:00 UTC.
    Seconds wallClock = 1772452800;
    server::Options options{.settings = {.lineUrl = "http://127.0.0.1:1/Lines/lines",
                                         .aesKey = "0123456789abcdef",
                                         .aesIv = "fedcba9876543210"},
                            .clock = [this] { return wallClock; }};
    wire::Encoding encoding;
    std::unique_ptr<server::Server> server;

    int areaType = 1;
    std::string guid;
    std::string ticket;
    std::string session;
    int userID = 0;
};
