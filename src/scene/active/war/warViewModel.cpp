/*
 * Sends the alliance war's requests and maps the answers onto the fields that the screens read.
 * Entering goes in steps: the cross-server entry brings the claim records, mappingEnter switches
 * to the war's address and reads the tables, reqEnter2 loads the ranking and the own alliance's
 * role, and md5DataChange renews the ranking stored on the device if its digest differs. The
 * caller's callback comes last, when the fields are filled. The timetable is made on the first
 * reqEnter2 answer, and the settling check and the rule texts depend on it.
 */
#include "scene/active/war/warViewModel.hpp"

#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/war.hpp"
#include "rules/tables/rows/multiAreaRows.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

namespace war {
namespace {

constexpr StoredKey qualifierDigest{Shelf::data, "qunXiongZBJJMD5"};
constexpr StoredKey storedRanking{Shelf::data, "tQunXiongZBJJRank"};
// Has to match the defaults of the rank fields in the header, or an unranked player would see a
// different text before and after an answer.
constexpr std::string_view unranked = "10000+";
/// The record of the own alliance says so when it takes part.
constexpr int takesPartField = 7;

// Text passes unchanged, a number is printed and a missing value counts as unranked: 37 gives
// "37", "500+" stays "500+", and nothing gives "10000+".
std::string rankText(const Value& rank)
{
    return rank.isText() ? rank.text() : rank.isPresent() ? std::to_string(rank.int32Or(0)) : std::string(unranked);
}

} // namespace

// Fields are read by index, and a missing one falls back to 0 or an empty name. The position is
// not part of the row and stays 0 here; mappingEnter2 numbers the rows of the entry itself.
EntryRow EntryRow::from(const Value& row)
{
    return {.areaType = row.at(1).int32Or(0),
            .name = row.at(2).textOr(""),
            .fame = row.at(3).integerOr(0),
            .wins = row.at(4).int32Or(0),
            .allianceID = row.at(5).int32Or(0)};
}

// The first element holds the two ranks, the second the two waiting flags, the third the dot; only
// the number 1 sets a flag. So [[12], [1, 0], 1] gives ranks "12" and "10000+", a waiting
// qualifier reward and a dot. Anything but a list leaves the defaults.
RedInfo RedInfo::from(const Value& info)
{
    if (!info.isList())
        return {};
    return {.qualifierRank = rankText(info.at(1).at(1)),
            .finalRank = rankText(info.at(1).at(2)),
            .isQualifierWaiting = info.at(2).at(1).int32Or(0) == 1,
            .isFinalWaiting = info.at(2).at(2).int32Or(0) == 1,
            .hasRedDot = info.at(3).int32Or(0) == 1};
}

// Looks the schedule up in the tables itself, because as a static method it has no timetable to
// ask. Both ends of the period count as open, and without a schedule row the war is closed.
bool WarViewModel::getIsOpen()
{
    const auto row = scheduleOf(serverData().tables());
    const Seconds now = timelib::getCurTime();
    return row && row->shownFrom <= now && now <= row->shownUntil;
}

// areaID is 0 until mappingEnter has read it, so requests built on these fields belong after that
// step.
Value WarViewModel::warFields() const
{
    Value fields = crossServer::eventFields(areaID, activeType);
    fields.set("userID", userModel().userID);
    return fields;
}

Value WarViewModel::request(std::string_view cmd) const
{
    Value data = warFields();
    data.set("cmd", cmd);
    return data;
}

void WarViewModel::reqEnter(Callback<> onEntered)
{
    crossServer::crossServerEntry(keepingAlive([=, this](const crossServer::ClaimRecords& records) {
        // Checked before mappingEnter, which switches to this very address. Without one the player
        // gets the message and onEntered is never called, so nothing that the caller hung on it
        // happens.
        if (!userModel().crossUrl.contains(activeType)) {
            gUI::toast("Война союзов сейчас недоступна, загляните позже");
            return;
        }
        mappingEnter(records);
        reqEnter2(onEntered);
    }));
}

void WarViewModel::mappingEnter(const crossServer::ClaimRecords& records)
{
    crossServer::useAddressOf(activeType);
    const TableSet& tables = serverData().tables();
    if (const auto* row = tables.find<MultiAreaConfigRow>(activeType))
        areaID = row->areaID;
    // Without a record for this event, claims and propId keep their former values.
    if (const auto found = records.find(activeType); found != records.end()) {
        claims = found->second;
        propId = found->second.passItem;
    }
    // Comes after propId is set. An id of 0 means that no pass is named, and then nobody counts as
    // a player, whatever they own.
    isPlayer = propId != 0 && userModel().propNumber(propId) >= 1;
    perAward = war::bandsOf(tables, RewardKind::qualifier);
    aliAward = war::bandsOf(tables, RewardKind::final);
}

void WarViewModel::reqEnter2(Callback<> onEntered)
{
    // After the event the server refuses its ranking with -7; the screen says by its schedule that the event is over.
    call(request(war::enter.code),
         [=, this](const Value& answer) {
             // The fields are filled first, because md5DataChange may call onEntered at once.
             mappingEnter2(answer, false);
             md5DataChange(answer, onEntered);
         },
         {.minus7 = OtherStat::readByAck});
}

// Uses the same command as the stored qualifier ranking, but the answer replaces the entry's list
// and nothing is written to the device.
void WarViewModel::reqEnter3(Callback<> onEntered)
{
    Value data = request(war::ranking.code);
    data.set("warType", 1);
    call(std::move(data), [=, this](const Value& answer) {
        mappingEnter2(answer, true);
        onEntered();
    });
}

void WarViewModel::mappingEnter2(const Value& answer, bool isRefresh)
{
    // Only the list is emptied. The two indexes keep an alliance that the new answer leaves out,
    // and overwrite one that it repeats; in byID the later of two rows with the same id stays.
    enterData.clear();
    for (const Value& row : answer["allianceRank"].items()) {
        EntryRow entry = EntryRow::from(row);
        // Taken before the row is appended, so an empty list gives 1 to the first.
        entry.position = static_cast<int>(enterData.size()) + 1;
        byID[entry.allianceID] = entry;
        byAreaAndID[{entry.areaType, entry.allianceID}] = entry;
        enterData.push_back(std::move(entry));
    }
    const Value& mine = answer["myAllianceRank"];
    // The first field is the own alliance's id or the worshipped one's, depending on
    // takesPartField. With id 57, a 1 there gives admiredAlliance -1 and an own record for 57;
    // otherwise admiredAlliance becomes 57 and ownAlliance is left alone. Without a list, all of
    // these keep their values.
    if (mine.isList()) {
        const bool takesPart = mine.at(takesPartField).int32Or(0) == 1;
        isName = mine.at(2).textOr("");
        playTou = takesPart;
        admiredAlliance = takesPart ? -1 : mine.at(1).int32Or(0);
        if (takesPart)
            ownAlliance = OwnRecord{.allianceID = mine.at(1).int32Or(0),
                                    .name = mine.at(2).textOr(""),
                                    .wins = mine.at(3).int32Or(0),
                                    .fame = mine.at(4).integerOr(0),
                                    .takesPart = true};
    }
    // Replaced as a whole: an answer without this list puts ranks and flags back to their
    // defaults.
    redInfo = RedInfo::from(answer["info"]);
    // Built once, and kept by later entries.
    if (!isRefresh && !timetable)
        timetable = Schedule::of(serverData().tables());
}

void WarViewModel::md5DataChange(const Value& answer, Callback<> onComplete)
{
    const std::string digest = answer["md5"].textOr("");
    // An empty digest gives nothing to compare, and an equal one means that the stored list is
    // current. A device that has stored nothing yields an empty text, which differs from any real
    // digest, so its first entry fetches the list.
    if (digest.empty() || storageData().get(qualifierDigest).textOr("") == digest) {
        onComplete();
        return;
    }
    Value data = request(war::ranking.code);
    data.set("warType", 1);
    call(std::move(data), [=](const Value& ranking) {
        // The list is stored before its digest: if only the first write happened, the old digest
        // would make the next entry fetch again.
        storageData().set(storedRanking, ranking["allianceRank"]);
        storageData().set(qualifierDigest, digest);
        onComplete();
    });
}

void WarViewModel::reqRankList(int kind, Callback<> onDone)
{
    Value data = request(war::ranking.code);
    data.set("warType", kind);
    // A ranking refused after the event's end is told, and no empty list opens to say that the alliance took no part.
    call(std::move(data),
         [=, this](const Value& answer) {
             // The qualifier list is stored without a digest, so the next entry still compares the
             // older one. The final ranking stays in memory, where an empty list and a missing one
             // remain distinct.
             if (kind == 1)
                 storageData().set(storedRanking, answer["allianceRank"]);
             else
                 finalRanking = answer["allianceRank"].isPresent()
                                    ? std::optional(answer["allianceRank"].map(EntryRow::from))
                                    : std::nullopt;
             onDone();
         },
         {.minus7 = OtherStat::refusal});
}

std::optional<std::vector<EntryRow>> WarViewModel::qualifierRanking() const
{
    const Value stored = storageData().get(storedRanking);
    if (!stored.isList())
        return std::nullopt;
    return stored.map(EntryRow::from);
}

void WarViewModel::listRanking(Callback<> onDone)
{
    call(request(war::warPlaces.code), [=, this](const Value& answer) {
        myAlliancsecondeRank = rankText(answer["myRank"].at(1));
        myAllianceRankThefinal = rankText(answer["myRank"].at(2));
        onDone();
    });
}

// Both ends are included: with the last qualifier round at 1000 and a computeTime of 300, it holds
// from 1000 to 1300.
bool WarViewModel::isSettlingQualifiers(Seconds now) const
{
    const Seconds last = schedule().raceTime(schedule().auditionNum());
    return last <= now && now <= last + schedule().row().computeTime;
}

// The pointer leads into a std::map, so later insertions leave it valid, though a new entry may
// overwrite the row behind it.
const EntryRow* WarViewModel::entryOf(int allianceID) const
{
    const auto found = byID.find(allianceID);
    return found == byID.end() ? nullptr : &found->second;
}

const EntryRow* WarViewModel::entryOf(int areaType, int allianceID) const
{
    const auto found = byAreaAndID.find({areaType, allianceID});
    return found == byAreaAndID.end() ? nullptr : &found->second;
}

std::string WarViewModel::passName() const
{
    return propId == 0 ? "Пропуск" : getPropName(propId);
}

std::string WarViewModel::finalists() const
{
    return russian::counted(schedule().base().playoffSize, strongestAlliances);
}

std::vector<std::pair<std::string, std::string>> WarViewModel::getTxtRule() const
{
    const std::string pass = passName(), finals = finalists();
    const int rounds = schedule().finalRound();
    std::string roundList;
    // Counts down from the first playoff round to the last and joins the names as a sentence
    // would: for three rounds, a comma before the second and "и" before the third. The test for
    // the first name comes before the test for the last, so a single round gets no joining word.
    for (int left = rounds; left >= 1; --left)
        roundList += (left == rounds ? "" : left == 1 ? " и " : ", ") + roundName(left, RoundCase::into);
    // An empty heading continues the section above it, so the order of the rows matters.
    return {
        {"Правила: ", "1. Игроки участвуют в событии в составе союзов, используя «" + pass +
                          "». В отборе определяются " + finals +
                          " для турнира на выбывание; в нём союзы выбывают один за другим, пока не останется "
                          "победитель. Затем событие заканчивается, и игроки получают награды по месту своего союза."},
        {"", "2. Битвы идут по тем же правилам, что и битва союзов. За всё событие (отбор и турнир на выбывание) "
             "каждого советника можно отправить только один раз; боевые мешочки действуют так же, как в битве "
             "союзов."},
        {"", "3. Когда начинается отсчёт до битвы, отправленных советников менять нельзя."},
        {"День подготовки: ",
         "1. Первый день события — день подготовки: участники отправляют, заменяют и отзывают советников для "
         "отбора. Советника, на которого использован мешочек с ценностями, можно только заменить, но не отозвать."},
        {"", "2. В день подготовки игроки, которые не участвуют, могут поклониться союзу-участнику за золотые "
             "слитки. Чем больше побед у этого союза, тем больше монет лавки получит поклонившийся; монеты "
             "обмениваются на награды."},
        {"", "3. В отборе считаются победы: союзы расставляются по их числу. После отбора игроки получают награды "
             "по месту своего союза, а первые " +
                 finals + " выходят в " + roundName(rounds, RoundCase::into) + "."},
        {"Отбор: ", "1. Каждая победа союза идёт в общий счёт побед, и все его участники получают награду за "
                    "победы."},
        {"", "2. День между отбором и первым боем турнира на выбывание — день перемирия. Союзы, которые вышли в "
             "турнир на выбывание, отправляют советников на все его бои."},
        {"", "3. Когда битвы закончатся, можно получить награду за битву союзов."},
        {"Турнир на выбывание: ",
         "1. Турнир идёт в несколько туров: " + roundList +
             ". В каждом туре союзы сражаются в случайных парах, победитель проходит в следующий тур."},
        {"", "2. Советников можно заранее отправить на битвы каждого тура. Если союз выбыл раньше, советники, "
             "отправленные на следующие туры, в битвах не участвуют."},
        {"", "3. Рейтинг турнира на выбывание строится по его итогам: игроки получают награду по тому туру, в "
             "котором выбыл их союз."},
    };
}

} // namespace war
