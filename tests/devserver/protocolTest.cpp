/*
 * Holds the server to its protocol: encodings, refusals, sessions, accounts, table versions,
 * orders, files and interceptors. The tests speak through send for game commands, post for other
 * paths and server->handle for raw bodies with their HTTP status. A body that cannot be read gets
 * status 400, while a readable but unacceptable command is refused inside its answer. The
 * fixture's encoding, guid, session and options are shared state that the tests change between
 * requests; options must be set before start to reach the server.
 */
#include "support/serverFixture.hpp"
#include "util/cipher.hpp"

#include <gmock/gmock.h>

namespace {

using Protocol = ServerFixture;
using ::testing::HasSubstr;

TEST_F(Protocol, AnswersInTheEncodingOfTheRequest)
{
    enterAs("newcomer");
    const cipher::AesKey key{options.settings.aesKey, options.settings.aesIv};
    // These are the four combinations of the encoding's flag and its key. The key is built from
    // the server's own settings, so both ends agree on it.
    for (const wire::Encoding& each : {wire::Encoding{}, {false, key}, {true, std::nullopt}, {true, key}}) {
        encoding = each;
        EXPECT_EQ(send("010104")["dt"], server->now()) << each.prefix();
        EXPECT_EQ(post("http://127.0.0.1:1/Lines/lines-13579.aspx", Value::record())["url"].at(1)["ser_Url"],
                  "http://127.0.0.1:1/game/1");
    }
}

TEST_F(Protocol, RefusesMalformedRequestsAndLosesNothing)
{
    enterAs("veteran");
    const Holdings before = holdings();
    // The bodies range from nothing at all through a list where a record belongs and JSON that
    // breaks off to an unknown field name. Even then the answer must parse and carry a text
    // message.
    for (const char* body : {"", "light=", "light=[1]", "light={\"cmd\":", "zsdat=!!", "shade=AAAA", "other={}"}) {
        const auto response = server->handle("/game/1", body);
        EXPECT_EQ(response.status, 400) << body;
        EXPECT_TRUE(Value::parse(response.body).value()["msg"].isText());
    }
    // These requests are readable but carry a negative, fractional or huge number, a list in place
    // of a number, missing fields, or an unknown command. They are answered with stat 0 and a
    // message.
    const std::pair<std::string, Value> requests[] = {
        {"050100", {{"propID", 72}, {"num", -1}}},
        {"050100", {{"propID", 72}, {"num", 1.5}}},
        {"050100", {{"propID", 72}, {"num", 1e300}}},
        {"050104", {{"propID", Value::list(72)}, {"num", 1}}},
        {"010103", Value::record()},
        {"000003_R", {{"orderID", "a"}, {"index", 11}}},
        {"120102", {{"userID", 7}}},
        {"123456", Value::record()},
    };
    for (const auto& [cmd, fields] : requests) {
        const Value answer = send(cmd, fields);
        EXPECT_EQ(answer["stat"], 0) << cmd << fields.dump();
        EXPECT_FALSE(answer["msg"].textOr().empty());
    }
    // A game command is refused on the chat path even with a valid guid and session.
    EXPECT_FALSE(isAccepted(post("/chat", {{"cmd", "010104"}, {"guid", guid}, {"session", session}})));
    // Only the unknown command may be listed here; bad fields of known commands do not count as
    // unknown, nor as failures of the server.
    EXPECT_EQ(server->unknownCommands(), std::vector<std::string>{"123456"});
    EXPECT_TRUE(server->failures().empty());
    EXPECT_TRUE(holdings() == before);
}

TEST_F(Protocol, ASessionServesOnlyItsOwnerAndOnlyUntilTheNextLogin)
{
    enterAs("newcomer", "other");
    // The next enterAs overwrites guid and userID, so the other player's are copied first.
    const std::string otherGuid = guid;
    const int otherID = userID;
    enterAs("newcomer");
    EXPECT_EQ(send("010104", {{"guid", otherGuid}})["stat"], -5);
    EXPECT_EQ(send("000001_R", {{"userID", otherID}})["stat"], -5);
    EXPECT_EQ(send("010104", {{"session", ""}})["stat"], -5);
    EXPECT_EQ(send("010102", {{"guid", otherGuid}, {"mg", ticket}})["stat"], -99);

    // A login issues a new session and ends the one before it, so the saved value must now be
    // refused while the current one works.
    const std::string earlier = session;
    logIn();
    EXPECT_EQ(send("010104", {{"session", earlier}})["stat"], -5);
    EXPECT_TRUE(isAccepted(send("010104")));

    // Maintenance answers -6 and an ended session -5, so the two can be told apart. Maintenance is
    // switched off first, so that its code does not hide the other.
    server->control("maintenance");
    EXPECT_EQ(send("010104")["stat"], -6);
    server->control("maintenance", {"off"});
    server->control("endSession");
    EXPECT_EQ(send("010104")["stat"], -5);
}

TEST_F(Protocol, TheUserCentreChecksPasswordsAndTokensAndKeepsNeither)
{
    const filelib::TemporaryFolder folder;
    options.dataFolder = folder.path();
    start();
    const auto enrol = [&](const char* name, const char* password) {
        return post("/usercentre",
                    {{"cmd", "Register"}, {"userName", name}, {"firstPwd", password}, {"secondPwd", password}});
    };
    const Value account = enrol("mandarin", "lotus1368");
    EXPECT_EQ(account["info"].at(3), 1);
    EXPECT_FALSE(isAccepted(enrol("mandarin", "another1")));
    EXPECT_FALSE(isAccepted(enrol("scholar", "short")));
    signIn("phone");

    // The second start uses the same data folder. The account must therefore come back from disk
    // for the login below to succeed.
    start();
    const auto login = [&](const char* password) {
        return post("/usercentre", {{"cmd", "Login"}, {"userName", "mandarin"}, {"passWord", password}});
    };
    EXPECT_FALSE(isAccepted(login("lotus1369")));
    // The id must be the one given at registration. The third value is 1 when the account is
    // created and 0 at a later login.
    EXPECT_EQ(login("lotus1368")["info"], Value::list(account["info"].at(1), "mandarin", 0));
    EXPECT_FALSE(isAccepted(post("/usercentre", {{"cmd", "LoginVerify"}, {"uid", "phone"}, {"token", "guess"}})));

    std::string kept = filelib::read(folder.path() / "world.json").value();
    for (const auto& command : server->commandsSeen())
        kept += command.data.dump();
    // The searched text is the common beginning of the right and the wrong password, so one search
    // covers both, in the saved world and in the recorded commands.
    EXPECT_EQ(kept.find("lotus136"), std::string::npos);
    EXPECT_EQ(kept.find("of phone"), std::string::npos);
}

TEST_F(Protocol, RegistersOneRoleUnderAFreeName)
{
    start();
    signIn();
    const auto enrol = [&](const char* name) {
        return send("010101_N", {{"nickName", name}, {"figureID", 1001}, {"mg", ticket}});
    };
    EXPECT_EQ(send("010100")["info"].at(1), 0);
    EXPECT_EQ(send("010100")["others"].at(1), "2026/03/02 12:00:00");
    // Each of these names contains a space. A rejected name is reported as 0 in status and creates
    // no role, so the valid name below still registers.
    for (const char* name : {"Ли Вэй", " ", "Тринадцать букв"})
        EXPECT_EQ(enrol(name)["status"].at(1), 0) << name;

    const Value login = enrol("Мулань");
    EXPECT_EQ(login["status"].at(1), 1);
    EXPECT_EQ(login["base"].at(2), "Мулань");
    EXPECT_EQ(login["base"].at(16), 0);
    EXPECT_EQ(login["keys"].size(), 106);
    EXPECT_GT(login["servant"].size(), 0);
    EXPECT_EQ(send("010100")["info"].at(1), 1);
    // This name is free, so the refusal comes from the role the account already has.
    EXPECT_FALSE(isAccepted(enrol("Вторая")));

    areaType = 3;
    EXPECT_EQ(send("010100")["info"].at(5), 0);
    EXPECT_FALSE(isAccepted(enrol("Мулань")));
}

TEST_F(Protocol, TheTotalVersionIsThatOfTheListedTables)
{
    const Value login = enterAs("newcomer");
    const Value listed = send("020100_N");
    // The map keeps the ids in text order, where "10" comes before "9", and counts a table found
    // in both lists once. The joined versions, and so the hash, depend on that order.
    std::map<std::string, std::string> versions;
    for (const char* list : {"info_Area", "info_Common"}) {
        for (const Value& entry : listed[list].items())
            versions[entry.at(1).text()] = entry.at(2).text();
    }
    std::string joined;
    for (const auto& [id, version] : versions)
        joined += version;
    EXPECT_EQ(login["ver_a"], cipher::md5(joined));

    const Value sent = send("020101_N", {{"action", Value::list("9001", "1")}})["info_Common"];
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.at(1).at(2), versions["9001"]);
    EXPECT_EQ(sent.at(1).at(3).size(), 18);

