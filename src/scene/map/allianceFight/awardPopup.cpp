// The awards of the last battle: the alliance's, which its head or a deputy claims once for all, and each
// participant's own; the opponent they were won against, and the rules.
#include "scene/map/allianceFight/allianceFightView.hpp"

#include "engine/display/image.hpp"
#include "engine/effects/emitter.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/allianceBattle/battleScreens.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/maskLayer.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

#include <array>

namespace allianceFight {
namespace {

constexpr std::string_view art = "assets/image/allianceFight/";
// Three places rely on this: `rowsOf`, the cell loops and the `column - 2` that centres a row.
// Columns 0 to 4 land at -240, -120, 0, 120 and 240; another count needs another middle column.
constexpr int perRow = 5;
// `sectionBase` is the height of a section without any cells, room for the heading band and the
// foot. Each row of cells adds 120 to it.
constexpr float cellGap = 120, sectionWidth = 640, sectionBase = 210;
constexpr int levelDigits = 37;
/// Between the words of the won battle's heading and the level's digits, as a blank between words.
constexpr float headingWordGap = 5;
// The panel waits 1000 ms because the title's stamping takes 800 in `celebrate`; a longer stamping
// needs a longer delay, or the two animations overlap.
constexpr Millis panelDelay = 1000, panelSlide = 300;
/// The window of the sections and the rules under them ends here, and the arrow that turns it stands this far below.
constexpr float sectionsBottom = 1050, moreBelowGap = 20;

/// The won battle's heading across the middle of its band: its caption, the level's digits and the word after them,
/// a blank apart, whatever the count of digits. The captions are painted in the middle of their pictures, which are
/// wider than their words.
void layOutWinHeading(const std::array<Handle<DisplayObject>, 3>& parts)
{
    // The digits are a group and not an `Image`, so the cast gives null and their local bounds
    // count as the words. A picture without painted labels falls back the same way; of several
    // labels only the first is used.
    const auto wordsOf = [](const Handle<DisplayObject>& part) {
        const auto* picture = dynamic_cast<const Image*>(part.get());
        const std::vector<Rect> labels = picture ? picture->paintedLabels() : std::vector<Rect>{};
        return labels.empty() ? part->localBounds() : labels.front();
    };
    // Three parts have two gaps between them, so this starts at 10. With words 200, 40 and 100
    // wide the total is 350, the first words begin at -175, the digits at 30 and the last word at
    // 75, ending at 175.
    float width = headingWordGap * static_cast<float>(parts.size() - 1);
    for (const auto& part : parts)
        width += wordsOf(part).width();
    float left = -width / 2;
    for (const auto& part : parts) {
        const Rect words = wordsOf(part);
        // The words begin at `words.left` from the part's own origin, not at the origin itself. A
        // label that starts at -60 and has to stand at -175 puts its picture at -115.
        part->setX(left - words.left);
        left += words.width() + headingWordGap;
    }
}

std::string artPath(std::string_view file)
{
    return std::string(art) + std::string(file);
}

int rowsOf(std::size_t count)
{
    // Rounds up: 0 awards give 0 rows, 5 give 1, and 6 give (6 + 4) / 5 = 2.
    return static_cast<int>((count + perRow - 1) / perRow);
}

/// What was granted, over everything, until the player touches it.
void celebrate(const Awards& granted, bool isAlliance, bool isWin)
{
    // An empty grant opens no layer and plays no sound; the caller goes on to its `refresh` either
    // way.
    if (granted.empty())
        return;
    // The layer itself does not pop in, since the title and the panel bring their own animations.
    const auto layer = openPopup<Popup>(PopupOptions{.dim = 0.7f, .popsIn = false, .closesOnTap = true});
    layer->setName("celebration");
    // The channel is kept for `onClosed` below, which stops the sound if the player taps the layer
    // away before it has ended.
    const int channel = gMusic().playEffect("up_bgm");
    // Subtracting `stageCenter.y` turns a height counted from the top of the stage into one
    // counted from its centre. The title and the panel's upper edge share the height 450, so the
    // title sits astride that edge.
    const auto title = newImage(layer->panel, artPath("celebrationTitle.png"), 0, 450 - stageCenter.y);
    animations::seal(title, {.time = 800});
    const int rows = rowsOf(granted.size());
    // The 122 must match the row step in the loop below. Two rows make 444: the first row's centre
    // lies 150 below the upper edge, the second's 272, and 172 remain under it, as they do with
    // one row.
    const float height = 200 + 122.f * static_cast<float>(rows);
    const auto panel = gUI::createPlate({.parent = layer->panel,
                                         .kind = gUI::PlateKind::panel,
                                         .width = 690,
                                         .height = height,
                                         .y = 450 - stageCenter.y + height / 2});
    // `isWin` matters to the alliance's award only; a player's own has one heading for victory and
    // defeat.
    ui::newText({.parent = panel,
                 .name = "heading",
                 .text = !isAlliance ? "Награда за участие в битве союзов"
                         : isWin     ? "Поздравляем с победой"
                                     : "Поздравляем с получением награды за битву союзов",
                 .size = 26,
                 .color = Color::rgb(0xfff6be),
                 .y = -height / 2 + 70});
    // Runs to the end of the last row, not of the awards: 7 awards make 10 cells, and the last
    // three get an empty `AwardEntry`.
    for (std::size_t i = 0; i < static_cast<std::size_t>(rows * perRow); ++i) {
        const float row = layout::rowOf(static_cast<int>(i), perRow);
        const auto column = static_cast<float>(static_cast<int>(i) % perRow);
        gUI::createIconWithNumNotTap({.parent = panel,
                                      .award = i < granted.size() ? granted[i] : AwardEntry{},
                                      .size = gUI::iconSize * 0.9f,
                                      .x = (column - 2) * cellGap,
                                      .y = -height / 2 + 150 + row * 122});
    }
    // The panel slides in once the title has been stamped.
    panel->setVisible(false);
    panel->after(panelDelay, [panel] {
        panel->setVisible(true);
        animations::slideIn(panel, {.time = panelSlide});
    });
    particleDesigner::newEmitter(layer->panel, "assets/particle/3.json", 0, 480 - stageCenter.y);
    // The title was made before the panel and the emitter, which overlap its place; without this
    // they would cover its lower half.
    title->toFront();
    layer->onClosed = [channel] { gMusic().stopChannel(channel); };
}

// The sections are built once, in the constructor. Afterwards only their feet change: `refresh`
// sets them from the model's `awards()`, and `claim` sends the request, stamps the section and
// calls `refresh` again.
class AwardPopup : public Popup {
public:
    // `refresh` has to come last, because it uses the button, stamp and status that `buildSection`
    // leaves in `sections`.
    AwardPopup(AllianceFightViewModel& model, Callback<> onDone)
        : Popup({.dim = 0.6f}), model(model), personalAtOpening(model.awards().personal)
    {
        setName("awards");
        onClosed = std::move(onDone);
        box = gUI::createCommonBox(
            {.parent = panel, .titlePath = artPath("awardTitle.png"), .width = 700, .height = 1110, .onClose = [this] {
                 gMusic().playEffect("button");
                 close();
             }});
        const EnemyRecord& enemy = model.lastEnemy();
        // Without an opponent there is no name or level to print, so the line tells of a battle
        // won without a fight. `buildSection` makes the same distinction for the alliance's
        // heading.
        ui::newText({.parent = box->content,
                     .name = "opponent",
                     .text = enemy.isNone()
                                 ? "Ни один союз не осмелился принять бой: эта битва союзов выиграна без боя!"
                                 : fmt::format("Противник: {} {} (ур. {})", gFunc::serverTag(enemy.areaType),
                                               enemy.name, enemy.lv),
                     .size = 24,
                     .color = gColor::blue5,
                     .width = 640,
                     .y = 24});
        // The window is 650 wide, and what is put into its content counts x from the left edge: a
        // plate 640 wide with its centre at 325 reaches from 5 to 645.
        const auto scroll = newScrollView(box->content, {.area = {-325, 60, 325, sectionsBottom}});
        scroll->setName("sections");
        // The rules under the sections run on below the window.
        gUI::addScrollHint(scroll, {0, sectionsBottom + moreBelowGap});
        float y = 0;
        // `buildSection` returns its height, and 40 is the gap after it. With 3 awards the first
        // section is 210 + 120 = 330 high, so the second begins at 370, and the rules start below
        // both at the `y` reached.
        for (const int type : {1, 2})
            y += buildSection(scroll->content(), type, y) + 40;
        const std::array<std::pair<std::string_view, Color>, 6> lines{{
            {"Награда союза: ", gColor::yellow},
            {"1. За победу союз получает по 100 ед. опыта за каждый уровень союза противника и бонус по рейтингу "
             "битвы союзов",
             gColor::blue5},
            {"2. За поражение союз получает 100 ед. опыта", gColor::blue5},
            {"Личная награда: ", gColor::yellow},
            {"1. За победу каждый получает по 100 ед. личного вклада за каждый уровень союза противника и бонус по "
             "рейтингу битвы союзов",
             gColor::blue5},
            {"2. За поражение каждый получает 100 ед. личного вклада", gColor::blue5},
        }};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto text = ui::newText({.parent = scroll->content(),
                                           .text = std::string(lines[i].first),
                                           .size = 24,
                                           .color = lines[i].second,
                                           .width = 630,
                                           .x = 10,
                                           .y = y + (i == 3 ? 30.f : 0.f),
                                           .anchor = anchor::topLeft});
            // The lines wrap at 630, so the height is known only once the text exists.
            y += text->height() + 12 + (i == 3 ? 30.f : 0.f);
        }
        refresh();
    }

private:
    // What changes after building. `cells` holds only those with a real award, not the blanks that
    // fill up the last row, so that `claim` can put out their glow.
    struct Section {
        Handle<ui::Button> button;
        Handle<DisplayObject> stamp;
        Handle<Text> status;
        std::vector<Handle<gUI::AwardCell>> cells;
    };

