/*
 * Builds the hall where the ruler issues edicts and shows in it what the model holds. The
 * constructor lays out the frame, the line of state figures, the ministers and the steward, then
 * fills them from the model and starts a one-second tick. The refresh methods read the model
 * afresh on each call, so a change in it reaches the labels and bubbles through another call of
 * them; the tick redraws just the count of edicts left. A tap on a minister leads, by the status
 * of his edict, to the issue page, to a toast or to a request whose answer picks the page to open.
 */
#include "scene/active/state/court.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace state {
namespace {

using stateRules::EdictKind;

constexpr float infoY = 182;
constexpr float newsY = 290;
// Indexed by the edict's kind less one: kind 1 stands at {140, 540}. There must be at least
// stateRules::edictKinds places.
constexpr Point ministerPlaces[] = {{140, 540}, {610, 540}, {140, 960}, {610, 960}};
constexpr Point stewardPlace{375, 1010};
constexpr float bubbleLift = 150, bubbleSide = 110;
// The steward's greeting hangs over the throne, clear of the ministers' plates and bubbles.
constexpr Size greetingSize{310, 130};
// A height on the stage; addSteward makes it relative to the steward's own place: 585 - 1010 =
// -425.
constexpr float greetingY = 585;
constexpr Millis greetingShown = 5000, greetingFade = 500;
constexpr Millis shadePulse = 500;
constexpr Millis gainFade = 100, gainRise = 1000, pulseTime = 500, countTime = 500;
constexpr float gainLift = 120, pulseScale = 1.2f;

/// A figure of the hall that is a button: while it is held, its black silhouette pulses over it.
void addFigure(Handle<Group> place, const std::string& path, Callback<> action)
{
    const auto figure = newImage(place, path);
    figure->setName("figure");
    // The same picture drawn a second time over the first, so the shade has exactly the figure's
    // outline. At alpha 0 it stays unseen until a press.
    const auto shade = newImage(place, path);
    shade->setTint(Color::rgb(0x000000));
    shade->setAlpha(0);
    const auto showPressed = [shade](bool isPressed) {
        // The pulse repeats forever, so it must be cancelled before the alpha is reset; otherwise
        // it would go on changing the alpha after the release.
        shade->cancelTweens();
        shade->setAlpha(0);
        if (isPressed)
            shade->tween({.alpha = 0.5f, .time = shadePulse, .iterations = forever, .isYoyo = true});
    };
    ui::trackPress(figure, {.onHover = showPressed, .onRelease = [action = std::move(action)] {
                                gMusic().playEffect("button");
                                action();
                            }});
}

std::string statusPath(EdictStatus status)
{
    // The number of the status is part of the file name: running gives status1.png, over gives
    // status2.png, idle gives status3.png.
    return "assets/image/state/status" + std::to_string(static_cast<int>(status)) + ".png";
}

} // namespace

// Gives a single run of text. A refusal is red and leaves the amount out; a payment names what was
// paid and the amount, shortened or with grouped digits as `isShort` says.
std::vector<TextRun> replyText(const EdictReply& reply, Amount amount, bool isShort, const std::string& lead)
{
    const std::string who = lead + gFunc::withServer(reply.name, reply.server);
    if (reply.isRefused)
        return {{who + ": указ не исполнен, налоги не уплачены", gColor::red}};
    return {{who + std::string(payText(reply.kind)) + " +" + (isShort ? numlib::Y(amount) : numlib::grouped(amount))}};
}

// The order matters: the labels and bubbles must exist before the refresh methods write to them,
// and the counter is stepped before refreshMinisters, which reads it to decide whether idle
// ministers get a bubble.
Court::Court(CountryView& view) : view(view)
{
    setName("court");
    CountryViewModel& model = view.data();
    const auto screen = gUI::createScreenFrame({.parent = this,
                                                .text = model.info().name,
                                                .path = "assets/image/state/hall.jpg",
                                                .rules = rulesOf(model),
                                                .ruleStyle = 19,
                                                .onClose = [&view] { view.leave(); }});
    frame = screen;
    const auto info = gUI::createPlate({.parent = this,
                                        .name = "info",
                                        .kind = gUI::PlateKind::pill,
                                        .width = 720,
                                        .height = 84,
                                        .x = stageCenter.x,
                                        .y = infoY});
    // The caption ends at x and the value starts there, so the two meet whatever their lengths.
    // Only the value's handle is returned, and it gets its text later.
    const auto label = [&](std::string name, std::string text, float x, float y) {
        ui::newText({.parent = info, .text = std::move(text), .size = 21, .x = x, .y = y, .anchor = anchor::right});
        return ui::newText({.parent = info,
                            .name = std::move(name),
                            .size = 21,
                            .color = gColor::green,
                            .x = x,
                            .y = y,
                            .anchor = anchor::left});
    };
    subjects = label("subjects", "Подданные: ", -190, -18);
    wealth = label("wealth", "Богатство государства: ", 250, -18);
    issues = label("issues", "Указов можно издать: ", 60, 20);

    for (int kind = 1; kind <= stateRules::edictKinds; ++kind)
        addMinister(static_cast<EdictKind>(kind), ministerPlaces[kind - 1]);
    addSteward(stewardPlace);
    refreshBaseInfo();
    stepCounter();
    refreshMinisters();
    gFunc::everySecond(this, [this] { stepCounter(); });

    createNewsStrip(*this, newsY);
    createRecordStrip(*this);
    createOfflineReport(*this);
}

