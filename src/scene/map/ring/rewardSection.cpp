/*
 * Runs the reward section: a tab bar fills the page and the strip of buttons below it, and a timer
 * of one second follows the event's schedule. Choosing a tab goes through select(), which builds
 * the page, and refreshButtom(), which builds the strip and brings it up to date. When the
 * settling time has passed, refreshCountdown() leads once to settle(), which unlocks the claims
 * and the red dots. Until then resultsSettled keeps the buttons grey, whatever the model says. A
 * claim goes to the model by tab, and its result opens a popup.
 */
#include "scene/map/ring/rewardSection.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/claim.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/eventKit/eventPhase.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/timelib.hpp"
#include "scene/map/ring/rewardPages.hpp"
#include "scene/map/ring/rewardPopups.hpp"
#include "scene/map/ring/ringView.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace ring {
namespace {

struct TabLook {
    RewardTab tab;
    const char* name;
    const char* text;
};
/// The team's and the result's lines stand this far apart, raised off the foot of the bottom plate's frame and in from
/// its side.
constexpr float lineGap = 28, lineRise = 8, lineInset = 16;
// The order matters: refreshRed() addresses the first two tabs by position. The outfits stand last
// because they can be left out, which must not shift the others.
constexpr TabLook tabLooks[] = {{RewardTab::winners, "tabWinners", "Награда победителя"},
                                {RewardTab::sides, "tabSides", "Победивший отряд"},
                                {RewardTab::outfits, "tabOutfits", "Облики"}};

// Every tab but the winners' gets the side's state; refreshClaimState() returns before it would
// ask for the outfits.
ClaimState stateOf(const RingViewModel& model, RewardTab tab)
{
    return tab == RewardTab::winners ? model.personalClaimState() : model.sideClaimState();
}

} // namespace

RewardSection::RewardSection(RingViewModel& model, RingView& view) : model(model), view(view)
{
    setName("rewards");
    const ActiveTimeDetail& schedule = model.activeTimeConfig;
    // Decided once, with the same limit that refreshCountdown() uses. With aEnd 1000 and
    // computeTime 60, a section built at 1060 still counts as early and one built at 1061 does
    // not.
    isBuiltBeforeSettling = timelib::getCurTime() <= schedule.aEnd + schedule.computeTime;
    // The label and the value share one x: the label ends there and the value begins there, so
    // texts of any length meet without being measured.
    countdownLabel = ui::newText({.parent = this,
                                  .name = "countdownLabel",
                                  .text = std::string(eventKit::endCountdownText),
                                  .size = 22,
                                  .color = gColor::golden,
                                  .x = stageCenter.x - 10,
                                  .y = section::countdownY,
                                  .anchor = anchor::right});
    countdownValue = ui::newText({.parent = this,
                                  .name = "countdown",
                                  .size = 22,
                                  .color = gColor::green,
                                  .x = stageCenter.x - 10,
                                  .y = section::countdownY,
                                  .anchor = anchor::left});
    std::vector<gUI::TabEntry> entries;
    for (const TabLook& look : tabLooks)
        if (look.tab != RewardTab::outfits || !model.getSkinReview().empty()) {
            // Both lists grow together, so an index from the tab bar is also the index in
            // shownTabs, even when the outfits are left out.
            shownTabs.push_back(look.tab);
            entries.push_back({look.name, look.text});
        }
    tabs = gUI::createTabBar({.parent = this,
                              .tabs = entries,
                              .width = section::page.width(),
                              .x = stageCenter.x,
                              .y = section::tabsY,
                              .onSelect = [this](int index) {
                                  refreshRed();
                                  select(shownTabs[static_cast<std::size_t>(index)]);
                              }});
    // Both groups must exist before the bar's first selection, because select() empties and fills
    // them.
    page = newGroup(this);
    strip = newGroup(this);
    tabs->select(0);
    countdown = every(1000, [this] { refreshCountdown(); });
    refreshRed();
}

void RewardSection::select(RewardTab tab)
{
    current = tab;
    page->removeChildren();
    strip->removeChildren();
    // The plate belongs to the view and is found by name. The outfits' list reaches down over its
    // place, so it is hidden for that tab and shown again for the others.
    if (const auto plate = view.find("bottomPlate"))
        plate->setVisible(tab != RewardTab::outfits);
    switch (tab) {
    case RewardTab::winners: createBandsPage(page, model); break;
    case RewardTab::sides: createSidesPage(page, model); break;
    // The outfits have nothing to claim, so the strip stays empty and refreshButtom() is passed
    // over.
    case RewardTab::outfits: createOutfitsPage(page, model); return;
    }
    refreshButtom();
}

