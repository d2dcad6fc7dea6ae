/*
 * Runs the wardrobe panel: a band of looks, and below it a form with the owned count, the effect,
 * the time left and the buttons for the look in the centre. A move of the band or a finished
 * request leads to refresh, which redraws band and form from the view model and then tells the
 * host which look to show. Pressing "use" goes through act, which picks a list, a confirmation or
 * a toast by the ownership state; a confirmed choice ends in employ or upgrade. LookCaption stands
 * apart and draws the name plate and level badge for the host.
 */
#include "gamelib/outfits/skinCarousel.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/navigation/view.hpp"
#include "gamelib/outfits/outfitBand.hpp"
#include "gamelib/outfits/outfitPopups.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/outfitRules.hpp"
#include "rules/tables/rows/skinIndexRow.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace outfits {
namespace {

using enum SkinButtonState;

// Vertical places measured from the top edge of the carousel, with all of them inside its height
// of 520.
constexpr float countY = 18;
constexpr float bandY = 200;
constexpr float effectY = 384;
constexpr float expiryY = 416;
constexpr float buttonsY = 476;
constexpr float lineWidth = 670;

bool isPermanentItem(int skinIndex)
{
    return serverData().table<SkinIndexRow>().at(skinIndex).expiredDays == 0;
}

// curProp is set only while the outfit is in force, so a missing one means not owned, whatever
// items the player holds.
bool isOwnedForGood(const Ownership& owned)
{
    return owned.curProp && owned.curProp->isPermanent();
}

} // namespace

SkinCarousel::SkinCarousel(CarouselOptions given)
    : options(std::move(given)),
      kind(kindOf(options.skinType)),
      model(std::make_shared<OutfitViewModel>(options.skinType, options.goalID))
{
    setName("outfits");
    band = add<OutfitBand>(*model, [this] { refresh(); });
    band->setY(bandY);
    form = newGroup(this);
    // The worn look must be in the centre before the first refresh, since that already reports the
    // centre to the host. If the worn id is not in the list, the classic look at index 0 stays
    // there.
    model->moveSkinPlace(model->wardrobe().skinID);
    refresh();
}

// The host is told last, when the band and the form already show the new centre. isShengJi is true
// only when upgrade calls this.
void SkinCarousel::refresh(bool isShengJi)
{
    band->refresh();
    bottomForm();
    tryCall(options.onShow, model->centre().skinID, isShengJi);
}

void SkinCarousel::bottomForm()
{
    // Count, effect, expiry and buttons are all children of the form, so clearing it lets every
    // call rebuild them from nothing.
    form->removeChildren();
    gUI::createValueLine(
        {.parent = form,
         .name = "count",
         .text = "Обликов в наличии: ",
         .value = fmt::format("{}/{}", numlib::grouped(model->getOwnSkinNum()), numlib::grouped(model->outfitCount())),
         .y = countY,
         .anchor = anchor::center});
    gUI::createValueLine({.parent = form,
                          .name = "effect",
                          .text = "Эффект: ",
                          .value = model->centre().text,
                          .valueColor = gColor::green,
                          .width = lineWidth,
                          .y = effectY,
                          .anchor = anchor::center});
    // One reading of the ownership serves both the expiry line and the buttons, so they can't
    // disagree if the outfit runs out in between.
    const Ownership owned = model->isPossessSkin(model->centre().skinID);
    if (owned.curProp && !isOwnedForGood(owned))
        addExpiry(owned.curProp->expiry);
    addButtons(owned);
}

// Shows the time left of a timed outfit; a permanent one never gets here.
void SkinCarousel::addExpiry(Seconds expiry)
{
    const auto line =
        ui::newText({.parent = form, .name = "expiry", .size = 20, .color = gColor::orange, .y = expiryY});
    // More than a day left is shown through parseToDay; exactly one day or less goes through
    // format.
    gFunc::displayCountdown(
        {.txtObj = line,
         .endsAt = expiry,
         .prefix = "Истекает через: ",
         .format = [](Seconds left) { return left > timelib::day ? timelib::parseToDay(left) : timelib::format(left); },
         .isCallback = true,
         .onComplete =
             [this, line] {
                 // At zero the line stays to carry the notice, and only the buttons are rebuilt.
                 // Ownership is asked again because the reading taken at drawing time still has
                 // the outfit in force and would keep offering "wear".
                 line->setText("У облика истёк срок действия");
                 addButtons(model->isPossessSkin(model->centre().skinID));
             }});
}

