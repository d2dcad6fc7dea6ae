// The two advisers on the field of a played replay: their walk-in, bags, clashes, streaks and exits, as the pace asks.
#pragma once

#include "engine/display/group.hpp"
#include "engine/text/text.hpp"
#include "rules/allianceBattlePace.hpp"

#include <functional>
#include <optional>

namespace allianceBattle {

class FigureStage final : public FighterStage {
public:
    /// `field` holds the figures; `root` takes the bubbles and the jolt of each clash. `pace` is set before it starts.
    FigureStage(Handle<Group> field, Handle<Group> root, const BattleTables& tables);

    /// Readies the first pair's figures.
    void setPace(const BattlePace& running);

    void enter(Side side, Done done) override;
    void showBag(Side side, BagShow show, Done done) override;
    void clash(Side side, Hp hpLeft, Done done) override;
    void comboBurst(Side side, Done done) override;
    void stay(Side side) override;
    void exit(Side side, bool walksOff, Done done) override;

    /// Fades both figures out; `done` runs when the left one has gone.
    void fadeOut(Done done);
    Handle<Group> groupOf(Side side) const { return sides[indexOf(side)].group; }

private:
    /// What a fighter's figure is built from.
    struct Entrant {
        int servantID = 0;
        int skinID = 0;
        std::string nickName;
        Hp baseHealth = 0;
        Hp fullHealth = 0;

        bool operator==(const Entrant&) const = default;

        /// Of a fighter's state or of his snapshot in the stream.
        static Entrant of(const auto& fighter)
        {
            return {fighter.servantID, fighter.skinID, fighter.nickName, fighter.baseHealth, fighter.fullHealth};
        }
    };
    struct Figure {
        Handle<Group> group;
        Handle<Group> gRole;
        Handle<DisplayObject> imgRole;
        Handle<DisplayObject> gProgress;
        Handle<DisplayObject> trail;
        Handle<Text> txtProgressValue;
        /// Beside the HP number: the last bag's percentage.
        Handle<Group> gAttach;
        Handle<Group> gCombo;
        float baseScale = 0.7f;
        /// What the HP number shows.
        double shown = 0;
        Hp fullHealth = 1;
    };

    const FighterState& state(Side side) const { return pace->fighter(side); }
    Figure& of(Side side) { return sides[indexOf(side)]; }
    float placeX(Side side) const;
    /// Builds the figure's nodes into its group.
    void build(Side side, Figure& figure, const Entrant& entrant);
    /// Takes the figure readied for the fighter who enters, or builds it.
    void takeEntrant(Side side);
    /// Builds, out of sight, the figure of the side's next fighter, so that the frame he enters in only shows it.
    void readyNext(Side side);
    void readyRow(Side side, std::size_t row);
    void showHp(Figure& figure, double value);
    void placeAttach(Figure& figure);
    /// Counts the HP number from what it shows to `value` without changing the shown value.
    void countTo(Side side, double value);
    void animationsBoold(Side side, Hp value, Done done);
    void changeAlliance(Side side, Done done);
    void speak(Side side, Done done);
    void createSpecialEffect(Side side);
    void refreshCombo(Side side, int count);
    void showPlanBlood(Side side, int kind);

    Handle<Group> root;
    const BattleTables& tables;
    const BattlePace* pace = nullptr;
    std::array<Figure, 2> sides;
    /// Each side's next figure, in a hidden group, and whom it shows.
    std::array<Figure, 2> readied;
    std::array<std::optional<Entrant>, 2> readiedFor;
    /// The row of the stream in which each side's present fighter entered.
    std::array<std::size_t, 2> entrantRow{};
};

/// A text laid out ahead under the group it is given, so that its glyphs are on the card before a frame shows it.
using TextMaker = std::function<void(Handle<Group>)>;

/// A text laid out ahead under the group it is given, so that its glyphs are on the card before a frame shows it.
using TextMaker = std::function<void(Handle<Group>)>;

/// Builds under `holder` the small pictures that a played replay of `stream` shows, the bag icons, the bubble, the
/// streak and its digits, and gives the texts that the fighters walk in with and say: their names and HP numbers, the
/// taunts and the bags' names. The advisers' pictures and the sheets, each too large for the atlas, are decoded as
/// each figure is readied and each fighter enters.
std::vector<TextMaker> prepareFigures(Handle<Group> holder, const std::vector<DuelRecord>& stream,
                                      const BattleTables& tables);

} // namespace allianceBattle
