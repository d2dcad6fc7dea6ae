/*
 * Draws the two fighters of a battle and plays their animations: entering, talking, bag effects,
 * clashing, HP changes and leaving. Each side has a visible figure and a hidden one built in
 * advance for the fighter who comes next in the pace's stream; enter swaps the hidden one in and
 * schedules the building of the one after. So setPace has to run before enter. Animated steps
 * report their end through a Done callback, which lets a caller chain them, and their later stages
 * ask of(side) and state(side) again instead of keeping references. The HP number, bar and trail
 * share Figure::shown, which holds the value being counted to, not the one on screen. Apart from
 * the stage, prepareFigures readies the texts and images that these steps use.
 */
#include "gamelib/allianceBattle/fighterFigure.hpp"

#include "engine/display/image.hpp"
#include "engine/render/renderer.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/figures/sheets.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/sprite9Image.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <random>
#include <set>
#include <span>
#include <tuple>

namespace allianceBattle {
namespace {

// At this scale the picture measures 286 by 418, and most positions below follow from those two
// numbers.
constexpr float pictureScale = 0.55f;
/// The picture is 520 by 760 at scale 1.
constexpr float pictureWidth = 520 * pictureScale, pictureHeight = 760 * pictureScale;
// The role group sits at the picture's centre: the top edge is at 490, so the centre is at 490 +
// 209 = 699.
constexpr float figureY = 490 + pictureHeight / 2;
// Offsets from the role group's origin, not stage positions: the bar at 221, the name at 181, the
// combo at -199.
constexpr float barY = pictureHeight / 2 + 12, nameY = barY - 40, comboY = -pictureHeight / 2 + 10;
constexpr float barWidth = 270, barHeight = 24;
// Stage positions, unlike the offsets above; clash converts the first into the role group's
// coordinates before using it.
constexpr Point clashPoint{375, 600}, hitPoint{375, 550};
/// The taunt's bubble, over both fighters: the taunt wraps in its upper part, the bag's name stands below.
constexpr float bubbleY = 400, bubbleWidth = 300, bubbleHeight = 150, tauntWidth = 275;
constexpr float tauntY = -22, bagNameY = 44, pointerX = 60;
constexpr float attachGap = 6, signSize = 30, stageMargin = 6;
constexpr Millis walkIn = 500, countUp = 700, trailTime = 500, growTime = 300, flashTime = 200;
// The blow lands clashGrow + clashPause + dash = 1000 ms after clash starts.
constexpr Millis clashGrow = 500, clashPause = 200, dash = 300, flyOff = 750, settle = 500, jolt = 50;
constexpr Millis bubbleOn = 1000, bubbleFade = 200, bubbleAfter = 500, effectHold = 700;
// Both ways out last equally long: 1300 ms of walking, or 800 ms of waiting plus 500 ms of fading.
constexpr Millis walkOff = 1300, fadeWait = 800, fadeTime = 500;
/// After a fighter enters, his side's next figure is built this much later, the two sides a few frames apart.
constexpr Millis readyDelay = 120;
constexpr Color trailColor = Color::rgb(0xc6b209);
constexpr Color poisonTint = Color::rgb(0x85198c);
constexpr int comboDigits = 20;
constexpr std::string_view art = "assets/image/allianceFight/";
/// A bag's status sprite stands on the picture at three times its scale, each kind placed in its own way.
constexpr float effectScale = 3, secondCopyAlpha = 0.3f;
constexpr Millis effectFade = 300;

// How a bag's looping sprite sits on a fighter. The defaults mean centred on the role group,
// unstretched, opaque and in front.
struct EffectPlacement {
    // In the role group's units; effectScale does not multiply these offsets.
    float dx = 0, dy = 0;
    // Multiplied by effectScale and the figure's base scale: 1.5 gives 3 * 0.55 * 1.5 = 2.475.
    float xScale = 1, yScale = 1;
    float rotation = 0;
    // The alpha that the fade-in ends at. A second copy ignores it and ends at secondCopyAlpha.
    float alpha = 1;
    bool isBehind = false;
    // Draws the sprite twice in the same place, the copies differing only in their final alpha.
    bool isDoubled = false;
};

// Indexed directly by the plan's kind, so the order of the rows matters. Row 0 stands for no bag
// and is not drawn, since createSpecialEffect returns early for kinds below 1.
constexpr std::array<EffectPlacement, bagKindCount + 1> effectPlacements{{
    {},
    {},
    {.dy = -50, .alpha = 0.4f},
    {.dx = 20, .dy = -110, .xScale = 1.5f, .yScale = 1.5f, .alpha = 0.5f, .isBehind = true},
    {.alpha = 0.5f},
    {},
    {},
    {.xScale = 1.5f, .yScale = 1.2f, .isBehind = true, .isDoubled = true},
    {.dy = -50, .xScale = 0.9f, .yScale = 0.9f, .rotation = -90, .isBehind = true},
}};

/// What the fighters of a bag's kind may say.
std::span<const std::string_view> planChats(int kind)
{
    // Static, so the returned span and the views in it stay valid after the call; prepareFigures
    // keeps such views in its text makers. Indexed by kind, with an empty row where a kind has no
    // taunt.
    static const std::array<std::vector<std::string_view>, bagKindCount + 1> lines{{
        {},
        {"А вот и подмога!", "Получай!"},
        {"Осмелишься сражаться со мной? ", "Никто не победит меня!"},
        {"Сотру в порошок! ", "Познай мою мощь! Нет несокрушимых!"},
        {"На войне все средства хороши! ", "Хитрый враг опаснее сильного!"},
        {},
        {},
        {"Ни шагу назад! ", "Стоять до последнего!"},
        {"Здесь будет кровавая баня. ", "Кто сможет остановить меня?! ", "Я не паду!"},
    }};
    // Checked before indexing, as a kind outside the table would read past its ends. An empty span
    // means that nothing is said.
    if (kind < 1 || kind > bagKindCount)
        return {};
    return lines[kind];
}

/// The taunts of a bag, one at random each time: the same battle may speak differently when replayed.
std::string getPlanChat(int kind)
{
    const auto lines = planChats(kind);
    // Has to come before the draw: with no lines, size() - 1 would wrap round to a huge upper
    // bound.
    if (lines.empty())
        return {};
    // Seeded once, at the first taunt, and then shared by both sides, so each draw continues the
    // same sequence.
    static std::mt19937 draws{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, lines.size() - 1);
    return std::string(lines[pick(draws)]);
}

// Used both by speak and by prepareFigures, so a text made ahead has the same size, colour and
// wrapping as the one shown. The bag name, nickname and HP builders below are shared for the same
// reason; a style changed at a call site instead would break that match.
Handle<Text> newTaunt(Handle<Group> parent, std::string text)
{
    return ui::newText({.parent = parent,
                        .name = "taunt",
                        .text = std::move(text),
                        .size = 26,
                        .color = gColor::yellow,
                        .maxLines = 2,
                        .width = tauntWidth,
                        .y = tauntY});
}

Handle<Text> newBagName(Handle<Group> parent, std::string name)
{
    return ui::newText({.parent = parent,
                        .name = "bagName",
                        .text = std::move(name) + "мешочек",
                        .size = 22,
                        .color = gColor::red,
                        .fitWidth = bubbleWidth - 20,
                        .y = bagNameY});
}

std::string artPath(std::string_view file)
{
    return std::string(art) + std::string(file);
}

std::string bagIconPath(int kind)
{
    // The icons are numbered from the kind: kind 3 reads 273.png.
    return fmt::format("assets/image/props/icon/{}.png", 270 + kind);
}

Handle<Text> newNickName(Handle<Group> parent, std::string name)
{
    return ui::newStrokeText(
        {.parent = parent, .name = "nickName", .text = std::move(name), .size = 24, .fitWidth = barWidth - 20});
}

Handle<Text> newHpText(Handle<Group> parent, float y)
{
    return ui::newStrokeText({.parent = parent, .name = "hp", .size = 22, .strokeColor = gColor::color2, .y = y});
}

/// A figure's HP bars: the trailing one, and the bar proper in front of it.
std::pair<Handle<DisplayObject>, Handle<DisplayObject>> newHpBars(Handle<Group> parent)
{
    // Made first so that it lies behind the bar proper. That one has no track of its own, which
    // leaves the trail visible between the new value and the old one.
    const auto trail = gUI::pakProgress({.parent = parent,
                                         .value = 100,
                                         .color = gUI::BarColor::gold,
                                         .width = barWidth,
                                         .height = barHeight,
                                         .y = barY});
    trail->setTint(trailColor);
    const auto bar = gUI::pakProgress({.parent = parent,
                                       .value = 100,
                                       .color = gUI::BarColor::vermilion,
                                       .hasTrack = false,
                                       .width = barWidth,
                                       .height = barHeight,
                                       .y = barY});
    return {trail, bar};
}

std::string hpText(double value)
{
    // Counting passes through fractions, and these are rounded down: 999.9 still reads as 999, so
    // a number is not shown before it is reached.
    return numlib::Y(static_cast<Amount>(std::floor(value)));
}

std::string_view clashSheet(BagKind kind)
{
    return kind == BagKind::fire ? "fight_boom" : "fire_bom";
}

/// The picture of an effect's sheet.
std::shared_ptr<const Picture> sheetPicture(std::string_view sheet)
{
    // Null for a bag without a sprite, so the lists given to decodeAhead may contain null entries.
    return sheet.empty() ? nullptr : sheets().get(fmt::format("assets/sheet/effect/{}", sheet)).picture();
}

/// Starts decoding, each on a thread of its own, those of the pictures that the card does not hold: too large for the
/// atlas, each takes a texture of its own, which a full budget takes back from the longest unused.
void decodeAhead(std::initializer_list<std::shared_ptr<const Picture>> wanted)
{
    // The span looks into the caller's braced list, which lives only until the end of the calling
    // statement.
    renderer().decodeAtOnce(std::span(wanted.begin(), wanted.size()));
}

} // namespace

FigureStage::FigureStage(Handle<Group> field, Handle<Group> root, const BattleTables& tables)
    : root(root), tables(tables)
{
    // Each side gets two groups that last as long as the stage uses them. Figures come and go as
    // their children, while the second group stays invisible and only holds the figure built
    // ahead.
    for (const Side side : {Side::left, Side::right}) {
        sides[indexOf(side)].group = newGroup(field);
        sides[indexOf(side)].group->setName(side == Side::left ? "leftFighter" : "rightFighter");
        readied[indexOf(side)].group = newGroup(field);
        readied[indexOf(side)].group->setVisible(false);
    }
}

float FigureStage::placeX(Side side) const
{
    // Places the picture flush with its side's edge: the left one's centre is at 286 / 2 = 143.
    return side == Side::left ? pictureWidth / 2 : stageSize.width - pictureWidth / 2;
}

// Fills either a visible or a readied figure from scratch, dropping whatever its group held. All
// handles in the figure except the group are replaced, so copies taken earlier refer to the
// previous fighter.
void FigureStage::build(Side side, Figure& figure, const Entrant& fighter)
{
    figure.group->removeChildren();
    figure.gRole = newGroup(figure.group, placeX(side), figureY);
    figure.gRole->setName("role");
    const auto picture = figures::servant::createFullBody(figure.gRole, {fighter.servantID, fighter.skinID});
    decodeAhead({picture->paintedPicture()});
    picture->setScale(pictureScale);
    figure.imgRole = picture;
    figure.baseScale = pictureScale;
    figure.gCombo = newGroup(figure.gRole, 0, comboY);
    const bool isLeft = side == Side::left;
    const auto plate = gUI::createPlate(
        {.parent = figure.gRole, .kind = gUI::PlateKind::shade, .width = barWidth, .height = 40, .y = nameY});
    const auto nickName = newNickName(plate, fighter.nickName);
    nickName->setColor(isLeft ? gColor::blue1 : gColor::deepYellow);
    // Laid out now, which a figure readied ahead would otherwise leave to the frame that first draws it.
    nickName->width();
    std::tie(figure.trail, figure.gProgress) = newHpBars(figure.gRole);
    figure.txtProgressValue = newHpText(figure.gRole, barY);
    figure.gAttach = newGroup(figure.gRole, 0, barY);
    animations::upDownAction(figure.gAttach);
    // At least 1, because animationsBoold divides by it.
    figure.fullHealth = std::max<Hp>(1, fighter.fullHealth);
    // Comes last: it writes to the HP text and positions the attachment group, so both must exist
    // by now.
    showHp(figure, static_cast<double>(fighter.baseHealth));
}

// Puts the fighter of the current state on stage, taking the readied figure if it was built for
// exactly this entrant. A mismatch costs only a build on the spot, so readying is an optimisation
// and not a requirement.
void FigureStage::takeEntrant(Side side)
{
    const Entrant entrant = Entrant::of(state(side));
    Figure& figure = of(side);
    Figure& ready = readied[indexOf(side)];
    // The exchange empties the slot whatever the outcome, so a readied figure is taken at most
    // once.
    if (std::exchange(readiedFor[indexOf(side)], std::nullopt) != entrant) {
        build(side, figure, entrant);
        return;
    }
    figure.group->removeChildren();
    // Kept aside because copying the readied figure also overwrites the group with the hidden one.
    // Without putting it back, the side would go on drawing into an invisible group.
    const Handle<Group> group = figure.group;
    figure = ready;
    figure.group = group;
    group->insert(figure.gRole);
}

// Finds the fighter after the present one and builds him out of sight. A winner may fill several
// rows in a row, so the next row is not enough: with A, A, B, C and A on stage, the search stops
// at row 2, B.
void FigureStage::readyNext(Side side)
{
    const auto& stream = pace->stream();
    const std::size_t at = indexOf(side);
    const FighterState& fighter = state(side);
    // True when the row holds somebody other than the fighter now on stage; the same user with
    // another servant counts as somebody else.
    const auto isNew = [&](std::size_t row) {
        const Snapshot& shown = stream[row][at];
        return shown.userID != fighter.userID || shown.servantID != fighter.servantID;
    };
    std::size_t row = entrantRow[at];
    while (row < stream.size() && isNew(row))
        ++row;
    // Remembered as the first row of the present fighter, so the next search resumes here. With A,
    // A, B, C it becomes 2 once B has entered, and C at row 3 is readied.
    entrantRow[at] = row;
    while (row < stream.size() && !isNew(row))
        ++row;
    readyRow(side, row);
}

void FigureStage::readyRow(Side side, std::size_t row)
{
    const auto& stream = pace->stream();
    // Past the last row there is nobody left to ready, and the slot stays as it is.
    if (row >= stream.size())
        return;
    readiedFor[indexOf(side)] = Entrant::of(stream[row][indexOf(side)]);
    build(side, readied[indexOf(side)], *readiedFor[indexOf(side)]);
}

void FigureStage::setPace(const BattlePace& running)
{
    // Only the address is kept, so the pace must outlive its use here. Both sides' first fighters
    // are built at once, which lets the first enter take them ready-made.
    pace = &running;
    for (const Side side : {Side::left, Side::right})
        readyRow(side, 0);
}

// Sets the value and its text without touching the bars.
void FigureStage::showHp(Figure& figure, double value)
{
    figure.shown = value;
    figure.txtProgressValue->setText(hpText(value));
    placeAttach(figure);
}

void FigureStage::placeAttach(Figure& figure)
{
    // Right of the bar; where that would leave the stage, as on the right side, left of it.
    constexpr float half = barWidth / 2;
    // Measured from the present contents, so the group has to be filled before this is called;
    // showPlanBlood calls it after adding the sign and text.
    const float width = figure.gAttach->localBounds().width();
    // On the right side the attachment would start 143 - 135 - 6 = 2 short of the stage's edge,
    // inside the margin of 6, so it goes to the left of the bar.
    const bool fits = figure.gRole->x() + half + attachGap + width <= stageSize.width - stageMargin;
    figure.gAttach->setX(fits ? half + attachGap : -half - attachGap - width);
}

// Rolls the number from figure.shown to the value. Callers must set shown to the new value after
// this call, not before, or the count would start where it ends.
void FigureStage::countTo(Side side, double value)
{
    Figure& figure = of(side);
    animations::changeValue(
        figure.txtProgressValue,
        {.fromValue = figure.shown, .toValue = value, .time = countUp, .onChange = [this, side](double running) {
             Figure& self = of(side);
             // showHp overwrites shown with each passing number. Restoring it keeps the final
             // value there, so a change that arrives during the count is worked out from the right
             // amount.
             const double kept = self.shown;
             showHp(self, running);
             self.shown = kept;
         }});
}

// Moves the bar at once, lets the trail follow and counts the number. The callback goes with the
// trail's 500 ms, so it can run while the number is still counting for its 700 ms.
void FigureStage::animationsBoold(Side side, Hp value, Done done)
{
    Figure& figure = of(side);
    // With no figure on this side there is nothing to animate, but the callback still has to run
    // or the chain of steps would stop here.
    if (!figure.gRole) {
        done();
        return;
    }
    // A percentage, as the bars expect: 250 of 1000 gives 25. The division is done in double and
    // narrowed only at the end.
    const float share = static_cast<float>(static_cast<double>(value) * 100 / static_cast<double>(figure.fullHealth));
    figure.gProgress.as<gUI::ProgressBar>()->setValue(share);
    figure.trail.as<gUI::ProgressBar>()->animateTo(share, trailTime, std::move(done));
    countTo(side, static_cast<double>(value));
    figure.shown = static_cast<double>(value);
}

// Counts the HP number up by the alliance bonus; the bars stay where they are. A shown 2000 with a
// bonus of 15 becomes 2300.
void FigureStage::changeAlliance(Side side, Done done)
{
    Figure& figure = of(side);
    const FighterState& own = state(side);
    const int bonus = tables.allianceAdd(own.allianceLV, own.positionID);
    const double target = figure.shown * (1 + bonus / 100.0);
    // No bonus, or nothing to multiply, means no animation and no waiting.
    if (target <= figure.shown) {
        done();
        return;
    }
    countTo(side, target);
    figure.shown = target;
    animations::zoomObject(figure.txtProgressValue);
    figure.gRole->after(countUp, std::move(done));
}

void FigureStage::enter(Side side, Done done)
{
    // Must come first, since it replaces the handles that everything below works on.
    takeEntrant(side);
    Figure& figure = of(side);
    // Building the next figure is put off so that it does not fall into the frame of the entrance:
    // 120 ms on the left, 240 ms on the right, so the two builds do not coincide either.
    figure.gRole->after(readyDelay * (side == Side::left ? 1 : 2), [this, side] { readyNext(side); });
    const FighterState& fighter = state(side);
    // His picture comes into view from beyond the edge, or grows from nothing; his clash and his bag's effect come
    // after a walk and a bubble at the least. A full budget may have taken them back since they were readied.
    decodeAhead({figure.imgRole->paintedPicture(), sheetPicture(clashSheet(fighter.bagKind())),
                 sheetPicture(tables.plans.of(fighter.plan.kind).spriteName)});
    // An ambusher grows in place instead of walking in, and his callback follows the flash
    // directly, without the alliance count that ends a walk.
    if (fighter.isAmbush) {
        figure.gRole->setScale(0.01f);
        figure.gRole->tween(
            {.scale = 1, .time = growTime, .onComplete = [this, side, done] {
                 Figure& self = of(side);
                 // A second copy of the picture over the first. It starts near the picture's size,
                 // at about 0.63 on the left and 0.53 on the right, swells to about 1.02 while
                 // fading, and is then removed.
                 const auto flash =
                     figures::servant::createFullBody(self.gRole, {state(side).servantID, state(side).skinID});
                 flash->setScale(side == Side::left ? 0.8f * pictureScale / 0.7f : 0.68f * pictureScale / 0.7f);
                 gMusic().playEffect("miracle");
                 flash->tween({.scale = 1.3f * pictureScale / 0.7f,
                               .alpha = 0.2f,
                               .time = flashTime,
                               .onComplete = [flash, done] {
                                   flash.remove();
                                   done();
                               }});
             }});
        return;
    }
    // The centre starts a full picture width beyond the edge, so no part of the picture is in view
    // before the walk.
    figure.gRole->setX(side == Side::left ? -pictureWidth : stageSize.width + pictureWidth);
    figure.gRole->tween(
        {.x = placeX(side), .time = walkIn, .onComplete = [this, side, done] { changeAlliance(side, done); }});
}

// Shows the bubble with a taunt and the bag's name, and calls back once it is gone: 1000 ms on
// show, 200 ms of fading and 500 ms of rest make 1700 ms.
void FigureStage::speak(Side side, Done done)
{
    const FighterState& fighter = state(side);
    const int kind = fighter.plan.kind;
    const bool isLeft = side == Side::left;
    const auto bubble = newGroup(root, isLeft ? 200.f : 500.f, bubbleY);
    bubble->setName("planChat");
    ui::newSprite9Image(
        {.parent = bubble, .path = artPath("chatBubble.png"), .width = bubbleWidth, .height = bubbleHeight});
    // The pointer hangs from the lower edge towards the speaker: mirrored for the left one.
    const auto imgChat =
        newImage(bubble, artPath("chatPointer.png"), isLeft ? -pointerX : pointerX, bubbleHeight / 2 + 12);
    if (isLeft)
        imgChat->setScale(-1, 1);
    newTaunt(bubble, getPlanChat(kind));
    newBagName(bubble, tables.plans.of(kind).name);
    // Kind 0 has no icon, so the ring is left out. The ring belongs to the fighter and the bubble
    // to the root, but they fade together.
    if (kind > 0) {
        const auto ring = newGroup(of(side).gRole, 0, 40);
        ring->setName("bagRing");
        animations::circle(newImage(ring, artPath("ring.png")));
        const auto icon = newImage(ring, bagIconPath(kind));
        icon->setScale(0.6f);
        animations::breathingScale(icon, {.showScale = 0.6f, .hideScale = 0.48f});
        ring->tween({.alpha = 0, .time = bubbleFade, .delay = bubbleOn, .onComplete = [ring] { ring.remove(); }});
    }
    animations::popIn(bubble, {.noMask = true});
    // The rest after the fade is timed on the bubble itself, so it must stay in place, though
    // invisible, until that wait ends.
    bubble->tween({.alpha = 0, .time = bubbleFade, .delay = bubbleOn, .onComplete = [bubble, done] {
                       bubble->after(bubbleAfter, [bubble, done] {
                           bubble.remove();
                           done();
                       });
                   }});
}

// Adds the bag's looping sprite to the fighter it affects. Nothing here removes it: it lasts until
// the figure's group is cleared.
void FigureStage::createSpecialEffect(Side side)
{
    const FighterState& fighter = state(side);
    const int kind = fighter.plan.kind;
    const std::string_view sprite = tables.plans.of(kind).spriteName;
    if (sprite.empty() || fighter.bagKind() == BagKind::ambush || kind < 1 || kind > bagKindCount)
        return;
    // Poison lands on the opponent; the other bags act on their owner.
    const Side on = fighter.bagKind() == BagKind::poison ? other(side) : side;
    Figure& target = of(on);
    if (!target.gRole)
        return;
    const EffectPlacement& place = effectPlacements[kind];
    for (int copy = 0; copy < (place.isDoubled ? 2 : 1); ++copy) {
        const auto effect = gUI::createEffectSprite({.parent = target.gRole,
                                                     .name = std::string(sprite),
                                                     .x = place.dx,
                                                     .y = place.dy,
                                                     .time = fighter.bagKind() == BagKind::fury ? 1500 : 1000,
                                                     .loop = forever});
        const float scale = effectScale * target.baseScale;
        effect->setScale(scale * place.xScale, scale * place.yScale);
        effect->setRotation(place.rotation);
        effect->setAlpha(0);
        effect->tween({.alpha = copy == 0 ? place.alpha : secondCopyAlpha, .time = effectFade});
        // Behind the picture but inside the role group, so it still moves and scales with the
        // fighter.
        if (place.isBehind)
            effect->toBack();
    }
}

void FigureStage::showPlanBlood(Side side, int kind)
{
    Figure& figure = of(side);
    // Cleared before the zero check, so a bag without a percentage also takes away the sign of an
    // earlier one.
    figure.gAttach->removeChildren();
    const int value = tables.plans.of(kind).value;
    if (value == 0)
        return;
    const bool isLoss = value < 0;
    newImage(figure.gAttach, artPath(isLoss ? "minus.png" : "plus.png"), signSize / 2, 0);
    ui::newText({.parent = figure.gAttach,
                 .name = "percent",
                 .text = (isLoss ? "" : "+") + numlib::percentText(value),
                 .size = 24,
                 .color = isLoss ? gColor::yellow : gColor::green,
                 .x = signSize + 4,
                 .anchor = anchor::left});
    placeAttach(figure);
    animations::zoomObject(figure.txtProgressValue);
}

// Plays as much of a bag's show as asked: nothing, speech alone, or speech followed by the effect
// and the HP change. Every path ends in the callback.
void FigureStage::showBag(Side side, BagShow show, Done done)
{
    if (show == BagShow::none) {
        done();
        return;
    }
    if (show == BagShow::speech) {
        speak(side, std::move(done));
        return;
    }
    gMusic().playEffect("miracle");
    speak(side, [this, side, done] {
        createSpecialEffect(side);
        const FighterState& fighter = state(side);
        if (fighter.bagKind() == BagKind::poison) {
            const Side on = other(side);
            Figure& target = of(on);
            // The loss is a percentage of the victim's base health, not of what he has left.
            // Flooring a negative number moves it away from zero: -15 percent of 1001 is -150.15
            // and becomes -151.
            const Hp change = static_cast<Hp>(std::floor(tables.plans.of(fighter.plan.kind).value / 100.0 *
                                                         static_cast<double>(state(on).baseHealth)));
            // Poison alone does not finish a fighter: 120 left with a change of -151 gives 1, not
            // -31.
            const Hp hp = std::max<Hp>(1, static_cast<Hp>(target.shown) + change);
            // An empty callback, because done is called by the timer below; passing it here as
            // well would run the next step twice.
            animationsBoold(on, hp, [] {});
            showPlanBlood(on, fighter.plan.kind);
            target.imgRole->setTint(poisonTint);
            target.gRole->after(effectHold, [this, on, done] {
                // White multiplies by one, which brings back the picture's own colours.
                of(on).imgRole->setTint(Color::rgb(0xffffff));
                done();
            });
            return;
        }
        animationsBoold(side, side == Side::left ? fighter.fullHealth : fighter.health, [] {});
        showPlanBlood(side, fighter.plan.kind);
        // Holds for 700 ms, as long as the number takes to count.
        of(side).gRole->after(effectHold, done);
    });
}

// Plays one side's half of the collision: swell, dash to the centre, hit, then return or fly off.
// Only the picture moves; the role group with its name and bars stays in place.
void FigureStage::clash(Side side, Hp hpLeft, Done done)
{
    Figure& figure = of(side);
    const FighterState& fighter = state(side);
    figure.gCombo->setVisible(false);
    const auto picture = figure.imgRole;
    const Point start{picture->x(), picture->y()};
    const float scale = figure.baseScale;
    // Fixed at the start, as are the starting point and scale, because the return must lead back
    // to where the picture stood before the dash.
    const bool isWin = fighter.isWin;
    picture->tween({.scale = scale + 0.1f, .time = clashGrow, .onComplete = [=, this] {
                        // The picture moves within its role group, so that group's position is
                        // subtracted. For the left side the result is 375 - 143 = 232 across and
                        // 600 - 699 = -99 down.
                        const Point toCentre{clashPoint.x - placeX(side), clashPoint.y - figureY};
                        picture->tween({.x = toCentre.x,
                                        .y = toCentre.y,
                                        .scale = 0.3f,
                                        .time = dash,
                                        .delay = clashPause,
                                        .easing = easing::inCubic,
                                        .onComplete = [=, this] {
                                            // Asked for again, since using the outer reference in
                                            // a lambda that captures by value would copy the whole
                                            // Figure.
                                            Figure& self = of(side);
                                            gUI::createEffectSprite(
                                                {.parent = self.group,
                                                 .name = std::string(clashSheet(state(side).bagKind())),
                                                 .x = hitPoint.x,
                                                 .y = hitPoint.y});
                                            gMusic().playEffect("raidHit");
                                            // The jolt ends at 0, 0 whatever the position before,
                                            // so the root must normally rest there.
                                            root->tween({.x = 10, .y = 10, .time = jolt, .onComplete = [this] {
                                                             root->tween({.x = 0, .y = 0, .time = jolt});
                                                         }});
                                            // The winner comes back slightly enlarged and then
                                            // settles to his usual scale. The loser spins three
                                            // full turns out past the top of the stage on his own
                                            // side.
                                            if (isWin)
                                                picture->tween({.x = start.x,
                                                                .y = start.y,
                                                                .scale = scale + 0.1f,
                                                                .time = dash,
                                                                .easing = easing::outCubic,
                                                                .onComplete = [picture, scale] {
                                                                    picture->tween({.scale = scale, .time = settle});
                                                                }});
                                            else
                                                picture->tween({.x = side == Side::left ? -900.f : 900.f,
                                                                .y = -900,
                                                                .rotation = 1080,
                                                                .time = flyOff,
                                                                .easing = easing::outCubic});
                                            refreshCombo(side, state(side).comboNum);
                                            // The next step waits for the HP trail, not for the
                                            // picture: a loser's flight lasts 750 ms against the
                                            // trail's 500.
                                            animationsBoold(side, hpLeft, done);
                                        }});
                    }});
}

void FigureStage::refreshCombo(Side side, int count)
{
    Figure& figure = of(side);
    figure.gCombo->removeChildren();
    // Undoes the hiding at the start of clash. A count of zero leaves the group visible but empty.
    figure.gCombo->setVisible(true);
    if (count <= 0)
        return;
    const auto plate = newImage(figure.gCombo, artPath("comboPlate.png"));
    plate->setAlpha(0.86f);
    if (side == Side::left)
        plate->setScale(-1, 1);
    gUI::createNumImg(
        {.parent = figure.gCombo, .name = "combo", .text = std::to_string(count), .imgType = comboDigits, .x = -40});
    newImage(figure.gCombo, artPath("comboLabel.png"), 40, 0);
}

// Like a full bag show but without any HP change, so the callback runs as soon as the effect is
// placed.
void FigureStage::comboBurst(Side side, Done done)
{
    gMusic().playEffect("miracle");
    speak(side, [this, side, done] {
        createSpecialEffect(side);
        done();
    });
}

void FigureStage::stay(Side side)
{
    of(side).gCombo->setVisible(true);
}

void FigureStage::exit(Side side, bool walksOff, Done done)
{
    // The next adviser's picture, readied when this one came in, may have been given back since.
    if (const Handle<DisplayObject>& next = readied[indexOf(side)].imgRole)
        decodeAhead({next->paintedPicture()});
    Figure& figure = of(side);
    // Empties the side before calling back, so the next entrant finds no remains. The looping
    // effects go with the figure.
    const auto clear = [this, side, done] {
        of(side).group->removeChildren();
        done();
    };
    if (walksOff) {
        figure.gRole->tween({.x = side == Side::left ? -pictureWidth : stageSize.width + pictureWidth,
                             .time = walkOff,
                             .onComplete = clear});
        return;
    }
    // Fades the role group, not the side's group: the next figure brings a fresh role group and so
    // starts opaque.
    figure.gRole->tween({.alpha = 0, .time = fadeTime, .delay = fadeWait, .onComplete = clear});
}

void FigureStage::fadeOut(Done done)
{
    // Fades the sides' own groups with all they hold. The callback is tied to the left one only,
    // so it runs once and not twice.
    for (const Side side : {Side::left, Side::right})
        sides[indexOf(side)].group->tween(
            {.alpha = 0, .time = 1000, .onComplete = side == Side::left ? done : Done([] {})});
}

// Creates images, bars and digits in the holder right away, but hands the texts back as makers for
// the caller to run when it likes. Each maker captures its data by value, so it does not depend on
// the stream still being there.
std::vector<TextMaker> prepareFigures(Handle<Group> holder, const std::vector<DuelRecord>& stream,
                                      const BattleTables& tables)
{
    std::vector<TextMaker> texts;
    std::set<std::string> names;
    std::set<Hp> healths;
    for (const DuelRecord& duel : stream)
        for (const Snapshot& snapshot : duel) {
            // The names and numbers that each fighter walks in with.
            if (names.insert(snapshot.nickName).second)
                texts.emplace_back([name = snapshot.nickName](Handle<Group> parent) { newNickName(parent, name); });
            if (healths.insert(snapshot.baseHealth).second)
                texts.emplace_back([health = snapshot.baseHealth](Handle<Group> parent) {
                    newHpText(parent, 0)->setText(hpText(static_cast<double>(health)));
                });
        }
    for (int kind = 1; kind <= bagKindCount; ++kind) {
        newImage(holder, bagIconPath(kind));
        for (const std::string_view taunt : planChats(kind))
            texts.emplace_back([taunt](Handle<Group> parent) { newTaunt(parent, std::string(taunt)); });
        texts.emplace_back([name = tables.plans.of(kind).name](Handle<Group> parent) { newBagName(parent, name); });
    }
    for (const std::string_view file :
         {"chatBubble.png", "chatPointer.png", "plus.png", "minus.png", "ring.png", "comboPlate.png", "comboLabel.png"})
        newImage(holder, artPath(file));
    newHpBars(holder);
    // A digit to a picture: the readied sheet is no figure that anyone reads.
    for (char digit = '0'; digit <= '9'; ++digit)
        gUI::createNumImg({.parent = holder, .text = std::string(1, digit), .imgType = comboDigits});
    return texts;
}

} // namespace allianceBattle
