/*
 * Draws three pieces of a fight screen from plain option records: the popup after a blow, the
 * plate of a dead enemy and the scrolling damage ranking. Nothing here asks a model or a server;
 * the caller hands in names, figures and the parent to attach to, so a later change in the event
 * does not reach what is already drawn. The popup keeps its options as a member, and the ranking
 * shares a copy of its rows with the callback that builds its lines. The ranking's lines and the
 * pinned line under them take their wording from one function.
 */
#include "gamelib/eventPanels/fightParts.hpp"

#include "engine/display/image.hpp"
#include "engine/lists/tableView.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "model/names.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace eventPanels {
namespace {

constexpr float rankingWidth = 700, rankingHeight = 200;
/// Under the kill banner, behind every line of the kill plate.
constexpr Size killBacking{680, 220};
constexpr float killBackingY = 105;
// Besides spacing the rows, this sets the lower edge of the ranking's list, at 200 - 40 = 160, so
// changing it moves both.
constexpr float lineHeight = 40;

class FightResult : public Popup {
public:
    // The base class is initialised before the member, so `level` is read from `givenOptions`
    // before the move empties it. The body must read `options` from then on, as the parameter's
    // strings and awards have been moved out.
    explicit FightResult(FightResultOptions givenOptions)
        : Popup({.level = givenOptions.level, .dim = 0.75f, .closesOnTap = true}), options(std::move(givenOptions))
    {
        setName("fightResult");
        onClosed = options.onClosed;
        gMusic().playEffect("fight_success");
        const auto box = gUI::createCommonBox({.parent = panel, .width = 560, .height = 460});
        const auto content = box->content;
        newImage(content, options.isOwnKill ? "assets/eventPanels/victory.png" : "assets/eventPanels/hit.png", 0, 90);
        // The player's own kill names only the fallen enemy, in a single yellow run. Any other
        // blow takes two runs, so that the damage figure alone is orange.
        const std::vector<TextRun> line =
            options.isOwnKill
                ? std::vector<TextRun>{{"Победа! Повержен враг «" + options.npcName + "»", gColor::yellow}}
                : std::vector<TextRun>{{"Урон по врагу «" + unbroken(options.npcName) + "»: "},
                                       {numlib::grouped(options.damage), gColor::orange}};
        ui::newText({.parent = content, .name = "line", .texts = line, .size = 24, .width = 500, .y = 210});
        // The two currencies stand one above the other: side by side their names leave no room for a large figure.
        const bool hasAward = options.isOwnKill && !options.killAward.empty();
        // With an award the two lines stand at 258 and 296, which leaves room for the icon at 378;
        // without one they sit lower, at 270 and 308.
        const float scoreY = hasAward ? 258 : 270;
        ui::newText({.parent = content,
                     .name = "score",
                     .texts = {{"Баллы рейтинга +"}, {numlib::grouped(options.score), gColor::green}},
                     .size = 24,
                     .y = scoreY});
        // Reads the same `score` as the line above, because a blow earns one figure both as rating
        // score and as shop coins.
        ui::newText({.parent = content,
                     .name = "points",
                     .texts = {{"Монеты лавки +"}, {numlib::grouped(options.score), gColor::green}},
                     .size = 24,
                     .y = scoreY + 38});
        // Only the first entry of `killAward` is drawn, and `hasAward` has already ruled out an
        // empty list, on which `front()` would be undefined.
        if (hasAward)
            gUI::createIconWithNum(
                {.parent = content, .name = "killAward", .award = options.killAward.front(), .y = 378});
    }

private:
    FightResultOptions options;
};

} // namespace

void openFightResult(FightResultOptions options)
{
    // The handle is copied out first because constructing the popup moves `options` away, `parent`
    // included, while `add` is still running on that group.
    const Handle<Group> parent = options.parent;
    parent->add<FightResult>(std::move(options));
}

// Lines are placed relative to the plate, so the whole group slides as one. The handle comes back
// while the slide is still under way.
Handle<Group> createKillPlate(const KillPlateOptions& options)
{
    const auto plate = options.parent->add<Group>();
    plate->setName("killPlate");
    newImage(plate, "assets/eventPanels/killBanner.png", 0, -60);
    // The lines stand on a shade of their own, clear of the braziers behind.
    gUI::createPlate({.parent = plate,
                      .name = "backing",
                      .kind = gUI::PlateKind::shade,
                      .width = killBacking.width,
                      .height = killBacking.height,
                      .y = killBackingY});
    ui::newText({.parent = plate,
                 .name = "defeated",
                 .text = fmt::format("Участников боя с врагом «{}»: {}", options.npcName,
                                     numlib::grouped(options.participants)),
                 .size = 24,
                 .width = 620,
                 .y = 40});
    ui::newText({.parent = plate,
                 .name = "killer",
                 .text = "Победитель: " + options.killer,
                 .size = 24,
                 .color = gColor::green,
                 .y = 90});
    // The reward lines appear only for a kill that pays this player. An award passed without
    // `paysAward` is not shown, since the item line is nested in this branch.
    if (options.paysAward) {
        ui::newText({.parent = plate,
                     .name = "killReward",
                     .text = fmt::format("За победу: баллы рейтинга +{}, монеты лавки +{}",
                                         numlib::grouped(options.struckScore), numlib::grouped(options.struckScore)),
                     .size = 22,
                     .color = gColor::yellow,
                     .y = 140});
        // An empty award list is valid and leaves just the score line; with several awards only
        // the first is named, with its amount.
        if (!options.killAward.empty())
            ui::newText(
                {.parent = plate,
                 .name = "killItem",
                 .text = russian::times(getFormatName(options.killAward.front()), options.killAward.front().amount),
                 .size = 22,
                 .color = gColor::yellow,
                 .y = 176});
    }
    // The start position has to be set before the tween, which moves the plate from where it
    // stands: from -700 down to -160, a path of 540.
    plate->setPosition({0, -700});
    plate->tween({.y = -160, .time = 500, .easing = easing::outQuad});
    return plate;
}

