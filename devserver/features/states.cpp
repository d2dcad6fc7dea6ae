// Players' states: the rulers of other servers with their subjects, the player's own state, its edicts and bonuses,
// and the player as a subject who is asked to pay.
#include "devserver/features/states.hpp"

#include "devserver/core/registry.hpp"
#include "rules/commands/campaign.hpp"
#include "rules/commands/collection.hpp"
#include "rules/commands/heirs.hpp"
#include "rules/commands/requests.hpp"
#include "rules/commands/states.hpp"
#include "rules/stateRules.hpp"
#include "rules/tables/rows/countryConfigRow.hpp"
#include "rules/tables/rows/countryTaskConfigRow.hpp"
#include "rules/tables/rows/officeRow.hpp"

#include <functional>

namespace server {
namespace {

using namespace stateRules;

// How long an edict from `issue` runs: 7200 seconds. `issueTo` takes its own duration instead, so
// code that reads an edict goes by its stored `end` and not by this constant.
constexpr Seconds edictDuration = 2 * secondsPerHour;
// The gap between the arrivals in a newly founded state; the six founding subjects come 15, 30,
// 45, 60, 75 and 90 minutes after the founding.
constexpr Seconds joinInterval = 15 * 60;
// `pageSize` bounds both the pages of the absence report and one poll of a running edict;
// `latestShown` bounds the newest answers on the court's screen.
constexpr int pageSize = 4, latestShown = 3, foundedSubjects = 6;
// A payment at the floor amount of its edict brings `wealthPerFloor` to the state; `wealthOf`
// scales other amounts in proportion.
constexpr Amount startingWealth = 500, wealthPerFloor = 100;
constexpr int rulerFigure = 10888;
// Subject keys must not collide between states, as exile picks subjects by key. The seeded states
// use 5000 to 5055 (12 + 9 + 15 + 20 subjects), and founded ones start at 5000 + 100 * 10 = 6000.
constexpr int firstSubjectKey = 5000;

// The numbers are stored in `StateNotice::kind` and sent out as they are, so changing one also
// changes the meaning of notices already kept.
enum class NoticeKind { joined = 1, left = 2, exiled = 3 };
/// What the player's poll and list report of a state that is no longer theirs.
enum class Lost { none = 0, exiled = 3, dissolved = 4 };
/// The subject's poll: edicts to show.
constexpr int hasEdicts = 1;

// A simulated subject. The player is not kept in this form: his membership lives in `Citizenship`,
// and `population` adds him separately. `joinedAt` may lie in the future, so readers of the list
// have to filter by it.
struct Subject {
    int key = 0;
    std::string name;
    int server = 0;
    Amount influence = 0;
    Seconds joinedAt = 0;

    SAVED(key, name, server, influence, joinedAt)
};

// One decree of a ruler. Besides the statuses named below there is 2, set by `settle` once the
// edict has ended and its payments are in the state's wealth. The answers are not stored here;
// `replyOf` computes them anew from the subject and these fields.
struct Edict {
    int kind = 0;
    /// 1 issued, 3 decided.
    int status = 1;
    // Also tells one issue of a kind from the next: the player's answers are remembered by the
    // pair of kind and this time.
    Seconds issuedAt = 0;
    Seconds end = 0;
    Amount amount = 0;
    std::string text;

    SAVED(kind, status, issuedAt, end, amount, text)
};

// A line of the state's chronicle. Its `time` may lie ahead, as with the arrivals planned at a
// founding; `noticesOf` holds such a line back until then.
struct StateNotice {
    int kind = 0;
    std::string name;
    int server = 0;
    Seconds time = 0;

    SAVED(kind, name, server, time)
};

// A state, simulated or founded by the player. Edicts and bonus levels hang on their kind, so
// there is at most one edict of a kind at a time, and a new one replaces the old.
struct Realm {
    int id = 0;
    std::string name;
    std::string ruler;
    int rulerServer = 0;
    /// 0 for a simulated ruler.
    int rulerUserID = 0;
    int rulerOffice = 1;
    std::string declaration;
    std::string password;
    // Grows when `settle` takes in an edict's payments and shrinks when `raiseBonus` buys a level.
    Amount wealth = 0;
    // Bonus kind to level. A kind without an entry stands at level 0, so readers use `find` and
    // treat a miss as 0.
    std::map<int, int> levels;
    std::vector<Subject> subjects;
    std::map<int, Edict> edicts;
    // The count as it stood after the last issue. Edicts regained since then are not written here;
    // `counterOf` works them out from this and `lastIssue`.
    int issuesLeft = 0;
    Seconds lastIssue = 0;
    /// The ruler's last visit to the court, and the span that the report of the absence covers.
    Seconds lastSeen = 0;
    // The span is fixed by a visit to the court and stays put until the next one, so that paging
    // through the report gives consistent pages.
    Seconds awayFrom = 0;
    Seconds awayTo = 0;
    std::vector<StateNotice> notices;

    SAVED(id, name, ruler, rulerServer, rulerUserID, rulerOffice, declaration, password, wealth, levels, subjects,
          edicts, issuesLeft, lastIssue, lastSeen, awayFrom, awayTo, notices)
};

// All states by id. Ids are handed out in rising order and are not reused after a dissolution, so
// an old id in a player's waiting list cannot come to mean a new state.
struct Realms {
    std::map<int, Realm> realms;
    // The seeded states take ids 1 to 4, well below this start for founded ones.
    int nextID = 10;
    bool isSeeded = false;

    SAVED(realms, nextID, isSeeded)
};

// The player's side of a membership. `stateID` and `role` change together; code that needs the
// state checks both, since the id may also lead to no state at all.
struct Citizenship {
    int stateID = defaultStateID;
    Membership role = Membership::none;
    // Until this time the player may join no other state, whichever it is; compare `lastCountry`,
    // which blocks only the state that was left.
    Seconds changeAfter = 0;
    // State id to the time from which the player may join that state again.
    std::map<int, Seconds> lastCountry;
    // Stays set until `stateList` has reported it once; `lookAffair` repeats it on each poll up to
    // then.
    int lost = static_cast<int>(Lost::none);
    std::string lostRuler;
    std::string lostState;
    /// The edicts that the player has answered, by their kind and issue.
    std::set<std::pair<int, Seconds>> answered;
    // While this lies ahead, `enjoyedLevels` gives no bonuses although the membership goes on.
    Seconds withheldUntil = 0;
    /// The bonus levels that a fight's entry last reported, which its fights must still match.
    std::map<int, int> reportedLevels;