void RewardSection::refreshButtom()
{
    strip->removeChildren();
    // The winners' tab has no text lines and the sides' tab no ranking button. Clearing the
    // handles lets the refresh methods tell by a null test what the current strip holds, instead
    // of writing to widgets that were removed.
    teamLine = resultLine = nullptr;
    rankingButton = nullptr;
    claimButton = gUI::createCommonButton({.parent = strip,
                                           .name = "claim",
                                           .text = "Награда",
                                           .btnType = gUI::Btn::gold,
                                           .width = 170,
                                           .height = 56,
                                           .x = section::page.right - 95,
                                           .y = section::stripY,
                                           .onRelease = [this] { claimReward(); }});
    // Starts without a dot; refreshClaimState() sets it once the award proves claimable.
    gUI::setRedDot(claimButton, false);
    if (current == RewardTab::winners) {
        rankingButton =
            gUI::createCommonButton({.parent = strip,
                                     .name = "ranking",
                                     .text = "Рейтинг",
                                     .btnType = gUI::Btn::jade,
                                     .width = 170,
                                     .height = 56,
                                     .x = section::page.left + 95,
                                     .y = section::stripY,
                                     .onRelease = [this] {
                                         // The popup reads model.rank, so it opens at once only if
                                         // the rank is there; otherwise it waits for the answer to
                                         // the request.
                                         if (model.rank)
                                             return createWinnerRankView(model);
                                         model.reqFinalRank(whileShown([this] { createWinnerRankView(model); }));
                                     }});
    } else {
        // The text for a player without a side, which refreshTeamInfo() replaces once ownTeam is
        // set. This line stands at 1186 - 14 - 8 = 1164 and the result at 1192.
        teamLine = ui::newText({.parent = strip,
                                .name = "team",
                                .text = "Ваш отряд: вы не участвуете",
                                .size = 20,
                                .x = section::page.left + lineInset,
                                .y = section::stripY - lineGap / 2 - lineRise,
                                .anchor = anchor::left});
        resultLine = ui::newText({.parent = strip,
                                  .name = "result",
                                  .size = 20,
                                  .x = section::page.left + lineInset,
                                  .y = section::stripY + lineGap / 2 - lineRise,
                                  .anchor = anchor::left});
        refreshTeamInfo();
    }
    // Comes after all widgets of the strip are made, since it sets their state. The countdown
    // follows, as it may itself settle the results and refresh the same widgets.
    refreshClaimState();
    refreshCountdown();
}

void RewardSection::refreshTeamInfo()
{
    // Can be called on any tab: without a team line nothing happens, and with ownTeam 0 the
    // default text stays.
    if (teamLine && model.ownTeam != 0)
        teamLine->setText("Ваш отряд: " + model.nameOf(model.ownTeam));
}

void RewardSection::refreshClaimState()
{
    if (current == RewardTab::outfits || !claimButton)
        return;
    // Passes over a null button, so that the caller need not know whether the current tab has a
    // ranking button.
    const auto setAvailable = [](Handle<ui::Button> button, bool isAvailable) {
        if (!button)
            return;
        button->isEnabled = isAvailable;
        button->setGray(!isAvailable);
    };
    // Both buttons first follow the settling alone; the claim's own state is applied to its button
    // further down.
    setAvailable(claimButton, resultsSettled);
    setAvailable(rankingButton, resultsSettled);
    if (resultLine) {
        if (!resultsSettled)
            resultLine->setText("Итог сражения отряда: событие не завершено");
        else
            resultLine->setText(std::string("Итог сражения отряда: ") +
                                (model.winTeam == 0               ? "событие ещё не завершилось"
                                 : model.ownTeam == 0             ? "вы не участвовали"
                                 : model.ownTeam == model.winTeam ? "ваш отряд победил"
                                                                  : "ваш отряд проиграл"));
    }
    if (!resultsSettled)
        return;
    switch (stateOf(model, current)) {
    case ClaimState::claimed:
        claimButton->setVisible(false);
        // The mark takes the hidden button's place. This can run again on the same strip, for
        // example from settle(), and the search by name keeps a second mark from being laid over
        // the first.
        if (!strip->find("claimed"))
            newImage(strip, gUI::mark::claimed, claimButton->x(), claimButton->y())->setName("claimed");
        break;
    case ClaimState::claimable:
        setAvailable(claimButton, true);
        gUI::setRedDot(claimButton, true);
        break;
    case ClaimState::unavailable: setAvailable(claimButton, false); break;
    // Keeps what was set above: the button stays enabled, without a red dot.
    case ClaimState::none: break;
    }
}

