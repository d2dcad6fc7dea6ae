/*
 * Runs a claim as a chain of callbacks: a touch shield goes up, the request is sent, and its
 * answer swaps the button for a stamp. When the stamp has landed the shield is released, the
 * awards fly up and `onDone` runs. The ready-made button feeds its options into this same chain.
 */
#include "gamelib/awards/claim.hpp"

#include "gamelib/awards/flyUp.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "ui/animations.hpp"
#include "ui/layers.hpp"

namespace gUI {
namespace {

/// The awards rise from no nearer to a side than this, so that their lines stay on the stage.
constexpr float flightMargin = 170;

Handle<Image> addStamp(Handle<Group> parent, Point at, float scale)
{
    const auto stamp = newImage(parent, mark::claimed, at.x, at.y);
    stamp->setName("claimed");
    stamp->setScale(scale);
    return stamp;
}

void flyFrom(Point onStage, const Awards& awards)
{
    // Keeps the start at least `flightMargin` from either side, so a stamp at 50 sends its awards
    // up from 170. The flight has no parent and counts from the middle of the stage, hence the
    // subtraction below.
    const float x = std::clamp(onStage.x, flightMargin, stageSize.width - flightMargin);
    createAwardFullEffectFast({.awards = awards, .x = x - stageCenter.x, .y = onStage.y - stageCenter.y - 40});
}

} // namespace

void claim(Claim flow)
{
    // Taken out first, because `flow` is moved into the callback that is handed to this very
    // request.
    const auto request = std::move(flow.request);
    request([flow = std::move(flow), shield = ui::touchShield("claim")](const Awards& awards) {
        if (!flow.button)
            return shield.release();
        flow.button->setVisible(false);
        // The stamp joins the button's parent, as a child of the hidden button would not be seen.
        const auto stamp = addStamp(flow.button->parent(), flow.button->boundsInParent().center(), flow.stampScale);
        animations::seal(stamp, {.onComplete = [=] {
                             // The flight needs the stamp's place on the stage, so it starts
                             // before `onDone`, which may redraw the list and remove the stamp.
                             // `awards` is captured by copy because this runs after the request's
                             // callback has returned.
                             shield.release();
                             if (flow.fliesUp)
                                 flyFrom(stamp->localToStage(), awards);
                             tryCall(flow.onDone, awards);
                         }});
    });
}

Handle<Group> createClaimButton(const ClaimButtonOptions& options)
{
    const auto slot = newGroup(options.parent, options.x, options.y);
    // Fixed bounds give the slot the same size whether it holds a button or the stamp.
    slot->fixBounds(Rect::around({}, {options.width, options.height}));
    if (options.state == ClaimState::claimed) {
        addStamp(slot, {}, usualStampScale);
        return slot;
    }
    const bool isReady = options.state == ClaimState::ready;
    const auto button =
        createCommonButton({.parent = slot,
                            .name = options.name,
                            .text = isReady || options.unmetText.empty() ? options.text : options.unmetText,
                            .btnType = Btn::gold,
                            .isAvailable = isReady,
                            .width = options.width,
                            .height = options.height});
    button->onRelease = [button, options] {
        // `stampScale` stays at its default, so the stamp that lands matches the one drawn for the
        // claimed state.
        claim({.button = button, .fliesUp = options.fliesUp, .request = options.request, .onDone = options.onDone});
    };
    return slot;
}

} // namespace gUI
