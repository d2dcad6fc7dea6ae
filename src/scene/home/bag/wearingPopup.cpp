/*
 * Plays the change from an old look to a new one in two timed steps, then lets a tap close it. The
 * constructor sets everything going at once: in the first second the old stamp fades and the
 * scroll unrolls, in the next the old figure fades into the new one while the new stamp is sealed.
 * The edict on the scroll is written before it unrolls, with one text for avatars and another for
 * other items.
 */
#include "scene/home/bag/wearingPopup.hpp"

#include "engine/display/image.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/unrollingScroll.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "scene/home/bag/items.hpp"
#include "scene/home/bag/levels.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace bag {
namespace {

constexpr Point bannerAt{stageCenter.x, 92};
constexpr Point stampAt{stageCenter.x, 206};
constexpr Point figureAt{stageCenter.x, 668};
constexpr float figureScale = 1.2f;
constexpr std::string_view avatarPrefix = "Аватар: ";
constexpr float scrollY = 1152;
constexpr float paperWidth = 570;
constexpr Color inkGreen = Color::rgb(0x1f7a2e);

/// The scroll unrolls in the first step, and the figure changes in the second.
constexpr Millis stepTime = 1000;
constexpr Millis glowTurnTime = 50'000;

std::string withoutMandate(std::string name)
{
    constexpr std::string_view word = "Мандат";
    // The search goes on from the same place, because erasing moves the rest of the name there.
    // Spaces around the word stay.
    for (auto at = name.find(word); at != std::string::npos; at = name.find(word, at))
        name.erase(at, word.size());
    return name;
}

Handle<DisplayObject> addValidity(Handle<Group> paper, const PropRow& prop)
{
    const auto line = gUI::createValueLine({.parent = paper,
                                            .name = "validity",
                                            .text = "Срок действия: ",
                                            .size = 24,
                                            .color = gColor::ink,
                                            .valueColor = inkGreen,
                                            .anchor = anchor::center});
    // Copies the handle and the row, since the function outlives this call. isPast gives seconds
    // here, not a yes or no, and a negative value is shown as 0.
    const auto write = [line, prop] { line->setValue(timelib::format(std::max<Seconds>(isPast(prop), 0))); };
    // Fills the line at once, so that it does not wait for the timer to get its first value.
    write();
    gFunc::everySecond(line, write);
    return line;
}

void writeEdict(Handle<Group> paper, const PropRow& prop)
{
    const auto addLine = [&](std::string text, float size, Color color) {
        return ui::newText({.parent = paper,
                            .text = std::move(text),
                            .size = size,
                            .color = color,
                            .isBold = true,
                            .fitWidth = paperWidth});
    };
    if (prop.status == PropStatus::avatar) {
        // The item's name already says what it is: "Аватар: Охотник".
        std::string_view avatar = prop.name;
        // A name without the prefix is used whole. The size counts bytes, as remove_prefix does,
        // so the cut falls between letters: in UTF-8 the prefix takes 14.
        if (avatar.starts_with(avatarPrefix))
            avatar.remove_prefix(avatarPrefix.size());
        addLine(fmt::format("Новый аватар: «{}»", avatar), 32, gColor::ink);
    } else
        layout::column({addLine("Облик надет", 28, gColor::ink),
                        addLine(fmt::format("[{}]", withoutMandate(prop.name)), 34, gColor::color4),
                        prop.isExpired ? addValidity(paper, prop) : nullptr},
                       {.gap = 8});
}

} // namespace

// Looks for a picture named after the id and falls back to a plate with the item's name. The
// position is left to the caller.
Handle<DisplayObject> addWornStamp(Handle<Group> parent, int propID)
{
    if (const auto picture = tryImage(parent, fmt::format("assets/image/user/palace/title/{}.png", propID)))
        return picture;
    return gUI::createPlate(
        {.parent = parent, .text = getPropName(propID), .kind = gUI::PlateKind::jadeRibbon, .size = 26, .height = 56});
}

WearingPopup::WearingPopup(const PropRow& prop, const figures::PlayerLook& before)
    : Popup({.level = level::wearing, .dim = 0, .popsIn = false, .popsOut = false})
{
    setName("wearing");
    panel->setPosition({});
    newImageRect(panel, "assets/image/bag/hall.jpg", stageSize, stageCenter.x, stageCenter.y);
    celebration::addRays(panel, celebration::theme::gold, figureAt - Point{0, 120}, 1240, glowTurnTime);

    figures::PlayerLook now = figures::ownLook();
    // For a wearable the item's id is put into the look; for another status the player's own look
    // is taken as it is.
    if (prop.status == PropStatus::wearable)
        now.honorID = prop.propID;
    changeFigure(before, now);
    animations::seal(celebration::addBanner(panel, celebration::theme::gold, "Новый облик", bannerAt));

    // With an id of 0 or below no title was worn, so the office stamp of the old rank fades out
    // instead.
    Handle<DisplayObject> oldStamp = before.honorID > 0 ? addWornStamp(panel, before.honorID) : nullptr;
    if (!oldStamp)
        oldStamp = figures::createOfficeStamp(panel, before.officeLV);
    oldStamp->setPosition(stampAt);
    oldStamp->tween({.alpha = 0, .time = stepTime});

    const auto scroll = gUI::createUnrollingScroll({.parent = panel, .height = 230, .x = stageCenter.x, .y = scrollY});
    writeEdict(scroll->paper, prop);
    // Takes the id by value, because `prop` is a reference and may be gone when the scroll has
    // finished.
    scroll->unroll(
        [this, propID = prop.propID] {
            const auto stamp = addWornStamp(panel, propID);
            stamp->setPosition(stampAt);
            animations::seal(stamp);
        },
        stepTime);
    // 2 * 1000 ms is when the figure's fade ends, as it starts after 1000 and lasts 1000.
    after(2 * stepTime, [this] { takeTaps(); });
}

// Lays both bodies on the same point and crosses their alpha: the old one goes from 1 to 0, the
// new one from 0 to 1. Both wait for the first step to end. The old body then stays in the panel,
// unseen.
void WearingPopup::changeFigure(const figures::PlayerLook& before, const figures::PlayerLook& now)
{
    const auto addFading = [this](const figures::PlayerLook& look, float toAlpha) {
        const auto body = figures::createBody(panel, look);
        body->setPosition(figureAt);
        body->setScale(figureScale);
        body->setAlpha(1 - toAlpha);
        body->tween({.alpha = toAlpha, .time = stepTime, .delay = stepTime});
    };
    addFading(before, 0);
    addFading(now, 1);
}

void WearingPopup::takeTaps()
{
    celebration::addTapPrompt(this);
    ui::newMaskLayer(this)->onRelease = [this] {
        gMusic().playEffect("button");
        close();
    };
}

} // namespace bag
