// The ruler's side of the state model: founding, the court's entry, its edicts and its administration.
#include "data/serverData.hpp"
#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/inputChecks.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/commands/states.hpp"
#include "rules/tables/rows/countryConfigRow.hpp"
#include "scene/active/state/countryViewModel.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"
#include "util/utf8.hpp"

namespace state {
namespace {

using namespace stateRules;

// The key of the population bonus in CountryInfo::levels; the level under it sets how many
// subjects the state may have.
constexpr int populationKind = static_cast<int>(BonusKind::population);

// Checks the range before the cast, so a kind read from an answer is always within 1 to
// edictKinds. Code that uses the kind as an index or a file number relies on that.
EdictKind edictKindOf(const Value& kind)
{
    const int number = kind.int32();
    if (number < 1 || number > edictKinds)
        throw BadAnswer("an edict of no kind");
    return static_cast<EdictKind>(number);
}

// A missing result counts as obedience.
bool isRefusal(const Value& result)
{
    return result.int32Or(static_cast<int>(Obedience::obey)) == static_cast<int>(Obedience::refuse);
}

// The greatest number of subjects at a level of the population bonus.
Amount capAt(int level)
{
    return static_cast<Amount>(getLevelNum(serverData().tables(), populationKind, level).value);
}

/// A state's password: letters of the Latin alphabet and digits, within its length.
bool checkPassword(const std::string& text, int most)
{
    // Shows the reason and gives false, so each failed check below is a single return and the
    // player sees only the first complaint.
    const auto complain = [](const std::string& what) {
        gUI::toast(what);
        return false;
    };
    if (text.empty())
        return complain("Введите пароль государства");
    if (common::ulen(text) > most)
        return complain("Пароль: " + lengthLimit(most));
    if (!gFunc::isLettersAndDigits(text))
        return complain("Пароль: только латинские буквы и цифры");
    return true;
}

// Tells the player when the text is too long; an empty one passes.
bool checkAddress(const std::string& text, int most)
{
    if (common::ulen(text) <= most)
        return true;
    gUI::toast("Обращение: " + lengthLimit(most));
    return false;
}

} // namespace

// Slots are counted from 1. A row without a status is taken as issued and one without an end gets
// 0, which getEventStatus then reports as over.
EventInfoRow EventInfoRow::from(const Value& row)
{
    return {.kind = edictKindOf(row.at(1)),
            .status = row.at(2).int32Or(1),
            .end = row.at(3).integerOr(0),
            .amount = row.at(4).integerOr(0)};
}

// The row doesn't name its edict, so the kind comes from the caller, who knows which one was asked
// about.
EdictReply EdictReply::ofEdict(const Value& row, EdictKind kind)
{
    return {.key = row.at(1).int32(),
            .name = row.at(2).textOr(),
            .server = row.at(3).int32Or(0),
            .kind = kind,
            .cursor = row.at(4).integerOr(0),
            .isRefused = isRefusal(row.at(5))};
}

// Answers to different edicts are mixed here, so the kind is read from the row. The cursor stays
// 0, as these pages are asked for by number.
EdictReply EdictReply::ofAbsence(const Value& row)
{
    return {.key = row.at(1).int32(),
            .name = row.at(2).textOr(),
            .server = row.at(3).int32Or(0),
            .kind = edictKindOf(row.at(4)),
            .isRefused = isRefusal(row.at(5))};
}

// Slot 4 fills both the key and the cursor; mappingEnter2 sorts by the latter.
EdictReply EdictReply::ofLatest(const Value& row)
{
    return {.key = row.at(4).int32Or(0),
            .name = row.at(2).textOr(),
            .server = row.at(3).int32Or(0),
            .kind = edictKindOf(row.at(1)),
            .cursor = row.at(4).integerOr(0),
            .isRefused = isRefusal(row.at(5))};
}

// Drops a row when its triple is already in the set, and this also catches repeats within one
// page. With `byKind`, key 7 of server 2 may appear once for kind 1 and once for kind 2; without
// it both become (7, 2, 0) and the second is dropped.
std::vector<EdictReply> ReplyPages::noRepeat(std::vector<EdictReply> pageRows, bool byKind)
{
    // A player is known by the key and the server together: key 1 of server 23 is not key 12 of server 3.
    std::erase_if(pageRows, [&](const EdictReply& row) {
        return !eventSingleKeyVal.emplace(row.key, row.server, byKind ? static_cast<int>(row.kind) : 0).second;
    });
    return pageRows;
}

int ReplyPages::take(int page, Amount count, std::vector<EdictReply> pageRows, bool byKind)
{
    // Judged by the page as it came, before repeats are dropped: a page of nothing but known rows
    // still moves the cursor on, while an empty one leaves the same page to be asked for again.
    // Page 2 with three rows, one of them known, gives next = 3 and a result of 2.
    cursor = {.page = page, .next = pageRows.empty() ? page : page + 1};
    // The server's count replaces the old one; it isn't added up and may differ from the number of
    // rows held.
    total = count;
    std::vector<EdictReply> fresh = noRepeat(std::move(pageRows), byKind);
    std::ranges::move(fresh, std::back_inserter(rows));
    return static_cast<int>(fresh.size());
}

// Slot 1 is skipped: it tells whether the edict still runs, and reqEventSingle has looked at it by
// then.
EdictEnd EdictEnd::from(const Value& info)
{
    return {.paid = info.at(2).integerOr(0), .refused = info.at(3).integerOr(0), .wealth = info.at(4).integerOr(0)};
}

MemberRow MemberRow::from(const Value& row)
{
    return {.userID = row.at(1).int32(),
            .server = row.at(2).int32Or(0),
            .name = row.at(3).textOr(),
            .influence = row.at(4).integerOr(0)};
}

// The kind is checked before the cast, as with edicts. The time may come as a number, which is
// formatted here, or as text, which is kept.
NoticeRow NoticeRow::from(const Value& row)
{
    const int kind = row.at(1).int32();
    if (kind < 1 || kind > 3)
        throw BadAnswer("a notice of no kind");
    const Value& time = row.at(4);
    return {.kind = static_cast<Kind>(kind),
            .name = row.at(2).textOr(),
            .server = row.at(3).int32Or(0),
            .time = time.isNumber() ? timelib::formatAllTime(time.integer()) : time.textOr()};
}

// Fills the model from the answer to the court's entry. The slots of `info` are the state itself,
// the latest answers, the edicts, the first page of answers given while the ruler was away, and
// the notices.
void CountryViewModel::mappingEnter2(const Value& answer)
{
    const Value& info = answer["info"];
    const Value& own = info.at(1);
    // The full counter is the starting point and stays when the answer has no entry for issues.
    cdTime = IssueCounter::full(config);
    if (const Value& issues = own.at(6); issues.isPresent()) {
        cdTime.left = issues.at(1).int32Or(0);
        // The server sends the moment the wait is counted from, and the wait is added here: with
        // regainHours of 2, a moment of 1000000 gives nextAt 1007200.
        cdTime.nextAt = issues.at(2).integerOr(0) + static_cast<Seconds>(cdTime.regainHours) * 3600;
    }
    noticeInfo = info.at(5).map(NoticeRow::from);
    // Replaces the whole record, so the levels and the declaration start empty; the population
    // level has to be written after this. The id, the ruler's name and his figure come from the
    // player's own data, not from the answer.
    countryInfo = {
        .id = userModel().countryData.countryID,
        .name = own.at(1).textOr(),
        .leaderName = userModel().nickName,
        .wealth = own.at(4).integerOr(0),
        .pNum = own.at(2).integerOr(0),
        .maxpNum = static_cast<Amount>(
            getLevelNum(serverData().tables(), own.at(3).at(1).int32Or(0), own.at(3).at(2).int32Or(0)).value),
        .leaderServer = crossServer::loginArea(),
        .figureID = userModel().figureID};
    countryInfo.levels[populationKind] = own.at(3).at(2).int32Or(0);
    for (const Value& text : own.at(5).items())
        lockText.insert(text.int32());
    newInfo = info.at(2).map(EdictReply::ofLatest);
    // Largest cursor first, with equal ones left in the order they came. Lists shorter than four
    // keep the server's order.
    if (newInfo.size() >= 4)
        std::ranges::stable_sort(newInfo, std::greater{}, &EdictReply::cursor);
    // Clears the remembered keys along with the rows; otherwise answers listed before would be
    // dropped as repeats.
    eventSinglePage = {};
    eventSinglePage.take(1, info.at(4).at(1).integerOr(0), info.at(4).at(2).map(EdictReply::ofAbsence), true);
    // The first page came with the entry; the second is the next to ask for, brought or not.
    eventSinglePage.cursor = {.page = 1, .next = 2};
    for (const Value& row : info.at(3).items()) {
        const EventInfoRow edict = EventInfoRow::from(row);
        eventInfo[edict.kind] = edict;
    }
}

// Founds a state. The inputs are checked one after another and the first failure ends the call
// before anything is sent. The model changes only when the answer comes, and `onFounded` runs
// last, when the model already describes the new state.
void CountryViewModel::reqChangeSata(const std::string& name, const std::string& password, const std::string& manifesto,
                                     Callback<> onFounded)
{
    const auto cleanName = numlib::inputLimit(name, {.len = config.nameLength, .isRequired = true, .isName = true});
    if (!cleanName || !checkPassword(password, config.passwordLength))
        return;
    const auto cleanManifesto = numlib::inputLimit(manifesto, {.len = config.textLength});
    if (!cleanManifesto)
        return;
    Value request = crossRequest(states::found.code);
    request.set("countryName", *cleanName);
    request.set("pwd", password);
    request.set("declaration", *cleanManifesto);
    // The answer comes after this method has returned, so the cleaned texts are captured by copy.
    call(std::move(request), [=, this](const Value& answer) {
        const Value& info = answer["info"];
        // A new state has no subjects yet and the cap of level 0. This must precede the edit of
        // the player's record, which takes the new id from here.
        countryInfo = {.id = info.at(1).int32(),
                       .name = *cleanName,
                       .leaderName = userModel().nickName,
                       .wealth = info.at(2).integerOr(0),
                       .maxpNum = capAt(0),
                       .leaderServer = crossServer::loginArea(),
                       .figureID = userModel().figureID};
        cdTime = IssueCounter::full(config);
        noticeInfo.clear();
        lockText.clear();
        newInfo.clear();
        eventInfo.clear();
        eventSinglePage = {};
        activeType = CountryEntry::Page::ruler;
        // The player becomes ruler and one founding item is taken away within the same edit.
        userModel().edit([&](PlayerRecord& record) {
            record.countryData = {
                .role = CountryRole::ruler, .countryID = countryInfo.id, .countryUserName = record.nickName};
            userModel().reduce(AwardEntry{AwardKind::item, foundingItem, 0, 1});
        });
        onFounded();
    });
}

void CountryViewModel::reqCountryInfo(Callback<> onAnswer)
{
    call(crossRequest(states::countryInfo.code), [=, this](const Value& answer) {
        const Value& info = answer["info"];
        // A missing number of subjects leaves the known one in place, while the declaration is
        // overwritten in any case.
        countryInfo.pNum = info.at(1).integerOr(countryInfo.pNum);
        countryInfo.declaration = info.at(2).textOr();
        onAnswer();
    });
}

void CountryViewModel::reqChangeName(const std::string& name, Callback<> onAnswer)
{
    const auto clean = numlib::inputLimit(name, {.len = config.nameLength, .isRequired = true, .isName = true});
    if (!clean)
        return;
    // Compares the cleaned name, so one that differs only in what inputLimit strips is still
    // refused as unchanged, without a request.
    if (*clean == countryInfo.name) {
        gUI::toast("Введите другое название государства");
        return;
    }
    Value request = crossRequest(states::rename.code);
    request.set("countryName", *clean);
    call(std::move(request), [=, this](const Value& answer) {
        // The answer carries the gold that remains, not the price, so it is set as a total.
        userModel().setTotal(AwardEntry::resource(Resource::gold, answer["info"].at(1).integer()));
        countryInfo.name = *clean;
        onAnswer();
    });
}

void CountryViewModel::reqChangeInfo(const std::string& declaration, Callback<> onAnswer)
{
    // Measures the text as typed, so an overlong one is refused with its own message before
    // inputLimit sees it.
    if (!checkAddress(declaration, config.textLength))
        return;
    const auto clean = numlib::inputLimit(declaration, {.len = config.textLength});
    if (!clean)
        return;
    // Nothing to save, so the callback runs at once, before this method returns, and no request is
    // sent.
    if (*clean == countryInfo.declaration)
        return onAnswer();
    Value request = crossRequest(states::redeclare.code);
    request.set("declaration", *clean);
    call(std::move(request), [=, this](const Value&) {
        countryInfo.declaration = *clean;
        onAnswer();
    });
}

// Merges the levels pair by pair; a kind that the answer leaves out keeps the level it had.
void CountryViewModel::reqActiveInfo(Callback<> onAnswer)
{
    call(crossRequest(states::bonusLevels.code), [=, this](const Value& answer) {
        for (const Value& pair : answer["info"].items())
            countryInfo.levels[pair.at(1).int32()] = pair.at(2).int32Or(0);
        onAnswer();
    });
}

// The answer holds the wealth after the payment and a pair of kind and new level. Only the
// population bonus changes the cap on subjects, so only then is it looked up again.
void CountryViewModel::reqActiveUp(int kind, Callback<> onAnswer)
{
    Value request = crossRequest(states::raiseBonus.code);
    request.set("welfareType", kind);
    call(std::move(request), [=, this](const Value& answer) {
        const Value& info = answer["info"];
        countryInfo.wealth = info.at(1).integer();
        const int level = info.at(2).at(2).int32();
        countryInfo.levels[info.at(2).at(1).int32Or(kind)] = level;
        if (kind == populationKind)
            countryInfo.maxpNum = capAt(level);
        onAnswer();
    });
}

// Only the form of the password is checked here; the password itself goes with the request. Once
// answered, the state falls back to the default id and name, the player's tie to it is cleared and
// the active page becomes the overview.
void CountryViewModel::reqClose(const std::string& password, Callback<> onAnswer)
{
    if (!checkPassword(password, config.passwordLength))
        return;
    Value request = crossRequest(states::dissolve.code);
    request.set("pwd", password);
    call(std::move(request), [=, this](const Value&) {
        countryInfo = {.leaderName = "Государство по умолчанию"};
        userModel().edit([](PlayerRecord& record) { record.countryData = {}; });
        newInfo.clear();
        eventInfo.clear();
        activeType = CountryEntry::Page::overview;
        onAnswer();
    });
}

void CountryViewModel::reqCountryMember(Callback<> onAnswer)
{
    call(crossRequest(states::members.code), [=, this](const Value& answer) {
        tMemberInfo = answer["info"].map(MemberRow::from);
        onAnswer();
    });
}

void CountryViewModel::reqNotice(Callback<> onAnswer)
{
    call(crossRequest(states::notices.code), [=, this](const Value& answer) {
        noticeInfo = answer["info"].map(NoticeRow::from);
        onAnswer();
    });
}

// Asks for the answers to one edict and ends in exactly one of the two callbacks once an answer is
// handled. `page` isn't sent: it only moves the local cursor, while the server is told where to go
// on by the cursor of the last row held.
void CountryViewModel::reqEventSingle(EdictKind kind, int page, Callback<> onRunning, Callback<> onEnded)
{
    Value request = crossRequest(states::edictResults.code);
    request.set("eventType", static_cast<int>(kind));
    if (!eventSinglePage.rows.empty())
        request.set("lastTime", eventSinglePage.rows.back().cursor);
    call(std::move(request), [=, this](const Value& answer) {
        const Value& info = answer["info"];
        // Anything but 1, a missing value included, means that the edict has ended. The rows
        // already held are left alone then.
        if (info.at(1).int32Or(0) != 1) {
            tAffairEndInfo = EdictEnd::from(info);
            return onEnded();
        }
        // All rows belong to the same edict, so a player is known by key and server alone.
        eventSinglePage.take(page, info.at(2).integerOr(0),
                             info.at(3).map([kind](const Value& row) { return EdictReply::ofEdict(row, kind); }),
                             false);
        onRunning();
    });
}

// On the answer the edict is recorded as issued with the server's end time, so getEventStatus sees
// it without a new entry to the court. It replaces the earlier edict of that kind.
void CountryViewModel::reqIssueAffair(EdictKind kind, Amount amount, const std::string& text, Callback<> onIssued)
{
    const auto clean = numlib::inputLimit(text, {.len = config.textLength});
    if (!clean)
        return;
    Value request = crossRequest(states::issue.code);
    request.set("eventType", static_cast<int>(kind));
    request.set("num", amount);
    request.set("eventTxt", *clean);
    call(std::move(request), [=, this](const Value& answer) {
        const Value& info = answer["info"];
        eventInfo[kind] = {.kind = kind, .status = 1, .end = info.at(1).integer(), .amount = amount};
        cdTime.spend(info.at(2).integerOr(0));
        onIssued();
    });
}

// Status 3 makes the minister idle again. The edict is looked up with find, as operator[] would
// create an empty one for a kind that has none. Figures missing from the answer keep their known
// values.
void CountryViewModel::reqAffairEndSelect(EdictKind kind, Decision decision, Callback<> onAnswer)
{
    Value request = crossRequest(states::decide.code);
    request.set("eventType", static_cast<int>(kind));
    request.set("handleType", static_cast<int>(decision));
    call(std::move(request), [=, this](const Value& answer) {
        if (const auto edict = eventInfo.find(kind); edict != eventInfo.end()) {
            edict->second.status = 3;
            edict->second.end = timelib::getCurTime();
        }
        countryInfo.pNum = answer["info"].at(1).integerOr(countryInfo.pNum);
        countryInfo.wealth = answer["info"].at(2).integerOr(countryInfo.wealth);
        onAnswer();
    });
}

// Unlike reqEventSingle this sends the page number. The rows mix kinds, so one player may be
// listed once for each.
void CountryViewModel::reqEvenLeave(int page, Callback<> onAnswer)
{
    Value request = crossRequest(states::awayResults.code);
    request.set("pageNum", page);
    call(std::move(request), [=, this](const Value& answer) {
        const Value& info = answer["info"];
        eventSinglePage.take(page, info.at(1).integerOr(0), info.at(2).map(EdictReply::ofAbsence), true);
        onAnswer();
    });
}

// True tells the court that the count has to be redrawn.
bool CountryViewModel::stepCounter()
{
    return cdTime.step(timelib::getCurTime());
}

// Worked out from the clock at every call, so an edict turns from running to over without word
// from the server. With an end of 1000 it still runs at 1000 and is over at 1001. A status other
// than 1 or 3 also counts as over.
EdictStatus CountryViewModel::getEventStatus(EdictKind kind) const
{
    const auto edict = eventInfo.find(kind);
    if (edict == eventInfo.end() || edict->second.status == 3)
        return EdictStatus::idle;
    if (edict->second.status == 1 && timelib::getCurTime() <= edict->second.end)
        return EdictStatus::running;
    return EdictStatus::over;
}

// 0 when the kind has no edict; a decided one gives the time of the decision.
Seconds CountryViewModel::edictEnd(EdictKind kind) const
{
    const auto edict = eventInfo.find(kind);
    return edict == eventInfo.end() ? 0 : edict->second.end;
}

// What the edict demands of each subject, or 0 when there is none.
Amount CountryViewModel::perWealth(EdictKind kind) const
{
    const auto edict = eventInfo.find(kind);
    return edict == eventInfo.end() ? 0 : edict->second.amount;
}

const CountryTaskConfigRow* CountryViewModel::task(EdictKind kind) const
{
    return serverData().table<CountryTaskConfigRow>().find(static_cast<int>(kind));
}

// A kind is its row's place in the table, counted from 1, so rows without levels are skipped but
// still counted: if the second of three has none, the result is 1 and 3.
std::vector<int> CountryViewModel::bonusKinds() const
{
    std::vector<int> kinds;
    for (int kind = 1; const CountryConfigRow& row : serverData().table<CountryConfigRow>().rows()) {
        if (!row.welfareLevels.empty())
            kinds.push_back(kind);
        ++kind;
    }
    return kinds;
}

} // namespace state
