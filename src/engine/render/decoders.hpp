// The threads that decode picture files apart from the client's, for as long as the textures live.
#pragma once

#include "engine/render/picture.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

/// The pixels of a file, and the smaller copies that a texture of its own samples from when it is shown smaller.
struct DecodedPixels {
    Bitmap pixels;
    std::vector<Bitmap> reduced;
};

/// A file waiting for a decoder, being decoded or done.
class Decoding {
public:
    using Work = std::function<std::optional<DecodedPixels>()>;

    explicit Decoding(Work work) : work(std::move(work)) {}
    /// Whether its pixels can be taken without waiting.
    bool isDone() const { return done.load(std::memory_order_acquire); }

private:
    friend class Decoders;
    enum class Stage { waiting, running, done };

    Work work;
    std::optional<DecodedPixels> result;
    /// Guarded by the decoders' lock.
    Stage stage = Stage::waiting;
    std::atomic<bool> done = false;
};

/// A few threads, fewer than the cores and below the client's priority, that decode what the frames will want, in the
/// order asked. No frame waits for them but for a picture that it shows.
class Decoders {
public:
    Decoders();
    Decoders(const Decoders&) = delete;
    Decoders& operator=(const Decoders&) = delete;
    /// What no decoder has begun is dropped; what one has is finished first.
    ~Decoders();

    /// After those that wait already.
    std::shared_ptr<Decoding> start(Decoding::Work work);
    /// At once on a thread of its own, at the client's priority, as a picture that a screen about to show will draw.
    std::shared_ptr<Decoding> startAlone(Decoding::Work work);
    struct Taken {
        std::optional<DecodedPixels> pixels;
        /// No decoder had begun it, and the caller decoded it.
        bool isDecodedHere = false;
    };
    /// Its pixels, decoded on this thread if no decoder has begun it, else once the decoder is done. Only once.
    Taken take(Decoding& decoding);
    /// Those started and not yet done.
    std::size_t pending() const;

private:
    void serve(const std::stop_token& stop);
    /// With the lock held: gives it its pixels and wakes those that wait for it.
    void end(Decoding& decoding, std::optional<DecodedPixels> result);

    mutable std::mutex lock;
    std::condition_variable_any wake;
    std::condition_variable finished;
    std::deque<std::shared_ptr<Decoding>> queue;
    std::size_t running = 0;
    /// Those started alone and not yet done, which the decoders outlive.
    std::size_t alone = 0;
    std::vector<std::jthread> threads;
};
