/*
 * Builds the cards that fill the rows of the hall's lists, one kind for the player's wives and one
 * for strangers. Both start from the same scene, head and frame, then add their own words. A
 * wife's card reads her record as well as her table row, while a stranger's has only the table to
 * go by. Neither is made tappable here; that is left to the list.
 */
#include "scene/home/wives/wifeCards.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "rules/tables/rows/wifeRow.hpp"
#include "scene/home/wives/decor.hpp"
#include "scene/home/wives/wifeViewModel.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace wives {
namespace {

// Wives share the pictures numbered 0 to 7: wife 38 gets 38 % 8 = 6, so card/6.png.
constexpr int sceneCount = 8;
constexpr Point headAt{-190, 1};
constexpr float headScale = 0.95f;
constexpr float textX = 160;
constexpr float textWidth = 330;

/// Her scene, her head and the frame.
Handle<Group> createCard(Handle<Group> parent, int wifeID, Color headTint)
{
    const auto card = newGroup(parent);
    card->setName(fmt::format("wife{}", wifeID));
    newImage(card, artPath(fmt::format("card/{}.png", wifeID % sceneCount)));
    const auto head = figures::wife::createFullHead(card, figures::wife::Look::own(wifeID));
    head->setPosition(headAt);
    head->setScale(headScale);
    head->setTint(headTint);
    newImage(card, artPath("card/frame.png"));
    return card;
}

} // namespace

// Throws BadAnswer through wifeOf if the player does not have her.
Handle<Group> createWifeCard(Handle<Group> parent, int wifeID)
{
    const auto card = createCard(parent, wifeID, gColor::white);
    newImage(card, artPath("namePlate.png"), textX, -62);
    const auto name = figures::wife::createNameImg(card, wifeID);
    name->setPosition(textX, -62);
    ui::newStrokeText({.parent = card,
                       .text = serverData().table<WifeRow>().at(wifeID).sIdentity,
                       .color = gColor::color3,
                       .fitWidth = textWidth,
                       .x = textX,
                       .y = -6});
    createAffection(card, wifeOf(wifeID), 300, {textX, 72}, true);
    if (isInLaundry(wifeID)) {
        // Greys what the card holds so far. The laundry picture is added after the loop, so it
        // keeps its colours.
        for (const auto& part : card->childHandles())
            gUI::fillGrey(part);
        newImage(card, artPath("laundry.png"), headAt.x, 70)->setName("laundry");
    }
    return card;
}

Handle<Group> createStrangerCard(Handle<Group> parent, int wifeID)
{
    // The player has no record of her and wifeOf would throw, so the words come from the table.
    const auto rows = serverData().table<WifeRow>();
    const WifeRow& row = rows.at(wifeID);
    // The tint dims the head alone; the scene and the frame stay as they are.
    const auto card = createCard(parent, wifeID, {0.5f, 0.5f, 0.5f});
    const auto addWords = [&](std::vector<TextRun> runs) {
        return ui::newStrokeText({.parent = card, .texts = std::move(runs), .fitHeight = 140, .width = textWidth});
    };
    layout::column({addWords({{row.name + ": ", gColor::pink1, true}, {row.info}}),
                    gUI::createHeading({.parent = card, .width = textWidth}),
                    addWords({{"Как встретить: ", gColor::yellow},
                              {.text = row.unLock, .color = gColor::yellow, .keepTogether = true}})},
                   {.gap = 12, .x = textX});
    return card;
}

} // namespace wives
