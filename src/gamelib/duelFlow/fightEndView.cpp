// What closes a duel: its gains or its loss, and the streak's progress towards the card draw.
#include "gamelib/duelFlow/duelScreens.hpp"

#include "engine/display/image.hpp"
#include "engine/effects/emitter.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace duelFlow {
namespace {

constexpr Millis lockTime = 500;
constexpr int streakDigits = 19;
constexpr int chaseType = 5;

class FightEnd : public Popup {
public:
    FightEnd(DuelHost& host, Callback<> then)
        : Popup({.dim = 0.6f, .closesOnBack = false, .closesOnTap = true}), host(host), then(std::move(then))
    {
        setName("fightEnd");
        const YamenDuelFlow& flow = host.flow();
        const FightInfo& info = flow.fightInfo();
        const bool isWon = info.player.health > 0;
        const FightResult& result = info.fighgEffectInfo->result;
        gMusic().playEffect(isWon ? "fight_success" : "fight_fail");
        newImage(panel, duelArt(isWon ? "victory.png" : "defeat.png"));
        newImage(panel, duelArt(isWon ? "victoryBanner.png" : "defeatBanner.png"), 0, -230);
        if (isWon)
            particleDesigner::newEmitter(panel, "assets/particle/4.json")->setY(-230);
        std::vector<Handle<DisplayObject>> lines;
        const auto line = [&](std::string name, std::vector<TextRun> runs) {
            lines.push_back(ui::newMultiText(
                {.parent = panel, .name = std::move(name), .texts = std::move(runs), .size = 26, .fitWidth = 520}));
        };
        if (isWon) {
            line("score", {{std::string(host.flow().variant().texts.scoreName)},
                           {fmt::format("+{}", numlib::grouped(result.score)), gColor::green}});
            line("bookExp", {{"Опыт знаний "}, {fmt::format("+{}", numlib::grouped(result.bookExp)), gColor::green}});
            line("stars",
                 {{"★ ", gColor::deepYellow}, {fmt::format("+{}", numlib::grouped(result.stars)), gColor::green}});
            if (static_cast<int>(flow.counters().fightType) == chaseType)
                line("chase", {{"Бонус преследования: противник теряет вдвое больше баллов", gColor::red}});
        } else {
            line("score",
                 {{std::string(host.flow().variant().texts.scoreName)}, {numlib::grouped(result.score), gColor::red}});
            line("advice", {{"Будьте старательнее!"}});
        }
        layout::column(lines, {.gap = 16, .y = -60, .anchor = anchor::top});
        if (isWon)
            addStreak(info.enemyInfo.deadServantNum);
        after(lockTime, [this] { isLocked = false; });
    }

    void dismiss() override
    {
        if (isLocked)
            return;
        DuelHost& owner = host;
        const int streak = announced;
        Callback<> next = std::move(then);
        closeAtOnce([&owner, streak, next] {
            if (streak > 0)
                createComboAwardView(owner, streak, next);
            else
                tryCall(next);
        });
    }

private:
    void addStreak(int beaten)
    {
        const YamenDuelFlow& flow = host.flow();
        if (!flow.isShowHint(beaten))
            return;
        const int target = flow.getCurNeedWinNum(beaten);
        const auto streak = newGroup(panel, 0, 190);
        streak->setName("streak");
        newImage(streak, duelArt("streakCaption.png"), -60, 0);
        gUI::createNumImg({.parent = streak, .text = numlib::grouped(beaten), .imgType = streakDigits, .x = 110});
        if (target - beaten == 0) {
            newImage(streak, duelArt("rewardCaption.png"), 0, 70)->setName("reward");
            announced = beaten;
        } else {
            newImage(streak, duelArt("missingCaption.png"), -60, 70);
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

void createFightEndView(DuelHost& host, Callback<> onClosed)
{
    host.layer()->add<FightEnd>(host, std::move(onClosed));
}

} // namespace duelFlow
