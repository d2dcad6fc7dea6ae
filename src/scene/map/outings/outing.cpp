/*
 * Turns one event of the server's answer into an outing, and chooses the scene in which the screen
 * shows it.
 */
#include "scene/map/outings/outing.hpp"

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "rules/tables/rows/wifeRow.hpp"
#include "util/random.hpp"

namespace outings {

Outing Outing::from(const Value& event)
{
    const auto kind = static_cast<EventKind>(event.at(1).int32());
    const Value& payload = event.at(2);
    if (kind == EventKind::wife)
        return {.kind = kind,
                .wifeID = serverData().table<WifeRow>().at(payload.at(1).int32()).wifeID,
                .isWilling = payload.at(2).int32Or(0) == 1};
    // Any other kind becomes an outing of nothing, whatever its payload.
    if (kind != EventKind::gain && kind != EventKind::loss)
        return {};
    // Later code takes the first award without a check, so an empty list is refused here. A loss
    // is negated: 50 becomes -50, ready to be printed with its sign.
    const Awards awards = awardsFrom(payload);
    if (awards.empty())
        throw BadAnswer("a gain or a loss of nothing");
    return {.kind = kind, .awards = scaled(awards, kind == EventKind::loss ? -1 : 1)};
}

FindScene getFindbuild(const Outing& outing)
{
    const auto table = clientData().table<FindTypeRow>();
    const std::vector<FindScene>& scenes = table.at(static_cast<int>(outing.kind)).scenes;
    if (outing.kind != EventKind::wife)
        return gRandom().pick(scenes);
    // In a wife's scenes `name` holds her id.
    const auto own = std::ranges::find(scenes, outing.wifeID, &FindScene::name);
    // The server may know of a wife who has no scene yet.
    return own != scenes.end() ? *own : FindScene{.place = gRandom().pick(scenes).place, .name = outing.wifeID};
}

} // namespace outings
