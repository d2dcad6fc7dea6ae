// The gifts of the first recharge and of each VIP level, with the servants and wives who come with them.
#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/awards/claim.hpp"
#include "gamelib/celebrations/celebrations.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "rules/tables/rows/vipRow.hpp"
#include "rules/vipGifts.hpp"
#include "scene/active/welfare/pageParts.hpp"
#include "sdks/payment.hpp"
#include "ui/text.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace welfare {
namespace {

/// From this level the gift's servant and wife move.
constexpr int firstAnimatedLevel = 14;
/// VIP 15 and 16 share the tier picture of the highest rank.
constexpr int topTier = 15;

/// A gift's golden claim button. Once the claim's stamp has landed the gift's light goes out, the page's stamp gives
/// way to it and the celebration follows.
struct GiftClaim {
    // Parent of the button, and also the group celebrateLater gets, so the celebration belongs to
    // the page rather than to the button.
    Handle<Group> area;
    // The grid that addGiftRow returned for the same gift; its light is closed when the claim is
    // done.
    Handle<gUI::AwardGrid> gift;
    Handle<Image> stamp;
    /// Asked at each tap; false has said why, and nothing is claimed.
    std::function<bool()> mayClaim = [] { return true; };
    // Gets the Granted callback from gUI::claim and has to call it with the gift's awards once the
    // reply has come.
    Callback<gUI::Granted> request;
    // Handed to celebrateLater instead of being called on the spot.
    Callback<> celebrate;
};

// The claim is taken by value and copied again into both closures below: taps and replies come
// after the page function has returned, when its locals are gone.
void addClaimButton(GiftClaim claim)
{
    const auto button = gUI::createCommonButton({.parent = claim.area,
                                                 .name = "claim",
                                                 .text = "Получить награду",
                                                 .btnType = gUI::Btn::gold,
                                                 .width = 260,
                                                 .x = actionAt.x,
                                                 .y = actionAt.y});
    // Set after creation because the handler needs the button's own handle, which gUI::claim takes
    // as well.
    button->onRelease = [button, claim] {
        // The check stands ahead of gUI::claim, so a refusal sends no request and a later tap asks
        // again.
        if (!claim.mayClaim())
            return;
        gUI::claim({.button = button, .request = claim.request, .onDone = [claim](const Awards&) {
                        claim.gift->closeLight();
                        claim.stamp->setVisible(false);
                        celebrateLater(claim.area, claim.celebrate);
                    }});
    };
}

/// A figure of what a VIP gift unlocks, with its name below; the highest levels move.
void addVipFigure(Handle<Group> area, int level, bool isServant, int id, float x, float room)
{
    // The skeleton is chosen by level and not by id: at level 14 a servant loads
    // "vip/servant/vip14" and a wife "vip/wives/vip14". The id then serves just for the name
    // below.
    if (level >= firstAnimatedLevel) {
        const auto body = gUI::newSkeletonRole(
            {.parent = area, .skeletonName = fmt::format("vip/{}/vip{}", isServant ? "servant" : "wives", level)});
        body->shrinkToFit({room, 560});
        body->setPosition(x, 500);
    } else {
        const auto body =
            isServant ? figures::servant::createFullBody(area, id) : figures::wife::createFullBody(area, id);
        // Same box and position as the moving figure, so the name at 800 suits both kinds.
        body->shrinkToFit({room, 560});
        body->setPosition(x, 500);
    }
    ui::newStrokeText({.parent = area,
                       .text = isServant ? getServantName(id) : getWifeName(id),
                       .size = 26,
                       .color = gColor::golden,
                       .isBold = true,
                       .x = x,
                       .y = 800});
}

// The name "gift" is set here for callers at either size; the poster asks for double scale, the
// pairs keep 1.
void addGiftPicture(Handle<Group> area, float y, float scale = 1)
{
    const auto picture = newImage(area, art("vip/gift.png"), stageCenter.x, y);
    picture->setName("gift");
    picture->setScale(scale);
}

/// What a VIP level unlocks, over its background: a servant, a wife, the two of them or a poster, with their
/// captions; from the animated levels on, the pair with the level's emblem.
void addVipScene(Handle<Group> area, int level, const vipGifts::Unlock& unlock)
{
    // Captures by reference, which holds because it is called just within this function and not
    // stored.
    const auto caption = [&](std::string file, float x, float y) { newImage(area, art("vip/" + file), x, y); };
    // The level is tested before the kind, so from 14 on unlock.kind is not read. Rows for these
    // levels must therefore hold a wife in otherID and a servant in id.
    if (level >= firstAnimatedLevel) {
        // Wife on the left, servant on the right: the positions are 350 apart and each figure gets
        // 330 of width, which leaves 20 between them.
        addVipFigure(area, level, false, unlock.otherID, 200, 330);
        addVipFigure(area, level, true, unlock.id, 550, 330);
        gUI::newSkeletonRole({.parent = area,
                              .skeletonName = fmt::format("vip/vip{}", level),
                              .x = stageCenter.x,
                              .y = 330,
                              .scale = 0.8f});
        // The number is capped for the tier picture alone: level 14 loads tier14.png, level 15 and
        // 16 both tier15.png, while the caption below still asks for right16.png.
        caption(fmt::format("tier{}.png", std::min(level, topTier)), stageCenter.x, 190);
        caption(fmt::format("right{}.png", level), 550, 250);
        // topTier serves here as a level, not as a cap: 14 and 16 load their arrow and 15 loads
        // none. Changing the constant moves this exception too.
        if (level != topTier) // the pointer of the emblem's two neighbours
            caption(fmt::format("rightArrow{}.png", level), 550, 290);
        addGiftPicture(area, 640);
        // Leaving here keeps the switch from adding a second set of figures.
        return;
    }
    // For a lone servant or wife the person is in unlock.id, with 460 of width in the middle. For
    // a pair, id is the servant and otherID the wife.
    switch (unlock.kind) {
    case vipGifts::Kind::servant: addVipFigure(area, level, true, unlock.id, stageCenter.x, 460); break;
    case vipGifts::Kind::wife: addVipFigure(area, level, false, unlock.id, stageCenter.x, 460); break;
    case vipGifts::Kind::pair:
        addVipFigure(area, level, false, unlock.otherID, 200, 330);
        addVipFigure(area, level, true, unlock.id, 550, 330);
        caption(fmt::format("left{}.png", level), 200, 210);
        caption(fmt::format("right{}.png", level), 550, 210);
        addGiftPicture(area, 640);
        break;
    // No figure stands here, so the gift picture is doubled and moved up from 640 to 480.
    case vipGifts::Kind::poster: addGiftPicture(area, 480, 2); break;
    }
}

} // namespace

