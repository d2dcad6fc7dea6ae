// Where a series is fought from: the rival's servants on offer, the player's servant with its bonuses and health,
// the buff shop and the one-key arrest.
#include "gamelib/duelFlow/duelScreens.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/bookRules.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numberText.hpp"
#include "util/numlib.hpp"

namespace duelFlow {
namespace {

// Cards are 212 wide and stand 236 apart, which leaves 24 between neighbours. The frame is 16
// wider than its card, so 8 still remain between two frames. Changing one of these numbers means
// checking the other two.
constexpr float rivalLineY = 150, cardsY = 390, cardGap = 236;
constexpr float myFigureY = 880, myLinesY = 1130, healthY = 1290;
constexpr float cardWidth = 212, cardHeight = 256;
constexpr int rivalDigits = 21, beatenDigits = 20;

/// A rival servant's outfit, when it is for ever or has not yet run out.
int rivalSkin(const FightInfo& info, int servantID)
{
    // The map is searched with find() because info is const and a servant without an entry is a
    // normal case, which gives outfit 0.
    const auto found = info.enemySkin.find(servantID);
    if (found == info.enemySkin.end())
        return 0;
    const RivalOutfit& outfit = found->second;
    // An expiry of 0 means no end. Otherwise the end must lie strictly ahead: with a current time
    // of 1000, an expiry of 1001 still gives the outfit, while 1000 gives 0.
    return outfit.expiry == 0 || outfit.expiry > timelib::getCurTime() ? outfit.skinID : 0;
}

// The header and the rival's part are built once by the constructor, while the player's part lives
// in its own group and is rebuilt by refresh(). The screen ends in one of two ways: close() brings
// the main view back, and a granted fight in fight() goes on to the fight animations without it.
class PreFight : public Group {
public:
    explicit PreFight(DuelHost& host) : host(host)
    {
        setName("preFight");
        gMusic().rePlayBGM("yamenFight");
        // The main view is taken down while this screen stands. close() is its counterpart and
        // creates it again, so a new way back to the hall has to go through close().
        host.removeMainView();
        ui::newMaskLayer(this, 1);
        newImageRect(this, duelArt("court.jpg"), stageSize, stageCenter.x, stageCenter.y);
        const auto decoration = newImage(this, duelArt("emblem.png"), stageCenter.x, 640);
        animations::breathingScale(decoration, {.showScale = 1, .hideScale = 0.9f});
        addHeader();
        addRival();
        // The group must exist before refresh(), which starts by emptying it. It is kept apart
        // from the rest so that a renewal need not touch the background, the header or the rival's
        // cards.
        lower = newGroup(this);
        refresh();
        // The renewed counters carry the score, the servant and the one-key state shown below, so
        // each renewal rebuilds the lower part. The member is written as this->host because the
        // constructor's parameter of the same name hides it and is not captured.
        host.flow().countersRenewed.connect(this, [this] {
            // When the host has left, the screen goes through close() and not leave(), so no
            // button sound is played for something the player did not tap.
            if (this->host.hasLeft())
                close();
            else
                refresh();
        });
        // The variant decides what the back action does here: either it leaves like the round
        // button, or it is held and the screen stays.
        const auto level = popupLevel(host, host.flow().variant().levels.preFight);
        if (level.closesOnBack)
            gUI::sceneJump(this, level.level, [this] { leave(); });
        else
            gUI::holdBack(this);
    }

    /// The lower part, from the current data.
    void refresh()
    {
        // All children go and are built anew, so a handle to a button or figure of the lower part
        // must not be kept across a refresh().
        lower->removeChildren();
        addMine();
        // The buttons come after the figure, since they stand at the same height as it and are
        // meant to lie over it.
        addButtons();
    }

private:
    void addHeader()
    {
        gUI::createPlate({.parent = this,
                          .name = "title",
                          .text = "Полемика",
                          .kind = gUI::PlateKind::ribbon,
                          .size = 30,
                          .width = 420,
                          .height = 70,
                          .x = stageCenter.x,
                          .y = 60});
        gUI::createRoundButton({.parent = this, .x = 690, .y = 60, .onRelease = [this] { leave(); }});
    }

