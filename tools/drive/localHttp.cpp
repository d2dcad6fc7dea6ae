/*
 * Plays the part of the network on the scheduler's clock, with requests answered by a server in
 * the same process. `send` only queues a transfer; `poll` has the server work on it once the
 * latency has passed, then hands the answer, or a failure, to an owner that is still alive.
 */
#include "drive/localHttp.hpp"

#include "engine/time/scheduler.hpp"
#include "util/diagnostics.hpp"

namespace drive {

void LocalHttp::send(Owner owner, HttpRequest request, Callback<const HttpResponse&> onResponse)
{
    const double now = scheduler().now();
    const double deadline = request.deadlineSeconds ? now + millisPerSecond * *request.deadlineSeconds : noDeadline;
    transfers.push_back({std::move(owner), std::move(request), std::move(onResponse), now + latency, deadline});
}

void LocalHttp::serve(Transfer& transfer)
{
    const HttpRequest& request = transfer.request;
    server::Response answer = server.handle(request.url, request.body.value_or(""), request.headers);
    // Measured before the body is moved out below, as `contentLength` is filled in after that
    // move.
    const auto size = std::ssize(answer.body);
    if (answer.body.size() > maxBodySize)
        transfer.response = {.isError = true, .isTooLarge = true, .status = answer.status};
    else
        transfer.response = {.isError = answer.isDropped(),
                             .status = answer.status,
                             .body = std::move(answer.body),
                             .contentLength = answer.contentLength.value_or(size)};
    // The exchange also clears `holdUp`, so that the delay falls on this one answer.
    transfer.due = scheduler().now() + std::exchange(holdUp, 0);
}

void LocalHttp::poll()
{
    // What an answer sends in its turn waits for the next frame.
    for (Transfer& transfer : std::exchange(transfers, {})) {
        if (!transfer.response && transfer.due <= scheduler().now())
            serve(transfer);
        // The client gives up on an answer that would come after the deadline, at the deadline.
        if (transfer.due > transfer.deadline) {
            // With a latency of 3000 and a deadline of 2 seconds, a request sent at 0 fails at
            // 2000 and never reaches the server, since a transfer that has a response is not
            // served.
            transfer.response = HttpResponse{.isError = true};
            transfer.due = transfer.deadline;
        }
        if (transfer.due > scheduler().now())
            transfers.push_back(std::move(transfer));
        else if (transfer.owner.isAlive())
            reportingFailure([&] {
                const auto size = std::ssize(transfer.response->body);
                tryCall(transfer.request.onProgress, size, size);
                tryCall(transfer.onResponse, *transfer.response);
            });
    }
}

} // namespace drive
