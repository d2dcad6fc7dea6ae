/*
 * Draws the hall's screen: two tabs, a card for each outfit of the chosen kind, and buttons to the
 * player's own outfits and the fragment exchange. Choosing a tab empties the list and asks the
 * model for that kind, and the answer rebuilds the cards from what the model then holds. A tap on
 * a card leads to openDetail, which MyOutfits calls too. It settles who the holder is and, for a
 * held servant's outfit, fetches that servant before the detail opens.
 */
#include "scene/map/outfitHall/lingyangeView.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/requests/servantDetail.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/labels.hpp"
#include "model/userModel.hpp"
#include "scene/map/outfitHall/myOutfits.hpp"
#include "scene/map/outfitHall/outfitCards.hpp"
#include "scene/map/outfitHall/outfitDetail.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"

namespace outfitHall {
namespace {

// Left, top, right and bottom: the list ends at 1180, which leaves 70 above the buttons' line at
// 1250.
constexpr Rect listArea{20, 210, 730, 1180};
constexpr float buttonsY = 1250;

} // namespace

void LingyangeView::create()
{
    gMusic().rePlayBGM("palace");
    gUI::createScreenFrame({.parent = this, .text = "Зал обликов", .path = std::string(backdrop)});
    list = newGroup(this);
    gUI::createTabBar(
        {.parent = this,
         .tabs = {{"servantOutfits", "Облик советника"}, {"wifeOutfits", "Облик красавицы"}},
         .width = 500,
         .x = stageCenter.x,
         .y = 165,
         .onSelect = [this](int tab) { showType(tab == 0 ? SkinType::servant : SkinType::wife, false); }});
    // Passing true draws what the model already holds. The tabs pass false, so each choice of a
    // tab asks the server again.
    showType(SkinType::servant, true);
    // The model's getCompoundConfig tests the same flag and gives no offers without it, so the
    // exchange's button is left out and the other one takes the middle.
    const bool hasExchange = userModel().isOpenSkinFragment;
    gUI::createCommonButton({.parent = this,
                             .name = "myOutfits",
                             .text = "Мои облики",
                             .btnType = gUI::Btn::jade,
                             .x = hasExchange ? 200.f : stageCenter.x,
                             .y = buttonsY,
                             .onRelease = [this] { add<MyOutfits>(model(), *this); }});
    if (hasExchange)
        gUI::createCommonButton(
            {.parent = this, .name = "exchange", .text = "Обмен обликов", .x = 550, .y = buttonsY, .onRelease = [this] {
                 add<FragmentExchange>(model());
             }});
}

void LingyangeView::showType(SkinType type, bool isFetched)
{
    shown = type;
    list->removeChildren();
    // The answer clears the list a second time: two quick tab changes leave two answers to come,
    // and the cards of one would otherwise lie over those of the other.
    const auto build = [this, type] {
        list->removeChildren();
        createOutfitCards(
            {.parent = list,
             .area = listArea,
             .outfits = model().getSkinConfig(type),
             .fill = [this](Handle<Group> card, const SkinBaseRow& outfit, int) { addCardHolder(card, outfit); }});
    };
    if (isFetched)
        return build();
    model().reqEnter(type, whileShown(build));
}

void LingyangeView::addCardHolder(Handle<Group> card, const SkinBaseRow& outfit)
{
    const SkinHolderRow* holder = model().holderOf(outfit.skinID);
    if (!holder) {
        ui::newText(
            {.parent = card, .name = "holder", .text = "Ни у кого нет", .size = 20, .color = gColor::muted, .y = 170});
        card->setGray(true);
    } else {
        ui::newText({.parent = card,
                     .name = "holder",
                     .text = holder->nickName,
                     .size = 22,
                     .color = gColor::green,
                     .fitWidth = cardSize.width - 40,
                     .y = 162});
        ui::newText({.parent = card,
                     .text = "(" + gFunc::getPlatString(holder->areaType) + ")",
                     .size = 18,
                     .color = gColor::muted,
                     .y = 192});
    }
    // The tap keeps a copy of the outfit but not the holder's pointer, which the model's next
    // answer would leave dangling; openDetail looks the holder up afresh. A grey card can be
    // tapped as well.
    gFunc::setTap(card, [this, outfit] { openDetail(outfit, false, backLevel::screen); },
                  {.pressedScale = 0.95f, .normalScale = 1});
}

void LingyangeView::openDetail(const SkinBaseRow& outfit, bool isOwn, int level)
{
    // Held by value, because the options outlive this call while the servant is being fetched. It
    // stays empty for an outfit that nobody holds.
    std::optional<SkinHolderRow> holder;
    if (isOwn) {
        // The hall's list names one holder for an outfit, who may be someone else, so the player's
        // own row is put together from the user's data.
        holder = SkinHolderRow{.skinID = outfit.skinID,
                               .userID = userModel().userID,
                               .nickName = userModel().nickName,
                               .areaType = runtimeData().areaType.value_or(0)};
        if (const auto wife = userModel().wives.find(outfit.goalID); wife != userModel().wives.end()) {
            holder->favor = wife->second.favor;
            holder->charm = wife->second.charm;
        }
    } else if (const SkinHolderRow* found = model().holderOf(outfit.skinID)) {
        holder = *found;
    }
    const DetailOptions options{.outfit = outfit, .holder = holder, .isOwn = isOwn, .level = level};
    // A wife's outfit, or one without a holder, needs no servant and opens at once.
    if (outfit.skinType != SkinType::servant || !holder)
        return void(add<OutfitDetail>(model(), options));
    const ServantQuery query{.userID = holder->userID, .servantID = outfit.goalID, .username = holder->nickName};
    const auto show = whileShown([this, options](const ServantDetailInfo& servant) {
        DetailOptions withServant = options;
        withServant.servant = servant;
        add<OutfitDetail>(model(), withServant);
    });
    // An own outfit takes the local request, since its areaType was set above from this same
    // expression; for another area, qv carries the holder's.
    if (holder->areaType == runtimeData().areaType.value_or(0))
        gReq::reqservantDetailLocal(query, show);
    else
        gReq::reqservantDetail({.userID = holder->userID,
                                .servantID = outfit.goalID,
                                .username = holder->nickName,
                                .qv = holder->areaType},
                               show);
}

} // namespace outfitHall
