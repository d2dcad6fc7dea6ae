// The foot of a chat page: the field with its counter, the send button, and what the channel asks of a writer.
#pragma once

#include "gamelib/chat/channel.hpp"
#include "gamelib/widgets/labels.hpp"

class TextField;

namespace chat {

/// Its origin is the middle of its top edge. It has "field", "counter", "send", "hint" and perhaps "horns".
class Composer : public Group {
public:
    static constexpr float fullHeight = 140;

    Composer(Channel channel, float width);

    /// For when the settings have come.
    void refreshHint();
    /// Empties the field, and shows what the message has cost.
    void showSent();

    /// With a cleaned text that the channel will take.
    Callback<const std::string&> onSend;
    /// The keyboard has come, or gone.
    Callback<bool> onEditing;

private:
    bool isTooLong() const;
    void refreshCounter();
    std::optional<std::string> complaint() const;
    void send();

    Channel channel;
    Handle<TextField> field;
    Handle<Text> counter;
    Handle<Text> hint;
    Handle<gUI::ValueLine> horns;
};

} // namespace chat
