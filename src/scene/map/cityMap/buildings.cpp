/*
 * Puts the city's buildings on the panorama from one fixed table. A row either names a gate, whose
 * facts supply scene, name and title, or carries these itself, and the helpers hide that
 * difference from the loop. Each building shown becomes a hotspot that is mere scenery, locked or
 * ready to enter. A tap goes through `enter`, which asks for the needed tables and then changes
 * the scene. The handlers keep references to the rows, which last as long as the program.
 */
#include "scene/map/cityMap/buildings.hpp"

#include "gamelib/dialogs/tableReload.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "gamelib/gates/gates.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/hud/countryEntry.hpp"
#include "gamelib/hud/outfitHallEntry.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "model/userModel.hpp"

#include <fmt/format.h>

namespace cityMap {
namespace {

// These pick out rows of the table below by their key and must change together with it.
constexpr int raidKey = 6, outfitsKey = 18, stateKey = 19;

// The rows are filled by position, so the order of the fields matters. Gate rows stop at the gate
// and leave the rest at its defaults.
struct Building {
    /// Names its pictures.
    int key = 0;
    Point at;
    /// The tap area, and its middle from `at`.
    Size size;
    Point shift;
    /// From `at` to the name plate.
    float plateY = 0;
    /// One with a gate has all the rest from there.
    std::optional<Gate> gate;
    // Empty in a gate row, so read the scene through sceneOf and not from here.
    std::string_view scene;
    std::string_view name;
    std::string_view title;
    // Points to the player's switch for this building. Null means that it has none and is shown to
    // everybody. It is not looked at for a gate, which has its own switch.
    bool PlayerRecord::* isSwitchedOn = nullptr;
};

// From the back to the front, so that the nearer of two takes a touch where they overlap.
// clang-format off
constexpr Building buildings[] = {
    {10, {1780,  506}, {320, 140}, {  0,   0}, -112, {}, "map.palaceView", "palace", "Дворец"},
    {19, {1394,  545}, {160, 160}, {  0,   0}, -102, {}, countrySceneName, "state", "Государство", &PlayerRecord::isOpenCountry},
    {16, {2092,  565}, {100, 100}, {  0,   0},  -78, Gate::exile},
    {15, {1090,  640}, {180, 120}, { 10, -22}, -104, Gate::academy},
    {17, {1565,  625}, {160, 160}, {  0,   0},  -84, Gate::cabinet},
    {14, {2265,  665}, {160, 160}, {  0,   0},  -82, Gate::trade},
    { 7, {1730,  685}, {224, 101}, {-20,   0},  -58, {}, "map.collegeView", "college", "Школа"},
    { 8, {2592,  693}, {151,  94}, {  0,  -5},  -76, Gate::prison},
    {12, {1250,  713}, {170, 120}, {  0,  -5},  -70, Gate::expedition},
    { 9, {2970,  750}, {145, 255}, { 15, -30}, -186, Gate::outings},
    {11, {2440,  815}, {200, 120}, {  0,   0},  -76, Gate::alliance},
    { 1, {1684,  885}, {260, 130}, {  0, -30},  -98, {}, homeSceneName, "mansion", "Усадьба"},
    {18, {2717,  860}, {200, 180}, {-10,   0},  -96, {}, "map.lingyangeView", "outfits", "Зал обликов", &PlayerRecord::isOpenLingyange},
    { 5, {2329,  925}, {150, 160}, {-36, -34}, -108, Gate::tribunal},
    {13, {1078, 1000}, {200, 230}, {  2, -63}, -186, Gate::banquets},
    { 6, { 418,  908}, {400, 664}, {-90,  80},  -40, {}, "map.raidView", "raid", "Набег"},
    { 2, {1725, 1061}, {402, 191}, {  0,   0},  -90, {}, "map.fightView", "campaign", "Кампания"},
    { 3, {2527, 1125}, {394, 210}, {  0, -30}, -150, {}, "map.rankView", "rankings", "Рейтинги"},
};
// clang-format on

std::vector<std::string_view> tablesOf(std::optional<Gate> gate)
{
    // An empty optional equals no gate, so a building without one passes every test and gets the
    // empty list at the end, as do the gates not named here.
    if (gate == Gate::tribunal)
        return {"yamenCombo", "yamenCombo_reward", "yamenBuff", "yamenBuff_first"};
    if (gate == Gate::alliance)
        return {"allianceRecharge", "alliance", "allianceBuild", "allianceBoss", "allianceExchange"};
    if (gate == Gate::banquets)
        return {"feastJoin", "feastBase"};
    if (gate == Gate::cabinet)
        return {"cabinet"};
    return {};
}

// Only two buildings pass something to their scene; the others give an empty `any`. The reader
// must ask for exactly the type stored here, since `any` does not convert.
std::any paramsOf(const Building& building)
{
    if (building.key == outfitsKey)
        return OutfitHallEntry{};
    if (building.key != stateKey)
        return {};
    // Read on entering, so a change of role since the map was built still opens the right page.
    const bool isRuler = userModel().countryData.role == CountryRole::ruler;
    return CountryEntry{.openType = isRuler ? CountryEntry::Page::ruler : CountryEntry::Page::overview};
}

std::string_view sceneOf(const Building& building)
{
    return building.gate ? gates::factsOf(*building.gate).scene : building.scene;
}

void enter(const Building& building)
{
    gHint().checkRun();
    // Scene and parameters are worked out inside the callback, not before the tables are asked
    // for. `building` must be a row of the table, because the callback keeps a reference to it.
    gUI::withTables(tablesOf(building.gate), [&building] { gFunc::gotoScene(sceneOf(building), paramsOf(building)); });
}

bool isOnMap(const Building& building)
{
    if (building.gate)
        return gates::isSwitchedOn(*building.gate);
    return !building.isSwitchedOn || userModel().*building.isSwitchedOn;
}

void addBattle(Handle<Group> raid)
{
    // Both pieces are sent to the back, the picture second, so it ends up behind the effect.
    // Swapping the two would cover the effect.
    gUI::newSkeletonRole({.parent = raid, .skeletonName = "effect/fuben", .x = -300, .y = 300})->toBack();
    const auto battle = newImage(raid, fmt::format("assets/image/city/city/{}_1.png", raidKey));
    battle->setName("battle");
    battle->toBack();
}

} // namespace

void addBuildings(hud::Panorama& city, bool isRaidOn)
{
    for (const Building& building : buildings) {
        if (!isOnMap(building))
            continue;
        const auto gate = building.gate;
        // The tap area and the plate share `shift.x`, which keeps the plate centred over the area.
        // For key 15 the area is 180 by 120 around (10, -22), so it reaches from -80 to 100 across
        // and from -82 to 38 down, and the plate stands at (10, -104).
        const auto hotspot = city.addHotspot({.name = std::string(gate ? gates::factsOf(*gate).hotspot : building.name),
                                              .text = std::string(gate ? gates::factsOf(*gate).title : building.title),
                                              .path = fmt::format("assets/image/city/city/{}.png", building.key),
                                              .isPictureShown = false,
                                              .tapArea = Rect::around(building.shift, building.size),
                                              .plateAt = {building.shift.x, building.plateY},
                                              .isPlateBobbing = true,
                                              .x = building.at.x,
                                              .y = building.at.y,
                                              .onRelease = [&building] { enter(building); }});
        // The order matters: a building whose scene is not registered becomes scenery, even if its
        // gate is closed too. Only a building that can really be entered has its scene prepared
        // ahead, so a locked one costs no preparation.
        if (!scenes().has(sceneOf(building)))
            hotspot->makeScenery();
        else if (gate && !gates::getIsOpen(*gate))
            hotspot->lock(gates::lockText(*gate));
        else
            scenes().prepare(sceneOf(building));
        // Added whatever state the hotspot was given above.
        if (building.key == raidKey && isRaidOn)
            addBattle(hotspot);
    }
}

} // namespace cityMap
