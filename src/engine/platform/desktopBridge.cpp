/*
 * Plays the part of a phone's channel SDK on a desktop: login, payment and crash reports. Login
 * reads an account from the documents folder or makes a random one, and asks the player before
 * replacing a damaged file. Payment shows a test shop and posts the purchase to the channel
 * address. Initialization, login and logout answer through the scheduler, so no callback runs
 * inside the call that asked for it.
 */
#include "engine/platform/desktopBridge.hpp"

#include "engine/platform/device.hpp"
#include "engine/platform/http.hpp"
#include "engine/time/scheduler.hpp"
#include "util/diagnostics.hpp"
#include "util/prices.hpp"

#include <fmt/format.h>

namespace {

constexpr std::string_view accountFile = "channelAccount.dat";
constexpr std::string_view crashFolder = "crashes";
constexpr std::size_t maxCrashReports = 50;
constexpr int accountBytes = 8;
constexpr int tokenBytes = 16;

} // namespace

// Used for the account file as well as the payment messages, so a change of key or encoding also
// affects whether a stored account can be read.
wire::Encoding DesktopBridge::codecs() const
{
    if (settings().aesKey.empty())
        return {};
    return {.isCompressed = true, .key = cipher::AesKey{.key = settings().aesKey, .iv = settings().aesIv}};
}

void DesktopBridge::sdkInit(int /*isReview*/, Callback<int> onSDKInitComplete)
{
    scheduler().after(this, 0, [onSDKInitComplete = std::move(onSDKInitComplete)] { onSDKInitComplete(1); });
}

// With isKept false the disk is not touched and the account lasts for this run. A failed write is
// reported, but the account is still returned, so login goes on.
Value DesktopBridge::newAccount(bool isKept) const
{
    Value account{{"user", {{"a", "desktop-" + cipher::randomHex(accountBytes)}}},
                  {"session", {{"a", cipher::randomHex(tokenBytes)}}}};
    const Path file = device().directories.documents / accountFile;
    if (isKept && !filelib::writeAtomically(file, codecs().encode(account.dump())))
        reportFailure(fmt::format("{} could not be written, so this account ends with the run", file.string()));
    return account;
}

// There are three ways through: a stored record is handed over as it is, a missing file gives a
// new account that is kept, and a file that is present but does not decode to a record leads to
// the alert.
void DesktopBridge::sdkLogin(Callback<std::string_view> onLogin)
{
    scheduler().after(this, 0, [this, onLogin = std::move(onLogin)] {
        const Path file = device().directories.documents / accountFile;
        if (const auto stored = codecs().decodeRecord(filelib::read(file).value_or("")); stored && stored->isRecord())
            return onLogin(stored->dump());
        if (!filelib::isPresent(file))
            return onLogin(newAccount(true).dump());

        // Nothing is moved before the player has answered: whoever quits here is asked again at the next start.
        const auto aside = filelib::asideName(file);
        const std::string message =
            aside
                ? fmt::format("Файл учётной записи повреждён, и прочитать его не удалось. Он будет сохранён как\n{}\n"
                              "Игра продолжится с новой учётной записью.",
                              aside->string())
                : fmt::format("Файл учётной записи повреждён, и прочитать его не удалось. Он останется на месте:\n{}\n"
                              "Новая учётная запись будет действовать только до выхода из игры.",
                              file.string());
        device().showAlert(this, {.title = "Учётная запись повреждена",
                                  .message = message,
                                  .buttons = {"Продолжить"},
                                  .onButton =
                                      [this, onLogin, file, isMovable = aside.has_value()](int) {
                                          // Moving comes before writing. If the move fails, isKept
                                          // is false and the new account is not written, so the
                                          // damaged file is not overwritten.
                                          const bool isKept = isMovable && filelib::setAside(file).has_value();
                                          onLogin(newAccount(isKept).dump());
                                      },
                                  .isChoiceRequired = true});
    });
}

void DesktopBridge::logout()
{
    // The callback is copied now, so one assigned before the scheduler runs does not receive this
    // logout.
    scheduler().after(this, 0, [action = onLogout] { tryCall(action); });
}

void DesktopBridge::acountChange()
{
    device().showAlert(this, {.title = "Учётная запись",
                              .message = "На этом компьютере игра входит под одной учётной записью,\n"
                                         "и сменить её здесь нельзя.",
                              .buttons = {"ОК"}});
}

void DesktopBridge::lordBox(const BridgePayment& payment, Callback<const PaymentResult&> onResult)
{
    // Like a real store, it hands the game's extension to the channel address with what was bought.
    Value notice = Value::parse(payment.extension).value_or(Value());
    notice.set("productID", payment.productID);
    notice.set("price", payment.price);

    const auto onAnswer = [=, this](const HttpResponse& response) {
        const Value answer = codecs().decodeRecord(response.body).value_or(Value());
        // Success needs both a successful HTTP answer and a stat of 1 in its body, so a decoded
        // refusal or a body that does not decode fails. The order number comes from what was sent,
        // not from the answer.
        onResult({.isSuccess = response.isSuccess() && answer["stat"] == 1, .orderID = notice["orderID"].textOr()});
    };
    const auto onButton = [=, this](int button) {
        // Buttons count from 1: 1 buys, while 2 cancels and gives a default result without sending
        // anything.
        if (button == 1)
            http().send(this,
                        {.url = payment.channelUrl,
                         .body = codecs().requestBody(notice),
                         .deadlineSeconds = settings().requestDeadline},
                        onAnswer);
        else
            onResult({});
    };
    device().showAlert(this,
                       {.title = "Тестовый магазин",
                        .message = fmt::format("Купить «{}» за {}?\nДеньги не списываются.",
                                               payment.shownName.empty() ? payment.productName : payment.shownName,
                                               prices::text(payment.price)),
                        .buttons = {"Купить", "Отмена"},
                        .onButton = onButton});
}

// Keeps a report as a text file of its own, unless it equals the one before it. Only the last
// report is remembered, so A, B, A is written three times.
void DesktopBridge::cpSaveCrashInfo(std::string_view kind, std::string_view type, std::string_view report)
{
    if (report == lastReport)
        return;
    lastReport = report;
    const Path& documents = device().directories.documents;
    const Path folder = documents / crashFolder;
    // A link out of the data folder leads to someone else's files: the report then stays in the log alone.
    if (!filelib::isWithin(documents, folder))
        return debugPrint(
            fmt::format("File error: {} leads out of the data folder, so no report is kept there", folder.string()));
    // The start of the report's hash keeps apart different reports that share a clock reading.
    const std::string name = fmt::format("{}-{}.txt", device().wallClock(), cipher::md5(report).substr(0, 8));
    // Old reports are pruned only after a new one was written, so a failed write costs none of
    // those already there.
    if (filelib::writeAtomically(folder / name, fmt::format("{}: {}\n{}\n", kind, type, report)))
        filelib::pruneWithin(documents, folder, maxCrashReports);
}