    // New tables must change the total version, and an ordinary command's answer must already
    // carry the new one.
    server->control("newTables");
    EXPECT_NE(send("010104")["ver_a"], login["ver_a"]);
}

// The tables' links to the server's own packs and pictures lead to this server, whatever port it listens on.
TEST_F(Protocol, TheTablesLinkTheFilesOfThisServer)
{
    enterAs("newcomer");
    const Value sent = send("020101_N", {{"action", Value::list("9086", "9089", "9090")}});
    // A table may arrive in either list, so both are searched together.
    const std::string tables = sent["info_Common"].dump() + sent["info_Area"].dump();
    const std::string own = "http://127.0.0.1:1/assets/";
    int links = 0;
    // Each search starts one character after the last find, so every link is visited and counted
    // once.
    for (auto at = tables.find("http://"); at != std::string::npos; at = tables.find("http://", at + 1), ++links)
        EXPECT_EQ(tables.substr(at, own.size()), own);
    // Without a lower bound the loop would also pass if the tables held no links at all.
    EXPECT_GE(links, 7);
}

TEST_F(Protocol, AnOrderIsDeliveredOnceAndOnlyWhenPaid)
{
    enterAs("newcomer");
    const Amount gold = holdings().gold;
    const auto pay = [&](const char* orderID) {
        return post("/store/paid", {{"userID", userID}, {"orderID", orderID}});
    };
    for (const char* orderID : {"first", "second"})
        send("000003_R", {{"orderID", orderID}, {"index", 2}});
    // A payment for an order that was never opened is refused.
    EXPECT_FALSE(isAccepted(pay("third")));
    pay("first");
    EXPECT_EQ(send("000001_R")["unVerify"], Value::list("first"));
    // One unpaid order makes the whole list fail: although "first" is paid, no gold is credited
    // for it yet.
    EXPECT_FALSE(isAccepted(send("990100", {{"orderList", "first,second"}})));
    EXPECT_EQ(holdings().gold, gold);

    pay("second");
    // The second round repeats the claim after "first" has been paid again. The balance must stay
    // at 900 above the start and not reach 1800.
    for (int round = 0; round < 2; ++round) {
        const Value info = send("990100", {{"orderList", "first,second"}})["info"];
        EXPECT_EQ(info.at(1), gold + 600 + 300);
        EXPECT_GT(info.at(2).int32(), 0);
        EXPECT_EQ(info.at(3), 600);
        pay("first");
    }
}

