/*
 * Shows one outing as a picture with a person, a story and a line on the outcome. The constructor
 * stacks these parts and starts their fades, the person first and the story after, while a timer
 * marks how long the unfolding lasts. Dismissing the popup within that time completes the picture,
 * and only after it closes the popup. The effect for awards or favour is played for a single
 * outing only.
 */
#include "scene/map/outings/resultPopup.hpp"

#include "data/clientData.hpp"
#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/awards/flyUp.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "scene/map/outings/places.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace outings {
namespace {

// Spans -350 to 350 across and -420 to 340 down. The constants below hang on it: the name plate
// lands at (-200, 168) and the outcome at 402, so moving the picture moves them too.
constexpr Rect picture = Rect::around({0, -40}, {700, 760});
constexpr float figureX = 130;
constexpr float bandHeight = 130;
constexpr Point nameAt{picture.left + 150, picture.bottom - bandHeight - 42};
constexpr float outcomeY = picture.bottom + 62;
constexpr Point effectAt{0, 100};

constexpr Millis fadeTime = 1000;
constexpr Millis effectDelay = 1000;
// Longer than the two fades, which end at 2000 ms, so a tap shortly after them still does not
// close the popup.
constexpr Millis unfoldTime = 3100;

// Soldiers, coins and provisions have labels of their own here; other goods go by their general
// name.
std::string goodsLabel(const AwardEntry& goods)
{
    if (goods.is(Resource::soldier))
        return "Солдаты";
    if (goods.is(Resource::money))
        return "Монеты";
    return goods.is(Resource::food) ? "Продовольствие" : getFormatName(goods);
}

// Must not be asked about an outing of nothing, which has no awards: `front` on an empty list is
// undefined. The constructor checks the kind before calling.
std::vector<TextRun> outcomeOf(const Outing& outing)
{
    if (outing.kind != EventKind::wife) {
        const AwardEntry& goods = outing.awards.front();
        return {{fmt::format("{} {}", goodsLabel(goods), numlib::signedGrouped(goods.amount)),
                 outing.kind == EventKind::loss ? gColor::warning : gColor::lightWhite}};
    }
    const TextRun name{getWifeName(outing.wifeID) + " ", gColor::golden};
    switch (outing.meeting) {
    case Meeting::favoured: return {{"Близость +1", gColor::green}};
    case Meeting::marries: return {name, {"желает выйти замуж", gColor::green}};
    case Meeting::impressed: break;
    }
    // The greeting is only a view, so the run gets a string of its own.
    return {name, {std::string(outing.greeting)}};
}

} // namespace

ResultPopup::ResultPopup(const Outing& outing, const FindScene& scene, bool isSingle)
    : Popup({.level = backLevel::popup + 2, .closesOnTap = true})
{
    setName("result");
    const std::string_view style = outing.kind == EventKind::wife ? "wife" : "plain";
    // Built from back to front: the scene, the person, the story and then the frame, which covers
    // their edges. The ribbon with the building's title lies over the frame.
    newImage(panel, scenePicture(scene.place), 0, picture.center().y);
    addPerson(outing, scene);
    // `wasMarried` tells how things stood before this outing, so a wife who agrees to marry now
    // still gets the story from before the wedding. It is false by default, which gives outings
    // without a wife `bMarry` as well.
    addStory(outing.wasMarried ? scene.aMarry : scene.bMarry);
    newImage(panel, artPath(fmt::format("frame/{}", style)), 0, picture.center().y);
    gUI::createPlate({.parent = panel,
                      .text = clientData().table<PlaceRow>().at(scene.place).title,
                      .kind = gUI::PlateKind::ribbon,
                      .size = 30,
                      .width = 380,
                      .height = 64,
                      .y = picture.top - 4});
    if (outing.kind != EventKind::nothing) {
        newImage(panel, artPath(fmt::format("outcome/{}", style)), 0, outcomeY);
        ui::newText({.parent = panel,
                     .name = "outcome",
                     .texts = outcomeOf(outing),
                     .size = 28,
                     .fitWidth = 580,
                     .y = outcomeY});
    }

    person->setAlpha(0);
    person->tween({.alpha = 1, .time = fadeTime});
    story->setAlpha(0);
    story->tween({.alpha = 1, .time = fadeTime, .delay = fadeTime});
    // The callback is empty on purpose: the timer is wanted only for `isActive`, which `dismiss`
    // asks.
    unfolding = after(unfoldTime, [] {});
    // Captures a copy of the outing, since the reference may no longer be valid when the timer
    // fires a second later.
    if (isSingle)
        after(effectDelay, [=, this] { playEffect(outing); });
}

void ResultPopup::addPerson(const Outing& outing, const FindScene& scene)
{
    // Created even when nobody was met, because the constructor and `dismiss` set its alpha in
    // either case.
    person = newGroup(panel);
    if (outing.kind == EventKind::nothing)
        return;
    const bool isWife = outing.kind == EventKind::wife;
    // For a townsperson `scene.name` is the person's number and selects the picture; a wife is
    // drawn by the id in the outing.
    const auto figure = isWife ? figures::wife::createFullBody(person, figures::wife::Look::own(outing.wifeID))
                               : newImage(person, personPicture(scene.name));
    figure->setScale(isWife ? 0.7f : 0.84f);
    layout::align(figure, picture, anchor::bottom);
    figure->setX(figureX);

    const auto plate = gUI::createPlate({.parent = person,
                                         .kind = gUI::PlateKind::pill,
                                         .size = 24,
                                         .width = 230,
                                         .height = 52,
                                         .x = nameAt.x,
                                         .y = nameAt.y});
    // The number leads back to the resident's row: in building 3, person 32 is 32 - 31 = 1, the
    // second one. `scene.place` must therefore be the building that the number belongs to, or `at`
    // throws.
    if (isWife)
        figures::wife::createNameImg(plate, outing.wifeID);
    else
        plate->setText(clientData().table<PlaceRow>().at(scene.place).resident(scene.name).name);
}

void ResultPopup::addStory(const std::string& text)
{
    // The band covers the lowest 130 of the picture, from 210 to 340, with its middle at 275.
    story = newGroup(panel, 0, picture.bottom - bandHeight / 2);
    // Only the rectangle is translucent. Setting the alpha on the group would dim the text too,
    // and would be overwritten by the fade.
    newRect(story, Rect::around({}, {picture.width(), bandHeight}), gColor::black)->setAlpha(0.6f);
    ui::newText(
        {.parent = story, .name = "story", .text = text, .size = 24, .fitHeight = bandHeight - 20, .width = 640});
}

void ResultPopup::playEffect(const Outing& outing)
{
    const auto effect = newGroup(panel, effectAt.x, effectAt.y);
    // A gain and a loss both carry awards. Without them only a wife who was already married has an
    // effect; a first meeting or a proposal has none.
    if (!outing.awards.empty()) {
        effect->setScale(1.3f);
        gUI::createAwardFullEffect({.parent = effect, .awards = outing.awards});
    } else if (outing.wasMarried) {
        gMusic().playEffect("get1");
        animations::upToDisappera(newImage(effect, artPath("favour")));
    }
}

// Works in two steps: while the picture unfolds, a call finishes it at once, and the next call
// closes the popup.
void ResultPopup::dismiss()
{
    if (!unfolding.isActive())
        return close();
    // Ends the unfolding, so that the next call finds the timer inactive.
    unfolding.cancel();
    for (const auto& part : {person, story}) {
        // The fades must go first, or one still running, or the story's still waiting out its
        // delay, would set the alpha again.
        part->cancelTweens();
        part->setAlpha(1);
    }
}

} // namespace outings
