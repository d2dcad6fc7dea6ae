/*
 * Shows that the bonus of a servant set has risen. The tag finds the set, the level is settled,
 * and then the scene is built from back to front: glory, figures, clouds, plate, texts and banner.
 * A set with members shows all of them, with those not yet celebrated in gray; any other set shows
 * the one servant alone. The texts stay hidden until the banner has been stamped.
 */
#include "gamelib/celebrations/celebrations.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/celebrations/servantSets.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/userModel.hpp"
#include "rules/servantRules.hpp"
#include "ui/animations.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

#include <numeric>

namespace gUI {
namespace {

using namespace celebration;

/// Of a figure's middle, from the middle of the stage's top edge.
struct Place {
    Point at;
    float height = 0;
};
// From the back to the front.
constexpr Place fivePlaces[] = {
    {{-135, 510}, 500}, {{135, 510}, 500}, {{-245, 720}, 520}, {{245, 720}, 520}, {{0, 730}, 600}};
constexpr Place fourPlaces[] = {{{0, 490}, 500}, {{-220, 710}, 540}, {{220, 710}, 540}, {{0, 770}, 580}};
constexpr Place solePlace{{0, 630}, 780};

constexpr Point gloryAt{stageCenter.x, 570};
constexpr Point plateAt{stageCenter.x, 1130};
constexpr Size plateSize{690, 250};

bool isComing(std::span<const int> comingAfter, int servantID)
{
    return std::ranges::find(comingAfter, servantID) != comingAfter.end();
}

// Stands a figure at its place and scales it to the place's height: one that is 1000 high in a
// place of 500 gets a scale of 0.5. The floor of 1 keeps a picture without height from dividing by
// zero.
Handle<Image> addFigure(Handle<Group> parent, const ServantSet& set, int servantID, Place place)
{
    using namespace figures::servant;
    const auto figure = set.hasOwnPictures ? createSetFigure(parent, servantID, set.tag)
                                           : createFullBody(parent, figures::servant::Look::own(servantID));
    figure->setPosition(place.at + Point{stageCenter.x, 0});
    figure->setScale(place.height / std::max(figure->height(), 1.f));
    return figure;
}

// Members are the run of ids from `firstMember`, one for each place. Five members take the five
// places and any other count takes the four, so a set of another size needs places of its own.
void addMembers(Handle<Group> parent, const ServantSet& set, int celebrated, std::span<const int> comingAfter)
{
    const auto places = set.members == std::ssize(fivePlaces) ? std::span<const Place>(fivePlaces) : fourPlaces;
    std::vector<int> members(places.size());
    std::iota(members.begin(), members.end(), set.firstMember);
    // The celebrated one swaps with the last, who stands in front at the centre: for ids 30 to 34
    // and servant 31 the order becomes 30, 34, 32, 33, 31. Sets with their own pictures keep the
    // table's order, since those places are fixed.
    if (const auto own = std::ranges::find(members, celebrated); own != members.end() && !set.hasOwnPictures)
        std::swap(*own, members.back());

    for (std::size_t index = 0; index < members.size(); ++index) {
        const auto figure = addFigure(parent, set, members[index], places[index]);
        // Those who joined together are all in the record already, so ownership alone would colour
        // a servant before his own celebration.
        figure->setGray(!userModel().servants.contains(members[index]) || isComing(comingAfter, members[index]));
        if (members[index] == celebrated)
            animations::seal(figure);
    }
}

/// A caption over "before → after".
void addRise(Handle<Group> parent, std::string_view caption, const std::array<std::string, 2>& values, Color color,
             float y)
{
    ui::newText(
        {.parent = parent, .text = std::string(caption), .size = 24, .fitWidth = plateSize.width - 80, .y = y - 22});
    const auto value = [&](const std::string& text, float size) {
        return ui::newStrokeText({.parent = parent, .text = text, .size = size, .color = color, .isBold = true});
    };
    layout::row({value(values[0], 26), newImage(parent, mark::arrow), value(values[1], 34)}, {.gap = 24, .y = y + 22});
}

// The step is multiplied by the level, so at level 3 with a step of 15 the bonus goes from 30 to
// 45 percent; at level 1 both lines start from zero.
Handle<Group> addTexts(Handle<Group> parent, const ServantSet& set, int level)
{
    const auto texts = newGroup(parent, plateAt.x, plateAt.y);
    addRise(texts, set.name, {fmt::format("Ур. {}", level - 1), fmt::format("Ур. {}", level)}, gColor::golden, -56);
    createHeading({.parent = texts, .width = 540});
    addRise(texts, set.bonusText, {numlib::percentText((level - 1) * set.step), numlib::percentText(level * set.step)},
            gColor::green, 58);
    return texts;
}

} // namespace

// The set is looked up before anything opens, so an unknown tag leaves the screen untouched and
// gives an empty handle.
Handle<Popup> upgradeHalo(int tag, int level, int servantID, std::span<const int> comingAfter)
{
    const ServantSet* set = findSet(tag);
    if (!set)
        return {};
    // The `level` passed in is replaced for such a set. If servants 30 and 31 join together as the
    // first of theirs, the card of 30 counts one and shows level 1, and the card of 31 shows level
    // 2. The clamp keeps the level at 1 or more, so the "before" value never falls below zero, and
    // no higher than the size of the set.
    if (set->members > 0) {
        const auto owned = getExistServantByType(serverData().tables(), userModel(), set->servantType);
        const auto celebrated =
            std::ranges::count_if(owned, [comingAfter](int member) { return !isComing(comingAfter, member); });
        level = std::clamp(static_cast<int>(celebrated), 1, set->members);
    }

    const auto popup = openPopup<Celebration>(Options{.name = "halo", .dim = 0.9f, .tapDelay = 1000}, set->theme);
    const auto panel = popup->panel;
    addGlory(panel, set->theme, gloryAt);
    if (set->members > 0)
        addMembers(panel, *set, servantID, comingAfter);
    else
        addFigure(panel, *set, servantID, solePlace);
    // Worked out from the plate, 40 above its top edge: 1130 - 125 - 40 = 965.
    addClouds(panel, set->theme, plateAt.y - plateSize.height / 2 - 40);

    animations::seal(createPlate({.parent = panel,
                                  .kind = PlateKind::panel,
                                  .width = plateSize.width,
                                  .height = plateSize.height,
                                  .x = plateAt.x,
                                  .y = plateAt.y}));
    const auto texts = addTexts(panel, *set, level);
    // Hidden here and shown when the banner's stamp ends, so that the numbers slide in after the
    // title has landed.
    texts->setVisible(false);
    animations::seal(addBanner(panel, set->theme, "Аура усилена", {stageCenter.x, 140}), {.onComplete = [texts] {
                         texts->setVisible(true);
                         animations::slideIn(texts, {.time = 250});
                     }});
    return popup;
}

} // namespace gUI
