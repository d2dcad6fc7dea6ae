// All in which the four channels differ: their commands, their gates and their looks.
#pragma once

#include "gamelib/chat/chat.hpp"
#include "model/featureSwitches.hpp"

#include <string_view>

namespace chat {

/// The chat server's settings, which come with its answers.
struct Settings {
    /// Between two polls, and how much longer that gets with every poll that brings nothing.
    Millis chatTime = 5000;
    Millis addChatTime = 5000;
    /// The offices from which a player may write to the world, and across servers.
    int chatOffice = 0;
    int areaChatOffice = 0;
};

struct ChannelRules {
    /// Of its tab, and with "Chat" after it, of its bar.
    std::string_view name;
    std::string_view title;
    /// The switch of its bar; null when there is none.
    bool FeatureSwitches::* isOpen = nullptr;
    /// The office that sending needs; null when any will do.
    int Settings::* office = nullptr;

    std::string_view fetchCmd, sendCmd;
    /// Gives the newest message alone. Without it, the bar fetches as the window does.
    std::string_view newestCmd;
    std::string_view textField = "msgContent";
    std::string_view vipField = "vipLv";

    /// How many of the chat server's settings the answers of a fetch, and of the newest message, carry.
    int fetchSettings = 4;
    int newestSettings = 0;

    bool hidesBlocked = false;
    /// Its senders are of several servers: a row names the server, and shows only the titles won across servers.
    bool spansServers = false;
    bool costsHorn = false;
    std::string_view placeholder = "Введите сообщение";
    std::string_view tooLongText = "Превышен лимит";
};

const ChannelRules& rulesOf(Kind kind);

} // namespace chat
