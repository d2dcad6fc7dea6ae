/*
 * Draws the shared title art and sets up a title screen around it, resetting game state, music and
 * overlay layers before anything is drawn into the view.
 */
#include "scene/default/entry/titlePage.hpp"

#include "data/runtimeData.hpp"
#include "engine/display/image.hpp"
#include "ui/gMusic.hpp"
#include "ui/layers.hpp"
#include "ui/text.hpp"

namespace entry {

void addTitleArt(Handle<Group> parent)
{
    // One flag picks both pictures, so the backdrop and the title come from the same pair.
    const bool isPlain = runtimeData().other().isDefaultBg;
    newImageRect(parent, isPlain ? "assets/image/bg/bg3_1.jpg" : "assets/image/bg/bg3.jpg", stageSize, stageCenter.x,
                 stageCenter.y);
    newImage(parent, isPlain ? "assets/image/title/title1_1.png" : "assets/image/title/title1.png", stageCenter.x, 250);
}

void openTitlePage(Handle<Group> view)
{
    runtimeData().isInGame = false;
    gMusic().playBGM("login");
    // These layers lie outside `view`, so they have to be emptied separately.
    for (const auto& layer : {ui::layers().guide, ui::layers().hint})
        layer->removeChildren();
    addTitleArt(view);
    ui::newStrokeText(
        {.parent = view, .text = runtimeData().sVersion, .size = 22, .x = 20, .y = 20, .anchor = anchor::topLeft});
}

} // namespace entry
