/*
 * Builds the academy's main screen from the model, in one of two forms. A player who already has a
 * room goes straight to its screen; otherwise the frame, the scrolling map, the research button
 * and the footer are laid out and a finished study is settled. Entering, searching and creating
 * all end in openRoom, whose screen is handed a callback that runs createMainView again. Coming
 * back therefore rebuilds everything from the model's current fields.
 */
#include "scene/map/academy/academyView.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/timelib.hpp"
#include "scene/map/academy/announcements.hpp"
#include "scene/map/academy/createPopup.hpp"
#include "scene/map/academy/researchPopup.hpp"
#include "scene/map/academy/roomMap.hpp"
#include "scene/map/academy/roomScreen.hpp"
#include "scene/map/academy/searchPopup.hpp"
#include "scene/map/academy/texts.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

namespace academy {
namespace {

// A point on the scrolling grounds, not on the stage, so the button moves with the map.
constexpr Point researchAt{664, 186};
constexpr float footerHeight = 116;
constexpr Rect mapArea{0, 0, stageSize.width, stageSize.height - footerHeight};
constexpr float buttonWidth = 290;

} // namespace

void AcademyView::create()
{
    gMusic().rePlayBGM("college");
    gUI::holdBack(this);
    createMainView();
}

void AcademyView::createMainView()
{
    // This method also runs on the way back from a room, and without the clearing a second frame
    // would pile up on the first.
    removeChildren();
    if (model().isInRoom)
        return openRoom(model().myRoomID);
    const auto content =
        gUI::createScreenFrame(
            {.parent = this, .text = "Академия Ханьлинь", .path = "", .rules = rulesOf(), .ruleStyle = 16})
            ->content;
    grounds = content->add<RoomMap>(mapArea, model().roomList, [this](int teamID) { enterRoom(teamID); })->content();
    // Needs `grounds`, which the line above has just set.
    refreshBtn();
    addFooter(content);
    showSettlement(this, model().accountInfo);
}

void AcademyView::refreshBtn()
{
    researchButton.remove();
    researchButton = newGroup(grounds, researchAt.x, researchAt.y);
    if (model().getIsBookUpgrade()) {
        const auto highlight = newImage(researchButton, "assets/image/academy/highlight.png");
        highlight->setName("highlight");
        animations::breathingScale(highlight);
    }
    // Research changes both level and experience, so closing the popup redraws the button to
    // decide anew on the highlight.
    gUI::createIconButton({.parent = researchButton,
                           .name = "research",
                           .text = "Исследования",
                           .path = "assets/image/academy/research.png",
                           .width = 110,
                           .onRelease = [this] { add<ResearchPopup>(model())->onClosed = [this] { refreshBtn(); }; }});
}

void AcademyView::addFooter(Handle<Group> parent)
{
    const auto footer = newGroup(parent, stageCenter.x, stageSize.height - footerHeight / 2);
    common::setNoReturn(newImage(footer, "assets/image/academy/footer.png"));
    // The creation answer gives the model no room id, hence the 0; the room itself is already in
    // the model by then. The notice is added after the room screen so that it lies over it.
    const auto onCreated = [this] {
        openRoom(0);
        showCreationNotice(this);
    };
    layout::row({gUI::createCommonButton({.parent = footer,
                                          .name = "create",
                                          .text = "Создать комнату",
                                          .width = buttonWidth,
                                          .onRelease = [=, this] { add<CreatePopup>(model(), onCreated); }}),
                 gUI::createCommonButton(
                     {.parent = footer,
                      .name = "byNumber",
                      .text = "Войти по номеру",
                      .btnType = gUI::Btn::jade,
                      .width = buttonWidth,
                      .onRelease = [this] { add<SearchPopup>(model(), [this](int teamID) { enterRoom(teamID); }); }})},
                {.gap = 40, .y = 2});

    // An end time of 0, the model's default, is long past and shows no plate.
    if (model().coolTime <= timelib::getCurTime())
        return;
    const auto pause = gUI::createPlate(
        {.parent = footer, .name = "coolTime", .kind = gUI::PlateKind::pill, .width = 400, .height = 44, .y = -90});
    gFunc::displayCountdown({.txtObj = ui::newText({.parent = pause, .color = gColor::warning}),
                             .endsAt = model().coolTime,
                             .prefix = "До новой учёбы: ",
                             .onComplete = [pause] { pause.remove(); }});
}

void AcademyView::enterRoom(int teamID)
{
    // The room opens from the answer, after the model has stored its seats and end time, so
    // RoomScreen doesn't start on the previous room's data.
    model().reqEnterRoom(teamID, whileShown([=, this] { openRoom(teamID); }));
}

void AcademyView::openRoom(int teamID)
{
    add<RoomScreen>(model(), teamID, [this] { createMainView(); });
}

} // namespace academy
