// The capital's names, enthusiasm, servants' dispatch states, settlement sums, announcements and rule pages.
#include "scene/home/capital/battlefieldViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/crossServer/crossServerEntry.hpp"
#include "gamelib/hud/hubMemo.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/servantRules.hpp"
#include "rules/tables/rows/activeTimeRow.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace capital {
namespace {

// Indexed by level + 1, since level -1 stands for no residence: level 0 gives "Запретный город"
// and level 6 the last name.
constexpr std::array<std::string_view, 8> houseName = {"Без резиденции",     "Запретный город",    "Дворец",
                                                       "Княжеский дворец",   "Резиденция (ур. 1)", "Резиденция (ур. 2)",
                                                       "Резиденция (ур. 3)", "Резиденция (ур. 4)"};
/// Per institute: the name of level 0, and the name that the others give with their level.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> resName = {{
    {"Академия Юэлу", "Институт культуры"},
    {"Высшая академия политики", "Институт политики"},
    {"Высшая академия торговли", "Институт торговли"},
}};
constexpr std::array<std::string_view, 4> resource = {"Опыт знаний", "Почёт", "Богатство союза", "Боевой дух"};

/// The squad contests that the announcements follow, with their switches.
struct ContestAnnouncement {
    int activeType;
    std::string_view name;
    /// As in "the resources of".
    std::string_view nameOf;
    bool PlayerRecord::* isOpen;
};
constexpr ContestAnnouncement contests[] = {
    {405, "Институт культуры", "Института культуры", &PlayerRecord::isOpenBattleRankShuYuan},
    {406, "Институт политики", "Института политики", &PlayerRecord::isOpenBattleRankGuanYuan},
    {407, "Институт торговли", "Института торговли", &PlayerRecord::isOpenBattleRankShangYuan},
};

/// How long a contest's forming stage lasts, in hours, from the schedule of the cross-server group.
Seconds formingHours(int activeType)
{
    // Without a row the stage lasts 0 hours, so the contest counts as begun from the start of its
    // window.
    const BattleRankConfigRow* row = serverData().table<BattleRankConfigRow>().find(activeType);
    return row ? row->teamTime : 0;
}

} // namespace

// Residence levels are clamped: below -1 reads as no residence, above 6 as the last name. An
// institute's kind has to be 1 to 3, as kind - 1 is the index and `at` throws beyond the table.
// Level 0 has its own name, so the first institute is "Академия Юэлу" at level 0 and "Институт
// культуры (ур. 2)" at level 2.
std::string BattlefieldViewModel::getName(Kind kind, int level) const
{
    if (kind == Kind::residence)
        return std::string(houseName.at(static_cast<std::size_t>(std::clamp(level + 1, 0, 7))));
    const auto& [top, institute] = resName.at(static_cast<std::size_t>(kind) - 1);
    return level == 0 ? std::string(top) : fmt::format("{} (ур. {})", institute, level);
}

std::vector<std::string> BattlefieldViewModel::listLevelName(Kind kind) const
{
    std::vector<std::string> names;
    // Starts at 0, so an index in the result equals the level, and a residence's list leaves out
    // the name for having none.
    for (int level = 0; level < grid(kind).levels(); ++level)
        names.push_back(getName(kind, level));
    return names;
}

std::string BattlefieldViewModel::getAddTip(int institute) const
{
    // Clamped before the shift to an index: 0 gives the first resource, 4 and above the last.
    return std::string(resource.at(static_cast<std::size_t>(std::clamp(institute, 1, 4)) - 1));
}

std::string BattlefieldViewModel::getBuildingName(int servantID) const
{
    const auto entry = hasSentlist.find(servantID);
    // A servant can have an entry without a post: the institute is -1 after a first fight that was
    // lost, or once refreshServant has cleared it.
    if (entry == hasSentlist.end() || entry->second.institute < 1)
        return {};
    return getName(static_cast<Kind>(entry->second.institute), entry->second.level);
}

EnergyRates BattlefieldViewModel::ratesOf(int houseLevel) const
{
    return residenceRates(serverData().tables(), houseLevel, noHouseConfig);
}

void BattlefieldViewModel::getRecoverTime()
{
    // Energy and settlement time are written back as a pair, because the next call starts from
    // both. The stretch since the last settlement is reckoned with the rates of the residence
    // level held at the call.
    const Enthusiasm now = recover({ownEnergy, myLastSettlement}, ratesOf(ownHouseLevel), timelib::getCurTime());
    ownEnergy = now.energy;
    myLastSettlement = now.lastSettlement;
}

const ResConfigRow* BattlefieldViewModel::pointRowOf(Kind kind, int level) const
{
    return pointRow(serverData().tables(), static_cast<int>(kind), level);
}

Relation BattlefieldViewModel::judgePer(std::int64_t userID, int areaType) const
{
    // The area comes first, so an id from another area is not matched against the player's or the
    // alliance's. The player is tested before the members, so that a list holding the player too
    // still gives `own`.
    if (areaType != crossServer::loginArea())
        return Relation::other;
    if (userID == userModel().userID)
        return Relation::own;
    return userModel().memberData.contains(userID) ? Relation::ally : Relation::other;
}

