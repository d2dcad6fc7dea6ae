/*
 * Keeps the data behind the state screens and turns server answers and stored memos into rows that
 * the views read. Entry loads the settings, requires the cross-server address, and then takes one
 * of three paths: the stored edicts, the court's answer, or the list of states. The list answer
 * fills the ranking and the player's standing, and writes the state id into the shared player
 * record, from which later requests take it. A change of state or an answered edict updates these
 * copies in place, without asking for the whole list again. Edicts are ended by moving their end
 * time to the present, which the time filter then treats as over.
 */
#include "scene/active/state/countryViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/states.hpp"
#include "rules/crossServer.hpp"
#include "rules/tables/rows/countryConfigRow.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "scene/home/mansion/api.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace state {
namespace {

using namespace stateRules;

struct EdictTexts {
    std::string_view minister;
    std::string_view pay;
    std::string_view subject;
    std::string_view resource;
    std::string_view shortage;
};

// The rows stand in the numeric order of the edict kinds, which count from 1. A new kind needs its
// row at the matching place, since textsOf looks up by position alone.
constexpr EdictTexts edictTexts[] = {
    {"Министр сельского хозяйства", " вносит плату продовольствием", "Налог продовольствием с каждого подданного",
     "Продовольствие", "Не хватает продовольствия"},
    {"Министр военных дел", " вносит плату солдатами", "Налог солдатами с каждого подданного", "Солдаты",
     "Не хватает солдат"},
    {"Министр торговли", " вносит плату монетами", "Налог монетами с каждого подданного", "Монеты", "Не хватает монет"},
    {"Глава канцелярии", " вносит плату золотыми слитками", "Налог золотыми слитками с каждого подданного",
     "Золотые слитки", "Не хватает золотых слитков"},
};

const EdictTexts& textsOf(EdictKind kind)
{
    // Kind 1 reads row 0. There is no range check here: AffairRow::from has already refused kinds
    // outside 1 to edictKinds for edicts that come from an answer or the memo.
    return edictTexts[static_cast<int>(kind) - 1];
}

// Indexed by bonus kind minus 1, for the kinds below the population bonus. The # marks where
// withNumber puts the value.
constexpr std::string_view subjectBonusTexts[] = {"Прибавка к жалованью подданных в золотых слитках: +#",
                                                  "Доход подданных от сбора увеличен на #\u00a0%",
                                                  "Характеристики наследников подданных растут на #\u00a0% быстрее"};
/// Follows the servant's name.
constexpr std::string_view servantBonusText = ": боеспособность увеличена на #\u00a0%";

// Replaces the first # and leaves a text without one as it is.
std::string withNumber(std::string_view text, double value)
{
    std::string line(text);
    if (const auto at = line.find('#'); at != std::string::npos)
        line.replace(at, 1, levelText(value));
    return line;
}

} // namespace

// The countryID is the player's state at the moment of the call. In a change of state this is
// therefore the one being left, while the target travels in fields of its own.
Value crossRequest(std::string_view cmd)
{
    Value fields = crossServer::groupRequest(cmd, crossServer::areaIDOf(serverData().tables(), areaActivity));
    fields.set("userID", userModel().userID);
    fields.set("countryID", userModel().countryData.countryID);
    return fields;
}

namespace {

// Gold is the default branch, so a resource added to the enumeration would be read as gold until
// it gets a case.
Amount heldOf(Resource resource)
{
    const PlayerRecord& record = userModel();
    switch (resource) {
    case Resource::food: return record.food;
    case Resource::soldier: return record.soldier;
    case Resource::money: return record.money;
    default: return record.gold;
    }
}

/// The digest of all states' manifestos, and the manifestos by state id, as the device last heard them.
constexpr StoredKey guoJiaPerAllianceMD5{Shelf::data, "guoJiaPerAllianceMD5"};
constexpr StoredKey tGuoJiaPerAllianceMD5{Shelf::data, "tGuoJiaPerAllianceMD5"};

/// The cross-server address of states. Without one the screen does not open: its every change goes there.
bool mappingEnterUrl()
{
    const auto url = userModel().crossUrl.find(crossActivity);
    if (url == userModel().crossUrl.end())
        return false;
    // The address is kept in the shared runtime data, not in this model, and is written again on
    // each entry.
    runtimeData().areaRankUrl = url->second;
    return true;
}

} // namespace