    // The constructor calls this once. refresh() leaves the plate and the cards as they are, so
    // they show the fight data of the moment the screen was opened.
    void addRival()
    {
        const YamenDuelFlow& flow = host.flow();
        const EnemyInfo& rival = flow.fightInfo().enemyInfo;
        // In a cross-server variant the server's tag stands before the name, and the score is left
        // out. In the others the score follows the name in brackets.
        const std::string name = flow.variant().isCross()
                                     ? gFunc::serverTag(rival.areaType) + " " + rival.name
                                     : fmt::format("{} (Баллы: {})", rival.name, numlib::grouped(rival.yamenIntegral));
        const auto plate = gUI::createPlate({.parent = this,
                                             .kind = gUI::PlateKind::shade,
                                             .width = 710,
                                             .height = 80,
                                             .x = stageCenter.x,
                                             .y = rivalLineY});
        ui::newStrokeText({.parent = plate,
                           .name = "rival",
                           .text = name,
                           .size = 26,
                           .color = gColor::orange,
                           .fitWidth = 400,
                           .x = -330,
                           .anchor = anchor::left});
        ui::newStrokeText({.parent = plate,
                           .text = "Осталось:",
                           .size = 22,
                           .color = gColor::muted,
                           .x = 140,
                           .anchor = anchor::right});
        // The first number is what is left, not what is beaten: with 20 servants of whom 3 are
        // dead it reads 17/20.
        gUI::createNumImg({.parent = plate,
                           .name = "left",
                           .text = fmt::format("{}/{}", rival.servantNum - rival.deadServantNum, rival.servantNum),
                           .imgType = rivalDigits,
                           .x = 160,
                           .anchor = anchor::left});
        const auto& slots = rival.servants;
        // The index counts from 1, because it is passed on as it is to the card's place, the tap
        // and the fight request, and the slot is read at index - 1. A slot with servant 0 is
        // skipped but keeps its number, so an empty second slot does not move the third card or
        // change what it asks for.
        for (int index = 1; index <= std::ssize(slots); ++index) {
            const RivalSlot& slot = slots[index - 1];
            if (slot.servantID != 0)
                addCard(index, slot);
        }
    }

    void addCard(int index, const RivalSlot& slot)
    {
        // Card 2 is in the middle of the stage, card 1 is 236 to the left of it and card 3 is 236
        // to the right.
        const float x = stageCenter.x + static_cast<float>(index - 2) * cardGap;
        const auto card = newGroup(this, x, cardsY);
        card->setName(fmt::format("card{}", index));
        // The clamp keeps the file name within card1.png to card4.png whatever honour comes: 0
        // gives card1 and 7 gives card4.
        newImageRect(card, duelArt(fmt::format("card{}.png", std::clamp(slot.honorID, 1, 4))), {cardWidth, cardHeight});
        const int skin = rivalSkin(host.flow().fightInfo(), slot.servantID);
        const auto portrait = figures::servant::createHalfBody(card, {slot.servantID, skin});
        portrait->setY(-6);
        // The portrait is dimmed at rest and gets its full colours while the card is pressed. The
        // handler below repeats this tint on release, so the two values must stay equal.
        portrait->setTint(Color::rgb(0xc8c8c8));
        const auto frame = newImageRect(card, duelArt("cardFrame.png"), {cardWidth + 16, cardHeight + 16});
        animations::breathingAlpha(frame, {.showAlpha = 0.8f, .hideAlpha = 0});
        gUI::createPlate({.parent = card,
                          .text = fmt::format("Ур. {}", slot.lv),
                          .kind = gUI::PlateKind::pill,
                          .size = 20,
                          .y = cardHeight / 2 - 22});
        // A press also brings the frame to full alpha. On release just the tint is put back, as
        // the frame's alpha is driven by its breathing animation.
        ui::trackPress(card, {.onHover = [portrait, frame](bool isDown) {
                           portrait->setTint(isDown ? Color::rgb(0xffffff) : Color::rgb(0xc8c8c8));
                           if (isDown)
                               frame->setAlpha(1);
                       }});
        gFunc::setTap(card, [this, index] { tapCard(index); });
    }

