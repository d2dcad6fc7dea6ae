/*
 * Sends one command to the user centre and sorts the reply into either a `UserCenterAnswer` or a
 * message for the player. `call` adds the device fields, encodes and posts the data, and `judge`
 * decodes and checks what comes back. A good answer reaches the listener at once. A failure is
 * first shown as a dialog, and the caller's error callback waits for its button.
 */
#include "sdks/userCenter.hpp"

#include "data/runtimeData.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "net/netDialogs.hpp"
#include "net/netModule.hpp"
#include "sdks/sdk.hpp"

#include <fmt/format.h>

namespace {

constexpr const char* badDataText = "Ошибка данных";

Value withDeviceFields(Value data)
{
    const RuntimeData& runtime = runtimeData();
    // These are set after the caller's fields, so a caller should not use the same names for data
    // of its own.
    data.set("deviceID", runtime.deviceID);
    data.set("idfa", runtime.idfa);
    data.set("channelID", runtime.channelID);
    data.set("gameID", runtime.gameID);
    data.set("subAppID", runtime.subAppID);
    data.set("cVer", runtime.ver);
    data.set("deviceType", runtime.deviceType);
    data.set("deviceOS", runtime.deviceOS);
    return data;
}

/// The answer, or what to tell the player.
std::variant<UserCenterAnswer, std::string> judge(const HttpResponse& response, const wire::Encoding& encoding)
{
    // The checks run from the transport inwards: connection, body, the server's verdict, then the
    // fields. Later ones rely on the earlier, since an unreadable body has no `stat` to look at.
    if (response.isError)
        return "Ошибка сетевого подключения";
    const std::string text = encoding.decode(response.body).value_or("");
    // Undecodable and empty bodies are treated alike. The HTTP status then decides the message,
    // and it is shown in brackets when it marks a server fault.
    if (text.empty())
        return netModule::isServerFault(response.status)
                   ? fmt::format("Сбой сетевого подключения [{}]", response.status)
                   : "Сбой данных";
    const Value answer = Value::parse(text).value_or(Value());
    // Anything but 1 is a refusal, a missing `stat` included. The server's own `msg` is shown if
    // there is one: a `stat` of 0 with "X" shows "X", without it `badDataText`.
    if (answer["stat"].integerOr(0) != 1)
        return answer["msg"].textOr(badDataText);
    try {
        return UserCenterAnswer::from(answer);
    } catch (const BadAnswer&) {
        return badDataText;
    }
}

} // namespace

UserCenterAnswer UserCenterAnswer::from(const Value& answer)
{
    const Value& ts = answer["ts"].at(1);
    // `guid` is the one field read without a fallback; the others take a start value when the
    // answer leaves them out.
    return {.guid = answer["info"].at(1).text(),
            .uid = answer["info"].at(2).textOr(),
            .isNewAccount = answer["info"].at(3).integerOr(0) == 1,
            .isTestAccount = answer["special"].at(1).int32Or(0),
            .isOperation = answer["special"].at(2).int32Or(0),
            .ts = ts.isPresent() ? ts : Value(0),
            .mg = answer["mg"].at(1).textOr()};
}

void userCenter::call(Value data, Callback<const UserCenterAnswer&> listener, Callback<> errListener)
{
    // Uses the common key but no compression. The same encoding is captured for the reply, so both
    // directions agree.
    const wire::Encoding encoding{.isCompressed = false, .key = wireEncoding().key};
    // Copied out now, because `data` is moved into the request body before the reply's log entry
    // needs the name.
    const std::string cmd = data["cmd"].textOr();
    const Guard spinner = netDialogs().showSpinner(NetDialogs::Spinner::channel);
    netModule::printTip(cmd);
    http().send(sdk(),
                {.url = runtimeData().other().ucUrl,
                 .body = encoding.requestBody(withDeviceFields(std::move(data))),
                 .deadlineSeconds = settings().requestDeadline},
                [=](const HttpResponse& response) {
                    spinner.release();
                    netModule::printTip(cmd, netModule::Tip::answer);
                    const auto verdict = judge(response, encoding);
                    if (const auto* answer = std::get_if<UserCenterAnswer>(&verdict))
                        return listener(*answer);
                    // Back would close the dialog and leave the player with no way to log in.
                    netDialogs().showError({.text = std::get<std::string>(verdict),
                                            .onConfirm = errListener,
                                            .isBackBlocked = errListener != nullptr});
                });
}
