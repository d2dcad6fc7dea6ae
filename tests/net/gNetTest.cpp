/*
 * Drives the request queue through a network that the tests answer by hand, and checks what is
 * sent, which handlers hear of it, which dialog opens and what the user's record takes over.
 * `net.call` queues a call, `answer` or `network.respond` settles the request in flight, and
 * `dialogs.confirm` presses OK, which may run the error handler, try again, read the state anew or
 * lead to the login. Calls made by `request` log into `heard` and are counted in `held`, and after
 * each test the queue must be idle with no callback or spinner left over.
 */
#include "model/timelib.hpp"
#include "support/netFixture.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Stands alone when no answer came, and is followed by the status, as in "[404]", for an HTTP
// error.
const std::string noConnection = "Ошибка сетевого подключения";
const std::string damaged = "Проблемы с сетью. Повторите попытку";
const std::string restart = "Не удалось подключиться к серверу. Перезапустите игру";
const std::string newTables = "Игровые данные обновились. Войдите в игру снова";

class NetTest : public NetFixture {
protected:
    explicit NetTest(Settings settings = developmentSettings()) : NetFixture(std::move(settings))
    {
        // Recharge and chat get addresses of their own, so that a request sent to the wrong server
        // shows.
        chooseServer({{"rec_Url", "http://recharge"}, {"chatUrl", "http://chat"}});
    }

    /// A call whose callbacks write into `heard` and hold a guard that `held` counts.
    NetCall request(const std::string& cmd, bool hasErrFunc = true)
    {
        ++held;
        // Both callbacks capture a copy of the guard, so `held` falls back only when the last of
        // them is destroyed. A queue or dialog that keeps a callback too long is thereby caught in
        // TearDown.
        const Guard guard(dialogs.whileAlive([counter = &held] { --*counter; }));
        NetCall call{.data = {{"cmd", cmd}}, .ackFunc = [=, this](const Value&) {
                         EXPECT_TRUE(guard.isHeld());
                         heard.push_back("ack " + cmd);
                     }};
        if (hasErrFunc)
            call.errFunc = [=, this](const Value& answer) {
                EXPECT_TRUE(guard.isHeld());
                // An answer without a stat gives an empty text: an HTTP error is heard as "err a "
                // with its trailing space, a refusal as "err a 0".
                heard.push_back("err " + cmd + " " + answer["stat"].textOr());
            };
        return call;
    }

    // Runs after each test here and in the subclass, so a test has to settle every request it
    // starts, or it fails on these checks even if its own expectations held.
    void TearDown() override
    {
        EXPECT_EQ(held, 0);
        EXPECT_EQ(dialogs.spinners, 0);
        EXPECT_TRUE(net.isIdle());
        NetFixture::TearDown();
    }

    // A whole answer in the wire's encoding. It declares no length, so only its content decides
    // how the queue takes it.
    static HttpResponse encoded(const Value& answer)
    {
        return {.status = 200, .body = wireEncoding().encode(answer.dump())};
    }
    bool isAtLogin() const { return dialogs.scene == loginSceneName; }

    std::vector<std::string> heard;
    int held = 0;
};

/// A developer's build, whose wire is plain JSON.
class SimulatorNetTest : public NetTest {
protected:
    SimulatorNetTest() : NetTest(simulatorSettings()) {}

    static Settings simulatorSettings()
    {
        Settings settings = developmentSettings();
        settings.device = DeviceKind::simulator;
        settings.canPrint = true;
        // The address that `onVerify` opens once it has written the answer to jsonCheck.txt.
        settings.jsonCheckUrl = "http://checker/";
        return settings;
    }
};

} // namespace

