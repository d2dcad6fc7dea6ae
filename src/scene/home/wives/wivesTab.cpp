/*
 * Lists the player's wives and, below them, the energy with one button that suits it: a date, all
 * dates at once, or restoring energy. The energy line and the choice of button are refreshed every
 * second, after each answer, and when the quick-date box changes. Dates and restoring go through
 * the view model, which updates the energy before it calls back. Answers and prompts return
 * through whileShown, because the tab may have been replaced in the meantime.
 */
#include "scene/home/wives/wivesTab.hpp"

#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/labels.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "rules/unlocks.hpp"
#include "scene/home/wives/meeting.hpp"
#include "scene/home/wives/quickDatesPopup.hpp"
#include "scene/home/wives/wifeCards.hpp"
#include "ui/checkBox.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace wives {
namespace {

constexpr float footerLeft = 36;
constexpr float energyY = 1242;
constexpr float quickBoxY = 1294;
constexpr Point buttonAt{594, 1268};

// Kept in sceneData and not in the tab, because the hall builds the tab anew each time it is
// chosen.
struct WivesMemo {
    /// The quick-date box is ticked.
    bool isOneWife = false;
};

// Needs both the feature switch and a sufficient VIP level.
bool areQuickDatesOpen()
{
    return userModel().oneKeyWife && player::checkLimit(player::Limit::oneKeyWife, userModel().vipLV);
}

// A remembered tick counts only while quick dates are open to the player.
bool wantsQuickDates()
{
    return areQuickDatesOpen() && sceneData<WivesMemo>().isOneWife;
}

} // namespace

// The energy line and all three buttons must exist before the first refreshEnergy, which writes to
// them.
WivesTab::WivesTab(WifeViewModel& model, Handle<Group> hall, Callback<int> onOpen) : model(model), hall(hall)
{
    list = gUI::createRowView({.parent = this,
                               .area = listArea,
                               .rowNum = static_cast<int>(wifeIDs.size()),
                               .rowHeight = cardPitch,
                               .delayRow = 5,
                               .createItemFunc = [this, onOpen](Handle<Group> row, int index) {
                                   // A row's index is the wife's place in wifeIDs, and rowOf goes
                                   // the other way. The two agree only while that list keeps its
                                   // order.
                                   const int wifeID = wifeIDs[index];
                                   const auto card = createWifeCard(row, wifeID);
                                   // A wife in the laundry has a card but no page to open.
                                   if (!isInLaundry(wifeID))
                                       gFunc::setTap(card, [=] { onOpen(wifeID); }, {.pressedScale = 0.98f});
                               }});
    addFooter(this);
    // With quick dates switched on, the line moves up to 1242 to make room for the box or the hint
    // at 1294. Otherwise it is level with the buttons at 1268.
    energyLine = gUI::createValueLine({.parent = this,
                                       .name = "energy",
                                       .text = "Энергия: ",
                                       .size = 26,
                                       .color = gColor::golden,
                                       .x = footerLeft,
                                       .y = userModel().oneKeyWife ? energyY : buttonAt.y});
    addQuickDateBox();

    // The three buttons share one spot, and refreshEnergy leaves exactly one of them visible.
    const auto addButton = [this](std::string name, std::string text, gUI::Btn look, Callback<> action) {
        return gUI::createCommonButton({.parent = this,
                                        .name = std::move(name),
                                        .text = std::move(text),
                                        .btnType = look,
                                        .size = 24,
                                        .width = 264,
                                        .height = 76,
                                        .x = buttonAt.x,
                                        .y = buttonAt.y,
                                        .onRelease = std::move(action)});
    };
    dateButton = addButton("date", "Свидание", gUI::Btn::vermilion, [this] { date(); });
    dateAllButton = addButton("dateAll", "Быстрое свидание", gUI::Btn::gold, [this] { dateAll(); });
    restoreButton = addButton("restore", "Восстановить", gUI::Btn::jade, [this] { offerRestore(); });
    refreshEnergy();
    gFunc::everySecond(this, [this] { refreshEnergy(); });
}

