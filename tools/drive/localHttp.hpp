// HTTP without sockets: each request goes to a server in this process, and its answer arrives in a later frame.
#pragma once

#include "devserver/server.hpp"
#include "engine/platform/http.hpp"

#include <limits>
#include <vector>

namespace drive {

class LocalHttp : public Http {
public:
    explicit LocalHttp(server::Server& server) : server(server) {}

    void send(Owner owner, HttpRequest request, Callback<const HttpResponse&> onResponse) override;
    void poll() override;
    bool isBusy() const override { return !transfers.empty(); }

    /// How long answers take from now on, in milliseconds.
    double latency = 0;
    /// Set while the server works on a request, it holds that one answer up for so long.
    double holdUp = 0;
    /// A longer answer is dropped, as the real client drops it.
    std::size_t maxBodySize = maxAnswerBytes;

private:
    static constexpr double noDeadline = std::numeric_limits<double>::infinity();
    static constexpr double millisPerSecond = 1000;

    struct Transfer {
        Owner owner;
        HttpRequest request;
        Callback<const HttpResponse&> onResponse;
        double due = 0;
        double deadline = noDeadline;
        std::optional<HttpResponse> response;
    };

    void serve(Transfer& transfer);

    server::Server& server;
    std::vector<Transfer> transfers;
};

} // namespace drive
