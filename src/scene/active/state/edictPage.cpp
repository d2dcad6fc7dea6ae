// The page on which a subject reads the ruler's running edicts and pays or refuses them.
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/unrollingScroll.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "scene/active/state/countryView.hpp"
#include "scene/home/mansion/api.hpp"
#include "ui/animations.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace state {
namespace {

// Left, top, right, bottom, measured from the centre of the page plate: 660 wide and 770 high. The
// rows below are laid out from the scroll content's own left edge, which is why they are centred
// at half this width, 330, and not at 0.
constexpr Rect edictList{-330, -310, 330, 460};
// A row and its gap take 194, so the first card is centred at 90, the second at 284 and the third
// at 478.
constexpr float rowHeight = 180, rowGap = 14;
// Measured from the card's centre. The portrait window is 110 wide around -260 and ends at -205,
// so the text starts 10 to its right; widening the portrait means moving this too.
constexpr float textLeft = -195;
// The notice stands for 1.5 seconds at full strength and then takes half a second to fade, 2
// seconds in all.
constexpr Millis noticeShown = 1500, noticeFade = 500;

} // namespace

// The notice hangs on the parent it is given, not on the popup that led to it. Callers close their
// popup and pass the view or the court behind it, so the text stays up after the popup has gone.
void showEdictNotice(Handle<Group> parent, std::string text)
{
    const auto notice = newGroup(parent, stageCenter.x, stageCenter.y);
    notice->setName("edictNotice");
    gUI::createPlate({.parent = notice, .kind = gUI::PlateKind::ribbon, .width = 620, .height = 120});
    ui::newStrokeText({.parent = notice, .text = std::move(text), .size = 26, .color = gColor::lightWhite});
    // The closures hold the handle by value, since the local is gone by the time they run. Removal
    // waits for the end of the fade; without it an invisible group would stay under the parent
    // after each notice.
    notice->after(noticeShown, [notice] {
        notice->tween({.alpha = 0, .time = noticeFade, .onComplete = [notice] { notice->removeSelf(); }});
    });
}

// Builds the page once and leaves the changing part to refreshAffairFun(), which fills the scroll
// view made here. Pressing a card's button goes on to createEdictAnswer(), and both ways out of
// the page end in leaveEdicts().
void CountryView::createSubjectEdictPage()
{
    const int code = model().nowState();
    // With code 3 or 4 the notice replaces the page: neither page nor edicts is set and no timer
    // starts, so nothing on this branch may call refreshAffairFun().
    if (code == 3 || code == 4) {
        showStateLostNotice(code, model().rulerName(), model().stateName(), whileShown([this] { leaveEdicts(); }));
        return;
    }
    const auto popup = add<Popup>(PopupOptions{.dim = 0.7f});
    popup->setName("edictPage");
    // Leaving is tied to the popup's closing and not to the button, so the close button below has
    // only to close the popup.
    popup->onClosed = [this] { leaveEdicts(); };
    page = gUI::createPlate(
        {.parent = popup->panel, .name = "edicts", .kind = gUI::PlateKind::paper, .width = 700, .height = 1000});
    gUI::createPlate({.parent = page,
                      .text = "Императорский указ",
                      .kind = gUI::PlateKind::ribbon,
                      .size = 30,
                      .width = 420,
                      .y = -440});
    ui::newText({.parent = page,
                 .texts = {{"Правитель "},
                           {userModel().countryData.countryUserName, gColor::orange},
                           {" издаёт указ. Исполните его!"}},
                 .size = 24,
                 .color = gColor::ink,
                 .width = 600,
                 .y = -360});
    gUI::createRoundButton(
        {.parent = page, .name = "close", .glyph = gUI::Glyph::close, .x = 320, .y = -470, .onRelease = [popup] {
             popup->close();
         }});
    // The scroll view has to exist before the first refresh, which writes straight into its
    // content.
    edicts = newScrollView(page, {.area = edictList});
    refreshAffairFun();
    // The rows carry no countdown of their own. The time left moves because the whole list is
    // built anew each second.
    gFunc::everySecond(this, [this] { refreshAffairFun(); });
}

