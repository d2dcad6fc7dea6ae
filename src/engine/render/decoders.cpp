/*
 * Decoding work runs on a few low-priority threads fed by a queue, on a detached thread of its
 * own, or on the thread that asks for the result. Each Decoding goes from waiting to running to
 * done under the one lock, and whoever moves it to running does the work, so it is done once. The
 * work itself runs with the lock released.
 */
#include "engine/render/decoders.hpp"

#include <algorithm>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

/// A core in four decodes, and never more than three: the client's thread and the driver's keep theirs, and a phone's
/// slower cores are left to the system.
constexpr unsigned coresADecoder = 4;
constexpr unsigned mostDecoders = 3;
/// Below the client's thread, which the system serves first on a busy core: a decoder that shared the client's core
/// made its frame wait as long as it ran.
constexpr int decodersNiceness = 10;

void lowerPriority()
{
#ifdef __linux__
    // On Linux niceness belongs to a thread, so its own id leaves the rest of the process as it
    // was.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), decodersNiceness);
#endif
}

} // namespace

Decoders::Decoders()
{
    // 8 cores give 2 threads and 16 give 3; a count of 0, meaning unknown, still gives 1.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / coresADecoder, 1u, mostDecoders);
    for (unsigned i = 0; i < count; ++i)
        threads.emplace_back([this](const std::stop_token& stop) { serve(stop); });
}

Decoders::~Decoders()
{
    {
        const std::scoped_lock held(lock);
        // The queue must be empty before the stop request, because serve goes on as long as it
        // finds work there.
        for (const auto& each : queue)
            end(*each, std::nullopt);
        queue.clear();
    }
    for (auto& thread : threads)
        thread.request_stop();
    wake.notify_all();
    // This joins the threads, which need the lock to finish, so it is not held here.
    threads.clear();
    std::unique_lock held(lock);
    // Detached threads cannot be joined, yet they use the lock and counters of this object, so the
    // count must reach zero first.
    finished.wait(held, [&] { return alone == 0; });
}

void Decoders::serve(const std::stop_token& stop)
{
    lowerPriority();
    std::unique_lock held(lock);
    // The wait returns whether the queue has work, even after a stop request; it ends the loop
    // only when stopped with an empty queue.
    while (wake.wait(held, stop, [&] { return !queue.empty(); })) {
        const std::shared_ptr<Decoding> next = std::move(queue.front());
        queue.pop_front();
        next->stage = Decoding::Stage::running;
        ++running;
        held.unlock();
        auto result = next->work();
        held.lock();
        --running;
        end(*next, std::move(result));
    }
}

void Decoders::end(Decoding& decoding, std::optional<DecodedPixels> result)
{
    decoding.result = std::move(result);
    decoding.stage = Decoding::Stage::done;
    // The release store pairs with the acquire in isDone and comes after the result is in place.
    decoding.done.store(true, std::memory_order_release);
    finished.notify_all();
}

std::shared_ptr<Decoding> Decoders::start(Decoding::Work work)
{
    auto decoding = std::make_shared<Decoding>(std::move(work));
    {
        const std::scoped_lock held(lock);
        queue.push_back(decoding);
    }
    wake.notify_one();
    return decoding;
}

std::shared_ptr<Decoding> Decoders::startAlone(Decoding::Work work)
{
    auto decoding = std::make_shared<Decoding>(std::move(work));
    // Marked before anyone else can see it, so take waits for this thread and does not decode it a
    // second time.
    decoding->stage = Decoding::Stage::running;
    {
        const std::scoped_lock held(lock);
        ++alone;
    }
    std::thread([this, decoding] {
        auto result = decoding->work();
        const std::scoped_lock held(lock);
        --alone;
        end(*decoding, std::move(result));
    }).detach();
    return decoding;
}

Decoders::Taken Decoders::take(Decoding& decoding)
{
    std::unique_lock held(lock);
    const bool isHere = decoding.stage == Decoding::Stage::waiting;
    if (isHere) {
        // Leaving the queue and becoming running happen under one hold of the lock, so no decoder
        // can pick it up in between.
        std::erase_if(queue, [&](const auto& each) { return each.get() == &decoding; });
        decoding.stage = Decoding::Stage::running;
        held.unlock();
        auto result = decoding.work();
        held.lock();
        end(decoding, std::move(result));
    }
    finished.wait(held, [&] { return decoding.stage == Decoding::Stage::done; });
    return {std::move(decoding.result), isHere};
}

std::size_t Decoders::pending() const
{
    const std::scoped_lock held(lock);
    // Decodings started alone, or being decoded inside take, are not counted.
    return queue.size() + running;
}
