/*
 * Shows a found chest in a popup and leads the player from the offer to open it, through the
 * opening animation, to the reward. The popup starts in one of two views: the offer, or a notice
 * that the chest is already taken. Opening asks the model first, and its answer decides whether
 * the animation plays or the same popup turns into the notice. The options are kept as shared
 * state and are changed when another player turns out to have been first.
 */
#include "gamelib/eventPanels/chestPopup.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layers.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace eventPanels {
namespace {

constexpr float boxWidth = 620, boxHeight = 640;
constexpr float chestY = 220;
constexpr float lightTurnMs = 10000;
constexpr int tilts = 10;
constexpr Millis tiltMs = 100;
constexpr float tiltDegrees = 5;
constexpr float textWidth = 540;

class ChestPopup : public Popup {
public:
    // The base is initialised before the options member, so backLevel is read from givenOptions
    // while it is still intact.
    explicit ChestPopup(ChestOptions givenOptions)
        : Popup({.level = givenOptions.backLevel, .dim = 0.65f}), options(std::move(givenOptions))
    {
        setName("chest");
        box = gUI::createCommonBox({.parent = panel, .text = options.name, .width = boxWidth, .height = boxHeight});
        // Either sign is enough: an opener the caller already knows, or the model's own record of
        // this place.
        const bool isTaken = options.opener.has_value() || options.model.isOpenBox(options.at);
        if (isTaken)
            showTaken();
        else
            showFound();
    }

    // Goes through leave, so that dismissing the popup sends the same leave request as the refuse
    // button.
    void dismiss() override { leave(); }

private:
    void clear() { box->content->removeChildren(); }

    void showFound()
    {
        clear();
        const auto content = box->content;
        const auto light = newImage(content, "assets/eventPanels/chestLight.png", 0, chestY);
        light->tween({.rotation = 360, .time = static_cast<Millis>(lightTurnMs), .iterations = forever});
        gMusic().playEffect("findBox");
        chest = newImage(content, options.closedPicture, 0, chestY);
        ui::newText({.parent = content,
                     .name = "question",
                     .texts = {{options.texts.question(unbroken(options.name)), gColor::yellow}},
                     .size = 24,
                     .width = textWidth,
                     .y = 390,
                     .anchor = anchor::top});
        // Colours the line only; the open button stays active without a key, and open explains the
        // refusal.
        const Amount keys = userModel().propNumber(options.keyID);
        ui::newText({.parent = content,
                     .name = "key",
                     .text = "Нужен: " + russian::timesHeld(getPropName(options.keyID), 1, keys),
                     .size = 22,
                     .color = keys > 0 ? gColor::green : gColor::red,
                     .y = 470});
        gUI::createCommonButton(
            {.parent = content, .name = "open", .text = "Открыть", .x = -140, .y = 550, .onRelease = [this] {
                 open();
             }});
        gUI::createCommonButton({.parent = content,
                                 .name = "refuse",
                                 .text = "Отказаться",
                                 .btnType = gUI::Btn::jade,
                                 .x = 140,
                                 .y = 550,
                                 .onRelease = [this] { leave(); }});
    }

    void open()
    {
        // The number is read again at the tap, because it may have changed since the view was
        // built.
        if (userModel().propNumber(options.keyID) <= 0) {
            gUI::toast(options.texts.noKey);
            return;
        }
        if (!options.mayAct())
            return;
        options.model.reqOpenCowry(options.at, options.keyID, whileShown([this](const ChestOpening& opening) {
                                       // Runs as soon as the answer is in, before the animation;
                                       // the same callback is handed to closeAtOnce later, so it
                                       // must bear being called more than once for one chest.
                                       if (options.onComplete)
                                           options.onComplete();
                                       if (opening.isMine) {
                                           playOpening(opening.awards);
                                       } else {
                                           // Setting an opener matters less for who it is than for
                                           // the comparison in showTaken: an empty key differs
                                           // from a filled self, so the text names openerLabel
                                           // instead of calling the chest the player's own.
                                           options.opener = PlayerKey{};
                                           options.openerLabel = opening.openerLabel;
                                           showTaken();
                                       }
                                   }));
    }