// Draws at most two buttons or labels. A worn look gets a label, and the classic look or an outfit
// in force gets "wear"; "use" may join either.
void SkinCarousel::addButtons(const Ownership& owned)
{
    const int skinID = model->centre().skinID;
    const bool isWorn = skinID == model->wardrobe().skinID;
    // The buttons have a group of their own so that the end of the countdown can replace them
    // without clearing the rest of the form.
    buttons.remove();
    buttons = newGroup(form);
    layout::Objects row;
    // The classic look is no outfit of the count above it, so being worn it is named as what it is.
    if (isWorn)
        row.push_back(ui::newText({.parent = buttons,
                                   .name = "worn",
                                   .text = skinID == 0 ? "Надет классический облик" : "Уже надето",
                                   .size = 24,
                                   .color = gColor::green,
                                   .width = 260}));
    else if (skinID == 0 || owned.curProp)
        row.push_back(gUI::createCommonButton({.parent = buttons,
                                               .name = "wear",
                                               .text = "Надеть",
                                               .btnType = gUI::Btn::jade,
                                               .sound = "get",
                                               .onRelease = [this] { dress(); }}));
    // "Use" is for outfits only. One in force needs it only if a permanent item exists for it, to
    // make it permanent or upgrade it: a timed outfit without such an item shows "wear" alone.
    if (skinID != 0 && (!owned.curProp || owned.tPermanentProps)) {
        row.push_back(
            gUI::createCommonButton({.parent = buttons,
                                     .name = "use",
                                     .text = std::string(isOwnedForGood(owned) ? kind.upgradeText : "Использовать"),
                                     .onRelease = [this] { act(); }}));
        // Grey marks an outfit with nothing to spend, the state that act answers with a toast. A
        // look that is still worn after running out keeps the normal colour.
        row.back()->setGray(!isWorn && owned.btnSkinType == notOwned);
    }
    layout::row(row, {.gap = 60, .y = buttonsY});
}

void SkinCarousel::dress()
{
    // Taken before the request, so the reply shows the look that was asked for even if the centre
    // has moved meanwhile.
    const int skinID = model->centre().skinID;
    model->reqSkinDress(
        skinID, whileShown([=, this] {
            const auto ghost = kind.createFullBody(options.effects, options.goalID, skinID);
            ghost->setAlpha(0.3f);
            // The ghost grows for 900 while its fade starts at 880 and lasts 300, so it vanishes
            // and is removed at 1180, before the effect sprite's 1300 is over.
            ghost->tween({.scale = 1.15f, .time = 900});
            ghost->tween({.alpha = 0, .time = 300, .delay = 880, .onComplete = [=] { ghost.remove(); }});
            gUI::createEffectSprite({.parent = options.effects, .name = "chuandai", .time = 1300})->setScale(1.4f);
            refresh();
        }));
}

// The state is read again at the press instead of being kept from the last drawing.
void SkinCarousel::act()
{
    const Ownership owned = model->isPossessSkin(model->centre().skinID);
    if (owned.btnSkinType == notOwned)
        gUI::toast("У вас ещё нет предметов этого облика");
    else if (owned.btnSkinType == itemsHeld)
        itemsPopup = screen()->add<ItemsPopup>(model->centre(), owned.tOwnProps,
                                               whileShown([this](const AwardEntry& item) { offerItem(item); }));
    else if (owned.tPermanentProps)
        offerPermanentItem(owned);
}

// Asks before spending an item from the list. Only a permanent item adds the promise of what the
// outfit brings.
void SkinCarousel::offerItem(const AwardEntry& item)
{
    gUI::createItemFrame({.format = item,
                          .text1 = "Потратить",
                          .text2 = ", чтобы получить этот облик?",
                          .text3 = isPermanentItem(item.id) ? kind.promise(model->centre(), Spending::obtain) : "",
                          .okListener = whileShown([=, this] { employ(item.id); })});
}

