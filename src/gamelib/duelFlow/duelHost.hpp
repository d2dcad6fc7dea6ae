// What the flow's screens ask of the tribunal's View that shows them: its model, its layer and its hall.
#pragma once

#include "engine/display/group.hpp"
#include "gamelib/duelFlow/yamenDuelFlow.hpp"

#include <string>

namespace duelFlow {

class DuelHost {
public:
    virtual ~DuelHost() = default;

    virtual YamenDuelFlow& flow() const = 0;
    /// The View, at the stage's origin: every layer and popup of the flow goes into it.
    virtual Handle<Group> layer() = 0;
    /// Builds the hall anew, from the model as it stands.
    virtual void createMainView() = 0;
    /// The pre-fight screen takes the hall's place.
    virtual void removeMainView() = 0;
    /// Whether the contest's fighting has ended: nobody may dispatch then.
    virtual bool isActiveOver() const { return false; }
    /// Whether the player takes part; an observer only watches.
    virtual bool isPlayer() const { return true; }
    /// Of the contest's own server.
    virtual int ownArea() const { return 0; }
    /// Whether the player has left the contest, as a stage's end may find him: the series he began ends with it.
    virtual bool hasLeft() const { return false; }
    /// Whether that player may be challenged or avenged now; one who has left the contest may not.
    virtual bool mayAnswer(std::int64_t /*userID*/) const { return true; }
    /// Whether the notices' list opens now.
    virtual bool mayOpenNotices() const { return true; }
    /// Why a chase of that player is refused at once; empty when it may be sought.
    virtual std::string refusesChase(std::int64_t /*userID*/) const { return ""; }
    /// Of a player or an alliance of the contest; empty when it has none.
    virtual std::string playerName(std::int64_t /*userID*/) const { return ""; }
    virtual std::string allianceName(int /*allianceID*/) const { return ""; }
};

/// Where the flow's pictures are.
inline std::string duelArt(std::string_view name)
{
    return "assets/image/tribunal/" + std::string(name);
}

/// How a popup of the flow answers Back: in the server's tribunal not at all.
struct DuelPopupLevel {
    bool closesOnBack = false;
    int level = 0;
};
DuelPopupLevel popupLevel(const DuelHost& host, int contestLevel);

// The back level of a contest's hall, over the hub's 4; the flow's own are the variant's `DuelLevels`.
namespace duelLevel {
constexpr int hall = 5;
} // namespace duelLevel

} // namespace duelFlow
