#include "net/tableUpdate.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "net/gNet.hpp"
#include "net/netDialogs.hpp"
#include "rules/commands/configuration.hpp"
#include "util/cipher.hpp"

#include <set>

namespace {

constexpr int maxRounds = 3;

// The positions in a cache's entry, and in a row of the server's list of versions.
constexpr int idColumn = 1;
constexpr int versionColumn = 2;
constexpr int rowsColumn = 3;

using Ids = std::set<std::string, std::less<>>;

Value& commonCache()
{
    return storageData().commonConfig();
}

Value& areaCache()
{
    return storageData().getAreaConfig(runtimeData().areaType.value_or(0)).slot("server");
}

Ids listedIds(const Value& list)
{
    Ids ids;
    for (const Value& row : list.items())
        ids.insert(row.at(idColumn).text());
    return ids;
}

Ids outdatedIds(const Value& cache, const Value& list, LoadSet set)
{
    Ids ids;
    for (const Value& row : list.items()) {
        const std::string id = row.at(idColumn).text();
        const Value& version = row.at(versionColumn);
        const std::string held = cache[id].at(versionColumn).textOr();
        // A cached table without a version is built in.
        const bool isOutdated = version.isText() && (cache[id].isAbsent() || (!held.empty() && held != version.text()));
        if (isOutdated && (set == LoadSet::all || serverData().isInLoadSet(id, set)))
            ids.insert(id);
    }
    return ids;
}

void keepOnly(Value& cache, const Ids& ids)
{
    std::erase_if(cache.editFields(), [&](const auto& entry) { return !ids.contains(entry.first); });
}

void requireEntries(const Value& list)
{
    for (const Value& entry : list.items())
        if (entry.at(idColumn).text().empty() || !entry.at(rowsColumn).isList())
            throw BadAnswer("a table lacks its id or its rows");
}

/// Stores those of `entries` that `wanted` names, and strikes them from it.
void storeWanted(Value& cache, const Value& entries, Ids& wanted)
{
    for (const Value& entry : entries.items())
        if (const std::string id = entry.at(idColumn).text(); wanted.erase(id) > 0)
            cache.set(id, entry);
}

/// One update, from the comparison of totals to the load. Each request's handler carries a copy of it.
struct Update {
    TableCheck mode;
    LoadSet set;
    Callback<> onComplete;
    int round = 0;
    Ids wantedCommon;
    Ids wantedArea;

    void compare(const std::string& totalVersion)
    {
        serverData().putBuiltInTables(commonCache());
        // A new role's few tables never add up to the total, so one round is all there is to do.
        if (set == LoadSet::newPlayer ? round > 0 : getCurtTotalVersion() == totalVersion) {
            serverData().loadAllConfig(commonCache(), areaCache(), set);
            tryCall(onComplete);
        } else if (++round <= maxRounds) {
            send({{"cmd", configuration::listVersions.code}}, &Update::onVersions);
        } else if (mode != TableCheck::background) {
            netDialogs().showError(
                {.text = "Сбой данных", .onConfirm = [] { netDialogs().gotoLogin(false); }, .isBackBlocked = true});
        }
    }

    void onVersions(const Value& answer)
    {
        const Ids listedArea = listedIds(answer["info_Area"]);
        const Ids listedCommon = listedIds(answer["info_Common"]);
        wantedArea = outdatedIds(areaCache(), answer["info_Area"], set);
        wantedCommon = outdatedIds(commonCache(), answer["info_Common"], set);
        keepOnly(areaCache(), listedArea);
        keepOnly(commonCache(), listedCommon);

        Ids wanted = wantedArea;
        wanted.insert(wantedCommon.begin(), wantedCommon.end());
        send({{"cmd", configuration::sendTables.code}, {"action", Value::listOf(wanted)}}, &Update::onTables);
    }

    void onTables(const Value& answer)
    {
        const Value& common = answer["info_Common"];
        const Value& area = answer["info_Area"];
        requireEntries(common);
        requireEntries(area);
        storeWanted(commonCache(), common, wantedCommon);
        storeWanted(areaCache(), area, wantedArea);
        // A table goes to the cache that it was listed for, whichever list it arrives in.
        storeWanted(commonCache(), area, wantedCommon);
        storeWanted(areaCache(), common, wantedArea);
        compare(answer["ver_a"].textOr());
    }

    void send(Value data, void (Update::*onAnswer)(const Value&)) const
    {
        if (set == LoadSet::all)
            data.set("isAsyn", mode == TableCheck::background ? 1 : 0);
        gNet().call({.data = std::move(data), .ackFunc = [update = *this, onAnswer](const Value& answer) {
                         (Update(update).*onAnswer)(answer);
                     }});
    }
};

} // namespace

void checkConfigTotalVer(const std::string& totalVersion, Callback<> onComplete, TableCheck mode)
{
    const bool isNewPlayer = mode == TableCheck::registration && runtimeData().other().isNewPlayConfig;
    Update update{
        .mode = mode, .set = isNewPlayer ? LoadSet::newPlayer : LoadSet::all, .onComplete = std::move(onComplete)};
    update.compare(totalVersion);
}

std::string getCurtTotalVersion()
{
    const Value& common = commonCache();
    const Value& area = areaCache();
    // The server counts an id that both caches hold twice, with the common version each time.
    std::multiset<std::string_view> ids;
    for (const Value* cache : {&area, &common})
        for (const auto& [id, entry] : cache->fields())
            ids.insert(id);

    std::string versions;
    for (const std::string_view id : ids) {
        if (common[id].isAbsent())
            versions += area[id].at(versionColumn).textOr();
        else if (!serverData().isBuiltIn(id))
            versions += common[id].at(versionColumn).textOr();
    }
    return cipher::md5(versions);
}
