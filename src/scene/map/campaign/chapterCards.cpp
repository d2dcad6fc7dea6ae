/*
 * Shows the two cards that stand between chapters, each a popup with its own fade or slide in
 * place of the usual pop. Both entry functions first check whether there is anything to show. If
 * not, they run the caller's callback at once; otherwise they store it as the popup's `onClosed`,
 * so the caller goes on when the card has closed. Neither card takes taps when it is created: a
 * full mask is laid over it later, and from then on a tap anywhere leads to its closing.
 */
#include "scene/map/campaign/chapterCards.hpp"

#include "engine/display/image.hpp"
#include "gamelib/battle/resultPopup.hpp"
#include "gamelib/dialogs/warmHint.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/player.hpp"
#include "scene/map/campaign/campaignArt.hpp"
#include "scene/map/campaign/fightViewModel.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"

namespace campaign {
namespace {

constexpr int introLevel = 9;
constexpr int capturedLevel = 11;
constexpr Millis introFade = 1000;
constexpr Millis cardSlide = 800;
constexpr Millis captionFade = 500;
// Shorter than `cardSlide`, so a player in a hurry can tap the card away from 300 ms on, while it
// is still moving.
constexpr Millis cardTouchDelay = 300;
constexpr Millis cardClosing = 400;

/// Makes a tap anywhere on a popup run `action`.
void takeTaps(Handle<Group> popup, Callback<> action)
{
    ui::newMaskLayer(popup)->onRelease = [action = std::move(action)] {
        gMusic().playEffect("button");
        action();
    };
}

class ChapterIntro : public Popup {
public:
    // `chapter` is read only while the card is being built; no later callback holds it, so the row
    // need not outlive this call.
    explicit ChapterIntro(const MapRow& chapter)
        : Popup({.level = introLevel, .dim = 1, .popsIn = false, .popsOut = false})
    {
        setName("intro");
        constexpr Size window{650, 700};
        constexpr float pictureY = -170;
        gUI::createPlate({.parent = panel,
                          .kind = gUI::PlateKind::panel,
                          .width = window.width + 44,
                          .height = window.height + 44,
                          .y = pictureY});
        newImage(newContainer(panel, window, 0, pictureY), chapterPicture(chapter.imageID))->setScale(0.87f);
        gUI::createPlate({.parent = panel,
                          .text = chapter.name,
                          .kind = gUI::PlateKind::ribbon,
                          .size = 36,
                          .width = 520,
                          .height = 78,
                          .y = 200});
        // Three such lines hold 1600 units of text.
        ui::newText({.parent = panel,
                     .text = chapter.bossSynopsis,
                     .size = 24,
                     .lineGap = 8,
                     .maxLines = 3,
                     .width = 534,
                     .y = 340});
        animations::breathingAlpha(ui::newText({.parent = panel,
                                                .text = "Нажмите в любом месте, чтобы войти в кампанию…",
                                                .color = gColor::muted,
                                                .y = 560}));
        // The whole panel fades in over one second, and the tap mask is created only when that has
        // ended. A tap made earlier therefore cannot close the card before its text can be read.
        panel->setAlpha(0);
        panel->tween({.alpha = 1, .time = introFade, .onComplete = [this] { takeTaps(this, [this] { close(); }); }});
    }

    // A tap calls `close()` directly and leaves the player on the present screen; this way out
    // also goes to the map scene once the card has closed.
    void dismiss() override
    {
        close([] { gFunc::gotoScene(mapSceneName); });
    }
};

class BossCaptured : public Popup {
public:
    explicit BossCaptured(const MapRow& chapter)
        : Popup({.level = capturedLevel, .dim = 0.8f, .popsIn = false, .popsOut = false})
    {
        setName("captured");
        constexpr float cardY = -110;
        // Starts 200 units above its resting place: the card slides from y -310 to y -110 while it
        // fades in.
        const auto card = newGroup(panel, 0, cardY - 200);
        newImage(card, artPath("cell"));
        // The order of these images matters: the boss is added after the cell and before the bars,
        // so that he stands behind them.
        newImage(card, bossFigure(chapter.bossID), 0, 16)->setScale(0.8f);
        newImage(card, artPath("bars"));
        newImage(card, battle::bannerPath("captured"), 0, -370);
        card->setAlpha(0);
        card->tween({.y = cardY, .alpha = 1, .time = cardSlide, .easing = easing::outQuad});

        // A child of the panel and not of the card, so it does not slide along. It sits at y 240,
        // which is -110 + 350.
        const auto caption = gUI::createPlate({.parent = panel,
                                               .text = chapter.bossName,
                                               .kind = gUI::PlateKind::ribbon,
                                               .size = 32,
                                               .width = 440,
                                               .height = 70,
                                               .y = cardY + 350});
        caption->setAlpha(0);
        // Waits for the slide to end, so the name fades in between 800 and 1300 ms.
        caption->tween({.alpha = 1, .time = captionFade, .delay = cardSlide});
        after(cardTouchDelay, [this] { takeTaps(this, [this] { dismiss(); }); });
    }

    void dismiss() override
    {
        // The mask goes on taking taps during the 400 ms before closing. While the timer runs
        // further taps are ignored, so the seal sounds once and `close()` is called once.
        if (!closing.isActive())
            closing = after(cardClosing, [this] {
                gMusic().playEffect("seal");
                close();
            });
    }

private:
    Timer closing;
};

} // namespace

void createChapterIntro(Handle<Group> parent, Callback<> onComplete)
{
    // Must come before the card is built, since a finished campaign has no new chapter to
    // announce.
    if (isCampaignOver())
        return onComplete();
    parent->add<ChapterIntro>(shownChapter())->onClosed = std::move(onComplete);
}

void createBossCaptured(Handle<Group> parent, Callback<> onComplete)
{
    // Null when there is no chapter before the present one. A `prisonerID` of zero or less means
    // that the chapter's boss leaves no prisoner; both cases skip the card and the hint.
    const MapRow* cleared = player::getPreMapConfig();
    if (!cleared || cleared->prisonerID <= 0)
        return onComplete();
    parent->add<BossCaptured>(*cleared)->onClosed = std::move(onComplete);
    // Opened right after the card, without waiting for it to close. `onComplete` hangs on the card
    // alone, so answering the hint does not run it.
    gUI::createWarmHint({.tText = {"Отправиться в тюрьму, чтобы перевоспитать пленника?"},
                         .txtBtn1 = "Отправиться в тюрьму",
                         .txtBtn1Url = "map.prisonerView",
                         .txtBtn2 = "Продолжить вызов",
                         .dim = 0.1f});
}

} // namespace campaign