// Runs on opening, each second after that and after an answer. It reads the running edicts from
// the model every time, so an answered or expired edict leaves the page as soon as the model stops
// listing it.
void CountryView::refreshAffairFun()
{
    // Clearing comes before the check for an empty list, so the last card also goes when no edict
    // is left; otherwise each pass would lay a new set of cards over the old one.
    edicts->content()->removeChildren();
    const std::vector<AffairRow> running = model().runningAffairs();
    if (running.empty()) {
        ui::newText({.parent = edicts->content(),
                     .name = "empty",
                     .text = "Правитель пока не издавал указов",
                     .size = 26,
                     .color = gColor::inkRed,
                     .x = edictList.width() / 2,
                     .y = 300});
        return;
    }
    // Read once for the pass, so that all cards count from the same moment.
    const Seconds now = timelib::getCurTime();
    // Here y is the top edge of the current card, while the plate is placed by its centre, hence
    // the added half height.
    for (float y = 0; const AffairRow& edict : running) {
        const auto row = gUI::createPlate({.parent = edicts->content(),
                                           .name = "edict" + std::to_string(static_cast<int>(edict.kind)),
                                           .kind = gUI::PlateKind::card,
                                           .width = edictList.width() - 10,
                                           .height = rowHeight,
                                           .x = edictList.width() / 2,
                                           .y = y + rowHeight / 2});
        // The minister who issued it, in a window of the card.
        const auto portrait = newContainer(row, {110, rowHeight - 16}, -260, 0);
        // The number of the kind picks the picture: kind 2 shows minister2.png. Renumbering the
        // enum would change the portraits and the names of the cards.
        newImage(portrait, "assets/image/state/minister" + std::to_string(static_cast<int>(edict.kind)) + ".png", 0, 50)
            ->setScale(0.55f);
        ui::newStrokeText({.parent = row,
                           .text = model().edictText(edict),
                           .size = 24,
                           .color = gColor::golden,
                           .fitWidth = 360,
                           .x = textLeft,
                           .y = -50,
                           .anchor = anchor::left});
        ui::newText(
            {.parent = row,
             .texts = {{"Налог: ", gColor::gray1},
                       {std::string(resourceName(edict.kind)) + " ×" + numlib::YW(edict.amount), gColor::green}},
             .size = 20,
             .fitWidth = 315,
             .x = textLeft,
             .y = 5,
             .anchor = anchor::left});
        ui::newText({.parent = row,
                     .texts = {{"Осталось: ", gColor::gray1}, {timelib::format(edict.end - now), gColor::green}},
                     .x = textLeft,
                     .y = 50,
                     .anchor = anchor::left});
        // The closure takes its own copy of the edict. The vector it comes from ends with this
        // call, and the card itself is replaced a second later.
        gUI::createCommonButton({.parent = row,
                                 .name = "obey",
                                 .text = "Исполнить указ",
                                 .width = 170,
                                 .height = 56,
                                 .x = 225,
                                 .y = 0,
                                 .onRelease = [this, edict] { createEdictAnswer(edict); }});
        y += rowHeight + rowGap;
    }
}

