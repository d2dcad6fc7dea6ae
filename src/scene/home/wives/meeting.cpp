/*
 * Plays the scene after a romance or a date as a chain in which each step starts the next. A date
 * begins with `DateDraw`, which lifts the card and then calls `showMeeting`; a romance goes there
 * directly. `MeetingPopup` fades the wife in, lets her speak, floats the gains and only then
 * accepts a tap to close. Its closing runs the caller's callback and after that the news of a
 * birth, if there was one. The `Meeting` is copied from step to step, since the steps outlive the
 * calls that start them.
 */
#include "scene/home/wives/meeting.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/celebrations/miracle.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "model/speech.hpp"
#include "model/userModel.hpp"
#include "scene/home/wives/birthPrompt.hpp"
#include "scene/home/wives/decor.hpp"
#include "scene/home/wives/wifeCards.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace wives {
namespace {

constexpr Point figureAt{stageCenter.x, 750};
constexpr float figureScale = 1.15f;
constexpr Point bubbleAt{stageCenter.x, 240};
constexpr Point namePlateAt{stageCenter.x, 1220};
constexpr float expY = 860;
constexpr float favorY = 1080;

// Also the delay before the change of figure, which so begins when the guest has fully appeared.
constexpr Millis fadeTime = 1000;
constexpr Millis changeTime = 1500;
constexpr Millis floatInterval = 200;
constexpr Millis favorDelay = 500;
constexpr Millis closingDelay = 100;
constexpr Millis beatTime = 500;
constexpr Millis skipDelay = 200;

// Back does not close it, and a tap does nothing until `showGains` has run its course.
class MeetingPopup : public StagePopup {
public:
    explicit MeetingPopup(const Meeting& meeting) : StagePopup("meeting", levels::meeting, 0.7f, false)
    {
        // The channel is kept so that `dismiss` can cut the voice off.
        voiceChannel = gMusic().playEffect(wifeSoundName(meeting.wifeID));
        newImageRect(panel, artPath("evening.jpg"), stageSize, stageCenter.x, stageCenter.y);
        const auto dusk = newRect(panel, stageRect, gColor::black);
        dusk->setAlpha(0);
        dusk->tween({.alpha = 0.5f, .time = fadeTime});
        celebration::addParticles(panel, "9", stageCenter);

        const auto guest = newGroup(panel);
        addFigure(guest, wifeOf(meeting.wifeID));
        figures::wife::createNameImg(celebration::addNamePlate(guest, namePlateAt), meeting.wifeID);
        guest->setAlpha(0);
        // `meeting` is a reference, but the capture copies the object itself, so the later steps
        // don't depend on the caller's.
        guest->tween({.alpha = 1, .time = fadeTime, .onComplete = [=, this] { speak(meeting); }});
        celebration::addParticles(panel, "10", {150, -20});
    }

    // The tap and the jump button both close through here, so the voice does not go on after she
    // has left.
    void dismiss() override
    {
        gMusic().stopChannel(voiceChannel);
        close();
    }

private:
    // Without `isOpenStrip` the first figure simply stays. With it, both stand in the same holder
    // and cross-fade from 1000 to 2500 ms.
    static void addFigure(Handle<Group> parent, const Wife& wife)
    {
        const auto holder = newGroup(parent, figureAt.x, figureAt.y);
        holder->setScale(figureScale);
        newImageRect(holder, artPath("glow.png"), {760, 1000}, 0, -80);
        const auto formal = figures::wife::createFullBody(holder, wife);
        if (!userModel().isOpenStrip)
            return;
        const auto atHome = figures::wife::createFullStripBody(holder, wife);
        atHome->setAlpha(0);
        atHome->tween({.alpha = 1, .time = changeTime, .delay = fadeTime, .easing = easing::outQuad});
        formal->tween({.alpha = 0, .time = changeTime, .delay = fadeTime, .easing = easing::inQuad});
    }

    void speak(const Meeting& meeting)
    {
        const auto bubble = gUI::createBubble({.parent = panel,
                                               .text = getSpaeckText(meeting.wifeID),
                                               .size = 26,
                                               .width = 540,
                                               .x = bubbleAt.x,
                                               .y = bubbleAt.y});
        // The gains wait until the bubble has finished opening.
        animations::popIn(bubble, {.noMask = true, .onComplete = [=, this] { showGains(meeting); }});
    }

