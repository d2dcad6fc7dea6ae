/*
 * Builds the popup from a seal picture, a line naming what has opened and a line sending the
 * player to the place. Both entry points only pick a title and a place for the one builder, and
 * the handle it returns lets `Hint` hold the next notice back until this one has gone.
 */
#include "gamelib/guide/featureNotice.hpp"

#include "engine/display/image.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace gUI {
namespace {

/// Where the player is sent to see it, as the sentence needs it after its preposition.
struct Place {
    std::string_view preposition;
    std::string_view name;
};
// The names are already in the case the preposition needs, since the sentence takes them
// unchanged: `cityMap` ends it with "загляните в город".
constexpr Place mansion{"в", "усадьбу"}, cityMap{"в", "город"}, alliance{"в", "союз"};

Handle<Popup> showNotice(std::string_view title, Place place)
{
    const auto popup = openPopup<Popup>(PopupOptions{.popsOut = false, .closesOnBack = false, .closesOnTap = true});
    popup->setName("featureNotice");
    // `Hint` therefore removes the notice itself when the user model is reset.
    popup->outlivesScreen = true;
    popup->onClosed = [] { gMusic().playEffect("button"); };

    const auto box = createPlate({.parent = popup->panel, .kind = PlateKind::panel, .width = 700, .height = 260});
    animations::seal(newImage(box, "assets/image/hud/featureOpened.png", 0, -150));

    // Two texts, so that the colour, the weight and the width limit fall on the title alone.
    const auto lead = ui::newText({.parent = box, .text = "Открыто: ", .size = 28});
    const auto name = ui::newText({.parent = box,
                                   .text = std::string(title),
                                   .size = 30,
                                   .color = gColor::deepYellow,
                                   .isBold = true,
                                   .fitWidth = 390});
    layout::row({lead, name}, {.gap = 2, .y = -14});
    animations::seal(name, {.time = 600});
    ui::newText({.parent = box,
                 .texts = {{fmt::format("Ваша милость, загляните {} ", place.preposition)},
                           {std::string(place.name), gColor::yellow}},
                 .size = 24,
                 .color = gColor::muted,
                 .fitWidth = 650,
                 .y = 52});
    return popup;
}

} // namespace

// `Facts` tells only the mansion from the city map, and a gate that leaves `isInMansion` unset
// sends the player to the city.
Handle<Popup> touchGongnengClear(Gate feature)
{
    const gates::Facts& facts = gates::factsOf(feature);
    return showNotice(facts.title, facts.isInMansion ? mansion : cityMap);
}

Handle<Popup> touchAllianceBattleClear()
{
    return showNotice("Битва союзов", alliance);
}

} // namespace gUI
