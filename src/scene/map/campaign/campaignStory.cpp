/*
 * Decides whether the current stronghold has a story to tell, reports it to the server and plays
 * it in one of two forms. `playDueStory` is the way in: once the request succeeds it marks the
 * story as seen, then starts a `StagedStory` or a plain one. A staged story works through the
 * queue `plot`, with `goOn` handling the front line and being called again when that line is done.
 * A question opens the chapter's game, and the choice made there decides which lines join the
 * queue.
 */
#include "scene/map/campaign/campaignStory.hpp"

#include "data/storageData.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "model/userModel.hpp"
#include "scene/map/campaign/campaignArt.hpp"
#include "scene/map/campaign/fightResult.hpp"
#include "scene/map/campaign/storyGames.hpp"
#include "scene/map/campaign/storyScript.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"

namespace campaign {
namespace {

/// By user id: the [chapter, stronghold] of the last story shown.
constexpr StoredKey fightPassID{Shelf::data, "fightPassID"};
// Kept after the game, so that a later line of the `answer` kind can branch by the same choice.
constexpr StoredKey fightChoice{Shelf::data, "fightChoice"};
// With the new plot open, chapters up to 5 are staged, 6 and 7 are told plainly with the new
// lines, and from 8 on the new lines are left out.
constexpr int lastStagedChapter = 5;
constexpr int lastNewLineChapter = 7;
constexpr float storyDim = 0.4f;

// With a record, a story is due when the stage's pair differs from it: after [3, 2], the third
// stronghold of chapter 3 is due. Without one, it is due just at a stronghold's first wave, so a
// player in mid-fight is not interrupted, and not at the very first stage.
bool isStoryDue()
{
    const StageID& stage = userModel().map;
    if (!hasStory(stage.mapID))
        return false;
    const Value& seen = storageData().get(fightPassID)[std::to_string(userModel().userID)];
    if (seen.size() >= 2)
        return seen != Value::list(stage.mapID, stage.strongholdID);
    return stage.wave == 1 && stage != StageID{1, 1, 1};
}

// Replaces the user's earlier pair, so one entry per user is enough. The pair must be built as in
// `isStoryDue`, which compares the two whole.
void markStorySeen()
{
    const StageID& stage = userModel().map;
    storageData()
        .edit(fightPassID)
        .set(std::to_string(userModel().userID), Value::list(stage.mapID, stage.strongholdID));
    storageData().saveStroage();
}

/// A staged story, which may stop at a question and go on by the choice that is made in the chapter's game.
class StagedStory : public story::Player {
public:
    // The script's lines are copied into a queue of its own, because telling takes lines off the
    // front and branches add new ones.
    StagedStory(FightViewModel& model, SceneScript script)
        : Player({.backdrop = storyPicture(script.imageID), .dim = storyDim, .reveal = story::Reveal::typewriter}),
          model(model),
          plot(script.plot.begin(), script.plot.end())
    {
        gMusic().playBGM(script.sound);
    }

    void goOn();

private:
    void takeBranch(int choice);
    void openGame();
    void choose(int choice);