int BattlefieldViewModel::titleLevel(int honorID) const
{
    const BattleHonorConfigRow* row = honorID > 0 ? serverData().table<BattleHonorConfigRow>().find(honorID) : nullptr;
    return row ? row->level : 0;
}

void BattlefieldViewModel::refreshHouseView(const BuildingRef& building)
{
    Seconds end = 0;
    if (building.kind != Kind::residence) {
        const ResConfigRow* row = pointRowOf(building.kind, building.level);
        // Read before `houseInfo` is replaced: a point with a holder keeps that holder's end time,
        // a free one runs from now. With a collectionSec of 7200 at time 1000 the end is 8200. A
        // residence has 0.
        end = houseInfo ? houseInfo->end : timelib::getCurTime() + (row ? row->collectionSec : 0);
    }
    houseInfo = HolderRecord{.nickName = userModel().nickName,
                             .userID = userModel().userID,
                             .areaType = crossServer::loginArea(),
                             .figureID = userModel().figureID,
                             .officeLV = userModel().officeLV,
                             .honorID = userModel().honorID,
                             .allianceName = userModel().alliance.allianceName,
                             .influence = player::servantStats().getPlayerAttrs().total(),
                             .end = end};
}

bool BattlefieldViewModel::isHeldByPlayer() const
{
    return houseInfo && judgePer(houseInfo->userID, houseInfo->areaType) == Relation::own;
}

// Sorts the servants by total attributes, strongest first, then deals them into groups by state.
// The groups follow the order of the values of ServantState, and inside a group the sorting holds.
// The second result is the number of free servants.
std::pair<std::vector<ServantChoice>, int> BattlefieldViewModel::getServantList() const
{
    const ServantStats stats = player::servantStats();
    std::vector<int> ids = userModel().getNotExileServants();
    std::ranges::stable_sort(ids, std::greater{},
                             [&](int id) { return stats.getBookAttrs(userModel().servants.at(id)).total(); });
    std::map<ServantState, std::vector<ServantChoice>> byState;
    for (const int id : ids) {
        const auto entry = hasSentlist.find(id);
        ServantState state = ServantState::free;
        if (entry != hasSentlist.end()) {
            const DispatchEntry& sent = entry->second;
            // Post and count decide together. Without a post, count 0 is to be recalled, 2 is
            // resting, and another value such as 1 leaves the servant free. A posted servant stays
            // posted whatever the count.
            if (!sent.isPosted && sent.count == 0)
                state = ServantState::toRecall;
            else if (sent.isPosted)
                state = ServantState::posted;
            else if (sent.count == 2)
                state = ServantState::resting;
        }
        byState[state].push_back({id, state});
    }
    std::vector<ServantChoice> ordered;
    for (auto& [state, group] : byState)
        ordered.insert(ordered.end(), group.begin(), group.end());
    return {ordered, static_cast<int>(byState[ServantState::free].size())};
}

// Records a fight's outcome for the servants sent. It reads the verdict from `isSuccess`, which
// has to be set before the call.
void BattlefieldViewModel::refreshServant2(const std::vector<int>& servantIDs, int institute, int level, Seconds end)
{
    const bool isWon = isSuccess == Verdict::won;
    for (const int id : servantIDs) {
        const auto entry = hasSentlist.find(id);
        if (entry == hasSentlist.end()) {
            // A first entry starts with count 0: after a win the servant is posted, after a loss
            // getServantList shows them as to be recalled.
            hasSentlist[id] =
                isWon ? DispatchEntry{id, true, institute, level, 0, end} : DispatchEntry{id, false, -1, -1, 0, 0};
            continue;
        }
        DispatchEntry& sent = entry->second;
        if (isWon) {
            sent.isPosted = true;
            sent.institute = institute;
            sent.level = level;
            sent.end = end;
        }
        // Raised after a win and a loss alike. A free servant with count 1 who loses goes to 2 and
        // rests; the details of the post change on a win alone.
        sent.count += 1;
    }
}

// Takes the servants off their posts but keeps the count, which then decides the state: 0 is to be
// recalled, 1 is free, 2 is resting.
void BattlefieldViewModel::refreshServant(const std::vector<int>& servantIDs)
{
    for (const int id : servantIDs) {
        const auto entry = hasSentlist.find(id);
        if (entry == hasSentlist.end())
            continue;
        // With -1 the whole entry goes, and a servant without an entry is free. The loop runs over
        // the ids, so erasing from the map does not disturb it.
        if (entry->second.count == -1) {
            hasSentlist.erase(entry);
            continue;
        }
        entry->second.isPosted = false;
        entry->second.institute = entry->second.level = -1;
    }
}

