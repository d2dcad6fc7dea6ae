/*
 * Decides which features of the game are open to the player and words the condition for those that
 * are not. Each gate has a row in `rows`, from which `conditionOf` derives the current threshold,
 * and `standing` measures the player's progress of the same kind for `isMet` to compare. Prison
 * and laundry depart from this path and are handled by name. The server's feature switch is a
 * separate question that `getIsOpen` does not ask. The last two functions store, per user, that
 * the unlock panel is done with.
 */
#include "gamelib/gates/gates.hpp"

#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/mapRow.hpp"
#include "rules/unlocks.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace gates {
namespace {

constexpr StoredKey tIsAllLock{Shelf::data, "tIsAllLock"};

// The rows must stand in the order of `Gate`, since `rowOf` finds them by position.
struct Row {
    Facts facts;
    /// Null for a feature that cannot be switched off.
    bool PlayerRecord::* featureSwitch = nullptr;
    // When `threshold` is set, only the kind counts here and the number is ignored.
    UnlockCondition condition;
    /// The login's field that holds the threshold in place of `condition`.
    int PlayerRecord::* threshold = nullptr;
    // Empty for a gate that has no such text.
    std::string_view notOpen;
};

using enum UnlockKind;
// Names for the flag in `Facts`, to keep the table below readable.
constexpr bool mansion = true, city = false;

// clang-format off
constexpr Row rows[] = {
    {{"wives", "home.wifeView", "Красавицы", mansion, 2}, {}, {office, unlock::wivesOffice}, {}, "Красавицы пока недоступны"},
    {{"heirs", "home.childView", "Наследники", mansion, 3}, {}, {heirs, 1}, {}, "Наследники пока недоступны"},
    {{"matchmaker", "home.marriageView", "Сваха", mansion, 4}, {}, {adultHeirs, 1}, {}, {}},
    {{"prison", "map.prisonerView", "Тюрьма", city, 1}, {}, {chapter, 0}, {}, "Тюрьма пока недоступна"},
    {{"outings", "map.findView", "Прогулки", city, 5}, {}, {office, 0}, &PlayerRecord::findOpenOfficeLV, "Прогулки пока недоступны"},
    {{"tribunal", "map.yamenView", "Трибунал", city, 7}, {}, {servants, 15}, {}, "Трибунал пока недоступен"},
    {{"banquets", "map.feastView", "Банкет", city, 8}, &PlayerRecord::isOpenFeast, {office, 5}, {}, "Банкеты пока недоступны"},
    {{"alliance", "map.allianceView", "Союз", city, 9}, &PlayerRecord::isOpenAlliance, {office, 6}, {}, "Союзы пока недоступны"},
    {{"expedition", "map.taofaView", "Сражения", city, 12}, &PlayerRecord::isOpenTaofa, {chapter, unlock::expeditionChapters}, {}, "Сражения пока недоступны"},
    {{"trade", "map.tradeView", "Торговые связи", city, 13}, &PlayerRecord::isOpenTrade, {office, unlock::tradeOffice}, {}, "Торговые связи пока недоступны"},
    {{"academy", "map.academyView", "Академия Ханьлинь", city, 11}, &PlayerRecord::isOpenAcademy, {office, unlock::academyOffice}, {}, {}},
    {{"inLaws", "home.qinJiaView", "Сваты", mansion, 6}, &PlayerRecord::isOpenQinJia, {marriedHeir, 1}, {}, {}},
    {{"laundry", "home.huanYiFangView", "Прачечная", mansion, 10}, &PlayerRecord::isOpenHuanYiFang, {wives, 15}, {}, {}},
    {{"exile", "map.exileView", "Ссылка", city, 14}, &PlayerRecord::isExile, {servants, 30}, {}, {}},
    {{"cabinet", "map.cabinetView", "Канцелярия", city, 15}, &PlayerRecord::isOpenCabinet, {office, 0}, &PlayerRecord::cabinetOfficeLv, {}},
    {{"capital", "home.battlefieldView", "Столица", mansion, 16}, &PlayerRecord::isOpenBattleField, {office, 0}, &PlayerRecord::battlefieldOfficeLv, {}},
};
// clang-format on
static_assert(std::size(rows) == static_cast<std::size_t>(Gate::capital));

const Row& rowOf(Gate gate)
{
    // Gates count from 1, so gate 5 reads `rows[4]`, the outings. The assertion above compares the
    // count with the last gate and does not notice two rows that have changed places.
    return rows[static_cast<int>(gate) - 1];
}

int firstPrisonerChapter()
{
    // Takes the first map in table order that has a prisoner. Without one, the largest int serves
    // as a threshold that progress cannot reach, which keeps the prison shut.
    for (const MapRow& map : serverData().table<MapRow>())
        if (map.prisonerID > 0)
            return map.mapID;
    return std::numeric_limits<int>::max();
}

std::string requirement(Gate gate)
{
    // Asked of `conditionOf` and not read from the row, so thresholds from the login and the
    // prison's chapter appear in the text.
    const int needed = conditionOf(gate).cNum;
    switch (gate) {
    case Gate::tribunal:
    case Gate::exile: return "собрать " + russian::counted(needed, {"советника", "советников", "советников"});
    case Gate::prison:
    case Gate::expedition: {
        // When no map is found for the chapter, the text names the number alone.
        const MapRow* map = player::getCurMapConfig(needed);
        return map ? fmt::format("пройти главу {} кампании «{}»", numlib::grouped(needed), map->name)
                   : fmt::format("пройти главу {} кампании", numlib::grouped(needed));
    }
    case Gate::outings:
    case Gate::cabinet: return "достичь должности «" + player::getOfficeName(needed) + "»";
    // These four ranks are written out and do not follow `needed`, so they go together with the
    // office numbers in `rows`.
    case Gate::banquets: return "достичь должности «Мл. чиновник VII ранга»";
    case Gate::alliance: return "достичь должности «Ст. чиновник VII ранга»";
    case Gate::academy: return "достичь должности «Мл. чиновник VI ранга»";
    case Gate::trade: return "достичь должности «Ст. чиновник V ранга»";
    // An empty text makes `lockText` empty as well, without its opening words.
    default: return {};
    }
}

} // namespace

