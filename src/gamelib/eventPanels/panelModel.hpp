// What the panels of the digging and hunting events read of their event and ask of it. Each event's ViewModel
// decodes its own answers into these records and implements the interfaces below; the panels never see a `Value`.
#pragma once

#include "gamelib/battle/sortieList.hpp"
#include "rules/award.hpp"
#include "util/lifetime.hpp"

#include <optional>
#include <string>
#include <vector>

namespace eventPanels {

/// Where an enemy or a chest stands: a plot (x, y) of a grid, or an instance of a hunt. The event reads its own part.
struct Encounter {
    int npcID = 0;
    int x = 0;
    int y = 0;
    int index = 0;

    bool operator==(const Encounter&) const = default;
};

/// A player as rows name them. Across servers a row is the player's only when the server matches too.
struct PlayerKey {
    std::int64_t userID = 0;
    /// 0 on one server.
    int server = 0;

    bool operator==(const PlayerKey&) const = default;
};

/// The enemy of an open fight, as the last join, poll or blow left it.
struct EnemyState {
    int npcID = 0;
    Amount health = 0;
    PlayerKey killer;
    std::string killerName;
    int participants = 0;

    bool isDead() const { return health <= 0; }
};

/// One line of an enemy's damage ranking.
struct DamageRow {
    std::string name;
    Amount damage = 0;
    PlayerKey player;
    /// The title shown beside the name on one server; 0 for none.
    int honorID = 0;
};

/// What a fight panel shows, refilled by every join and blow answer.
struct FightState {
    EnemyState enemy;
    std::vector<DamageRow> ranking;
    /// Earned by the last blow, as score and as event points alike.
    Amount score = 0;
    /// Paid to the killer, once, on the answer of the killing blow.
    Awards killAward;
    /// The enemy is dead and this player killed it.
    bool isMy = false;
};

/// The answer of a blow, once the event's model has applied it.
struct BlowResult {
    /// The state's bonus changed since entry: nothing was dealt, and `message` says so.
    bool bonusChanged = false;
    std::string message;
    /// The server refused the blow, and its dialog has said why: nothing was dealt.
    bool refused = false;
};

/// A row of the poll table: from `low` to `high` percent of health left, poll every `seconds`.
struct PollRow {
    double low = 0;
    double high = 0;
    int seconds = 0;
};

/// One enemy of an event's table, as its panels show it.
struct EnemyInfo {
    std::string npcName;
    /// The full health; 0 for a chest.
    Amount maxBlood = 0;
    /// The score and points that a kill earns, shown on the kill plate.
    Amount struckScore = 0;
};

/// The fight of an event against an enemy whose health all players share.
class FightModel {
public:
    virtual ~FightModel() = default;

    virtual const FightState& fightState() const = 0;
    virtual battle::SortieList& sorties() = 0;
    virtual EnemyInfo enemyInfo(int npcID) const = 0;
    virtual const std::vector<PollRow>& pollTable() const = 0;
    /// The player's own key, with the server across servers.
    virtual PlayerKey self() const = 0;

    /// A servant's power without the signs, as the event counts it.
    virtual Amount fightValue(int servantID) const = 0;
    /// 0 strongest first, 1 weakest first; kept for the visit.
    virtual int upDown() const = 0;
    virtual void setUpDown(int direction) = 0;
    /// The signs in force and the percent of one.
    virtual int signs() const = 0;
    virtual int signPercent() const = 0;

    /// Joins the fight, and polls it: fills `fightState`.
    virtual void reqJoinFight(const Encounter& at, Callback<> onDone) = 0;
    /// A blow by the servant; `fightPower` is its power without the signs.
    virtual void reqStartFight(const Encounter& at, int servantID, Amount fightPower,
                               Callback<const BlowResult&> onDone) = 0;
    /// Frees a servant used once with the restore item; the model takes the item and records the restore.
    virtual void reqRestoreServant(int servantID, Callback<> onDone) = 0;
    /// Loads the shop's state and opens it; `onClosed` once it has gone.
    virtual void openShop(Callback<> onClosed) = 0;
};

/// What an opening of a chest turned out to be.
struct ChestOpening {
    /// The first opener was this player: the key is spent and `awards` are in the player record.
    bool isMine = false;
    Awards awards;
    /// Who opened it first, as the popup shows it.
    std::string openerLabel;
};

/// The chests of an event: the first opener wins them.
class ChestModel {
public:
    virtual ~ChestModel() = default;

    /// Spends one `keyID` when the opening is the player's.
    virtual void reqOpenCowry(const Encounter& at, int keyID, Callback<const ChestOpening&> onDone) = 0;
    /// Whether this visit asked to open it, whoever won it.
    virtual bool isOpenBox(const Encounter& at) const = 0;
};

/// The chances of an event's digs or searches, and their purchase.
class ChanceModel {
public:
    virtual ~ChanceModel() = default;

    virtual int chancesLeft() const = 0;
    /// On the client, when the span has passed; the next answer brings the server's count.
    virtual void addReturnedChance() = 0;
    virtual int boughtToday() const = 0;
    virtual Amount basePrice() const = 0;
    /// The clock of the last dig or purchase, from which a chance comes back.
    virtual Seconds chanceClock() const = 0;
    virtual int spanMinutes() const = 0;
    virtual void reqBuyChance(Callback<> onBought) = 0;
};

} // namespace eventPanels