std::string hourChangeDay(int hours)
{
    return timelib::hours(hours);
}

std::string lengthLimit(int most)
{
    return "не больше " + russian::counted(most, russian::characters);
}

std::string_view payText(EdictKind kind)
{
    return textsOf(kind).pay;
}

std::string_view ministerName(EdictKind kind)
{
    return textsOf(kind).minister;
}

std::string_view subjectText(EdictKind kind)
{
    return textsOf(kind).subject;
}

std::string_view resourceName(EdictKind kind)
{
    return textsOf(kind).resource;
}

// Positions in a row count from 1, so at(1) is the first item. The id has no fallback, while a
// missing wealth counts as 500, and a missing figure or office as 1.
CountryRow CountryRow::from(const Value& row)
{
    CountryRow decoded{.id = row.at(1).int32(),
                       .name = row.at(2).textOr(),
                       .leaderName = row.at(4).textOr(),
                       .leaderServer = row.at(5).int32Or(0),
                       .figureID = row.at(6).at(1).int32Or(1),
                       .officeLV = row.at(6).at(2).int32Or(1),
                       .population = row.at(7).integerOr(0),
                       .wealth = row.at(11).integerOr(500)};
    for (const Value& pair : row.at(8).items())
        decoded.bonuses.emplace_back(pair.at(1).int32(), pair.at(2).int32());
    return decoded;
}

MyStanding MyStanding::from(const Value& row)
{
    MyStanding decoded{.countryID = row.at(1).int32Or(0),
                       .lostKind = row.at(2).int32Or(0),
                       .isLostShown = row.at(3).integerOr(0) > 0,
                       .changeAfter = row.at(4).integerOr(0),
                       .lostRuler = row.at(5).textOr(),
                       .lostState = row.at(6).textOr()};
    // Pairs of a state's id and the time from which the player may return to it. If an id comes
    // twice, the later pair wins.
    for (const Value& pair : row.at(7).items())
        decoded.rejoinAfter[pair.at(1).int32()] = pair.at(2).integer();
    return decoded;
}

AffairRow AffairRow::from(const Value& row)
{
    const int kind = row.at(1).int32();
    // Checked before the cast, because the kind later serves as an index into the edict texts.
    if (kind < 1 || kind > edictKinds)
        throw BadAnswer("an edict of no kind");
    return {.kind = static_cast<EdictKind>(kind),
            .amount = row.at(2).integer(),
            .end = row.at(3).integer(),
            .text = row.at(4).textOr()};
}

// The settings come first, as the rules, waits and default texts of all pages read them. Without a
// cross-server address a toast is shown and onEntered is not called.
void CountryViewModel::reqEnter(Callback<> onEntered)
{
    mappingConfig();
    activeType = params<CountryEntry>().openType;
    if (!mappingEnterUrl()) {
        gUI::toast("Государства пока закрыты");
        return;
    }
    if (activeType == CountryEntry::Page::edicts) {
        // The edicts page sends no request: it opens at once with what the mansion has stored.
        mappingEnter3();
        return onEntered();
    }
    if (activeType == CountryEntry::Page::ruler) {
        return call(crossRequest(states::court.code), [=, this](const Value& answer) {
            mappingEnter2(answer);
            onEntered();
        });
    }
    reqEnter2(onEntered);
}

void CountryViewModel::reqEnter2(Callback<> onEntered)
{
    call(states::stateList, {}, [=, this](const Value& answer) {
        mappingEnter1(answer);
        const std::string digest = answer["info"].at(1).textOr();
        // The digest covers the manifestos of all states, so an equal one means that the device's
        // texts still hold and the second request can be skipped. An empty ranking has no cards to
        // show them on.
        if (ranKingSata.empty() || digest == storageData().get(guoJiaPerAllianceMD5).textOr())
            return onEntered();
        reqFestoMd5([=] {
            // Saved only after the manifestos themselves. If their request fails, the old digest
            // stays and the next entry tries again.
            storageData().set(guoJiaPerAllianceMD5, digest);
            onEntered();
        });
    });
}