// An id that is not in the list gives the list's size, one past the last row.
int WivesTab::rowOf(int wifeID) const
{
    return static_cast<int>(std::ranges::find(wifeIDs, wifeID) - wifeIDs.begin());
}

// There are three cases: the box if quick dates are open, a hint about the VIP level if only the
// switch is on, and nothing if it is off.
void WivesTab::addQuickDateBox()
{
    if (areQuickDatesOpen())
        ui::newCheckBox({.parent = this,
                         .name = "quick",
                         .text = "Быстрое свидание",
                         .isChecked = wantsQuickDates(),
                         .x = footerLeft,
                         .y = quickBoxY,
                         .anchor = anchor::left,
                         .onRelease = [this](bool isChecked) {
                             // Stored before the refresh, which reads it to choose the button.
                             sceneData<WivesMemo>().isOneWife = isChecked;
                             refreshEnergy();
                         }});
    else if (userModel().oneKeyWife)
        ui::newText({.parent = this,
                     .text = "*Быстрое свидание открывается с " + gFunc::vipLevel(unlock::quickDatesVip),
                     .size = 20,
                     .color = gColor::muted,
                     .x = footerLeft,
                     .y = quickBoxY,
                     .anchor = anchor::left});
}

// Without energy the line counts down to the next point. If the last tick were 1000 and the
// interval 600, at 1200 it would show 1000 + 600 - 1200 = 400 seconds. Once a point is back, the
// next refresh brings the date button in place of the restore button.
void WivesTab::refreshEnergy()
{
    const Points energy = model.energy();
    const bool hasEnergy = energy.count > 0;
    energyLine->setValue(hasEnergy ? fmt::format("{}/{}", energy.count, player::getVipConfig().energy)
                                   : timelib::format(energy.tick + courtship::energyInterval - timelib::getCurTime()));
    dateButton->setVisible(hasEnergy && !wantsQuickDates());
    dateAllButton->setVisible(hasEnergy && wantsQuickDates());
    restoreButton->setVisible(!hasEnergy);
}

void WivesTab::date()
{
    // Energy is worked out again at the press, since the button shows the state of the last
    // refresh.
    if (model.energy().count <= 0) {
        gUI::toast("Не хватает энергии");
        return;
    }
    model.reqRandomSubpoena(whileShown([this](const Meeting& meeting) {
        refreshEnergy();
        // Scrolls first, so that her row has a chance to be there when it is asked for. If it is
        // still missing, the scene starts from the middle of the stage.
        list->scrollToRow(rowOf(meeting.wifeID));
        const auto row = list->row(rowOf(meeting.wifeID));
        playDate(hall, meeting, row ? row->localToStage() : stageCenter);
    }));
}

void WivesTab::dateAll()
{
    model.reqOnekeySubpoena(whileShown([this](const std::vector<QuickDate>& dates) {
        // The view model has stored the new energy by now, so the footer is right before the popup
        // covers the hall.
        refreshEnergy();
        hall->add<QuickDatesPopup>(dates);
    }));
}

void WivesTab::offerRestore()
{
    // Pills are counted when this runs, which may be well after the prompt opened. The inner
    // whileShown is needed as well, since the tab may go while the request is under way.
    auto restore = whileShown([this] {
        if (userModel().propNumber(courtship::energyPill) <= 0)
            gUI::toast("Не хватает предметов");
        else
            model.reqRecoverEnergy(whileShown([this] { refreshEnergy(); }));
    });
    // With quick dates on, the pill is spent without asking; otherwise the player confirms first.
    if (wantsQuickDates())
        restore();
    else
        gUI::createItemFrame({.prop = courtship::energyPill,
                              .text1 = "Потратить",
                              .text2 = ", чтобы восстановить энергию?",
                              .okListener = restore});
}

} // namespace wives
