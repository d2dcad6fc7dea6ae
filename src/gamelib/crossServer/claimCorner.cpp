/*
 * Shows a note and a claim button and changes them with the clock. The constructor builds both and
 * starts a check that runs each second. That check picks the phase from the schedule, rewrites the
 * note and calls open() once when the claim window begins. From then on the claim state decides
 * what is shown, and a finished claim changes that state.
 */
#include "gamelib/crossServer/claimCorner.hpp"

#include "engine/display/image.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "model/timelib.hpp"
#include "ui/text.hpp"

namespace multiUI {

using crossServer::RankState;

ClaimCorner::ClaimCorner(ClaimCornerOptions given) : options(std::move(given))
{
    note = ui::newText({.parent = this,
                        .name = "note",
                        .text = options.texts.waiting,
                        .size = 20,
                        .color = gColor::muted,
                        .width = buttonWidth + 30,
                        .y = -68});
    button = gUI::createCommonButton({.parent = this,
                                      .name = "claim",
                                      .text = "Получить награду",
                                      .btnType = gUI::Btn::gold,
                                      .isAvailable = false,
                                      .width = buttonWidth});
    note->setVisible(!options.isObserver);
    button->setVisible(!options.isObserver);
    update();
    gFunc::everySecond(this, [this] { update(); });
}

void ClaimCorner::update()
{
    const Seconds now = timelib::getCurTime();
    const Seconds wait = options.opensAt.value_or(crossServer::claimOpensAt(options.schedule)) - now;
    const ClaimTexts& texts = options.texts;
    const bool isClaimable = options.state == RankState::claimable;
    // Checked first, because by then the wait is normally over as well and the next branch would
    // open the claim.
    if (now >= options.schedule.shownUntil) {
        button->setAvailable(false);
        gUI::setRedDot(button, false);
        if (!texts.expired.empty() && !options.isObserver && options.state != RankState::claimed) {
            // open() may have hidden the note when there was no claim countdown to show.
            note->setVisible(true);
            note->setText(texts.expired);
        }
    } else if (wait <= 0) {
        // open() adds the stamp and sets the button's handler, so it has to run once and not each
        // second.
        if (!std::exchange(isOpen, true))
            open();
        if (isClaimable && !texts.claimLeft.empty())
            note->setText(texts.claimLeft + timelib::format(options.schedule.shownUntil - now));
    } else if (now >= options.schedule.aEnd) {
        // With the event ending at 900 and the claim opening at 1000, a check at 940 shows 60
        // seconds left. Before 900 no branch applies and the note keeps its text.
        note->setText(texts.refusesEarly && options.state == RankState::unavailable
                          ? texts.unavailable
                          : texts.settling + timelib::format(wait));
    }
}

void ClaimCorner::open()
{
    if (options.state == RankState::unavailable)
        return note->setText(options.texts.unavailable);
    note->setVisible(options.state == RankState::claimable && !options.texts.claimLeft.empty());
    if (options.state == RankState::claimed) {
        button->setVisible(false);
        newImage(this, gUI::mark::claimed)->setName("claimed");
        return;
    }
    button->setAvailable(true);
    gUI::setRedDot(button, true);
    button->onRelease = [this] {
        gUI::claim({.button = button,
                    .stampScale = 1,
                    .fliesUp = false,
                    .request = options.request,
                    .onDone = [this](const Awards&) {
                        // The check that runs each second reads this state: once claimed, it
                        // writes neither the countdown nor, at the end, the expired text.
                        options.state = RankState::claimed;
                        note->setVisible(false);
                        options.onClaimed();
                    }});
    };
}

} // namespace multiUI