void CountryViewModel::reqFestoMd5(Callback<> onAnswer)
{
    call(states::manifestos, {}, [=](const Value& answer) {
        // The answer is merged into the stored record, so states that it does not name keep their
        // earlier text. Keys are the ids in decimal: state 12 lies under "12", which is how
        // manifestoOf looks it up.
        Value manifestos = storageData().get(tGuoJiaPerAllianceMD5);
        if (!manifestos.isRecord())
            manifestos = Value::record();
        for (const Value& pair : answer["info"].items())
            manifestos.set(std::to_string(pair.at(1).integer()), pair.at(2).textOr());
        storageData().set(tGuoJiaPerAllianceMD5, manifestos);
        onAnswer();
    });
}

std::string CountryViewModel::manifestoOf(int countryID) const
{
    return storageData().get(tGuoJiaPerAllianceMD5)[std::to_string(countryID)].textOr();
}

void CountryViewModel::mappingEnter1(const Value& answer)
{
    std::vector<CountryRow> rows = answer["info"].at(2).map(CountryRow::from);
    // Largest population first, and the lower id first among equals. States 7, 2 and 4 with 30, 50
    // and 30 subjects come out as 2, 4, 7.
    std::ranges::stable_sort(rows, [](const CountryRow& a, const CountryRow& b) {
        return a.population != b.population ? a.population > b.population : a.id < b.id;
    });
    ranKingSata = std::move(rows);
    MyranSata = MyStanding::from(answer["myInfo"]);
    // The shared record must follow the server here, because crossRequest and takeOwnDeclaration
    // read the state id from it and not from the standing.
    userModel().edit([&](PlayerRecord& record) { record.countryData.countryID = MyranSata.countryID; });
    myKingstr(MyranSata.countryID);
}

// Copies the ranking's row into the record of the player's own state, so the ranking must be up to
// date before the call. When the id is not in the ranking the record keeps its earlier contents.
// The declaration is not part of a row and is filled by takeOwnDeclaration.
void CountryViewModel::myKingstr(int countryID)
{
    const auto row = std::ranges::find(ranKingSata, countryID, &CountryRow::id);
    if (row == ranKingSata.end())
        return;
    countryInfo.id = countryID;
    countryInfo.name = row->name;
    countryInfo.leaderName = row->leaderName;
    countryInfo.leaderServer = row->leaderServer;
    countryInfo.figureID = row->figureID;
    countryInfo.wealth = row->wealth;
    countryInfo.pNum = row->population;
    countryInfo.levels = {row->bonuses.begin(), row->bonuses.end()};
}

void CountryViewModel::takeOwnDeclaration()
{
    countryInfo.declaration = manifestoOf(userModel().countryData.countryID);
}

// Reads the level from the own state's record, where capOf reads it from a ranking row. A state
// without a population bonus counts as level 0, and the cast drops any fraction.
Amount CountryViewModel::ownCap() const
{
    if (countryInfo.id == defaultStateID)
        return 0;
    const int kind = static_cast<int>(BonusKind::population);
    return static_cast<Amount>(getLevelNum(serverData().tables(), kind, levelOf(kind)).value);
}

int CountryViewModel::levelOf(int kind) const
{
    const auto level = countryInfo.levels.find(kind);
    return level == countryInfo.levels.end() ? 0 : level->second;
}

void CountryViewModel::mappingEnter3()
{
    // The memo has the same layout as the answer in reqLookAffair: the status, then the ruler and
    // the state's name, then the edicts. A change to one reader has to be made in the other.
    const Value tAffair = storageData().get(mansion::tCountAffairInfo)["tAffair"];
    countryNowState = tAffair.at(1).at(1).int32Or(0);
    leaderName = tAffair.at(2).at(1).textOr();
    countryName = tAffair.at(2).at(3).textOr();
    tNowExistAffair = tAffair.at(3).map(AffairRow::from);
}

