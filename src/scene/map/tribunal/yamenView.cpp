/*
 * Builds the tribunal's hall: the frame with its rules, the adviser standing there, the buttons,
 * the notice board and a guide. Everything but the guide and the windows hangs in one group, which
 * createMainView discards and builds again from the model on opening, after a new day's entry and
 * when the notice board asks for it. The sound channel and the guide's memo live outside that
 * group, so they outlast a rebuild.
 */
#include "scene/map/tribunal/yamenView.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/duelFlow/duelScreens.hpp"
#include "gamelib/duelFlow/hallPanel.hpp"
#include "gamelib/guide/pictureGuide.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/loginMemos.hpp"
#include "model/userModel.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"

namespace tribunal {
namespace {

using duelFlow::duelArt;
using duelFlow::HallState;

constexpr float figureY = 760, panelY = 330, buttonsY = 1085;
constexpr float figureScale = 0.78f;
/// The tribunal among the features whose opening the login announces.
constexpr int announcedTribunal = 7;
constexpr GuidePages guide{.page = 4, .start = 0};

const gUI::Rules hallRules{
    {"Выезд в трибунал: ", "советники с 60-го уровня; 4 выезда в день с перерывом в 60 мин. Ордер на арест даёт "
                           "ещё выезды (в день не больше суммы уровней советников 60-го уровня и выше, делённой на 5)"},
    {"Враги: ", "игрок, которому вы проиграли 5 раз и больше, попадает в список врагов"},
    {"Спор: ", "сила атаки советника — сумма его способностей, здоровье — сумма уровней характеристик"},
    {"Вызов и месть: ", "письмо с вызовом позволяет вызвать игрока из списка или отомстить врагу (каждый советник "
                        "— раз в день)"},
    {"Сообщение трибунала: ", "Обновлений в день: 0"},
    {"Арест одним нажатием: ", "Открывается с VIP\u00a06; после ареста одним нажатием функция временно недоступна."},
};

// Decides only whether the hall opens with its sound effect; the figure has its own conditions in
// addServant.
bool isStanding(HallState state)
{
    return state == HallState::waiting || state == HallState::accepted;
}

} // namespace

void YamenView::create()
{
    gMusic().rePlayBGM("yamen");
    // Back does nothing anywhere in the tribunal; its close buttons lead out.
    gUI::holdBack(this);
    createMainView();
    // The day's cases, warrants and series come with the entry, which a new day gives anew: the hall is built again
    // from it, under any window open over it.
    gFunc::everyDay(this, [this] { model().reqEnter(whileShown([this] { createMainView(); })); });
    // Comes after the hall is built, so that the reward window opens over it.
    if (model().isRewardUnclaimed())
        duelFlow::createComboAwardView(*this, model().counters().lastCombo);
}

void YamenView::createMainView()
{
    // Read once, so that the sound and the figure go by the same state.
    const HallState state = model().getState();
    if (isStanding(state))
        weiwuChannel = gMusic().playEffect("weiwu");
    // The former hall goes before the new one is made, or each rebuild would leave another copy
    // beneath.
    mainGroup.remove();
    mainGroup = newGroup(this);
    mainGroup->setName("hall");
    // A rebuild may happen under open windows; a group added just now would cover them unless it
    // is moved behind.
    mainGroup->toBack();
    ui::newMaskLayer(mainGroup);
    gUI::createScreenFrame({.parent = mainGroup,
                            .text = "Трибунал",
                            .path = backdrop(),
                            .rules = hallRules,
                            .ruleStyle = 4,
                            .onClose = [this] { close(); }});
    addServant(mainGroup, state);
    addButtons(mainGroup);
    duelFlow::hallPanel(*this, mainGroup, stageCenter.x, panelY);
    duelFlow::noticeBoard(*this, mainGroup, [this] { createMainView(); });
    addGuide();
}

void YamenView::addServant(Handle<Group> hall, HallState state)
{
    // Made before the figure, so that it lies beneath, and fully transparent at first. It is
    // handed to hallServant below; with no adviser it simply stays unseen.
    const auto floor = newImage(hall, duelArt("floor.png"), stageCenter.x, figureY + 300);
    floor->setAlpha(0);
    // Both conditions count: the state may speak of an adviser while the id is still 0, and there
    // is then no one to draw.
    if (state == HallState::noServant || model().counters().ownServantID <= 0)
        return;
    duelFlow::hallServant(
        *this, {.parent = hall, .state = state, .at = {stageCenter.x, figureY}, .scale = figureScale, .floor = floor});
}

void YamenView::addButtons(Handle<Group> hall)
{
    gUI::createIconButton({.parent = hall,
                           .name = "ranking",
                           .text = "Рейтинг",
                           .path = duelArt("rankButton.png"),
                           .x = 90,
                           .y = buttonsY,
                           .onRelease = [this] { tribunalRankPopup(*this); }});
    duelFlow::addVisitsButton(*this, hall, {660, buttonsY});
}

void YamenView::addGuide()
{
    TribunalMemo& memo = sceneData<TribunalMemo>();
    const auto& announced = sceneData<UnlockMemo>().announced;
    // The guide is also held back while the login announces the tribunal. The memo stays unset in
    // that case, so a later build of the hall can still show it.
    if (memo.isYamenGuide || std::ranges::count(announced, announcedTribunal) > 0)
        return;
    // Set before the guide opens, since createMainView runs again on rebuilds and would otherwise
    // start the guide anew.
    memo.isYamenGuide = true;
    gUI::createGuide(guide, {}, this);
}

void YamenView::close()
{
    // The effect is stopped before leaving, or it could sound on over the next screen.
    gMusic().stopChannel(weiwuChannel);
    gUI::homeORmap();
}

} // namespace tribunal