    // Builds the section of `type` with its upper edge at `top` and returns its height for
    // stacking the next. `type` must be 1, the alliance's, or 2, the player's own, since `type -
    // 1` indexes both `awardLists()` and `sections`. The foot is left without a state until
    // `refresh` runs.
    float buildSection(Handle<Group> parent, int type, float top)
    {
        const Awards& awards = model.awardLists()[type - 1];
        const int rows = rowsOf(awards.size());
        // An empty list gives no rows and a plate of 210 with heading and foot only; 7 awards give
        // two rows and 450.
        const float height = sectionBase + 120 * static_cast<float>(rows);
        const auto plate = gUI::createPlate({.parent = parent,
                                             .name = type == 1 ? "allianceAward" : "personalAward",
                                             .kind = gUI::PlateKind::panel,
                                             .width = sectionWidth,
                                             .height = height,
                                             .x = 325,
                                             .y = top + height / 2});
        // Positions on the plate count from its centre. At a height of 450 the heading stands at
        // -185, the rows at -85 and 35, and the foot at 181.
        const float headY = -height / 2 + 40;
        const AwardGetInfo& info = model.awards();
        const EnemyRecord& enemy = model.lastEnemy();
        // A band with its captions; a won battle's names the opponent's level between two of them.
        const bool isDefeat = type == 1 && !enemy.isNone() && !info.isWin;
        const auto heading = newGroup(plate, 0, headY);
        heading->setName("heading");
        newImage(heading, artPath(isDefeat ? "defeatBar.png" : "headerBar.png"));
        // The order of the cases matters: the personal heading is the same whatever the result,
        // and a battle without an opponent is settled before victory or defeat is asked about.
        if (type == 2) {
            newImage(heading, artPath("personalHeading.png"));
        } else if (enemy.isNone()) {
            newImage(heading, artPath("noFightHeading.png"));
        } else if (isDefeat) {
            newImage(heading, artPath("defeatHeading.png"));
        } else {
            layOutWinHeading(
                {newImage(heading, artPath("winHeading.png")),
                 gUI::createNumImg(
                     {.parent = heading, .name = "level", .text = numlib::grouped(enemy.lv), .imgType = levelDigits}),
                 newImage(heading, artPath("levelHeading.png"))});
        }
        Section& section = sections[type - 1];
        for (std::size_t i = 0; i < static_cast<std::size_t>(rows * perRow); ++i) {
            const float row = layout::rowOf(static_cast<int>(i), perRow);
            const auto column = static_cast<float>(static_cast<int>(i) % perRow);
            // Beyond the awards the row is filled up with empty cells that have no glow and are
            // not kept in `section.cells`.
            const bool isReal = i < awards.size();
            const auto cell = gUI::createIconWithNum({.parent = plate,
                                                      .award = isReal ? awards[i] : AwardEntry{},
                                                      .hasGlow = isReal,
                                                      .size = gUI::iconSize * 0.9f,
                                                      .x = (column - 2) * cellGap,
                                                      .y = headY + 100 + row * 120});
            if (isReal)
                section.cells.push_back(cell);
        }
        const float footY = height / 2 - 44;
        section.button = gUI::createCommonButton({.parent = plate,
                                                  .name = "claim",
                                                  .text = "Получить",
                                                  .btnType = gUI::Btn::gold,
                                                  .color = Color::rgb(0xe0f4fe),
                                                  .sound = "",
                                                  .width = 140,
                                                  .height = 62,
                                                  .x = sectionWidth / 2 - 90,
                                                  .y = footY,
                                                  .onRelease = [this, type] { claim(type); }});
        // The stamp takes the button's very place, so whatever shows the one must hide the other.
        // It starts hidden.
        const auto stamp = newImage(plate, artPath("claimedStamp.png"), sectionWidth / 2 - 90, footY);
        stamp->setVisible(false);
        section.stamp = stamp;
        section.status = ui::newText({.parent = plate,
                                      .name = "status",
                                      .size = 22,
                                      .color = gColor::blue5,
                                      .x = -sectionWidth / 2 + 20,
                                      .y = footY,
                                      .anchor = anchor::left});
        return height;
    }