    SAVED(stateID, role, changeAfter, lastCountry, lost, lostRuler, lostState, answered, withheldUntil, reportedLevels)
};

// One subject's answer, computed and not stored. The pointers lead into the realm's own
// containers, so a reply must not outlive a change to the subject list or the edict.
struct Reply {
    const Subject* subject = nullptr;
    const Edict* edict = nullptr;
    Seconds time = 0;
    Obedience answer = Obedience::obey;
};

// The seed of a simulated state. Its `levels` list refers to an array that lives as long as the
// object it initializes, here the static table; `realmsOf` copies it into a map.
struct SimulatedRuler {
    int server;
    const char* ruler;
    const char* name;
    const char* declaration;
    int subjects;
    std::initializer_list<std::pair<int, int>> levels;
};

// The position matters: ids run from 1 in this order, and the ruler's office and the starting
// wealth follow from the id. The fourth entry, for example, is of server 5 but gets id 4, office
// 16 and wealth 80000.
const SimulatedRuler simulatedRulers[] = {
    {1, "Ли Юань", "Великая Тан", "Процветание и порядок для всех, кто служит честно.", 12, {{1, 2}, {2, 3}, {5, 1}}},
    {2, "Чжао Куан", "Северная Сун", "Учёные и воины равно почитаются при нашем дворе.", 9, {{2, 1}, {3, 2}, {6, 2}}},
    {3,
     "Чжу Ди",
     "Великая Мин",
     "Кто платит подать вовремя, тот получает жалованье вдвое.",
     15,
     {{1, 1}, {4, 1}, {7, 1}}},
    {5, "Ян Цзянь", "Суй", "Нас немного, но каждый на счёту.", 20, {{3, 1}}},
};

// Picked by the subject's key modulo the 16 names, so names repeat in larger states and the key
// alone identifies a subject.
const char* const subjectNames[] = {"Ван Чэн", "Лю Мин",  "Чэнь Юй", "Ян Фэй",  "Хуан Лин", "Чжоу Бо",
                                    "У Тао",   "Сюй Янь", "Сунь Ли", "Ма Хуэй", "Чжу Лан",  "Ху Цин",
                                    "Го Шу",   "Линь Ся", "Хэ Сун",  "Гао Жэнь"};

// The way to the states for the rest of the code: the first call fills in the simulated ones, so a
// direct access to the stored data could find it empty.
Realms& realmsOf(const Context& context)
{
    // The flag is set in the same step as it is read. It is saved along with the states, so a
    // state that was dissolved or altered is not seeded again.
    Realms& realms = context.world<Realms>();
    if (std::exchange(realms.isSeeded, true))
        return realms;
    // The key runs on across the states instead of starting over in each, which keeps it unique
    // among the seeded subjects.
    int id = 1, key = firstSubjectKey;
    for (const SimulatedRuler& seed : simulatedRulers) {
        Realm realm{.id = id,
                    .name = seed.name,
                    .ruler = seed.ruler,
                    .rulerServer = seed.server,
                    .rulerOffice = 12 + id,
                    .declaration = seed.declaration,
                    .wealth = 20000 * id,
                    .levels = {seed.levels.begin(), seed.levels.end()}};
        // The figures come from the key, so they look varied but are repeatable. Key 5000 gives
        // name 5000 % 16 = 8, server 1 + 5000 % 7 = 3 and influence 3000 + 977 * 12 = 14724. A
        // join time of 0 makes the subject present from the start.
        for (int n = 0; n < seed.subjects; ++n, ++key)
            realm.subjects.push_back({.key = key,
                                      .name = subjectNames[key % std::size(subjectNames)],
                                      .server = 1 + key % 7,
                                      .influence = 3000 + 977 * (key % 29),
                                      .joinedAt = 0});
        realms.realms[id++] = std::move(realm);
    }
    return realms;
}

// Null when there is no such state. The pointer leads into a map, so it survives the addition of
// other states but not the erasure of its own.
Realm* findRealm(const Context& context, int id)
{
    auto& realms = realmsOf(context).realms;
    const auto found = realms.find(id);
    return found == realms.end() ? nullptr : &found->second;
}

Citizenship& citizenOf(const Context& context)
{
    return context.state<Citizenship>();
}

// The gate for the ruler's requests. Both halves of the check are needed: a subject's id also
// leads to a state, and the dereference below relies on the refusal for a missing one.
Realm& ownRealm(const Context& context)
{
    Realm* realm = findRealm(context, citizenOf(context).stateID);
    require(realm && citizenOf(context).role == Membership::ruler, "Вы не правитель государства");
    return *realm;
}

StateSettings settingsOf(const Context& context)
{
    return StateSettings::from(context.tables());
}

// True for a subject only; a ruler belongs to his state but does not count among its people.
bool isPlayerIn(const Context& context, const Realm& realm)
{
    return citizenOf(context).stateID == realm.id && citizenOf(context).role == Membership::subject;
}

// Counts those who have already arrived. A state founded with six planned subjects has a
// population of 0 at first, 3 after 45 minutes and 6 after 90.
int population(const Context& context, const Realm& realm)
{
    const auto joined =
        std::ranges::count_if(realm.subjects, [&](const Subject& one) { return one.joinedAt <= context.now(); });
    return static_cast<int>(joined) + (isPlayerIn(context, realm) ? 1 : 0);
}

// The number of subjects that the state can hold, read from the tables by its population bonus; a
// state that has not bought the bonus uses the figure of level 0.
Amount capOf(const Context& context, const Realm& realm)
{
    const auto level = realm.levels.find(static_cast<int>(BonusKind::population));
    return static_cast<Amount>(getLevelNum(context.tables(), static_cast<int>(BonusKind::population),
                                           level == realm.levels.end() ? 0 : level->second)
                                   .value);
}

Value levelPairs(const Realm& realm)
{
    return Value::listOf(realm.levels, [](const auto& level) { return Value::list(level.first, level.second); });
}

// One state in the list. The population is counted for this moment, while the wealth is as last
// settled: payments of an edict that has ended show up only after `settle` has run for it.
Value countryRow(const Context& context, const Realm& realm)
{
    return Value::list(realm.id, realm.name, 0, realm.ruler, realm.rulerServer,
                       Value::list(rulerFigure, realm.rulerOffice), population(context, realm), levelPairs(realm), 0, 0,
                       realm.wealth);
}

// Covers the ids and declarations, the same data that `manifestos` sends, so founding, dissolving
// or redeclaring changes it while joining or renaming does not. `std::hash` promises equal results
// only within one run of the program, so the value is not fit for lasting storage.
std::string digestOf(const Context& context)
{
    std::string all;
    for (const auto& [id, realm] : realmsOf(context).realms)
        all += std::to_string(id) + ":" + realm.declaration + "\n";
    return std::to_string(std::hash<std::string>{}(all));
}

/// A simulated subject answers an edict once, at a moment of its own while the edict runs; about one in four refuses.
std::optional<Reply> replyOf(const Subject& subject, const Edict& edict)
{
    // Whoever joins after the issue is not asked; one who joins in the same second still is.
    if (subject.joinedAt > edict.issuedAt)
        return std::nullopt;
    // The answer falls between a minute after the issue and the last second before the end. In a
    // two-hour edict the span is 7140, and subject 5000 answers kind 1 after 60 + 4885131 % 7140 =
    // 1431 seconds. The lower bound of 1 avoids a division by zero when an edict lasts a minute or
    // less.
    const Seconds span = std::max<Seconds>(edict.end - edict.issuedAt - 60, 1);
    const Seconds time = edict.issuedAt + 60 + (subject.key * 977 + edict.kind * 131) % span;
    // Depends on the key and kind alone, so the same subject gives the same answer to each issue
    // of a kind: 5003 refuses kind 1, as 5004 divides by 4, while 5000 obeys it.
    const bool refuses = (subject.key + edict.kind) % 4 == 0;
    return Reply{&subject, &edict, time, refuses ? Obedience::refuse : Obedience::obey};
}

/// The answers given by now, earliest first; `kind` 0 takes every edict.
std::vector<Reply> repliesOf(const Realm& realm, int kind, Seconds from, Seconds to)
{
    // The window leaves out `from` and takes in `to`, so windows that follow one another neither
    // repeat nor skip an answer. A subject removed from the realm also drops out of answers to
    // past edicts, since these are computed from the present list.
    std::vector<Reply> replies;
    for (const auto& [edictKind, edict] : realm.edicts) {
        if (kind != 0 && edictKind != kind)
            continue;
        for (const Subject& subject : realm.subjects)
            if (const auto reply = replyOf(subject, edict); reply && reply->time > from && reply->time <= to)
                replies.push_back(*reply);
    }
    // Callers rely on this order: the court reads the newest from the back, and a poll continues
    // after the last time it was given.
    std::ranges::sort(replies, {}, &Reply::time);
    return replies;
}

// What one payment is worth to the state, in whole units and at least 1. With a floor of 1000, an
// amount of 1000 brings 100 and one of 2500 brings 250. The floor is raised to 1 to avoid dividing
// by zero.
Amount wealthOf(const Context& context, const Edict& edict)
{
    const CountryTaskConfigRow& task = context.table<CountryTaskConfigRow>().at(edict.kind);
    return std::max<Amount>(1, edict.amount * wealthPerFloor / std::max<Amount>(task.issueFloor, 1));
}

/// The wealth that the subjects' payments bring, taken in once the edict is over.
void settle(const Context& context, Realm& realm, Edict& edict)
{
    // Does nothing before the end or when the payments are already in, so callers may settle as
    // often as they like without adding the wealth twice.
    if (edict.status != 1 || edict.end > context.now())
        return;
    for (const Reply& reply : repliesOf(realm, edict.kind, 0, edict.end))
        if (reply.answer == Obedience::obey)
            realm.wealth += wealthOf(context, edict);
    // Marks the payments as taken in; without it the next call would add them again.
    edict.status = 2;
}

// Run before the wealth is shown in the court, so that the figure includes edicts that ended
// during the ruler's absence.
void settleAll(const Context& context, Realm& realm)
{
    for (auto& [kind, edict] : realm.edicts)
        settle(context, realm, edict);
}

// The status by the clock, without changing the edict: one that has run out counts as 2 even if
// nobody has settled it yet. A decided edict keeps its 3.
int statusOf(const Context& context, const Edict& edict)
{
    if (edict.status == 2 || (edict.status == 1 && edict.end < context.now()))
        return 2;
    return edict.status;
}

// The meaning of `third` is the caller's: the edict's kind in the absence report, the time of the
// answer in the results of a running edict.
Value replyRow(const Reply& reply, int third)
{
    return Value::list(reply.subject->key, reply.subject->name, reply.subject->server, third,
                       static_cast<int>(reply.answer));
}

// Pages count from 1. The first value is the total over all pages, so with nine answers page 3
// starts at index 8 and carries one row beside the total 9. A page past the end has no rows.
Value awayPage(const Realm& realm, int page)
{
    const std::vector<Reply> replies = repliesOf(realm, 0, realm.awayFrom, realm.awayTo);
    Value rows = Value::list();
    for (std::size_t at = static_cast<std::size_t>(page - 1) * pageSize; at < replies.size() && rows.size() < pageSize;
         ++at)
        rows.push(replyRow(replies[at], replies[at].edict->kind));
    return Value::list(static_cast<Amount>(replies.size()), rows);
}

// A working copy brought up to the present, and the realm itself stays unchanged: whoever spends
// an edict must write the result back, as `issue` does. The next edict is due `regainHours` after
// the last issue.
IssueCounter counterOf(const Context& context, const Realm& realm)
{
    const StateSettings settings = settingsOf(context);
    IssueCounter counter{.left = realm.issuesLeft,
                         .nextAt = realm.lastIssue + static_cast<Seconds>(settings.regainHours) * secondsPerHour,
                         .most = settings.issues,
                         .regainHours = settings.regainHours};
    counter.catchUp(context.now());
    return counter;
}

// Appends in the order of the calls, which need not be the order of the times: a founding adds its
// future arrivals all at once.
void addNotice(Realm& realm, NoticeKind kind, const std::string& name, int server, Seconds time)
{
    realm.notices.push_back({static_cast<int>(kind), name, server, time});
}

// The limit is multiplied by 4, the longest encoding of a character in UTF-8, and a limit below 1
// counts as 1. Empty text passes unless it is required; declarations and edict texts may be empty.
std::string cleanText(const Request& request, std::string_view field, int limit, bool isRequired)
{
    std::string text = request.text(field, std::max(limit, 1) * 4);
    require(!isRequired || !text.empty(), "Введите текст");
    return text;
}

// ASCII letters and digits, at least one. `std::isalnum` needs an unsigned value and may accept
// more under some locales, hence the parameter's type and the bound of 0x80.
bool isPassword(std::string_view text, int limit)
{
    return !text.empty() && std::ssize(text) <= limit &&
           std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) != 0 && c < 0x80; });
}

