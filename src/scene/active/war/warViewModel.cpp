#include "scene/active/war/warViewModel.hpp"

#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/multiAreaRows.hpp"
#include "util/russian.hpp"

namespace war {
namespace {

constexpr StoredKey qualifierDigest{Shelf::data, "qunXiongZBJJMD5"};
constexpr StoredKey storedRanking{Shelf::data, "tQunXiongZBJJRank"};
constexpr std::string_view unranked = "10000+";
/// The record of the own alliance says so when it takes part.
constexpr int takesPartField = 7;

std::string rankText(const Value& rank)
{
    return rank.isText() ? rank.text() : rank.isPresent() ? std::to_string(rank.int32Or(0)) : std::string(unranked);
}

} // namespace

EntryRow EntryRow::from(const Value& row)
{
    return {.areaType = row.at(1).int32Or(0),
            .name = row.at(2).textOr(""),
            .fame = row.at(3).integerOr(0),
            .wins = row.at(4).int32Or(0),
            .allianceID = row.at(5).int32Or(0)};
}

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

bool WarViewModel::getIsOpen()
{
    const auto row = scheduleOf(serverData().tables());
    const Seconds now = timelib::getCurTime();
    return row && row->iStart <= now && now <= row->iEnd;
}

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
        if (!userModel().crossUrl.contains(activeType)) {
            gUI::toast("Война союзов сейчас недоступна, повторите позже!");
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
    if (const auto found = records.find(activeType); found != records.end()) {
        claims = found->second;
        propId = found->second.passItem;
    }
    isPlayer = propId != 0 && userModel().propNumber(propId) >= 1;
    perAward = war::bandsOf(tables, RewardKind::qualifier);
    aliAward = war::bandsOf(tables, RewardKind::final);
}

void WarViewModel::reqEnter2(Callback<> onEntered)
{
    call(request("010000_GC"), [=, this](const Value& answer) {
        mappingEnter2(answer, false);
        md5DataChange(answer, onEntered);
    });
}

void WarViewModel::reqEnter3(Callback<> onEntered)
{
    Value data = request("010004_GC");
    data.set("warType", 1);
    call(std::move(data), [=, this](const Value& answer) {
        mappingEnter2(answer, true);
        onEntered();
    });
}

void WarViewModel::mappingEnter2(const Value& answer, bool isRefresh)
{
    enterData.clear();
    for (const Value& row : answer["allianceRank"].items()) {
        EntryRow entry = EntryRow::from(row);
        entry.position = static_cast<int>(enterData.size()) + 1;
        byID[entry.allianceID] = entry;
        byAreaAndID[{entry.areaType, entry.allianceID}] = entry;
        enterData.push_back(std::move(entry));
    }
    const Value& mine = answer["myAllianceRank"];
    if (mine.isList()) {
        const bool takesPart = mine.at(takesPartField).int32Or(0) == 1;
        isName = mine.at(2).textOr("");
        playTou = takesPart;
        myAdmireID = takesPart ? -1 : mine.at(1).int32Or(0);
        if (takesPart)
            myAllianceInfo = OwnRecord{.allianceID = mine.at(1).int32Or(0),
                                       .name = mine.at(2).textOr(""),
                                       .wins = mine.at(3).int32Or(0),
                                       .fame = mine.at(4).integerOr(0),
                                       .takesPart = true};
    }
    redInfo = RedInfo::from(answer["info"]);
    if (!isRefresh && !timetable)
        timetable = Schedule::of(serverData().tables());
}

void WarViewModel::md5DataChange(const Value& answer, Callback<> onComplete)
{
    const std::string digest = answer["md5"].textOr("");
    if (digest.empty() || storageData().get(qualifierDigest).textOr("") == digest) {
        onComplete();
        return;
    }
    Value data = request("010004_GC");
    data.set("warType", 1);
    call(std::move(data), [=](const Value& ranking) {
        storageData().set(storedRanking, ranking["allianceRank"]);
        storageData().set(qualifierDigest, digest);
        onComplete();
    });
}

void WarViewModel::reqRankList(int kind, Callback<> onDone)
{
    Value data = request("010004_GC");
    data.set("warType", kind);
    call(std::move(data), [=, this](const Value& answer) {
        if (kind == 1)
            storageData().set(storedRanking, answer["allianceRank"]);
        else
            finalRanking = answer["allianceRank"].map(EntryRow::from);
        onDone();
    });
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
    call(request("010003_GC"), [=, this](const Value& answer) {
        myAlliancsecondeRank = rankText(answer["myRank"].at(1));
        myAllianceRankThefinal = rankText(answer["myRank"].at(2));
        onDone();
    });
}

bool WarViewModel::isSettlingQualifiers(Seconds now) const
{
    const Seconds last = schedule().raceTime(schedule().auditionNum());
    return last <= now && now <= last + schedule().row().computeTime;
}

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
    const std::string more = " ";
    const std::string pass = passName(), finals = finalists();
    return {
        {"Правила игры: ",
         "1. Игроки в составе союзов, используя [" + pass +
             "], принимают участие в событии. Сначала во время отборочных битв выбираются " + finals +
             " для участия в финале. В результате поочередного отсева финалистов выявляется "
             "победивший союз, после чего событие завершается, и игроки получают соответствующие награды за рейтинг "
             "союза."},
        {more, "2. При проведении мероприятия используется та же система битв, как и в битве союзов. Во время "
               "мероприятия (включая отборочные битвы и финал) каждого советника можно отправить только один раз, а "
               "использование мешочков с ценностями аналогично битве союзов"},
        {more, "3. После начала отсчета времени до битвы игроки не могут менять отправленных советников"},
        {"День подготовки к войне: ",
         "1. Первый день мероприятия — день подготовки, когда участвующие игроки могут отправлять, заменять и отзывать "
         "советников, участвующих в квалификационных боях. После использования мешочка с ценностями нельзя отозвать "
         "советника, его можно только заменить"},
        {more, "2. В течение подготовительного дня не участвующие игроки могут поклониться участвующему союзу за "
               "золотые слитки. После поклона можно получить очки события в зависимости от количества побед союза. "
               "Очки события можно обменять на награды"},
        {more, "3. В отборочных битвах используется балльная система. Участвующие союзы ранжируются в зависимости от "
               "количества побед. После завершения отбора игроки получают награды союза в зависимости от их места в "
               "рейтинге, а первые " +
                   finals + " участвуют в финале"},
        {"Отбор: ", "1. Во время отбора каждая победа союза засчитывается в общий счет побед, и все участники союза "
                    "могут получить награду очков победы"},
        {more, "2. После окончания отбора день перед первым боем финала — день перемирия. Прошедшие в финал союзы "
               "посылают советников во все бои финала"},
        {more, "3. После завершения битв можно получить награду за битву союзов"},
        {"Финал: ", "1. Финал представляет из себя плей-офф с несколькими турами. В каждом туре сражаются "
                    "случайные пары союзов, победивший союз проходит в следующий тур"},
        {more, "2. Игрок может заранее отправить советников на участие в битвах союзов каждого тура. Если в это время "
               "союз был заранее отобран, то оставшиеся отправленные на состязания советники недоступны"},
        {more, "3. В финале на основании результатов плей-офф формируется рейтинг. Игроки получают соответствующую "
               "награду рейтинга финала на основании рейтинга на момент выбывания союза"},
    };
}

} // namespace war
