/*
 * Builds the matchmaker's screen from a frame, whose content holds the page and the tab bar, and a
 * separate group for popups. Choosing a tab puts the ids of its heirs in `listed` and rebuilds the
 * page; the row callbacks and the scene at the top then look up each heir by id. A new selection,
 * like an answer that alters an heir but leaves it on its tab, needs only `redraw`. A change that
 * may move an heir to the other tab has to go through `createMainView`, because `redraw` does not
 * fill `listed` again.
 */
#include "scene/home/matchmaker/marriageView.hpp"

#include "engine/display/shapes.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/guide/pictureGuide.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/userModel.hpp"
#include "scene/home/heirs/api.hpp"
#include "scene/home/matchmaker/heirPanels.hpp"
#include "scene/home/matchmaker/smallPopups.hpp"
#include "ui/animations.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace matchmaker {
namespace {

constexpr float tabsY = 804, footY = 1280, footWidth = 320;
// Left, top, right and bottom: 710 wide and 388 high, between the tabs at 804 and the foot button
// at 1280, so moving one means checking the others.
constexpr Rect listArea{20, 846, 730, 1234};

// Held by `sceneData` and not by the view; `create` sets the flag as it reads it.
struct MatchmakerMemo {
    bool isMarryGuide = false;
};

// The share named here is text alone: the refund itself comes with the answer to `reqStopMarry`.
// The no-break space keeps the number and its percent sign on one line.
gUI::Rules rules()
{
    return {{"Породнение: ",
             "Взрослые наследники могут вступить в брак с наследниками других игроков и получить прибавку "
             "от характеристик супруга. Пару составляют только наследники одного статуса"},
            {"", "Если отозвать предложение, сделанное за слитки, вернётся 80\u00a0% слитков. Если другой игрок "
                 "отклонит предложение, слитки вернутся полностью"}};
}

} // namespace

void MarriageView::create()
{
    const auto frame = gUI::createScreenFrame(
        {.parent = this, .text = "Храм брачных уз", .path = std::string(backdrop), .rules = rules(), .ruleStyle = 8});
    gUI::holdBack(frame);
    page = newGroup(frame->content);
    tabs = gUI::createTabBar({.parent = frame->content,
                              .tabs = {{"unmarried", "Не в браке"}, {"married", "В браке"}},
                              .x = stageCenter.x,
                              .y = tabsY,
                              .onSelect = [this](int index) { showTab(static_cast<Tab>(index)); }});
    // Must exist before `createMainView`, which empties it, just as `page` must exist before a tab
    // is shown.
    popups = newGroup(this);
    createMainView(Tab::unmarried);
    // The page is built first, so the weddings open over a finished screen; when the last one
    // closes, the married tab is shown.
    if (!model().announcedWeddings.empty())
        celebrate(model().announcedWeddings, Tab::married);
    // The exchange runs only if the gate was not known at login. It returns the old flag and
    // leaves true, so the first pass opens the guide and later ones do not.
    if (!gHint().wasKnownAtLogin(Gate::matchmaker) && !std::exchange(sceneData<MatchmakerMemo>().isMarryGuide, true))
        gUI::createGuide(guidePages::matchmaker);
}

// The page is rebuilt by `showTab`, reached through the bar's `onSelect`, which keeps the marked
// tab and `shownTab` in step.
void MarriageView::createMainView(Tab tab)
{
    popups->removeChildren();
    tabs->select(static_cast<int>(tab));
}