// Ends a membership by the player's own choice. Only a subject leaves a notice and starts the wait
// before rejoining; someone without a state passes through unchanged. The general wait,
// `changeAfter`, is left to the caller.
void leave(const Context& context, Citizenship& citizen)
{
    // The old state has to be dealt with before the fields below are reset, as it is found through
    // them.
    if (Realm* old = findRealm(context, citizen.stateID); old && citizen.role == Membership::subject) {
        addNotice(*old, NoticeKind::left, context.role().nickName, context.role().areaType, context.now());
        citizen.lastCountry[old->id] = context.now() + settingsOf(context).rejoinHours * secondsPerHour;
    }
    citizen.stateID = defaultStateID;
    citizen.role = Membership::none;
}

// The list and the subject's side, on the game server.

Value stateList(Request& request)
{
    Citizenship& citizen = citizenOf(request);
    Value rows = Value::list();
    for (auto& [id, realm] : realmsOf(request).realms)
        rows.push(countryRow(request, realm));
    Value waits =
        Value::listOf(citizen.lastCountry, [](const auto& wait) { return Value::list(wait.first, wait.second); });
    // Built before the loss is cleared below, so this answer still carries it and the next one
    // will not.
    Value own = Value::list(citizen.stateID, citizen.lost, citizen.lost, citizen.changeAfter, citizen.lostRuler,
                            citizen.lostState, waits);
    citizen.lost = static_cast<int>(Lost::none);
    return {{"info", Value::list(digestOf(request), rows)}, {"myInfo", own}};
}

