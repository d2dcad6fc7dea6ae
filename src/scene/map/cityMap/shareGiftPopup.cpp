/*
 * Fills a gift popup's action area with one of three things: a notice once the day's number is
 * reached, a button that takes an earned gift, or a button that opens the share view. refresh()
 * chooses from the stored scene data, and share() and take() both lead back to it, so the area
 * follows the data after each step.
 */
#include "scene/map/cityMap/shareGiftPopup.hpp"

#include "gamelib/share/shareView.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/loginMemos.hpp"
#include "model/userModel.hpp"
#include "ui/text.hpp"

namespace cityMap {

ShareGiftPopup::ShareGiftPopup(MapViewModel& model)
    : GiftPopup(model,
                {.name = "shareWindow",
                 .title = "Расскажите друзьям",
                 .path = "assets/image/city/shareGift.png",
                 .speech = "Нравится играть со мной?\nДелитесь игрой каждый день и получайте один из этих подарков!",
                 .rewards = sceneData<ShareOffer>().possibleRewards})
{
    refresh();
}

void ShareGiftPopup::refresh()
{
    action->removeChildren();
    const ShareOffer& offer = sceneData<ShareOffer>();
    // The day's number is tested first, so at 3 taken of 3 the notice stands even if
    // shareGiftsLeft is above 0.
    if (offer.takenToday >= offer.perDay)
        ui::newText({.parent = action,
                     .text = "Вы сегодня делились игрой и получили награду",
                     .size = 24,
                     .color = gColor::warning,
                     .fitWidth = action->width()});
    else if (sceneData<WelfareMemo>().shareGiftsLeft > 0)
        gUI::createCommonButton({.parent = action,
                                 .name = "take",
                                 .text = "Получить награду",
                                 .btnType = gUI::Btn::gold,
                                 .width = 300,
                                 .onRelease = [this] { take(); }});
    else
        gUI::createCommonButton(
            {.parent = action, .name = "share", .text = "Поделиться", .width = 300, .onRelease = [this] { share(); }});
}

void ShareGiftPopup::share()
{
    gUI::createShareView({.shareID = ShareID::cityMap, .onComplete = whileShown([this] { refresh(); })});
}

void ShareGiftPopup::take()
{
    model.reqGetShareAward(whileShown([this](const Awards& awards) {
        showAwardPopup(awards);
        // Called in the answer's callback, since the counts it reads may still be the old ones
        // while the request is under way.
        refresh();
    }));
}

} // namespace cityMap