void MarriageView::showTab(Tab tab)
{
    const bool isMarried = tab == Tab::married;
    // The tab, the ids and the selection are set before the list is created, since its callbacks
    // read all three.
    shownTab = tab;
    listed = isMarried ? marriedHeirs() : unmarriedHeirs();
    selected = 0;

    // Takes the former tab's scene, list, foot button and badge away together.
    page->removeChildren();
    top = newGroup(page);
    top->setName("heir");
    list =
        gUI::createRowView({.parent = page,
                            .text = isMarried ? "У вас пока нет наследников в браке" : "Пока некого сватать",
                            .area = listArea,
                            .rowHeight = isMarried ? coupleRowHeight : singleRowHeight,
                            .isTableView = true,
                            .createItemFunc = [this](Handle<Group> row, int index) { fillRow(row, index); },
                            .picturesOf =
                                [this](int index) {
                                    const Heir& heir = heirOf(listed.at(index));
                                    return shownTab == Tab::married ? coupleRowPictures(heir) : singleRowPictures(heir);
                                }});
    if (listed.empty() && !isMarried)
        family::addWayTo(page, "Мои наследники", ", чтобы развивать наследников", heirs::sceneName)
            ->setPosition(stageCenter.x, listArea.bottom - 56);
    // Without married heirs there is no button for the records, but the inbox can be opened even
    // when no heir is unmarried.
    if (!listed.empty() || !isMarried)
        addFootButton();
    redraw();
}

void MarriageView::fillRow(Handle<Group> row, int index)
{
    const auto card = family::addRowCard(row, fmt::format("row{}", index + 1), index == selected, [=, this] {
        // The index is captured by value; `redraw` reloads the rows, which moves the highlight to
        // this one.
        selected = index;
        redraw();
    });
    (shownTab == Tab::married ? fillCoupleRow : fillSingleRow)(card, heirOf(listed.at(index)));
}

void MarriageView::addFootButton()
{
    const auto showRecords = whileShown([this](const std::vector<MarryRecordRow>& records) {
        popups->add<RecordsPopup>(records, model().marriagesForInLaws);
    });
    const bool isMarried = shownTab == Tab::married;
    gUI::createCommonButton({.parent = page,
                             .name = isMarried ? "openRecords" : "openInbox",
                             .text = isMarried ? "Летопись браков" : "Предложения брака",
                             .btnType = gUI::Btn::gold,
                             .width = footWidth,
                             .x = stageCenter.x,
                             .y = footY,
                             .onRelease = [=, this] {
                                 // The tab is captured when the button is made, so the request
                                 // matches its caption. The popup opens from the completion, once
                                 // the model has the data.
                                 if (isMarried)
                                     model().reqMarriageRecord(showRecords);
                                 else
                                     model().reqLookMarry(whileShown([this] { openInbox(); }));
                             }});
    showBadge();
}

void MarriageView::showBadge()
{
    // This runs again when the inbox closes, so the old badge goes first, and none is left when no
    // proposals wait.
    badge.remove();
    if (shownTab != Tab::unmarried || model().waitingProposals <= 0)
        return;
    // With a width of 320 this is 154 to the right of the button's centre and 24 above it.
    badge = newGroup(page, stageCenter.x + footWidth / 2 - 6, footY - 24);
    badge->setName("badge");
    newCircle(badge, {}, 20, gColor::red)->setStroke(gColor::golden, 2);
    ui::newText({.parent = badge, .text = numlib::grouped(model().waitingProposals), .isBold = true, .fitWidth = 32});
    animations::breathingScale(badge, {.hideScale = 0.85f});
}

void MarriageView::redraw()
{
    list->reload(static_cast<int>(listed.size()));
    top->removeChildren();
    // Has to return here: with no heirs, `listed.at(selected)` below would be out of range.
    if (listed.empty())
        return showMatchmaker(top);

    // The callbacks keep this id and not `heir`, since the record may have changed by the time
    // they run.
    const int childID = listed.at(selected);
    const Heir& heir = heirOf(childID);
    if (shownTab == Tab::married)
        return showCouple(top, heir);
    showSingle(top, heir,
               {.expiresAt = model().expiryOf(heir),
                .onRename = [=, this] { heirs::offerNaming(childID, whileShown([this] { redraw(); })); },
                .onMatch = [=, this] { offerMatch(childID); },
                .onWithdraw = [=, this] { offerWithdrawal(childID); },
                .onExpired =
                    [=, this] {
                        // The status changes first, so that the reloaded rows show it. The rest of
                        // the scene stays as it is, without its bubble.
                        model().expire(childID);
                        top->find("bubble").remove();
                        list->reload();
                    }});
}

} // namespace matchmaker
