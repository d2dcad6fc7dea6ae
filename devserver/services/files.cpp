/*
 * Serves the plain HTTP part of the server: the update check, asset downloads, small information
 * pages, uploads and analytics events. What it answers depends on the switches and options held in
 * Core. The first three only read, while uploads and analytics events are also kept in Core's
 * containers. A failure is answered with an HTTP status and not with an exception of this code's
 * own.
 */
#include "devserver/services/services.hpp"
#include "util/archive.hpp"

#include <fmt/format.h>

#include <array>

namespace server {
namespace {

constexpr int badRequestStatus = 400;
constexpr int notFoundStatus = 404;

/// A folder is served as a zip archive of its files.
std::optional<std::string> readOffered(const Path& offered)
{
    if (!std::filesystem::is_directory(offered))
        return filelib::read(offered);
    archive::Files files;
    // The iterator visits direct entries only and stores each under its bare file name, so the
    // archive is flat. An entry that can't be read goes in with empty content and does not fail
    // the whole download.
    for (const Path& file : std::filesystem::directory_iterator(offered))
        files[file.filename().string()] = filelib::read(file).value_or("");
    return archive::zip(files);
}

/// A folder of the baked resources below `samples/`, asked for with ".zip", is a pack that the tables name.
std::optional<Path> samplePack(std::string_view relativePath)
{
    constexpr std::string_view folder = "samples/", ending = ".zip";
    if (!relativePath.starts_with(folder) || !relativePath.ends_with(ending) ||
        !filelib::isSafeRelativePath(relativePath))
        return {};
    // Only the ending is cut off, "samples/" stays: "samples/music.zip" leads to the folder
    // resources/samples/music. The path check above has to come before the join, since the path is
    // the caller's.
    relativePath.remove_suffix(ending.size());
    Path pack = filelib::installFolder() / "resources" / relativePath;
    return std::filesystem::is_directory(pack) ? std::optional{pack} : std::nullopt;
}

} // namespace

Value answerUpdateCheck(const Core& core, const Value& request)
{
    // A version that can't be read counts as 0. With newestVersion 5, a client on 5 or 6 gets
    // verStat 1 without a url, and one on 4 gets the switches' verStat and url.
    if (request["ver"].int32Or(0) >= core.switches.newestVersion)
        return {{"verStat", 1}};
    return {{"verStat", core.switches.verStat}, {"url", core.switches.updateUrl}};
}

Response serveAsset(const Core& core, std::string_view relativePath)
{
    std::optional<std::string> bytes;
    // The order decides who wins: an offered file, then a sample pack, then the data folder. There
    // is no falling through after a match, so an offered file that can't be read gives 404 even if
    // the data folder has one of that name.
    if (const auto offered = core.switches.offeredFiles.find(relativePath); offered != core.switches.offeredFiles.end())
        bytes = readOffered(offered->second);
    else if (const auto pack = samplePack(relativePath))
        bytes = readOffered(*pack);
    else if (core.options.dataFolder && filelib::isSafeRelativePath(relativePath))
        bytes = filelib::read(*core.options.dataFolder / "assets" / relativePath);
    return bytes ? Response{.body = std::move(*bytes)} : Response{.status = notFoundStatus};
}

Response servePage(std::string_view query)
{
    struct Page {
        std::string_view query, caption, text;
    };
    static constexpr std::array pages{
        Page{"", "Добро пожаловать ко двору!", "Это сервер для разработки: на нём игру проверяют перед выходом."},
        Page{"update", "Обновление", "В столице новые улицы, сады и пристани. Обновите игру, чтобы увидеть их."},
        Page{"faq", "Вопросы и ответы", "Ответы на частые вопросы чиновников о службе при дворе."},
        Page{"forum", "Форум игроков", "Здесь чиновники делятся советами и новостями своих союзов."},
        Page{"vk", "Сообщество ВКонтакте", "Новости двора и конкурсы для чиновников."},
        Page{"facebook", "Страница в Фейсбуке", "Новости двора и конкурсы для чиновников."},
        Page{"edicts", "Указы двора", "Последние указы двора и их разъяснения."},
        Page{"news", "Новости двора", "Что нового при дворе и в столице."},
    };
    // The whole query must match: "faq" finds its page, "faq=1" ends in 404, and an empty query
    // gives the first page.
    const auto page = std::ranges::find(pages, query, &Page::query);
    if (page == pages.end())
        return {.status = notFoundStatus};
    // The texts go in unescaped, which works because they come from the table above and the query
    // itself is not printed. A caption with "<" or "&" would have to be written as HTML in the
    // table.
    return {.body =
                fmt::format("<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\"><title>{}</title></head>"
                            "<body><h1>{}</h1><p>{}</p></body></html>\n",
                            page->caption, page->caption, page->text)};
}

Response receiveUpload(Core& core, std::string_view body, const Headers& headers)
{
    const auto info = headers.find("info");
    if (info == headers.end() || info->second.empty() || info->second.size() > 100)
        return {.status = badRequestStatus};
    if (core.options.dataFolder) {
        std::string name = info->second;
        // The header becomes a file name, so each byte that is not a letter or digit turns into a
        // dash: "log 1/a" is written to log-1-a.txt. The unsigned parameter matters, as isalnum is
        // undefined for negative values.
        std::ranges::replace_if(name, [](unsigned char letter) { return !std::isalnum(letter); }, '-');
        if (!filelib::writeAtomically(*core.options.dataFolder / "uploads" / (name + ".txt"), body))
            return {.status = 500};
    }
    // Reached only after the disk write has succeeded or was not needed, so a 500 leaves the
    // memory copy as it was. The key is the unchanged header, and a second upload with the same
    // one replaces the first.
    core.uploads[info->second] = body;
    return {};
}

Response receiveAnalytics(Core& core, std::string_view event, std::string_view body)
{
    auto fields = Value::parse(body);
    if (!fields || !fields->isRecord())
        return {.status = badRequestStatus};
    core.analytics.push_back({std::string(event), std::move(*fields)});
    return {};
}

} // namespace server