// A refusal changes nothing here and just passes the result on with the second value of the
// answer. For a successful change that same value is the time from which the player may change
// again.
void CountryViewModel::reqChangeKing(int countryID, Callback<ChangeResult, Seconds> onAnswer)
{
    Value request = crossRequest(states::changeState.code);
    request.set("matchID", countryID);
    request.set("changeID", countryID);
    request.set("nickName", userModel().nickName);
    call(std::move(request), [=, this](const Value& answer) {
        const Value& info = answer["info"];
        const auto result = static_cast<ChangeResult>(info.at(1).int32());
        if (result == ChangeResult::joined) {
            const int left = info.at(3).int32Or(0);
            MyranSata.countryID = countryID;
            MyranSata.changeAfter = info.at(2).integer();
            // The wait for returning is reckoned on the device, from the current time: with
            // rejoinHours at 24, the state just left is barred for 86400 seconds. obstacleToChange
            // reads this entry, so the card is blocked without a new list.
            MyranSata.rejoinAfter[left] = timelib::getCurTime() + config.rejoinHours * 3600;
            userModel().edit([&](PlayerRecord& record) {
                record.countryData.countryID = countryID;
                record.countryData.role = CountryRole::subject;
                // The ruler's name comes from the ranking. If the state is not in it, the record
                // keeps the name it had.
                if (const auto joined = std::ranges::find(ranKingSata, countryID, &CountryRow::id);
                    joined != ranKingSata.end())
                    record.countryData.countryUserName = joined->leaderName;
            });
            sceneData<mansion::StatePollMemo>().isFirstCountryLogain = true;
            // Must come before myKingstr, which copies the population out of the ranking row. In
            // the other order the own page would show the number from before the change.
            updataTCor(left, info.at(4).integerOr(0), countryID, info.at(6).integerOr(0));
            myKingstr(countryID);
        }
        onAnswer(result, info.at(2).integerOr(0));
    });
}

// Changes the numbers in place and does not sort again, so the ranking keeps its order until the
// next list answer even if the new populations would swap two states.
void CountryViewModel::updataTCor(int leftID, Amount leftPopulation, int joinedID, Amount joinedPopulation)
{
    for (CountryRow& row : ranKingSata) {
        if (row.id == leftID)
            row.population = leftPopulation;
        if (row.id == joinedID)
            row.population = joinedPopulation;
    }
}

void CountryViewModel::reqAcceptReject(const AffairRow& edict, Obedience answer, Callback<std::string> onAnswer)
{
    Value request = crossRequest(states::answerEdict.code);
    request.set("eventType", static_cast<int>(edict.kind));
    request.set("handleType", static_cast<int>(answer));
    request.set("nickName", userModel().nickName);
    // The lambdas hold a copy of the edict, not the reference, so they stay valid when
    // tNowExistAffair is replaced while the request runs.
    const auto ack = [=, this](const Value& reply) {
        // The answer's figure is taken over as the new total. The edict's amount is not subtracted
        // here, so the device cannot drift from the server's count.
        if (answer == Obedience::obey)
            userModel().setTotal(AwardEntry::resource(edictResource(edict.kind), reply["info"].at(1).integer()));
        removeTExistAffair(edict.kind);
        onAnswer({});
    };
    // An edict that has ended or been withdrawn meanwhile: the page asks again what is still running.
    const auto gone = [=, this](const Value& reply) {
        // Ended before asking again, because an answer without a status leaves the rows untouched,
        // and the edict has to be over in that case too.
        removeTExistAffair(edict.kind);
        reqLookAffair([onAnswer, message = reply["msg"].textOr()] { onAnswer(message); });
    };
    call(std::move(request), ack, {.errFunc = gone, .minus7 = OtherStat::ownRefusal});
}

