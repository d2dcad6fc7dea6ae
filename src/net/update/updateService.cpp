/*
 * Asks the server for a verdict on the running version, and downloads packs. A download chains two
 * requests: onPack receives the pack and then asks for its signature at the same url with an
 * ending added. Only a pack that opens with the public key is handed to mainProxy. Each path
 * through the two handlers ends in one call of onDone.
 */
#include "net/update/updateService.hpp"

#include "data/runtimeData.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/http.hpp"
#include "net/update/mainProxy.hpp"
#include "util/diagnostics.hpp"
#include "util/wire.hpp"

namespace updateService {
namespace {

std::optional<Verdict> verdictOf(const HttpResponse& response)
{
    // An unreadable body becomes an empty Value, whose stat falls back to 0 and so fails the check
    // below.
    const Value answer = Value::parse(response.body).value_or(Value());
    if (response.isError || answer["stat"].integerOr(0) != 1)
        return std::nullopt;
    // The number must equal a listed enumerator. A missing verStat reads as 0, which none of them
    // has, so 0 or 4 gives no verdict.
    for (const VerStat known : {VerStat::fullUpdate, VerStat::upToDate, VerStat::packRequired, VerStat::packOffered})
        if (answer["verStat"].int32Or(0) == static_cast<int>(known))
            return Verdict{known, answer["url"].textOr()};
    return std::nullopt;
}

} // namespace

void reqUpdateUrl(Owner owner, std::optional<int> areaType, Callback<const std::optional<Verdict>&> onAnswer)
{
    const RuntimeData& app = runtimeData();
    Value request{{"cmd", "10001"},           {"ver", app.ver}, {"gameID", app.gameID}, {"channelID", app.channelID},
                  {"subAppID", app.subAppID}, {"uid", app.uid}};
    request.set("whereUpdate", areaType ? 0 : 1);
    if (areaType)
        request.set("areaType", *areaType);
    http().send(std::move(owner),
                {.url = app.other().hotUrl,
                 .body = wire::Encoding().requestBody(request),
                 .deadlineSeconds = settings().requestDeadline},
                [onAnswer = std::move(onAnswer)](const HttpResponse& response) { onAnswer(verdictOf(response)); });
}

void download(Owner owner, const std::string& url, Callback<std::int64_t, std::int64_t> onProgress,
              Callback<Download> onDone)
{
    const auto onPack = [=](const HttpResponse& response) {
        if (!response.isSuccess())
            mainProxy::removePartialPacks();
        // This is tested before the general failure, which would otherwise report a pack that is
        // too large as a network error.
        if (response.isTooLarge) {
            debugPrint("The pack is too large to download: " + url);
            return onDone(Download::tooLarge);
        }
        if (!response.isSuccess()) {
            debugPrint("Network error - download failed: " + url);
            return onDone(Download::networkFailed);
        }
        // The name is what follows the last slash; without a slash, npos + 1 wraps to 0 and the
        // whole url is used. The pack is shared because the signature's handler runs after this
        // one has returned and still has to fill in the signature.
        const auto pack = std::make_shared<UpdatePack>(url.substr(url.rfind('/') + 1), response.body);
        http().send(
            owner,
            {.url = url + std::string(UpdatePack::signatureEnding), .deadlineSeconds = settings().requestDeadline},
            [=](const HttpResponse& signature) {
                if (signature.isError || signature.isCut()) {
                    mainProxy::removePartialPacks();
                    return onDone(Download::networkFailed);
                }
                pack->signature = signature.body;
                // A pack that checks and still cannot be written lacks room, not trust, and says so.
                const bool isSigned = pack->open(settings().updatePublicKey).has_value();
                const bool isKept = isSigned && mainProxy::keepForNextStart(*pack);
                if (!isKept)
                    mainProxy::removePartialPacks();
                onDone(isKept ? Download::kept : isSigned ? Download::notWritten : Download::refused);
            });
    };
    mainProxy::removePartialPacks();
    http().send(owner, {.url = url, .onProgress = std::move(onProgress)}, onPack);
}

} // namespace updateService