TEST_F(NetTest, CallsGoOneAtATimeEachWithAFreshEnvelope)
{
    user.session = "s";
    user.guid = "g";
    timelib::setCurTime(5000);
    // The handler queues "3" while "2" already waits. Neither may start from inside the handler,
    // which is why the network is not busy there.
    net.call({.data = {{"cmd", "1"}}, .ackFunc = [&](const Value&) {
                  net.call(request("3"));
                  EXPECT_FALSE(network.isBusy());
              }});
    NetCall unsent = request("unsent");
    // Such a call is never put on the wire, yet its `ackFunc` is still heard, ahead of those that
    // wait for an answer.
    unsent.isSend = false;
    net.call(std::move(unsent));
    NetCall quiet = request("2");
    quiet.isLoading = false;
    net.call(std::move(quiet));

    EXPECT_EQ(dialogs.spinners, 1);
    EXPECT_THAT(network.next().body.value(), testing::StartsWith("zsdat="));
    // "2" was queued before these versions arrived, but its envelope below has hmVer 4 and
    // hmVer_RC 9: it is filled in at sending, not at queueing. The text "9" has become a number by
    // then.
    answer({{"hmVer", 4}, {"hmVer_RC", "9"}, {"uBase", Value::list(12, 3)}, {"ver_a", "v1"}});
    EXPECT_FALSE(network.isBusy());
    // The next request does not follow at once but after a short pause; 20 ms are enough for it.
    advance(20);
    EXPECT_EQ(dialogs.spinners, 0);
    EXPECT_EQ(sent().dump(),
              R"({"cTime":5000,"cmd":"2","fromArea":7,"guid":"g","hmVer":4,"hmVer_RC":9,"session":"s"})");
    // A call that does not set `minus7` takes -7 for a success, so "ack 2" is heard and the queue
    // goes on to "3".
    answer({{"stat", -7}, {"ver_a", "v1"}});
    EXPECT_EQ(dialogs.spinners, 1);
    answer();
    EXPECT_THAT(heard, ElementsAre("ack unsent", "ack 2", "ack 3"));
    EXPECT_EQ(user.alliance.allianceID, 12);
    EXPECT_EQ(user.alliance.position, 3);
}

TEST_F(NetTest, TheSuffixChoosesTheServer)
{
    user.userID = 42;
    // Both _RC and _GC lead here, so _R must be matched as the whole suffix and not as the
    // beginning of _RC.
    runtime.areaRankUrl = "http://cross";
    for (const auto& [cmd, url] : {std::pair<std::string, std::string>{"010101_N", "http://game"},
                                   {"0002_CT", "http://chat"},
                                   {"050111_RC", "http://cross"},
                                   {"060011_GC", "http://cross"},
                                   {"000001_R", "http://recharge"}}) {
        net.call(request(cmd));
        EXPECT_EQ(network.next().url, url);
        // A recharge request names the player by userID where the other servers get the guid.
        EXPECT_EQ(sent()["guid"].isAbsent(), cmd == "000001_R");
        EXPECT_EQ(sent()["userID"] == 42, cmd == "000001_R");
        answer();
    }
}