TEST_F(Protocol, ServesAnOfferedPackAndNothingOutsideItsFolders)
{
    const filelib::TemporaryFolder folder;
    options.dataFolder = folder.path();
    start();
    // Both files are written after the start, so the server has to find them when they are asked
    // for.
    ASSERT_TRUE(filelib::writeAtomically(folder.path() / "fix1.zip", "pack"));
    ASSERT_TRUE(filelib::writeAtomically(folder.path() / "assets/props/7.png", "icon"));
    server->control("update", {"optional", (folder.path() / "fix1.zip").string()});
    const Value offer = post("/update", {{"cmd", "10001"}});
    EXPECT_EQ(offer["verStat"], 3);
    EXPECT_EQ(server->handle(offer["url"].text()).body, "pack");
    EXPECT_EQ(server->handle("/assets/props/7.png").body, "icon");
    // Resolved literally, this path would leave assets and reach the saved world in the data
    // folder.
    EXPECT_EQ(server->handle("/assets/../world.json").status, 404);
    EXPECT_THAT(server->handle("/notice?forum").body, HasSubstr("<title>Форум игроков</title>"));
    EXPECT_THAT(server->handle("/notice").body, HasSubstr("Добро пожаловать ко двору!"));
    EXPECT_EQ(server->handle("/notice?elsewhere").status, 404);

    EXPECT_EQ(server->handle("/FileUpload.aspx", "log", {{"info", "../output;1;7"}}).status, 200);
    // Dots, slashes and semicolons in the given name become hyphens, so "../output;1;7" turns into
    // "---output-1-7" and the file stays inside uploads.
    EXPECT_EQ(filelib::read(folder.path() / "uploads/---output-1-7.txt"), "log");
}

TEST_F(Protocol, AnInterceptorDecidesWhetherACommandRuns)
{
    enterAs("newcomer");
    // Returns the answer's stat, or -1 when there is none, and the guide step that a fresh login
    // reports. The interceptor is cleared before that login, which would otherwise be intercepted
    // too.
    const auto reportStep = [&](int guideID, server::Interception interception) {
        server->interceptor = [&](const server::Command&) { return interception; };
        const Value answer = send("010103", {{"guideID", guideID}});
        server->interceptor = {};
        return std::pair(answer["stat"].int32Or(-1), logIn()["base"].at(16).int32());
    };
    // The stored step shows whether the command ran. An edited answer comes after the run, so step
    // 1 is saved. A refusal and a dropped command never run, so steps 2 and 3 leave it at 1.
    // Dropping only the answer still saves step 4.
    EXPECT_EQ(reportStep(1, {.editAnswer = [](Value& answer) { answer.set("stat", -7); }}), std::pair(-7, 1));
    EXPECT_EQ(reportStep(2, {.refusal = "Нет"}), std::pair(0, 1));
    EXPECT_EQ(reportStep(3, {.isDropped = true}), std::pair(-1, 1));
    EXPECT_EQ(reportStep(4, {.isAnswerDropped = true}), std::pair(-1, 4));
}

} // namespace
