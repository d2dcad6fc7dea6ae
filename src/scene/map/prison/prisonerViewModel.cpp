/*
 * Holds the prison's state and the list of captives, and sends the requests to enter and to hit.
 * Entering takes the state from the answer and builds the list from the map table; a hit replaces
 * the state but leaves the list as it is. The questions about the current prisoner combine the
 * two, with the state's position, counted from 1, as an index into the list.
 */
#include "scene/map/prison/prisonerViewModel.hpp"

#include "data/serverData.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/commands/prison.hpp"
#include "rules/tables/rows/mapRow.hpp"
#include "util/numlib.hpp"

namespace prison {
namespace {

// The extra prisoner is not tied to a map row, so he has no bossID to find his pictures by.
constexpr int extraPrisonerImage = 17;

/// The table's last row stands in for one that is missing.
MapPrisonerRow getPrisonerConfig(int prisonerID)
{
    const auto table = serverData().table<MapPrisonerRow>();
    // An empty table has no last row to fall back on, so that case is left to at().
    return table.contains(prisonerID) || table.empty() ? table.at(prisonerID) : table.rows().back();
}

} // namespace

PrisonState PrisonState::from(const Value& info)
{
    const PrisonState state{
        .prestige = info.at(1).integer(), .prisonerID = info.at(2).int32(), .fightTimes = info.at(3).int32()};
    // A position below 1 would make current() index before the start of the list, and negative
    // hits would raise health() above 100. A position past the end is allowed and means that all
    // are finished.
    if (state.prisonerID < 1 || state.fightTimes < 0)
        throw BadAnswer("no such place in the prison");
    return state;
}

void PrisonerViewModel::reqEnter(Callback<> onEntered)
{
    call(prison::enter, {}, [=, this](const Value& answer) {
        data = PrisonState::from(answer["info"]);
        progressHadPrisonerConfig();
        onEntered();
    });
}

// Relies on the rows standing in campaign order, as it stops at the first prisoner not yet won.
void PrisonerViewModel::progressHadPrisonerConfig()
{
    hadPrisonerConfig.clear();
    for (const MapRow& map : serverData().table<MapRow>()) {
        if (map.prisonerID == 0)
            continue;
        // The map the player now stands on is not yet won, so its boss is not a captive.
        // Returning, not breaking, also leaves out the extra prisoner, who joins only after all
        // the others.
        if (map.mapID >= userModel().map.mapID)
            return;
        hadPrisonerConfig.push_back({getPrisonerConfig(map.prisonerID), map.bossID});
    }
    if (userModel().isOpenDeath)
        hadPrisonerConfig.push_back({getPrisonerConfig(MapPrisonerRow::deadNpcID), extraPrisonerImage});
}

void PrisonerViewModel::reqFight(Callback<const Awards&> onComplete)
{
    const bool isInstant = sceneData<PrisonMemo>().isOnePrisoner;
    call({{"cmd", isInstant ? prison::punishAtOnce.code : prison::punish.code}, {"prisonerID", data.prisonerID}},
         [=, this](const Value& answer) {
             const Awards awards = conbineFormat(awardsFrom(answer["info"].at(4)));
             // The state is parsed before the awards are credited: a malformed one throws and
             // leaves both the data and the player record untouched.
             data = PrisonState::from(answer["info"]);
             userModel().award(awards);
             onComplete(awards);
         });
}

const PrisonerEntry* PrisonerViewModel::current() const
{
    // With 3 captives, position 3 gives index 2 and position 4 gives null. The pointer leads into
    // the list and is good until the next entry rebuilds it.
    return data.prisonerID <= std::ssize(hadPrisonerConfig) ? &hadPrisonerConfig[data.prisonerID - 1] : nullptr;
}

double PrisonerViewModel::health() const
{
    const int maxTimes = current() ? current()->maxTimes : 0;
    // Covers the missing prisoner as well, whose 0 would otherwise be the divisor below. With 10
    // hits allowed and 3 made, 7 of 10 remain, which is 70.
    if (maxTimes <= data.fightTimes)
        return 0;
    return numlib::percentOf(maxTimes - data.fightTimes, maxTimes);
}

bool PrisonerViewModel::canAffordHit() const
{
    return current() && current()->needPrestige <= data.prestige;
}

bool PrisonerViewModel::isInstantOpen() const
{
    return player::checkLimit(player::Limit::oneKeyPrisoner, static_cast<int>(hadPrisonerConfig.size()));
}

} // namespace prison
