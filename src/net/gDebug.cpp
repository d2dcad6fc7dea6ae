/*
 * Keeps the client's log file, masks secrets in what it logs and reports failures. The constructor
 * subscribes to the diagnostics signals: printed lines go to `print`, and failures go to the log
 * and then through `errorUploading` to the native side, if the channel is listed. `uploadLogs`
 * sends the two log files to the upload host and shows the outcome as a toast.
 */
#include "net/gDebug.hpp"

#include "data/runtimeData.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/http.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "model/userModel.hpp"
#include "net/netDialogs.hpp"
#include "util/diagnostics.hpp"
#include "util/numberText.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace {

constexpr std::string_view logFile = "output.txt";
constexpr std::string_view errorFile = "error.txt";
constexpr int uploadPort = 2000;
/// A failure whose text begins so keeps that as its type.
constexpr std::string_view areaDataError = "areaData_error";

// The quotes are part of each entry, so a longer key that merely ends in the same letters doesn't
// match.
constexpr std::array<std::string_view, 8> secretKeys = {
    R"("passWord")", R"("firstPwd")", R"("secondPwd")", R"("pwd")", R"("token")", R"("session")", R"("ts")", R"("mg")",
};

/// Where the JSON value that begins at `at` ends: at the comma or the bracket after it, or with the text.
std::size_t endOfValue(std::string_view text, std::size_t at)
{
    // Counts the brackets opened within the value. Commas and brackets inside quotes are skipped,
    // as is the character after a backslash there, so an escaped quote doesn't end the text. In
    // `[1,2],"x"` the first comma lies at depth 1 and the result is 5, the comma after the
    // bracket. A closing bracket at depth 0 belongs to the enclosing object and ends the value.
    int depth = 0;
    for (bool isInText = false; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"')
            isInText = !isInText;
        else if (isInText)
            at += c == '\\' ? 1 : 0;
        else if (c == '[' || c == '{')
            ++depth;
        else if (c == ']' || c == '}' ? --depth < 0 : c == ',' && depth == 0)
            return at;
    }
    return text.size();
}

bool isLogCenter()
{
    const RuntimeData& runtime = runtimeData();
    const auto& area = runtime.areaUrlData;
    // The area's own list, where there is one, replaces the general list; the two aren't merged.
    // With neither, nothing is reported.
    const auto& channels = area && area->channelLogCenter ? area->channelLogCenter : runtime.other().channelLogCenter;
    return channels && std::ranges::any_of(*channels, [&](const std::string& channel) {
               const auto number = parseNumber(channel);
               // An entry of 0 stands for every channel. Comparing as numbers makes "007" equal to
               // "7", and an entry that is no number is passed over.
               return number && (number == 0 || number == parseNumber(runtime.channelID));
           });
}

std::string buildReport(std::string_view type, std::string_view information)
{
    const RuntimeData& runtime = runtimeData();
    const auto orZero = [](const std::string& text) { return text.empty() ? "0" : text; };
    // The recorded requests and answers join the report only when the configuration asks for them.
    const auto memo = [&](const auto& entries) {
        return runtime.other().isLogSendData ? Value::listOf(entries).dump() : "";
    };
    return fmt::format("Наименование оборудования: {}\nНаименование системы: {}\nВерсия системы: {}\nСервер: {}\n{}\n"
                       "channelID:{}\nsubAppID:{}\ngameID:{}\nuserID: {}\nТип ошибки: {}\nИнформация об ошибке: {}\n"
                       "Запрашиваемые данные: {}\nОтветные данные: {}",
                       runtime.deviceType, runtime.deviceOS, runtime.deviceVer, runtime.areaType.value_or(0),
                       orZero(runtime.sVersion), orZero(runtime.channelID), orZero(runtime.subAppID),
                       orZero(runtime.gameID), userModel().userID, type, maskSecrets(information),
                       memo(runtime.netRequestData), memo(runtime.netResponseData));
}

/// A host that names no port of its own has the usual one.
std::string uploadUrl()
{
    const std::string& host = settings().testNet ? settings().testUploadHost : settings().uploadHost;
    const std::string port = host.find(':') == host.npos ? fmt::format(":{}", uploadPort) : "";
    return fmt::format("http://{}{}/FileUpload.aspx", host, port);
}

} // namespace

