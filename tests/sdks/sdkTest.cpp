/*
 * Takes the account channel through fetching the route, logging in, paying and leaving, with the
 * network, native bridge, dialogs and device under the tests' control. A test triggers a request,
 * inspects it through sent or network.next, replies with answer or network.respond and moves the
 * clock with advance. The route comes before the login, which is why start precedes login.
 * OwnAccountsTest runs the same channel with the settings for own accounts and counts how often
 * the login panel is asked for.
 */
#include "sdks/ownAccounts.hpp"
#include "sdks/payment.hpp"
#include "support/netFixture.hpp"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Asked after a failed route request. Confirming sends the request again, cancelling leaves the
// game.
const std::string retryQuestion = "Ошибка сетевого подключения, повторить подключение?";
const Value route{{"url", Value::list()}, {"other", {{"ver", 2400}, {"ucUrl", "http://users"}}}};

// Notes the guid of each completed login in order, so a test can tell who was let in and how
// often.
class SdkTest : public NetFixture {
protected:
    // The settings are a parameter because a derived fixture has to change them before the base is
    // built.
    explicit SdkTest(Settings settings = developmentSettings()) : NetFixture(std::move(settings))
    {
        dialogs.scene = loginSceneName;
        channel.setSdkLoginComplete([this](const UserCenterAnswer& answer) { logins.push_back(answer.guid); });
    }
    void start()
    {
        channel.init();
        advance(20);
        answer(route);
    }
    void login(bool isAutoLogin = false)
    {
        channel.login(isAutoLogin);
        advance(350);
    }

    std::vector<std::string> logins;
};

class OwnAccountsTest : public SdkTest {
protected:
    OwnAccountsTest() : SdkTest(ownAccountSettings())
    {
        channel.setAccountPanel([this] { ++panels; });
        start();
    }
    // Static, because it supplies the base constructor's argument, at a time when no member of
    // this object exists yet.
    static Settings ownAccountSettings()
    {
        Settings settings = developmentSettings();
        settings.isOurSDK = true;
        return settings;
    }
    // Accepts the account that is waiting for an answer, whatever its name, so all of them get the
    // same guid and uid.
    void admit() { answer({{"info", Value::list("guid", "uid", 0)}}); }

    int panels = 0;
};

} // namespace

TEST_F(SdkTest, TheRouteIsFetchedOnceAndTheVersionHookHoldsOnlyTheFirstAnswer)
{
    // Keeps the step that the version hook was given. Until it is run, the initialisation does not
    // report itself complete.
    Callback<> proceed;
    int ready = 0;
    channel.setCheckVersion([&](int ver, Callback<> next) {
        EXPECT_EQ(ver, 2400);
        proceed = std::move(next);
    });
    channel.setSdkInitComplete([&] { ++ready; });
    start();
    EXPECT_EQ(ready, 0);
    // The variable is emptied before the call, so a step found in it later could only come from a
    // new call of the hook.
    std::exchange(proceed, nullptr)();
    channel.requestRouteData([&] { ++ready; });
    // One count comes from the finished initialisation, the other from a request that found the
    // route already there. The single pair of progress codes shows that nothing was fetched again.
    EXPECT_EQ(ready, 2);
    EXPECT_THAT(bridge.progressCodes, ElementsAre(300, 302));

    net.routeExpired.emit();
    runtime.routeChange = true;
    // Both requests wait for the same answer, which takes ready from 2 to 4. If the version hook
    // held this answer too, ready would stay at 2.
    channel.requestRouteData([&] { ++ready; });
    channel.requestRouteData([&] { ++ready; });
    EXPECT_EQ(network.next().url, settings().lineUrl + "-13579.aspx");
    answer(route);
    EXPECT_EQ(ready, 4);
    EXPECT_FALSE(network.isBusy());
}

TEST_F(SdkTest, TheStartNamesTheFirstIdentifierThatTheBridgeLacks)
{
    EXPECT_EQ(runtime.channelID, bridge.getChannelID());
    EXPECT_EQ(channel.missingIdentifier(), "");
    // Emptied from the last to the first, each in turn is the first that is missing.
    for (const auto& [identifier, name] : {std::pair{&RuntimeData::subAppID, "sub"},
                                           {&RuntimeData::gameID, "game"},
                                           {&RuntimeData::channelID, "channel"}}) {
        // Nothing is filled in again between rounds. In the opposite order, the empty channel
        // would hide the other two.
        runtime.*identifier = "";
        EXPECT_EQ(channel.missingIdentifier(), name);
    }
}

