#include "gamelib/hud/panorama.hpp"

#include "model/userModel.hpp"
#include "ui/animations.hpp"
#include "ui/press.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <ranges>
#include <utility>
#include <vector>

namespace hud {
namespace {

constexpr float arrowInset = 34;
/// A tap on an arrow moves the picture by this share of the stage, as a long drag would.
constexpr float arrowStepShare = 0.8f;
constexpr Millis arrowStepTime = 400;
/// A plate keeps this far from the stage's sides, while its figure lets it.
constexpr float plateMargin = 20;

struct PanoramaMemo {
    std::map<std::string, float> offsets;
};

} // namespace

Panorama::Panorama(PanoramaOptions given) : options(std::move(given))
{
    setName(options.name);
    view = newScrollView(this, {.area = stageRect,
                                .axes = ScrollAxes::horizontal,
                                .bounces = false,
                                .contentSize = Size{options.width, stageSize.height}});
    scenery = newGroup(view->content());
    signs = newGroup(view->content());
    leftArrow = addArrow("leftArrow", arrowInset, -1);
    rightArrow = addArrow("rightArrow", stageSize.width - arrowInset, 1);

    setOffset(sceneData<PanoramaMemo>().offsets.try_emplace(options.name, options.startX).first->second);
    view->setListener([this](Point) { follow(); });
    follow();
}

Handle<Group> Panorama::addArrow(std::string name, float x, float direction)
{
    const auto arrow = newGroup(this, x, options.arrowY);
    arrow->setName(std::move(name));
    newImage(arrow, "assets/image/hud/arrow.png")->setScale(direction, 1);
    animations::breathingScale(arrow, {.hideScale = 0.85f});
    // The arrow takes the finger, so that a sign bobbing beneath it does not open its building.
    gFunc::touchRelease(arrow, [this, direction] {
        const float step = direction * arrowStepShare * stageSize.width;
        view->scrollToPosition({.x = std::clamp(offset() - step, view->endPosition().x, 0.f), .time = arrowStepTime});
    });
    return arrow;
}

Handle<Group> Panorama::addLayer(float speed)
{
    const auto group = newGroup(scenery, (speed - 1) * offset());
    layers.push_back({group, speed});
    return group;
}

Handle<Hotspot> Panorama::addHotspot(HotspotOptions hotspot)
{
    if (!hotspots)
        hotspots = addLayer();
    return hotspots->add<Hotspot>(std::move(hotspot), signs);
}

void Panorama::keepSignsClearOf(std::vector<Rect> areas)
{
    if (!signsKeepClearOf)
        scrolled.connect(this, [this](float) { arrangeSigns(); });
    signsKeepClearOf = std::move(areas);
    arrangeSigns();
}

namespace {

using Place = Hotspot::BubblePlace;
constexpr auto places = Hotspot::places;
/// Between a bubble and the plate that goes down under it.
constexpr float plateUnderBubble = 4;
/// No further than this below the figure.
constexpr float plateReach = 150;

/// The bubbles in view, each with the areas that its places would take (none where it would leave the stage).
struct Speaker {
    Hotspot* spot = nullptr;
    std::array<std::optional<BubbleShape>, places.size()> areas;
    /// Its plate, where it shows, which a bubble in its way sends down under it, by so much for each place, and where
    /// it then stands.
    std::optional<Rect> plate;
    std::array<Point, places.size()> plateDrops{};
    std::array<std::optional<Rect>, places.size()> lowered;
    /// Neighbours' plates in the way of each place that can move aside for it, lower or under a side of their figure.
    std::array<std::vector<Rect>, places.size()> movable;
};

/// Chooses a place for each speaker from `index` on, so that the bubbles shown are, first of all, those of the
/// speakers nearest the middle of the stage, as many as can be, none over another or over what is `taken`, and none at
/// another's face or body; of two choices that show the same speakers, the one with more bubbles above wins.
/// The speakers come nearest the middle first.
struct BubbleLayout {
    std::vector<Speaker> speakers;
    std::vector<Rect> taken;
    /// The people's faces with the room about them and their bodies, none of which a bubble hides but its speaker's;
    /// their heads, which no plate hides.
    std::vector<std::pair<const Hotspot*, Rect>> faces, bodies, heads;
    std::vector<std::optional<std::size_t>> choice, best;
    /// The plates that the speakers placed so far send down under their bubbles, each with its speaker's index.
    std::vector<std::pair<std::size_t, Rect>> loweredTaken;
    /// Whether the plate that a speaker's bubble sends down can move aside again for another's bubble, by their
    /// indices and places.
    std::function<bool(std::size_t owner, std::size_t ownerPlace, std::size_t index, std::size_t place)> canMoveLowered;
    /// A bit for each speaker shown, the highest for the one nearest the middle.
    std::uint64_t bestShown = 0;
    /// One for each bubble above its speaker, less one for each that hangs from his feet: the last resort.
    int bestAbove = std::numeric_limits<int>::min();
    int bestMoved = std::numeric_limits<int>::max();

