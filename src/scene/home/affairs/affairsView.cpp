/*
 * Draws either the current case with its answers or the wait for the next one, inside a single
 * group, `desk`, that is emptied and refilled at each change. `showDocket` is the one place that
 * chooses between them, from the view model's docket. A tapped answer goes through `decide`, which
 * sends it, plays the reward and returns to `showDocket`; the countdown and the use of tokens
 * return there too. The summary above stays in place and is refreshed once a reward has been
 * shown.
 */
#include "scene/home/affairs/affairsView.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/flyUp.hpp"
#include "gamelib/awards/restorePopup.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/items.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace affairs {
namespace {

constexpr Rect pictureArea{20, 320, 730, 920};
constexpr Rect questionArea{20, 890, 730, 1030};
constexpr Size answerSize{710, 122};
// One height for each answer. `showCase` draws no more answers than there are heights here, so a
// third answer would need a third entry.
constexpr std::array answerY{1111.f, 1253.f};
constexpr Rect waitArea{20, 900, 730, 1314};
constexpr Millis rewardSpeedup = 700;

Handle<gUI::Plate> addPlate(Handle<Group> parent, gUI::PlateKind kind, Rect area)
{
    return gUI::createPlate({.parent = parent,
                             .kind = kind,
                             .width = area.width(),
                             .height = area.height(),
                             .x = area.center().x,
                             .y = area.center().y});
}

// The held number is read once, when the row is built. It is renewed because using a token ends in
// `showDocket`, which builds the row again.
Handle<Group> addToken(Handle<Group> parent)
{
    const auto token = newGroup(parent);
    const auto words = newGroup(token);
    const std::string held =
        fmt::format(" (в наличии: {})", numlib::grouped(userModel().propNumber(Item::affairsOrder)));
    layout::column(
        {ui::newMultiText(
             {.parent = words, .texts = {{getPropName(Item::affairsOrder), gColor::golden}, {held, gColor::green}}}),
         ui::newText({.parent = words,
                      .text = getPropEffect(Item::affairsOrder),
                      .size = 22,
                      .align = Align::left,
                      .width = 450})},
        {.gap = 10, .anchor = anchor::left});
    layout::row({gUI::createIcon(token, AwardEntry::item(Item::affairsOrder)), words});
    return token;
}

} // namespace

// `showDocket` has to come last, since it draws into `desk`, which must already exist.
void AffairsView::create()
{
    const auto frame = gUI::createScreenFrame(
        {.parent = this, .text = "Общественные дела", .path = std::string(backdrop), .onClose = gUI::homeORmap});
    summary = frame->content->add<PlayerSummary>();
    desk = newGroup(frame->content);
    showDocket();
}

void AffairsView::leave()
{
    gFunc::gotoScene(homeSceneName);
}

void AffairsView::showDocket()
{
    // Both states draw into the same group, so the old one goes first or the new one would lie
    // over it.
    desk->removeChildren();
    // When no case is left and the wait is over, the docket is caught up before the choice below.
    // That is how the end of the countdown can lead to a case instead of back to the waiting
    // panel.
    if (model().docket().lastTimes <= 0 && model().nextCaseAt() <= timelib::getCurTime())
        model().addAffairsTimes();
    if (model().docket().lastTimes <= 0)
        showWait();
    else if (const auto question = model().getQuestionConfig())
        showCase(*question);
    else
        gUI::createEmptyNotice(
            {.parent = desk, .text = "Бумаги по этому делу затерялись", .x = stageCenter.x, .y = stageCenter.y});
}

void AffairsView::showCase(const AffairQuestion& question)
{
    const Docket& docket = model().docket();
    newImageRect(desk, fmt::format("assets/image/bg/affairs/{}.jpg", docket.affairsID), pictureArea.size(),
                 pictureArea.center().x, pictureArea.center().y);
    // The fill is fully transparent: this rectangle is there for the gold outline around the
    // picture.
    newRect(desk, pictureArea, gColor::black.withAlpha(0))->setStroke(gColor::goldLine, 3);
    const auto count =
        gUI::createPlate({.parent = desk,
                          .text = fmt::format("Осталось дел: {}/{}", numlib::grouped(docket.lastTimes),
                                              numlib::grouped(player::getProducingMax(ProducingKind::affairs))),
                          .kind = gUI::PlateKind::ribbon,
                          .size = 24});
    layout::align(count, pictureArea, anchor::topLeft, 20);

    const auto paper = addPlate(desk, gUI::PlateKind::paper, questionArea);
    ui::newText({.parent = paper,
                 .text = question.questionTxt,
                 .size = 26,
                 .color = gColor::ink,
                 .fitHeight = paper->inner().height(),
                 .width = paper->inner(30).width()});
    // Stopping at the shorter of the two lists keeps `answerY.at` in `addAnswer` within range.
    // Numbers start from 1, so index 0 becomes answer 1 at height 1111 and index 1 becomes answer
    // 2 at 1253.
    for (std::size_t i = 0; i < std::min(question.answer.size(), answerY.size()); ++i)
        addAnswer(question.answer[i], static_cast<int>(i) + 1);
}

