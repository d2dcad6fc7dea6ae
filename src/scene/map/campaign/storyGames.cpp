/*
 * Each chapter's game is a function that fills a GameBoard with pictures and tap handlers and then
 * returns. The result comes later, when a handler calls the board's `choose` with 1 or 2. Because
 * the handlers outlive the function that made them, they hold the board and its objects by value.
 * The table at the end ties a chapter to its picture and its function. One game has further
 * scenes, which clear the same board and build on it again.
 */
#include "scene/map/campaign/storyGames.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/userModel.hpp"
#include "scene/map/campaign/campaignArt.hpp"
#include "scene/map/campaign/gameBoard.hpp"
#include "scene/map/campaign/storyScript.hpp"
#include "ui/animations.hpp"
#include "ui/maskLayer.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/russian.hpp"

namespace campaign {
namespace {

using Board = Handle<GameBoard>;

// Story characters.
constexpr int suspectID = 2, bullyID = 16, farmerID = 20;
// The same numbers as in the table of games below: the order is spoken before the picture of the
// treat game, and the beating has the picture of the arrest game.
constexpr int hallPicture = 11, yardPicture = 10;
/// One pulse of the glows around the treat and the tablet, and around the two men of the quarrel.
constexpr Millis choiceGlowPass = 3000, figureGlowPass = 2500;

/// Counts the taps on an area, up to `needed`.
void countTaps(Board board, std::string name, Rect area, int needed, Callback<int /*count*/, bool /*isLast*/> onTap)
{
    // With `needed` at 3 the handler gets (1, false), (2, false) and (3, true). The sensor is
    // removed at the last tap, so `isLast` comes once. A `needed` of 0 or less still takes one
    // tap, which is then the last.
    const auto sensor = newTouchArea(board, area);
    // The count lives behind a shared pointer because the handler is not mutable and could not
    // change an int that it held by value.
    gFunc::setTap(sensor,
                  [=, count = std::make_shared<int>(0)] {
                      const bool isLast = ++*count >= needed;
                      if (isLast)
                          sensor.remove();
                      onTap(*count, isLast);
                  },
                  {.name = std::move(name), .pressedScale = 1});
}

// The player's own fightGameTime[0] says how many taps open the grave. Choice 1 waits for
// openingTime after the last of them, so that the opening animation is seen first.
void graveGame(Board board)
{
    constexpr Point at{375, 880};
    constexpr Millis openingTime = 1500;
    board->instruct("Нажмите несколько раз, чтобы вскрыть могилу");
    const auto grave =
        gUI::newSkeletonRole({.parent = board, .skeletonName = "grave", .x = at.x, .y = at.y, .scale = 1.3f});
    const auto arrow = newImage(board, gUI::mark::arrow, at.x, at.y - 270);
    arrow->setRotation(90);
    arrow->setScale(1.6f);
    animations::upDownAction(arrow);
    const auto leave = board->addDeclineButton("Оставить");

    // The first tap already takes the decline button away: whoever has begun must go on to the
    // end.
    countTaps(board, "grave", Rect::around(at, {520, 420}), userModel().fightGameTime[0], [=](int, bool isLast) {
        leave.remove();
        if (!isLast) {
            // Each tap but the last knocks the grave 8 down and lets it spring back. Both
            // positions are counted from at.y and not from where the grave is now, so quick taps
            // do not make it sink.
            grave->setY(at.y + 8);
            grave->tween({.y = at.y, .time = 120});
            return;
        }
        arrow.remove();
        grave->setAnimationByName(0, "idle1", false);
        board->after(openingTime, [=] { board->choose(1); });
    });
}

void arrestGame(Board board)
{
    board->instruct("Нажмите на Лю Саня, чтобы арестовать его");
    board->addGlow({430, 800});
    board->addObject("suspect", characterFigure(suspectID), {430, 780}, 1, [=] { board->choose(1); });
    board->addSpeech({320, 540}, gUI::Tail::right, gameLines("arrest"));
    board->addDeclineButton("Повременить");
}

// Second and last step after the order. It ends with choice 2 at the last stroke, without a pause.
void beatingScene(Board board)
{
    constexpr Point at{375, 850};
    const int strokes = userModel().fightGameTime[1];
    // Everything of the earlier scene goes before the new backdrop comes in, and the backdrop
    // comes before the figures so that it lies behind them.
    board->removeChildren();
    newImage(board, storyPicture(yardPicture), stageCenter.x, stageCenter.y);
    board->instruct("Нажмите несколько раз, чтобы ударить преступника " + russian::counted(strokes, russian::repeats));
    const auto prisoner = gUI::newSkeletonRole({.parent = board, .skeletonName = "prisoner", .x = at.x, .y = at.y});
    const auto planks = newGroup(board, stageCenter.x, stageCenter.y);
    const auto bubble = board->addBubble({at.x, at.y - 270}, gUI::Tail::bottom);

    countTaps(board, "prisoner", Rect::around(at, {400, 580}), strokes,
              [=, lines = gameLines("beating")](int count, bool isLast) {
                  GameBoard::say(bubble, lines.at(std::min<std::size_t>(count, lines.size()) - 1));
                  prisoner->setAnimationByName(0, "hit", false);
                  // The planks have a group of their own, so that clearing it drops the last
                  // stroke's plank and nothing else.
                  planks->removeChildren();
                  const auto plank =
                      gUI::createEffectSprite({.parent = planks, .name = "plank1", .time = 600, .noRemove = true});
                  plank->setAlpha(0);
                  plank->tween({.alpha = 1, .time = 300});
                  if (isLast)
                      board->choose(2);
              });
}

// First step after a tap on the board: the player speaks a single line over the hall, and the end
// of that story starts the beating. The choice is still not made here.
void orderScene(Board board)
{
    board->removeChildren();
    const story::Line order = story::playerSays(gameLines("order").at(0));
    story::play({.parent = board, .backdrop = storyPicture(hallPicture), .reveal = story::Reveal::atOnce}, {order},
                [=] { beatingScene(board); });
}

void treatGame(Board board)
{
    newImage(board, characterFigure(suspectID), 450, 600)->setScale(0.9f);
    board->addSpeech({350, 380}, gUI::Tail::right, gameLines("plea"));

    // `name` serves both as the object's name and as its picture's file name. The lambda may
    // capture by reference because it is used only inside this function, while the tap handlers
    // given to it run later and capture by value.
    const auto addChoice = [&](const char* name, const char* glow, float x, const char* label, Callback<> onTap) {
        board->addGlow({x, 1060}, glow, choiceGlowPass);
        board->addObject(name, artPath(name), {x, 1060}, 1, std::move(onTap));
        const auto plate = gUI::createPlate({.parent = board, .width = 340, .height = 96, .x = x, .y = 1240});
        ui::newText({.parent = plate, .text = label, .width = 300});
    };
    addChoice("treat", "lightFood", 195, "Нажмите на угощения, чтобы принять угощение Лю Саня",
              [=] { board->choose(1); });
    // Choice 2 is made only at the end of the way through orderScene and beatingScene.
    addChoice("board", "lightToken", 555, "Нажмите на доску, чтобы ударить 30 раз", [=] { orderScene(board); });
}

void receiptGame(Board board)
{
    constexpr Point at{375, 720};
    board->instruct("Нажмите, чтобы сжечь казённую расписку");
    const auto accept = board->addDeclineButton("Принять");
    board->addGlow(at);
    board->addObject("receipt", artPath("receipt"), at, 1, [=] {
        // The receipt and the button both go before the fire starts, so that neither can be tapped
        // during its two seconds and the burning ends in choice 1.
        board->find("receipt").remove();
        accept.remove();
        gUI::createEffectSprite(
            {.parent = board, .name = "burnTicket", .x = at.x, .y = at.y, .time = 2000, .onComplete = [=] {
                 board->choose(1);
             }});
    });
}

/// The bully and the farmer take turns, and at last speak together.
void addQuarrel(Handle<Group> talk, Handle<gUI::Bubble> bully, Handle<gUI::Bubble> farmer)
{
    // The numbers of the bully's and the farmer's lines; 0 is silence.
    static constexpr std::pair<int, int> steps[] = {{1, 0}, {2, 0}, {0, 3}, {4, 0}, {0, 5}, {0, 6}, {8, 7}};
    // Both bubbles move into `talk`, so that removing that one group clears the conversation.
    talk->insert(bully);
    talk->insert(farmer);
    Millis delay = 0;
    for (const auto& step : steps)
        talk->after(std::exchange(delay, delay + GameBoard::lineTime), [=, lines = gameLines("bull")] {
            GameBoard::say(bully, step.first > 0 ? lines.at(step.first - 1) : "");
            GameBoard::say(farmer, step.second > 0 ? lines.at(step.second - 1) : "");
        });
}

// Three groups lie over one another, glows, cast and talk, so that the handover can drop the first
// and the last and fade the middle one as a whole. They stand at the board's origin, so the points
// mean the same in each.
void bullGame(Board board)
{
    constexpr Point bullyAt{150, 760}, farmerAt{600, 760}, bullAt{375, 1040};
    constexpr float figureScale = 0.68f;
    constexpr Millis fadeTime = 900;
    board->instruct("Нажмите на персонажа, чтобы передать быка другой стороне");
    const auto glows = newGroup(board);
    const auto cast = newGroup(board);
    const auto talk = newGroup(board);

    // The tapped figure gets the bull: choice 1 is the farmer, 2 the bully. The mask comes first,
    // so that a second tap cannot start another handover.
    const auto give = [=](int choice) {
        const auto cover = ui::newMaskLayer(board);
        glows.remove();
        talk.remove();
        // Runs when the cast has faded out, so the loser's removal and the new places are not seen
        // as jumps. The mask gets its handler only here: taps during the fade-out do nothing, and
        // from now on a tap ends the game.
        const auto showOwner = [=] {
            board->instruct(choice == 1 ? "Передать быка крестьянину" : "Передать быка хулигану");
            cast->find(choice == 1 ? "bully" : "farmer").remove();
            cast->find(choice == 1 ? "farmer" : "bully")->setPosition(bullAt + Point{190, -130});
            cast->find("bull")->setPosition(bullAt + Point{-100, -40});
            cast->tween({.alpha = 1, .time = fadeTime});
            cover->onRelease = [=] { board->choose(choice); };
        };
        cast->tween({.alpha = 0, .time = fadeTime, .onComplete = showOwner});
    };
    cast->insert(board->addObject("bully", characterFigure(bullyID), bullyAt, figureScale, [=] { give(2); }));
    cast->insert(board->addObject("farmer", characterFigure(farmerID), farmerAt, figureScale, [=] { give(1); }));
    newImage(cast, artPath("bull"), bullAt.x, bullAt.y)->setName("bull");
    glows->insert(board->addGlow(bullyAt, "lightBully", figureGlowPass));
    glows->insert(board->addGlow(farmerAt, "lightFarmer", figureGlowPass));
    addQuarrel(talk, board->addBubble(bullyAt - Point{40, 250}, gUI::Tail::bottomLeft),
               board->addBubble(farmerAt - Point{-40, 250}, gUI::Tail::bottomRight));
}

struct StoryGame {
    int imageID;
    void (*funGame)(Board);
};
// A game's place is its chapter's number less one: chapter 3 finds treatGame at index 2, with
// picture 11.
constexpr std::array<StoryGame, 5> storyGames{
    {{9, graveGame}, {10, arrestGame}, {11, treatGame}, {12, receiptGame}, {11, bullGame}}};

} // namespace

// `mapID` must be from 1 to 5; for others `at` throws.
std::string storyGamePicture(int mapID)
{
    return storyPicture(storyGames.at(mapID - 1).imageID);
}

Handle<Group> createStoryGame(Handle<Group> parent, int mapID, const std::string& question, Callback<int> choose)
{
    // The board takes over `choose`, and the game's function then reaches it through the board.
    const Board board = parent->add<GameBoard>(question, std::move(choose));
    storyGames.at(mapID - 1).funGame(board);
    return board;
}

} // namespace campaign
