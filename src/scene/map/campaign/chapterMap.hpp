// The markers of a chapter's strongholds: those taken, and the one to be fought for.
#pragma once

#include "engine/display/group.hpp"
#include "rules/tables/rows/mapRow.hpp"
#include "rules/tables/rows/mapStrongholdRow.hpp"

namespace campaign {

/// Its markers are named "stronghold1" and so on; the current one holds a "current", a taken one a "seal".
class ChapterMap : public Group {
public:
    ChapterMap(const MapRow& chapter, int currentID, const Callback<>& onOpen);

    /// Stamps the current marker as taken, holding the player meanwhile.
    void sealCurrent(Callback<> onDone);

private:
    Handle<Group> addMarker(const MapRow& chapter, const MapStrongholdRow& stronghold, bool isCurrent);

    Handle<Group> current;
};

} // namespace campaign
