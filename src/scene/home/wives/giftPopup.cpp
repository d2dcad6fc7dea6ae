/*
 * Lists the gifts that can be given to one wife and sends the chosen one to the model. Everything
 * that changes with a gift, the affection plates and the rows, lives in `sheet` and is rebuilt by
 * `refresh`; the batch choice and the floating gains sit on `content` and survive that. `give`
 * checks the stock, makes the request and, once it is answered, shows the gain, redraws and tells
 * the opener through `onGiven`.
 */
#include "scene/home/wives/giftPopup.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "scene/home/wives/decor.hpp"
#include "ui/checkBox.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace wives {
namespace {

constexpr float affectionY = 40;
constexpr float firstRowY = 166;
// Rows are 154 high, so this pitch leaves a gap of 12 between them.
constexpr float rowPitch = 166;
constexpr Size rowSize{630, 154};
constexpr float textLeft = -168;
// Follows the number of gifts, so the choice stays under the last row: with three of them it
// stands at 166 + 166 * 3 - 44 = 620.
constexpr float batchY = firstRowY + rowPitch * courtship::grandRewardProps.size() - 44;

// Shows one kind of gain. Favour goes first, and charm is shown when favour is 0: a gain of 0 and
// 20 reads as charm +20.
void floatGain(Handle<Group> parent, GiftGain gain, float y)
{
    const auto text = newGroup(parent, 0, y);
    newImage(text, artPath("gainShade.png"));
    ui::newStrokeText({.parent = text,
                       .name = "gain",
                       .text = gain.favor > 0 ? fmt::format("Близость +{}", numlib::grouped(gain.favor))
                                              : fmt::format("Обаяние +{}", numlib::grouped(gain.charm)),
                       .size = 40,
                       .strokeColor = gColor::black});
    text->mayOverlap = true;
    text->tween({.y = y - 100, .time = 1500});
    // The fade starts after 1000 ms and lasts 500, ending together with the rise at 1500. The text
    // then removes itself, so repeated gifts do not pile up.
    text->tween({.alpha = 0, .time = 500, .delay = 1000, .onComplete = [text] { text.remove(); }});
}

} // namespace

// Holds `model` by reference, so the model has to outlive the popup. `sheet` can be made in the
// initialiser list because the base class, which provides `content`, is built before it.
GiftPopup::GiftPopup(WifeViewModel& model, int wifeID, Callback<> onGiven)
    : WindowPopup({.name = "giftPopup", .text = "Подарки", .level = levels::gifts, .dim = 0.8f, .width = 680}),
      model(model),
      wifeID(wifeID),
      onGiven(std::move(onGiven)),
      sheet(newGroup(content))
{
    refresh();
    if (userModel().isOpenWifeTen)
        addBatchChoice();
    // Measured last, when the rows and the batch choice are all there.
    fitToContent();
}

// Below the VIP limit a line names the level needed; from that level on, the box itself appears.
void GiftPopup::addBatchChoice()
{
    if (userModel().vipLV < model.vipLimit)
        ui::newText({.parent = content,
                     .text = "*10 подарков разом открываются с " + gFunc::vipLevel(model.vipLimit),
                     .color = gColor::muted,
                     .y = batchY});
    else
        ui::newCheckBox({.parent = content,
                         .name = "ten",
                         .text = "10 подарков разом",
                         .isChecked = model.isTen,
                         .y = batchY,
                         .onRelease = [this](bool isChecked) {
                             // Stored before the redraw, since the buttons take their text from
                             // it. As it is kept in the model, the choice outlasts this popup.
                             model.isTen = isChecked;
                             refresh();
                         }});
}

// The wife and the item counts are looked up afresh, so this is enough after a gift as well as
// after a change of batch.
void GiftPopup::refresh()
{
    sheet->removeChildren();
    createAffection(sheet, wifeOf(wifeID), 220, {0, affectionY});
    float y = firstRowY;
    // `exchange` hands over the current `y` and moves it on in one step, giving 166, 332, 498 and
    // so on.
    for (const int propID : courtship::grandRewardProps)
        addRow(propID, std::exchange(y, y + rowPitch));
}

void GiftPopup::addRow(int propID, float y)
{
    const auto row = gUI::createPlate({.parent = sheet,
                                       .name = fmt::format("gift{}", propID),
                                       .width = rowSize.width,
                                       .height = rowSize.height,
                                       .y = y});
    gUI::createIcon(row, AwardEntry::item(propID), -240);
    ui::newText({.parent = row,
                 .text = getPropName(propID),
                 .size = 24,
                 .color = gColor::golden,
                 .isBold = true,
                 .fitWidth = 440,
                 .x = textLeft,
                 .y = -44,
                 .anchor = anchor::left});
    ui::newText({.parent = row,
                 .text = getPropEffect(propID),
                 .size = 20,
                 .fitWidth = 460,
                 .x = textLeft,
                 .y = -8,
                 .anchor = anchor::left});
    gUI::createValueLine({.parent = row,
                          .name = "count",
                          .text = "Количество: ",
                          .value = numlib::grouped(userModel().propNumber(propID)),
                          .width = 260,
                          .x = textLeft,
                          .y = 38});
    // The button passes on the row's `y`, so that the gain later rises from the row that was
    // pressed.
    gUI::createCommonButton({.parent = row,
                             .name = "give",
                             .text = model.isTen ? "10 раз" : "Использовать",
                             .width = 190,
                             .height = 56,
                             .x = 206,
                             .y = 38,
                             .onRelease = [=, this] { give(propID, y); }});
}

void GiftPopup::give(int propID, float y)
{
    // Read at the moment of the press, not when the row was drawn.
    const Amount held = userModel().propNumber(propID);
    // The batch is tested first, so in that mode a short stock gets the message about ten even
    // when it is 0. Holding 7 items stops a batch but allows a single gift.
    if (model.isTen && held < courtship::giftBatch)
        gUI::toast("Нужно не меньше 10 предметов");
    else if (held <= 0)
        gUI::toast("Не хватает предметов");
    else
        model.reqGrantRewardBeauty(wifeID, propID, whileShown([=, this](GiftGain gain) {
                                       gMusic().playEffect("get1");
                                       // Put on `content`, because the `refresh` that follows
                                       // empties `sheet` and would take the text with it.
                                       floatGain(content, gain, y);
                                       refresh();
                                       onGiven();
                                   }));
}

} // namespace wives
