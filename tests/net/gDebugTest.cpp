/*
 * Checks what leaves the device for diagnosis: failure reports over the bridge, uploaded logs,
 * printed exchanges and analytics events, and the masking that hides secrets in them. Most tests
 * choose a server first, because its route decides whether reports and events go at all, then make
 * calls and answer them through the fixture's network. The outcome is read from `bridge.reports`,
 * the waiting requests or the files in the documents folder.
 */
#include "support/netFixture.hpp"

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

using DebugTest = NetFixture;
using AnalyticsTest = NetFixture;

class PrintingTest : public NetFixture {
protected:
    PrintingTest() : NetFixture(printing()) {}
    static Settings printing()
    {
        Settings settings = developmentSettings();
        settings.canPrint = true;
        return settings;
    }
};

} // namespace

TEST(MaskSecrets, HidesValuesOfEveryShapeAlsoInDamagedText)
{
    // A value is hidden whole whatever its shape: an escaped quote or a comma inside a string does
    // not end it, nor does the bracket in ["}"]. Text cut in the middle of an escape still gets
    // its closing quote, and text without a quoted key stays as it is.
    for (const auto& [text, masked] : {
             std::pair{R"({"passWord":"a\",b","x":1})", R"({"passWord":"***","x":1})"},
             {R"({"ts" : [12, 3], "mg":["}"]})", R"({"ts" :"***", "mg":"***"})"},
             {R"({"a":{"session":7},"posts":2})", R"({"a":{"session":"***"},"posts":2})"},
             {R"({"cmd":"020008_GC","pwd":"abc123"})", R"({"cmd":"020008_GC","pwd":"***"})"},
             {R"({"session":"cut\)", R"({"session":"***")"},
             {": http://host:1", ": http://host:1"},
         })
        EXPECT_EQ(maskSecrets(text), masked);
}

TEST_F(DebugTest, ReportsGoOnlyWhereTheRouteWantsThem)
{
    // A list wants reports when it holds 0 or 200, the latter also as text; an absent or empty
    // list wants none.
    for (const auto& [channels, isWanted] : {std::pair{Value(), false},
                                             {Value::list(), false},
                                             {Value::list(201), false},
                                             {Value::list("200"), true},
                                             {Value::list(5, 0), true}}) {
        chooseServer({{"channelLogCenter", channels}});
        reportFailure("bug");
        EXPECT_EQ(bridge.reports.size(), isWanted ? 1 : 0) << channels.dump();
        // Taking the reports out leaves the list empty, so that each round counts its own from
        // zero.
        for (const std::string& report : std::exchange(bridge.reports, {}))
            EXPECT_THAT(report, testing::EndsWith("Тип ошибки: game_other_err\nИнформация об ошибке: bug\n"
                                                  "Запрашиваемые данные: \nОтветные данные: "));
    }
    failures.clear();
    EXPECT_EQ(filelib::read(device.directories.documents / "output.txt"), "");
}

TEST_F(DebugTest, AReportCarriesTheLastExchangesWithoutTheirSecrets)
{
    chooseServer({{"channelLogCenter", Value::list(0)}, {"isLogSendData", 1}});
    user.session = "SECRET";
    net.call({.data = {{"cmd", "010102"}}});
    answer({{"session", "SECRET"}, {"gold", 77}});
    net.call({.data = {{"cmd", "010104"}}});
    // At most 30 characters arrive where 64 are declared, which makes this a data error. The
    // broken text itself must stay out of the report, since decoding it could give the secret
    // back.
    const std::string half = wireEncoding().encode(Value{{"session", "SECRET"}}.dump()).substr(0, 30);
    network.respond({.status = 200, .body = half, .contentLength = 64});
    EXPECT_THAT(bridge.reports, testing::ElementsAre(AllOf(HasSubstr("game_data_err"), HasSubstr("@Content-Length:64"),
                                                           HasSubstr("cmd010102##"), HasSubstr("77"),
                                                           Not(HasSubstr("SECRET")), Not(HasSubstr(half)))));
}

TEST_F(DebugTest, OnlyTheLogsAreUploaded)
{
    chooseServer();
    user.userID = 42;
    ASSERT_TRUE(filelib::writeAtomically(device.directories.documents / "output.txt", "log"));
    // Nothing goes out for this name: the first request found below is already the one for
    // output.txt.
    debug.upload("data.json");
    debug.upload("output.txt", [] { FAIL(); });
    EXPECT_EQ(network.next().body, "log");
    EXPECT_EQ(network.next().headers.at("info"), "output;7;42");
    network.respond({.status = 500});
    EXPECT_THAT(dialogs.toasts, testing::ElementsAre("Не удалось отправить файл"));
    EXPECT_EQ(dialogs.spinners, 0);
}

TEST_F(DebugTest, TheErrorLogIsEmptiedOnlyOnceItHasArrived)
{
    const Path errors = device.directories.documents / "error.txt";
    ASSERT_TRUE(filelib::writeAtomically(errors, "fault"));
    for (const int status : {500, 200}) {
        debug.uploadLogs();
        // This answers the request that goes ahead of the one for error.txt. The failing status
        // has to come first in the loop, as a success empties the file.
        network.respond({.status = 200});
        EXPECT_EQ(network.next().body, "fault");
        network.respond({.status = status});
        EXPECT_EQ(filelib::read(errors).value(), status == 200 ? "" : "fault");
    }
}

TEST_F(PrintingTest, RequestsGoInPlainTextAndAreLogged)
{
    chooseServer();
    net.call({.data = {{"cmd", "010102"}}});
    EXPECT_THAT(network.next().body.value(), testing::StartsWith("light={"));
    answer({{"msg", "<not base64>"}});
    EXPECT_EQ(dialogs.error.text, "");
    // The heading is filled up to 80 characters: 13 for the command part leave 67, of which 33 go
    // left and 34 right.
    EXPECT_THAT(filelib::read(device.directories.documents / "output.txt").value(),
                HasSubstr("\t" + std::string(33, '=') + " REQ: 010102 " + std::string(34, '=') + "\t\n"));
}

TEST_F(AnalyticsTest, EventsWaitForTheRouteAndGoOnlyWhenItAllowsThem)
{
    analytics.doLog({.logType = LogType::scene, .sceneName = "default.loginView"});
    EXPECT_FALSE(network.isBusy());
    chooseServer({{"isOpenLogServer", 0}});
    runtime.uid = "account";
    user.gold = 50;
    analytics.doLog({.logType = LogType::recharge, .payName = "60"});

    // An error answer does not hold up what waits: both activations fail, and the recharge still
    // follows.
    for (const char* path : {"client/device_activate", "activate"}) {
        EXPECT_EQ(network.next().url, settings().logUrl + path);
        network.respond({.isError = true});
    }
    EXPECT_EQ(network.next().url, settings().logUrl + "client/recharge_event");
    const Value event = Value::parse(network.next().body.value()).value();
    EXPECT_EQ(Value::list(event["10"], event["13"], event["14"], event["18"], event["21"], event["23"]).dump(),
              R"([2330,"account",7,50,"60",0])");
    network.respond({});

    chooseServer();
    analytics.logGoldUse(5);
    EXPECT_FALSE(network.isBusy());
}
