#include "drive/localHttp.hpp"

#include "engine/time/scheduler.hpp"
#include "util/diagnostics.hpp"

namespace drive {

void LocalHttp::send(Owner owner, HttpRequest request, Callback<const HttpResponse&> onResponse)
{
    transfers.push_back({std::move(owner), std::move(request), std::move(onResponse), scheduler().now() + latency});
}

void LocalHttp::poll()
{
    // What an answer sends in its turn waits for the next frame.
    for (Transfer& transfer : std::exchange(transfers, {})) {
        if (transfer.due > scheduler().now()) {
            transfers.push_back(std::move(transfer));
            continue;
        }
        const HttpRequest& request = transfer.request;
        server::Response answer = server.handle(request.url, request.body.value_or(""), request.headers);
        const auto size = std::ssize(answer.body);
        const HttpResponse response{answer.isDropped(), answer.status, std::move(answer.body), size};
        if (!transfer.owner.isAlive())
            continue;
        reportingFailure([&] {
            tryCall(request.onProgress, size, size);
            tryCall(transfer.onResponse, response);
        });
    }
}

} // namespace drive
