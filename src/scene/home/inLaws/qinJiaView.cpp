/*
 * Runs the in-laws' screen: the chosen in-law at large above, the list of them below, and the
 * windows for letters, study trips and requests. build() redraws it all from the model, with a
 * separate page when there are no in-laws, and runs again after each entry answer and each
 * renewal. Within a page, refreshSelect() redraws the panel and the list, and refreshRed() the dot
 * on the requests button. Actions go to the model as requests, and their answers lead back to
 * these refreshes.
 */
#include "scene/home/inLaws/qinJiaView.hpp"

#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/family/heirWidgets.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "scene/home/inLaws/heirPicker.hpp"
#include "scene/home/inLaws/inLawPanel.hpp"
#include "scene/home/inLaws/lettersPopup.hpp"
#include "scene/home/inLaws/studyScenes.hpp"
#include "scene/home/inLaws/visitRequests.hpp"
#include "scene/home/matchmaker/api.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace inLaws {
namespace {

// 710 wide and 400 high: four rows of 100 are seen at once.
constexpr Rect listArea{20, 838, 730, 1238};
constexpr float rowHeight = 100;
constexpr float footY = 1282, footWidth = 320;
constexpr int ruleStyle = 14;

// The number of weddings comes from the model, so the rules agree with the notice on the empty
// page, which uses the same value.
gUI::Rules rules(int marriages)
{
    return {{"", fmt::format("1. Игрок становится вашим сватом после {}-й свадьбы между вашими семьями",
                             numlib::grouped(marriages))},
            {"", "2. Свадьбы наследников, письма и учебные поездки укрепляют дружбу между семьями"},
            {"", "3. Письмо стоит одного почтового голубя, ответ бесплатный. На каждое письмо можно ответить "
                 "только раз"},
            {"", "4. Для учебной поездки нужна повозка. Ездить на учёбу могут только наследники, ещё не сдававшие "
                 "императорский экзамен. Поездка повышает характеристики наследника, прибавка зависит от "
                 "близости и статуса принимающей красавицы"}};
}

} // namespace

void QinJiaView::create()
{
    const auto frame = gUI::createScreenFrame({.parent = this,
                                               .text = "Сваты",
                                               .path = std::string(backdrop),
                                               .rules = rules(model().marriagesForInLaws),
                                               .ruleStyle = ruleStyle});
    gUI::holdBack(frame);
    // A group of its own, so that build() can clear the page and leave the frame with its title
    // and rules in place.
    body = newGroup(frame->content);
    build();
    showStudyResult(0);
    // The day's blocks and study trips come with the entry, which a new day gives anew, and so does a block whose
    // answer was lost: shown for the in-law that is shown, under any window open over them.
    gFunc::everyDay(this, [this] { model().reqEnter(whileShown([this] { showEntered(); })); });
    // A renewed model is shown in the same way as the answer to an entry.
    model().renewed.connect(this, [this] { showEntered(); });
}

void QinJiaView::showEntered()
{
    build();
    showStudyResult(0);
}

void QinJiaView::build()
{
    body->removeChildren();
    // Kept as a list of IDs that fixes the order of the rows: row indices refer to it until the
    // next build().
    listed = model().getNewMsgQinJiaList();
    if (listed.empty())
        createEmptyView(body);
    else
        createMainView(body);
}

void QinJiaView::createEmptyView(Handle<Group> page)
{
    addFigure(page, figures::ownLook(), stageCenter.x);
    gUI::createEmptyNotice({.parent = page,
                            .text = "У вас пока нет сватов. " + matchmaker::inLawsWay(model().marriagesForInLaws),
                            .x = stageCenter.x,
                            .y = 940});
    family::addWayTo(page, "Храм брачных уз", ", чтобы породниться", matchmaker::sceneName)
        ->setPosition(stageCenter.x, 1140);
}

// Expects `listed` not to be empty, which build() has checked; front() below depends on it.
void QinJiaView::createMainView(Handle<Group> page)
{
    // The choice survives a rebuild as long as that in-law is still listed; otherwise the first
    // one takes its place.
    if (std::ranges::find(listed, selected) == listed.end())
        selected = listed.front();
    // Holds only the large view, so that choosing another in-law clears it without touching the
    // list or the button.
    top = newGroup(page);
    top->setName("inLaw");
    list = gUI::createRowView({.parent = page,
                               .area = listArea,
                               .rowHeight = rowHeight,
                               .isTableView = true,
                               .createItemFunc = [this](Handle<Group> row, int index) { fillRow(row, index); }});
    requestsButton = gUI::createCommonButton({.parent = page,
                                              .name = "openRequests",
                                              .text = "Просьбы об учёбе",
                                              .btnType = gUI::Btn::gold,
                                              .width = footWidth,
                                              .x = listArea.left + footWidth / 2,
                                              .y = footY,
                                              .onRelease = [this] { openRequests(); }});
    // Fills `top` and loads `list`, so both must exist by now, just as refreshRed() needs the
    // button.
    refreshSelect();
    refreshRed();
}

