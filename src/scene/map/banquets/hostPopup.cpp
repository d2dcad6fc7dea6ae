/*
 * Builds the window in which the player picks a kind of banquet to host, and sends the order. The
 * constructor draws a panel for each of the first two rows of the table of kinds, and addPanel()
 * works out while drawing whether the needed items are at hand. The panel's button leads to
 * host(), which stops at a missing item or too little gold and otherwise asks the model to open
 * the banquet. On the answer the view turns to the hall, openReadyPopup() announces the banquet
 * over it, and this window closes.
 */
#include "scene/map/banquets/hostPopup.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/awardLines.hpp"
#include "gamelib/awards/resourcePlate.hpp"
#include "gamelib/dialogs/rechargePrompt.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "scene/map/banquets/backKey.hpp"
#include "scene/map/banquets/feastView.hpp"
#include "ui/checkBox.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace banquets {
namespace {

// The height also places the panels: their centres lie at 290 and 710, so they span 90 to 490 and
// 510 to 910, with a gap of 20 between them.
constexpr float panelHeight = 400;
/// What a banquet takes: a line for each item, from this point of the panel down to the check box.
constexpr float needsX = -175, needsY = 35, needsWidth = 300 - needsX, needLineHeight = 56;
/// The kind's name, seats and fee: one column right of the picture, clear of the panel's right border.
constexpr float factsX = 0, factsWidth = 280;

} // namespace

// The model and the view are held by reference, so both have to outlive the popup.
HostPopup::HostPopup(FeastViewModel& model, FeastView& view)
    : WindowPopup({.name = "host", .text = "Устроить банкет", .width = 690, .height = 940}), model(model), view(view)
{
    leaveOnBack(this);
    gUI::createResourcePlate({.parent = content, .resource = Resource::gold, .y = 30});
    int position = 1;
    for (const FeastBaseRow& kind : serverData().table<FeastBaseRow>()) {
        addPanel(kind, position, 90 + panelHeight / 2 + (panelHeight + 20) * static_cast<float>(position - 1));
        // The position starts at 1 and grows after each panel, so the loop stops after the second
        // row even when the table holds more.
        if (++position > 2)
            break;
    }
}

// The position picks the panel's name, its picture and whether it has the check box, while the
// request goes by the row's own feastType. The order of the table's rows therefore matters here.
void HostPopup::addPanel(const FeastBaseRow& kind, int position, float y)
{
    const auto panelPlate = gUI::createPlate({.parent = content,
                                              .name = fmt::format("kind{}", position),
                                              .kind = gUI::PlateKind::card,
                                              .width = 640,
                                              .height = panelHeight,
                                              .y = y});
    newImage(panelPlate, fmt::format("assets/image/scene/feast/house{}.png", position), -180, -70);
    ui::newStrokeText({.parent = panelPlate,
                       .text = kind.name,
                       .size = 28,
                       .color = gColor::yellow,
                       .fitWidth = factsWidth,
                       .x = factsX,
                       .y = -160,
                       .anchor = anchor::left});
    gUI::createValueLine({.parent = panelPlate,
                          .text = "Мест: ",
                          .value = numlib::grouped(kind.seatNum),
                          .size = 24,
                          .width = factsWidth,
                          .x = factsX,
                          .y = -110});
    gUI::createValueLine(
        {.parent = panelPlate,
         .name = "fee",
         .text = "Плата: ",
         .value = kind.holdGold == 0 ? "бесплатно" : russian::counted(kind.holdGold, russian::goldIngots),
         .size = 24,
         .width = factsWidth,
         .x = factsX,
         .y = -65});
    ui::newText(
        {.parent = panelPlate, .text = "Условия: ", .size = 22, .x = -300, .y = needsY, .anchor = anchor::left});
    // Stays true for a kind that needs nothing. Once an item falls short, && skips the remaining
    // counts, yet each need still gets its line.
    bool isMet = true;
    float lineY = needsY;
    int index = 0;
    for (const AwardEntry& need : kind.holdFormat) {
        isMet = isMet && userModel().getCurNumber(need) >= need.amount;
        gUI::createNeedLine({.parent = panelPlate,
                             .name = fmt::format("need{}", ++index),
                             .need = need,
                             .width = needsWidth,
                             .x = needsX,
                             .y = lineY});
        // The lines go down from 35 in steps of 56, to 91 and then 147. The check box and the
        // button stand at 150, so two needs fit above them.
        lineY += needLineHeight;
    }
    // The box starts ticked because isOpen starts as true. The two must agree, since an untouched
    // box never runs its callback and the field's default is what gets sent.
    if (position == 1)
        ui::newCheckBox({.parent = panelPlate,
                         .name = "open",
                         .text = "Открытый банкет",
                         .isChecked = true,
                         .x = -200,
                         .y = 150,
                         .onRelease = [this](bool isChecked) { isOpen = isChecked; }});
    // The callback keeps copies of the row and of isMet, as it runs after this method has
    // returned.
    gUI::createCommonButton({.parent = panelPlate,
                             .name = "organize",
                             .text = "Устроить",
                             .width = 200,
                             .height = 62,
                             .x = 190,
                             .y = 150,
                             .onRelease = [this, kind, isMet] { host(kind, isMet); }});
}

// Items come before gold, so a player short of both sees the toast and not the recharge prompt.
void HostPopup::host(const FeastBaseRow& kind, bool isMet)
{
    if (!isMet) {
        gUI::toast("Условия не выполнены");
        return;
    }
    // An exact match passes: 500 gold covers a fee of 500, while 499 leads to the recharge prompt.
    if (userModel().gold < kind.holdGold) {
        gUI::gotoRecharge();
        return;
    }
    // Closing comes last, because the steps before it use this popup's members. The announcement
    // gets the view as its parent, so it does not go away with this window.
    model.reqOpenFeast(kind.feastType, isOpen, whileShown([this, kind = kind.feastType] {
                           view.openHall();
                           openReadyPopup(&view, kind);
                           view.refOpenFeast();
                           closeAtOnce();
                       }));
}

// The popup has no button of its own, hence closesOnTap.
void openReadyPopup(Handle<Group> parent, int kind)
{
    gMusic().playEffect("miracle");
    const auto popup = parent->add<Popup>(PopupOptions{.level = backLevel::popup + 3, .closesOnTap = true});
    popup->setName("ready");
    leaveOnBack(popup);
    const auto plate =
        gUI::createPlate({.parent = popup->panel, .kind = gUI::PlateKind::paper, .width = 620, .height = 300});
    // Only kind 2 is announced as the official banquet; any other value reads as a family one.
    const std::string name = kind == 2 ? "Чиновничий банкет" : "Семейный банкет";
    ui::newText(
        {.parent = plate,
         .text = "Всё готово: " + name + " ждёт гостей! Пригласите друзей, пусть найдут банкет по вашему номеру.",
         .size = 24,
         .color = gColor::ink,
         .width = 560,
         .y = -40});
    ui::newText({.parent = plate,
                 .text = fmt::format("Номер игрока: {}", userModel().userID),
                 .size = 24,
                 .color = gColor::inkRed,
                 .y = 100});
}

} // namespace banquets
