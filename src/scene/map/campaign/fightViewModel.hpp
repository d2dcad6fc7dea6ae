// The present enemy, the day's sorties and the auto battle, and the requests that move the player through the campaign.
#pragma once

#include "gamelib/battle/sortieList.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "rules/award.hpp"
#include "rules/stage.hpp"
#include "rules/tables/rows/mapRow.hpp"

namespace campaign {

/// How far a fight has moved the player.
enum class Jump { none = 1, wave, stronghold, chapter };
Jump getJumType(const StageID& before, const StageID& after);

/// The chapter that the screen shows: the last one once the campaign is over.
MapRow shownChapter();
/// No chapter is left, or none that the server has opened.
bool isCampaignOver();
bool isPastLastChapter();

struct Enemy {
    int npcID = 0;
    /// Soldiers of the present wave, or the boss's health.
    Amount left = 0;

    static Enemy from(const Value& row);
};

struct AutoFightState {
    Seconds secondsPerFight = 0;
    Seconds endTime = 0;
    /// Until its award has been claimed.
    bool isRunning = false;
    /// The last chapter in which it is locked.
    int lockChapter = 0;

    static AutoFightState from(const Value& row);
};

struct Outcome {
    Jump jump = Jump::none;
    Awards awards;
    /// Of a blow at the boss.
    Amount damage = 0;

    bool isWin() const { return jump != Jump::none; }
};

class FightViewModel : public ViewModel {
public:
    void reqEnter(Callback<> onEntered) override;
    void reqFight(Callback<const Outcome&> onComplete);
    /// `onBonusChanged` runs instead, with the server's message, when the blow did not take place.
    void reqBoss(int servantID, Callback<const Outcome&> onComplete, Callback<const std::string&> onBonusChanged);
    void reqPassDrama(Callback<> onComplete);
    void reqAutoFight(Callback<> onComplete);
    void reqAutoAward(Callback<const Outcome&> onComplete);
    /// `onSentAway` runs instead, with the server's message, when the player must log in again.
    void reqPlayGame(int choice, Callback<const Awards&> onComplete, Callback<const std::string&> onSentAway);

    bool isQuickBattleOpen() const;
    bool isAutoFightOpen() const;
    /// Names the chapter that opens the next of those two; empty when nothing is locked.
    std::string lockLine() const;

    int getCurfightNum() const;
    Amount getCurSoldierNum() const;

    Enemy npc;
    battle::SortieList servants;
    /// Nothing while the server has the auto battle switched off.
    std::optional<AutoFightState> autoFight;
    /// The last chapter whose story game has been played.
    int gameProgress = 0;

private:
    void mappingEnter(const Value& answer);
    /// Takes the awards, the position and the enemy that all three kinds of fight answer with.
    Outcome takeFight(const Value& answer);

    int quickLockChapter = 0;
};

} // namespace campaign
