/*
 * Shows one study room and carries out what the player does at its desks. The frame, the header
 * and the creator's desk are drawn once; the numbered desks and the log are rebuilt from the view
 * model by refresh after a reply. Animations need the old desk to stay, so `isPlaying` holds
 * refresh back until redrawAfterAnimation's callback clears it. Replies come through whileShown,
 * and each path ends in a rebuild, an animation that leads to one, or a message.
 */
#include "scene/map/academy/roomScreen.hpp"

#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/requests/playerRequests.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "scene/map/academy/disputeScreen.hpp"
#include "scene/map/academy/noticeList.hpp"
#include "scene/map/academy/texts.hpp"
#include "ui/gMusic.hpp"
#include "ui/layers.hpp"
#include "ui/layout.hpp"

namespace academy {
namespace {

/// Across the stage, over the beam whose painted ends would otherwise show beside it as arrows; its lines begin at
/// `headerTextLeft`.
constexpr Rect header{-12, 114, stageSize.width + 12, 226};
// Measured from the left edge of the stage, not of the header, which begins 12 outside it.
constexpr float headerTextLeft = 40;
constexpr Point creatorAt{375, 462};
constexpr float desksY = 850;
constexpr float deskPitch = 244;
constexpr Rect logBoard{20, 1046, 730, 1318};

// Takes the board's place as a rectangle on the stage and converts it to a size and a middle,
// because a plate is positioned by its middle.
Handle<gUI::Plate> addBoard(Handle<Group> parent, gUI::PlateKind kind, Rect area)
{
    const auto board =
        gUI::createPlate({.parent = parent, .kind = kind, .width = area.width(), .height = area.height()});
    board->setPosition(area.center());
    return board;
}

/// Empty when a dispute took place, or the refusal has a dialog.
std::string_view refusalText(RobState state)
{
    // showOutcome tests the result for emptiness to tell a refusal from a dispute, so a new
    // refusing state needs its own case here or it will pass without a message.
    switch (state) {
    case RobState::takenByAnother: return "Это место уже занял другой игрок";
    case RobState::higherOffice: return "У этого игрока выше ранг: его место не отнять";
    case RobState::studyOver: return studyOverText;
    case RobState::higherTitle: return "У этого игрока выше звание: его место не отнять";
    case RobState::protectionRuns: return "Игрок ещё под защитой: его место не отнять";
    case RobState::protectedByCreator: return "Игрока защищает создатель комнаты: его место не отнять";
    default: return "";
    }
}

} // namespace

RoomScreen::RoomScreen(AcademyViewModel& model, int teamID, Callback<> onStudyOver)
    : Popup({.dim = 0, .popsIn = false, .popsOut = false, .closesOnBack = false}),
      model(model),
      teamID(teamID),
      onStudyOver(std::move(onStudyOver))
{
    setName("room");
    content = gUI::createScreenFrame({.parent = this,
                                      .text = "Академия Ханьлинь",
                                      .path = "assets/image/academy/room.jpg",
                                      .rules = rulesOf(),
                                      .ruleStyle = currentRule() == Rule::offices ? 15 : 13,
                                      .onClose = [this] { leave(); }})
                  ->content;
    addHeader();
    // The creator's desk is not among `desks`, so refresh never replaces it and it gets no offers.
    content->add<Desk>(Desk::creators, model.room.creator)->setPosition(creatorAt);
    addBoard(content, gUI::PlateKind::panel, logBoard);
    refresh();

    // The desks are drawn at once and again when the alliance's members arrive. Without an
    // alliance, or with the members already loaded, there is nothing to wait for.
    if (userModel().alliance.allianceID > 0 && !userModel().isCallMember)
        gReq::reqMember(whileShown([this] { refresh(); }));
    if (model.getIsShowTip())
        gUI::showTextOption({.text = "Создатель " + model.room.creator.nickName + " берёт вас под защиту:",
                             .texts = {"пока вы учитесь, вас никто не вытеснит"},
                             .showType = gUI::ShowType::okAlone});
}

void RoomScreen::addHeader()
{
    const auto board = addBoard(content, gUI::PlateKind::card, header);
    const auto write = [&](std::string name, std::string caption, std::string value) {
        return gUI::createValueLine({.parent = board,
                                     .name = std::move(name),
                                     .text = std::move(caption),
                                     .value = std::move(value),
                                     .color = gColor::yellow,
                                     .width = stageSize.width - 2 * headerTextLeft});
    };
    const AcademySeatRow& creator = model.room.creator;
    // The countdown must stay last, since `lines.back()` below is the text that receives the
    // running time.
    const auto lines = layout::Objects{
        write("host", creator.nickName + ": ", player::getOfficeName(creator.look.officeLV)),
        write("rate", "Эффект: ", minuteAwardText(creator.look.officeLV)), write("countdown", "Осталось: ", "")};
    // The column is placed relative to the board's middle, so the header's centre is subtracted.
    // On a stage 750 wide that is 40 − 375 = −335.
    layout::column(lines, {.gap = 3, .x = headerTextLeft - header.center().x, .anchor = anchor::left});
    gFunc::displayCountdown(
        {.txtObj = lines.back().as<Text>(), .endsAt = model.roomTime, .prefix = "Осталось: ", .onComplete = [this] {
             announceEnd();
         }});
}

void RoomScreen::addDesk(int number)
{
    const auto& sitter = model.room.seats[number - 1];
    // A reference to the slot in `desks`, so the new desk replaces the old handle. The old desk
    // goes first, or two would stand in the same place.
    Handle<Desk>& desk = desks[number - 1];
    desk.remove();
    desk = content->add<Desk>(number, sitter);
    // Desk 2 stands in the middle of the stage, with desks 1 and 3 at 244 to either side.
    desk->setPosition(stageCenter.x + deskPitch * static_cast<float>(number - 2), desksY);
    if (!sitter) {
        // A free desk is offered only to a player who is not yet studying in the room and did not
        // create it. Others see it empty, without a button.
        if (!model.isInRoom && !model.room.creator.isPlayer())
            desk->offerSeat([=, this] { sitDown(number); });
        return;
    }
    if (sitter->isProtected())
        desk->showProtection([this] { refresh(); });
    if (sitter->isPlayer() && model.getCanUse())
        desk->offer("protect", "Защита", [=, this] { offerProtection(number); });
    // Copies the sitter, so the attempt names the holder who was shown at this desk even if the
    // model has since been updated.
    if (model.canRob(*sitter))
        desk->offer("rob", "Отнять", [=, this, holder = *sitter] { rob(number, holder); });
}

void RoomScreen::refresh()
{
    // A rebuild now would remove the desk that is being animated. The skipped call is not lost,
    // because the end of the animation calls refresh again.
    if (isPlaying)
        return;
    for (int number = 1; number <= deskCount; ++number)
        addDesk(number);
    refDown();
}

// Rebuilds the log alone, which is allowed during an animation because it leaves the desks
// untouched.
void RoomScreen::refDown()
{
    notices.remove();
    notices = createNoticeList(content, logBoard.inset(26), model.room.notices);
}

void RoomScreen::leave()
{
    // A player seated here leaves the academy altogether, while a visitor only closes the room and
    // returns to what is beneath it.
    if (model.isInRoom)
        gUI::homeORmap();
    else
        close();
}

void RoomScreen::announceEnd()
{
    // Both ways out of the dialog lead to the same request, so dismissing it can't leave the
    // player in an ended room. `onStudyOver` runs once that request is answered.
    const auto askAgain = whileShown([this] { model.reqEnter(whileShown(onStudyOver)); });
    gUI::showTextOption({.text = "Учёба уже закончилась",
                         .showType = gUI::ShowType::okAlone,
                         .okListener = askAgain,
                         .cancelListener = askAgain});
}

// Tells the player about the rest period as well as testing it, so callers just return when it
// gives false.
bool RoomScreen::isRested() const
{
    if (model.isCoolingDown())
        gUI::toast("Новую учёбу можно начать позже, пока отдохните");
    return !model.isCoolingDown();
}

// Call it as the animation starts: the flag and the shield are set by this call, not by the
// callback it returns. That callback must run at the end, or refresh would stay blocked. It clears
// the flag before calling refresh, which would otherwise do nothing.
Callback<> RoomScreen::redrawAfterAnimation()
{
    isPlaying = true;
    shield = ui::touchShield("academy desk");
    return [this] {
        isPlaying = false;
        shield.release();
        refresh();
    };
}

void RoomScreen::sitDown(int desk)
{
    if (!isRested())
        return;
    if (model.isInRoom) {
        gUI::toast("Вы уже учитесь");
        return;
    }
    // On success the log is updated first and the desk is left as it was, since the seating plays
    // on the still empty desk. The full redraw comes after it. On a refusal the desks are redrawn
    // at once to show who sits there now.
    model.reqSitDown(teamID, desk, whileShown([=, this](SitState state) {
                         if (state == SitState::seated) {
                             refDown();
                             return desks[desk - 1]->playSeating(redrawAfterAnimation());
                         }
                         gUI::toast(state == SitState::taken ? "Это место уже занято" : studyOverText);
                         refresh();
                     }));
}

// The rest period is the only check made here; whether this holder may be robbed was settled when
// addDesk offered the button.
void RoomScreen::rob(int desk, const AcademySeatRow& holder)
{
    if (isRested())
        model.reqRobSit(teamID, desk, holder,
                        whileShown([=, this](const RobOutcome& outcome) { showOutcome(desk, holder, outcome); }));
}

void RoomScreen::showOutcome(int desk, const AcademySeatRow& holder, const RobOutcome& outcome)
{
    if (outcome.sitState == RobState::lostLately) {
        // `robCoolTime` is a moment and not a duration, so the current time is subtracted to get
        // the wait. Nothing at the desk is redrawn in this case.
        gUI::showTextOption({.text = "Вытеснить не удалось: этого игрока можно будет вытеснить снова через " +
                                     timelib::formatMinuteCeil(outcome.robCoolTime - timelib::getCurTime()),
                             .showType = gUI::ShowType::okAlone});
        return;
    }
    const bool hasWon = outcome.sitSuccess == RobResult::won;
    if (const auto refusal = refusalText(outcome.sitState); !refusal.empty()) {
        // A refusal takes precedence over the result, so no dispute is played for an attempt that
        // was turned down.
        gUI::toast(refusal);
    } else if (hasWon || outcome.sitSuccess == RobResult::lost) {
        // Set before the dispute opens, so the refresh at the end of this method does nothing and
        // the desk does not give away the result. On closing, a defeat redraws the room at once. A
        // win updates the log, throws the old sitter out of the unchanged desk and redraws after
        // that.
        isPlaying = true;
        add<DisputeScreen>(holder, outcome.sitSuccess)->onClosed = [=, this] {
            isPlaying = false;
            if (!hasWon)
                return refresh();
            refDown();
            desks[desk - 1]->playThrowingOut(redrawAfterAnimation());
        };
    }
    refresh();
}

void RoomScreen::offerProtection(int desk)
{
    // Asks before a suit is spent. The checks are made in protect, after the consent, because the
    // dialog may stay open while things change.
    gUI::createItemFrame({.prop = protectiveSuit,
                          .text1 = "Потратить",
                          .text2 = ", чтобы защититься?",
                          .okListener = whileShown([=, this] { protect(desk); })});
}

void RoomScreen::protect(int desk)
{
    // The missing suit is reported first, and the protection still running after it. The request
    // is sent only when neither applies.
    if (userModel().propNumber(protectiveSuit) < 1)
        gUI::toast("Не хватает защитных костюмов");
    else if (userModel().isMultiUseHuangC && !model.getCanUse())
        gUI::toast("Защита ещё действует");
    else
        model.reqProtect(teamID, desk, whileShown([this](bool isProtected) {
                             gUI::toast(isProtected ? "Защищено" : "Вы уже на этом месте");
                             if (isProtected)
                                 gMusic().playEffect("baohu");
                             // Redraws after either answer, so that the shield and the `protect`
                             // button follow the current state of the model.
                             refresh();
                         }));
}

} // namespace academy