TEST_F(NetTest, EveryFailureEmptiesTheQueueAndShowsItsDialog)
{
    // The first three cases never yield a readable answer (in the second, 4 characters came of 5)
    // and reach `errFunc` as stat -5. 404 and 504 reach it without a stat. Where `error` is empty,
    // the handler is dropped and OK leads to the login. The last case shows that a plain refusal
    // is told as such even if it names a new table version.
    const struct {
        HttpResponse response;
        std::string text;
        /// What `errFunc` hears after OK; with nothing, OK leads to the login.
        std::string error;
        // Set for the cases that lead to the login, except for -99, which leaves it off.
        bool isBackBlocked = false;
    } cases[] = {
        {{.isError = true}, noConnection, "err a -5"},
        {{.status = 200, .body = "AAAA", .contentLength = 5}, damaged, "err a -5"},
        {{.status = 200, .body = "<html>"}, damaged, "err a -5"},
        {{.status = 404}, noConnection + " [404]", "err a "},
        {{.status = 504, .body = "AAAA"}, noConnection + " [504]", "err a "},
        {{.status = 505}, "Сбой данных", "", true},
        {encoded(Value::list(1)), "Сбой данных", "", true},
        {encoded({{"stat", 1}, {"docUpdate", 1}}), newTables, "", true},
        {encoded({{"stat", -6}, {"msg", "no"}}), restart, "", true},
        {encoded({{"stat", 1}, {"ver_a", "v2"}}), newTables, "", true},
        {encoded({{"stat", -5}, {"msg", "over"}}), "over", "", true},
        {encoded({{"stat", -99}, {"msg", "again"}}), "again", ""},
        {encoded({{"stat", 0}, {"msg", "poor"}, {"ver_a", "v2"}}), "poor", "err a 0"},
    };
    // Makes the "v2" in the table a new version. It must still be "v1" at the end, as none of
    // these answers may move it.
    user.ver = "v1";
    int givenUp = 0;
    net.gaveUp.connect(dialogs, [&] { ++givenUp; });
    for (const auto& [response, text, error, isBackBlocked] : cases) {
        SCOPED_TRACE(text + ", " + error);
        heard.clear();
        givenUp = 0;
        // Faults in a row are counted across calls; without the reset an earlier case could change
        // the outcome of a later one.
        runtime.callNetError = 0;
        // An earlier case may have ended at the login, which would make the check of `isAtLogin`
        // below meaningless.
        dialogs.scene = "home.homeView";
        net.call(request("a"));
        net.call(request("behind"));
        network.respond(response);

        EXPECT_EQ(dialogs.error.text, text);
        // Told once for the emptied queue, not once for each call dropped with it.
        EXPECT_EQ(givenUp, 1);
        EXPECT_EQ(dialogs.error.isBackBlocked, isBackBlocked);
        // Before OK the dialog keeps the handler of "a" if it is to be told, which makes 1; the
        // callbacks of "behind" are already gone.
        EXPECT_EQ(held, error.empty() ? 0 : 1);
        EXPECT_EQ(dialogs.spinners, 0);
        EXPECT_THAT(heard, IsEmpty());
        dialogs.confirm();
        EXPECT_EQ(heard, error.empty() ? std::vector<std::string>() : std::vector{error});
        EXPECT_EQ(isAtLogin(), error.empty());
        EXPECT_FALSE(network.isBusy());
    }
    EXPECT_EQ(user.ver, "v1");
}

TEST_F(NetTest, EachCallSaysWhetherMinusSevenIsASuccessOrARefusal)
{
    // `before` is what was heard right after the -7, `after` what was heard once the dialog was
    // confirmed or the next request answered. The first two kinds let the queue go on to "behind";
    // the three refusals drop it. Only `refusal` opens a dialog and makes the handler wait for OK,
    // while the own refusals tell it at once.
    const struct {
        OtherStat minus7;
        std::string dialog;
        std::vector<std::string> before, after;
        /// Whether the queue says that it took the -7 for a success that tells the player nothing.
        bool isUntold = false;
    } cases[] = {
        {OtherStat::success, "", {"ack a"}, {"ack a", "ack behind"}, true},
        {OtherStat::readByAck, "", {"ack a"}, {"ack a", "ack behind"}},
        {OtherStat::refusal, "not now", {}, {"err a -7"}},
        {OtherStat::ownRefusal, "", {"err a -7"}, {"err a -7"}},
        {OtherStat::ownRefusalAlone, "", {"err a -7"}, {"err a -7"}},
    };
    std::vector<std::string> untold;
    // The command comes as a view, so it is copied into a string that outlives the signal.
    net.tookOtherForSuccess.connect(&dialogs, [&](std::string_view cmd) { untold.emplace_back(cmd); });
    for (const auto& [minus7, dialog, before, after, isUntold] : cases) {
        SCOPED_TRACE(static_cast<int>(minus7));
        heard.clear();
        untold.clear();
        dialogs.error = {};
        NetCall call = request("a");
        call.minus7 = minus7;
        net.call(std::move(call));
        net.call(request("behind"));
        answer({{"stat", -7}, {"msg", "not now"}});
        EXPECT_EQ(dialogs.error.text, dialog);
        EXPECT_EQ(heard, before);
        if (!dialog.empty())
            dialogs.confirm();
        // Only after these two is "behind" in flight and in need of an answer.
        if (minus7 == OtherStat::success || minus7 == OtherStat::readByAck)
            answer();
        EXPECT_EQ(heard, after);
        EXPECT_EQ(untold, isUntold ? std::vector<std::string>{"a"} : std::vector<std::string>{});
        EXPECT_FALSE(network.isBusy());
        EXPECT_FALSE(isAtLogin());
    }
}

