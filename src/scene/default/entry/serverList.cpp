/*
 * Decides which server counts as the current one and keeps each account's list of recent servers
 * in storage. The choice of this session goes first, then the account's history, then the default
 * and the end of the route list. The view's label and its start button both rely on this order, so
 * they agree on the server.
 */
#include "scene/default/entry/serverList.hpp"

#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "model/userModel.hpp"
#include "ui/gColor.hpp"

namespace entry {
namespace {

constexpr std::size_t mostRecentServers = 3;

const AreaEntry* lookUp(std::optional<int> serverID)
{
    return serverID ? runtimeData().getAreaConfig(serverID) : nullptr;
}

std::optional<int> mostRecentID()
{
    const auto recent = getGuidEquireData();
    return recent.empty() ? std::nullopt : std::optional(recent.front());
}

} // namespace

StateLook lookOf(const AreaEntry& server)
{
    switch (server.state.value_or(runtimeData().other().state)) {
    case AreaState::maintenance: return {"Техработы", gColor::gray};
    case AreaState::fresh: return {"Новый", gColor::green};
    case AreaState::busy: return {"Популярный", gColor::warning};
    case AreaState::recommended: return {"Рекомендуемый", gColor::green};
    default: return {"", gColor::gray};
    }
}

std::vector<int> getGuidEquireData()
{
    return storageData().getOldAreaTable()[userModel().guid].map([](const Value& id) { return id.int32Or(0); });
}

// Moves a server to the front without a duplicate and keeps three. From 5, 8, 2, entering 8 gives
// 8, 5, 2, and entering 9 gives 9, 5, 8.
void getReserveThreeLg(const AreaEntry& server)
{
    auto recent = getGuidEquireData();
    std::erase(recent, server.areaType);
    recent.insert(recent.begin(), server.areaType);
    recent.resize(std::min(recent.size(), mostRecentServers));

    // The whole table is read, changed at this one account and written back, so the other accounts
    // keep their lists.
    Value byAccount = storageData().getOldAreaTable();
    byAccount.set(userModel().guid, Value::listOf(recent));
    storageData().saveOldAreaTable(byAccount);
}

const AreaEntry* getLastLogin()
{
    const AreaEntry* chosen = lookUp(runtimeData().fromArea);
    return chosen ? chosen : lookUp(mostRecentID());
}

const AreaEntry* shownServer()
{
    if (const AreaEntry* last = getLastLogin())
        return last;
    // The default is meant for accounts without any history. One whose recent server is no longer
    // found goes on to the last entry of the route list.
    if (const AreaEntry* usual = mostRecentID() ? nullptr : lookUp(runtimeData().other().defaultArea))
        return usual;
    const auto& route = runtimeData().routeData;
    return route && !route->url.empty() ? &route->url.back() : nullptr;
}

} // namespace entry