// Writes the wealth in full with grouped digits, the form that showWealthGain can read back as the
// start of its count.
void Court::refreshBaseInfo()
{
    const CountryInfo& info = view.data().info();
    frame->setTitle(info.name);
    subjects->setText(numlib::grouped(info.pNum) + "/" + numlib::grouped(info.maxpNum));
    wealth->setText(numlib::grouped(info.wealth));
}

void Court::refreshMinisters()
{
    const stateRules::IssueCounter& counter = view.data().counter();
    for (const auto& [kind, bubble] : bubbles) {
        // The bubble groups live as long as the ministers; only their contents are rebuilt, so
        // repeated calls don't pile up plates.
        bubble->removeChildren();
        const EdictStatus status = view.data().getEventStatus(kind);
        // An idle minister has a bubble only while an edict can still be issued. A running or
        // finished edict keeps its bubble even with none left.
        const bool isShown = status != EdictStatus::idle || counter.left > 0;
        bubble->setVisible(isShown);
        if (!isShown)
            continue;
        gUI::createPlate({.parent = bubble, .kind = gUI::PlateKind::paper, .width = 96, .height = 96});
        newImage(bubble, statusPath(status))->setName("status");
        animations::popIn(bubble);
    }
    // With none left the line is stepCounter's, which shows the time until the next one there.
    if (counter.left > 0)
        issues->setText(numlib::grouped(counter.left) + "/" + numlib::grouped(counter.most));
}

// Runs every second but writes only when something changed: the countdown, a regained edict or a
// line still empty. For example, with none left and nextAt 60 seconds away it shows 60 seconds as
// a time; once that reaches 0 the model is asked to step, and the count comes back if it did.
void Court::stepCounter()
{
    const stateRules::IssueCounter& counter = view.data().counter();
    if (counter.left >= counter.most) {
        // At the full count nothing is ticking, so the line is filled just once, when the hall has
        // opened with it blank.
        if (issues->text().empty())
            issues->setText(numlib::grouped(counter.left) + "/" + numlib::grouped(counter.most));
        return;
    }
    const Seconds left = counter.nextAt - timelib::getCurTime();
    if (left > 0 && counter.left <= 0)
        issues->setText(timelib::format(left));
    else if (left <= 0 && view.data().stepCounter())
        issues->setText(numlib::grouped(counter.left) + "/" + numlib::grouped(counter.most));
    else if (issues->text().empty())
        issues->setText(numlib::grouped(counter.left) + "/" + numlib::grouped(counter.most));
}

// Everything here is placed relative to the minister's group, so moving his entry in
// ministerPlaces moves the shadow, plate and bubble with him.
void Court::addMinister(EdictKind kind, Point at)
{
    const auto place = newGroup(this, at.x, at.y);
    place->setName("minister" + std::to_string(static_cast<int>(kind)));
    const auto shadow = newCircle(place, {0, 180}, 80, Color::rgb(0x000000, 0.35f));
    // Flattens the circle of radius 80 into an ellipse that reaches 16 up and down.
    shadow->setScale(1, 0.2f);
    addFigure(place, "assets/image/state/minister" + std::to_string(static_cast<int>(kind)) + ".png",
              [this, kind] { tapMinister(kind); });
    // "Министр" above what he is minister of, so that the four plates keep one size of letters.
    std::string name(ministerName(kind));
    if (const auto space = name.find(' '); space != std::string::npos)
        name[space] = '\n';
    gUI::createPlate({.parent = place,
                      .text = std::move(name),
                      .kind = gUI::PlateKind::pill,
                      .size = 17,
                      .width = 230,
                      .height = 54,
                      .y = 193});
    // Beside the head, toward the middle of the hall.
    const float side = at.x < stageCenter.x ? 1.f : -1.f;
    // The left place at x 140 puts its bubble at 250, the right one at 610 puts it at 500.
    const auto bubble = newGroup(place, side * bubbleSide, -bubbleLift);
    bubble->setName("bubble");
    // A negative x scale mirrors the group with all it holds. It is set on the group itself, so
    // refreshMinisters can replace the children without flipping them again.
    if (kind == EdictKind::soldiers || kind == EdictKind::gold)
        bubble->setScale(-1, 1);
    animations::upDownAction(bubble);
    bubbles[kind] = bubble;
}