Value manifestos(Request& request)
{
    Value rows = Value::list();
    for (const auto& [id, realm] : realmsOf(request).realms)
        rows.push(Value::list(id, realm.declaration));
    return {{"info", rows}};
}

Value lookAffair(Request& request)
{
    Citizenship& citizen = citizenOf(request);
    // Comes before the membership check: losing the state has reset the role, so that check would
    // refuse the request and the player would not learn why.
    if (citizen.lost != static_cast<int>(Lost::none))
        return {{"info", Value::list(Value::list(citizen.lost), Value::list(citizen.lostRuler, 0, citizen.lostState),
                                     Value::list())}};
    const Realm* realm = findRealm(request, citizen.stateID);
    require(realm && citizen.role == Membership::subject, "Вы не состоите в государстве");
    Value edicts = Value::list();
    // An edict is shown while it runs and only until the player has answered this very issue; a
    // later edict of the same kind has another `issuedAt` and appears again.
    for (const auto& [kind, edict] : realm->edicts)
        if (edict.status == 1 && edict.end > request.now() && !citizen.answered.contains({kind, edict.issuedAt}))
            edicts.push(Value::list(kind, edict.amount, edict.end, edict.text));
    return {{"info", Value::list(Value::list(hasEdicts), Value::list(realm->ruler, 0, realm->name), edicts)}};
}

Value answerEdict(Request& request)
{
    Citizenship& citizen = citizenOf(request);
    const int kind = request.integer("eventType", 1, edictKinds);
    const auto obedience = request.choice("handleType", Obedience::obey, Obedience::refuse);
    const Realm* realm = findRealm(request, citizen.stateID);
    const Edict* edict = nullptr;
    // Looks before `at`, which would throw for a kind that the ruler has not issued.
    if (realm && citizen.role == Membership::subject && realm->edicts.contains(kind))
        edict = &realm->edicts.at(kind);
    // Repeats the conditions of `lookAffair`, because the edict may have run out, been replaced or
    // been answered since the player's last poll.
    if (!edict || edict->status != 1 || edict->end <= request.now() ||
        citizen.answered.contains({kind, edict->issuedAt}))
        refuse("Указ уже недействителен", Stat::eventRefused);
    // Records that an answer was given but not which one; a refusal closes the edict for the
    // player just as a payment does.
    citizen.answered.insert({kind, edict->issuedAt});
    if (obedience == Obedience::refuse)
        return {{"info", Value::list()}};
    // The kind decides which resource is taken. The state's wealth does not change here: `settle`
    // counts the answers of the simulated subjects.
    const Resource resource = edictResource(static_cast<EdictKind>(kind));
    request.pay(resource, edict->amount);
    return {{"info", Value::list(request.held(AwardEntry::resource(resource, 0)))}};
}

// Joining, founding and leaving.

Value changeState(Request& request)
{
    Citizenship& citizen = citizenOf(request);
    const StateSettings settings = settingsOf(request);
    const int id = request.integer("changeID");
    // Stays valid through the steps below, since leaving one state and joining another neither
    // adds nor erases an entry of the map.
    Realm* target = findRealm(request, id);
    require(target, "Государство не найдено");
    require(citizen.role != Membership::ruler, "Правитель не может сменить государство");
    require(citizen.stateID != id, "Вы уже состоите в этом государстве");
    require(request.role().officeLV >= settings.joinOffice,
            "Нужен ранг: " + request.table<OfficeRow>().at(settings.joinOffice).name);
    // The waits are ordinary answers and not refusals, so that the time can be sent: 2 for the
    // general wait, 3 for the wait of this state and 1 for a move that took place.
    if (citizen.changeAfter > request.now())
        return {{"info", Value::list(2, citizen.changeAfter)}};
    if (const auto wait = citizen.lastCountry.find(id);
        wait != citizen.lastCountry.end() && wait->second > request.now())
        return {{"info", Value::list(3, wait->second)}};
    // Checked before the player leaves his old state, so a full target does not leave him
    // stateless. With room for 20, the twentieth subject gets in and the next is refused.
    require(population(request, *target) < capOf(request, *target), "В государстве нет свободных мест");

    // Kept aside because `leave` resets the id, and the answer has to report on the state left
    // behind.
    const int leftID = citizen.stateID;
    leave(request, citizen);
    citizen.stateID = id;
    citizen.role = Membership::subject;
    citizen.changeAfter = request.now() + settings.changeWaitHours * secondsPerHour;
    addNotice(*target, NoticeKind::joined, request.role().nickName, request.role().areaType, request.now());
    // Counted after the move, so the figure no longer includes the player; it is 0 when he came
    // from no state.
    const Realm* left = findRealm(request, leftID);
    return {{"info", Value::list(1, citizen.changeAfter, leftID, left ? population(request, *left) : 0, id,
                                 population(request, *target))}};
}