// Awards the rows and sums them up in one pass. The rows stay in `settlementAwards`, so a second
// call would award them again.
SettlementTotals BattlefieldViewModel::getSettlementState()
{
    SettlementTotals totals;
    auto& held = sceneData<HubMemo>().battlefieldRes;
    for (const SettlementRow& row : settlementAwards) {
        userModel().award(row.gains);
        // The sums are indexed by institute, 1 to 3. Gains of 100 and 50 in institute 2 add 150 to
        // gains[2], whatever kinds the entries are.
        const auto institute = static_cast<std::size_t>(std::clamp(row.institute, 1, 3));
        for (const AwardEntry& entry : row.gains)
            totals.gains[institute] += entry.amount;
        totals.losses[institute] += row.lost;
        // Takes the point out of the memo that isShowRed reads, so a settled point no longer
        // lights the red mark. The key uses the row's own institute, not the clamped one.
        held.erase(holdingKey(row.institute, row.level, row.position));
        if (row.isPlundered)
            ++totals.plundered;
    }
    return totals;
}

std::vector<std::string> BattlefieldViewModel::getActivityText() const
{
    std::vector<std::string> texts;
    const Seconds now = timelib::getCurTime();
    for (const ActivityWindow& window : tActivityTime) {
        const auto contest = std::ranges::find(contests, window.activeType, &ContestAnnouncement::activeType);
        if (contest == std::end(contests) || !(userModel().*(contest->isOpen)))
            continue;
        // Hours become seconds here: a stage of 24 hours from a start at 0 ends at 86400. At 86400
        // itself the contest has begun, and at `end` nothing more is said.
        const Seconds formingEnd = window.start + formingHours(window.activeType) * secondsPerHour;
        if (window.start <= now && now < formingEnd)
            texts.push_back(fmt::format("Столица, {}: открыто событие «Прорыв рейтинга». Создайте отряд в разделе "
                                        "«Межсерверные события»!",
                                        contest->name));
        else if (formingEnd <= now && now < window.end)
            texts.push_back(fmt::format("Столица, {}: событие «Прорыв рейтинга» началось! Отправляйте "
                                        "советников собирать ресурсы {}!",
                                        contest->name, contest->nameOf));
    }
    return texts;
}

std::vector<::RuleLine> BattlefieldViewModel::getRuleText(Kind kind) const
{
    // Residences have a page of their own, while the institutes share the other. A line with an
    // empty first string continues under the heading before it.
    if (kind == Kind::residence)
        return {
            {"Правила резиденции: ",
             fmt::format("1. Резиденция приносит боевой дух; чем выше её уровень, тем выше его предел. "
                         "Без резиденции восстанавливается {} ед. в час, предел — {} ед.",
                         noHouseConfig.perHour, numlib::grouped(noHouseConfig.limit))},
            {"", "2. Боевой дух тратится на грабёж ресурсных точек."},
            {"Правила грабежа: ",
             fmt::format("1. Грабить резиденции можно {} в день; попытки восстанавливаются в 00:00.",
                         russian::counted(fightLimit, russian::repeats))},
            {"", "2. У каждого только одна резиденция; захват и грабёж тратят по попытке."},
            {"", "3. При грабеже сравниваются звания, затем ранги, затем почёт."},
        };
    // The settings are put in as readable units, so the text follows them: a share of 0.3 becomes
    // 30, and an interval of 90 seconds 1.5 minutes, where the cast keeps the fraction.
    return {
        {"Правила точек: ", "1. Институт культуры даёт опыт знаний, политики — почёт, торговли — богатство союза."},
        {"", "2. Чем выше уровень точки, тем больше она приносит."},
        {"", "3. Точку, где сбор завершён, нельзя собрать снова до сброса в 00:00."},
        {"Правила грабежа: ", "1. Грабёж точки тратит боевой дух: чем выше её уровень, тем больше."},
        {"", "2. Нужно отправить хотя бы одного советника; можно купить временный бонус битвы."},
        {"", "3. Каждого советника можно отправить раз в день; сброс в 00:00."},
        {"", "4. Вся команда сражается против одного защитника."},
        {"", fmt::format("5. Победители охраняют точку, сохраняют бонус и забирают {} собранного защитником.",
                         numlib::percentText(deductPercent * 100))},
        {"Сбор и подсчёт: ",
         fmt::format("1. Захваченная точка приносит ресурсы каждые {}{}мин.",
                     numlib::decimalText(static_cast<double>(collTimeInterval) / 60), numlib::noBreakSpace)},
        {"", "2. Сбор подсчитывается сразу, как только его время вышло или точку ограбили."},
        {"Особые правила: ", "1. Опыт знаний Института культуры делится между советниками охраны."},
        {"", "2. Без союза нельзя грабить Институт торговли и получать богатство союза при подсчёте."},
    };
}

bool BattlefieldViewModel::isShowRed() const
{
    const Seconds now = timelib::getCurTime();
    // A point is due once more than the interval has passed: with a last time of 1000 and an
    // interval of 600 it lights from 1601. One such point is enough; with none, `myManorRed`
    // decides.
    for (const auto& [key, last] : sceneData<HubMemo>().battlefieldRes)
        if (last + collTimeInterval < now)
            return true;
    return myManorRed;
}

} // namespace capital