TEST_F(NetTest, ACallThatTakesItsOwnRefusalWithoutAHandlerIsReported)
{
    for (const OtherStat minus7 : {OtherStat::ownRefusal, OtherStat::ownRefusalAlone}) {
        NetCall call = request("a", false);
        call.minus7 = minus7;
        net.call(std::move(call));
        // The answer is no -7, so the complaint depends on how the call was made and not on what
        // came back.
        answer();
        EXPECT_THAT(std::exchange(failures, {}), ElementsAre("a takes its own refusal but has no handler to tell it"));
        heard.clear();
    }
    // With `minus7` left alone, a missing handler is nothing to complain about.
    net.call(request("b", false));
    answer();
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(NetTest, AHandlerOfItsOwnMinusSevenHearsOfNoOtherFailure)
{
    // Hides the fixture's member of the same name for the rest of this test.
    const HttpResponse failures[] = {
        encoded({{"stat", 0}, {"msg", "poor"}}),
        {.status = 504},
    };
    for (const HttpResponse& response : failures) {
        heard.clear();
        dialogs.error = {};
        NetCall call = request("a");
        call.minus7 = OtherStat::ownRefusalAlone;
        net.call(std::move(call));
        network.respond(response);
        // The queue tells of the failure itself, and OK then only closes the dialog: no handler
        // runs and the player stays where he is.
        EXPECT_FALSE(dialogs.error.text.empty());
        dialogs.confirm();
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_FALSE(isAtLogin());
    }
}

TEST_F(NetTest, ANewTableVersionStillTakesTheAnswersOwnVersionsAndAlliance)
{
    user.ver = "v1";
    net.call(request("a"));
    // The handler is never called, yet the request order and the alliance are taken over. Only
    // `ver` stays at "v1".
    network.respond(
        encoded({{"stat", 1}, {"ver_a", "v2"}, {"hmVer", 8}, {"hmVer_RC", 3}, {"uBase", Value::list(5, 2)}}));
    EXPECT_EQ(dialogs.error.text, newTables);
    EXPECT_EQ(user.hmVer, 8);
    EXPECT_EQ(user.hmVer_RC, 3);
    EXPECT_EQ(user.alliance.allianceID, 5);
    EXPECT_EQ(user.ver, "v1");
    dialogs.confirm();
    EXPECT_TRUE(isAtLogin());
    EXPECT_THAT(heard, IsEmpty());
}

// A role login read again in play brings the tables of the day, which may be newer than those the role came in with:
// its handler takes them, and the session goes on.
TEST_F(NetTest, ARoleLoginTakesANewTableVersion)
{
    user.ver = "v1";
    NetCall login = request("a");
    login.takesNewTables = true;
    net.call(std::move(login));
    answer({{"ver_a", "v2"}});
    EXPECT_EQ(heard, std::vector<std::string>{"ack a"});
    EXPECT_TRUE(dialogs.error.text.empty());
    EXPECT_EQ(user.ver, "v2");
    // An ordinary call now passes with "v2", because the login before it has moved `user.ver`;
    // with "v1" still there it would end in the dialog about new tables.
    net.call(request("b"));
    answer({{"ver_a", "v2"}});
    EXPECT_EQ(heard, (std::vector<std::string>{"ack a", "ack b"}));
}

// Every answer brings a new request order, which no screen shows: were it an edit of the record, every screen that
// follows the record would look again at each answer.
TEST_F(NetTest, OnlyAnAnswerThatMovesThePlayerInHisAllianceTellsTheScreens)
{
    int changes = 0;
    user.changed.connect(user, [&] { ++changes; });
    net.call(request("a"));
    answer({{"hmVer", 4}, {"hmVer_RC", 9}});
    net.call(request("b"));
    // uBase changes both the alliance and the position but counts as one edit, and the earlier
    // answer with the versions alone as none.
    answer({{"hmVer", 5}, {"uBase", Value::list(12, 3)}});
    EXPECT_EQ(user.hmVer, 5);
    EXPECT_EQ(user.hmVer_RC, 9);
    EXPECT_EQ(user.alliance.allianceID, 12);
    EXPECT_EQ(changes, 1);
}

TEST_F(SimulatorNetTest, PlainTextIsNoTransportFaultAndAMalformedAnswerCanBeChecked)
{
    net.call(request("a"));
    EXPECT_THAT(network.next().body.value(), testing::StartsWith("light={"));
    // The tab and the trailing commas make this bad JSON, which has to open the dialog for bad
    // data rather than the one for a damaged transfer. The check file then gets the text without
    // them, so [[1,],] becomes [[1]].
    network.respond({.status = 200, .body = "{\"stat\":1,\t\"info\":[[1,],]}"});
    // Ends the test on a mismatch, as `onVerify` may be empty when another dialog is open.
    ASSERT_EQ(dialogs.error.text, "Сбой данных");
    dialogs.error.onVerify();
    EXPECT_EQ(filelib::read(device.directories.documents / "jsonCheck.txt"), R"({"stat":1,"info":[[1]]})");
    EXPECT_THAT(device.openedUrls, ElementsAre("http://checker/"));
}

TEST_F(NetTest, AFaultIsRetriedOnceAndAGoodAnswerResetsTheCount)
{
    // Commands that only read, as the mansion's and the servants' entries.
    net.call(request("030100", false));
    network.respond({.isError = true});
    // Changed while the dialog is open, to show that the second attempt gets a new envelope
    // instead of repeating the old text.
    user.hmVer = 8;
    dialogs.confirm();
    EXPECT_EQ(sent()["hmVer"], 8);
    // This good answer clears the count. Without it the first fault of 040100 would be the second
    // in a row and would give up at once.
    answer();

    // What waits for the answer goes on waiting while the queue tries again.
    int givenUp = 0;
    net.gaveUp.connect(dialogs, [&] { ++givenUp; });
    net.call(request("040100", false));
    network.respond({.isError = true});
    EXPECT_EQ(givenUp, 0);
    dialogs.confirm();
    network.respond({.isError = true});
    EXPECT_EQ(givenUp, 1);
    dialogs.confirm();
    EXPECT_TRUE(isAtLogin());
    EXPECT_THAT(heard, ElementsAre("ack 030100"));
    // These commands are simply sent again, so the player's state need not be read in their place.
    EXPECT_EQ(dialogs.rereads, 0);
}

// The promotion, a claim or a purchase may have been made before its answer was lost: it is not sent blind again, but
// the player's state is read in its place, and a second fault still leads to the login.
TEST_F(NetTest, ACommandThatMayHaveActedIsNeverSentAgainBlindAfterItsAnswerIsLost)
{
    // Six characters of a declared 40: the server has answered, so it may well have carried out
    // the command.
    const HttpResponse cut{.status = 200, .body = "c2hvcn", .contentLength = 40};
    int givenUp = 0;
    net.gaveUp.connect(dialogs, [&] { ++givenUp; });
    for (const bool hasErrFunc : {false, true}) {
        net.call(request("030400", hasErrFunc));
        net.call(request("behind"));
        network.respond(cut);
        EXPECT_EQ(dialogs.error.text, damaged);
        EXPECT_EQ(givenUp, hasErrFunc ? 2 : 1);
        dialogs.confirm();
        EXPECT_FALSE(network.isBusy());
        EXPECT_EQ(dialogs.rereads, hasErrFunc ? 2 : 1);
        // The answer to this read clears the count of faults, so that the second round again
        // begins with a first fault.
        net.call(request("030100"));
        answer();
    }
    EXPECT_THAT(heard, ElementsAre("ack 030100", "err 030400 -5", "ack 030100"));

    // Two faults in a row with no good answer between them: the first brings the third reread, the
    // second leads to the login without another.
    net.call(request("090101", false));
    network.respond({.isError = true});
    dialogs.confirm();
    net.call(request("030400", false));
    network.respond(cut);
    dialogs.confirm();
    EXPECT_TRUE(isAtLogin());
    EXPECT_EQ(dialogs.rereads, 3);
}

TEST_F(NetTest, OnlyAnEndedSessionLeavesThePlayerAtTheServerChoice)
{
    bool hasRouteExpired = false;
    net.routeExpired.connect(net, [&] { hasRouteExpired = true; });
    for (const int stat : {-5, -99, -6}) {
        // From this scene a -5 does not lead to the login, as it does from the home view in the
        // table of failures. It is set in each round because the other two stats move the player
        // away.
        dialogs.scene = routeSceneName;
        net.call(request("a"));
        answer({{"stat", stat}, {"msg", "text"}});
        dialogs.confirm();
        EXPECT_EQ(isAtLogin(), stat != -5);
        // The flag is never cleared between rounds, so -6 has to stay last in the list.
        EXPECT_EQ(hasRouteExpired, stat == -6);
    }
}

TEST_F(NetTest, DocUpdateEmptiesBothCaches)
{
    storage.commonConfig().set("9001", Value::list("9001", "1", Value::list()));
    storage.getAreaConfig(7).slot("server").set("9002", Value::list("9002", "1", Value::list()));
    net.call(request("a"));
    // The stat is 0, so the caches are emptied even by an answer that refuses the command.
    answer({{"stat", 0}, {"docUpdate", 1}});
    EXPECT_EQ(storage.commonConfig().size() + storage.getAreaConfig(7)["server"].size(), 0);
}

TEST_F(NetTest, AMalformedAnswerChangesNothingButAnotherExceptionOnlyGetsReported)
{
    net.call({.data = {{"cmd", "a"}}, .ackFunc = [](const Value&) { throw std::logic_error("bug"); }});
    // The answer has no "info", and reading that as an integer marks the answer itself as
    // malformed, unlike the logic error above.
    net.call({.data = {{"cmd", "b"}}, .ackFunc = [](const Value& answer) { answer["info"].integer(); }});
    net.call(request("behind"));
    answer({{"hmVer", 1}});
    EXPECT_THAT(std::exchange(failures, {}), ElementsAre("bug"));
    // The record keeps the 1 of the previous answer: what this one brought is undone when its
    // handler finds it malformed, and "behind" is dropped.
    answer({{"hmVer", 2}, {"uBase", Value::list(5, 1)}});
    EXPECT_EQ(dialogs.error.text, "Сбой данных");
    EXPECT_EQ(user.hmVer, 1);
    EXPECT_EQ(user.alliance.allianceID, 0);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(NetTest, NothingReachesARecordThatWasReset)
{
    net.call(request("retried", false));
    network.respond({.isError = true});
    net.call(request("queued"));
    NetCall async = request("async");
    async.data.set("isAsyn", 1);
    net.call(std::move(async));

    // Resetting the record forgets the call waiting for its retry and those already sent, so OK on
    // the dialog still open must not revive anything.
    user.init();
    EXPECT_TRUE(net.isIdle());
    dialogs.confirm();
    net.call({.data = {{"cmd", "resets"}}, .ackFunc = [&](const Value&) {
                  user.init();
                  net.call(request("new"));
              }});
    // The first two answers belong to what was begun before the reset, so neither the 9 nor the
    // alliance may reach the new record.
    answer({{"hmVer", 9}});
    answer({{"uBase", Value::list(5, 1)}});
    EXPECT_EQ(user.hmVer + user.alliance.allianceID, 0);
    // Here "resets" is answered and clears the record from inside its own handler. "new" is called
    // after that, belongs to the fresh record and gets the last answer.
    answer();
    answer();
    EXPECT_THAT(heard, ElementsAre("ack new"));
    EXPECT_FALSE(network.isBusy());
}

TEST_F(NetTest, TheAsynchronousRoadPassesTheQueueAndFailsInSilence)
{
    net.call(request("queued"));
    for (const char* cmd : {"lost", "refused", "good"}) {
        NetCall call = request(cmd);
        // Sends the call at once, although "queued" is still unanswered.
        call.data.set("isAsyn", 1);
        net.call(std::move(call));
    }
    answer();
    EXPECT_FALSE(net.isIdle());
    // An asynchronous request takes no part in the request order: it carries this fixed number and
    // no hmVer_RC.
    EXPECT_EQ(sent()["hmVer"], -999);
    EXPECT_TRUE(sent()["hmVer_RC"].isAbsent());
    network.respond({.isError = true});
    EXPECT_EQ(runtime.callNetError, 0);
    // The refusal is told to nobody, but the alliance it brings is still taken. The hmVer and
    // docUpdate of the next answer are ignored.
    answer({{"stat", -5}, {"uBase", Value::list(5, 1)}});
    answer({{"hmVer", 3}, {"docUpdate", 1}});
    EXPECT_THAT(heard, ElementsAre("ack queued", "ack good"));
    EXPECT_EQ(dialogs.error.text, "");
    EXPECT_EQ(user.hmVer, 0);
    EXPECT_EQ(user.alliance.allianceID, 5);
}

TEST_F(NetTest, ALongAbsenceEndsAtTheLogin)
{
    initServerTime();
    EXPECT_FALSE(network.isBusy());
    runtime.isInGame = true;
    // The clock is put back to 1000 in each round, so dt is 1599 and then 1600; an absence of 600
    // seconds is the first that ends at the login.
    for (const Seconds ahead : {599, 600}) {
        timelib::setCurTime(1000);
        initServerTime();
        answer({{"dt", 1000 + ahead}});
        EXPECT_EQ(timelib::getCurTime(), 1000 + ahead);
        EXPECT_EQ(isAtLogin(), ahead == 600);
    }
}

TEST_F(NetTest, PlayersTextsAreEscapedOnTheWayOutAndRestoredOnTheWayIn)
{
    Value answerText;
    net.call({.data = {{"cmd", "050104"},
                       {"attach", "Ли|Бо"},
                       {"msgContext", "a:b"},
                       {"propID", 25},
                       {"deviceOS", "Linux, 6.1"},
                       {"UN", "li@bo"}},
              .ackFunc = [&](const Value& answer) { answerText = answer; }});
    // Taken before the answer, while the request is still the one in flight.
    const Value request = sent();
    EXPECT_EQ(request["attach"], "Ли∀10Бо");
    EXPECT_EQ(request["msgContext"], "a∀13b");
    EXPECT_EQ(request["propID"], 25);
    // What the player did not type travels as it is.
    EXPECT_EQ(request["deviceOS"], "Linux, 6.1");
    EXPECT_EQ(request["UN"], "li@bo");

    // Codes are restored inside "info" at any depth shown here, and "plain" beside it is left
    // alone. Elements are counted from 1, so at(1).at(2) is the second of the inner list.
    answer({{"info", Value::list(Value::list(7, "Ли∀10Бо", "Привет∀12всем"), "Мэй∀15")}, {"plain", "∀ и 10"}});
    EXPECT_EQ(answerText["info"].at(1).at(2), "Ли|Бо");
    EXPECT_EQ(answerText["info"].at(1).at(3), "Привет\nвсем");
    EXPECT_EQ(answerText["info"].at(2), "Мэй]");
    EXPECT_EQ(answerText["plain"], "∀ и 10");
}