    void tapCard(int index)
    {
        gMusic().playEffect("button");
        const FightInfo& info = host.flow().fightInfo();
        // The question is asked just before the first fight of a series, when it is still
        // untouched. With no bonus bought and one rival servant already beaten, the tap leads
        // straight to the fight.
        if (info.player.buyLevel == 0 && info.enemyInfo.deadServantNum == 0)
            gUI::showTextOption({.text = "Временный бонус не куплен. Всё равно начать?",
                                 .okListener = whileShown([this, index] { fight(index); })})
                ->closesWith(this);
        else
            fight(index);
    }

    // The index is the card's number counted from 1. Both the direct tap and the confirmed
    // question end here, so the guard against a repeated request covers both.
    void fight(int index)
    {
        // exchange() sets the flag and gives back its old value in one step: the first call gets
        // false and goes on, a second one gets true and stops. The refusal handler below clears it
        // again, while a granted fight removes the screen.
        if (std::exchange(isFighting, true))
            return;
        host.flow().reqFight(index, whileShown([this](bool isOver) {
                                 // The host is taken into a local before removeSelf(), because the
                                 // members of this screen must not be read after it. The next view
                                 // is therefore started from the local alone.
                                 DuelHost& owner = host;
                                 removeSelf();
                                 fightAnimations(owner, isOver);
                             }),
                             whileShown([this] { isFighting = false; }));
    }

    void addMine()
    {
        const YamenDuelFlow& flow = host.flow();
        const MyInfo& my = flow.fightInfo().player;
        const Servant& servant = my.sModel;
        // The figure and the name follow the servant in the counters, while the level comes from
        // the servant model in the fight data.
        const auto figure =
            figures::servant::createFullBody(lower, figures::servant::Look::own(flow.counters().ownServantID));
        figure->setPosition(stageCenter.x, myFigureY);
        figure->setScale(0.62f);
        const auto plate = gUI::createPlate({.parent = lower,
                                             .kind = gUI::PlateKind::shade,
                                             .width = 710,
                                             .height = 190,
                                             .x = stageCenter.x,
                                             .y = myLinesY});
        // The total is worked out from the server's tables, not stored with the player, so it is
        // computed again on each refresh().
        const Amount books = my.books.total(serverData().tables());
        // This gives the three bonus lines one look. It captures by reference, which holds because
        // it is called just within this method.
        const auto line = [&](std::string name, std::string caption, std::string value, float x, float y) {
            gUI::createValueLine({.parent = plate,
                                  .name = std::move(name),
                                  .text = std::move(caption),
                                  .value = std::move(value),
                                  .size = 22,
                                  .valueColor = gColor::green,
                                  .width = 330,
                                  .x = x,
                                  .y = y});
        };
        ui::newStrokeText({.parent = plate,
                           .name = "servant",
                           .text = fmt::format("{} (ур. {})", getServantName(flow.counters().ownServantID), servant.lv),
                           .size = 24,
                           .color = gColor::golden,
                           .fitWidth = 330,
                           .x = -335,
                           .y = -60,
                           .anchor = anchor::left});
        ui::newStrokeText({.parent = plate,
                           .name = "player",
                           .text = fmt::format("{} (Баллы: {})", userModel().nickName,
                                               numlib::grouped(flow.counters().yamenIntegral)),
                           .size = 22,
                           .color = gColor::orange,
                           .fitWidth = 330,
                           .x = 10,
                           .y = -60,
                           .anchor = anchor::left});
        line("books", "Общие способности: ", numlib::grouped(books), -335, 0);
        line("fightAdd", "Бонус атаки: ", numlib::percentText(my.fightAdd), -335, 50);
        line("skillAdd", "Бонус навыка: ", numlib::percentText(my.skillAdd), 10, 50);
        const auto health = gUI::pakProgress({.parent = lower,
                                              .name = "health",
                                              .color = gUI::BarColor::vermilion,
                                              .width = 700,
                                              .height = 30,
                                              .x = stageCenter.x,
                                              .y = healthY});
        health->setRatio(my.health, my.maxHP);
        // The plate and its number appear from the first rival beaten. At 0 neither is created,
        // and since this part is rebuilt they come in with the next refresh().
        const int beaten = flow.fightInfo().enemyInfo.deadServantNum;
        if (beaten > 0) {
            const auto beatenPlate = newImage(lower, duelArt("beaten.png"), 120, myFigureY - 150);
            beatenPlate->setName("beaten");
            gUI::createNumImg({.parent = lower,
                               .text = numlib::grouped(beaten),
                               .imgType = beatenDigits,
                               .x = 192,
                               .y = myFigureY - 152});
        }
    }

