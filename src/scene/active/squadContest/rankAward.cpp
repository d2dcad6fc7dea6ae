/*
 * Builds the popup that celebrates a claimed rank reward, and offers one function that opens it.
 * The constructor lays out the whole picture at once: the title goes on the panel, while the
 * background, banner, awards and particles go into one hidden group that a short timer then shows.
 * The sound starts before the layout, and its channel is kept so that dismissing the popup can
 * stop it before the popup closes.
 */
#include "scene/active/squadContest/rankAward.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/widgets/plates.hpp"
#include "ui/animations.hpp"
#include "ui/gMusic.hpp"
#include "util/russian.hpp"

namespace squadContest {
namespace {

constexpr int iconsPerLine = 5;
constexpr float cellSize = 104, cellGap = 20;
constexpr float titleY = -300, bannerY = -170, gridTop = -90;
constexpr Millis stampTime = 800, backgroundDelay = 200, slideTime = 300, closeDelay = 100;
constexpr Color cream = Color::rgb(0xfff1c8);
constexpr float twoLineTitleSize = 28;

class RankAward : public Popup {
public:
    RankAward(const Awards& awards, int place)
        : Popup({.dim = 0.7f, .popsIn = false, .popsOut = false, .closesOnBack = false, .closesOnTap = true}),
          channel(gMusic().playEffect("up_bgm"))
    {
        setName("rankAward");
        // Rounded up to whole lines: 7 awards give (7 + 4) / 5 = 2 lines, and a grid 2 * 124 = 248
        // high.
        const int lines = (static_cast<int>(awards.size()) + iconsPerLine - 1) / iconsPerLine;
        const float gridHeight = static_cast<float>(lines) * (cellSize + cellGap);
        const auto title = newImage(panel, "assets/squadContest/awardTitle.png", 0, titleY);
        animations::seal(title, {.time = stampTime});
        const auto rest = newGroup(panel);
        rest->setVisible(false);
        // The height follows the grid: two lines of awards give 80 + 248 + 60 = 388, so the plate
        // runs from -200 to 188 and passes the grid's end at 158.
        const auto background = gUI::createPlate({.parent = rest,
                                                  .kind = gUI::PlateKind::panel,
                                                  .width = 680,
                                                  .height = gridTop - bannerY + gridHeight + 60,
                                                  .y = bannerY - 30,
                                                  .anchor = anchor::top});
        background->toBack();
        const auto banner = celebration::addBanner(rest, celebration::theme::gold,
                                                   "Поздравляем, вы заняли\n" + russian::place(place), {0, bannerY});
        if (const auto words = banner->find("title").as<Text>()) {
            // The place takes a second line, set at a size at which both lines fit the banner whole.
            TextStyle style = words->style();
            style.color = cream;
            style.size = twoLineTitleSize;
            words->setStyle(style);
        }
        gUI::createAwardGrid({.parent = rest,
                              .awards = awards,
                              .columns = iconsPerLine,
                              .fillsRows = true,
                              .opensDetail = false,
                              .size = cellSize,
                              .gap = cellGap,
                              .y = gridTop,
                              .anchor = anchor::top});
        celebration::addParticles(rest, celebration::theme::gold.embers, {0, gridTop + gridHeight / 2});
        // This comes 200 ms after the start, while the title's 800 ms stamp still runs. The banner
        // slides in only once its group is visible.
        after(backgroundDelay, [rest, banner] {
            rest->setVisible(true);
            animations::slideIn(banner, {.from = animations::Side::left, .time = slideTime});
        });
    }

    void dismiss() override
    {
        if (isClosing())
            return;
        gMusic().stopChannel(channel);
        after(closeDelay, [this] { closeAtOnce(); });
    }

private:
    int channel = 0;
};

} // namespace

Handle<Popup> showRankAwardPopup(Handle<Group> parent, const Awards& awards, int place)
{
    // An empty handle tells the caller that no popup was opened.
    if (awards.empty())
        return {};
    return parent->add<RankAward>(awards, place);
}

} // namespace squadContest