std::string maskSecrets(std::string_view text)
{
    std::string masked;
    // Goes from colon to colon, copying as it goes, and looks at what stands before each.
    // `{"pwd":"a,b","id":7}` becomes `{"pwd":"***","id":7}`: the comma within the quotes doesn't
    // end the value. A masked value is dropped whole, nested objects included.
    for (auto colon = text.find(':'); colon != text.npos; colon = text.find(':')) {
        // Trims blanks between the key and the colon, so `"pwd" : 1` is recognised too. If only
        // blanks precede the colon, `npos + 1` wraps to 0 and the view is empty.
        const std::string_view before = text.substr(0, text.substr(0, colon).find_last_not_of(" \t\r\n") + 1);
        masked += text.substr(0, colon + 1);
        text.remove_prefix(colon + 1);
        if (std::ranges::any_of(secretKeys, [&](std::string_view key) { return before.ends_with(key); })) {
            masked += R"("***")";
            text.remove_prefix(endOfValue(text, 0));
        }
    }
    return masked.append(text);
}

Debug::Debug() : documents(device().directories.documents)
{
    // Opening for output without append empties the file, so the log begins anew with each
    // `Debug`.
    std::ofstream(documents / logFile).close();
    if (settings().canPrint)
        diagnostics().printed.connect(this, [this](auto line, auto where) { print(line, where); });
    diagnostics().failed.connect(this, [this](std::string_view what) {
        debugPrint(what);
        errorUploading(what.starts_with(areaDataError) ? areaDataError : "game_other_err", what);
    });
}

void Debug::print(std::string_view line, std::source_location where) const
{
    constexpr std::string_view sourceFolder = "src/";
    std::string_view source = where.file_name();
    // Shortens a build path to the part after its last "src/", for instance "/work/src/net/a.cpp"
    // to "net/a.cpp".
    if (const auto at = source.rfind(sourceFolder); at != source.npos)
        source.remove_prefix(at + sourceFolder.size());
    const std::string entry = fmt::format("{}   {} >>>  \t{}\t\n", source, where.line(), maskSecrets(line));
    std::fputs(entry.c_str(), stdout);
    // Opened and closed for each entry, so that a line is out of the program's buffers before the
    // next step can crash.
    std::ofstream(documents / logFile, std::ios::app) << entry;
}

void Debug::errorUploading(std::string_view type, std::string_view information) const
{
    if (!isLogCenter())
        return;
    const std::string report = buildReport(type, information);
    debugPrint(report);
    nativeBridge().cpSaveCrashInfo("KezException", type, report);
}

void Debug::cleanError() const
{
    std::ofstream(documents / errorFile).close();
}

void Debug::uploadLogs()
{
    upload(logFile);
    // The error file is emptied only once the server has taken it; after a failed upload it stays
    // for the next attempt.
    upload(errorFile, [this] { cleanError(); });
}

void Debug::upload(std::string_view filename, Callback<> onComplete)
{
    if (filename != logFile && filename != errorFile)
        return;
    // The file name without its extension, the area type and the user: "output;3;1001" for area 3
    // and user 1001.
    const std::string info = fmt::format("{};{};{}", filename.substr(0, filename.find('.')),
                                         runtimeData().areaType.value_or(0), userModel().userID);
    const Guard spinner = netDialogs().showSpinner(NetDialogs::Spinner::request);
    // A file that can't be read is sent as an empty body.
    http().send(this,
                {.url = uploadUrl(),
                 .body = filelib::read(documents / filename).value_or(""),
                 .headers = {{"info", info}},
                 .deadlineSeconds = settings().requestDeadline},
                [spinner, onComplete = std::move(onComplete)](const HttpResponse& response) {
                    spinner.release();
                    // Stricter than a general success check: a status of 204 counts as not taken,
                    // and `onComplete` isn't called.
                    const bool isTaken = !response.isError && response.status == 200;
                    netDialogs().toast(isTaken ? "Файл отправлен" : "Не удалось отправить файл");
                    if (isTaken)
                        tryCall(onComplete);
                });
}
