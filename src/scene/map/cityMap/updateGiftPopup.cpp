/*
 * Shows the update's text and rewards with a single button below: the download while the model
 * says the client is not updated, the claim afterwards. All the offer's data comes from the scene
 * data through offer(), and the claim runs through gUI::claim with the model's request.
 */
#include "scene/map/cityMap/updateGiftPopup.hpp"

#include "engine/platform/device.hpp"
#include "gamelib/awards/claim.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/loginMemos.hpp"
#include "model/userModel.hpp"

namespace cityMap {
namespace {

// Read anew at each call, so the download button opens the address held at the moment of the tap.
const UpdateRewardMemo& offer()
{
    return sceneData<UpdateRewardMemo>();
}

} // namespace

UpdateGiftPopup::UpdateGiftPopup(MapViewModel& model)
    : GiftPopup(model, {.name = "updateWindow",
                        .title = "Обновление",
                        .path = "assets/image/city/updateGift.png",
                        .speech = MapViewModel::getUpdateText(),
                        .notice = offer().text,
                        .rewards = offer().reward})
{
    if (!model.isUpdated())
        gUI::createCommonButton(
            {.parent = action, .name = "download", .text = "Перейти к обновлению", .width = 340, .onRelease = [] {
                 device().openUrl(offer().downloadUrl);
             }});
    else if (grid)
        button = gUI::createCommonButton({.parent = action,
                                          .name = "take",
                                          .text = "Забрать",
                                          .btnType = gUI::Btn::gold,
                                          .width = 340,
                                          .onRelease = [this] { take(); }});
}

// Reached only from the button that is built when `grid` is set, which is why neither handle is
// tested here.
void UpdateGiftPopup::take()
{
    gUI::claim({.button = button,
                .fliesUp = false,
                .request = [this](gUI::Granted granted) { model.reqPropDraw(std::move(granted)); },
                .onDone =
                    [this](const Awards& awards) {
                        grid->closeLight();
                        showAwardPopup(awards);
                    }});
}

} // namespace cityMap