TEST_F(SdkTest, EveryRouteFailureOffersARetry)
{
    // No failure may pass for a route, so running this callback fails the test.
    channel.requestRouteData([] { FAIL(); });
    // The three replies are a failed connection, an empty body and a body that cannot be read.
    // Confirming sends the next request, which the following round answers.
    for (const HttpResponse& response : {HttpResponse{.isError = true}, HttpResponse{}, HttpResponse{.body = "junk"}}) {
        EXPECT_EQ(dialogs.spinners, 1);
        network.respond(response);
        EXPECT_EQ(dialogs.spinners, 0);
        EXPECT_EQ(dialogs.error.text, retryQuestion);
        dialogs.confirm();
    }
    // The failed connection adds no toast, so three failures leave two. Code 300 is reported once,
    // and 304 for each failure.
    EXPECT_THAT(dialogs.toasts, ElementsAre("Сбой данных", "Ошибка данных"));
    EXPECT_THAT(bridge.progressCodes, ElementsAre(300, 304, 304, 304));
    network.respond({.isError = true});
    dialogs.onCancel();
    EXPECT_TRUE(device.hasExited);
}

TEST_F(SdkTest, TheBridgesRouteRequestIsPolledForALimitedTime)
{
    // A bridge that offers this operation fetches the route itself, and the network stays idle to
    // the end.
    bridge.operations = {NativeBridge::Operation::httpsRequest};
    channel.requestRouteData({});
    // The limit lies between the two waits: after 20,000 there is no error yet, and after 35,000
    // the question is up to be confirmed.
    advance(20'000);
    EXPECT_EQ(dialogs.error.text, "");
    advance(15'000);
    bridge.httpsAnswer = "{fail}";
    dialogs.confirm();
    advance(250);
    // The bridge hands over the answer as it came, so the route has to be in the wire encoding to
    // be understood.
    bridge.httpsAnswer = wireEncoding().encode(route.dump());
    dialogs.confirm();
    advance(250);
    EXPECT_EQ(runtime.other().ver, 2400);
    EXPECT_FALSE(network.isBusy());
}

TEST_F(SdkTest, AFailedVerificationLogsInAgainWithTheSameAccount)
{
    start();
    login();
    // The request to compare with: every retry must equal it, which shows that no new account was
    // made.
    const Value first = sent();
    EXPECT_THAT(network.next().body.value(), testing::StartsWith("shade="));
    const wire::Encoding shade{.key = wireEncoding().key};
    // The replies fail one step later each time: no connection, a bad status, an empty body,
    // broken JSON, a success without account data and a refusal with its own message, which is
    // shown as it is.
    for (const auto& [response, text] :
         {std::pair{HttpResponse{.isError = true}, "Ошибка сетевого подключения"},
          {{.status = 502}, "Сбой сетевого подключения [502]"},
          {{.status = 200}, "Сбой данных"},
          {{.status = 200, .body = shade.encode("{")}, "Ошибка данных"},
          {{.status = 200, .body = shade.encode(R"({"stat":1})")}, "Ошибка данных"},
          {{.status = 200, .body = shade.encode(R"({"stat":0,"msg":"banned"})")}, "banned"}}) {
        network.respond(response);
        EXPECT_EQ(dialogs.error.text, text);
        dialogs.confirm();
        advance(350);
        EXPECT_EQ(sent(), first);
    }
    EXPECT_THAT(logins, testing::IsEmpty());
}

TEST_F(SdkTest, NoAccountInheritsAnothersTokens)
{
    start();
    login();
    answer(
        {{"info", Value::list("a")}, {"ts", Value::list(5)}, {"mg", Value::list("m")}, {"special", Value::list(2, 1)}});
    const auto fields = [&] { return Value::list(runtime.ts, runtime.mg, runtime.isTestAccount, runtime.isOperation); };
    EXPECT_EQ(fields(), Value::list(5, "m", 2, 1));
    login();
    // This answer leaves out ts, mg and special. The fields must fall back to 0 and empty text, or
    // account b would carry on with the 5, m, 2 and 1 of account a.
    answer({{"info", Value::list("b")}});
    EXPECT_EQ(fields(), Value::list(0, "", 0, 0));
    EXPECT_THAT(logins, ElementsAre("a", "b"));
}

TEST_F(SdkTest, ASpoiltAccountFileIsKeptAsideAndNamedBeforeANewAccountBegins)
{
    start();
    login();
    const Path file = device.directories.documents / "channelAccount.dat";
    // Read after the login, when the account file has been written. Half of these bytes later
    // serve as a file that was cut short.
    const std::string whole = filelib::read(file).value();
    const std::string firstAccount = sent().dump();
    answer({{"info", Value::list("a")}});

    const std::string spoilt[] = {"garbage", whole.substr(0, whole.size() / 2)};
    // The second spoilt file gets the ending -2, because the name without it is taken by the
    // first, which must not be overwritten.
    for (const auto& [bytes, kept] :
         {std::pair{spoilt[0], "channelAccount.dat.unreadable"}, {spoilt[1], "channelAccount.dat.unreadable-2"}}) {
        ASSERT_TRUE(filelib::writeAtomically(file, bytes));
        // Whoever quits at the question is asked again at the next start, until he has answered it.
        for (int asked = 1; asked <= 2; ++asked) {
            // Drops the question unanswered, as quitting would. Up to the answer the spoilt file
            // stays in place, no copy appears and no request goes out.
            device.alert.reset();
            login();
            ASSERT_TRUE(device.alert.has_value());
            EXPECT_THAT(device.alert->message, HasSubstr((file.parent_path() / kept).string()));
            EXPECT_FALSE(network.isBusy());
            EXPECT_EQ(filelib::read(file), bytes);
            EXPECT_FALSE(filelib::isPresent(file.parent_path() / kept));
        }

        ASSERT_TRUE(device.answerAlert("Продолжить"));
        advance(350);
        EXPECT_EQ(filelib::read(file.parent_path() / kept), bytes);
        // A different request shows that a new account has begun in place of the unreadable one.
        EXPECT_NE(sent().dump(), firstAccount);
        answer({{"info", Value::list("b")}});
        EXPECT_TRUE(filelib::read(file).has_value());
    }
    EXPECT_EQ(filelib::read(file.parent_path() / "channelAccount.dat.unreadable"), spoilt[0]);
    EXPECT_THAT(logins, ElementsAre("a", "b", "b"));
}

TEST_F(SdkTest, ADeepLinkWaitsOutTheTutorial)
{
    bool isHeld = true;
    int opened = 0;
    channel.setjumpFunc("YJ", [&] { ++opened; });
    channel.setDeepLinkHold([&] { return isHeld; });
    bridge.deepKey = "YJ";
    // The held link is not lost: its key waits in the bridge for a later return to the game.
    device.resumed.emit();
    EXPECT_EQ(opened, 0);
    isHeld = false;
    device.resumed.emit();
    // The key is used up by the first opening, so returning once more opens nothing.
    device.resumed.emit();
    EXPECT_EQ(opened, 1);
}

TEST_F(SdkTest, LeavingNeedsConfirmation)
{
    // Cancelling comes first, while hasExited is still false; after a confirmed exit it could
    // prove nothing.
    for (const std::string button : {"Отмена", "Подтвердить"}) {
        channel.appExit();
        ASSERT_TRUE(device.answerAlert(button));
        advance(20);
        EXPECT_EQ(device.hasExited, button == "Подтвердить");
    }
}

TEST_F(SdkTest, ProductsTakeTheServersValuesAndTheStoresPricesOnce)
{
    bridge.localPrices = R"({"code":"RUB","1":"75.99","2":2,"3":3,"4":4,"5":5})";
    // The bridge has prices for 1 to 5 here, and the first product still shows the built-in 99.
    // With a price for 6 added below, it shows 7599.
    payment::setProductList({});
    EXPECT_EQ(runtime.productList.at(0).showPrice, 99);

    // A filled list is not built again, so it has to be emptied before new values can be taken.
    runtime.productList.clear();
    bridge.localPrices.insert(1, R"("6":6,)");
    // The 65 becomes the ID 65yb, and the fourth value is a price in whole units. In floating
    // point 4.35 * 100 falls just short of 435, so it has to be rounded and not cut.
    payment::setProductList({{"values", Value::list(Value::list(1, 65), Value::list(2, 300, 0, 4.35))}});
    // Comes too late to change anything: the first product keeps 65yb.
    payment::setProductList({{"values", Value::list(Value::list(1, 1))}});
    const auto& products = runtime.productList;
    EXPECT_EQ(Value::list(products[0].productId, products[0].price, products[0].showPrice, products[1].price),
              Value::list("65yb", 99, 7599, 435));
    EXPECT_EQ(runtime.priceUnit, "RUB");
}

// The stand-in store sells in roubles, and every card writes a price as a Russian store does: the amount, a blank and
// the sign, kopecks only where there are some.
TEST_F(SdkTest, PricesReadAsARussianStoreWritesThem)
{
    // A missing unit counts as roubles. Five kopecks keep their leading nought, 75,05, and another
    // currency is written with its code.
    const struct {
        std::optional<std::string> unit;
        Amount hundredths;
        std::string_view text;
    } cases[] = {
        {std::nullopt, 7500, "75\u00a0₽"},      {"RUB", 7599, "75,99\u00a0₽"},    {"RUB", 7505, "75,05\u00a0₽"},
        {"RUB", 2149000, "21\u00a0490\u00a0₽"}, {"KZT", 150000, "1500\u00a0KZT"},
    };
    for (const auto& [unit, hundredths, text] : cases) {
        runtime.priceUnit = unit;
        EXPECT_EQ(payment::priceText({.showPrice = hundredths}), text) << hundredths;
    }
    runtime.priceUnit.reset();
    for (const ProductEntry& product : payment::getProductList())
        EXPECT_THAT(payment::priceText(product), testing::EndsWith("\u00a0₽")) << product.productName;
}

// The store is sent the built-in list as it stands, whatever the cards show: its names and its prices in hundredths of
// the store's currency. The test store's dialog writes the price as the cards do.
TEST_F(SdkTest, TheStoreIsSentTheListAsItStands)
{
    const struct {
        std::string_view name, storeId;
        Amount gold, price;
    } listed[] = {
        {"60 слитки", "vemdo_rs_60yb", 60, 99},           {"300 слитки", "vemdo_rs_300yb", 300, 499},
        {"680 слитки", "vemdo_rs_680yb", 680, 999},       {"2040 слитки", "vemdo_rs_1980yb", 2040, 2999},
        {"3400 слитки", "vemdo_rs_3280yb", 3400, 4999},   {"6800 слитки", "vemdo_rs_6480yb", 6800, 9999},
        {"Месячная карта", "vemdo_rs_yueka", 280, 499},   {"Годовая карта", "vemdo_rs_nianka", 2880, 4699},
        {"Месячная карта", "nihao_erba_1206", 280, 2800}, {"Годовая карта", "nihao_erbaba_1206", 2880, 28800},
    };
    const std::vector<ProductEntry> products = payment::getProductList();
    // Stops here on a different length, because the loop uses one index for both lists.
    ASSERT_EQ(products.size(), std::size(listed));
    for (std::size_t at = 0; at < products.size(); ++at) {
        const ProductEntry& product = products[at];
        EXPECT_EQ(Value::list(product.productName, product.productId, product.gold, product.price, product.showPrice),
                  Value::list(listed[at].name, listed[at].storeId, listed[at].gold, listed[at].price, listed[at].price))
            << at + 1;
    }

    chooseServer({{"chUrl", "http://store"}});
    payment::setProductList({});
    // Products are numbered from 1, so 4 is the entry at index 3, with a price of 2999. The dialog
    // shows that as 29,99, while the order carries the hundredths.
    payment::lordBoxByIndex(4, "order", [] {});
    ASSERT_TRUE(device.alert);
    // The player reads the product as the recharge page names it; the order keeps the store's name.
    EXPECT_EQ(device.alert->message, "Купить «2040 золотых\u00a0слитков» за 29,99\u00a0₽?\nДеньги не списываются.");
    ASSERT_TRUE(device.answerAlert("Купить"));
    advance(20);
    EXPECT_EQ(Value::list(sent()["productID"], sent()["price"]), Value::list(4, 2999));
    payment::lordBoxByIndex(7, "order", [] {});
    ASSERT_TRUE(device.alert);
    EXPECT_EQ(device.alert->message, "Купить «Карта месяца» за 4,99\u00a0₽?\nДеньги не списываются.");
    // The name in the dialog is made for display alone and must not be written back into the list.
    EXPECT_EQ(payment::getProductList()[6].productName, "Месячная карта");
}

TEST_F(SdkTest, ACancelledOrRefusedPaymentCompletesNothing)
{
    chooseServer({{"chUrl", "http://store"}});
    payment::setProductList({});
    // Cancelling sends no order, while buying sends one that the server refuses. Both must end
    // alike, with the spinner gone and the failure reported.
    for (const std::string button : {"Отмена", "Купить"}) {
        payment::lordBoxByIndex(4, "order", [] { FAIL(); });
        ASSERT_TRUE(device.answerAlert(button));
        advance(20);
        if (button == "Купить") {
            EXPECT_EQ(Value::list(sent()["orderID"], sent()["productID"], sent()["price"]),
                      Value::list("order", 4, 2999));
            answer({{"stat", 0}});
        }
        EXPECT_EQ(dialogs.spinners, 0);
        EXPECT_EQ(device.alert.value().message, "Сбой платежа");
        EXPECT_TRUE(channel.isLordBoxFaile);
        // The failure flag clears itself after a while, and the next round needs it cleared to
        // prove its own failure.
        advance(2100);
        EXPECT_FALSE(channel.isLordBoxFaile);
    }
}

TEST_F(OwnAccountsTest, ARememberedAccountLogsInSilentlyAndFallsBackToThePanel)
{
    // No account is remembered yet, so the silent login goes straight to the panel.
    login(true);
    EXPECT_EQ(panels, 1);
    ownAccounts::registerAccount({"wrong", "secret"}, {});
    answer({{"stat", 0}, {"msg", "taken"}});
    // A refused registration must not be remembered, or the next silent login would try it.
    EXPECT_EQ(storage.accounts().current, "");
    ownAccounts::registerAccount({"li", "secret"}, {});
    admit();

    login(true);
    EXPECT_EQ(Value::list(sent()["cmd"], sent()["userName"], sent()["passWord"]), Value::list("Login", "li", "secret"));
    admit();
    // The one toast is from the registration that succeeded; the silent login shows none.
    EXPECT_THAT(dialogs.toasts, ElementsAre("Регистрация завершена"));
    EXPECT_EQ(runtime.uid, "uid");
    EXPECT_EQ(logins.size(), 2);

    login(true);
    // The remembered password no longer holds. Once the message is confirmed, the panel opens a
    // second time.
    answer({{"stat", 0}, {"msg", "changed"}});
    dialogs.confirm();
    EXPECT_EQ(panels, 2);
}

TEST_F(OwnAccountsTest, TwentyAccountsAreRememberedNewestFirst)
{
    // The numbers 0 to 20 are 21 accounts, one too many, so 0 drops out. The last round logs in 5
    // again, which moves it to the front without adding an entry, leaving 5, 20, 19 and so on down
    // to 1.
    for (int number = 0; number <= 21; ++number) {
        ownAccounts::login({std::to_string(number == 21 ? 5 : number), "secret"}, {});
        admit();
    }
    const auto history = storage.accounts().history;
    ASSERT_EQ(history.size(), 20);
    EXPECT_EQ(history[0] + " " + history[1] + " " + history.back(), "5 20 1");
    // An account that drops out of the history loses its stored password as well.
    EXPECT_EQ(ownAccounts::remembered("0").password, "");
    EXPECT_EQ(ownAccounts::remembered("1").password, "secret");
}

TEST_F(OwnAccountsTest, TheAccountsHaveTheRequestDeadline)
{
    ownAccounts::registerAccount({"li", "secret"}, {});
    // The own-account settings are built on the development settings, so both have the same
    // deadline.
    EXPECT_EQ(network.next().deadlineSeconds, developmentSettings().requestDeadline);
    admit();
}
