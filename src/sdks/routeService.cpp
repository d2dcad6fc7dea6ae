/*
 * Posts the app's identifiers to the route server and turns the reply into `RouteData`. The
 * request goes either through the native bridge, which is polled for its text, or through
 * `http()`; both ways end in the same `HttpResponse` listener. A reply that decodes goes straight
 * to the caller's callback. Anything else is reported and put to the player as a question, and a
 * retry carries the same callback into a new `callRoute`, so the caller hears only of success.
 */
#include "sdks/routeService.hpp"

#include "data/runtimeData.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "engine/time/scheduler.hpp"
#include "net/netDialogs.hpp"
#include "net/netModule.hpp"
#include "sdks/sdk.hpp"

#include <fmt/format.h>

namespace {

constexpr Millis pollInterval = 200;
constexpr Millis millisPerSecond = 1000;

using Listener = Callback<const HttpResponse&>;

std::string routeUrl()
{
    // `testLordBox` wins over `routeChange` when both are set. With a `lineUrl` ending in "line",
    // the address ends in "line-1.aspx", "line-13579.aspx" or plain "line.aspx".
    const char* suffix = runtimeData().testLordBox ? "-1" : runtimeData().routeChange ? "-13579" : "";
    return fmt::format("{}{}.aspx", settings().lineUrl, suffix);
}

// Empty text means that no reply has come yet, so the function schedules itself again with less
// time left. A deadline of 10 seconds gives 50 reads, the first after 200 ms; if the last is still
// empty, the listener gets an error. The listener therefore runs once in either case.
void pollBridge(Listener listener, Millis timeLeft)
{
    scheduler().after(sdk(), pollInterval, [listener = std::move(listener), timeLeft] {
        const std::string text = nativeBridge().httpsGetRespones();
        if (text.empty() && timeLeft > pollInterval)
            pollBridge(listener, timeLeft - pollInterval);
        else
            listener({.isError = text.empty() || text == "{fail}", .body = text});
    });
}

void post(const std::string& url, const std::string& body, Listener listener)
{
    if (settings().device != DeviceKind::android || !nativeBridge().has(NativeBridge::Operation::httpsRequest))
        return http().send(sdk(), {.url = url, .body = body, .deadlineSeconds = settings().requestDeadline},
                           std::move(listener));
    nativeBridge().httpsRequest(url, body);
    pollBridge(std::move(listener), millisPerSecond * settings().requestDeadline);
}

std::optional<RouteData> decode(const HttpResponse& response)
{
    // An undecodable body, an error response and a record that `RouteData::from` rejects all end
    // as an empty optional, so the caller has one failure path.
    try {
        if (const auto answer = wireEncoding().decodeRecord(response.body); answer && !response.isError)
            return RouteData::from(*answer);
    } catch (const BadAnswer&) {
        return std::nullopt;
    }
    return std::nullopt;
}

void offerRetry(const HttpResponse& response, const Callback<const RouteData&>& onAnswer)
{
    // The error flag is tested first because a timed-out poll is an error with an empty body and
    // must count as a connection fault, not a data fault.
    const char* fault = response.isError        ? "Ошибка сетевого подключения"
                        : response.body.empty() ? "Сбой данных"
                                                : "Ошибка данных";
    sdk().submitOlExtraEvent(ProgressCode::routeFailed, fault);
    // The question below already speaks of the connection, so only the data faults need a toast of
    // their own.
    if (!response.isError)
        netDialogs().toast(fault);
    netDialogs().showQuestion(
        "Ошибка сетевого подключения, повторить подключение?", [onAnswer] { callRoute(onAnswer); },
        [] { device().requestExit(); });
}

} // namespace

void callRoute(Callback<const RouteData&> onAnswer)
{
    const RuntimeData& runtime = runtimeData();
    const Value request{{"gameID", runtime.gameID},
                        {"channelID", runtime.channelID},
                        {"subAppID", runtime.subAppID},
                        {"cVer", runtime.ver}};
    const Guard spinner = netDialogs().showSpinner(NetDialogs::Spinner::channel);
    netModule::printTip("route");
    post(routeUrl(), wireEncoding().requestBody(request), [=](const HttpResponse& response) {
        // The spinner goes before the reply is judged, so that it does not cover the retry
        // question.
        spinner.release();
        netModule::printTip("route", netModule::Tip::answer);
        if (const auto route = decode(response))
            onAnswer(*route);
        else
            offerRetry(response, onAnswer);
    });
}
