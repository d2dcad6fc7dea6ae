// The war model's views of other alliances: their battle records, and the bracket with its pairs and winners.
#include "rules/commands/war.hpp"
#include "scene/active/war/warViewModel.hpp"

namespace war {
namespace {

// Answers about battle records and the bracket are parsed here and kept in the model, and the
// lookups below then work on what was kept. The bracket's pairs are stored by round, and
// selectChangeData picks one round together with the one after it. The winner lookups never read a
// result: they find out who won by searching for an alliance of this round among the following
// round's pairs. The bracket answer therefore has to arrive, and a round be selected, before those
// lookups can tell anything.
std::optional<int> areaAt(const Value& row, int position)
{
    return row.at(position).isPresent() ? std::optional<int>(row.at(position).int32Or(0)) : std::nullopt;
}

} // namespace

Pairing Pairing::from(const Value& row)
{
    // An absent ID becomes noOpponent, while an absent area stays empty, so a missing area can be
    // told from an area of 0.
    return {.first = row.at(1).int32Or(noOpponent),
            .second = row.at(2).int32Or(noOpponent),
            .firstArea = areaAt(row, 3),
            .secondArea = areaAt(row, 4)};
}

RecordEntry RecordEntry::from(const Value& row)
{
    return {.warID = row.at(1).int32Or(0),
            .opponentName = row.at(3).textOr(""),
            .opponentArea = row.at(4).int32Or(0),
            .result = row.at(5).int32Or(0),
            .opponentID = row.at(6).int32Or(0)};
}

void WarViewModel::reqBattleInfo(int areaType, int warType, int allianceID, Callback<> onDone)
{
    Value data = request(war::battleInfo.code);
    data.set("allianceAreaType", areaType);
    data.set("warType", warType);
    data.set("allianceId", allianceID);
    call(std::move(data), [=, this](const Value& answer) {
        const Value& info = answer["info"];
        // The whole record is replaced, so rounds of an alliance viewed earlier don't linger. Two
        // rows with the same warID leave the later one.
        battleRecord = {.influence = info.at(1).integerOr(0), .rank = info.at(2).int32Or(0)};
        for (const Value& row : info.at(4).items()) {
            const RecordEntry entry = RecordEntry::from(row);
            battleRecord.rounds[entry.warID] = entry;
        }
        onDone();
    });
}

void WarViewModel::reqGameDetails(int round, Callback<> onDone)
{
    Value data = request(war::gameDetails.code);
    data.set("round", round);
    call(std::move(data), [=, this](const Value& answer) {
        for (const Value& entry : answer["detail"].items())
            pairsByWar[entry.at(1).int32Or(0)] = entry.at(2).map(Pairing::from);
        const auto playoff = schedule().playoff();
        // Selecting comes after the pairs are stored, as it copies from them. With no playoff
        // rounds it asks for warID 0.
        selectChangeData(playoff.empty() ? 0 : playoff.front().warID);
        const int championID = answer["allianceId"].int32Or(0);
        if (const EntryRow* row = entryOf(answer["allianceType"].int32Or(0), championID))
            championEntry = *row;
        onDone();
    });
}

void WarViewModel::selectChangeData(int warID)
{
    // Uses find rather than operator[], so asking for an unknown round gives an empty list and
    // adds no entry to the map.
    const auto pairsOf = [&](int id) {
        const auto found = pairsByWar.find(id);
        return found == pairsByWar.end() ? std::vector<Pairing>() : found->second;
    };
    pairsShown = pairsOf(warID);
    // For warID 5 this takes the pairs of 6. When that round has no pairs yet, winnerNum gives 0
    // and selectWinName its placeholder.
    nextPairsShown = pairsOf(warID + 1);
}

std::string WarViewModel::getDetailName(int allianceID, std::optional<int> areaType, std::string_view placeholder) const
{
    if (allianceID == noOpponent)
        return "Нет соперника";
    const EntryRow* row = areaType ? entryOf(*areaType, allianceID) : entryOf(allianceID);
    return row ? row->name : std::string(placeholder);
}

std::string WarViewModel::selectWinName(const Pairing& pair, std::string_view placeholder) const
{
    std::string name(placeholder);
    for (const Pairing& next : nextPairsShown) {
        // Areas are compared only when both pairs carry one; otherwise the IDs alone decide.
        const bool byServer = pair.firstArea && next.firstArea;
        for (const auto& [id, area] :
             {std::pair(next.first, next.firstArea), std::pair(next.second, next.secondArea)}) {
            const bool matches = byServer ? (id == pair.first && area == pair.firstArea) ||
                                                (id == pair.second && area == pair.secondArea)
                                          : id == pair.first || id == pair.second;
            // Two empty places would match each other, so noOpponent is skipped.
            if (!matches || id == noOpponent)
                continue;
            const EntryRow* row = byServer ? entryOf(area.value_or(0), id) : entryOf(id);
            if (row)
                name = row->name;
        }
    }
    return name;
}

int WarViewModel::winnerNum(int first, int second) const
{
    int winner = 0;
    for (const Pairing& next : nextPairsShown) {
        // Gives 1 or 2 for the side found in the next round. With first 10, second 20 and a next
        // pair of 20 and 30, the result is 2. A side facing noOpponent wins without being found,
        // but only once the next round has pairs.
        const auto holds = [&](int id) { return id != noOpponent && (next.first == id || next.second == id); };
        if (holds(first))
            winner = 1;
        else if (holds(second))
            winner = 2;
        else if (first == noOpponent)
            winner = 2;
        else if (second == noOpponent)
            winner = 1;
    }
    return winner;
}

} // namespace war
