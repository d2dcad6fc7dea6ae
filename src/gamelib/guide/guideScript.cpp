/*
 * Reads the step table twice in the same order, once for the conditions by which `Guide` picks a
 * step and once for what the step shows, so that a step's id leads to both. When `Guide` shows a
 * step, its dialogue plays first, and then either its spotlight appears or the callback from
 * `Guide` completes it. The table is parsed once, at loading, but the choice between the old and
 * the new storyline is made anew at each dialogue.
 */
#include "gamelib/guide/guideScript.hpp"

#include "data/clientData.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/guide/guideSpotlight.hpp"
#include "gamelib/story/storyPlayer.hpp"
#include "model/userModel.hpp"
#include "ui/gMusic.hpp"

#include <fmt/format.h>

namespace {

constexpr Millis fadeTime = 200;

/// One line of a dialogue.
struct Speech {
    /// Empty for narration.
    std::string roleName;
    /// Without it and without a wife, the player speaks.
    std::string roleImg;
    int wifeID = 0;
    float roleScale = 1;
    /// The figure and name plate of the new storyline.
    std::string newRoleImg;
    bool isLeft = false;
    bool isFirst = false;
    /// In place of the step's story picture.
    int sceneID = 0;
    bool doOther = false;
    std::string text;
    std::string newText;
    std::string sound;

    // Takes a single entry of `plain`, where a spotlight takes them all. Without `newPlain` the
    // line reads the same in both storylines.
    static Speech from(const Value& action)
    {
        const std::string text = action["plain"].at(1).text();
        return {.roleName = action["roleName"].textOr(),
                .roleImg = action["roleImg"].textOr(),
                .wifeID = action["wifeID"].int32Or(0),
                .roleScale = static_cast<float>(action["roleScale"].numberOr(1)),
                .newRoleImg = action["newRoleImg"].textOr(),
                .isLeft = action["isLeft"].flagOr(),
                .isFirst = action["isFirst"].flagOr(),
                .sceneID = action["sceneID"].int32Or(0),
                .doOther = action["doOther"].flagOr(),
                .text = text,
                .newText = action["newPlain"].at(1).textOr(text),
                .sound = action["sound"].textOr()};
    }
};

/// What a step shows: a dialogue, a spotlight, or the one and then the other.
struct Staging {
    int sceneID = 0;
    // The step's `sceneID` unless the table gives another; 0 means no backdrop.
    int newScene = 0;
    std::vector<Speech> dialogue;
    std::optional<GuideSpotlight> spotlight;

    static Staging from(const Value& step)
    {
        const int sceneID = step["sceneID"].int32Or(0);
        Staging staging{.sceneID = sceneID, .newScene = step["newScene"].int32Or(sceneID)};
        for (const Value& action : step["actions"].items()) {
            // The spotlight is kept apart from the speeches, so it follows the whole dialogue
            // wherever it stands among the actions. Of several, the last one counts.
            if (action["guidFunc"].text() == "doAction")
                staging.spotlight = GuideSpotlight::from(action);
            else
                staging.dialogue.push_back(Speech::from(action));
        }
        return staging;
    }
};

GuideStep turnOf(const Value& step)
{
    // Absent and 0 must stay distinct: an `isHadAdultChild` of 0 waits until there are exactly no
    // adult heirs, while an absent one does not wait at all.
    const auto mark = [&](const char* key) {
        return step[key].isPresent() ? std::optional(step[key].int32()) : std::nullopt;
    };
    return {.sp = mark("sp"),
            .officeLV = step["officeLV"].int32Or(0),
            .isHadAdultChild = mark("isHadAdultChild"),
            .mainMission = mark("mainMission")};
}

// The order of the tests decides. A speech without a name gets no figure even if it has a picture,
// a wife goes before any picture, and an empty `roleImg` means the player even where `newRoleImg`
// is set.
story::Figure figureOf(const Speech& speech, bool isNewPlot)
{
    if (speech.roleName.empty())
        return {};
    if (speech.wifeID > 0)
        return story::wife(speech.wifeID);
    if (speech.roleImg.empty())
        return story::self();
    if (!isNewPlot || speech.newRoleImg.empty())
        return story::picture(speech.roleImg);
    return story::picture(fmt::format("assets/image/map/npcbody_new/{}.png", speech.newRoleImg),
                          speech.isLeft ? story::Side::left : story::Side::right);
}

void tell(const Staging& staging, Callback<> onTold)
{
    const bool isNewPlot = userModel().isOpenNewPlot;
    const int usualScene = isNewPlot ? staging.newScene : staging.sceneID;
    if (isNewPlot)
        gMusic().rePlayBGM("feast");

    // It lives in the layer that `Guide` empties, so a request that is given up takes the dialogue
    // away too.
    const auto teller = story::createPlayer({.parent = ui::layers().guide, .dim = 0.5f});
    std::vector<story::Line> lines;
    for (const Speech& speech : staging.dialogue) {
        story::Line line{.name = speech.roleName,
                         .text = isNewPlot ? speech.newText : speech.text,
                         .figure = figureOf(speech, isNewPlot),
                         .voice = speech.sound};
        line.figure.scale = speech.roleScale;
        // In a step with scene 7, a speech with scene 9 gets 9 and one without gets 7. In a step
        // without a scene, no speech gets a backdrop.
        if (usualScene > 0)
            line.backdrop = story::scenePath(speech.sceneID > 0 ? speech.sceneID : usualScene);
        if (isNewPlot && speech.isFirst)
            line.namePlate = fmt::format("assets/image/map/npcname_new/{}.png", speech.newRoleImg);
        if (speech.doOther)
            line.onShown = [teller] { teller->layOverBackdrop("assets/image/bg/bg63.jpg"); };
        lines.push_back(std::move(line));
    }
    teller->setAlpha(DisplayObject::touchOnlyAlpha);
    teller->tween({.alpha = 1, .time = fadeTime});
    // `onTold` is left to `close`, since what it does next, such as adding the spotlight, belongs
    // after the dialogue.
    teller->play(std::move(lines), [teller, onTold = std::move(onTold)] { teller->close(onTold); });
}

void show(const Staging& staging, Callback<> onTold)
{
    // Replaces the callback from `Guide`, so the end of the dialogue does not complete such a
    // step; it stays due until a screen's `checkRun`. The spotlight is copied because the callback
    // may run long after this call.
    if (staging.spotlight)
        onTold = [spotlight = *staging.spotlight] { showGuideSpotlight(spotlight); };
    // A step with neither dialogue nor spotlight completes at once, within this call.
    if (staging.dialogue.empty())
        onTold();
    else
        tell(staging, std::move(onTold));
}

} // namespace

GuideScript loadGuideScript()
{
    const Value& steps = clientData().document("guideSteps");
    // Ids count from 1 and the stagings from 0, so step 1 shows entry 0. `Guide` calls this only
    // with the id of a step it has found.
    return {.steps = steps.map(turnOf), .show = [stagings = steps.map(Staging::from)](int id, Callback<> onTold) {
                show(stagings.at(static_cast<std::size_t>(id - 1)), std::move(onTold));
            }};
}