    void playOpening(const Awards& awards)
    {
        // Removes the offer's texts and buttons by the names showFound gave them, so a renamed
        // child would stay on screen. The light and the closed chest are kept for the animation.
        for (const char* name : {"question", "key", "open", "refuse"})
            if (const auto child = box->content->find(name))
                child.remove();
        gMusic().playEffect("get");
        // Keeps taps away while the chest shakes; the timer's callback holds a copy of the handle.
        const auto shield = ui::touchShield("chestOpening");
        every(
            tiltMs,
            [this, awards, shield, tick = 0]() mutable {
                // Odd ticks tilt to 5 degrees and even ones to -5, so ticks 1 to 10 shake the
                // chest. Tick 11 swaps the picture and shows the reward, which is why the timer is
                // given tilts + 1 runs.
                ++tick;
                if (tick <= tilts) {
                    chest->tween({.rotation = tick % 2 == 1 ? tiltDegrees : -tiltDegrees, .time = tiltMs});
                    return;
                }
                chest.remove();
                newImage(box->content, options.openPicture, 0, chestY);
                showReward(awards);
            },
            tilts + 1);
    }

    void showReward(const Awards& awards)
    {
        // Added to the popup itself rather than to the box, so that its mask and frame lie over
        // the whole chest view.
        const auto reward = add<Group>();
        reward->setName("chestReward");
        ui::newMaskLayer(reward, 0.7f)->onRelease = [this] { finishReward(); };
        const auto frame = gUI::createCommonBox(
            {.parent = reward, .text = "Награда", .width = 520, .height = 320, .x = stageCenter.x, .y = stageCenter.y});
        ui::newText({.parent = frame->content,
                     .name = "rewardLine",
                     .text = options.texts.rewardLine(unbroken(options.name)),
                     .size = 24,
                     .color = gColor::yellow,
                     .width = 460,
                     .y = 40,
                     .anchor = anchor::top});
        // Only the first award gets an icon, and an empty list leaves the frame with its text
        // alone.
        if (!awards.empty())
            gUI::createIconWithNum({.parent = frame->content, .award = awards.front(), .y = 190});
        gMusic().playEffect("up_bgm");
        animations::popIn(frame);
    }

    void finishReward()
    {
        gMusic().playEffect("button");
        closeAtOnce(options.onComplete);
    }

    void showTaken()
    {
        // Needed when this view replaces the offer after a lost race; on a fresh popup there is
        // nothing to remove.
        clear();
        const auto content = box->content;
        newImage(content, options.openPicture, 0, chestY);
        std::vector<TextRun> runs;
        // Without an opener, as when only the model knows the chest is open, the text falls to the
        // second branch and relies on openerLabel.
        if (options.opener && *options.opener == options.self)
            runs = {{options.texts.ownTaken, gColor::deepYellow}};
        else
            runs = {{options.texts.takenBefore, gColor::deepYellow},
                    {.text = options.openerLabel, .color = gColor::red, .keepTogether = true},
                    {options.texts.takenAfter, gColor::deepYellow}};
        ui::newText({.parent = content,
                     .name = "taken",
                     .texts = std::move(runs),
                     .size = 24,
                     .width = textWidth,
                     .y = 420,
                     .anchor = anchor::top});
        // Closes directly, without the leave request that refusing or dismissing sends.
        gUI::createCommonButton({.parent = content,
                                 .name = "leave",
                                 .text = "Закрыть",
                                 .btnType = gUI::Btn::jade,
                                 .y = 550,
                                 .onRelease = [this] { closeAtOnce(options.onComplete); }});
    }

    void leave()
    {
        const auto go = [this] { closeAtOnce(options.onComplete); };
        // With a leave request the popup stays until the answer arrives, and whileShown ties the
        // closing to the popup still being there; without one it closes at once.
        if (options.reqLeave)
            options.reqLeave(whileShown(go));
        else
            go();
    }

    ChestOptions options;
    Handle<gUI::CommonBox> box;
    Handle<Image> chest;
};

} // namespace

Handle<Popup> openChestPopup(ChestOptions options)
{
    // With a parent the popup becomes that group's child; otherwise openPopup places it. The
    // handle is copied out before the options are moved.
    if (const Handle<Group> parent = options.parent)
        return parent->add<ChestPopup>(std::move(options));
    return openPopup<ChestPopup>(std::move(options));
}

} // namespace eventPanels
