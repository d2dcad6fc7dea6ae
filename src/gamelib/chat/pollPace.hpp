// How long an open channel waits between its polls: ever longer while nobody writes.
#pragma once

#include "gamelib/chat/channelRules.hpp"

#include <algorithm>
#include <utility>

namespace chat {

class PollPace {
public:
    /// Starts from the server's interval, and gives it.
    Millis restart(const Settings& settings) { return interval = bounded(settings.chatTime); }

    /// The wait after an answer. What that answer brought decides only the wait after the next.
    Millis afterAnswer(bool hadMessages, const Settings& settings)
    {
        return std::exchange(interval,
                             bounded(hadMessages ? settings.chatTime : std::int64_t{interval} + settings.addChatTime));
    }

private:
    static constexpr Millis shortest = 1000;
    static constexpr Millis longest = 30'000;

    static Millis bounded(std::int64_t wait)
    {
        return static_cast<Millis>(std::clamp<std::int64_t>(wait, shortest, longest));
    }

    Millis interval = longest;
};

} // namespace chat