    FightViewModel& model;
    /// What is still to be told.
    std::deque<ScriptLine> plot;
    Handle<Group> game;
    /// Nothing unless the server has been sent the choice during this telling.
    std::optional<Awards> gameAward;
};

// Handles one line per call. Speech is taken off the queue before it is played, as its callback
// comes back here; a question stays at the front until `takeBranch` removes it.
void StagedStory::goOn()
{
    if (plot.empty())
        return close();
    switch (plot.front().kind) {
    case ScriptLine::Kind::speech: {
        story::Line line = std::move(plot.front().line);
        plot.pop_front();
        return play({std::move(line)}, [this] { goOn(); });
    }
    case ScriptLine::Kind::question: return openGame();
    // Goes by the choice stored from the game, or by the first answer if none is stored.
    case ScriptLine::Kind::answer: return takeBranch(storageData().get(fightChoice).int32Or(1));
    case ScriptLine::Kind::result:
        // Without an award from this telling there is no result to show, and the story ends here.
        if (!gameAward)
            return close();
        clear();
        return createGameResult(this, plot.front().line.text, *gameAward, [this] { close(); });
    }
}

// The branch's first line takes the place of the line that forks; its others follow the rest of the plot.
void StagedStory::takeBranch(int choice)
{
    // Moved out first, because `pop_front` destroys the line that holds them.
    const auto answers = std::move(plot.front().answers);
    plot.pop_front();
    // Choices count from 1. One that is out of range or has an empty branch adds nothing, and the
    // story goes on. Otherwise a fork followed by A, B with the branch x, y, z becomes x, A, B, y,
    // z.
    if (choice >= 1 && choice <= std::ssize(answers) && !answers[choice - 1].empty()) {
        const Plot& branch = answers[choice - 1];
        plot.push_front(branch.front());
        plot.insert(plot.end(), branch.begin() + 1, branch.end());
    }
    goOn();
}

// Also serves to start the game over, so it removes the previous one. The question stays in the
// queue, since its text is needed here and its answers in `takeBranch`.
void StagedStory::openGame()
{
    clear();
    game.remove();
    const int chapter = userModel().map.mapID;
    setBackdrop(storyGamePicture(chapter));
    game = createStoryGame(this, chapter, plot.front().line.text, [this](int choice) { choose(choice); });
}

void StagedStory::choose(int choice)
{
    // The choice is saved before the branch is taken, because the lines that follow may already
    // read it.
    const auto follow = [=, this] {
        game.remove();
        storageData().set(fightChoice, choice);
        storageData().saveStroage();
        takeBranch(choice);
    };
    // The game of this chapter is already counted in the progress, so the choice is followed
    // without a request. `gameAward` stays empty, and a result line then closes the story.
    if (userModel().map.mapID <= model.gameProgress)
        return follow();

    // The choice stands until the request has ended. If the game is still there then, it starts over.
    ui::newMaskLayer(game);
    // The success callback holds a copy of the guard, which keeps it pending after this method
    // returns. On success `follow` removes the game, so the restart does not take place.
    const Guard pending(game->whileShown([this] { game->after(0, [this] { openGame(); }); }));
    model.reqPlayGame(choice, whileShown([=, this, pending = pending](const Awards& awards) {
                          // Set before `follow`, which may reach the result line at once.
                          gameAward = awards;
                          follow();
                      }),
                      [](const std::string& message) {
                          // Shared by both buttons' listeners, so confirming and cancelling alike
                          // lead to the login scene.
                          const auto toLogin = [] { gFunc::gotoScene("default.loginView"); };
                          gUI::showTextOption({.text = message,
                                               .showType = gUI::ShowType::okAlone,
                                               .okListener = toLogin,
                                               .cancelListener = toLogin});
                      });
}

void playStory(Handle<Group> screen, FightViewModel& model, const Callback<>& onComplete)
{
    const StageID& stage = userModel().map;
    const auto staged = screen->add<StagedStory>(model, sceneScript(stage.mapID, stage.strongholdID));
    // Set before `goOn`, which closes the story at once if the plot is empty. The music is changed
    // back here because the staged story started its own.
    staged->onClosed = [=] {
        onComplete();
        gMusic().rePlayBGM("card");
    };
    staged->goOn();
}

// Hands the whole script to the player in one call, with no questions or games. The empty
// `onCancel` means that breaking off does not lead to `onComplete`.
void playOldStory(Handle<Group> screen, const Callback<>& onComplete)
{
    const StageID& stage = userModel().map;
    story::play(
        {.parent = screen,
         .backdrop = chapterPicture(shownChapter().imageID),
         .dim = storyDim,
         .reveal = story::Reveal::atOnce,
         .onCancel = [] {}},
        plainScript(stage.mapID, stage.strongholdID, userModel().isOpenNewPlot && stage.mapID <= lastNewLineChapter),
        onComplete);
}

} // namespace

void playDueStory(Handle<Group> screen, FightViewModel& model, Callback<> onComplete)
{
    if (!isStoryDue())
        return onComplete();
    // The story is marked after the server's consent but before it is played, so a refused one
    // stays due and one broken off is not told again. The model is captured by reference and must
    // outlive the request.
    model.reqPassDrama(screen->whileShown([screen, &model, onComplete = std::move(onComplete)] {
        markStorySeen();
        if (userModel().isOpenNewPlot && userModel().map.mapID <= lastStagedChapter)
            playStory(screen, model, onComplete);
        else
            playOldStory(screen, onComplete);
    }));
}

} // namespace campaign
