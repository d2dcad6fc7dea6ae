// HTTP that never blocks a frame. The host supplies the implementation.
#pragma once

#include "util/service.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct HttpRequest {
    std::string url;
    /// A POST with a body, a GET without.
    std::optional<std::string> body;
    std::map<std::string, std::string> headers;
    /// How long the transfer may stand still.
    int timeoutSeconds = 30;
    /// How long the whole exchange may take, when it is not a download.
    std::optional<int> deadlineSeconds;
    /// Bytes received and expected; the second is 0 when unknown.
    Callback<std::int64_t, std::int64_t> onProgress;
};

/// The longest answer that a client takes; it drops the rest of a longer one.
inline constexpr std::size_t maxAnswerBytes = std::size_t{256} << 20;

struct HttpResponse {
    /// No answer came: no connection, a time-out, a certificate that does not verify. A cut body is not that.
    bool isError = false;
    /// The answer was longer than the client takes, so it is an error that no retry mends.
    bool isTooLarge = false;
    int status = 0;
    std::string body;
    std::optional<std::int64_t> contentLength;

    bool isCut() const { return contentLength && std::ssize(body) < *contentLength; }
    bool isSuccess() const { return !isError && !isCut() && status >= 200 && status < 300; }
};

class Http : public Service<Http> {
public:
    virtual ~Http() = default;

    /// `onResponse` runs once, in a later frame, unless `owner` has gone.
    virtual void send(Owner owner, HttpRequest request, Callback<const HttpResponse&> onResponse) = 0;
    /// Called by the host once a frame: moves the transfers on and delivers what has arrived.
    virtual void poll() = 0;
    virtual bool isBusy() const = 0;
};

inline Http& http()
{
    return Http::instance();
}