void SkinCarousel::offerPermanentItem(const Ownership& owned)
{
    // Copied because the ownership belongs to act and is gone by the time the player answers.
    const AwardEntry item = *owned.tPermanentProps;
    const bool isUpgrade = isOwnedForGood(owned);
    gUI::createItemFrame({.format = item,
                          .text1 = "Потратить",
                          .text2 = isUpgrade ? ", чтобы обновить облик?" : ", чтобы получить вечный облик?",
                          .text3 = kind.promise(model->centre(), isUpgrade ? Spending::upgrade : Spending::obtain),
                          .okListener = whileShown([=, this] {
                              // The frame opens even with none held, so the player sees the item
                              // and the promise; the count is tested only on confirming.
                              if (item.amount <= 0)
                                  gUI::toast(isUpgrade ? "Не хватает предметов облика, чтобы его обновить"
                                                       : "Не хватает предметов облика, чтобы его получить");
                              else if (isUpgrade)
                                  upgrade(item.id);
                              else
                                  employ(item.id);
                          })});
}

void SkinCarousel::employ(int skinIndex)
{
    model->reqEmploySkin(skinIndex, whileShown([=, this] {
                             gMusic().playEffect("get");
                             // The list still shows the items as they were before the spending, so
                             // it is closed before anything is redrawn.
                             itemsPopup.remove();
                             // The centre goes to the look now worn according to the record. This
                             // comes before refresh and before the notice, because both take the
                             // centre as their subject.
                             model->moveSkinPlace(model->wardrobe().skinID);
                             refresh();
                             if (isPermanentItem(skinIndex))
                                 screen()->add<ResultPopup>(model->centre(), Spending::obtain);
                             else
                                 gUI::toast("Использовано");
                         }));
}

// Unlike employ, this leaves the centre alone and has no list to close, being offered only for an
// outfit already owned for good.
void SkinCarousel::upgrade(int skinIndex)
{
    model->reqSkinUpgrade(
        skinIndex, whileShown([this] {
            gMusic().playEffect("get1");
            refresh(true);
            gUI::createEffectSprite(
                {.parent = screen(), .name = "skinLevel_up", .x = stageCenter.x, .y = stageCenter.y, .time = 2000});
            screen()->add<ResultPopup>(model->centre(), Spending::upgrade);
        }));
}

// Popups and the upgrade effect hang on the surrounding View, not on the carousel, whose children
// are laid out around its own origin.
Handle<Group> SkinCarousel::screen() const
{
    return ancestor<View>();
}

// Rebuilds the plate from nothing at each call. The classic look shows the wearer's name alone; an
// outfit shows its own name with the wearer's in brackets.
void LookCaption::show(int skinID, bool isShowNum, bool isShengJi)
{
    removeChildren();
    const std::string name = kindOf(skinType).nameOf(goalID);
    gUI::createPlate({.parent = this,
                      .name = "name",
                      .text = skinID == 0 ? name : getSkinIDName(skinID) + " (" + name + ")",
                      .kind = gUI::PlateKind::ribbon,
                      .size = 26,
                      .width = width,
                      .height = 50});

    const Wardrobe* wardrobe = findWardrobe(userModel(), skinType, goalID);
    // A missing wardrobe or an outfit without an entry counts as level 0, which draws no badge.
    // at() needs the contains test before it.
    const int level = wardrobe && wardrobe->skins.contains(skinID) ? wardrobe->skins.at(skinID).level : 0;
    if (!isShowNum || level <= 0)
        return;
    const auto badge = newGroup(this, 0, -48);
    newImage(badge, "assets/image/scene/servantPF/box/box7.png");
    const auto text = ui::newStrokeText({.parent = badge,
                                         .name = "outfitLevel",
                                         .text = fmt::format("ур. {}", level),
                                         .color = gColor::yellow,
                                         .isBold = true});
    // Two iterations with yoyo grow the text to 1.3 and bring it back, so it ends at its normal
    // size.
    if (isShengJi)
        text->tween({.scale = 1.3f, .iterations = 2, .isYoyo = true});
}

} // namespace outfits
