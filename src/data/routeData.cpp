/*
 * Turns the route service's loosely typed answer into plain structs. `RouteData::from` checks the
 * outer shape, then builds one `AreaEntry` per server and a single `RouteOther` for the rest. Most
 * fields fall back to a default when absent, but server ids are read strictly. Optional fields
 * keep "not given" apart from "given but empty", so that readers can choose between a server's own
 * value and the general one.
 */
#include "data/routeData.hpp"

namespace {

std::optional<std::string> optionalText(const Value& value)
{
    return value.isPresent() ? std::optional(value.textOr()) : std::nullopt;
}

// An absent id is fine, but one that is present has no fallback value.
std::optional<int> optionalId(const Value& value)
{
    return value.isPresent() ? std::optional(value.int32()) : std::nullopt;
}

ChannelList channelsFrom(const Value& list)
{
    return list.map([](const Value& id) { return id.textOr(); });
}

// An empty list still counts as given; anything that is not a list does not.
std::optional<ChannelList> optionalChannels(const Value& list)
{
    return list.isList() ? std::optional(channelsFrom(list)) : std::nullopt;
}

} // namespace

AreaEntry AreaEntry::from(const Value& entry)
{
    const Value& state = entry["state"];
    return {.areaType = entry["areaType"].int32(),
            .fromArea = optionalId(entry["fromArea"]),
            .name = entry["name"].textOr(),
            .state = state.isPresent() ? std::optional(static_cast<AreaState>(state.int32Or(0))) : std::nullopt,
            .tips = optionalText(entry["tips"]),
            .ser_Url = entry["ser_Url"].textOr(),
            .rec_Url = optionalText(entry["rec_Url"]),
            .chatUrl = optionalText(entry["chatUrl"]),
            .channelLogCenter = optionalChannels(entry["channelLogCenter"])};
}

RouteOther RouteOther::from(const Value& other)
{
    // Positions in a row count from 1, so ["a", "b", "c"] gives picture "a", url "b" and label
    // "c".
    const auto linkFrom = [](const Value& row) {
        return CommunityLink{.picture = row.at(1).textOr(), .url = row.at(2).textOr(), .label = row.at(3).textOr()};
    };
    const auto stateFrom = [](const Value& row) {
        return ChannelState{.channelID = row.at(1).textOr(), .state = row.at(2).int32Or(0)};
    };
    // Both a missing value and 0 mean that there is no default server.
    const int defaultArea = other["defaultArea"].int32Or(0);
    // The fallbacks must agree with the member defaults of `RouteOther`, which stand in while
    // there is no route data; `chUrl`, `isNewPlayConfig` and `isOpenLogServer` are the ones that
    // are not simply empty, zero or off. `nStatus` depends on its neighbour: with `nUrl` given and
    // no status it becomes 1, while an explicit 0 stays 0.
    return {.ver = other["ver"].int32Or(0),
            .updateUrl = other["updateUrl"].textOr(),
            .hotUrl = other["hotUrl"].textOr(),
            .sdkDownload = other["sdkDownload"].flagOr(),
            .whereUpdate = other["whereUpdate"].flagOr(),
            .ucUrl = other["ucUrl"].textOr(),
            .chUrl = other["chUrl"].textOr("DEFAULT"),
            .rec_Url = other["rec_Url"].textOr(),
            .chatUrl = other["chatUrl"].textOr(),
            .nUrl = other["nUrl"].textOr(),
            .nStatus = other["nStatus"].int32Or(other["nUrl"].isPresent() ? 1 : 0),
            .tips = other["tips"].textOr(),
            .state = static_cast<AreaState>(other["state"].int32Or(0)),
            .defaultArea = defaultArea != 0 ? std::optional(defaultArea) : std::nullopt,
            .basecount = other["basecount"].int32Or(0),
            .cont_o = other["cont_o"].int32Or(0) == 1,
            .cont = other["cont"].textOr(),
            .urlCommunity = other["urlCommunity"].map(linkFrom),
            .exceptChannel = channelsFrom(other["exceptChannel"]),
            .exceptAllianceChannel = channelsFrom(other["exceptAllianceChannel"]),
            .isAllOpen = other["isAllOpen"].map(stateFrom),
            .servantInfo = other["servantInfo"].flagOr(),
            .tiaoguo = other["tiaoguo"].flagOr(),
            .isNewPlayConfig = other["isNewPlayConfig"].flagOr(true),
            .isOpenBack = other["isOpenBack"].flagOr(),
            .isCloseRecharge = other["isCloseRecharge"].flagOr(),
            .isReview = other["isReview"].int32Or(0),
            .isOpenSound = other["isOpenSound"].flagOr(),
            .isDefaultBg = other["isDefaultBg"].flagOr(),
            .isOpenLogServer = other["isOpenLogServer"].flagOr(true),
            .isLogSendData = other["isLogSendData"].flagOr(),
            .channelLogCenter = optionalChannels(other["channelLogCenter"]),
            .prisonerAction = other["prisonerAction"].int32Or(0)};
}

RouteData RouteData::from(const Value& answer)
{
    if (!answer.isRecord())
        throw BadAnswer("the route answer is not a record");
    // One server without an id fails the whole answer, not just its own entry.
    return {.url = answer["url"].map(AreaEntry::from), .other = RouteOther::from(answer["other"])};
}