// Shows one edict in full and takes the answer. The reference may come from a button's closure
// that the next refresh throws away, so the closures below that need the edict copy it.
void CountryView::createEdictAnswer(const AffairRow& edict)
{
    const auto popup = add<Popup>(PopupOptions{.dim = 0.7f});
    popup->setName("edictAnswer");
    const auto edictScroll =
        gUI::createUnrollingScroll({.parent = popup->panel, .name = "edict", .width = 660, .height = 560, .y = -200});
    const Handle<Group> scroll = edictScroll->paper;
    const std::string resource(resourceName(edict.kind));
    const std::string amount = resource + " ×" + numlib::YW(edict.amount);
    ui::newText(
        {.parent = scroll,
         .texts = {{"Правитель "}, {userModel().countryData.countryUserName, gColor::inkGreen}, {" издаёт указ: "}},
         .size = 24,
         .color = gColor::ink,
         .y = -220});
    ui::newText({.parent = scroll,
                 .name = "text",
                 .text = model().edictText(edict),
                 .size = 24,
                 .color = gColor::ink,
                 .width = 560,
                 .y = -130});
    ui::newText({.parent = scroll,
                 .texts = {{"Чтобы исполнить указ, уплатите налог: "}, {amount, gColor::inkGreen}},
                 .size = 22,
                 .color = gColor::ink,
                 .width = 580,
                 .y = 20});
    ui::newStrokeText({.parent = scroll, .text = "Быть по сему", .size = 30, .color = gColor::red, .y = 150});
    gUI::createRoundButton({.parent = popup->panel,
                            .name = "close",
                            .glyph = gUI::Glyph::close,
                            .x = 300,
                            .y = -470,
                            .onRelease = [popup] { popup->close(); }});

    const auto panel = gUI::createPlate(
        {.parent = popup->panel, .kind = gUI::PlateKind::panel, .width = 640, .height = 360, .y = 300});
    ui::newText({.parent = panel,
                 .texts = {{"Уплатить налог ("}, {amount, gColor::green}, {") и исполнить указ?"}},
                 .size = 24,
                 .width = 580,
                 .y = -120});
    ui::newText({.parent = panel,
                 .text = "(Отданные ресурсы пойдут на увеличение богатства государства, с помощью которого можно "
                         "повысить уровень государственного бонуса)",
                 .size = 20,
                 .color = gColor::gray1,
                 .width = 580,
                 .y = -30});
    // Both buttons share this path and differ in the choice they pass. The popup stays open until
    // the reply arrives, and the list is then rebuilt at once, without waiting for the next
    // second.
    const auto answer = [this, edict, popup](stateRules::Obedience choice) {
        model().reqAcceptReject(edict, choice, whileShown([this, choice, popup](const std::string& gone) {
                                    // A non-empty text replaces the usual notice: the popup
                                    // closes, the list is rebuilt and the text is shown in a
                                    // dialog, with no word of having obeyed or refused.
                                    if (!gone.empty()) {
                                        popup->closeAtOnce();
                                        refreshAffairFun();
                                        gUI::showTextOption({.text = gone, .showType = gUI::ShowType::okAlone});
                                        return;
                                    }
                                    popup->close();
                                    refreshAffairFun();
                                    // The parent is the view, because the popup has just been told
                                    // to close.
                                    showEdictNotice(this, choice == stateRules::Obedience::obey
                                                              ? "Вы исполнили указ"
                                                              : "Вы не подчинились указу");
                                }));
    };
    gUI::createCommonButton({.parent = panel,
                             .name = "obey",
                             .text = "Исполнить указ",
                             .x = -150,
                             .y = 100,
                             .onRelease = [this, edict, answer] {
                                 // When the model returns a shortage, its text is shown and
                                 // nothing is sent; the popup stays, so the subject can still
                                 // refuse. Refusing skips this check, as it goes straight to the
                                 // answer.
                                 if (const auto shortage = model().isCountWeal(edict)) {
                                     gUI::toast(*shortage);
                                     return;
                                 }
                                 answer(stateRules::Obedience::obey);
                             }});
    gUI::createCommonButton({.parent = panel,
                             .name = "refuse",
                             .text = "Не подчиниться указу",
                             .btnType = gUI::Btn::jade,
                             .x = 150,
                             .y = 100,
                             .onRelease = [answer] { answer(stateRules::Obedience::refuse); }});
    // The answer is asked once the edict has been read.
    panel->setVisible(false);
    // The question and its buttons are built in advance but stay hidden until this callback, so no
    // answer can be given while the scroll is still unrolling.
    edictScroll->unroll([panel] {
        panel->setVisible(true);
        animations::popIn(panel);
    });
}

// The common way out for the lost-state notice and the closed popup.
void CountryView::leaveEdicts()
{
    // The stored mark is cleared only when the model agrees; otherwise it keeps its value. The
    // overlay is hidden in both cases.
    if (model().closeIsNoAffair())
        storageData().set(mansion::isExistCountryInfo, 0);
    scenes().hideOverlay();
}

} // namespace state
