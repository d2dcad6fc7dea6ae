/*
 * Draws an in-law in two sizes: large in the scene, with a fact sheet, a greeting and buttons, and
 * small as a card in a list. showInLaw builds the large view from the helpers above it and passes
 * the taps on to the PanelActions callbacks, so nothing here sends a request or changes the row.
 * Both views read the same InLawRow, and in both hasVisitor decides whether the state of a study
 * trip appears. The functions only add objects to the parent they are given; to show a changed
 * row, the caller clears that parent and calls again.
 */
#include "scene/home/inLaws/inLawPanel.hpp"

#include "engine/display/image.hpp"
#include "gamelib/family/heirWidgets.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/timelib.hpp"
#include "scene/home/inLaws/inLawPopup.hpp"
#include "ui/animations.hpp"
#include "ui/checkBox.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/random.hpp"

#include <fmt/format.h>

namespace inLaws {
namespace {

constexpr float sceneBottom = 698, figureX = 200, figureY = 540, figureScale = 1.2f;
// Left, top, right, bottom: the sheet is 330 wide and 246 high, with its centre at (565, 553).
constexpr Rect sheetArea{400, 430, 730, 676};
constexpr Point mouthAt{290, 270};
// x is the centre of each column. Buttons 260 wide cover 70 to 330 on the left and 420 to 680 on
// the right, so the gap between them is 90.
constexpr float leftX = 200, rightX = 550, buttonY = 748, buttonWidth = 260, noteY = 808, noteWidth = 330;
// The bubble stays whole for 3000 ms and fades over the next 700, so it is gone 3.7 seconds after
// the panel is drawn.
constexpr Millis greetingTime = 3000, greetingFadeTime = 700;
constexpr std::string_view expiredText = "Срок поездки на учёбу истёк";

// Picks anew at each call, so any redraw of the panel may change the greeting, even for the same
// in-law.
std::string getQiJiaText()
{
    constexpr std::string_view greetings[] = {
        "Давно не виделись, дорогая родня! Все ли здоровы в вашем доме?",
        "Сколько зим прошло с нашей встречи! Выпьем же чаю.",
        "Не слишком ли моё дитя докучало вам, пока гостило?",
        "Надеюсь, мой непоседа не доставил вам хлопот?",
    };
    return std::string(gRandom().pick(greetings));
}

void addSheet(Handle<Group> parent, const InLawRow& inLaw)
{
    // Plates are placed by their centre, hence center() and not the corner of sheetArea.
    const auto sheet = gUI::createPlate({.parent = parent,
                                         .name = "sheet",
                                         .kind = gUI::PlateKind::panel,
                                         .width = sheetArea.width(),
                                         .height = sheetArea.height(),
                                         .x = sheetArea.center().x,
                                         .y = sheetArea.center().y});
    const Rect room = sheet->inner(32);
    // Inside the sheet y counts from its centre, so -123 is the top edge and the ribbon, 52 high,
    // juts out 26 above it.
    gUI::createPlate({.parent = sheet,
                      .name = "name",
                      .text = inLaw.name,
                      .kind = gUI::PlateKind::ribbon,
                      .size = 26,
                      // As wide as the sheet: twelve wide letters, the longest name, keep a readable size.
                      .width = sheetArea.width(),
                      .height = 52,
                      .y = -sheetArea.height() / 2});
    // Lines begin 34 below the top of the room and go down by 42: 34, 76, 118, 160. An empty
    // alliance name is shown as "нет" so that its line is not left blank.
    family::addFacts({.parent = sheet,
                      .facts = {{"Отношения: ", getFriendShipText(inLaw.friendship), gColor::pink1},
                                {"Номер игрока: ", std::to_string(inLaw.userID)},
                                {"Влияние: ", numlib::Y(inLaw.influence), gColor::golden},
                                {"Союз: ", inLaw.allianceName.empty() ? "нет" : inLaw.allianceName}},
                      .step = 42,
                      .width = room.width(),
                      .x = room.left,
                      .y = room.top + 34});
}

void addVisitState(Handle<Group> parent, const InLawRow& inLaw)
{
    // Starts empty and in the warning colour, which the cancelled case relies on: it sets only the
    // text.
    const auto note = ui::newText({.parent = parent,
                                   .name = "visitState",
                                   .size = 20,
                                   .color = gColor::warning,
                                   .fitWidth = noteWidth,
                                   .x = rightX,
                                   .y = noteY});
    // Serves both a trip that had expired before the drawing and one that runs out on screen. In
    // the second case the note is green by then, so the colour has to be set again. The handle is
    // captured by value because the countdown calls this after addVisitState has returned.
    const auto showExpired = [note] {
        note->setText(std::string(expiredText));
        note->setColor(gColor::warning);
    };
    switch (inLaw.visitState) {
    case VisitState::expired: return showExpired();
    case VisitState::cancelled: return note->setText("Поездка на учёбу отменена");
    case VisitState::waiting:
        note->setColor(gColor::green);
        // visitEnd is a moment, not a duration; format gets the seconds still left. When they run
        // out only the note changes: the row itself keeps its waiting state until the model brings
        // another.
        gFunc::displayCountdown(
            {.txtObj = note,
             .endsAt = inLaw.visitEnd,
             .format = [](Seconds left) { return fmt::format("(Осталось: {})", timelib::format(left)); },
             .isCallback = true,
             .onComplete = showExpired});
    }
}

void addBlockBox(Handle<Group> parent, bool isBlocked, Callback<> onBlock)
{
    // The handler needs the box, but the box exists only once newCheckBox has returned. The shared
    // pointer is made first and filled by the assignment, so the handler finds the finished handle
    // through it; a plain handle captured by value would be copied while still empty.
    const auto box = std::make_shared<Handle<ui::CheckBox>>();
    *box = ui::newCheckBox({.parent = parent,
                            .name = "block",
                            .text = "Заблокировать письма",
                            .isChecked = isBlocked,
                            .size = 20,
                            .x = leftX,
                            .y = noteY,
                            .onRelease = [=](bool) {
                                // Only the server's answer changes the tick, by a redraw.
                                (*box)->setChecked(isBlocked);
                                // Comes after the tick is put back. With isBlocked false, a tap
                                // ticks the box, setChecked(false) clears it, and only then is the
                                // callback run; if nothing comes of it, the box still tells the
                                // truth.
                                onBlock();
                            }});
}

} // namespace

void addFigure(Handle<Group> parent, const figures::PlayerLook& look, float x)
{
    // Spans the stage's width and reaches from 0 down to sceneBottom: 698 high, centred at 349.
    const auto scene = newContainer(parent, {stageSize.width, sceneBottom}, stageCenter.x, sceneBottom / 2);
    const auto body = figures::createBody(scene, look);
    // Children are placed from the container's centre, so the stage point is shifted by the
    // container's position: y becomes 540 - 349 = 191.
    body->setPosition(Point{x, figureY} - scene->position());
    body->setScale(figureScale);
}

// The order of calls is the order of drawing: the figure comes first so that the sheet, the bubble
// and the buttons lie over it.
void showInLaw(Handle<Group> parent, const InLawRow& inLaw, const PanelActions& actions)
{
    addFigure(parent, inLaw.look, figureX);
    addSheet(parent, inLaw);
    gUI::createBubble({.parent = parent,
                       .text = getQiJiaText(),
                       .tail = gUI::Tail::left,
                       .width = 340,
                       .x = mouthAt.x,
                       .y = mouthAt.y})
        ->tween({.alpha = 0, .time = greetingFadeTime, .delay = greetingTime});

    const auto letters = gUI::createCommonButton({.parent = parent,
                                                  .name = "letters",
                                                  .text = "Письмо",
                                                  .btnType = gUI::Btn::jade,
                                                  .width = buttonWidth,
                                                  .x = leftX,
                                                  .y = buttonY,
                                                  .onRelease = actions.onLetters});
    // A blocked in-law gets no dot, however many letters are unread, because hasNewLetters() rules
    // him out.
    gUI::setRedDot(letters, inLaw.hasNewLetters());
    addBlockBox(parent, inLaw.isBlocked, actions.onBlock);

    // One place, two roles: hasVisitor picks the name, caption, look and callback together. Change
    // all four at once, or the button will say one thing and do another.
    gUI::createCommonButton({.parent = parent,
                             .name = inLaw.hasVisitor ? "recall" : "study",
                             .text = inLaw.hasVisitor ? "Отозвать" : "На учёбу",
                             .btnType = inLaw.hasVisitor ? gUI::Btn::lacquer : gUI::Btn::vermilion,
                             .width = buttonWidth,
                             .x = rightX,
                             .y = buttonY,
                             .onRelease = inLaw.hasVisitor ? actions.onRecall : actions.onStudy});
    if (inLaw.hasVisitor)
        addVisitState(parent, inLaw);
}

void fillInLawRow(Handle<Group> card, const InLawRow& inLaw)
{
    // x is measured from the edges of this inset area, y from the card's middle: the name at -17
    // and the friendship at 19 lie on either side of it.
    const Rect room = card->localBounds().inset(14);
    const auto head = figures::createHead(newGroup(card, room.left + 40), inLaw.look);
    head->setScale(0.52f);
    const float textX = room.left + 96;
    ui::newText({.parent = card,
                 .text = inLaw.name,
                 .size = 26,
                 .color = gColor::yellow,
                 .fitWidth = 250,
                 .x = textX,
                 .y = -17,
                 .anchor = anchor::left});
    gUI::createValueLine({.parent = card,
                          .text = "Дружба: ",
                          .value = numlib::grouped(inLaw.friendship),
                          .size = 20,
                          .valueColor = gColor::pink1,
                          .x = textX,
                          .y = 19});
    // A friendship below the first level has no name of its own, and then no ribbon is drawn.
    if (const std::string level = getFriendShipText(inLaw.friendship); level != noFriendship)
        gUI::createPlate({.parent = card,
                          .name = "level",
                          .text = level,
                          .kind = gUI::PlateKind::jadeRibbon,
                          .size = 20,
                          .width = 230,
                          .height = 44,
                          .x = room.right - 120});
    if (inLaw.hasVisitor) {
        // Cancelled and expired trips share one mark; with a visitor, any other state counts as a
        // trip under way.
        const bool hasFailed = inLaw.visitState == VisitState::cancelled || inLaw.visitState == VisitState::expired;
        // The level ribbon, 230 wide and centred 120 from the right, begins 235 from that edge;
        // the mark's centre at 284 stays to the left of it.
        const auto mark = newImage(card, picture(hasFailed ? "visitFailed.png" : "visiting.png"), room.right - 284);
        mark->setName(hasFailed ? "visitFailed" : "visiting");
        animations::breathingScale(mark, {.showScale = 0.8f, .hideScale = 0.6f});
    }
    // The dot sits at the head's upper right: 30 to the right of its centre and 28 above.
    gUI::setRedDot(card, inLaw.hasNewLetters(), Point{room.left + 70, -28});
}

} // namespace inLaws