// `number` sets the card's place, label and name, and must be at least 1. What is sent to the
// server is `answerID`, which need not be equal to it.
void AffairsView::addAnswer(const AffairAnswer& answer, int number)
{
    const Point at{stageCenter.x, answerY.at(number - 1)};
    const auto card = addPlate(desk, gUI::PlateKind::chosen, Rect::around(at, answerSize));
    const float room = card->inner().width();
    layout::column(
        {ui::newText({.parent = card,
                      .text = fmt::format("{}. {}", number, answer.answerTxt),
                      .size = 28,
                      .isBold = true,
                      .fitWidth = room}),
         ui::newMultiText(
             {.parent = card,
              .texts = {{"Получить ("}, {gFunc::getAwardToStr(model().previewOf(answer)), gColor::yellow}, {")"}},
              .size = 22,
              .fitWidth = room})},
        {.gap = 8});
    // The ID is copied into the handler because `answer` belongs to a question that lives only
    // until `showDocket` returns. `at` is copied too, so that the reward can rise from the card
    // that was tapped.
    gFunc::setTap(card, [=, this, id = answer.answerID] { decide(id, at); },
                  {.name = fmt::format("answer{}", number), .pressedScale = 0.97f});
}

// The steps follow one another through callbacks: the request, the reward effect, the summary's
// refresh, the fade-out, the next case and its fade-in. The model already holds the next docket
// when the effect starts, but the old case stays on the desk until the effect is done.
void AffairsView::decide(int answerID, Point at)
{
    model().reqProgressAffairs(
        answerID, whileShown([=, this](const Awards& reward) {
            // The shield is created here, when the reply is handled, and not when `showNext` runs,
            // because a capture is initialised together with its lambda. It therefore spans the
            // reward effect and both fades, and is let go only by the last tween. A new step in
            // this chain must still lead to that release.
            const auto showNext = [this, shield = ui::touchShield("next case")] {
                showDocket();
                desk->tween({.alpha = 1, .time = 100, .onComplete = [shield] { shield.release(); }});
            };
            gUI::createAwardFullEffect(
                {.parent = this, .awards = reward, .speedup = rewardSpeedup, .x = at.x, .y = at.y, .onDone = [=, this] {
                     summary->refresh();
                     // The desk is redrawn only after it has faded to alpha 0, so the swap itself
                     // is not seen.
                     desk->tween({.alpha = 0, .time = 50, .delay = 50, .onComplete = showNext});
                 }});
        }));
}

void AffairsView::showWait()
{
    const auto panel = addPlate(desk, gUI::PlateKind::panel, waitArea);
    const auto wait = newGroup(panel);
    const auto time = ui::newText({.parent = wait, .name = "wait", .size = 22, .color = gColor::green});
    // At zero the countdown calls `showDocket`, which removes this panel, the running text
    // included, and decides afresh what to draw.
    gFunc::displayCountdown(
        {.txtObj = time, .endsAt = model().nextCaseAt(), .isCallback = true, .onComplete = [this] { showDocket(); }});
    // The sentence is split in three so that the countdown can rewrite the time alone and leave
    // the words around it.
    layout::row({ui::newText({.parent = wait, .text = "(До следующего общественного дела: ", .size = 22}), time,
                 ui::newText({.parent = wait, .text = ")", .size = 22})},
                {.gap = 2});
    layout::column(
        {ui::newText({.parent = panel,
                      .text = "Общественных дел пока нет",
                      .size = 28,
                      .color = gColor::golden,
                      .isBold = true}),
         wait, addToken(panel),
         gUI::createCommonButton(
             {.parent = panel, .name = "useToken", .text = "Использовать", .onRelease = [this] { useTokens(); }})});
}

void AffairsView::useTokens()
{
    // Both ways of spending tokens go through this one function, so the desk is redrawn from the
    // changed docket in either case.
    const auto use = [this](int count) { model().reqUseProp(count, whileShown([this] { showDocket(); })); };
    if (userModel().propNumber(Item::affairsOrder) < 1)
        gUI::toast("У вас нет ярлыка общественных дел");
    else if (userModel().oneKeyRestoreAffairs)
        add<gUI::RestorePopup>(Item::affairsOrder, player::getProducingMax(ProducingKind::affairs), use);
    else
        use(1);
}

} // namespace affairs
