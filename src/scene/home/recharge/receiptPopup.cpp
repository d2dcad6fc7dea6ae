/*
 * Shows the gold received with a button to confirm it, and then the VIP celebration if the level
 * has changed. The constructor does the whole work: it sets how the window closes, lays out the
 * amount as a row and puts that row between a picture and the button. The window is fitted last,
 * once its content is in place.
 */
#include "scene/home/recharge/receiptPopup.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/celebrations/celebrations.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace recharge {

ReceiptPopup::ReceiptPopup(const Receipt& receipt) : WindowPopup({.name = "receipt", .text = "Пополнено", .width = 540})
{
    outlivesScreen = true;
    box->btnClose->setVisible(false);
    // Equal levels leave `onClosed` untouched. The receipt is captured by value because the window
    // closes after the constructor has returned.
    if (receipt.vipAfter != receipt.vipBefore)
        onClosed = [receipt] { gUI::VIPUp(receipt.vipBefore, receipt.vipAfter); };

    const auto received = newGroup(content);
    layout::row({ui::newText({.parent = received, .text = "Получено", .size = 28}),
                 gUI::createAwardIcon(received, AwardEntry::resource(Resource::gold, receipt.goldGained), 54),
                 ui::newText({.parent = received,
                              .name = "amount",
                              .text = numlib::grouped(receipt.goldGained),
                              .size = 32,
                              .color = gColor::deepYellow,
                              .isBold = true})},
                {.gap = 12});
    layout::column({newImage(content, "assets/image/recharge/received.png"), received,
                    gUI::createCommonButton(
                        {.parent = content, .name = "ok", .text = "Подтвердить", .onRelease = [this] { close(); }})},
                   {.anchor = anchor::top});
    fitToContent();
}

} // namespace recharge