    void addButtons()
    {
        const YamenDuelFlow& flow = host.flow();
        const auto buff = gUI::createIconButton({.parent = lower,
                                                 .name = "buff",
                                                 .text = "Бонусы",
                                                 .path = duelArt("buffButton.png"),
                                                 .width = 110,
                                                 .x = 640,
                                                 .y = myFigureY - 160,
                                                 .onRelease = [this] { openShop(); }});
        // The glow draws the eye to the shop while no bonus is bought. It hangs on the button,
        // which refresh() creates anew, so it disappears once buyLevel is no longer 0.
        if (flow.fightInfo().player.buyLevel == 0) {
            const auto glow = newImage(buff, duelArt("glow.png"));
            glow->setAdditive(true);
            glow->tween({.alpha = 0, .time = 800, .iterations = forever, .isYoyo = true});
        }
        // Without the key the one-key button is not made at all. The shop button above is already
        // in place by then, so this check must stay below it.
        if (!flow.isOpenKey())
            return;
        // Either condition is enough to grey the button. tapOneKey() tests the same two and names
        // the one that is missing, so a change here belongs there as well.
        const bool isLocked = !flow.counters().isOpenOnekey || userModel().vipLV < flow.counters().oneKeyNeedVIP;
        const auto oneKey = gUI::createIconButton({.parent = lower,
                                                   .name = "oneKey",
                                                   .text = "Мгновенно",
                                                   .path = duelArt("oneKeyButton.png"),
                                                   .width = 110,
                                                   .x = 640,
                                                   .y = myFigureY,
                                                   .onRelease = [this] { tapOneKey(); }});
        oneKey->setGray(isLocked);
    }

    void tapOneKey()
    {
        const HallCounters& counters = host.flow().counters();
        const bool isVipShort = userModel().vipLV < counters.oneKeyNeedVIP;
        const bool isVipFirst = host.flow().variant().isVipFirst;
        // When both conditions fail, the variant chooses which is named. At VIP 3 of a needed 5
        // with the feature closed, isVipFirst gives the VIP message, otherwise the variant's
        // closing text. With the feature open, a short VIP level is named in either variant.
        if (isVipShort && (isVipFirst || counters.isOpenOnekey))
            gUI::toast("Условие открытия: достичь " + gFunc::vipLevel(counters.oneKeyNeedVIP));
        else if (!counters.isOpenOnekey)
            gUI::toast(std::string(host.flow().variant().texts.oneKeyClosed));
        else
            createOneKeyFightView(host, this);
    }

public:
    // This is public because preFightView() calls it right after creating the screen. The callback
    // refreshes the lower part, so that a bought bonus shows in the figures and the glow.
    void openShop()
    {
        gMusic().playEffect("button");
        createBuffView(host, whileShown([this] { refresh(); }))->closesWith(this);
    }

private:
    // This is the player's own way out: close() with the button sound added.
    void leave()
    {
        gMusic().playEffect("button");
        close();
    }

    // The host is copied to a local first, since the member may not be read after removeSelf().
    // The main view is created after the screen is gone, and then the hall's music replaces that
    // of the fight.
    void close()
    {
        DuelHost& owner = host;
        removeSelf();
        owner.createMainView();
        gMusic().rePlayBGM("yamen");
    }

    // A plain reference is kept here and in the callbacks, so the host has to outlive the screen.
    DuelHost& host;
    Handle<Group> lower;
    /// A fight has been asked for from this screen; a refusal lets the cards ask again.
    bool isFighting = false;
};

} // namespace

void preFightView(DuelHost& host, std::optional<bool> isShopHidden)
{
    const auto screen = host.layer()->add<PreFight>(host);
    // The comparison holds just when the optional has a value and that value is false. With no
    // value, or with true, the screen opens without the shop.
    if (isShopHidden == false)
        screen->openShop();
}

} // namespace duelFlow
