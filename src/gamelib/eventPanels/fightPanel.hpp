// The fight against an enemy whose health all players share: its health, polled while the panel is open, the
// servant who strikes next and the picker, the blow and its result, the damage ranking and, once the enemy is dead,
// the kill plate. One panel for the tombs and the hunts; what an event changes is in its `FightPanelOptions`.
#pragma once

#include "gamelib/eventPanels/bossHpPolling.hpp"
#include "gamelib/navigation/popup.hpp"

namespace eventPanels {

/// How a line of the damage ranking names its player.
enum class RankNaming {
    /// The name and the title picture, the damage as sent.
    titled,
    /// The name and the server's label, the damage shortened.
    withServer,
    /// As `withServer`, in the words of the hunt across servers.
    withServerStruck,
};

/// The words and pictures of one event.
struct FightLook {
    std::string healthLabel = "Здоровье: ";
    std::string chooseText = "В бой";
    std::string emptyHint = "Нажмите, чтобы выбрать советника";
    RankNaming rankNaming = RankNaming::withServer;
    /// The killer line after "Победитель: ".
    std::function<std::string(const EnemyState&)> killerName = [](const EnemyState& enemy) { return enemy.killerName; };
    /// The enemy's title and figure by its id.
    std::function<std::string(int npcID)> titlePicture;
    std::function<std::string(int npcID)> figurePicture;
    /// In place of the picture, a figure that the event builds in the group, such as a skeleton; a skeleton plays
    /// "hit" when a blow lands.
    std::function<Handle<DisplayObject>(Handle<Group> parent, int npcID)> createFigure;
    /// Whether the health shows in percent, else as its number.
    std::function<bool(int npcID)> showsPercent = [](int npcID) { return npcID == 1; };
    std::string killedByOther = "Этот враг уже повержен";
    std::string restoreText1 = "Потратить ";
    /// The kill's award shows only when it holds something; otherwise always on the player's own kill.
    bool hidesEmptyKillAward = false;
    /// The lines of which the enemy speaks one at random when the panel opens on it alive; none: it keeps silent.
    std::function<std::vector<std::string>(int npcID)> taunts;
};

/// The killer line of a twin across servers: the killer, with his server.
std::string killerWithServer(const EnemyState& enemy);

/// The back levels of the panel and of what opens over it.
struct FightLevels {
    int panel = 9;
    int below = 7;
    int picker = 10;
    int result = 13;
};

struct FightPanelOptions {
    FightModel& model;
    /// The screen's group, so that the panel goes with it; the popup layer when empty.
    Handle<Group> parent;
    Encounter at;
    FightLook look;
    FightLevels levels;
    /// The enemy was dead when the panel opened: the ranking stays hidden and the kill plate pays nothing.
    bool killedAtOpening = false;
    /// Whether the panel offers the shop with the signs.
    bool hasShop = true;
    /// Asked before every blow; false stops it, having shown why.
    std::function<bool()> mayAct = [] { return true; };
    /// When the encounter ends with the hours or the day that it belongs to: past it the poll asks no more about the
    /// enemy, which the server has already forgotten. None: it lasts as long as the panel.
    std::optional<Seconds> endsAt;
    /// Sent when the panel closes; it goes on the answer. None: it goes at once.
    Callback<Callback<>> reqLeave;
    PollBand pollBand = PollBand::inclusive;
    /// Once the panel has closed.
    Callback<> onComplete;
};

/// "fightPanel", with "enemy", "health", "fighter" (its "start"), "shop", "damageRanking" and "killPlate"; the picker
/// is the shared one, the result "fightResult".
Handle<Popup> openFightPanel(FightPanelOptions options);

/// A servant's power as the panel shows it and deals it: the event's value with the signs in force.
Amount shownPower(const FightModel& model, int servantID);
/// Free servants first, then those used once, then those used up, by the event's value in the model's direction.
std::vector<int> getServantOrder(FightModel& model);

} // namespace eventPanels
