/*
 * Turns the stored and received rows into one merged standing and answers questions about it. The
 * survivors, the surviving alliances, the award bands and the player's alliance id in rankData
 * have to be in place before fill, which reads them together with the memo. It puts survivors
 * first and the eliminated after them, and the lookups, alliance states and claims then work from
 * the lists and rankData it leaves. The memo itself travels to and from its stored form through
 * the row converters, whose two directions must agree on the order of fields.
 */
#include "scene/active/eliminationTribunal/standings.hpp"

#include "rules/allianceRules.hpp"
#include "rules/eliminationRules.hpp"

#include <algorithm>
#include <charconv>

namespace elimination {
namespace {

/// "12_5" as its two numbers; 0 for a missing or broken half.
std::pair<int, int> pairOf(const std::string& text)
{
    const auto number = [](std::string_view part) {
        int value = 0;
        // A failed or overflowing parse leaves the value at 0, and parsing stops at the first
        // character that is no digit, so "5_3" reads as 5.
        std::from_chars(part.data(), part.data() + part.size(), value);
        return value;
    };
    const std::size_t split = text.find('_');
    // Without a separator the whole text is the first number: "7" gives 7 and 0.
    if (split == std::string::npos)
        return {number(text), 0};
    return {number(std::string_view(text).substr(0, split)), number(std::string_view(text).substr(split + 1))};
}

// The reverse of pairOf: 12 and 5 become "12_5".
std::string joined(int first, int second)
{
    return std::to_string(first) + "_" + std::to_string(second);
}

// Sorts the caller's rows in place; rows with equal places keep the order they had.
template <class Row>
void byFinalPlace(std::vector<Row>& rows)
{
    std::ranges::stable_sort(rows, {}, &Row::finalPlace);
}

} // namespace

std::string_view positionName(int position)
{
    return allianceRules::rankName(position);
}

// Fields are counted from 1, and two of them pack a pair of numbers into one text. The mark is not
// part of the row and stays unset until fill gives it.
PersonRow PersonRow::from(const Value& row)
{
    const auto [officeLevel, figureID] = pairOf(row.at(3).textOr());
    const auto [honorID, position] = pairOf(row.at(6).textOr());
    PersonRow person{.areaType = row.at(1).int32Or(0),
                     .nickName = row.at(2).textOr(),
                     .officeLevel = officeLevel,
                     .figureID = figureID,
                     .score = row.at(4).integerOr(0),
                     .userID = row.at(5).int32Or(0),
                     .honorID = honorID,
                     .position = position,
                     .finalPlace = row.at(7).int32Or(0),
                     .allianceID = row.at(8).int32Or(0)};
    return person;
}

// The order must match what from reads, since the memo's persons are written here and read back
// there.
Value PersonRow::toValue() const
{
    return Value::list(areaType, nickName, joined(officeLevel, figureID), score, userID, joined(honorID, position),
                       finalPlace, allianceID);
}

// Reading starts at the second field; the first is not used.
AllianceRow AllianceRow::from(const Value& row)
{
    return {.name = row.at(2).textOr(),
            .finalPlace = row.at(3).int32Or(0),
            .score = row.at(4).integerOr(0),
            .allianceID = row.at(5).int32Or(0),
            .size = row.at(6).integerOr(0)};
}

Value AllianceRow::toValue() const
{
    // The leading 0 only fills the unread first field, so that the name lands second, where from
    // looks for it.
    return Value::list(0, name, finalPlace, score, allianceID, size);
}

EliminationMemo EliminationMemo::from(const Value& stored)
{
    EliminationMemo memo{.personDigest = stored["jueDiYaMenPerSonMD5"].textOr(),
                         .allianceDigest = stored["jueDiYaMenPerAllianceMD5"].textOr(),
                         .persons = stored["tjueDiPerSonRank"].map(PersonRow::from),
                         .alliances = stored["tjueDiAllianceRank"].map(AllianceRow::from)};
    // Only true marks are kept, which lets fill ask merely whether the player's id is present.
    for (const auto& [userID, mark] : stored["tIsFirstLookTaoTai"].fields())
        if (mark.flagOr())
            memo.seen[std::atoi(userID.c_str())] = true;
    return memo;
}

void EliminationMemo::writeTo(Value& stored) const
{
    // The marks are built afresh, so a player erased from the map since loading also disappears
    // from the stored record.
    Value marks = Value::record();
    for (const auto& [userID, mark] : seen)
        if (mark)
            marks.set(std::to_string(userID), true);
    stored.set("tIsFirstLookTaoTai", marks);
    stored.set("jueDiYaMenPerSonMD5", personDigest);
    stored.set("jueDiYaMenPerAllianceMD5", allianceDigest);
    stored.set("tjueDiPerSonRank", Value::listOf(persons, &PersonRow::toValue));
    stored.set("tjueDiAllianceRank", Value::listOf(alliances, &AllianceRow::toValue));
}

// Changes only the memo in memory; it reaches the stored value when writeTo is next called.
void Standings::noteEliminationShown(int ownUserID, EliminationMemo& memo)
{
    memo.seen[ownUserID] = true;
    firstElimination = FirstElimination::seen;
}

void Standings::fill(int ownUserID, int outType, int threshold, EliminationMemo& memo)
{
    // Only the results are cleared. The survivors, surviving alliances and bands are inputs and
    // stay as they are.
    allPersons.clear();
    allAlliances.clear();
    ownAlliance.clear();
    byAlliance.clear();
    survivingByAlliance.clear();
    mine.reset();

    byFinalPlace(memo.alliances);
    // Alliances go before persons, and the row with the player's alliance id also fills his
    // alliance's name, score and rank.
    const auto addAlliance = [&](const AllianceRow& row, int rank) {
        allAlliances.push_back(row);
        if (row.allianceID != rankData.allianceID)
            return;
        rankData.allianceName = row.name;
        rankData.allianceScore = row.score;
        rankData.allianceRank = rank;
    };
    // A surviving alliance ranks by its position in the list, so the first gets 1; an eliminated
    // one brings its own finalPlace.
    for (std::size_t index = 0; index < survivingAlliances.size(); ++index)
        addAlliance(survivingAlliances[index], static_cast<int>(index) + 1);
    for (const AllianceRow& row : memo.alliances)
        addAlliance(row, row.finalPlace);

    byFinalPlace(memo.persons);
    rankData.allianceCurNum = 0;
    rankData.allianceTotalNum = 0;
    const auto remember = [&](bool eliminated) {
        // The mark waits for the notice itself: a standings answer that comes while the map waits, as at a stage's
        // end outside the day's hours, shows none.
        if (eliminated) {
            firstElimination = memo.seen.contains(ownUserID) ? FirstElimination::seen : FirstElimination::due;
        } else {
            // Forgetting the mark of a player who is in play lets the notice fall due again if he
            // is eliminated later.
            memo.seen.erase(ownUserID);
            firstElimination = FirstElimination::surviving;
        }
    };
    // The row is taken by value, so marking it leaves the survivors and the memo untouched. Any
    // mark it came with is dropped first, because a survivor for whom zoneMark gives nothing must
    // end with none.
    const auto addPerson = [&](PersonRow row, bool eliminated, int place) {
        row.mark.reset();
        if (eliminated)
            row.mark = Mark::eliminated;
        else if (const std::optional<int> mark = zoneMark(outType, threshold, place))
            row.mark = static_cast<Mark>(*mark);
        if (row.userID == ownUserID) {
            rankData.iScore = row.score;
            rankData.ownPlace = eliminated ? row.finalPlace : place;
            mine = static_cast<int>(allPersons.size());
            remember(eliminated);
        }
        // Taken before the row is appended, so it is the index the row is about to get.
        const int index = static_cast<int>(allPersons.size());
        if (row.allianceID == rankData.allianceID) {
            ownAlliance.push_back(row);
            ++rankData.allianceTotalNum;
            rankData.allianceCurNum += eliminated ? 0 : 1;
        }
        byAlliance[row.allianceID].push_back(index);
        if (!eliminated)
            survivingByAlliance[row.allianceID].push_back(index);
        // Must stay last: the row is moved from here, and the steps above still read or copy it.
        allPersons.push_back(std::move(row));
    };
    // Survivors are placed by position from 1, the eliminated by their stored finalPlace. Adding
    // them in this order is what makes each alliance's index list run in standings order.
    for (std::size_t index = 0; index < survivors.size(); ++index)
        addPerson(survivors[index], false, static_cast<int>(index) + 1);
    for (const PersonRow& row : memo.persons)
        addPerson(row, true, row.finalPlace);

    bySortedID = allAlliances;
    std::ranges::stable_sort(bySortedID, {}, &AllianceRow::allianceID);
}

// An alliance with no rows gives an empty list.
std::vector<PersonRow> Standings::getSurvival(int allianceID) const
{
    std::vector<PersonRow> rows;
    if (const auto group = byAlliance.find(allianceID); group != byAlliance.end())
        for (const int index : group->second)
            if (allPersons[index].mark && allPersons[index].mark < Mark::eliminated)
                rows.push_back(allPersons[index]);
    return rows;
}

// Counts from the marks, so fill must have run. With 5 members of whom 3 are marked safe or in the
// zone, the counts are 5, 3 and 2 and the state is someEliminated.
std::tuple<AllianceState, std::vector<PersonRow>, AllianceCounts> Standings::getThisAllianceState(int allianceID) const
{
    std::vector<PersonRow> rows;
    std::ranges::copy_if(allPersons, std::back_inserter(rows),
                         [=](const PersonRow& row) { return row.allianceID == allianceID; });
    AllianceCounts counts{.total = static_cast<int>(rows.size())};
    counts.surviving = static_cast<int>(std::ranges::count_if(rows, &PersonRow::isSurviving));
    counts.eliminated = counts.total - counts.surviving;
    // The survivors are tested first, so an alliance without any members reads as noneAlive and
    // not as allAlive.
    const AllianceState state = counts.surviving == 0    ? AllianceState::noneAlive
                                : counts.eliminated == 0 ? AllianceState::allAlive
                                                         : AllianceState::someEliminated;
    return {state, std::move(rows), counts};
}

std::optional<std::string> Standings::allianceName(int allianceID) const
{
    const auto found = std::ranges::find(allAlliances, allianceID, &AllianceRow::allianceID);
    return found == allAlliances.end() ? std::nullopt : std::optional(found->name);
}

std::optional<int> Standings::allianceServer(int allianceID) const
{
    const auto found = std::ranges::find(allPersons, allianceID, &PersonRow::allianceID);
    return found == allPersons.end() ? std::nullopt : std::optional(found->areaType);
}

// This is the index in the merged list plus one, not finalPlace: with 10 survivors, the first of
// the eliminated is 11.
std::optional<int> Standings::personRank(int userID) const
{
    const auto found = std::ranges::find(allPersons, userID, &PersonRow::userID);
    return found == allPersons.end() ? std::nullopt : std::optional(static_cast<int>(found - allPersons.begin()) + 1);
}

// The pointer leads into allPersons and holds only until the next fill; null when the player is
// not listed.
const PersonRow* Standings::personOf(int userID) const
{
    const auto found = std::ranges::find(allPersons, userID, &PersonRow::userID);
    return found == allPersons.end() ? nullptr : &*found;
}

int Standings::lastPaidPlace(const RankBands& bands)
{
    // The bands need not be sorted: those ending at 10, 50 and 3 give 50. The empty check is
    // required, since the maximum of an empty range is undefined.
    return bands.empty() ? 0 : std::ranges::max(bands, {}, &RankBand::max).max;
}

int Standings::lastPaidPlace(const std::vector<EliminationAllianceAwardRow>& bands)
{
    return bands.empty() ? 0 : std::ranges::max(bands, {}, &EliminationAllianceAwardRow::max).max;
}

Claims Standings::claims(bool isOver, bool personalClaimed, bool allianceClaimed) const
{
    // Place 0 stands for no place and never qualifies. With a last paid place of 50, place 50
    // qualifies and 51 does not; with no bands nobody does.
    const auto qualifies = [](int place, const auto& bands) { return place != 0 && place <= lastPaidPlace(bands); };
    Claims claims{.personalQualifies = qualifies(rankData.ownPlace, personalBands),
                  .allianceQualifies = qualifies(rankData.allianceRank, allianceBands)};
    // Relies on the qualification worked out just above.
    claims.personalRed = isOver && !personalClaimed && claims.personalQualifies;
    claims.allianceRed = isOver && !allianceClaimed && claims.allianceQualifies;
    return claims;
}

} // namespace elimination
