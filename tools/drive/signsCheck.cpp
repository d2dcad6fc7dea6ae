#include "drive/signsCheck.hpp"

#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "gamelib/hud/panorama.hpp"
#include "ui/animations.hpp"
#include "ui/maskLayer.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace drive {
namespace {

/// A plate stands under its figure: its middle within the figure's width, its top no further below than this.
constexpr float plateReach = 160;
/// Meetings narrower than this are the arithmetic's.
constexpr float slack = 1;
/// What the tutorial and the prompts put over a hub: what gives way to them is not hidden.
constexpr std::array lessons{std::string_view("lesson"), std::string_view("featurePrompt")};

bool meets(const Rect& one, const Rect& other)
{
    const Rect both = one.intersected(other);
    return both.width() > slack && both.height() > slack;
}

/// What stands over the panorama on its screen, each part by name: the icons of a column, the bars, the arrows.
struct Cover {
    std::string name;
    Rect area;
    /// One of the panorama's arrows, at an edge of the stage.
    bool isArrow = false;
};

std::vector<Cover> coversOf(const hud::Panorama& panorama)
{
    std::vector<Cover> covers;
    for (const auto& arrow : {panorama.leftArrow, panorama.rightArrow})
        if (arrow && arrow->isShown())
            covers.push_back({arrow->name(), arrow->contentBounds(), true});
    const Handle<Group> screen = panorama.parent();
    if (!screen)
        return covers;
    bool isPast = false;
    for (const auto& sibling : screen->children()) {
        isPast = isPast || sibling.get() == &panorama;
        if (!isPast || sibling.get() == &panorama || !sibling->isShown() ||
            std::ranges::find(lessons, sibling->name()) != lessons.end())
            continue;
        // A block of buttons, such as the event column, covers where its buttons are, not the gaps between them; a
        // bar covers all of its place, and the glow that spills from it is not in its way. The buttons may stand in a
        // group of their own within the block.
        const auto isButton = [](const auto& part) { return !part->isShown() || part->asGroup(); };
        const auto isBlock = [&](const Group* group) {
            return group && !group->children().empty() && std::ranges::all_of(group->children(), isButton);
        };
        if (!isBlock(sibling->asGroup())) {
            covers.push_back({sibling->name(), sibling->contentBounds()});
            continue;
        }
        const auto addButtons = [&](const auto& self, const Group& block) -> void {
            for (const auto& part : block.children()) {
                if (!part->isShown())
                    continue;
                if (part->name().empty() && isBlock(part->asGroup()))
                    self(self, *part->asGroup());
                else if (const Rect area = part->contentBounds(); !area.isEmpty())
                    covers.push_back({part->name().empty() ? sibling->name() : part->name(), area});
            }
        };
        addButtons(addButtons, *sibling->asGroup());
    }
    return covers;
}

/// Whether a popup's shade lies over the panorama, or a lesson or a prompt is shown.
struct Overlays {
    bool isShaded = false;
    bool isLesson = false;
};

Overlays overlaysOf(const hud::Panorama& panorama)
{
    Overlays found;
    bool isPast = false;
    forEachShown(*stage().root(), [&](DisplayObject& object) {
        isPast = isPast || &object == &panorama;
        if (std::ranges::find(lessons, object.name()) != lessons.end())
            found.isLesson = true;
        if (isPast && dynamic_cast<const ui::MaskLayer*>(&object) && object.alpha() > DisplayObject::touchOnlyAlpha)
            found.isShaded = true;
    });
    return found;
}

/// Whether the lower half of a figure, from the waist down, stands mostly under what is drawn over the panorama, as
/// when one stands behind the event column: he is not in view then.
bool isMostlyCovered(const Rect& figure, const std::vector<Cover>& covers)
{
    constexpr int across = 8, down = 4;
    int covered = 0;
    for (int column = 0; column < across; ++column)
        for (int row = 0; row < down; ++row) {
            const Point point{figure.left + figure.width() * (column + 0.5f) / across,
                              figure.center().y + figure.height() / 2 * (row + 0.5f) / down};
            covered += std::ranges::any_of(covers, [&](const Cover& cover) { return cover.area.contains(point); });
        }
    return 2 * covered > across * down;
}

/// What a speaker's bubble would keep clear of in a place: what stands over the panorama, as the hub declares it and
/// as it is drawn, the plates and bubbles shown, and the others' faces and bodies.
struct Room {
    std::vector<Rect> taken;
    std::vector<std::pair<const hud::Hotspot*, Rect>> people;
};

Room roomOf(const hud::Panorama& panorama, const std::vector<const hud::Hotspot*>& spots,
            const std::vector<Cover>& covers)
{
    Room room{.taken = panorama.coveredAreas()};
    for (const Cover& cover : covers)
        room.taken.push_back(cover.area);
    for (const hud::Hotspot* spot : spots) {
        if (const auto plate = spot->shownPlate())
            room.taken.push_back(*plate);
        if (const auto bubble = spot->shownBubble()) {
            room.taken.push_back(bubble->body);
            room.taken.push_back(bubble->tail);
        }
        if (spot->isPerson())
            for (const auto& part : {spot->faceOnStage(), spot->bodyOnStage()})
                if (part)
                    room.people.emplace_back(spot, *part);
    }
    return room;
}

/// Whether a speaker with no bubble has a place for it, whole on the stage and clear of all in `room`: a hub that
/// leaves him silent then has not laid its bubbles out as it could.
bool hasRoomToSpeak(const hud::Hotspot& spot, const Room& room)
{
    return std::ranges::any_of(hud::Hotspot::places, [&](hud::Hotspot::BubblePlace place) {
        const auto shape = spot.bubbleOnStage(place);
        return shape && shape->bounds().united(stageRect) == stageRect &&
               std::ranges::none_of(room.taken, [&](const Rect& area) { return shape->overlaps(area); }) &&
               std::ranges::none_of(
                   room.people, [&](const auto& part) { return part.first != &spot && shape->overlaps(part.second); });
    });
}

void judge(hud::Panorama& panorama, std::vector<std::string>& faults)
{
    const Overlays overlays = overlaysOf(panorama);
    if (overlays.isShaded)
        return;
    std::vector<const hud::Hotspot*> spots;
    forEachShown(panorama, [&](DisplayObject& object) {
        if (const auto* spot = dynamic_cast<const hud::Hotspot*>(&object))
            spots.push_back(spot);
    });
    const std::vector<Cover> covers = coversOf(panorama);
    const auto coverOver = [&](const std::vector<Rect>& parts) -> const Cover* {
        const auto isOver = [&](const Cover& cover) {
            return std::ranges::any_of(parts, [&](const Rect& part) { return meets(cover.area, part); });
        };
        const auto found = std::ranges::find_if(covers, isOver);
        return found == covers.end() ? nullptr : &*found;
    };
    // Whose figure a plate or bubble would seem to belong to, besides its own.
    const auto otherUnder = [&](const hud::Hotspot* own, const std::vector<Rect>& parts) -> const hud::Hotspot* {
        for (const hud::Hotspot* other : spots) {
            if (other == own || !other->isPerson())
                continue;
            for (const auto& mark : {other->headOnStage(), other->bodyOnStage()})
                if (mark && std::ranges::any_of(parts, [&](const Rect& part) { return meets(*mark, part); }))
                    return other;
        }
        return nullptr;
    };
    const Room room = roomOf(panorama, spots, covers);
    for (const hud::Hotspot* spot : spots) {
        const Rect figure = spot->areaOnStage();
        const bool isInView = figure.united(stageRect) == stageRect && !isMostlyCovered(figure, covers);
        const std::string name = spot->name();
        // A building's plate stands where its picture leaves room, above it or beside it.
        const bool isPerson = spot->isPerson();
        // One who stands in view with his head under an icon or a bar is no longer seen for who he is. The arrows
        // stand at the stage's edges, which he passes as the picture scrolls, as he passes out of view.
        if (const auto head = spot->headOnStage(); isPerson && head && figure.united(stageRect) == stageRect)
            for (const Cover& cover : covers)
                if (!cover.isArrow && meets(cover.area, *head)) {
                    faults.push_back(fmt::format("#{} stands with his head under #{}", name, cover.name));
                    break;
                }

        if (const auto plate = spot->shownPlate()) {
            if (const Cover* cover = coverOver({*plate}))
                faults.push_back(fmt::format("plate of #{} lies under #{}", name, cover->name));
            if (isPerson && (plate->center().x < figure.left - slack || plate->center().x > figure.right + slack ||
                             plate->top > figure.bottom + plateReach || plate->bottom < figure.top))
                faults.push_back(fmt::format("plate of #{} stands away from its figure", name));
            if (const hud::Hotspot* other = otherUnder(spot, {*plate}))
                faults.push_back(fmt::format("plate of #{} lies across #{}", name, other->name()));
        } else if (isPerson && spot->plateOnStage() && isInView && !overlays.isLesson)
            faults.push_back(fmt::format("plate of #{} is hidden", name));

        if (const auto bubble = spot->shownBubble()) {
            if (const Cover* cover = coverOver({bubble->body, bubble->tail}))
                faults.push_back(fmt::format("bubble of #{} lies under #{}", name, cover->name));
            // A bubble that bobs takes its tail with it, at any moment of a shot.
            const Rect reach{figure.left - slack, figure.top - slack - animations::upDownReach, figure.right + slack,
                             figure.bottom + slack + animations::upDownReach};
            if (const auto tip = spot->bubbleTipOnStage(); tip && !reach.contains(*tip))
                faults.push_back(fmt::format("the tail of #{}'s bubble is not over #{}", name, name));
            if (const hud::Hotspot* other = otherUnder(spot, {bubble->body, bubble->tail}))
                faults.push_back(fmt::format("bubble of #{} stands over #{}", name, other->name()));
            // Its tail may reach the speaker's mouth, but its words stand beside him, not on his robe.
            if (const auto robe = spot->robeOnStage(); isPerson && robe && meets(*robe, bubble->body))
                faults.push_back(fmt::format("bubble of #{} stands over his own robe", name));
        } else if (spot->hasNews() && isInView && !overlays.isLesson && hasRoomToSpeak(*spot, room))
            faults.push_back(fmt::format("#{} has news and no bubble", name));
    }
}

} // namespace

std::vector<std::string> findStraySigns()
{
    std::vector<hud::Panorama*> panoramas;
    forEachShown(*stage().root(), [&](DisplayObject& object) {
        if (auto* panorama = dynamic_cast<hud::Panorama*>(&object))
            panoramas.push_back(panorama);
    });
    std::vector<std::string> faults;
    for (hud::Panorama* panorama : panoramas)
        judge(*panorama, faults);
    return faults;
}

} // namespace drive