// Ends in one of three states: a gift already taken shows just the row and stamp, a player with no
// recharge marked gets the recharge button, and the rest get the claim button.
void createFirstCharge(const PageContext& page)
{
    page.setTitle("Первое пополнение");
    // The claim's request captures this by reference. That refers to the model itself, not to this
    // local, so it still holds after the function returns, for as long as the model lives.
    ActiveViewModel& model = page.model;
    newImage(page.area, art("bg/firstRecharge.jpg"), stageCenter.x, pageArea.center().y);
    const auto figure = figures::servant::createFullBody(page.area, vipGifts::firstRechargeServant);
    // The figure stands clear of the line under it, feet and all.
    figure->shrinkToFit({460, 520});
    figure->setPosition(stageCenter.x, 470);
    ui::newStrokeText({.parent = page.area,
                       .text = "Пополните счёт на любую сумму, и " + getServantName(vipGifts::firstRechargeServant) +
                               " поступит к вам на службу",
                       .size = 24,
                       .color = gColor::golden,
                       .width = 620,
                       .x = stageCenter.x,
                       .y = 760});
    // Key 0 stands for the first recharge in giftOf; the VIP pages pass their level to the same
    // function.
    const auto gift = addGiftRow(page.area, giftOf(0), model.info.isFirstGiftTaken);
    // Added even when the gift is not taken, since the claim button needs its handle to hide it
    // later.
    const auto stamp = addStamp(page.area, model.info.isFirstGiftTaken);
    if (model.info.isFirstGiftTaken)
        return;
    // Reached just for a gift not yet taken; a marker of zero or below means there is nothing to
    // claim yet.
    if (model.info.rechargeMarker <= 0) {
        addRechargeButton(page.area);
        return;
    }
    addClaimButton({.area = page.area,
                    .gift = gift,
                    .stamp = stamp,
                    .request =
                        [&model, page = page, listener = page.listener](const gUI::Granted& granted) {
                            // The page context and listener were copied into the request because
                            // the parameter is a reference. The inner [=] likewise copies granted,
                            // which may be gone by the time the reply arrives.
                            model.reqFirstChargeInfo(onPage<>(page, [=] {
                                // The page's listener runs before granted, which passes the gift's
                                // awards on to the claim.
                                listener();
                                granted(giftOf(0));
                            }));
                        },
                    .celebrate = [] { gUI::showUnLockServant(); }});
}

