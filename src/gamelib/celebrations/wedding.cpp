/*
 * Celebrates a wife who joins: her figure before the glory, her facts on a plate, a name plate, a
 * share view and, a little later, a bubble with her greeting. The wife's row is read first and
 * supplies the facts. Pieces are added from back to front, so moving a call changes what covers
 * what. When the popup closes, the caller goes on before the gate for the laundry is checked,
 * which lets several weddings follow one another.
 */
#include "gamelib/celebrations/celebrations.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/share/shareView.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/wifeRow.hpp"
#include "ui/animations.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace gUI {
namespace {

using namespace celebration;

constexpr Point gloryAt{stageCenter.x, 510};
constexpr Point figureAt{stageCenter.x, 580};
constexpr Rect factsPanel{30, 950, 720, 1170};
// Sixty below the bottom edge of the facts' panel, so it has to move along with `factsPanel`.
constexpr float shareY = 1230;
constexpr Millis fadeTime = 1000;

// Charm comes from the player's record when she is already in it, since it may differ from the
// starting value in the table; otherwise the table's value is shown.
void addFacts(Handle<Group> parent, const WifeRow& wife)
{
    const auto owned = userModel().wives.find(wife.wifeID);
    const Amount charm = owned != userModel().wives.end() ? owned->second.charm : wife.charm;

    const auto plate = createPlate({.parent = parent,
                                    .kind = PlateKind::panel,
                                    .width = factsPanel.width(),
                                    .height = factsPanel.height(),
                                    .x = factsPanel.center().x,
                                    .y = factsPanel.center().y});
    // The texts are children of the plate, so their positions are taken from its inner room and
    // not from the stage.
    const Rect room = plate->inner(48);
    createValueLine({.parent = plate,
                     .text = "Статус: ",
                     .value = wife.sIdentity,
                     .size = 24,
                     .valueColor = gColor::pink1,
                     .width = 390,
                     .x = room.left,
                     .y = room.top + 14});
    createValueLine({.parent = plate,
                     .text = "Обаяние: ",
                     .value = numlib::grouped(charm),
                     .size = 24,
                     .x = room.right,
                     .y = room.top + 14,
                     .anchor = anchor::right});
    createHeading({.parent = plate, .width = room.width(), .y = room.top + 42});
    // The height is limited to 92, so that a long biography is fitted to the plate instead of
    // running over its edge.
    ui::newMultiText({.parent = plate,
                      .texts = {{"Биография:\n", gColor::muted}, {wife.info}},
                      .fitHeight = 92,
                      .width = room.width(),
                      .x = room.left,
                      .y = room.top + 56,
                      .anchor = anchor::topLeft});
}

} // namespace

// `wifeID` must have a row in the wife table, but she need not be in the player's record.
Handle<Popup> marryAnimations(int wifeID, Callback<> onDone)
{
    const WifeRow wife = serverData().tables().row<WifeRow>(wifeID);
    // Taps count after 100 ms, long before the 1000 ms fade ends, so a player can skip a wedding
    // while it is still appearing.
    const auto popup =
        openPopup<Celebration>(Options{.name = "wedding", .fadeTime = fadeTime, .tapDelay = 100}, theme::pink);
    // What comes next opens first, so that the notice of the laundry waits for it too.
    popup->onClosed = [onDone = std::move(onDone)] {
        tryCall(onDone);
        gHint().checkTrigger2({Gate::laundry});
    };

    const auto panel = popup->panel;
    addGlory(panel, theme::pink, gloryAt);
    // Anchored by its top edge, so the drapes hang from the top of the stage whatever the height
    // of the picture.
    newImage(panel, "assets/image/celebration/drapes.png", stageCenter.x, 0)->setAnchor(anchor::top);
    const auto figure = figures::wife::createFullBody(panel, figures::wife::Look::own(wifeID));
    figure->setPosition(figureAt);
    figure->setScale(0.8f);
    // Added after the figure and before the facts, so the clouds lie over her and under the plate,
    // 40 above its top edge.
    addClouds(panel, theme::pink, factsPanel.top - 40);
    addParticles(panel, "5", stageCenter);
    addFacts(panel, wife);
    figures::wife::createNameImg(addNamePlate(panel, {stageCenter.x, factsPanel.top}), wifeID);
    createShareView({.parent = panel, .shareID = ShareID::wedding, .x = stageCenter.x, .y = shareY});

    // Waits as long as the fade takes, so that the bubble pops up on a scene that is fully
    // visible.
    panel->after(fadeTime, [panel] {
        animations::popIn(createBubble({.parent = panel,
                                        .text = "Ваша милость, жду ваших приказов!",
                                        .tail = Tail::left,
                                        .width = 200,
                                        .x = 464,
                                        .y = 400}),
                          {.noMask = true});
    });
    return popup;
}

} // namespace gUI