void QinJiaView::fillRow(Handle<Group> row, int index)
{
    const UserID userID = listed.at(index);
    // The highlight goes by ID and not by index, so it stays with the same in-law if a rebuild
    // changes the order.
    const auto card = family::addRowCard(row, fmt::format("row{}", index + 1), userID == selected, [=, this] {
        selected = userID;
        refreshSelect();
    });
    fillInLawRow(card, model().inLaw(userID));
}

void QinJiaView::refreshSelect()
{
    top->removeChildren();
    showInLaw(top, model().inLaw(selected),
              {.onLetters = [this] { openLetters(); },
               .onStudy = [this] { openHeirPicker(); },
               .onRecall = [this] { recall(); },
               .onBlock = [this] { offerBlock(); }});
    // Reloaded as well, since the highlight moves and the row's marks may have changed with the
    // model.
    list->reload(static_cast<int>(listed.size()));
}

void QinJiaView::refreshRed()
{
    gUI::setRedDot(requestsButton, model().isNewCome);
}

void QinJiaView::openLetters()
{
    // A blocked in-law's letters are not even requested; the player is told why.
    if (model().inLaw(selected).isBlocked) {
        gUI::toast("Письма от этого игрока заблокированы");
        return;
    }
    // The ID is copied at the tap: the selection could change before the answer, and the window
    // must belong to the in-law whose letters were asked for. Closing it refreshes the panel and
    // its red dot.
    model().reqChatMessage(selected, whileShown([this, userID = selected] {
                               add<LettersPopup>(model(), userID)->onClosed = [this] { refreshSelect(); };
                           }));
}

void QinJiaView::openHeirPicker()
{
    add<HeirPicker>(model(), selected)->onClosed = [this] { refreshSelect(); };
}

void QinJiaView::recall()
{
    model().reqGoBackVisit(selected, whileShown([this](Sex heirSex) {
                               // The panel is redrawn before the message opens, so the new state
                               // is already there beneath it.
                               refreshSelect();
                               gUI::showTextOption(
                                   {.text = std::string(family::bySex(heirSex, "Наследник отозван, повозка возвращена",
                                                                      "Наследница отозвана, повозка возвращена")),
                                    .showType = gUI::ShowType::okAlone});
                           }));
}

void QinJiaView::offerBlock()
{
    // Taken before the request, as the row may have changed by the time of the answer. If it was
    // blocked, the question is about lifting the block and the toast says it is lifted.
    const bool wasBlocked = model().inLaw(selected).isBlocked;
    const auto onDone = whileShown([=, this] {
        gUI::toast(wasBlocked ? "Блокировка снята" : "Игрок заблокирован");
        refreshSelect();
    });
    gUI::showTextOption(
        {.text = wasBlocked ? "Снова получать письма этого игрока?" : "Заблокировать письма этого игрока?",
         .okListener = [=, this] {
             // Checked on agreement, for blocking and lifting alike. With a limit of 3, a count of
             // 2 still sends the request and a count of 3 only brings the toast.
             if (model().curBanTimes < model().maxBanTimes)
                 return model().reqBanChat(selected, onDone);
             gUI::toast(fmt::format("Сегодня больше нельзя блокировать (не более {} в день). Попробуйте завтра",
                                    numlib::grouped(model().maxBanTimes)));
         }});
}

void QinJiaView::openRequests()
{
    // The window opens with the answer, and the dot is brought up to date when it closes.
    model().reqVisitRequest(whileShown([this] { add<VisitRequests>(model())->onClosed = [this] { refreshRed(); }; }));
}

// Shows the results one by one, each opened by the closing of the one before. With two messages it
// shows 0, then 1, and stops at 2; with none it does nothing.
void QinJiaView::showStudyResult(std::size_t first)
{
    if (first >= model().successMessage.size())
        return;
    // The reference is used only during this call. The closing handler keeps just the index and
    // looks the next result up anew.
    const StudyResultRow& result = model().successMessage[first];
    add<StudyResult>(Student::ownHeir, result, model().sexOfHeir(result.heirName))->onClosed = [=, this] {
        showStudyResult(first + 1);
    };
}

} // namespace inLaws
