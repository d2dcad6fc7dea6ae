// HTTP on libcurl. It speaks only http and https, and verifies certificates and host names.
#pragma once

#include "engine/platform/http.hpp"

#include <memory>
#include <vector>

class CurlHttp : public Http {
public:
    static constexpr std::size_t defaultMaxBodySize = maxAnswerBytes;

    /// A longer answer is an error, and says that it was too large.
    explicit CurlHttp(std::size_t maxBodySize = defaultMaxBodySize);
    ~CurlHttp() override;

    void send(Owner owner, HttpRequest request, Callback<const HttpResponse&> onResponse) override;
    void poll() override;
    bool isBusy() const override { return !transfers.empty(); }

private:
    struct Session;
    struct Transfer;

    const std::size_t maxBodySize;
    std::unique_ptr<Session> session;
    std::vector<std::shared_ptr<Transfer>> transfers;
};
