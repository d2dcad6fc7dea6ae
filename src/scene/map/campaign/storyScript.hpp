// The campaign's stories, as content/tables/passStory.json holds them.
#pragma once

#include "gamelib/story/storyPlayer.hpp"
#include "util/value.hpp"

namespace campaign {

struct ScriptLine {
    enum class Kind {
        speech,
        /// Opens the chapter's game, whose choice picks one of `answers`.
        question,
        /// Stands for the one of `answers` that was chosen earlier.
        answer,
        /// Ends a branch with what came of the choice.
        result,
    };

    Kind kind = Kind::speech;
    story::Line line;
    std::vector<std::vector<ScriptLine>> answers;
};
using Plot = std::vector<ScriptLine>;

struct SceneScript {
    int imageID = 0;
    std::string sound;
    Plot plot;
};

bool hasStory(int mapID);
SceneScript sceneScript(int mapID, int strongholdID);
/// A stronghold may have a script in either story line or in both; `prefersNewLine` decides between two.
std::vector<story::Line> plainScript(int mapID, int strongholdID, bool prefersNewLine);

/// What the figures of a game say: "arrest", "plea", "order", "beating" or "bull".
std::vector<std::string> gameLines(std::string_view part);

} // namespace campaign
