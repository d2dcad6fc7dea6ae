/*
 * Acts as a small client of an in-memory server, where each answer supplies what the next request
 * needs. Signing in sets `guid` and `ticket`, the login passes the ticket on, and an answer with a
 * session renews `session` and `userID`.
 */
#include "support/serverFixture.hpp"

#include "model/timelib.hpp"

#include <fmt/format.h>

void ServerFixture::start()
{
    // Destroys the old server before the new one is built, so the two never exist together.
    server.reset();
    server = std::make_unique<server::Server>(options);
}

void ServerFixture::signIn(const std::string& account)
{
    const Value answer = post("/usercentre", {{"cmd", "LoginVerify"}, {"uid", account}, {"token", "of " + account}});
    guid = answer["info"].at(1).text();
    ticket = answer["mg"].at(1).text();
}

Value ServerFixture::enterAs(std::string_view role, const std::string& account)
{
    if (!server)
        start();
    server->prepare(role);
    signIn(account);
    send("010100");
    return logIn();
}

Value ServerFixture::logIn()
{
    return send("010102", {{"mg", ticket}});
}

Value ServerFixture::send(const std::string& cmd, Value fields)
{
    Value request{{"cmd", cmd}, {"guid", guid}, {"session", session}, {"fromArea", areaType}, {"hmVer", 0}};
    std::string path = fmt::format("/game/{}", areaType);
    if (cmd.ends_with("_R")) {
        path = "/recharge";
        request.set("userID", userID);
    } else if (cmd.ends_with("_CT")) {
        path = "/chat";
    } else if (cmd.ends_with("_RC") || cmd.ends_with("_GC")) {
        path = "/cross";
    }
    // Set last, so that a caller's field takes precedence over the envelope's.
    for (const auto& [key, value] : fields.fields())
        request.set(key, value);

    Value answer = post(path, request);
    if (answer["session"].isPresent()) {
        session = answer["session"].text();
        userID = answer["base"].at(1).int32();
    }
    return answer;
}

Value ServerFixture::post(std::string_view path, const Value& request)
{
    // An answer that does not decode gives a default `Value`, not a failure.
    return encoding.decodeRecord(server->handle(path, encoding.requestBody(request)).body).value_or(Value());
}

void ServerFixture::scheduleEndingInAnHour(int group)
{
    const Seconds now = server->now();
    // If now is 12:00, the row's outer times are 11:00 and 12:00 tomorrow, its inner ones 11:00
    // and 13:00.
    server->control("rows",
                    {"activeTime", fmt::format("[[{0},[[1,{1},{2},{1},{3},3600,0,24]]]]", group, now - timelib::hour,
                                               now + 24 * timelib::hour, now + timelib::hour)});
}
