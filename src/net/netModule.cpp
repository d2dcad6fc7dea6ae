#include "net/netModule.hpp"

#include "data/runtimeData.hpp"
#include "model/userModel.hpp"
#include "util/diagnostics.hpp"

#include <fmt/format.h>

namespace netModule {
namespace {

constexpr std::string_view rechargeSuffix = "R";

std::string_view suffixOf(std::string_view cmd)
{
    const auto bar = cmd.find('_');
    return bar == cmd.npos ? std::string_view() : cmd.substr(bar + 1);
}

std::string addressOf(std::string_view suffix)
{
    const RuntimeData& runtime = runtimeData();
    const auto& area = runtime.areaUrlData;
    if (suffix == rechargeSuffix)
        return area && area->rec_Url ? *area->rec_Url : runtime.other().rec_Url;
    if (suffix == "CT")
        return runtime.getChatUrl();
    if (suffix == "RC" || suffix == "GC")
        return runtime.areaRankUrl;
    return area ? area->ser_Url : std::string();
}

} // namespace

void request(Owner owner, Value data, Callback<const HttpResponse&> listener)
{
    const std::string cmd = data["cmd"].textOr();
    const std::string url = addressOf(suffixOf(cmd));
    if (suffixOf(cmd) == rechargeSuffix) {
        data.erase("guid");
        data.set("userID", userModel().userID);
    }
    printTip(cmd);
    debugPrint(url);

    std::string body = runtimeData().encoding.requestBody(data);
    runtimeData().setRequestData(fmt::format("{}##{}", cmd, body));
    http().send(std::move(owner), {.url = url, .body = std::move(body)},
                [cmd, listener = std::move(listener)](const HttpResponse& response) {
                    if (!response.body.empty())
                        runtimeData().setResponseData(fmt::format("cmd{}##{}", cmd, response.body));
                    printTip(cmd, Tip::answer);
                    listener(response);
                });
}

bool isServerFault(int status)
{
    return status == 404 || (status >= 500 && status <= 504);
}

void printTip(std::string_view text, Tip kind)
{
    if (kind == Tip::request)
        debugPrint(fmt::format("{:=^80}", fmt::format(" REQ: {} ", text)));
    else
        debugPrint(fmt::format("{:-^80}", fmt::format(" RES: {} ", text)));
}

} // namespace netModule