void CountryViewModel::reqLookAffair(Callback<> onAnswer)
{
    call(states::lookAffair, {{"countryID", userModel().countryData.countryID}, {"isAsyn", 1}},
         [=, this](const Value& answer) {
             const Value& info = answer["info"];
             // Without a status the page keeps what it has, but onAnswer still runs, so a caller
             // waiting for it is not left hanging.
             if (info.at(1).isPresent()) {
                 countryNowState = info.at(1).at(1).int32Or(0);
                 leaderName = info.at(2).at(1).textOr();
                 countryName = info.at(2).at(3).textOr();
                 tNowExistAffair = info.at(3).map(AffairRow::from);
                 isShowCountryEunuch();
             }
             onAnswer();
         },
         {.isLoading = false});
}

void CountryViewModel::mappingConfig()
{
    config = StateSettings::from(serverData().tables());
}

bool CountryViewModel::closeIsNoAffair() const
{
    return runningAffairs().empty();
}

// Writes the flag both ways: 1 for a subject with a running edict, and 0 otherwise, which also
// clears an earlier 1.
void CountryViewModel::isShowCountryEunuch() const
{
    const bool isSubject = userModel().countryData.role == CountryRole::subject;
    storageData().set(mansion::isExistCountryInfo, isSubject && !closeIsNoAffair() ? 1 : 0);
}

CountryViewModel::OwnState CountryViewModel::textRank() const
{
    const auto own = std::ranges::find(ranKingSata, MyranSata.countryID, &CountryRow::id);
    // State 0 and a state absent from the ranking both give the default state's name, no ruler,
    // and the population from the settings.
    if (MyranSata.countryID == 0 || own == ranKingSata.end())
        return {std::string(defaultStateName), "нет", config.defaultPopulation};
    return {own->name, own->leaderName, own->population};
}

Amount CountryViewModel::capOf(const CountryRow& row) const
{
    const int kind = static_cast<int>(BonusKind::population);
    // No population entry means level 0, whose value still comes from the table, so such a state
    // has the cap of that level.
    const auto level = std::ranges::find(row.bonuses, kind, &std::pair<int, int>::first);
    const double cap = getLevelNum(serverData().tables(), kind, level == row.bonuses.end() ? 0 : level->second).value;
    return static_cast<Amount>(cap);
}

std::vector<std::string> CountryViewModel::getTextActiveInfo(const std::vector<std::pair<int, int>>& levels) const
{
    const auto table = serverData().table<CountryConfigRow>();
    std::vector<std::string> lines;
    for (const auto& [kind, level] : levels) {
        const CountryConfigRow* row = table.find(kind);
        // Skips kinds that are not bought yet, unknown to the table, or above its last level,
        // which also keeps the index below in range. The population bonus has no line because it
        // shows as the cap.
        if (level <= 0 || !row || level > std::ssize(row->welfareLevels) ||
            kind == static_cast<int>(BonusKind::population))
            continue;
        // Levels count from 1 and the vector from 0: level 3 reads element 2.
        const CountryWelfareLevel& reached = row->welfareLevels[level - 1];
        if (kind < static_cast<int>(BonusKind::population)) {
            // Salary is a plain number, while the other bonuses are stored as fractions and shown
            // in percent: 0.05 becomes 5.
            const double value = kind == static_cast<int>(BonusKind::salary) ? reached.value : reached.value * 100;
            lines.push_back(withNumber(subjectBonusTexts[kind - 1], value));
        } else {
            lines.push_back(getServantName(reached.servantID) + withNumber(servantBonusText, reached.value * 100));
        }
    }
    return lines;
}

// The first obstacle found is the one returned, so the order decides what the player reads:
// office, the wait for this very state, the general wait, then room. With 7200 seconds left for
// the state and 3600 in general, the answer is 7200. The check works on the device's data, and
// reqChangeKing can still come back with a refusal.
std::optional<CountryViewModel::Obstacle> CountryViewModel::obstacleToChange(const CountryRow& row) const
{
    const Seconds now = timelib::getCurTime();
    if (userModel().officeLV < config.joinOffice)
        return Obstacle{"Сменить государство можно с должности «" + player::getOfficeName(config.joinOffice) + "»"};
    if (const auto wait = MyranSata.rejoinAfter.find(row.id); wait != MyranSata.rejoinAfter.end() && wait->second > now)
        return Obstacle{.wait = wait->second - now};
    if (MyranSata.changeAfter > now)
        return Obstacle{.wait = MyranSata.changeAfter - now};
    // A full state is one at its cap: with a cap of 50, 50 subjects block the change and 49 do
    // not.
    if (row.population >= capOf(row))
        return Obstacle{"В государстве нет свободных мест, сменить нельзя"};
    return std::nullopt;
}

