// Lines of a story over a backdrop: the speaker's figure and name, a text panel, and a tap to go on.
//
//     story::play({.backdrop = story::scenePath(6)},
//                 {{.name = "Советник", .text = "Пора за дела!", .figure = story::picture(path)},
//                  story::playerSays("Иду.")},
//                 whileShown([this] { openFight(); }));
#pragma once

#include "engine/display/image.hpp"
#include "engine/text/text.hpp"
#include "gamelib/navigation/popup.hpp"

#include <deque>
#include <optional>

namespace story {

enum class Side { left, right };

struct Figure {
    /// Lines in a row with one key share a figure, which then stays where it is.
    std::string key;
    /// Draws into an empty group, at any size; the player fits it and stands it behind the panel. Empty for nobody.
    Callback<Handle<Group>> build;
    Side side = Side::right;
    float scale = 1;
    /// Where its feet stand, in place of its side's usual spot.
    std::optional<Point> pos;
};
Figure picture(std::string path, Side side = Side::right);
/// These two in the outfit that they wear.
Figure servant(int servantID, Side side = Side::right);
Figure wife(int wifeID, Side side = Side::right);
/// The player, on the left: as dressed, or in a costume such as `figures::armourCostume`.
Figure self(int costume = 0);

struct Line {
    /// Empty for narration.
    std::string name;
    std::string text;
    Figure figure;
    /// A name for `playDub`.
    std::string voice;
    /// Replaces the backdrop from this line on.
    std::string backdrop;
    /// A name plate that grows beside the figure and fades: for a first appearance.
    std::string namePlate;
    /// In place of the plate's usual spot.
    std::optional<Point> posName;
    Callback<> onShown;
};
/// Under the name "Я".
Line playerSays(std::string text);

/// From 1 to 11: street, study, throne hall, garden, dungeon, courtyard, boudoir, camp, river, night, wilds.
std::string scenePath(int sceneID);

enum class Reveal {
    atOnce,
    /// Taps count once it is in.
    fade,
    /// A tap completes the text; the next one goes on.
    typewriter,
};

struct Options {
    /// It must stand at the stage's origin; the popup layer by default, where the screen's end takes it away.
    Handle<Group> parent;
    /// Empty shows the screen through the mask.
    std::string backdrop;
    float dim = 0.6f;
    Reveal reveal = Reveal::fade;
    /// With it, Back removes the story and runs this. Without, Back is held.
    Callback<> onCancel;
};

/// Named "story". Use it directly for a story in several runs of lines, with a choice or a celebration between them.
class Player : public Popup {
public:
    explicit Player(const Options& options);

    /// `onDone` runs at the tap after the last line, or at once without lines. The player stays, and may play again.
    void play(std::vector<Line> lines, Callback<> onDone);
    void setBackdrop(std::string_view path);
    /// Fades in, and stays until the next backdrop.
    void layOverBackdrop(std::string_view path);
    /// Leaves only the backdrop, until the next line.
    void clear();
    void dismiss() override;

private:
    void showNext();
    void showFigure(const Figure& figure);
    void showNamePlate(const Line& line);
    void showText(const Line& line);
    void typeNext();
    void finishReveal();
    void onTapped();

    Reveal reveal;
    std::deque<Line> pending;
    Callback<> onDone;
    Callback<> onCancel;
    bool awaitsTap = false;
    Timer revealing;
    std::string fullText;
    std::string figureKey;

    Handle<Group> scenery;
    Handle<Group> cast;
    Handle<Group> textPanel;
    Handle<Group> nameTag;
    Handle<Text> speech;
    Handle<Text> prompt;
};
Handle<Player> createPlayer(const Options& options);

/// Plays the lines, removes the player and then runs `onComplete`.
Handle<Player> play(const Options& options, std::vector<Line> lines, Callback<> onComplete = {});

} // namespace story