    void search(std::size_t index, std::uint64_t shown, int above, int moved)
    {
        // Nothing from here on can beat the best so far: not by those shown, even were all the rest heard, and not by
        // the plates moved, which only grow, nor by bubbles above, one at most for each of the rest.
        const std::size_t rest = speakers.size() - index;
        const std::uint64_t atMost = shown | ((std::uint64_t{1} << rest) - 1);
        if (atMost < bestShown ||
            (atMost == bestShown &&
             (moved > bestMoved || (moved == bestMoved && above + static_cast<int>(rest) <= bestAbove))))
            return;
        if (index == speakers.size()) {
            if (shown > bestShown || (shown == bestShown && moved < bestMoved) ||
                (shown == bestShown && moved == bestMoved && above > bestAbove))
                best = choice, bestShown = shown, bestAbove = above, bestMoved = moved;
            return;
        }
        const std::uint64_t heard = std::uint64_t{1} << (speakers.size() - 1 - index);
        for (std::size_t place = 0; place < places.size(); ++place) {
            const auto& area = speakers[index].areas[place];
            const auto overlaps = [&](const Rect& other) { return area->overlaps(other); };
            const auto hidesAnother = [&](const auto& part) {
                return part.first != speakers[index].spot && overlaps(part.second);
            };
            // The bubble may stand where the plate was, which goes down under it.
            const auto isOwnPlate = [&](const Rect& other) { return other == speakers[index].plate; };
            const auto isMovable = [&](const Rect& other) {
                return std::ranges::find(speakers[index].movable[place], other) != speakers[index].movable[place].end();
            };
            const auto meetsTaken = [&](const Rect& other) {
                return !isOwnPlate(other) && overlaps(other) && !isMovable(other);
            };
            if (!area || std::ranges::any_of(taken, meetsTaken) || std::ranges::any_of(faces, hidesAnother) ||
                std::ranges::any_of(bodies, hidesAnother))
                continue;
            // The plate that it sends down keeps clear of all that was there before it, and a plate that another's
            // bubble sent down may move on for it.
            const auto& lowered = speakers[index].lowered[place];
            const auto meetsLowered = [&](const Rect& other) { return !isOwnPlate(other) && other.overlaps(*lowered); };
            const auto hidesAnotherLowered = [&](const auto& part) {
                return part.first != speakers[index].spot && part.second.overlaps(*lowered);
            };
            if (lowered &&
                (std::ranges::any_of(taken, meetsLowered) || std::ranges::any_of(heads, hidesAnotherLowered) ||
                 std::ranges::any_of(bodies, hidesAnotherLowered) ||
                 std::ranges::any_of(loweredTaken, [&](const auto& other) { return other.second.overlaps(*lowered); })))
                continue;
            int movedOthers = 0;
            const auto meetsUnmovable = [&](const std::pair<std::size_t, Rect>& other) {
                if (!area->overlaps(other.second))
                    return false;
                ++movedOthers;
                return !canMoveLowered(other.first, *choice[other.first], index, place);
            };
            if (std::ranges::any_of(loweredTaken, meetsUnmovable))
                continue;
            choice[index] = place;
            taken.push_back(area->body);
            taken.push_back(area->tail);
            if (lowered)
                loweredTaken.emplace_back(index, *lowered);
            const auto& toMove = speakers[index].movable[place];
            const auto isInWay = [&](const Rect& plate) { return area->overlaps(plate); };
            const bool hangs = places[place] == Place::hangBelowRight || places[place] == Place::hangBelowLeft;
            search(index + 1, shown | heard, above + (place == 0 ? 1 : 0) - (hangs ? 1 : 0),
                   moved + movedOthers + static_cast<int>(std::ranges::count_if(toMove, isInWay)));
            if (lowered)
                loweredTaken.pop_back();
            taken.resize(taken.size() - 2);
        }
        choice[index].reset();
        search(index + 1, shown, above, moved);
    }
};

bool isAmong(const std::vector<const Hotspot*>& spots, const Hotspot* spot)
{
    return std::ranges::find(spots, spot) != spots.end();
}

} // namespace

std::vector<const Hotspot*> Panorama::slidePlatesIn(std::vector<Hotspot*> spots)
{
    // The more of a figure is in view, the sooner its plate slides; none slides over another's. A plate still cut by
    // a side after that would show a few letters of its name: it gives way, and the others slide again as though it
    // were not there.
    std::vector<std::pair<float, Hotspot*>> byView;
    byView.reserve(spots.size());
    for (Hotspot* spot : spots)
        byView.emplace_back(spot->areaOnStage().intersected(stageRect).width(), spot);
    std::ranges::stable_sort(byView, std::ranges::greater{}, &std::pair<float, Hotspot*>::first);
    std::ranges::transform(byView, spots.begin(), &std::pair<float, Hotspot*>::second);
    const Rect margins{plateMargin, stageRect.top, stageRect.right - plateMargin, stageRect.bottom};
    const auto isCut = [](const Rect& plate) { return plate.left < stageRect.left || plate.right > stageRect.right; };
    std::vector<const Hotspot*> givingWay;
    const auto slide = [&](bool isLast) {
        for (Hotspot* spot : spots)
            spot->keepPlateWithin(std::nullopt);
        // Where each plate stands as the pass moves them, each looked up once a move rather than once a comparison.
        std::vector<std::optional<Rect>> plates;
        plates.reserve(spots.size());
        for (const Hotspot* spot : spots)
            plates.push_back(spot->plateOnStage());
        for (std::size_t index = 0; index < spots.size(); ++index) {
            Hotspot* spot = spots[index];
            if (isAmong(givingWay, spot))
                continue;
            spot->keepPlateWithin(margins);
            const auto plate = spot->plateOnStage();
            if (!plate)
                continue;
            const auto meets = [&](std::size_t other) {
                return other != index && plates[other] && plates[other]->overlaps(*plate) &&
                       !isAmong(givingWay, spots[other]);
            };
            if (std::ranges::any_of(std::views::iota(std::size_t{0}, spots.size()), meets))
                spot->keepPlateWithin(std::nullopt);
            plates[index] = spot->plateOnStage();
            if (const Rect placed = *plates[index]; !isLast && isCut(placed) && placed.overlaps(stageRect))
                givingWay.push_back(spot);
        }
    };
    slide(false);
    if (!givingWay.empty())
        slide(true);
    return givingWay;
}

namespace {

void placePlates(const std::vector<Hotspot*>& spots, const std::vector<const Hotspot*>& cut, BubbleLayout& layout,
                 const std::vector<Rect>& passing, const std::vector<Rect>& passingLit, const Hotspot* lit)
{
    // A plate that meets what stands over the picture, a face, another's body or a plate placed before it goes lower,
    // or under a side of its figure, until it is clear; only where it finds no such place does it give way. Those most
    // in view are placed first.
    std::vector<Hotspot*> byView = spots;
    std::ranges::stable_sort(byView, std::ranges::greater{},
                             [](const Hotspot* spot) { return spot->areaOnStage().intersected(stageRect).width(); });
    const Rect margins{plateMargin, stageRect.top, stageRect.right - plateMargin, stageRect.bottom};
    const std::size_t keptCount = layout.taken.size() - passing.size();
    std::vector<Rect> plates;
    for (Hotspot* spot : byView) {
        const auto plate = spot->plateOnStage();
        if (!plate)
            continue;
        const auto isClear = [&](const Rect& at) {
            const auto meets = [&](const Rect& area) { return area.overlaps(at); };
            const auto meetsAnother = [&](const auto& part) { return part.first != spot && part.second.overlaps(at); };
            const auto meetsFace = [&](const auto& face) { return face.second.overlaps(at); };
            return std::ranges::none_of(layout.taken.begin(), layout.taken.begin() + keptCount, meets) &&
                   std::ranges::none_of(spot == lit ? passingLit : passing, meets) &&
                   std::ranges::none_of(plates, meets) && std::ranges::none_of(layout.heads, meetsFace) &&
                   std::ranges::none_of(layout.bodies, meetsAnother);
        };
        bool fits = isClear(*plate);
        // A building's plate is painted where its picture leaves room, and gives way where it is covered.
        if (!spot->isPerson()) {
            const auto meets = [&](const Rect& area) { return area.overlaps(*plate); };
            fits = std::ranges::none_of(layout.taken.begin(), layout.taken.begin() + keptCount, meets) &&
                   std::ranges::none_of(spot == lit ? passingLit : passing, meets) &&
                   std::ranges::none_of(layout.heads, [&](const auto& face) { return meets(face.second); });
        } else if (!fits && plate->overlaps(stageRect))
            for (const Point by : spot->plateMoves(margins))
                if (isClear(plate->moved(by))) {
                    spot->movePlate(by);
                    fits = true;
                    break;
                }
        const bool isGivingWay = isAmong(cut, spot) || !fits;
        spot->givePlateWay(isGivingWay);
        if (!isGivingWay)
            plates.push_back(*spot->plateOnStage());
    }
    layout.taken.insert(layout.taken.end(), plates.begin(), plates.end());
}

/// Where a speaker's plate goes from under his bubble: straight down to just below it, clear of what stands over the
/// picture, of the plates placed, of the heads and of others' bodies; none where that is too far below him.
std::optional<Point> plateFrom(const Hotspot& spot, const Rect& plate, const BubbleShape& bubble,
                               const BubbleLayout& layout)
{
    const float lowest = spot.areaOnStage().bottom + plateReach;
    const BubbleShape apart{bubble.body.inset(-plateUnderBubble), bubble.tail.inset(-plateUnderBubble)};
    const auto isClear = [&](const Rect& at) {
        const auto meets = [&](const Rect& other) { return other != plate && other.overlaps(at); };
        const auto meetsPart = [&](const auto& part) { return part.first != &spot && part.second.overlaps(at); };
        return at.top <= lowest && !apart.overlaps(at) && std::ranges::none_of(layout.taken, meets) &&
               std::ranges::none_of(layout.heads, [&](const auto& head) { return head.second.overlaps(at); }) &&
               std::ranges::none_of(layout.bodies, meetsPart);
    };
    if (const Point below{0, bubble.bounds().bottom + plateUnderBubble - plate.top}; isClear(plate.moved(below)))
        return below;
    return {};
}

/// Where else a neighbour's plate may stand, clear of `area` and of all but itself in `signs`, of what stands over the
/// picture, of the faces and of other people's bodies; none where it cannot move.
std::optional<Point> asideFor(const Hotspot& owner, const Rect& plate, const BubbleShape& area,
                              const std::vector<Rect>& signs, const BubbleLayout& layout,
                              const std::vector<Rect>& covers)
{
    const Rect margins{plateMargin, stageRect.top, stageRect.right - plateMargin, stageRect.bottom};
    // However far it went down before, whether to keep clear or under its own bubble, it goes no further than that.
    const float lowest = owner.areaOnStage().bottom + plateReach;
    const auto isClear = [&](const Rect& at) {
        const auto meets = [&](const Rect& other) { return other != plate && other.overlaps(at); };
        const auto meetsPart = [&](const auto& part) { return part.first != &owner && part.second.overlaps(at); };
        return at.top <= lowest && !area.overlaps(at) && std::ranges::none_of(signs, meets) &&
               std::ranges::none_of(covers, meets) && std::ranges::none_of(layout.heads, meetsPart) &&
               std::ranges::none_of(layout.bodies, meetsPart);
    };
    for (const Point by : owner.plateMoves(margins))
        if (isClear(plate.moved(by)))
            return by;
    return {};
}

/// Moves the neighbours' plates out of the way of the bubbles chosen, the speakers nearest the middle first; a bubble
/// whose way no plate can clear is silent after all.
void movePlatesAside(const std::vector<Hotspot*>& spots, const BubbleLayout& layout, const std::vector<Rect>& covers)
{
    for (std::size_t index = 0; index < layout.speakers.size(); ++index) {
        const Speaker& speaker = layout.speakers[index];
        const auto& chosen = layout.best[index];
        if (!chosen)
            continue;
        const BubbleShape area = *speaker.areas[*chosen];
        std::vector<Rect> signs;
        for (const Speaker& other : layout.speakers)
            if (const auto bubble = other.spot->shownBubble(); bubble && other.spot != speaker.spot) {
                signs.push_back(bubble->body);
                signs.push_back(bubble->tail);
            }
        // The speaker's own plate among them, where its bubble sent it down.
        for (const Hotspot* spot : spots)
            if (const auto plate = spot->shownPlate())
                signs.push_back(*plate);
        bool isClear = true;
        for (Hotspot* owner : spots) {
            const auto plate = owner->shownPlate();
            if (owner == speaker.spot || !plate || !area.overlaps(*plate))
                continue;
            const auto by = asideFor(*owner, *plate, area, signs, layout, covers);
            if (!by) {
                isClear = false;
                break;
            }
            owner->movePlate(*by);
            std::ranges::replace(signs, *plate, plate->moved(*by));
        }
        if (isClear)
            continue;
        speaker.spot->placeBubble(std::nullopt);
        if (const Point drop = speaker.plateDrops[*chosen]; drop != Point{})
            speaker.spot->movePlate({-drop.x, -drop.y});
    }
}

} // namespace

namespace {

/// The room, in units of scroll, that is scarce: a speaker who has less has the floor over those who have more.
constexpr float scarceRoom = 120;

/// Offsets of the picture, from the first to the second.
using Span = std::pair<float, float>;

/// Of the offsets in `spans`, those at which a part of a bubble keeps clear of `cover`, which stands still on the
/// stage while the bubble moves with the picture: both as they stand at offset 0.
void cutOut(std::vector<Span>& spans, const Rect& part, const Rect& cover, Span coverShows)
{
    if (part.top >= cover.bottom || part.bottom <= cover.top)
        return;
    const Span cut{std::max(cover.left - part.right, coverShows.first),
                   std::min(cover.right - part.left, coverShows.second)};
    if (cut.first >= cut.second)
        return;
    std::vector<Span> kept;
    for (const Span& span : spans) {
        if (span.first < cut.first)
            kept.emplace_back(span.first, std::min(span.second, cut.first));
        if (span.second > cut.second)
            kept.emplace_back(std::max(span.first, cut.second), span.second);
    }
    spans = std::move(kept);
}

/// How long the union of those spans is.
float lengthOf(std::vector<Span> spans)
{
    std::ranges::sort(spans);
    float length = 0, reached = -std::numeric_limits<float>::infinity();
    for (const auto& [from, to] : spans) {
        length += std::max(0.f, to - std::max(from, reached));
        reached = std::max(reached, to);
    }
    return length;
}

} // namespace

void Panorama::measureRoom(const std::vector<Hotspot*>& spots)
{
    RoomKey key{.covers = *signsKeepClearOf, .arrowY = options.arrowY};
    for (const Hotspot* spot : spots)
        if (spot->isShown() && spot->hasNews())
            key.speakers.emplace_back(spot, spot->news());
    if (key == roomKey)
        return;
    roomKey = std::move(key);
    room.clear();
    // Each as it would stand at offset 0; the arrows, which show at some offsets only.
    const float now = offset(), end = view->endPosition().x;
    constexpr float far = std::numeric_limits<float>::infinity();
    std::vector<std::pair<Rect, Span>> covers;
    for (const Rect& area : roomKey.covers)
        covers.emplace_back(area, Span{-far, far});
    covers.emplace_back(leftArrow->contentBounds(), Span{-far, options.leftArrowBelow});
    covers.emplace_back(rightArrow->contentBounds(), Span{options.rightArrowAbove.value_or(end + 20), far});
    std::vector<std::pair<const Hotspot*, Rect>> people;
    for (const Hotspot* spot : spots)
        if (const auto face = spot->faceOnStage(); face && spot->isPerson()) {
            people.emplace_back(spot, *face);
            people.emplace_back(spot, *spot->bodyOnStage());
        }
    for (const auto& [spot, news] : roomKey.speakers) {
        std::vector<Span> free;
        for (const Place place : places) {
            const auto shape = spot->bubbleOnStage(place);
            const auto hidesAnother = [&](const auto& part) {
                return part.first != spot && shape->overlaps(part.second);
            };
            // Another's face or body moves with the picture, and is in the way at every offset or at none.
            if (!shape || std::ranges::any_of(people, hidesAnother))
                continue;
            const Rect body = shape->body.moved({-now, 0}), tail = shape->tail.moved({-now, 0});
            const Rect whole = body.united(tail);
            const Span inView{std::max(end, stageRect.left - whole.left), std::min(0.f, stageRect.right - whole.right)};
            if (whole.top < stageRect.top || whole.bottom > stageRect.bottom || inView.first >= inView.second)
                continue;
            std::vector<Span> spans{inView};
            for (const auto& [cover, shows] : covers)
                for (const Rect& part : {body, tail})
                    cutOut(spans, part, cover, shows);
            free.insert(free.end(), spans.begin(), spans.end());
        }
        room[spot] = lengthOf(std::move(free));
    }
}

bool Panorama::isAcrossTheFrame(const Rect& area) const
{
    if (!passingFrame || !passingFrame->isShown())
        return false;
    const Rect frame = passingFrame->contentBounds();
    return area.overlaps(frame) && area.united(frame) != frame;
}

void Panorama::arrangeSigns()
{
    if (!hotspots || !signsKeepClearOf)
        return;
    std::vector<Hotspot*> spots;
    for (const auto& child : hotspots->children())
        if (auto* spot = dynamic_cast<Hotspot*>(child.get()))
            spots.push_back(spot);
    const std::vector<const Hotspot*> cut = slidePlatesIn(spots);

    // The arrows stand over the picture too, while they show, and so does a prompt; the plate that it lights gives way
    // to its lines only, not to the frame about it.
    std::vector<Rect> kept = *signsKeepClearOf, passing, passingLit;
    for (const Handle<Group>& arrow : {leftArrow, rightArrow})
        if (arrow && arrow->isShown())
            kept.push_back(arrow->contentBounds());
    for (const Handle<DisplayObject>& cover : {passingFrame, passingLines})
        if (cover && cover->isShown())
            passing.push_back(cover->contentBounds());
    if (passingLines && passingLines->isShown())
        passingLit.push_back(passingLines->contentBounds());
    BubbleLayout layout{.taken = kept};
    layout.taken.insert(layout.taken.end(), passing.begin(), passing.end());
    // No plate nor bubble hides a face, nor lies over another's body, where it would seem to be his.
    for (const Hotspot* spot : spots)
        if (const auto face = spot->faceOnStage(); face && spot->isPerson()) {
            layout.faces.emplace_back(spot, *face);
            layout.heads.emplace_back(spot, *spot->headOnStage());
            layout.bodies.emplace_back(spot, *spot->bodyOnStage());
        }
    placePlates(spots, cut, layout, passing, passingLit, litByCovers.get());
    std::vector<Rect> covers = kept;
    covers.insert(covers.end(), passing.begin(), passing.end());
    std::vector<Rect> platesShown;
    for (const Hotspot* spot : spots)
        if (const auto plate = spot->shownPlate())
            platesShown.push_back(*plate);
    // The plate that a prompt lights stays in its light.
    const Hotspot* keepsPlate =
        isLightingSoon || (passingFrame && passingFrame->isShown()) ? litByCovers.get() : nullptr;
    for (Hotspot* spot : spots) {
        Speaker speaker{spot};
        speaker.plate = spot->shownPlate();
        bool isNear = false;
        for (std::size_t place = 0; place < places.size(); ++place)
            if (auto area = spot->bubbleOnStage(places[place])) {
                isNear = isNear || area->overlaps(stageRect);
                if (speaker.plate && area->overlaps(*speaker.plate)) {
                    const auto drop = plateFrom(*spot, *speaker.plate, *area, layout);
                    if (!drop || spot == keepsPlate)
                        continue;
                    speaker.plateDrops[place] = *drop;
                    speaker.lowered[place] = speaker.plate->moved(*drop);
                }
                // A bubble is read whole: one that the edge would cut waits for the speaker to come further in. That
                // of the one lit stands wholly in the light or out of it.
                const Rect whole =
                    speaker.lowered[place] ? area->bounds().united(*speaker.lowered[place]) : area->bounds();
                if (whole.united(stageRect) != stageRect || (spot == litByCovers.get() && isAcrossTheFrame(whole)))
                    continue;
                speaker.areas[place] = area;
                std::vector<Rect> signs = platesShown;
                if (speaker.lowered[place])
                    signs.push_back(*speaker.lowered[place]);
                for (const Hotspot* other : spots)
                    if (const auto plate = other->shownPlate(); other != spot && plate && area->overlaps(*plate) &&
                                                                asideFor(*other, *plate, *area, signs, layout, covers))
                        speaker.movable[place].push_back(*plate);
            }
        if (isNear)
            layout.speakers.push_back(speaker);
        else
            spot->placeBubble(std::nullopt);
    }
    const auto fromMiddle = [](const Speaker& speaker) {
        return std::abs(speaker.spot->areaOnStage().center().x - stageCenter.x);
    };
    // One who has room to speak at few offsets has the floor there over those who have more; of the others, the one
    // nearer the middle.
    measureRoom(spots);
    const auto scarcity = [&](const Speaker& speaker) {
        const auto own = room.find(speaker.spot);
        return own == room.end() ? scarceRoom : std::min(own->second, scarceRoom);
    };
    std::ranges::stable_sort(layout.speakers, {}, fromMiddle);
    std::ranges::stable_sort(layout.speakers, {}, scarcity);
    layout.choice.resize(layout.speakers.size());
    std::map<std::array<std::size_t, 4>, bool> movesOn;
    layout.canMoveLowered = [&](std::size_t owner, std::size_t ownerPlace, std::size_t index, std::size_t place) {
        const auto [found, isNew] = movesOn.try_emplace({owner, ownerPlace, index, place});
        if (isNew) {
            // Clear of the plates where they stand then: the two speakers' own where their bubbles send them.
            const Speaker& moving = layout.speakers[owner];
            const Speaker& asking = layout.speakers[index];
            std::vector<Rect> signs;
            for (const Rect& plate : platesShown)
                if (plate != moving.plate && (plate != asking.plate || !asking.lowered[place]))
                    signs.push_back(plate);
            signs.push_back(moving.areas[ownerPlace]->body);
            signs.push_back(moving.areas[ownerPlace]->tail);
            if (asking.lowered[place])
                signs.push_back(*asking.lowered[place]);
            found->second = asideFor(*moving.spot, *moving.lowered[ownerPlace], *layout.speakers[index].areas[place],
                                     signs, layout, covers)
                                .has_value();
        }
        return found->second;
    };
    layout.search(0, 0, 0, 0);
    for (std::size_t index = 0; index < layout.speakers.size(); ++index) {
        const Speaker& speaker = layout.speakers[index];
        const auto& chosen = layout.best[index];
        speaker.spot->placeBubble(chosen ? std::optional(places[*chosen]) : std::nullopt);
        if (chosen && speaker.plateDrops[*chosen] != Point{})
            speaker.spot->movePlate(speaker.plateDrops[*chosen]);
    }
    movePlatesAside(spots, layout, covers);
    if (const auto plate = litByCovers && litPlate && passingFrame && passingFrame->isShown()
                               ? litByCovers->shownPlate()
                               : std::nullopt) {
        const auto& [at, litOffset] = *litPlate;
        const Rect stays = at.moved({offset() - litOffset, 0});
        litByCovers->movePlate({stays.left - plate->left, stays.top - plate->top});
    }
}

const std::vector<Rect>& Panorama::coveredAreas() const
{
    static const std::vector<Rect> none;
    return signsKeepClearOf ? *signsKeepClearOf : none;
}

void Panorama::keepSignsClearOfWhileShown(Handle<DisplayObject> frame, Handle<DisplayObject> lines, Handle<Hotspot> lit)
{
    passingFrame = std::move(frame);
    passingLines = std::move(lines);
    litByCovers = std::move(lit);
    isLightingSoon = false;
    litPlate.reset();
    if (const auto plate = litByCovers ? litByCovers->shownPlate() : std::nullopt)
        litPlate = {*plate, offset()};
    arrangeSigns();
    // The signs come back to their places when the prompt or the lesson goes.
    if (!isWatchingCovers) {
        isWatchingCovers = true;
        eachFrame([this, wasCovered = false]() mutable {
            const bool isCovered =
                (passingFrame && passingFrame->isShown()) || (passingLines && passingLines->isShown());
            if (wasCovered && !isCovered)
                arrangeSigns();
            wasCovered = isCovered;
        });
    }
    // The lines move when the words about them do, and the signs make way for them again.
    if (!passingLines || passingLines == watchedLines)
        return;
    watchedLines = passingLines;
    passingLines->eachFrame(
        [self = Handle<Panorama>(this), lines = passingLines.get(), last = passingLines->contentBounds()]() mutable {
            if (const Rect now = lines->contentBounds(); self && self->passingLines.get() == lines && now != last) {
                last = now;
                self->arrangeSigns();
            }
        });
}

void Panorama::readyToLight(Handle<Hotspot> lit)
{
    passingFrame = {};
    passingLines = {};
    litByCovers = std::move(lit);
    litPlate.reset();
    isLightingSoon = true;
    arrangeSigns();
}

void Panorama::scrollTo(std::string_view hotspot, Millis time)
{
    if (hotspots)
        view->scrollToItem(hotspots->find(hotspot), {.edge = ScrollEdge::center, .time = time});
}

void Panorama::lockAt(float x)
{
    setOffset(x);
    view->setIsLocked(true);
}

void Panorama::setArrowY(float y)
{
    if (y == options.arrowY)
        return;
    options.arrowY = y;
    for (const Handle<Group>& arrow : {leftArrow, rightArrow})
        arrow->setY(y);
    arrangeSigns();
}

void Panorama::follow()
{
    const float x = offset();
    for (const Layer& layer : layers)
        layer.group->setX((layer.speed - 1) * x);
    leftArrow->setVisible(x < options.leftArrowBelow);
    rightArrow->setVisible(x > options.rightArrowAbove.value_or(view->endPosition().x + 20));
    sceneData<PanoramaMemo>().offsets[options.name] = x;
    scrolled.emit(x);
}

} // namespace hud