std::vector<std::string> CountryViewModel::ruleExtract() const
{
    // If the table has no such item, the rule is still written, with nothing between the quotes.
    const auto* seal = serverData().table<PropRow>().find(foundingItem);
    return {
        "1. Основать государство можно с предметом «" + (seal ? seal->name.str() : std::string()) + "»",
        "2. Вступить в государство можно с должности «" + player::getOfficeName(config.joinOffice) + "»",
        "3. Правитель тратит богатство государства на повышение государственного бонуса, а бонус действует для всех "
        "подданных",
        "4. Правитель издаёт императорские указы, один указ раз в " + hourChangeDay(config.regainHours) +
            ". Подданные исполняют указ, пока он действует. Того, кто не подчинился указу или не исполнил его, "
            "правитель может наказать: лишить государственного бонуса или изгнать из государства",
        "5. Чем больше ресурсов подданные внесут по указу, тем больше богатства получит государство",
        "6. После смены государства или изгнания сменить государство снова можно через " +
            hourChangeDay(config.changeWaitHours) + ", а вернуться в прежнее — через " +
            hourChangeDay(config.rejoinHours),
    };
}

// Returns copies, so changing them does not touch the stored edicts. The comparison is strict: an
// edict whose end equals the present second is already over, which removeTExistAffair relies on.
std::vector<AffairRow> CountryViewModel::runningAffairs() const
{
    const Seconds now = timelib::getCurTime();
    std::vector<AffairRow> running;
    std::ranges::copy_if(tNowExistAffair, std::back_inserter(running),
                         [now](const AffairRow& row) { return now < row.end; });
    // Edicts with the same end keep the order in which they came.
    std::ranges::stable_sort(running, {}, &AffairRow::end);
    return running;
}

std::string CountryViewModel::edictText(const AffairRow& edict) const
{
    return edict.text.empty() ? config.edictText : edict.text;
}

std::optional<std::string> CountryViewModel::isCountWeal(const AffairRow& edict) const
{
    // Holding exactly the amount is enough: 100 held against 100 asked gives no shortage.
    if (heldOf(edictResource(edict.kind)) >= edict.amount)
        return std::nullopt;
    return std::string(textsOf(edict.kind).shortage);
}

// Sets the end to the present instead of erasing the row, first in the page's list and then in the
// stored memo. Both have to change, since the edicts page is filled from the memo on its next
// entry and would otherwise offer the edict again.
void CountryViewModel::removeTExistAffair(EdictKind kind)
{
    const Seconds now = timelib::getCurTime();
    for (AffairRow& row : tNowExistAffair)
        if (row.kind == kind)
            row.end = now;
    Value memo = storageData().get(mansion::tCountAffairInfo);
    Value& tAffair = memo.slot("tAffair");
    bool isAnyLeft = false;
    // The edicts are the third item, which is index 2 here and position 3 for at(). A shorter memo
    // has none to end, and the flag below then becomes 0.
    if (tAffair.size() >= 3)
        for (Value& row : tAffair.editItems()[2].editItems()) {
            if (row.at(1).int32Or(0) == static_cast<int>(kind) && row.size() >= 3)
                row.editItems()[2] = now;
            // Read after the edit above, so the edict just ended no longer counts, while one of
            // another kind with a later end keeps the flag at 1.
            isAnyLeft = isAnyLeft || row.at(3).integerOr(0) > now;
        }
    storageData().set(mansion::tCountAffairInfo, memo);
    storageData().set(mansion::isExistCountryInfo, isAnyLeft ? 1 : 0);
}

} // namespace state
