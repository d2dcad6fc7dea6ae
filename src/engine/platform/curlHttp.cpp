/*
 * Sends HTTP requests through one libcurl multi handle that poll drives without blocking. Each
 * send makes a Transfer, which owns its curl handle, headers, request and answer, and stays listed
 * until it is done or its owner is gone. Curl calls receive as bytes arrive, poll marks ended
 * transfers through finish, and the listeners are called afterwards. Progress and answers are
 * therefore delivered only from poll, even when a request could not be started.
 */
#include "engine/platform/curlHttp.hpp"

#include "util/diagnostics.hpp"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr const char* allowedProtocols = "http,https";
constexpr long maxRedirects = 5;

// A line break within a name or value would let it add header lines of its own.
bool breaksLine(std::string_view text)
{
    return text.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

struct CurlHttp::Session {
    Session()
    {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK)
            multi = curl_multi_init();
        if (!multi)
            throw std::runtime_error("libcurl could not start");
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session()
    {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi = nullptr;
};

struct CurlHttp::Transfer {
    Transfer(CURLM* multi, std::size_t maxBodySize) : multi(multi), maxBodySize(maxBodySize) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The handle must leave the multi handle before it is cleaned up, and the header list must
    // outlive its use by the handle. Destroying an unfinished transfer cancels it.
    ~Transfer()
    {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    // Curl takes a return other than the number of bytes offered as an error and ends the
    // transfer. With a limit of 100, a body of 90 and a piece of 20, the sum 110 is refused and
    // nothing of the piece is kept.
    static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* self)
    {
        auto& transfer = *static_cast<Transfer*>(self);
        // An answer that announces more than is taken is refused before its body is kept.
        if (transfer.isAnnouncedTooLarge() || transfer.response.body.size() + size * count > transfer.maxBodySize) {
            transfer.response.isTooLarge = true;
            return 0;
        }
        transfer.response.body.append(bytes, size * count);
        return size * count;
    }

    // False means that the request never reached the multi handle; send then finishes it as a
    // failure. Curl keeps pointers to this object, its headers and its body, so a started transfer
    // must not move.
    bool start()
    {
        // curl's own choice would be a form, which servers parse and limit as one.
        request.headers.try_emplace("Content-Type", "application/octet-stream");
        for (const auto& [name, value] : request.headers) {
            if (breaksLine(name) || breaksLine(value))
                return false;
            headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
        }
        // An empty Expect removes the header that curl may add to larger uploads, which would have
        // it wait for the server's consent before sending the body.
        headers = curl_slist_append(headers, "Expect:");

        const auto set = [this](CURLoption option, auto value) {
            return curl_easy_setopt(easy, option, value) == CURLE_OK;
        };
        // This limits connecting and standing still, not the whole length: with 10, a transfer is
        // dropped after 10 seconds below one byte a second, while a long download that keeps
        // flowing goes on. Only deadlineSeconds limits the whole.
        const long timeout = request.timeoutSeconds;
        const bool isPrepared =
            easy && set(CURLOPT_URL, request.url.c_str()) && set(CURLOPT_PROTOCOLS_STR, allowedProtocols) &&
            set(CURLOPT_SSL_VERIFYPEER, 1L) && set(CURLOPT_SSL_VERIFYHOST, 2L) && set(CURLOPT_NOSIGNAL, 1L) &&
            set(CURLOPT_CONNECTTIMEOUT, timeout) && set(CURLOPT_LOW_SPEED_LIMIT, 1L) &&
            set(CURLOPT_LOW_SPEED_TIME, timeout) && set(CURLOPT_HTTPHEADER, headers) &&
            set(CURLOPT_WRITEFUNCTION, &receive) && set(CURLOPT_WRITEDATA, this) && set(CURLOPT_PRIVATE, this);
        if (!isPrepared || (request.deadlineSeconds && !set(CURLOPT_TIMEOUT, long{*request.deadlineSeconds})))
            return false;
        // The size is set explicitly, so a body may hold zero bytes. Curl does not copy the data,
        // which is why the request is kept in the transfer.
        if (request.body) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            set(CURLOPT_POSTFIELDS, request.body->data());
        } else {
            // A download may be redirected, but never from a verified address to an open one.
            set(CURLOPT_FOLLOWLOCATION, 1L);
            set(CURLOPT_MAXREDIRS, maxRedirects);
            set(CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? allowedProtocols : "https");
        }
        return curl_multi_add_handle(multi, easy) == CURLM_OK;
    }

    // Curl gives -1 when the server announced no length, so a known length of 0 stays distinct
    // from none.
    std::optional<std::int64_t> announcedLength() const
    {
        curl_off_t length = -1;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        return length >= 0 ? std::optional<std::int64_t>(length) : std::nullopt;
    }

    bool isAnnouncedTooLarge() const
    {
        const auto length = announcedLength();
        return length && static_cast<std::uint64_t>(*length) > maxBodySize;
    }

    // Turns curl's result into the response. A body that ended early is not an error when the
    // response itself counts as cut, so the listener receives what did arrive; one that was too
    // large is an error and loses its body.
    void finish(CURLcode result)
    {
        response.isTooLarge = response.isTooLarge || isAnnouncedTooLarge();
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.contentLength = announcedLength();
        response.isError =
            response.isTooLarge || (result != CURLE_OK && !(result == CURLE_PARTIAL_FILE && response.isCut()));
        if (response.isTooLarge)
            response.body.clear();
        if (result != CURLE_OK)
            debugPrint(fmt::format("{}: {}", request.url, curl_easy_strerror(result)));
        isDone = true;
    }

    void reportProgress()
    {
        const std::int64_t received = std::ssize(response.body);
        // The exchange stores the new count and compares the old one, so the listener hears only
        // of changes. An unknown total is passed as 0.
        if (std::exchange(reported, received) != received)
            tryCall(request.onProgress, received, announcedLength().value_or(0));
    }

    CURLM* const multi;
    const std::size_t maxBodySize;
    CURL* const easy = curl_easy_init();
    curl_slist* headers = nullptr;

    Owner owner;
    HttpRequest request;
    Callback<const HttpResponse&> onResponse;
    HttpResponse response;
    std::int64_t reported = 0;
    bool isDone = false;
};

CurlHttp::CurlHttp(std::size_t maxBodySize) : maxBodySize(maxBodySize), session(std::make_unique<Session>()) {}

// Transfers are declared after the session and so destroyed before it, while the multi handle they
// detach from still exists.
CurlHttp::~CurlHttp() = default;

void CurlHttp::send(Owner owner, HttpRequest request, Callback<const HttpResponse&> onResponse)
{
    auto transfer = std::make_shared<Transfer>(session->multi, maxBodySize);
    transfer->owner = std::move(owner);
    transfer->request = std::move(request);
    transfer->onResponse = std::move(onResponse);
    // A failed start is still listed, already done, so its listener is called by the next poll and
    // not from within send.
    if (!transfer->start())
        transfer->finish(CURLE_FAILED_INIT);
    transfers.push_back(std::move(transfer));
}

void CurlHttp::poll()
{
    if (transfers.empty())
        return;
    int count = 0;
    curl_multi_perform(session->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(session->multi, &count)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE)
            static_cast<Transfer*>(transfer)->finish(message->data.result);
    }

    // Listeners run outside the library and over a copy, so they may send.
    for (const auto& transfer : std::vector(transfers)) {
        if (transfer->owner.isAlive())
            reportingFailure([&] { transfer->reportProgress(); });
        // Taken off the list before the answer is delivered, so isBusy no longer counts it during
        // the callback. The copied pointer keeps it alive until then.
        if (transfer->isDone || !transfer->owner.isAlive())
            std::erase(transfers, transfer);
        // The owner is asked again because the progress listener may have ended it.
        if (transfer->isDone && transfer->owner.isAlive())
            reportingFailure([&] { tryCall(transfer->onResponse, transfer->response); });
    }
}