/// The player's new state, whose subjects come one by one over the next hours.
int foundRealm(Context& context, std::string name, std::string password, std::string declaration)
{
    Citizenship& citizen = citizenOf(context);
    const StateSettings settings = settingsOf(context);
    // Gives up an earlier membership first, with its notice and wait, because the fields set at
    // the end would overwrite the only link to it.
    leave(context, citizen);
    Realms& realms = realmsOf(context);
    // The counter only rises, so the keys derived from the id below are new as well.
    const int id = realms.nextID++;
    Realm realm{.id = id,
                .name = std::move(name),
                .ruler = context.role().nickName,
                .rulerServer = context.role().areaType,
                .rulerUserID = context.role().userID,
                .rulerOffice = context.role().officeLV,
                .declaration = std::move(declaration),
                .password = std::move(password),
                .wealth = startingWealth,
                .issuesLeft = settings.issues,
                .lastSeen = context.now()};
    // The subjects are stored now with arrival times ahead. No timer is needed: `population`,
    // `members` and `noticesOf` let them appear once their time has come.
    for (int n = 0; n < foundedSubjects; ++n) {
        // A block of 100 keys for each state: state 10 gets 6000 to 6005, and its first subject is
        // of server 1 + 6000 % 7 = 2 with influence 2000.
        const int key = firstSubjectKey + 100 * id + n;
        const Seconds joinedAt = context.now() + (n + 1) * joinInterval;
        realm.subjects.push_back(
            {key, subjectNames[key % std::size(subjectNames)], 1 + key % 7, 2000 + 313 * n, joinedAt});
        // Carries the time of arrival and not of the founding, so the notice and the subject
        // become visible together.
        addNotice(realm, NoticeKind::joined, realm.subjects.back().name, realm.subjects.back().server, joinedAt);
    }
    // The local `realm` is emptied by the move; what follows uses the id kept beside it.
    realms.realms[id] = std::move(realm);
    citizen.stateID = id;
    citizen.role = Membership::ruler;
    return id;
}

Value found(Request& request)
{
    Citizenship& citizen = citizenOf(request);
    const StateSettings settings = settingsOf(request);
    require(citizen.role != Membership::ruler, "У вас уже есть государство");
    const std::string name = cleanText(request, "countryName", settings.nameLength, true);
    const std::string password = request.text("pwd", settings.passwordLength * 4);
    require(isPassword(password, settings.passwordLength), "Пароль: только латинские буквы и цифры");
    Realms& realms = realmsOf(request);
    // Compares with all present states, simulated ones included; the name of a dissolved state is
    // free again.
    require(std::ranges::none_of(realms.realms, [&](const auto& entry) { return entry.second.name == name; }),
            "Такое название уже занято");
    // Taken after the checks of the name and password, so a mistake in those does not cost the
    // item.
    request.payItem(foundingItem);
    const int id = foundRealm(request, name, password, cleanText(request, "declaration", settings.textLength, false));
    return {{"info", Value::list(id, startingWealth)}};
}

Value dissolve(Request& request)
{
    Realm& realm = ownRealm(request);
    // The password chosen at the founding confirms the step; it is compared exactly, case
    // included.
    require(request.text("pwd", 100) == realm.password, "Неверный пароль");
    // Destroys the state, so `realm` must not be used below this line. The subjects, edicts and
    // notices go with it, and no new wait is imposed on the former ruler.
    realmsOf(request).realms.erase(realm.id);
    Citizenship& citizen = citizenOf(request);
    citizen.stateID = defaultStateID;
    citizen.role = Membership::none;
    return {};
}

// The ruler's court.

Value noticesOf(const Context& context, const Realm& realm)
{
    Value rows = Value::list();
    // Times ahead belong to founding subjects who are still on their way.
    for (const StateNotice& notice : realm.notices)
        if (notice.time <= context.now())
            rows.push(Value::list(notice.kind, notice.name, notice.server, notice.time));
    return rows;
}

Value court(Request& request)
{
    Realm& realm = ownRealm(request);
    // Has to come before the wealth is read for the answer.
    settleAll(request, realm);
    // The old visit must be read before the next line overwrites it. After visits at 1000 and 5000
    // the report covers answers later than 1000 and up to 5000, and the next one starts from 5000.
    realm.awayFrom = realm.lastSeen;
    realm.awayTo = realm.lastSeen = request.now();

    std::vector<Reply> all = repliesOf(realm, 0, 0, request.now());
    Value latest = Value::list();
    // The answers are sorted by time, so walking from the back gives the newest first.
    for (auto reply = all.rbegin(); reply != all.rend() && latest.size() < latestShown; ++reply)
        latest.push(Value::list(reply->edict->kind, reply->subject->name, reply->subject->server, reply->time,
                                static_cast<int>(reply->answer)));
    const auto cap = realm.levels.find(static_cast<int>(BonusKind::population));
    Value state =
        Value::list(realm.name, population(request, realm),
                    Value::list(static_cast<int>(BonusKind::population), cap == realm.levels.end() ? 0 : cap->second),
                    realm.wealth, Value::list(), Value::list(realm.issuesLeft, realm.lastIssue));
    // An edict that has ended but awaits a decision is sent as 1; its `end` tells it from a
    // running one.
    Value edicts = Value::listOf(realm.edicts, [&](const auto& entry) {
        const Edict& edict = entry.second;
        return Value::list(edict.kind, edict.status == 3 ? 3 : 1, edict.end, edict.amount);
    });
    return {{"info", Value::list(state, latest, edicts, awayPage(realm, 1), noticesOf(request, realm))}};
}

