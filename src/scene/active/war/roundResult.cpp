/*
 * Draws a full-screen popup that tells how a round ended without a replay, and why. The outcome
 * comes from the options, the reason from which side of the last fetched line-ups is empty, and
 * the two together choose the pictures, the headline and the win added. The battle music starts on
 * opening and the war's own music returns on closing.
 */
#include "scene/active/war/roundResult.hpp"

#include "engine/display/image.hpp"
#include "gamelib/allianceBattle/battleWording.hpp"
#include "scene/active/war/pageClose.hpp"
#include "scene/active/war/warLooks.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"

namespace war {
namespace {

/// Why a round was decided without a fight.
enum class Bye { none = 0, noOpponent = 1, opponentEmpty = 2, ownEmpty = 3 };

constexpr Point plateAt{375, 640};
constexpr Color winColor = Color::rgb(0x2dbf00), lossColor = Color::rgb(0xdf320a);

} // namespace

void createRoundResult(Handle<Group> parent, const WarViewModel& model, RoundResultOptions options)
{
    gMusic().rePlayBGM("raidFight");
    auto popup = newGroup(parent);
    popup->setName("roundResult");
    ui::newMaskLayer(popup, 1);
    newImage(popup, artPath("bg", ".jpg"), stageCenter.x, stageCenter.y);
    newImage(popup, artPath("titleBar"), stageCenter.x, 64);
    newImage(popup, artPath("title"), stageCenter.x, 64);
    // A round without an opponent counts as won whatever `result` holds, and `result` keeps its
    // default of -1 if the caller leaves it out.
    const bool isVictory = options.isBye || options.result == 1;
    const allianceBattle::LineUp& sides = model.fightList();
    Bye bye = options.isBye ? Bye::noOpponent : Bye::none;
    // An empty side explains the outcome only when it fits it: the own side for a round not won,
    // the other side for a won one. With result 1 and an empty sides[0] the reason stays `none`,
    // and the plain victory headline is used.
    if (!options.isBye && options.result != 1 && sides[0].members.empty())
        bye = Bye::ownEmpty;
    else if (!options.isBye && options.result == 1 && sides[1].members.empty())
        bye = Bye::opponentEmpty;
    newImage(popup, isVictory ? "assets/image/image9/image136.png" : "assets/image/image9/image134.png", plateAt.x,
             plateAt.y);
    // The plate stands in its frame, the title on the plate's upper edge.
    newImage(popup, isVictory ? "assets/image/other/ironplate.png" : "assets/image/other/defeated2.png", plateAt.x,
             plateAt.y);
    newImage(popup, isVictory ? "assets/image/tip/tip151.png" : "assets/image/tip/tip24.png", plateAt.x,
             plateAt.y - 150);
    // Result 1 against an empty sides[1] gives opponentEmpty and "+1"; result -1 with an empty
    // sides[0] gives ownEmpty and "+0".
    const bool gains = bye == Bye::noOpponent || bye == Bye::opponentEmpty || (bye == Bye::none && isVictory);
    std::vector<TextRun> headline;
    switch (bye) {
    case Bye::noOpponent: headline = {{"На этом этапе нет соперника"}}; break;
    case Bye::opponentEmpty: headline = {{"Соперник не отправил советников: этап выигран"}}; break;
    case Bye::ownEmpty: headline = {{"Наш союз не отправил советников: этап проигран"}}; break;
    case Bye::none:
        headline = isVictory ? std::vector<TextRun>{{std::string(allianceBattle::warWording.replay.victory)},
                                                    {sides[1].name, gColor::orange}}
                             : std::vector<TextRun>{{"Битва проиграна. Не сдавайтесь!"}};
        break;
    }
    ui::newMultiText({.parent = popup,
                      .name = "headline",
                      .texts = std::move(headline),
                      .size = 22,
                      .width = 560,
                      .x = plateAt.x,
                      .y = plateAt.y - 20});
    ui::newMultiText({.parent = popup,
                      .name = "increment",
                      .texts = {{"Побед союза: "}, {gains ? "+1" : "+0", gains ? winColor : lossColor}},
                      .size = 22,
                      .x = plateAt.x,
                      .y = plateAt.y + 50});
    // Undoes the music change made at the top.
    addCloseButton(popup, [] { gMusic().rePlayBGM("raid"); });
}

} // namespace war