void VIPWelfare(const PageContext& page)
{
    // The tab's key is the VIP level itself, so one function builds the page of whichever level
    // the tab stands for.
    const int level = page.tab.key;
    const vipGifts::Unlock& unlock = *vipGifts::unlockOf(level);
    page.setTitle("Дар " + gFunc::vipLevel(level));
    newImage(page.area, art(fmt::format("bg/vip{}.jpg", level)), stageCenter.x, pageArea.center().y);

    addVipScene(page.area, level, unlock);
    const Awards& gift = giftOf(level);
    // getVipAward answers true while the gift is still to be taken, hence the negation.
    const bool isClaimed = !getVipAward(level);
    const auto grid = addGiftRow(page.area, gift, isClaimed, 900);
    const auto stamp = addStamp(page.area, isClaimed);
    if (isClaimed)
        return;

    const PlayerRecord& record = userModel();
    // The remaining sum shows for levels 1 and 2 and for levels up to one above the player's own.
    // At VIP 4 the page of VIP 5 has the line (4 >= 4), that of VIP 6 does not (4 < 5).
    if (level <= 2 || record.vipLV >= level - 1) {
        const auto* row = serverData().table<VipRow>().find(level);
        // minRMB is a running total, not a step from the previous level. With 1000 required and
        // 700 topped up, 300 is left; with 1200 topped up the difference of -200 is raised to 0.
        const Amount left = std::max<Amount>((row ? row->minRMB : 0) - record.RMB, 0);
        // A level reached has nothing left to top up.
        ui::newStrokeText(
            {.parent = page.area,
             .name = "left",
             .texts = left == 0 ? std::vector<TextRun>{{"Привилегии " + gFunc::vipLevel(level) + " открыты"}}
                                : std::vector<TextRun>{{"До " + gFunc::vipLevel(level) + " осталось пополнить: "},
                                                       {fmt::format("{}{}", payment::isChineseEdition() ? "CNY" : "",
                                                                    russian::counted(left, russian::ingots)),
                                                        gColor::deepYellow}},
             .size = 24,
             .x = stageCenter.x,
             .y = 1090});
    }
    // The button depends on the player's VIP level, not on the sum computed above.
    if (record.vipLV < level) {
        addRechargeButton(page.area);
        return;
    }
    addClaimButton({.area = page.area,
                    .gift = grid,
                    .stamp = stamp,
                    .mayClaim =
                        [unlock] {
                            // The office level is read at the tap, not when the page is built, so
                            // a promotion in between counts.
                            if (vipGifts::mayClaim(unlock, userModel().officeLV))
                                return true;
                            gUI::toast(std::string(vipGifts::wifeGiftRefusal));
                            return false;
                        },
                    .request =
                        [=, &model = page.model, page = page, listener = page.listener](const gUI::Granted& granted) {
                            // The gift is a reference in the page function, but [=] copies the
                            // awards, so the request and the later granted call use the same set.
                            model.reqVIP3(level, gift, onPage<>(page, [=] {
                                              listener();
                                              granted(gift);
                                          }));
                        },
                    .celebrate =
                        [unlock] {
                            // The cast to void drops the call's result, so that both ways out of
                            // the lambda return nothing.
                            if (!unlock.hasWife())
                                return void(gUI::showUnLockServant());
                            // The servant's celebration waits in the callback so that it follows
                            // the wedding instead of running beside it. For a lone wife the
                            // callback does nothing.
                            gUI::marryAnimations(unlock.wifeID(), [unlock] {
                                if (unlock.kind != vipGifts::Kind::wife)
                                    gUI::showUnLockServant();
                            });
                        }});
}

} // namespace welfare
