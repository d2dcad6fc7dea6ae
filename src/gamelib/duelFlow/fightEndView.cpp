// What closes a duel: its gains or its loss, and the streak's progress towards the card draw.
#include "gamelib/duelFlow/duelScreens.hpp"

#include "engine/display/image.hpp"
#include "engine/effects/emitter.hpp"
#include "engine/render/renderer.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace duelFlow {
namespace {

// How long a new popup ignores attempts to dismiss it, counted from its construction.
constexpr Millis lockTime = 500;
constexpr int streakDigits = 19;
// Must equal `FightType::chase`, whose value is 5, since the counters' fight type is cast to int
// and compared with it.
constexpr int chaseType = 5;
// Both the emitter and the picture prepared ahead start from this path, so changing it here keeps
// them in step.
constexpr const char* wonParticles = "assets/particle/4.json";

/// The pictures that close the duel, by its outcome and the streak's progress.
struct EndArt {
    std::string outcome, banner;
    /// The particles' picture of a won duel.
    std::string particles;
    /// Of a won duel whose streak is shown: its caption, and that of the card draw reached or of the wins it misses.
    std::string streak, streakLine;
    bool isDrawReached = false;
};

// The popup and the preparation both take their pictures from here, so what is prepared matches
// what is shown. An empty path means that the picture is not wanted, and callers test for that.
// The flow must already hold the fight's outcome.
EndArt endArtOf(const YamenDuelFlow& flow)
{
    const FightInfo& info = flow.fightInfo();
    const bool isWon = info.player.health > 0;
    EndArt art{.outcome = duelArt(isWon ? "victory.png" : "defeat.png"),
               .banner = duelArt(isWon ? "victoryBanner.png" : "defeatBanner.png"),
               .particles = isWon ? particleDesigner::texturePath(wonParticles) : ""};
    if (const int beaten = info.enemyInfo.deadServantNum; isWon && flow.isShowHint(beaten)) {
        // The draw is reached when the target equals the wins so far: a target of 5 with 5 beaten
        // reaches it, with 3 beaten it does not.
        art.isDrawReached = flow.getCurNeedWinNum(beaten) == beaten;
        art.streak = duelArt("streakCaption.png");
        art.streakLine = duelArt(art.isDrawReached ? "rewardCaption.png" : "missingCaption.png");
    }
    return art;
}

// The closing popup of a duel. The constructor builds everything from the flow's last fight,
// `addStreak` notes whether a card draw was reached, and `dismiss` uses that note to choose what
// opens next.
class FightEnd : public Popup {
public:
    FightEnd(DuelHost& host, Callback<> then)
        : Popup({.dim = 0.6f, .closesOnBack = false, .closesOnTap = true}), host(host), then(std::move(then))
    {
        setName("fightEnd");
        const YamenDuelFlow& flow = host.flow();
        const FightInfo& info = flow.fightInfo();
        const bool isWon = info.player.health > 0;
        // The result is dereferenced directly, so the fight's effect info must be present before
        // this popup is created.
        const FightResult& result = info.fighgEffectInfo->result;
        gMusic().playEffect(isWon ? "fight_success" : "fight_fail");
        const EndArt art = endArtOf(flow);
        newImage(panel, art.outcome);
        newImage(panel, art.banner, 0, -230);
        if (isWon)
            particleDesigner::newEmitter(panel, wonParticles)->setY(-230);
        std::vector<Handle<DisplayObject>> lines;
        // Lines appear in the order of these calls. They are only collected here; the column
        // places them afterwards, so a branch may add any number.
        const auto line = [&](std::string name, std::vector<TextRun> runs) {
            lines.push_back(ui::newMultiText(
                {.parent = panel, .name = std::move(name), .texts = std::move(runs), .size = 26, .fitWidth = 520}));
        };
        // Gains get a plus sign added, so 30 reads "+30". The score of a lost duel is printed
        // without one, and any sign comes from the number itself.
        if (isWon) {
            line("score", {{std::string(host.flow().variant().texts.scoreName)},
                           {fmt::format("+{}", numlib::grouped(result.score)), gColor::green}});
            line("bookExp", {{"Опыт знаний "}, {fmt::format("+{}", numlib::grouped(result.bookExp)), gColor::green}});
            line("stars",
                 {{"★ ", gColor::deepYellow}, {fmt::format("+{}", numlib::grouped(result.stars)), gColor::green}});
            // The kind of fight is taken from the hall's counters, not from the fight result.
            if (static_cast<int>(flow.counters().fightType) == chaseType)
                line("chase", {{"Бонус преследования: противник теряет вдвое больше баллов", gColor::red}});
        } else {
            line("score",
                 {{std::string(host.flow().variant().texts.scoreName)}, {numlib::grouped(result.score), gColor::red}});
            line("advice", {{"Будьте старательнее!"}});
        }
        layout::column(lines, {.gap = 16, .y = -60, .anchor = anchor::top});
        // `streak` is filled only for a won duel with a hint to show, so a defeat never sets
        // `announced`.
        if (!art.streak.empty())
            addStreak(art, info.enemyInfo.deadServantNum);
        after(lockTime, [this] { isLocked = false; });
    }

    void dismiss() override
    {
        // An attempt during the lock is dropped, not remembered; the player has to try again.
        if (isLocked)
            return;
        // Everything the closing callback needs is copied out first, so that it reads no member of
        // a popup that may be gone when it runs.
        DuelHost& owner = host;
        const int streak = announced;
        Callback<> next = std::move(then);
        closeAtOnce([&owner, streak, next] {
            // After a reached draw the award view comes first and receives `next` as its own
            // closing callback, so the flow continues only once. Without a draw `next` is called
            // directly.
            if (streak > 0)
                createComboAwardView(owner, streak, next);
            else
                tryCall(next);
        });
    }

private:
    void addStreak(const EndArt& art, int beaten)
    {
        // With a target of 10 and 7 beaten, the second row shows 3 as missing and `announced`
        // stays 0. With 10 beaten the reward caption replaces that row and `announced` becomes 10.
        const int target = host.flow().getCurNeedWinNum(beaten);
        const auto streak = newGroup(panel, 0, 190);
        streak->setName("streak");
        newImage(streak, art.streak, -60, 0);
        gUI::createNumImg({.parent = streak, .text = numlib::grouped(beaten), .imgType = streakDigits, .x = 110});
        if (art.isDrawReached) {
            newImage(streak, art.streakLine, 0, 70)->setName("reward");
            announced = beaten;
        } else {
            newImage(streak, art.streakLine, -60, 70);
            gUI::createNumImg({.parent = streak,
                               .name = "missing",
                               .text = numlib::grouped(target - beaten),
                               .imgType = streakDigits,
                               .x = 110,
                               .y = 70});
        }
    }

    DuelHost& host;
    Callback<> then;
    bool isLocked = true;
    int announced = 0;
};

} // namespace

// Call it once the fight's answer is in the flow. A defeat prepares two pictures; a victory adds
// its particles, and a shown streak two captions more.
void readyFightEnd(const YamenDuelFlow& flow)
{
    const EndArt art = endArtOf(flow);
    std::vector<std::string> paths{art.outcome, art.banner};
    for (const std::string& path : {art.particles, art.streak, art.streakLine})
        if (!path.empty())
            paths.push_back(path);
    renderer().prepareAhead(paths);
}

void createFightEndView(DuelHost& host, Callback<> onClosed)
{
    host.layer()->add<FightEnd>(host, std::move(onClosed));
}

} // namespace duelFlow
