/*
 * Draws the squad part of the race screen and turns its buttons into model requests. The owner
 * calls one of two builders, for a player without a squad or with one, and each clears the group
 * and builds it anew from the model's present state. Replies to requests do not patch the widgets:
 * they go back to the view, which is asked to look at the squad again. The current phase decides
 * what a built squad shows: removal and leaving while it forms, runs and results during the
 * contest, a closing text afterwards. The rest clock is the one part that changes by itself
 * between rebuilds.
 */
#include "scene/map/horseRace/squadArea.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/playerCard/playerCard.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "scene/map/horseRace/horseRaceView.hpp"
#include "scene/map/horseRace/squadPopups.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"

namespace horseRace {
namespace {

// Coordinates here start from the middle of the area, as the constructor puts the group at
// `area.center()`. The area is 710 by 770, so y runs from -385 at the top to 385 at the bottom,
// and `buttonsY` comes to 299.
constexpr float width = SquadArea::area.width();
constexpr float height = SquadArea::area.height();
constexpr float headerY = -height / 2 + 52;
// Left, top, right and bottom: -337, -295, 337 and 235. That is 674 by 530, which shows four rows
// of 128 and a little of the fifth.
constexpr Rect listArea{-width / 2 + 18, -height / 2 + 90, width / 2 - 18, height / 2 - 150};
constexpr float rowHeight = 128, plateHeight = rowHeight - 8;
constexpr float columnGap = 16;
constexpr float buttonsY = height / 2 - 86;
constexpr float headScale = 0.6f;
constexpr float memberLineSize = 20, leaderLineSize = 18;
constexpr Color ownRow = Color::rgb(0x6f9bff);
constexpr Color otherRow = Color::rgb(0xb1b1b1);

} // namespace

// The view and the model are held by reference and must outlive this group, because the button
// handlers use them long after construction.
SquadArea::SquadArea(HorseRaceView& view, HorseRaceViewModel& model) : view(view), model(model)
{
    setName("squadArea");
    setPosition(area.center());
}

// A value from `getNowActivityState()` is the text to toast and means that the action is refused.
// As asking has this visible effect, call it from a tap and not while drawing.
bool SquadArea::isEventRunning() const
{
    if (const auto over = model.phase.getNowActivityState()) {
        gUI::toast(*over);
        return false;
    }
    return true;
}

void SquadArea::showNoSquad()
{
    removeChildren();
    newImage(this, emptyFrame);
    // The event is checked at the tap and not when the button is drawn, since it may end while the
    // screen stays open.
    const auto choice = [this](std::string name, std::string picture, Callback<> action) {
        return gUI::createCommonButton({.parent = this,
                                        .name = std::move(name),
                                        .path = "assets/image/scene/horseRace/other/" + picture + ".png",
                                        .width = 560,
                                        .height = 190,
                                        .onRelease = [this, action = std::move(action)] {
                                            if (isEventRunning())
                                                action();
                                        }});
    };
    layout::column({choice("create", "createTeam", [this] { view.add<CreateSquadPopup>(model, view); }),
                    choice("randomJoin", "randomTeam",
                           [this] {
                               // The reply first makes the view look at the squad again, then
                               // settles the notice. `showSquad` tests the same
                               // `hasJoinedNotice()` flag, so whichever comes first marks it and
                               // the other stays silent.
                               model.reqRandomApply(view.whileShown([this] {
                                   view.existTroopsFunction();
                                   if (!model.hasJoinedNotice()) {
                                       model.noteJoined(true);
                                       showJoinedNotice(view);
                                   }
                               }));
                           }),
                    choice("find", "findTeam", [this] { view.add<FindSquadPopup>(model, view); })},
                   {.gap = 50});
}

// Needs `model.squad` to be set, as its total is read without a check. `teamName`, when given, is
// shown in place of the name in the model; a squad just created passes its name this way.
void SquadArea::showSquad(const std::optional<std::string>& teamName)
{
    const auto status = model.phase.getTimeStatus2();
    const bool isForming = status.state == eventPhase::Forming::forming;
    // Either sign is enough to end the event for the buttons: the phase, or the model's own finish
    // flag.
    const bool isOver = status.state == eventPhase::Forming::over || model.isActivityFinish;
    // For a captain the notice is marked as seen without being shown, because creating a squad
    // brings up a notice of its own.
    if (!model.hasJoinedNotice()) {
        model.noteJoined(true);
        if (!model.isCaptain())
            showJoinedNotice(view);
    }

    removeChildren();
    newImage(this, std::string("assets/image/scene/horseRace/other/frame") + (isForming ? "0" : "1") + ".png");
    ui::newStrokeText({.parent = this,
                       .name = "total",
                       .text = "Результат отряда: " + numlib::decimalText(model.squad->total) + " м",
                       .size = 26,
                       .color = gColor::yellow,
                       .y = headerY});
    // There is a row for each possible place and not for each member, so free places are drawn
    // too. The item function captures by value, copying `teamName` as well, so a row can be built
    // after this method has returned.
    gUI::createRowView(
        {.parent = this,
         .name = "members",
         .area = listArea,
         .rowNum = model.maxMember,
         .rowHeight = rowHeight,
         .createItemFunc = [=, this](Handle<Group> row, int index) { addMember(row, index, isForming, teamName); }});
    addButtons(this, isForming, isOver);
}

void SquadArea::addMember(Handle<Group> row, int index, bool isForming, const std::optional<std::string>& teamName)
{
    gUI::createPlate({.parent = row,
                      .name = "plate",
                      .kind = gUI::PlateKind::card,
                      .width = listArea.width() - 10,
                      .height = plateHeight});
    // A free place. With one member, each row from index 1 on carries the call; with two, the rows
    // from index 2 on stay bare plates. `std::ssize` keeps the comparison with `index` signed.
    if (index >= std::ssize(model.squadMembers)) {
        // The call for friends says that nobody has joined, so it stands only beside a captain alone.
        if (model.squadMembers.size() > 1)
            return;
        ui::newText({.parent = row,
                     .text = "Пока нет участников отряда,\nскорее пригласите друзей!",
                     .color = gColor::muted,
                     .align = Align::center});
        return;
    }
    // A copy, which the handlers below copy in turn, so a tap acts on the player drawn in the row
    // even if the model's list has changed since.
    const eventKit::SquadMemberRow member = model.squadMembers[index];
    row->setName("member" + numberText(index + 1));
    const Color color = model.isMenber(member.userID) ? ownRow : otherRow;
    // With the list 674 wide this is -315. The head is then centred at -269, the text starts at
    // -211 and may run to `right`, which is 313.
    const float left = -listArea.width() / 2 + 22;

    const auto head =
        figures::createHead(newGroup(row, left + 46, 0),
                            {.figureID = member.figureID, .officeLV = member.officeLV, .honorID = member.honorID});
    head->setScale(headScale);
    gFunc::setTap(head, [userID = member.userID] { gUI::playerInfo(userID); });

    // The leader's row has a fourth line, the squad's name, and sets its lines smaller to keep them on the plate.
    const float lineSize = index == 0 ? leaderLineSize : memberLineSize;
    const float textLeft = left + 104;
    const float right = listArea.width() / 2 - 24;
    // `line` captures this by reference and reads it at each call. The figures on the right must
    // therefore be made and measured first, at the full width of 524, and the lines on the left
    // only after the limit has moved.
    float textRight = right;
    const auto line = [&](std::string text) {
        return ui::newText({.parent = row,
                            .text = std::move(text),
                            .size = lineSize,
                            .color = color,
                            .fitWidth = textRight - textLeft,
                            .anchor = anchor::left});
    };
    // During the contest the day's runs and results stand on the right, and the lines on the left give way to them.
    if (!isForming) {
        // Shown as what is left out of the day's allowance: with 3 runs a day and 1 made, the line
        // reads 2/3.
        const int runsLeft = model.intoHorseInfo.runsPerDay - member.runsToday;
        const layout::Objects figures{
            line("Заездов на сегодня: " + numberText(runsLeft) + "/" + numberText(model.intoHorseInfo.runsPerDay)),
            line("Личные результаты: " + numberText(member.score) + " м")};
        layout::column(figures, {.gap = 8, .x = right, .anchor = anchor::right});
        // The wider figure sets the limit. If it measures 180, the limit becomes 313 - 180 - 16 =
        // 117 and the lines on the left get 328 instead of 524.
        for (const auto& figure : figures)
            textRight = std::min(textRight, right - figure->contentBounds().width() - columnGap);
    }
    layout::Objects lines;
    // Index 0 is taken to be the leader throughout this method, so the order of
    // `model.squadMembers` matters: the captain has to come first.
    if (index == 0)
        lines.push_back(line("Название отряда: " + teamName.value_or(model.squad->name)));
    lines.push_back(line((index == 0 ? "Глава отряда: " : "Участник: ") + member.nickName));
    lines.push_back(line("Ранг: " + player::getOfficeName(member.officeLV)));
    lines.push_back(line("Начальная скорость: " + numberText(model.initialSpeedOf(member.officeLV))));
    layout::column(lines, {.gap = 1, .x = textLeft, .anchor = anchor::left});

    // Members can be removed only while the squad forms and only by the captain, and the leader's
    // own row gets no button. The x of `right - 75` is half the button's width, which puts its
    // right edge on `right`.
    if (isForming && model.isCaptain() && index > 0) {
        gUI::createCommonButton({.parent = row,
                                 .name = "remove",
                                 .text = "Исключить",
                                 .btnType = gUI::Btn::jade,
                                 .width = 150,
                                 .height = 52,
                                 .x = right - 75,
                                 .onRelease = [this, member, row] {
                                     // The question goes with the row, as when the forming day ends under it.
                                     gUI::showTextOption(
                                         {.text = "Исключить из отряда: " + member.nickName + "?",
                                          .okListener =
                                              [this, member] {
                                                  model.reqKickOutTroops(
                                                      member, view.whileShown([this] { view.existTroopsFunction(); }));
                                              }})
                                         ->closesWith(row);
                                 }});
    }
}

// A captain has two buttons, at -170 and 170; other members have the main one alone, in the
// middle. Once the event is over the captain's applications button is not made at all.
void SquadArea::addButtons(Handle<Group> parent, bool isForming, bool isOver)
{
    const bool isCaptain = model.isCaptain();
    Handle<ui::Button> applications;
    if (isCaptain && !isOver) {
        applications = gUI::createCommonButton(
            {.parent = parent,
             .name = "applications",
             .text = "Заявка",
             .btnType = gUI::Btn::jade,
             .x = -170,
             .y = buttonsY,
             .onRelease = [this] {
                 if (isEventRunning())
                     model.reqTeamApply(view.whileShown([this] { view.add<ApplicationsPopup>(model, view); }));
             }});
        // The dot needs both waiting applications and a day that is not over yet.
        // `ApplicationsPopup::dismiss` refreshes the flag when that popup is left.
        gUI::setRedDot(applications,
                       model.teamApplyRed && model.phase.getTimeStatus().state != eventPhase::Daily::over);
    }
    // The label also selects the action, as the handler below compares it with the same strings.
    // Change a wording here and in those comparisons together, or the tap takes the wrong branch.
    const std::string text = !isForming ? "Начать игру" : isCaptain ? "Распустить отряд" : "Покинуть отряд";
    const auto main = gUI::createCommonButton(
        {.parent = parent, .name = "main", .text = text, .x = isCaptain ? 170.f : 0.f, .y = buttonsY});
    // Set after creation because the handler needs a handle to the button itself, to tie the
    // question to it.
    main->onRelease = [this, text, asker = Handle<DisplayObject>(main)] {
        if (!isEventRunning())
            return;
        if (text == "Начать игру")
            return start();
        const bool isLeaving = text == "Покинуть отряд";
        // The question goes with the button that asked it, as when the forming day ends under it.
        gUI::showTextOption({.text = text,
                             .okListener =
                                 [this, isLeaving] {
                                     const auto then = view.whileShown([this] { view.isExistTroops(); });
                                     if (isLeaving)
                                         model.reqQuitTroops(then);
                                     else
                                         model.reqDissolveTroops(then);
                                 }})
            ->closesWith(asker);
    };
    // The main button is created in each phase and hidden here, with the closing text in its row.
    // `addRest` is left for the contest, the one phase in which runs are counted.
    if (isOver) {
        main->setVisible(false);
        ui::newText({.parent = parent,
                     .name = "rest",
                     .text = std::string(eventKit::eventOverText),
                     .size = 26,
                     .color = gColor::yellow,
                     .y = buttonsY});
    } else if (!isForming) {
        addRest(parent, main);
    }
}

// Goes through the gates in order: playing hours first, then the first-run flag. With
// `isFirstHorseRace` false the race opens at once; with it true a request goes out and the race
// opens on its reply, whose list is not used here.
void SquadArea::start()
{
    if (model.phase.getTimeStatus().state != eventPhase::Daily::inHours)
        return void(gUI::toast(model.playingHours()));
    // The practice is offered before anything is sent.
    if (!model.isFirstHorseRace)
        return view.openRace();
    model.reqHorseActivity(view.whileShown([this](const std::vector<int>&) { view.openRace(); }), {});
}

// Puts one of three things in the main button's place: a text when no runs are left today, a clock
// while the horses rest, or the button itself, untouched. The runs are checked first, so no clock
// counts down to a run that the player no longer has.
void SquadArea::addRest(Handle<Group> parent, Handle<DisplayObject> mainButton)
{
    const Point at = mainButton->position();
    if (model.returnNowNum() <= 0) {
        mainButton->setVisible(false);
        ui::newText({.parent = parent,
                     .name = "rest",
                     .text = "На сегодня заезды закончились",
                     .size = 24,
                     .x = at.x,
                     .y = at.y});
        return;
    }
    // Taken into a local because `show` captures by value: the clock keeps counting to this moment
    // even if the model's value changes.
    const Seconds restUntil = model.intoHorseInfo.restUntil;
    if (restUntil - timelib::getCurTime() <= 0)
        return;
    mainButton->setVisible(false);
    const auto rest = newGroup(parent, at.x, at.y);
    rest->setName("rest");
    ui::newText({.parent = rest, .text = "Лошади отдыхают", .size = 24, .y = -16});
    const auto clock = ui::newText({.parent = rest, .name = "restClock", .size = 24, .color = gColor::green, .y = 18});
    const auto show = [=] {
        const Seconds left = restUntil - timelib::getCurTime();
        // Zero is still shown and the button returns on the first tick after it: with `restUntil`
        // at 100, the clock shows zero at 100 and the button is back at 101. The early return
        // matters, since `clock` is a child of the group just removed.
        if (left < 0) {
            mainButton->setVisible(true);
            rest->removeSelf();
            return;
        }
        clock->setText(timelib::format(left));
    };
    // Called once by hand, as the clock would otherwise stand empty until the first tick. The
    // ticks are registered on `rest`, the group that goes away when the time is up.
    show();
    gFunc::everySecond(rest, show);
}

} // namespace horseRace
