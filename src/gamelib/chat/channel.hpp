// A chat channel: its buffer of messages, and the requests that fill it by a time cursor.
#pragma once

#include "gamelib/chat/channelRules.hpp"
#include "gamelib/chat/message.hpp"
#include "util/signal.hpp"

namespace chat {

struct Buffer {
    Messages messages;
    /// The time of the oldest message that the server has delivered, which may have been a hidden one.
    std::string oldestTime;
    /// Ends when the buffer is emptied; a fetch from before then no longer fits it.
    std::shared_ptr<Lifetime> filling = std::make_shared<Lifetime>();
};

/// `sceneData<ChatMemo>()`: it goes with the role, so that no role reads the alliance chat of another.
struct ChatMemo {
    Settings settings;
    std::map<Kind, Buffer> buffers;
    /// Has every bar show the newest message of its buffer.
    Signal<> refreshBars;
    /// The server no longer counts the player a member of the alliance.
    Signal<> allianceLost;
};

/// As `msgType` on the wire.
enum class Direction { newer = 0, older = 1 };

/// Beside the queue a request shows no spinner and fails in silence.
enum class Road { queued, async };

/// Only an address, cheap to copy. A completion runs only on success, with the messages that the buffer has gained.
class Channel {
public:
    /// The last two belong to an event's channel; see `multiUI::ChatOptions`.
    explicit Channel(Kind kind, int rankType = 0, int homeServer = 0)
        : channelKind(kind), rankType(rankType), homeServer(homeServer)
    {
    }

    Kind kind() const { return channelKind; }
    const ChannelRules& rules() const { return rulesOf(channelKind); }
    const Messages& messages() const { return buffer().messages; }
    void clear() const { buffer() = {}; }

    /// The name of the office that the player has yet to reach in order to write here, if there is one.
    std::optional<std::string> missingOffice() const;
    /// Whether an event's message has come from another server.
    bool isForeign(const Message& message) const;

    /// For a bar, beside the queue. Nothing is called when there is no message to show.
    void reqNewest(Callback<const Message&> onFound) const;
    void reqMessages(Direction direction, Road road, Callback<const Messages&> onComplete) const;
    /// Takes the text as it is to be read. The answer brings whatever else is new as well.
    void reqSend(std::string_view text, Callback<const Messages&> onComplete) const;

private:
    Buffer& buffer() const;
    std::string cursor(Direction direction) const;
    Value request(std::string_view cmd) const;
    void call(Value data, Callback<const Value&> ackFunc) const;
    Messages merge(const Value& rows, Direction direction) const;
    bool hides(const Message& message) const;

    Kind channelKind;
    int rankType;
    int homeServer;
};

} // namespace chat
