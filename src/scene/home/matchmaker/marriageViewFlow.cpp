// The way from one of the matchmaker's popups to the next: proposing, withdrawing, consenting and the wedding.
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/family/heirWidgets.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/share/ratingPrompt.hpp"
#include "model/names.hpp"
#include "scene/home/matchmaker/boardPopup.hpp"
#include "scene/home/matchmaker/inboxPopup.hpp"
#include "scene/home/matchmaker/marriageView.hpp"
#include "scene/home/matchmaker/proposalPopup.hpp"
#include "scene/home/matchmaker/smallPopups.hpp"
#include "scene/home/matchmaker/wedding.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"

namespace matchmaker {
namespace {

constexpr Millis noticeTime = 1200;

// Both listeners get `then`, so the flow goes on whichever way the dialog is answered.
void tell(std::string text, Callback<> then)
{
    gUI::showTextOption(
        {.text = std::move(text), .showType = gUI::ShowType::okAlone, .okListener = then, .cancelListener = then});
}

// Meant for results other than a wedding: `offerConsent` handles that one itself, and here it
// would fall into the default.
std::string_view failureOf(ConsentResult result, Sex heirSex)
{
    switch (result) {
    case ConsentResult::expired: return "Срок ответа на предложение истёк";
    case ConsentResult::alreadyMarried:
        return family::bySex(heirSex, "Этот наследник уже в браке", "Эта наследница уже в браке");
    default: return "Игрок уже отозвал предложение";
    }
}

} // namespace

void MarriageView::offerMatch(int childID)
{
    // The board popup shows what the model holds, so it opens on completion of the request and not
    // at the choice.
    const auto showBoard = whileShown([=, this] {
        popups->add<BoardPopup>(model(), childID, [this](const Consent& consent) { offerConsent(consent); });
    });
    // Runs after `reqMarry` has put the new row in the record: the popups go, the scene takes up
    // the new status, and the notice reads that same status.
    const auto onProposed = whileShown([=, this] {
        popups->removeChildren();
        redraw();
        announceProposal(childID);
    });
    popups->add<ChoicePopup>([=, this] { model().reqLookMarryObject(childID, showBoard); },
                             [=, this] { popups->add<ProposalPopup>(model(), childID, onProposed); });
}

void MarriageView::announceProposal(int childID)
{
    // A notice that passes, as a toast does, so that it lies over no line of the heir's sheet.
    const Heir& heir = heirOf(childID);
    // The wording follows the heir's status in the refilled record, not the box ticked in the
    // popup.
    gUI::toast(heir.status == MarriageState::proposedToOne ? "Предложение брака отправлено игроку " + heir.requestName
                                                           : std::string("Предложение брака отправлено всему серверу"),
               noticeTime);
}

void MarriageView::offerWithdrawal(int childID)
{
    // Only agreeing sends the request; the dialog is given no listener for cancelling.
    const auto onAnswer = whileShown(
        [=, this](WithdrawalResult result, const Awards& refund) { tellWithdrawal(childID, result, refund); });
    gUI::showTextOption(
        {.text = "Отозвать предложение?", .okListener = [=, this] { model().reqStopMarry(childID, onAnswer); }});
}

// The record already holds the new row and the refund when this runs, so it only shows the
// outcome.
void MarriageView::tellWithdrawal(int childID, WithdrawalResult result, const Awards& refund)
{
    // Captures the refund by value, because after a refusal or an expiry it runs when the first
    // dialog closes, and the reference may be gone by then.
    const auto tellRefund = [=] { tell("Предложение отозвано, возвращено: " + gFunc::getAwardToStr(refund), [] {}); };
    // Leaves before `redraw`: the heir is now married, and the end of `celebrate` rebuilds the tab
    // with a fresh list.
    if (result == WithdrawalResult::accepted)
        return tell("Предложение уже принято, отозвать его нельзя",
                    [=, this] { celebrate({childID}, Tab::unmarried); });
    redraw();
    switch (result) {
    case WithdrawalResult::withdrawn: return tellRefund();
    case WithdrawalResult::refused: return tell("Предложение брака отклонено", tellRefund);
    case WithdrawalResult::expired: return tell("Срок ответа на предложение истёк", tellRefund);
    default: return tell("Предложение не найдено", [] {});
    }
}

void MarriageView::openInbox()
{
    const auto inbox = popups->add<InboxPopup>(model(), [this](const Consent& consent) { offerConsent(consent); });
    // Proposals turned down in the inbox lower the count, so the badge is drawn anew.
    inbox->onClosed = [this] { showBadge(); };
}

void MarriageView::offerConsent(const Consent& consent)
{
    const auto onAnswer = whileShown([=, this](ConsentResult result) {
        // Closes the dowry popup and the inbox or board beneath it, and reads the unmarried heirs
        // again, before the wedding or the notice of failure appears.
        createMainView(Tab::unmarried);
        if (result == ConsentResult::married)
            celebrate({consent.childID}, Tab::unmarried);
        else
            gUI::toast(failureOf(result, heirOf(consent.childID).sex));
    });
    popups->add<DowryPopup>(heirOf(consent.childID).identityID,
                            [=, this](const Dowry& dowry) { model().reqConsentMarry(consent, dowry, onAnswer); });
}

// Works through the list by calling itself: {7, 9} shows the wedding of 7, closing it calls this
// with {9}, and closing that one calls it with an empty list, which ends in `createMainView`.
void MarriageView::celebrate(std::vector<int> childIDs, Tab after)
{
    if (childIDs.empty())
        return createMainView(after);
    const auto wedding = popups->add<Wedding>(heirOf(childIDs.front()));
    // Must come before the callback below is made, as that captures the shortened list; otherwise
    // the same wedding would open again.
    childIDs.erase(childIDs.begin());
    wedding->onClosed = [=, this] {
        gMusic().playEffect("button");
        gUI::isGameEvaluate(RatingOccasion::heirMarriage);
        gHint().checkTrigger2({Gate::inLaws});
        celebrate(childIDs, after);
    };
}

} // namespace matchmaker
