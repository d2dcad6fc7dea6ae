/*
 * Gathers the facts of this run at construction, from the device, the bridge, the stored settings
 * and the version module, and then answers questions that combine them with the route data. Server
 * lookups go through `fromArea`, which starts as the last server and changes with `setAreaType`.
 * Volumes are always derived from the switches and the mute flag together, never set apart from
 * them.
 */
#include "data/runtimeData.hpp"

#include "data/clientVersion.hpp"
#include "data/storageData.hpp"
#include "engine/platform/audio.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/nativeBridge.hpp"
#include "util/utf8.hpp"

#include <algorithm>

namespace {

constexpr std::size_t memoLength = 3;

void remember(std::deque<std::string>& memo, std::string text)
{
    memo.push_front(std::move(text));
    // One text comes in at a time, so dropping one is enough: the fourth pushes out the first.
    if (memo.size() > memoLength)
        memo.pop_back();
}

bool names(const std::vector<std::string>& list, std::string_view wanted)
{
    return std::ranges::find(list, wanted) != list.end();
}

std::string advertisingID()
{
    const std::string id = nativeBridge().getDeviceID();
    // An id with nothing but zeros and dashes counts as withheld, and so does an empty one; "0-1"
    // is kept.
    const bool isWithheld = id.find_first_not_of("0-") == std::string::npos;
    return isWithheld ? device().description.deviceID : id;
}

} // namespace

RuntimeData::RuntimeData()
    : deviceID(device().description.deviceID),
      idfa(advertisingID()),
      deviceType(device().description.model),
      deviceOS(device().description.platformName),
      deviceVer(device().description.platformVersion),
      fromArea(storageData().getLastArea())
{
    const ClientVersion version = ClientVersion::current();
    sVersion = version.sVersion;
    ver = version.ver;
    setSoundOpen(storageData().getSoundKey());
}

void RuntimeData::setRequestData(std::string text)
{
    remember(netRequestData, std::move(text));
}

void RuntimeData::setResponseData(std::string text)
{
    remember(netResponseData, std::move(text));
}

void RuntimeData::setAreaType(int serverID, std::optional<int> mergedID)
{
    areaType = serverID;
    // `setAreaType(5, 2)` leaves `areaType` 5 and `fromArea` 2, and the entries are then matched
    // against 2.
    fromArea = mergedID.value_or(serverID);
    if (!routeData)
        return;
    for (const AreaEntry& entry : routeData->url)
        if (entry.matches(*fromArea))
            areaUrlData = entry;
}

// The pointer leads into `routeData`, so it must not be kept once that is replaced.
const AreaEntry* RuntimeData::getAreaConfig(std::optional<int> serverID) const
{
    const std::optional<int> id = serverID ? serverID : fromArea;
    if (!routeData || !id)
        return nullptr;
    const auto found = std::ranges::find_if(routeData->url, [&](const AreaEntry& entry) { return entry.matches(*id); });
    return found == routeData->url.end() ? nullptr : &*found;
}

std::string RuntimeData::getChatUrl() const
{
    return areaUrlData && areaUrlData->chatUrl ? *areaUrlData->chatUrl : other().chatUrl;
}

bool RuntimeData::getChannelOpen() const
{
    return !names(other().exceptChannel, channelID);
}

bool RuntimeData::getChannelAllianceOpen() const
{
    return !names(other().exceptAllianceChannel, channelID);
}

std::vector<std::string> RuntimeData::getContantUS() const
{
    return other().cont.empty() ? std::vector<std::string>() : common::split(other().cont, "#");
}

void RuntimeData::setSoundOpen(SoundSwitches switches)
{
    // Set before `applyVolumes`, which reads it. After `mute` the choice is still saved, but the
    // volumes stay at 0.
    sound = switches;
    storageData().saveSoundKey(switches);
    applyVolumes();
}

void RuntimeData::mute()
{
    isMuted = true;
    applyVolumes();
}

void RuntimeData::applyVolumes() const
{
    for (int channel = 1; channel <= Audio::channelCount; ++channel) {
        // Channels count from 1, and all but the music channel follow the effect switch.
        const bool isOn = channel == Audio::musicChannel ? sound.bgm : sound.effect;
        audio().setVolume(channel, isOn && !isMuted ? 1.0f : 0.0f);
    }
}

bool isShownInLanguage(const std::vector<std::string>& channels)
{
    if (names(channels, "nodisplay"))
        return false;
    // An empty list is shown, {"japanese"} is hidden, and {"japanese", "chinese"} is shown, unless
    // "nodisplay" is there too.
    return names(channels, "chinese") ||
           !(names(channels, "japanese") || names(channels, "english") || names(channels, "korean"));
}
