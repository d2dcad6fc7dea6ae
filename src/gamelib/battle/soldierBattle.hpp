// The skirmish of little soldiers that plays out a fight which the server has already decided.
//
//     const auto field = battle::createSoldierBattle({.parent = this, .figures = battle::getRoleFigure(armies), ...});
//     field->showAnimations(isWin, [this] { showResult(); });
#pragma once

#include "engine/display/sprite.hpp"
#include "gamelib/battle/battleFigures.hpp"
#include "util/guard.hpp"

#include <array>
#include <deque>

namespace battle {

/// The player's troops come from the lower left, the enemy's from the upper right.
enum class Side { left, right };

/// How the battles of two screens differ.
struct Style {
    /// Each figure's stride is drawn from between these.
    int leastSpeed = 0, mostSpeed = 0;
    Millis timeLimit = 0;
    /// A figure turns its back by how far below it its target stands, too; otherwise only by how far above.
    bool countsDepthBelow = false;
    /// Touches and Back; otherwise they are shut out only during the end poses.
    bool holdsPlayerThroughout = false;
};
constexpr Style campaignStyle{.leastSpeed = 24, .mostSpeed = 29, .timeLimit = 10'000, .countsDepthBelow = true};
constexpr Style expeditionStyle{.leastSpeed = 14, .mostSpeed = 19, .timeLimit = 30'000, .holdsPlayerThroughout = true};

struct SoldierBattleOptions {
    Handle<Group> parent;
    std::string name = "battle";
    Figures figures;
    Style style = campaignStyle;
    /// The two formations stand in the middle of it, drawn smaller when they would not fit.
    Rect area = stageRect;
    /// At every strike, with the side of the figure struck, also when that one cannot die.
    Callback<Side> onRoleDeadFunc;
    /// Whenever one of the losers falls, with the share of them that has fallen.
    Callback<double> onProgress;
};

class SoldierBattle : public Group {
public:
    explicit SoldierBattle(SoldierBattleOptions options);

    /// Plays the battle, once.
    void showAnimations(bool isWin, Callback<> onComplete);
    /// Ends the fighting at the next tick; the end poses still follow.
    void skip() { isSkipAnimation = true; }
    int standing(Side side) const;

private:
    static constexpr std::size_t laneCount = 8;
    enum class Action { walk, fight, dead, victory };

    struct Fighter {
        Handle<Sprite> sprite;
        bool showsBack = false;
        Action action = Action::fight;
        float speed = 0;
        bool alive = true;
        bool noDead = false;
        Timer stride;

        void pose(Action newAction);
        bool isStriking() const { return action == Action::fight && sprite->isPlaying(); }
    };
    /// Of the living.
    using Lane = std::vector<Fighter*>;
    struct Army {
        std::deque<Fighter> fighters;
        std::array<Lane, laneCount> lanes;
    };

    Army& army(Side side) { return armies[static_cast<std::size_t>(side)]; }
    void formUp(Side side, const std::vector<int>& kinds);
    void tick();
    void advance(Side side);
    void step(Fighter& fighter, Lane& opponents, Side theirSide);
    void strike(Fighter& fighter, Lane& opponents, Lane::iterator target, Side theirSide);
    static void walk(Fighter& fighter, Point way, float distance);
    void sortByDepth();
    void finish();

    SoldierBattleOptions options;
    std::array<Army, 2> armies;
    Side winner = Side::left;
    Side nextToMove = Side::left;
    double startedAt = 0;
    bool isSkipAnimation = false;
    Callback<> onComplete;
    Timer dinStart;
    int dinChannel = 0;
    Guard hold;
};

Handle<SoldierBattle> createSoldierBattle(const SoldierBattleOptions& options);

} // namespace battle