void Court::addSteward(Point at)
{
    const auto place = newGroup(this, at.x, at.y);
    place->setName("steward");
    addFigure(place, "assets/image/state/steward.png", [this] { createStateMenu(*this); });
    gUI::createPlate({.parent = place,
                      .text = "Управление государством",
                      .kind = gUI::PlateKind::ribbon,
                      .size = 19,
                      .width = 290,
                      .height = 48,
                      .y = 200});
    const auto greeting = gUI::createPlate({.parent = place,
                                            .name = "greeting",
                                            .kind = gUI::PlateKind::paper,
                                            .width = greetingSize.width,
                                            .height = greetingSize.height,
                                            .y = greetingY - at.y});
    ui::newText({.parent = greeting,
                 .texts = {{"Рады приветствовать правителя! Министры государства "},
                           {view.data().info().name, gColor::green1},
                           {" ожидают императорского указа."}},
                 .size = 20,
                 .color = gColor::ink,
                 .width = greetingSize.width - 30});
    // The greeting removes itself: five seconds at full view, half a second of fading, then it is
    // gone. The removal waits for the end of the fade, or the fade would not be seen.
    greeting->after(greetingShown, [greeting] {
        greeting->tween({.alpha = 0, .time = greetingFade, .onComplete = [greeting] { greeting->removeSelf(); }});
    });
}

// Only an idle minister can be given an edict. For a running or finished one the first page of
// answers is requested, and the server's reply, not the local clock, chooses between progress and
// report.
void Court::tapMinister(EdictKind kind)
{
    CountryViewModel& model = view.data();
    if (model.getEventStatus(kind) == EdictStatus::idle) {
        if (model.counter().left <= 0) {
            gUI::toast("Возможности издать указ закончились");
            return;
        }
        return createEdictIssue(*this, kind);
    }
    model.reqEventSingle(kind, 1, whileShown([this, kind] { createEdictProgress(*this, kind); }),
                         whileShown([this, kind] { createEdictReport(*this, kind); }));
}

// Call it after the model has the new wealth and before refreshBaseInfo: the count runs from what
// the label still shows to what the model holds, and would have nothing to count the other way
// round.
void Court::showWealthGain(Amount gained)
{
    gUI::toast("Министр уже исполняет указ");
    const auto rising = ui::newStrokeText({.parent = this,
                                           .name = "gain",
                                           .text = "Богатство государства +" + numlib::grouped(gained),
                                           .size = 30,
                                           .color = gColor::golden,
                                           .x = stageCenter.x,
                                           .y = stageCenter.y - 100});
    rising->setAlpha(0);
    rising->tween({.alpha = 1, .time = gainFade});
    // Rises while the first tween fades it in; the fade-out starts when the rise ends, and the
    // text is removed after that.
    rising->tween({.y = rising->y() - gainLift, .time = gainRise, .onComplete = [rising] {
                       rising->tween({.alpha = 0, .time = gainFade, .onComplete = [rising] { rising->removeSelf(); }});
                   }});
    // Without a gain the text still rises, but the wealth line stays as it is.
    if (gained <= 0)
        return;
    const Amount to = view.data().info().wealth;
    // A label in the short form counts from 0; a whole one reads without the blanks that group its digits.
    std::string shown = wealth->text();
    for (auto at = shown.find(numlib::noBreakSpace); at != std::string::npos; at = shown.find(numlib::noBreakSpace))
        shown.erase(at, numlib::noBreakSpace.size());
    // An empty label must be ruled out by itself, since all_of holds for an empty string and stoll
    // would then throw. The unsigned char keeps isdigit defined for the bytes of non-ASCII
    // letters.
    const bool isWhole = !shown.empty() && std::ranges::all_of(shown, [](unsigned char c) { return std::isdigit(c); });
    const Amount from = isWhole ? std::stoll(shown) : 0;
    // First the label swells, then it shrinks back while the number runs. From 1000 to 1500, a
    // share of 0.5 shows 1250.
    wealth->tween({.scale = pulseScale, .time = pulseTime, .onComplete = [this, from, to] {
                       wealth->tween({.scale = 1, .time = countTime, .onUpdate = [this, from, to](float share) {
                                          const auto shown = static_cast<Amount>(
                                              static_cast<double>(from) + static_cast<double>(to - from) * share);
                                          wealth->setText(numlib::Y(shown));
                                      }});
                   }});
}

} // namespace state