// Both the list rows and the pinned line call this, so the player's entry reads the same in either
// place. The place number is not part of the result; callers put it in front.
std::string damageLine(const DamageRow& row, RankNaming naming, const std::string& npcName)
{
    if (naming == RankNaming::withServer)
        return fmt::format("{} наносит врагу «{}» {} ед. урона", gFunc::withServer(row.name, row.player.server),
                           npcName, numlib::Y(row.damage));
    if (naming == RankNaming::withServerStruck)
        return fmt::format("{} наносит врагу «{}» {} ед. урона", gFunc::withServer(row.name, row.player.server),
                           npcName, numlib::Y(row.damage));
    return fmt::format("{} наносит врагу «{}» {} ед. урона", row.name, npcName, numlib::grouped(row.damage));
}

// Places are simply positions in `options.rows`: nothing is sorted here, so the caller must pass
// the rows already ranked.
void createDamageRanking(const DamageRankingOptions& options)
{
    const auto parent = options.parent;
    newImageRect(parent, "assets/eventPanels/rankingBand.png", {rankingWidth + 30, rankingHeight + 90}, 0, 90);
    ui::newText({.parent = parent, .text = "Рейтинг урона", .size = 24, .color = gColor::golden, .isBold = true});
    // The table's row callback can run after this function has returned, so it shares ownership of
    // this copy instead of pointing into the caller's vector.
    const auto rows = std::make_shared<std::vector<DamageRow>>(options.rows);
    // The whole key is compared, user and server, so a player with the same ID on another server
    // is not taken for this one. The iterator points into `*rows`, which must not be resized while
    // it is in use.
    const auto own = std::ranges::find(*rows, options.self, &DamageRow::player);
    // Counts from 0, with -1 for a player who has no row. In third place the index is 2, and the
    // lines add 1 when they print it.
    const int ownIndex = own == rows->end() ? -1 : static_cast<int>(own - rows->begin());
    // The edges run from -350 to 350 and from 24 to 160, so the view is 136 high and shows about
    // 3.4 rows of 40 at a time.
    const Rect area{-rankingWidth / 2, 24, rankingWidth / 2, rankingHeight - lineHeight};
    // The notice sits in the middle of the list's area, at (24 + 160) / 2 = 92. The table is still
    // created, with no rows.
    if (rows->empty())
        gUI::createEmptyNotice({.parent = parent, .text = "Пока никто не нанёс урона", .y = area.center().y});
    const auto list = newTableView(
        parent,
        {.area = area,
         .rowCount = static_cast<int>(rows->size()),
         .rowHeight = lineHeight,
         .buildRow = [rows, options](Handle<Group> line, int index) {
             const DamageRow& row = (*rows)[static_cast<std::size_t>(index)];
             line->setName(fmt::format("damage{}", index + 1));
             ui::newText({.parent = line,
                          .text = fmt::format("{}. {}", index + 1, damageLine(row, options.naming, options.npcName)),
                          .size = 20,
                          .color = row.player == options.self ? gColor::green : gColor::lightWhite,
                          .fitWidth = rankingWidth - 20,
                          .x = 10,
                          .y = lineHeight / 2,
                          .anchor = anchor::left});
         }});
    // Without a row of his own the player has nothing to pin. This return also keeps `*own` below
    // from dereferencing the end iterator.
    if (ownIndex < 0)
        return;
    const auto pinned =
        ui::newText({.parent = parent,
                     .name = "ownDamage",
                     .text = fmt::format("{}. {}", ownIndex + 1, damageLine(*own, options.naming, options.npcName)),
                     .size = 20,
                     .color = gColor::green,
                     .fitWidth = rankingWidth - 20,
                     .y = rankingHeight + 4});
    // The player's line repeats at the foot only while the list does not show it.
    pinned->setVisible(false);
    // Scrolling can bring the row in or out at any moment, so the check repeats each frame: the
    // pinned line shows while the table has no line for `ownIndex`.
    pinned->eachFrame([pinned, list, ownIndex] { pinned->setVisible(!list->row(ownIndex)); });
}

} // namespace eventPanels
