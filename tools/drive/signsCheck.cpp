#include "drive/signsCheck.hpp"

#include "engine/display/stage.hpp"
#include "engine/display/treeWalk.hpp"
#include "gamelib/hud/panorama.hpp"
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
};

std::vector<Cover> coversOf(const hud::Panorama& panorama)
{
    std::vector<Cover> covers;
    for (const auto& arrow : {panorama.leftArrow, panorama.rightArrow})
        if (arrow && arrow->isShown())
            covers.push_back({arrow->name(), arrow->contentBounds()});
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

void judge(hud::Panorama& panorama, bool isNewsJudged, std::vector<std::string>& faults)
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
    const auto coverOver = [&](const Rect& area) -> const Cover* {
        const auto found = std::ranges::find_if(covers, [&](const Cover& cover) { return meets(cover.area, area); });
        return found == covers.end() ? nullptr : &*found;
    };
    // Whose figure a plate or bubble would seem to belong to, besides its own.
    const auto otherUnder = [&](const hud::Hotspot* own, const Rect& area) -> const hud::Hotspot* {
        for (const hud::Hotspot* other : spots) {
            if (other == own || !other->isPerson())
                continue;
            const auto head = other->headOnStage();
            const auto body = other->bodyOnStage();
            if ((head && meets(*head, area)) || (body && meets(*body, area)))
                return other;
        }
        return nullptr;
    };
    for (const hud::Hotspot* spot : spots) {
        const Rect figure = spot->areaOnStage();
        const bool isInView = figure.united(stageRect) == stageRect && !isMostlyCovered(figure, covers);
        const std::string name = spot->name();
        // A building's plate stands where its picture leaves room, above it or beside it.
        const bool isPerson = spot->isPerson();

        if (const auto plate = spot->shownPlate()) {
            if (const Cover* cover = coverOver(*plate))
                faults.push_back(fmt::format("plate of #{} lies under #{}", name, cover->name));
            if (isPerson && (plate->center().x < figure.left - slack || plate->center().x > figure.right + slack ||
                             plate->top > figure.bottom + plateReach || plate->bottom < figure.top))
                faults.push_back(fmt::format("plate of #{} stands away from its figure", name));
            if (const hud::Hotspot* other = otherUnder(spot, *plate))
                faults.push_back(fmt::format("plate of #{} lies across #{}", name, other->name()));
        } else if (isPerson && spot->plateOnStage() && isInView && !overlays.isLesson)
            faults.push_back(fmt::format("plate of #{} is hidden", name));

        if (const auto bubble = spot->shownBubble()) {
            if (const Cover* cover = coverOver(*bubble))
                faults.push_back(fmt::format("bubble of #{} lies under #{}", name, cover->name));
            if (const auto tip = spot->bubbleTipOnStage(); tip && !figure.inset(-slack).contains(*tip))
                faults.push_back(fmt::format("the tail of #{}'s bubble is not over #{}", name, name));
            if (const hud::Hotspot* other = otherUnder(spot, *bubble))
                faults.push_back(fmt::format("bubble of #{} stands over #{}", name, other->name()));
        } else if (isNewsJudged && spot->hasNews() && isInView && !overlays.isLesson)
            faults.push_back(fmt::format("#{} has news and no bubble", name));
    }
}

} // namespace

std::vector<std::string> findStraySigns(bool isNewsJudged)
{
    std::vector<hud::Panorama*> panoramas;
    forEachShown(*stage().root(), [&](DisplayObject& object) {
        if (auto* panorama = dynamic_cast<hud::Panorama*>(&object))
            panoramas.push_back(panorama);
    });
    std::vector<std::string> faults;
    for (hud::Panorama* panorama : panoramas)
        judge(*panorama, isNewsJudged, faults);
    return faults;
}

} // namespace drive
