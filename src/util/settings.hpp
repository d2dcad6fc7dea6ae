// The settings of a build, read from one JSON file. The client and the development server read the same file.
#pragma once

#include "util/files.hpp"

#include <string>

/// Whose behaviour the client follows.
enum class DeviceKind { android, ios, simulator };

struct Settings {
    DeviceKind device = DeviceKind::android;
    /// The game's own account panel, in place of the channel's login.
    bool isOurSDK = false;
    bool isOpenHotUpdate = true;
    /// Writes the debug log, and sends requests as plain text.
    bool canPrint = false;
    bool testNet = false;

    /// The route service; a suffix and ".aspx" are appended.
    std::string lineUrl;
    std::string aesKey;
    std::string aesIv;
    /// Ed25519, in base64. Without it no update pack is applied.
    std::string updatePublicKey;

    /// The analytics server, ending in "/". Without it no event is sent.
    std::string logUrl;
    std::string testLogUrl;
    /// Takes operators' debug files: "host", or "host:port".
    std::string uploadHost;
    std::string testUploadHost;
    std::string jsonCheckUrl;
    /// The game's community pages, which the mansion links to.
    std::string facebookUrl;
    std::string vkUrl;

    /// Seconds that a request may take from start to end before it counts as a fault of the line. A download has no
    /// such limit: it goes on for as long as it moves.
    int requestDeadline = 30;

    int concatFactor = 4;
    /// Of `showSomeTip`; the game server holds the same.
    std::string scramblerKey;

    /// An omitted key keeps its default. An unknown key or a bad value throws an error that names it.
    static Settings from(const Value& json);
    static Settings load(const Path& file);
};
