/*
 * Posts a command's record to the server that its suffix selects and hands the decoded answer to a
 * listener. request adapts the data first, escaping what players typed, then notes a masked copy
 * in runtimeData and sends the real one. Reply undoes the escaping when answer is called, and
 * excerpt gives a shortened, masked text for notes and reports.
 */
#include "net/netModule.hpp"

#include "data/runtimeData.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "model/userModel.hpp"
#include "net/gDebug.hpp"
#include "util/diagnostics.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace netModule {
namespace {

constexpr std::string_view rechargeSuffix = "R";
/// The fields of a request that carry what a player typed (names, messages, notices, declarations). The servers keep
/// them with their reserved characters as codes, so they are escaped here and nowhere else.
constexpr std::array<std::string_view, 14> playerTextFields{
    "nickName", "name",        "teamName", "countryName", "msgContent", "msgContext", "content",
    "attach",   "declaration", "notice",   "eventTxt",    "vx",         "qq",         "pwd"};
constexpr std::size_t excerptLength = 4096;
/// One block of the cipher, in base64.
constexpr std::size_t cipherBlockLength = 22;

/// What is left of a damaged answer can still be deciphered, secrets and all.
std::string withoutCipherText(std::string_view body)
{
    // Walks the body in runs of base64 characters. A run of 22 or more becomes "***", while one of
    // 21 is kept, so ordinary words and numbers stay readable.
    std::string kept;
    while (!body.empty()) {
        std::size_t run = 0;
        while (run < body.size() && cipher::isInBase64Alphabet(body.substr(run, 1)))
            ++run;
        // A character outside the alphabet gives a run of 0 and is taken alone; without the
        // minimum of 1 nothing would be removed and the loop would not end.
        const std::string_view piece = body.substr(0, std::max<std::size_t>(run, 1));
        kept += run >= cipherBlockLength ? "***" : piece;
        body.remove_prefix(piece.size());
    }
    return kept;
}

// Cuts at the first bar, so "a_b_R" gives "b_R", which is not the recharge suffix. The result is a
// view into cmd and must not outlive it.
std::string_view suffixOf(std::string_view cmd)
{
    const auto bar = cmd.find('_');
    return bar == cmd.npos ? std::string_view() : cmd.substr(bar + 1);
}

std::string addressOf(std::string_view suffix)
{
    const RuntimeData& runtime = runtimeData();
    const auto& area = runtime.areaUrlData;
    // The chosen area's own recharge address comes first; the general one serves when there is no
    // area or it has none.
    if (suffix == rechargeSuffix)
        return area && area->rec_Url ? *area->rec_Url : runtime.other().rec_Url;
    if (suffix == "CT")
        return runtime.getChatUrl();
    if (suffix == "RC" || suffix == "GC")
        return runtime.areaRankUrl;
    return area ? area->ser_Url : std::string();
}

// Goes through the whole answer at any depth and restores every text that holds the mark, whatever
// its field is called. Keys are left as they are.
void restorePlayerTexts(Value& value)
{
    if (value.isText()) {
        if (std::string text = value.text(); text.find(numlib::codeMark) != std::string::npos)
            value = numlib::transferred(text);
    } else if (value.isList())
        std::ranges::for_each(value.editItems(), restorePlayerTexts);
    else if (value.isRecord())
        for (auto& [key, field] : value.editFields())
            restorePlayerTexts(field);
}

// Looks only at the top level of the request; fields that are absent or not text are left alone.
void escapePlayerTexts(Value& data)
{
    for (const std::string_view field : playerTextFields)
        if (data[field].isText())
            data.set(field, numlib::transferred(data[field].text(), numlib::Transfer::escape));
}

} // namespace

std::optional<Value> Reply::answer() const
{
    // A failed decoding, text that does not parse and JSON that is not a record all give the same
    // empty result.
    auto value = text ? Value::parse(*text) : std::nullopt;
    if (!value || !value->isRecord())
        return std::nullopt;
    // What players typed comes back with its codes; every screen reads it restored.
    if (text->find(numlib::codeMark) != std::string::npos)
        restorePlayerTexts(*value);
    return value;
}

std::string Reply::excerpt() const
{
    if (text)
        return maskSecrets(text->substr(0, excerptLength));
    return maskSecrets(withoutCipherText(response.body.substr(0, excerptLength)));
}

void request(Owner owner, Value data, Callback<const Reply&> listener)
{
    const std::string cmd = data["cmd"].textOr();
    const std::string url = addressOf(suffixOf(cmd));
    // Recharge commands carry the user's id in place of the guid. This must come before the data
    // is dumped and encoded below.
    if (suffixOf(cmd) == rechargeSuffix) {
        data.erase("guid");
        data.set("userID", userModel().userID);
    }
    escapePlayerTexts(data);
    printTip(cmd);
    debugPrint(url);

    const wire::Encoding encoding = wireEncoding();
    // Only this note is masked; the body sent below is encoded from the full data.
    runtimeData().setRequestData(fmt::format("{}##{}{}", cmd, encoding.prefix(), maskSecrets(data.dump())));
    http().send(std::move(owner),
                {.url = url, .body = encoding.requestBody(data), .deadlineSeconds = settings().requestDeadline},
                [cmd, listener = std::move(listener)](const HttpResponse& response) {
                    // The reply refers to the response without owning it, so a listener must copy
                    // whatever it needs after it returns.
                    const Reply reply{.response = response, .text = wireEncoding().decode(response.body)};
                    // An empty body writes no note, so it does not replace the one from an earlier
                    // answer.
                    if (!response.body.empty())
                        runtimeData().setResponseData(fmt::format("cmd{}##{}", cmd, reply.excerpt()));
                    printTip(cmd, Tip::answer);
                    listener(reply);
                });
}

bool isServerFault(int status)
{
    return status == 404 || (status >= 500 && status <= 504);
}

// The width is a minimum: "login" makes a text of 12 characters with 34 signs on each side, while
// a text over 80 is printed whole.
void printTip(std::string_view text, Tip kind)
{
    if (kind == Tip::request)
        debugPrint(fmt::format("{:=^80}", fmt::format(" REQ: {} ", text)));
    else
        debugPrint(fmt::format("{:-^80}", fmt::format(" RES: {} ", text)));
}

} // namespace netModule
