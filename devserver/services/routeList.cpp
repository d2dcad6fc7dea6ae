/*
 * Tells the client which servers there are and where to find each service. The fixed area table
 * and default settings are combined with the base URL and the switches in Core. The lookups for
 * the hosting server and for maintenance are shared with the role entry, so the list and the door
 * apply the same rules.
 */
#include "devserver/services/services.hpp"

namespace server {
namespace {

// Each areaType must be unique, as a lookup takes the first match. Area 4 is merged into area 2;
// such links must not form a circle, because gameServerOf follows them until an area has none.
constexpr Area areas[] = {
    {1, "1. Запретный город", AreaState::recommended},
    {2, "2. Нефритовые врата"},
    {3, "3. Озеро Сиху", AreaState::busy, true},
    {4, "4. Гора Тайшань", AreaState::busy, false, 2},
    {5, "5. Шёлковый путь"},
    {6, "6. Великий канал"},
    {7, "7. Храм Неба"},
    {8, "8. Сад пионов"},
    {9, "9. Жёлтая река", AreaState::maintenance},
    {10, "10. Бамбуковая роща"},
    {11, "11. Башня журавля", AreaState::fresh},
    {12, "12. Летний дворец", AreaState::fresh},
};

Value entryOf(const Core& core, const Area& area)
{
    // A merged area keeps its own name but leads to its host: area 4 is listed with areaType 2 and
    // the address /game/2. Maintenance is that of the host; otherwise the area shows its own
    // state.
    const Area& host = gameServerOf(area.areaType);
    Value entry{{"areaType", host.areaType},
                {"name", area.name},
                {"state", isUnderMaintenance(core, host) ? AreaState::maintenance : area.state},
                {"ser_Url", fmt::format("{}/game/{}", core.options.baseUrl, host.areaType)}};
    // Keeps the area's own number, which would otherwise be lost behind the host's. Area 4 gets
    // fromArea 4 here.
    if (area.mergedInto != 0)
        entry.set("fromArea", area.areaType);
    return entry;
}

Value otherOf(const Core& core)
{
    const std::string& base = core.options.baseUrl;
    Value other{
        {"ver", clientVersion},
        {"updateUrl", base + "/notice"},
        {"hotUrl", base + "/update"},
        {"sdkDownload", 0},
        {"whereUpdate", 1},
        {"ucUrl", base + "/usercentre"},
        {"chUrl", base + "/store/paid"},
        {"rec_Url", base + "/recharge"},
        {"chatUrl", base + "/chat"},
        {"nUrl", base + "/notice"},
        {"nStatus", 0},
        {"tips", "Сервер на техобслуживании, загляните позже"},
        {"state", AreaState::busy},
        {"defaultArea", defaultArea},
        {"basecount", 0},
        {"cont_o", 1},
        {"cont", "Это сервер для разработки.#Все игроки, кроме вас, вымышлены.#Покупки здесь ничего не стоят."},
        {"urlCommunity", Value::list(Value::list("vk", base + "/notice?vk", "ВКонтакте"),
                                     Value::list("facebook", base + "/notice?facebook", "Фейсбук"),
                                     Value::list("forum", base + "/notice?forum", "Форум игроков"))},
        {"exceptChannel", Value::list()},
        {"exceptAllianceChannel", Value::list()},
        {"isAllOpen", Value::list(Value::list(-1, 1))},
        {"servantInfo", 0},
        {"tiaoguo", 0},
        {"isNewPlayConfig", 1},
        {"isOpenBack", 1},
        {"isCloseRecharge", 0},
        {"isReview", 0},
        {"isOpenSound", 0},
        {"isDefaultBg", 0},
        {"isOpenLogServer", 1},
        {"isLogSendData", 0},
        {"channelLogCenter", Value::list(0)},
        {"prisonerAction", 0},
    };
    // Applied last so that a switch replaces the default of the same name; an unknown name is
    // added as a new setting.
    for (const auto& [key, value] : core.switches.route)
        other.set(key, value);
    return other;
}

} // namespace

const Area& gameServerOf(int fromArea)
{
    const auto* area = std::ranges::find(areas, fromArea, &Area::areaType);
    // Has to come before the pointer is used, since an unknown number leaves it at the end of the
    // table.
    require(area != std::end(areas), "Такого сервера нет");
    return area->mergedInto != 0 ? gameServerOf(area->mergedInto) : *area;
}

bool isUnderMaintenance(const Core& core, const Area& area)
{
    // The general switch closes every server at once. Both callers pass the hosting area, so a
    // merged area follows its host and its own maintenance state has no effect at the door.
    return core.switches.isUnderMaintenance || area.state == AreaState::maintenance;
}

Value routeList(const Core& core)
{
    // Merged areas are listed as well, in the order of the table.
    return {{"url", Value::listOf(areas, [&](const Area& area) { return entryOf(core, area); })},
            {"other", otherOf(core)}};
}

} // namespace server