void RewardSection::refreshRed()
{
    if (!resultsSettled)
        return;
    // The indices are positions in the tab bar: 0 is the winners' tab, 1 the sides'.
    tabs->setRedDot(0, model.personalClaimState() == ClaimState::claimable);
    tabs->setRedDot(1, model.sideClaimState() == ClaimState::claimable);
}

void RewardSection::settle()
{
    // Has to be set before the two refreshes, since both hold back while it is false.
    resultsSettled = true;
    refreshClaimState();
    refreshRed();
}

void RewardSection::refreshCountdown()
{
    const Seconds t = timelib::getCurTime();
    const ActiveTimeDetail& s = model.activeTimeConfig;
    // The results are computed for computeTime after the end, so with aEnd 1000 and computeTime 60
    // they are due at 1060.
    const Seconds settledAt = s.aEnd + s.computeTime;
    const auto show = [this](std::string_view label, Seconds left) {
        countdownLabel->setText(std::string(label));
        countdownValue->setText(timelib::format(left));
        countdownValue->setVisible(true);
    };
    if (t >= s.shownUntil) {
        countdownLabel->setText("Награды больше не выдаются");
        countdownValue->setVisible(false);
        countdown.cancel();
        // This branch can be reached again after the timer is cancelled, because refreshButtom()
        // also calls this method on a change of tab. The exchange lets the dialog open only the
        // first time.
        if (!std::exchange(hasShownEnd, true))
            gUI::showTextOption({.text = "Событие завершено", .showType = gUI::ShowType::okAlone, .okListener = [] {
                                     gUI::homeORmap();
                                 }});
        return;
    }
    if (s.aEnd < t && t > settledAt) {
        show("До получения награды осталось: ", s.shownUntil - t);
        if (!resultsSettled) {
            // A page opened before the settling asks once for the results; one opened after it has them.
            resultsSettled = true;
            if (isBuiltBeforeSettling)
                model.reqMain(whileShown([this] { settle(); }));
            else
                settle();
        }
    } else if (s.aEnd < t) {
        // Here t lies after aEnd and no later than settledAt. With the end at 1000 and the results
        // due at 1060, a tick at 1030 shows 30 seconds left, and one at exactly 1060 asks for the
        // results.
        if (settledAt - t > 0) {
            show("До подведения итогов осталось: ", settledAt - t);
        } else if (!resultsSettled) {
            resultsSettled = true;
            model.reqMain(whileShown([this] { settle(); }));
        }
    } else if (s.shownFrom < t && t < s.aStart) {
        show("До открытия осталось: ", s.aStart - t);
    } else if (s.aStart < t && t < s.aEnd) {
        show(std::string(eventKit::endCountdownText), s.aEnd - t);
    }
}

void RewardSection::claimReward()
{
    // The tab is copied, because the player may change tabs before the answer comes; the request
    // and the message must both belong to the tab that was claimed.
    const RewardTab tab = current;
    gUI::claim({.button = claimButton,
                .fliesUp = false,
                .request =
                    [this, tab](gUI::Granted granted) {
                        // Reads lastClaimed only when the model calls back, so it passes on what
                        // this claim has paid and not an earlier one.
                        const auto give = [this, granted] { granted(model.lastClaimed); };
                        if (tab == RewardTab::winners)
                            model.reqOnceAward(give);
                        else
                            model.reqAllianceAward(give);
                    },
                .onDone = whileShown([this, tab](const Awards&) {
                    gMusic().playEffect("up_bgm");
                    refreshRed();
                    // The winners' tab names the player's own place, with 0 if it has no number.
                    // The sides' tab tells victory from defeat, and ownTeam 0 never counts as a
                    // victory.
                    const std::string message =
                        tab == RewardTab::winners
                            ? "Поздравляем, вы заняли " + russian::place(model.ownRank.place.number.value_or(0))
                            : (model.ownTeam != 0 && model.ownTeam == model.winTeam ? "Награда победившего отряда"
                                                                                    : "Награда проигравшего отряда");
                    // The popup takes its awards from the model, including the outfits in
                    // lastClaimedSkins, which are not in the list given to granted.
                    createClaimAwardView(model, message);
                })});
}

} // namespace ring