    void showGains(const Meeting& meeting)
    {
        if (meeting.isMiracle) {
            const auto miracles = serverData().table<MiracleRow>();
            // At least 1, which rules out a division by zero and leaves at least one line to
            // float.
            const int multiple = std::max(1, miracles.at(static_cast<int>(MiracleTrigger::wife)).multiple);
            // The experience is shown in equal parts: 300 with a multiple of 3 floats 100 three
            // times, 200 ms apart.
            every(floatInterval, [=, this] { floatGain("exp", meeting.exp / multiple, expY); }, multiple);
        } else {
            floatGain("exp", meeting.exp, expY);
        }
        // Favour is optional, and without it no line appears. The wait and the lower position keep
        // it apart from the experience.
        if (meeting.favor)
            after(favorDelay, [this, favor = *meeting.favor] { floatGain("favor", favor, favorY); });
        after(closingDelay, [this] {
            closeOnTap();
            gUI::sceneJump(this, levels::meeting, [this] {
                gMusic().playEffect("button");
                dismiss();
            });
        });
    }

    // `kind` makes both the group's name and the picture's file: "exp" gives "expGain" and
    // "expLabel.png", so a new kind needs its own label picture.
    void floatGain(std::string_view kind, Amount amount, float y)
    {
        const auto gain = newGroup(panel, stageCenter.x, y);
        gain->setName(fmt::format("{}Gain", kind));
        newImage(gain, artPath("gainShade.png"));
        layout::row({newImage(gain, artPath(fmt::format("{}Label.png", kind))),
                     gUI::createNumImg({.parent = gain, .text = numlib::signedGrouped(amount)})},
                    {.gap = 8});
        animations::upToDisappera(gain, {.y = 260});
    }

    int voiceChannel = 0;
};

void showMeeting(Handle<Group> hall, const Meeting& meeting, bool showsBanner, Callback<> onClosed)
{
    const auto popup = hall->add<MeetingPopup>(meeting);
    // Set after the popup is added and holding its own copies of `hall` and `meeting`. In a date,
    // `onClosed` closes the `DateDraw` that owns the original, yet the newborn are still needed on
    // the next line.
    popup->onClosed = [=] {
        onClosed();
        if (!meeting.newborn.empty())
            announceBirth(hall, meeting.newborn);
    };
    if (showsBanner && meeting.isMiracle)
        gUI::miracle(popup, MiracleTrigger::wife);
}

/// The card of the wife whom the date has fallen to. A tap cuts its pulse short.
class DateDraw : public StagePopup {
public:
    DateDraw(const Meeting& meeting, Point from)
        : StagePopup("dateDraw", levels::meeting, 0.9f, false), meeting(meeting)
    {
        celebration::addRays(panel, celebration::theme::pink, stageCenter);
        const auto card = createWifeCard(panel, meeting.wifeID);
        card->setPosition(from);
        // Only `y` moves, so the card rises or sinks in its own column.
        card->tween({.y = stageCenter.y, .time = skipDelay, .easing = easing::outQuad});
        // Two turns of 500 ms, down to 0.9 and back, so an untouched card gives way to the meeting
        // after one second.
        card->tween({.scale = 0.9f,
                     .time = beatTime,
                     .easing = easing::inOutSine,
                     .iterations = 2,
                     .isYoyo = true,
                     .onComplete = [this] { reveal(true); }});
        // Taps count from 200 ms on, when the card has reached the middle.
        after(skipDelay, [this] { onMaskTap([this] { reveal(false); }); });
    }

private:
    void reveal(bool showsBanner)
    {
        // Both the end of the pulse and a tap lead here. The first one removes `panel`, and this
        // check turns the other away, so the meeting opens once.
        if (!panel)
            return;
        panel.remove();
        // The meeting is added to this popup's parent, not to the popup, so it doesn't depend on
        // it. This popup stays underneath until the meeting closes and then closes too.
        showMeeting(parent(), meeting, showsBanner, [this] { close(); });
    }

    // A copy, because the pulse or the tap comes after the constructor's argument may be gone.
    const Meeting meeting;
};

} // namespace

// Always allows the banner, which still appears only for a miracle; a date cut short by a tap goes
// without it.
void playRomance(Handle<Group> hall, const Meeting& meeting, Callback<> onClosed)
{
    showMeeting(hall, meeting, true, std::move(onClosed));
}

void playDate(Handle<Group> hall, const Meeting& meeting, Point from)
{
    hall->add<DateDraw>(meeting, from);
}

} // namespace wives
