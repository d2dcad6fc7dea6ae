// What the client knows about itself and its surroundings in this run: device, build, route data, server and tokens.
#pragma once

#include "data/routeData.hpp"
#include "util/service.hpp"

#include <deque>

struct ProductEntry {
    /// The product's index, from 1.
    int id = 0;
    std::string productName;
    /// The store's id of the product.
    std::string productId;
    Amount gold = 0;
    /// What is shown and what is charged, in hundredths.
    Amount showPrice = 0;
    Amount price = 0;
};

struct SoundSwitches {
    bool bgm = true;
    bool effect = true;

    bool operator==(const SoundSwitches&) const = default;
};

/// Starts after the bridge, the audio and `storageData`, from which it takes the sound switches and the last server.
class RuntimeData : public Service<RuntimeData> {
public:
    RuntimeData();

    // The build.
    std::string sVersion;
    int ver = 0;
    /// Test payments.
    bool testLordBox = false;

    // The device.
    std::string deviceID;
    /// The advertising id; the device's own when the bridge has none.
    std::string idfa;
    std::string deviceType;
    std::string deviceOS;
    std::string deviceVer;

    // The channel; the channel layer writes these.
    std::string channelID;
    std::string gameID;
    /// The Chinese edition's: its prices are in yuan, and an alliance gives its leader's contact, not a group's.
    bool isChineseEdition() const { return gameID == "2003"; }
    std::string subAppID;
    std::optional<RouteData> routeData;
    /// The route list is fetched from the alternate address; test accounts toggle it.
    bool routeChange = false;
    /// Filled once a run, at the first recharge or welfare screen.
    std::vector<ProductEntry> productList;
    /// The currency of the store's local prices.
    std::optional<std::string> priceUnit;

    // The account's login.
    /// The account's id at the channel.
    std::string uid;
    Value ts = 0;
    std::string mg;
    std::optional<std::string> loginAccount;
    /// 1 may upload its logs; 2 may switch to the alternate route list.
    int isTestAccount = 0;
    int isOperation = 0;

    // The chosen server.
    std::optional<int> areaType;
    /// Sent with every request: the merged server's id where there is one. At first, the server last entered.
    std::optional<int> fromArea;
    std::optional<AreaEntry> areaUrlData;
    std::string areaName;
    /// The cross-server address; each cross-server screen sets it on entry.
    std::string areaRankUrl;
    /// The whole hours by which the server's wall clock is ahead of the device's.
    Seconds displayOffset = 0;
    /// The forum entry is shown.
    bool BbsState = false;
    /// The switches of the store-rating prompts, by occasion from 1.
    std::vector<int> isOpenPinFen;

    // The progress of this run.
    bool isInGame = false;
    bool hadShowNotice = false;
    bool hadHomeNotice = false;
    bool isTipHotUpdate = false;
    Seconds startGameTime = 0;
    Seconds endGameTime = 0;
    /// Transport faults in a row.
    int callNetError = 0;
    /// The uptime of the last accepted chat report.
    std::optional<Seconds> lastReportTime;

    /// The last three, newest first, for error reports.
    std::deque<std::string> netRequestData;
    std::deque<std::string> netResponseData;
    void setRequestData(std::string text);
    void setResponseData(std::string text);

    /// Chooses a server. Of several matching entries the last gives the addresses.
    void setAreaType(int serverID, std::optional<int> mergedID = {});
    /// The first matching entry, by default that of `fromArea`; null when there is none.
    const AreaEntry* getAreaConfig(std::optional<int> serverID = {}) const;

    /// The route's switches; their defaults while there is no route data.
    const RouteOther& other() const { return routeData ? routeData->other : noRoute; }
    std::string getChatUrl() const;
    /// Whether this channel may show community and contact entries, and the alliance notice.
    bool getChannelOpen() const;
    bool getChannelAllianceOpen() const;
    /// The lines of the contact dialog.
    std::vector<std::string> getContantUS() const;
    bool isIOS() const { return deviceOS == "iPhone OS"; }

    SoundSwitches soundOpen() const { return sound; }
    /// Sets the volumes and remembers the choice for the next run.
    void setSoundOpen(SoundSwitches switches);
    /// Silence for the rest of the run, whatever the switches say; they are still remembered.
    void mute();

private:
    void applyVolumes() const;

    const RouteOther noRoute;
    SoundSwitches sound;
    bool isMuted = false;
};

inline RuntimeData& runtimeData()
{
    return RuntimeData::instance();
}

/// The language filter of a configuration row: hidden by "nodisplay", and by naming only other languages than ours.
bool isShownInLanguage(const std::vector<std::string>& channels);