Value countryInfo(Request& request)
{
    const Realm& realm = ownRealm(request);
    return {{"info", Value::list(population(request, realm), realm.declaration)}};
}

Value rename(Request& request)
{
    Realm& realm = ownRealm(request);
    const StateSettings settings = settingsOf(request);
    const std::string name = cleanText(request, "countryName", settings.nameLength, true);
    // Checked before the payment, so that repeating the present name costs nothing.
    require(name != realm.name, "Введите другое название государства");
    // Paid before the name is changed, so a refused payment leaves the old name in place.
    request.pay(Resource::gold, settings.renameCost);
    realm.name = name;
    return {{"info", Value::list(request.role().gold)}};
}

Value redeclare(Request& request)
{
    // The new text also changes the digest that `stateList` sends.
    ownRealm(request).declaration = cleanText(request, "declaration", settingsOf(request).textLength, false);
    return {};
}

Value bonusLevels(Request& request)
{
    return {{"info", levelPairs(ownRealm(request))}};
}

Value raiseBonus(Request& request)
{
    Realm& realm = ownRealm(request);
    const int kind = request.integer("welfareType", 1);
    // The subscript creates an entry at level 0 for a kind not raised before. Such an entry gives
    // no bonus: `welfareOfKind` treats level 0 like a missing one.
    const int next = realm.levels[kind] + 1;
    const LevelNum level = getLevelNum(request.tables(), kind, next, true);
    // A negative cost stands for a level beyond the last one. It has to be caught before the
    // wealth check, which a negative cost would pass.
    require(level.cost >= 0, "Достигнут наивысший уровень");
    require(realm.wealth >= level.cost, "Не хватает богатства государства");
    // Level and wealth change only after both checks, so a refused purchase leaves them as they
    // were.
    realm.wealth -= level.cost;
    realm.levels[kind] = next;
    return {{"info", Value::list(realm.wealth, Value::list(kind, next))}};
}

Value edictResults(Request& request)
{
    Realm& realm = ownRealm(request);
    const int kind = request.integer("eventType", 1, edictKinds);
    const auto found = realm.edicts.find(kind);
    require(found != realm.edicts.end(), "Указ не издан");
    Edict& edict = found->second;
    settle(request, realm, edict);
    // Ends at the present for a running edict, so that answers still to come are not given away,
    // and at the edict's end for one that is over.
    const std::vector<Reply> replies = repliesOf(realm, kind, 0, std::min(edict.end, request.now()));
    if (statusOf(request, edict) == 1) {
        // A poll continues from the time of the last answer already shown. The answers are in
        // order of time, so the caller gets the next four, while the count of payments below
        // covers all given so far.
        const Seconds after = request["lastTime"].integerOr(0);
        Value rows = Value::list();
        for (const Reply& reply : replies)
            if (reply.time > after && rows.size() < pageSize)
                rows.push(replyRow(reply, static_cast<int>(reply.time)));
        const auto obeyed = std::ranges::count(replies, Obedience::obey, &Reply::answer);
        return {{"info", Value::list(1, static_cast<Amount>(obeyed), rows)}};
    }
    // For an edict that is over: the numbers of payments and refusals and the wealth they brought.
    // Nine payments worth 250 each, for example, are reported as 2250, computed in the same way as
    // `settle` adds them.
    const auto paid = std::ranges::count(replies, Obedience::obey, &Reply::answer);
    const auto refused = static_cast<Amount>(replies.size()) - paid;
    return {{"info", Value::list(edict.status == 3 ? 3 : 2, static_cast<Amount>(paid), refused,
                                 static_cast<Amount>(paid) * wealthOf(request, edict))}};
}

Value decide(Request& request)
{
    Realm& realm = ownRealm(request);
    const int kind = request.integer("eventType", 1, edictKinds);
    const auto decision = request.choice("handleType", Decision::forgive, Decision::acknowledged);
    const auto found = realm.edicts.find(kind);
    // A running edict has status 1 and a decided one has 3, so a decision comes after the end and
    // only once for each issue.
    require(found != realm.edicts.end() && statusOf(request, found->second) == 2, "Указ ещё не завершён");
    Edict& edict = found->second;
    // Must come before the status becomes 3, since `settle` passes over such an edict and its
    // payments would be lost.
    settle(request, realm, edict);
    // Only exile changes the subject list; the other decisions merely close the edict.
    if (decision == Decision::exile) {
        // Keys are gathered first because the replies point into `realm.subjects`, whose elements
        // move as some are removed.
        std::set<int> refusers;
        for (const Reply& reply : repliesOf(realm, kind, 0, edict.end))
            if (reply.answer == Obedience::refuse)
                refusers.insert(reply.subject->key);
        // The predicate also writes the notice. It runs exactly once for each subject, so nobody
        // is announced twice.
        std::erase_if(realm.subjects, [&](const Subject& subject) {
            if (!refusers.contains(subject.key))
                return false;
            addNotice(realm, NoticeKind::exiled, subject.name, subject.server, request.now());
            return true;
        });
    }
    // Frees the kind for a new issue, which `issue` refuses while the last edict of the kind is
    // undecided.
    edict.status = 3;
    return {{"info", Value::list(population(request, realm), realm.wealth)}};
}