    // Sets the feet of both sections from the model alone. It runs on opening and again after a
    // claim, so the visibility of a button or stamp is set outright and never assumed from the run
    // before.
    void refresh()
    {
        const AwardGetInfo& info = model.awards();
        Section& alliance = sections[0];
        Section& personal = sections[1];
        // There is no separate flag for the alliance's award: a claimer's name means that it has
        // been taken, by whichever member.
        const bool isClaimedByAlliance = !info.claimer.empty();
        alliance.button->setVisible(!isClaimedByAlliance);
        alliance.stamp->setVisible(isClaimedByAlliance);
        alliance.status->setText(isClaimedByAlliance ? "Получатель: " + info.claimer
                                                     : "Получает глава или зам. главы союза");
        // The state for `personal` 0, an award still to be claimed. The cases below only depart
        // from it, and it must be in place before the early return.
        personal.stamp->setVisible(false);
        personal.button->setVisible(true);
        personal.status->setText("");
        // The moment `claimFrom` itself still counts as early: with `claimFrom` 1000 the buttons
        // are grey at 1000 and no longer at 1001.
        const bool isEarly = timelib::getCurTime() <= info.claimFrom;
        for (Section* section : {&alliance, &personal})
            section->button->setGray(isEarly);
        // Until then a player who did not fight sees the grey button too; the notice that he takes
        // no part comes only after `claimFrom`.
        if (isEarly)
            return;
        if (info.personal == 1) {
            personal.button->setVisible(false);
            personal.stamp->setVisible(true);
        } else if (info.personal == -1) {
            personal.button->setVisible(false);
            personal.status->setText("Вы не участвуете в этой битве союзов");
            personal.status->setColor(gColor::red);
        }
    }

