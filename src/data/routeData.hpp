// The answer of the route service: the game servers, and the switches and addresses that steer the whole client.
#pragma once

#include "util/value.hpp"

#include <optional>
#include <string>
#include <vector>

enum class AreaState { none = 0, maintenance = 1, fresh = 2, busy = 3, recommended = 4 };

/// Channel ids, as text.
using ChannelList = std::vector<std::string>;

struct AreaEntry {
    int areaType = 0;
    /// Tells apart the entries that one game server serves after a merge.
    std::optional<int> fromArea;
    std::string name;
    std::optional<AreaState> state;
    /// Shown during maintenance.
    std::optional<std::string> tips;
    std::string ser_Url;
    std::optional<std::string> rec_Url;
    std::optional<std::string> chatUrl;
    /// The channels whose error reports go to the crash store; "0" stands for all.
    std::optional<ChannelList> channelLogCenter;

    static AreaEntry from(const Value& entry);

    bool matches(int id) const { return fromArea == id || areaType == id; }
};

struct CommunityLink {
    std::string picture;
    std::string url;
    std::string label;
};

struct ChannelState {
    /// "-1" stands for any channel.
    std::string channelID;
    int state = 0;
};

struct RouteOther {
    /// The newest client version.
    int ver = 0;
    std::string updateUrl;
    /// The update service; empty when there are no hot updates.
    std::string hotUrl;
    bool sdkDownload = false;
    /// The update check runs on the first route answer rather than at server choice.
    bool whereUpdate = false;

    std::string ucUrl;
    std::string chUrl = "DEFAULT";
    std::string rec_Url;
    std::string chatUrl;

    /// The notice page of the server choice, shown unless `nStatus` is 0.
    std::string nUrl;
    int nStatus = 0;
    /// For the servers that have no maintenance text, or no state, of their own.
    std::string tips;
    AreaState state = AreaState::none;
    std::optional<int> defaultArea;
    /// Taken from the server ids above it before they are shown.
    int basecount = 0;

    /// The contact button, and its lines separated by "#".
    bool cont_o = false;
    std::string cont;
    std::vector<CommunityLink> urlCommunity;
    ChannelList exceptChannel;
    ChannelList exceptAllianceChannel;
    std::vector<ChannelState> isAllOpen;

    bool servantInfo = false;
    /// Skip mode: a role is made automatically, and the tutorial is left out.
    bool tiaoguo = false;
    bool isNewPlayConfig = true;
    bool isOpenBack = false;
    bool isCloseRecharge = false;
    int isReview = 0;
    /// Despite its name, mutes the game at the login screen.
    bool isOpenSound = false;
    bool isDefaultBg = false;
    /// Despite its name, analytics are sent only while this is off.
    bool isOpenLogServer = true;
    bool isLogSendData = false;
    std::optional<ChannelList> channelLogCenter;
    int prisonerAction = 0;

    static RouteOther from(const Value& other);
};

struct RouteData {
    std::vector<AreaEntry> url;
    RouteOther other;

    /// Throws BadAnswer for anything but a record, and for a server without an id.
    static RouteData from(const Value& answer);
};