Value issue(Request& request)
{
    Realm& realm = ownRealm(request);
    const StateSettings settings = settingsOf(request);
    const int kind = request.integer("eventType", 1, edictKinds);
    const CountryTaskConfigRow& task = request.table<CountryTaskConfigRow>().at(kind);
    const Amount amount = request["num"].integer();
    // Gold is asked in one fixed amount, the floor; for the other kinds the amount must be one of
    // the steps in the table.
    require(kind == static_cast<int>(EdictKind::gold)
                ? amount == task.issueFloor
                : std::ranges::find(task.tProgress, amount) != task.tProgress.end());
    const std::string text = cleanText(request, "eventTxt", settings.textLength, false);
    // The previous edict of the kind must be decided, and the pause is counted from its issue, not
    // from its end or the decision.
    if (const auto previous = realm.edicts.find(kind); previous != realm.edicts.end()) {
        require(previous->second.status == 3, "Министр ещё занят прежним указом");
        require(previous->second.issuedAt + settings.edictKindHours * secondsPerHour <= request.now(),
                "Такой указ можно издать через " + std::to_string(settings.edictKindHours) + " ч.");
    }
    // Includes the edicts regained since the last issue, which `realm.issuesLeft` alone does not
    // show.
    IssueCounter counter = counterOf(request, realm);
    require(counter.left > 0, "Нет доступных указов");
    counter.spend(request.now());
    // The count and the time are written back together: the next regain is reckoned from
    // `lastIssue`, so the two must describe the same moment.
    realm.issuesLeft = counter.left;
    realm.lastIssue = request.now();
    // Replaces the decided edict of this kind, whose results can no longer be asked for. The new
    // issue time also lets the subjects answer afresh.
    realm.edicts[kind] = {kind, 1, request.now(), request.now() + edictDuration, amount, text};
    return {{"info", Value::list(request.now() + edictDuration, request.now())}};
}

Value awayResults(Request& request)
{
    // Reads the span that the last visit to the court fixed and does not move it; before a first
    // visit both ends are 0 and the report is empty.
    return {{"info", awayPage(ownRealm(request), request.integer("pageNum", 1))}};
}

Value members(Request& request)
{
    const Realm& realm = ownRealm(request);
    // Pointers are enough here, since the list is not altered while they are in use. Subjects of
    // equal influence keep the order in which the realm stores them.
    std::vector<const Subject*> come;
    for (const Subject& subject : realm.subjects)
        if (subject.joinedAt <= request.now())
            come.push_back(&subject);
    // In rank order: the most influential first.
    std::ranges::stable_sort(come, std::greater{}, &Subject::influence);
    return {{"info", Value::listOf(come, [](const Subject* subject) {
                 return Value::list(subject->key, subject->server, subject->name, subject->influence);
             })}};
}

Value notices(Request& request)
{
    return {{"info", noticesOf(request, ownRealm(request))}};
}

// The player as a subject.

/// The levels that the player enjoys: none outside a state or while they are withheld.
std::map<int, int> enjoyedLevels(const Context& context)
{
    const Citizenship& citizen = citizenOf(context);
    const Realm* realm = findRealm(context, citizen.stateID);
    // The ruler enjoys his own state's levels as well, since any role but `none` will do. The
    // result is a copy, so callers may keep it while the state changes.
    if (!realm || citizen.role == Membership::none || citizen.withheldUntil > context.now())
        return {};
    return realm->levels;
}

Value welfareOf(const Context& context)
{
    return Value::listOf(enjoyedLevels(context),
                         [](const auto& level) { return Value::list(level.first, level.second); });
}

/// The level and the value, a fraction, of one welfare kind that the player enjoys.
std::optional<std::pair<int, double>> welfareOfKind(const Context& context, BonusKind kind)
{
    const auto levels = enjoyedLevels(context);
    const auto level = levels.find(static_cast<int>(kind));
    // Covers both a kind without an entry and an entry left at 0, and keeps the index below from
    // going under zero.
    if (level == levels.end() || level->second <= 0)
        return std::nullopt;
    const auto* row = context.table<CountryConfigRow>().find(level->first);
    // A level can be set beyond the table, as the `stateLevel` command does not check it; such a
    // level gives no bonus here.
    if (!row || level->second > std::ssize(row->welfareLevels))
        return std::nullopt;
    // Levels count from 1 and the row from 0, so level 3 reads the element at index 2.
    return std::pair{level->second, row->welfareLevels[static_cast<std::size_t>(level->second - 1)].value};
}

/// [kind, level, value] for the screens that show the welfare.
void addCountryWelfare(const Context& context, Value& answer, BonusKind kind)
{
    // Without an active bonus the field is left out of the answer altogether instead of being sent
    // with zeros.
    if (const auto welfare = welfareOfKind(context, kind))
        answer.set("countryWelfare", Value::list(static_cast<int>(kind), welfare->first, welfare->second));
}

void amendLogin(Request& request, Value& answer)
{
    // Added before the membership is looked at, so players without a state receive the address
    // too.
    answer.slot("crossUrl").push(Value::list(crossActivity, request.baseUrl() + "/cross"));
    const Citizenship& citizen = citizenOf(request);
    const Realm* realm = findRealm(request, citizen.stateID);
    if (!realm || citizen.role == Membership::none)
        return;
    answer.set("userCountryInfo", Value::list(static_cast<int>(citizen.role), realm->id, realm->ruler));
}

// Takes the state from a subject against his will. Unlike `leave` it writes no notice, starts both
// waits and records the loss for the player's next poll.
void loseState(Context& context, Lost why)
{
    Citizenship& citizen = citizenOf(context);
    const Realm* realm = findRealm(context, citizen.stateID);
    require(realm && citizen.role == Membership::subject, "the role is no subject");
    citizen.lost = static_cast<int>(why);
    // The names are copied because the state may be erased right after this, as on a dissolution.
    citizen.lostRuler = realm->ruler;
    citizen.lostState = realm->name;
    citizen.lastCountry[realm->id] = context.now() + settingsOf(context).rejoinHours * secondsPerHour;
    citizen.changeAfter = context.now() + settingsOf(context).changeWaitHours * secondsPerHour;
    citizen.stateID = defaultStateID;
    citizen.role = Membership::none;
}

// For the console commands: places the player in a state without the checks of rank, waits and
// free places, and without a notice.
void joinBy(Context& context, int id)
{
    Citizenship& citizen = citizenOf(context);
    require(findRealm(context, id), "no such state");
    citizen.stateID = id;
    citizen.role = Membership::subject;
}

// Issues in the name of any ruler, without checking the amount or the pause and without using up
// one of his edicts. It replaces an edict of the same kind, whether decided or not.
void issueTo(Context& context, int id, int kind, Amount amount, Seconds lasting, std::string text)
{
    Realm* realm = findRealm(context, id);
    require(realm, "no such state");
    realm->edicts[kind] = {kind, 1, context.now(), context.now() + lasting, amount, std::move(text)};
}

} // namespace

Value stateWelfareOf(const Context& context)
{
    return welfareOf(context);
}