const Facts& factsOf(Gate gate)
{
    return rowOf(gate).facts;
}

bool isSwitchedOn(Gate gate)
{
    const auto featureSwitch = rowOf(gate).featureSwitch;
    // A gate without a switch counts as switched on.
    return !featureSwitch || userModel().*featureSwitch;
}

UnlockCondition conditionOf(Gate gate)
{
    const Row& row = rowOf(gate);
    // The chapter depends on the map table, so the number in the prison's row is not used.
    if (gate == Gate::prison)
        return {chapter, firstPrisonerChapter()};
    // Outings, for example, compare the office with `findOpenOfficeLV` from the login and not with
    // the 0 in their row.
    return {row.condition.cType, row.threshold ? userModel().*row.threshold : row.condition.cNum};
}

// Looks at the player's progress alone; a caller that also cares about the feature switch must ask
// `isSwitchedOn`.
bool getIsOpen(Gate gate)
{
    // Sending a wife to the laundry must not close it, so here the exiled count too.
    if (gate == Gate::laundry)
        return std::ssize(userModel().wives) >= conditionOf(gate).cNum;
    return isMet(conditionOf(gate));
}

std::string lockText(Gate gate)
{
    // The laundry has its own sentence, as `requirement` has no case for it; its 15 matches the
    // number in `rows`.
    if (gate == Gate::laundry)
        return "Условие открытия: подружиться с 15 красавицами";
    const std::string needed = requirement(gate);
    return needed.empty() ? needed : "Условие открытия: " + needed;
}

std::string_view notOpenText(Gate gate)
{
    return rowOf(gate).notOpen;
}

std::optional<int> standing(UnlockKind kind)
{
    const PlayerRecord& record = userModel();
    switch (kind) {
    case office: return record.officeLV;
    // The current map is not finished yet, so a player on map 6 has reached 5.
    case chapter: return record.map.mapID - 1;
    case servants: return static_cast<int>(record.servants.size());
    // A flag and not a count: it becomes 0 or 1, enough for the matchmaker's threshold of 1.
    case adultHeirs: return record.isHadAdultChild;
    case heirs: return static_cast<int>(record.childs.size());
    case marriedHeir:
        return static_cast<int>(
            std::ranges::count_if(record.childs, [](const auto& entry) { return entry.second.getIsMarriage(); }));
    // Leaves out the exiled wives, unlike the laundry's own count in `getIsOpen`.
    case wives: return static_cast<int>(record.getNotExileWives().size());
    }
    return {};
}

bool isMet(UnlockCondition condition)
{
    const auto reached = standing(condition.cType);
    // Reaching the number exactly is enough: office 5 meets a threshold of 5. A kind that
    // `standing` does not know is never met.
    return reached && *reached >= condition.cNum;
}

bool isUnlockPanelOffered()
{
    // The stored list holds user ids, so retiring the panel for one account leaves it offered to
    // another that uses the same storage.
    const Value::List& retired = storageData().get(tIsAllLock).items();
    return userModel().isOpenGongNent && std::ranges::find(retired, Value(userModel().userID)) == retired.end();
}

void retireUnlockPanel()
{
    // Stops a second call from adding the same id again. It also means that nothing is stored
    // while the panel is switched off for this user.
    if (!isUnlockPanelOffered())
        return;
    // `edit` changes the list that `isUnlockPanelOffered` reads, and the save after it writes the
    // change out.
    storageData().edit(tIsAllLock).push(userModel().userID);
    storageData().saveStroage();
}

} // namespace gates