    // Refusals that can be told from the model get a toast and send no request. Otherwise the
    // answer hides the button, stamps the section, and only when the stamp has landed come the
    // celebration and the `refresh`.
    void claim(int type)
    {
        gMusic().playEffect("button");
        // Positions 1 and 2 may claim for the alliance. Anyone else is told either that the battle
        // has not begun or that he lacks the rank, depending on the same `claimFrom` comparison as
        // in `refresh`.
        if (type == 1 && userModel().alliance.position > 2) {
            gUI::toast(timelib::getCurTime() <= model.awards().claimFrom
                           ? "Битва союзов ещё не началась"
                           : "Награду союза может получить только глава или заместитель главы союза");
            return;
        }
        // `refresh` hides the button of a player who did not fight only after `claimFrom`, so a
        // tap that gets here earlier is turned down by this check.
        if (type == 2 && personalAtOpening == -1) {
            gUI::toast("Условия награды не выполнены");
            return;
        }
        model.reqGetAward(type, whileShown([this, type](const Awards& granted) {
                              Section& section = sections[type - 1];
                              // Done at once and not left to `refresh`, which waits for the end of
                              // the animation; until then the button would still stand there to be
                              // tapped again.
                              section.button->setVisible(false);
                              section.stamp->setVisible(true);
                              // `granted` is captured by value: the reference belongs to the
                              // answer's callback, which has returned by the time the stamp lands.
                              animations::seal(section.stamp, {.onComplete = [this, type, granted] {
                                                   for (const auto& cell : sections[type - 1].cells)
                                                       if (cell)
                                                           cell->setGlow(false);
                                                   celebrate(granted, type == 1, model.awards().isWin);
                                                   // Brings the rest of the foot up to date beneath the
                                                   // celebration, such as the claimer's name.
                                                   refresh();
                                               }});
                          }));
    }

    // Held by reference, so the model has to outlive the popup.
    AllianceFightViewModel& model;
    // The player's state when the popup was opened; it stays the same even if the model's
    // `awards()` change meanwhile.
    const int personalAtOpening;
    Handle<gUI::CommonBox> box;
    std::array<Section, 2> sections;
};

} // namespace

// `onClosed` runs when the popup closes, whether or not anything was claimed. The popup keeps a
// reference to `model`, which must live until then.
void createBattleAwardPopup(AllianceFightViewModel& model, Callback<> onClosed)
{
    openPopup<AwardPopup>(model, std::move(onClosed));
}

} // namespace allianceFight