double stateProducingBonus(const Context& context)
{
    // A fraction, with 0 for no bonus.
    const auto welfare = welfareOfKind(context, BonusKind::producing);
    return welfare ? welfare->second : 0;
}

Value reportStateWelfare(Context& context)
{
    // Remembers what the player has been told; `stateWelfareChange` later compares the present
    // bonuses with this.
    citizenOf(context).reportedLevels = enjoyedLevels(context);
    return welfareOf(context);
}

double stateFightBonus(const Context& context, int servantID)
{
    // Uses the present levels, not those last reported.
    const auto levels = enjoyedLevels(context);
    const auto bonuses = servantBonuses(context.tables(), {levels.begin(), levels.end()});
    const auto bonus = bonuses.find(servantID);
    return bonus == bonuses.end() ? 0 : bonus->second;
}

std::optional<Value> stateWelfareChange(Context& context)
{
    Citizenship& citizen = citizenOf(context);
    auto levels = enjoyedLevels(context);
    const auto servants = [&](const std::map<int, int>& of) {
        return servantBonuses(context.tables(), {of.begin(), of.end()});
    };
    // Compares the bonuses of the servants and not the levels themselves, so a raised level that
    // adds nothing to a servant does not disturb the fight.
    if (servants(levels) == servants(citizen.reportedLevels))
        return std::nullopt;
    // Stored so that one change is reported once; the next check compares with the new levels.
    citizen.reportedLevels = std::move(levels);
    return Value{{"welfare", Value::list(1, welfareOf(context))},
                 {"msg", "Государственный бонус изменился, сила советников пересчитана"}};
}

void registerStates(Registry& registry)
{
    registry.open({"isOpenCountry"});
    registry.onLogin(amendLogin);
    // Remembers the levels as reported, besides showing them, so entering the mansion sets a new
    // basis for the comparison in `stateWelfareChange`.
    registry.amend(requests::enterMansion.code, [](Request& request, Value& answer) {
        answer.set("welfare", reportStateWelfare(request));
        addCountryWelfare(request, answer, BonusKind::heirs);
    });
    // The campaign's entry and waves report the servants' bonuses; its boss fights check them.
    for (const std::string_view cmd : {campaign::enter.code, campaign::fightWave.code})
        registry.amend(cmd,
                       [](Request& request, Value& answer) { answer.set("welfare", reportStateWelfare(request)); });
    for (const std::string_view cmd :
         {collection::enter.code, collection::collectOnce.code, collection::collectAll.code})
        registry.amend(
            cmd, [](Request& request, Value& answer) { addCountryWelfare(request, answer, BonusKind::producing); });
    for (const std::string_view cmd : {heirs::trainOne.code, heirs::trainAll.code})
        registry.amend(cmd,
                       [](Request& request, Value& answer) { addCountryWelfare(request, answer, BonusKind::heirs); });

    registry.on(states::stateList, stateList);
    registry.on(states::lookAffair, lookAffair);
    registry.on(states::manifestos, manifestos);
    registry.on(states::found, found);
    registry.on(states::changeState, changeState);
    registry.on(states::court, court);
    registry.on(states::countryInfo, countryInfo);
    registry.on(states::rename, rename);
    registry.on(states::redeclare, redeclare);
    registry.on(states::bonusLevels, bonusLevels);
    registry.on(states::raiseBonus, raiseBonus);
    registry.on(states::dissolve, dissolve);
    registry.on(states::edictResults, edictResults);
    registry.on(states::decide, decide);
    registry.on(states::issue, issue);
    registry.on(states::answerEdict, answerEdict);
    registry.on(states::awayResults, awayResults);
    registry.on(states::members, members);
    registry.on(states::notices, notices);

    // A subject of the state of server 1, whose ruler asks for provisions for SECONDS.
    registry.control("edict", [](Context& context, const Arguments& args) {
        require(args.size() == 2, "edict RULER SECONDS");
        joinBy(context, 1);
        // The lookup cannot fail here, as `joinBy` has already required state 1 to exist. The name
        // is changed in the state itself, so the list shows it too.
        findRealm(context, 1)->ruler = args[0];
        issueTo(context, 1, static_cast<int>(EdictKind::food), 1000, numberAt(args, 1), "Собрать подать");
    });
    registry.control("stateJoin", [](Context& context, const Arguments& args) {
        joinBy(context, static_cast<int>(numberAt(args, 0)));
    });
    registry.control("stateEdict", [](Context& context, const Arguments& args) {
        require(args.size() >= 3, "stateEdict KIND AMOUNT SECONDS [TEXT]");
        issueTo(context, citizenOf(context).stateID, static_cast<int>(numberAt(args, 0)), numberAt(args, 1),
                numberAt(args, 2), args.size() > 3 ? args[3] : "");
    });
    // The player founds a state, as with the seal.
    registry.control("stateFound", [](Context& context, const Arguments& args) {
        require(args.size() == 2, "stateFound NAME PASSWORD");
        foundRealm(context, args[0], args[1], "");
    });
    // A bonus level of any state, as if its ruler had bought it.
    registry.control("stateLevel", [](Context& context, const Arguments& args) {
        require(args.size() == 3, "stateLevel STATE KIND LEVEL");
        Realm* realm = findRealm(context, static_cast<int>(numberAt(args, 0)));
        require(realm, "stateLevel: no such state");
        // No wealth is spent, and the level is not checked against the tables.
        realm->levels[static_cast<int>(numberAt(args, 1))] = static_cast<int>(numberAt(args, 2));
    });
    // The wealth of the player's own state.
    registry.control("stateWealth", [](Context& context, const Arguments& args) {
        Realm* realm = findRealm(context, citizenOf(context).stateID);
        require(realm && citizenOf(context).role == Membership::ruler, "stateWealth: the role rules no state");
        realm->wealth = numberAt(args, 0);
    });
    registry.control("stateExile", [](Context& context, const Arguments&) { loseState(context, Lost::exiled); });
    registry.control("stateDissolve", [](Context& context, const Arguments&) {
        // Taken first, because `loseState` resets the id; the erasure comes last, because
        // `loseState` still reads the state's name and ruler.
        const int id = citizenOf(context).stateID;
        loseState(context, Lost::dissolved);
        realmsOf(context).realms.erase(id);
    });
}

} // namespace server
