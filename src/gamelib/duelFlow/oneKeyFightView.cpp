// The one-key arrest: the server fights the rest of the series at once, and one summary shows what it brought.
#include "gamelib/duelFlow/duelScreens.hpp"
#include "gamelib/duelFlow/noticeWording.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "model/names.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

namespace duelFlow {
namespace {

// Time in which taps on the summary are ignored after it appears.
constexpr Millis lockTime = 500;
constexpr int chaseType = 5;

// Shows the outcome the server has already worked out, so the flow's one-key result must be filled
// in before this is created. A win and a defeat share the layout but list different lines. Leaving
// the summary also removes the pre-fight screen beneath it and builds the main view anew.
class OneKeyResult : public Popup {
public:
    OneKeyResult(DuelHost& host, Handle<Group> gParent)
        : Popup({.dim = 0.6f, .closesOnBack = false, .closesOnTap = true}), host(host), gParent(gParent)
    {
        setName("oneKeyResult");
        const YamenDuelFlow& flow = host.flow();
        const OneKeyFightInfo& info = flow.oneKeyFightInfo();
        // One beaten servant is enough for a win; zero is shown as a defeat.
        const bool isWon = info.num > 0;
        gMusic().playEffect(isWon ? "fight_success" : "fight_fail");
        newImage(panel, duelArt(isWon ? "victory.png" : "defeat.png"));
        newImage(panel, duelArt(isWon ? "victoryBanner.png" : "defeatBanner.png"), 0, -230);
        // Filled in the order in which the lines are to be read, as the column below places them
        // from top to bottom. A line left out leaves no gap.
        std::vector<Handle<DisplayObject>> lines;
        // Creates the text without a position and enters it in lines; the column gives it its
        // place afterwards.
        const auto line = [&](std::string name, std::vector<TextRun> runs) {
            lines.push_back(ui::newMultiText(
                {.parent = panel, .name = std::move(name), .texts = std::move(runs), .size = 25, .fitWidth = 540}));
        };
        const auto gain = [](Amount amount) {
            return TextRun{fmt::format("+{}", numlib::grouped(amount)), gColor::green};
        };
        if (!isWon) {
            line("score", {{std::string(flow.variant().texts.scoreName)}, {numlib::grouped(info.score), gColor::red}});
            line("advice", {{"Будьте старательнее!"}});
        } else {
            // Number and noun are separate runs, so the number alone is red. The noun is chosen to
            // agree with it: 1 takes "советника", 3 takes "советников".
            line("beaten", {{russian::aroundName("Ваш советник ", getServantName(info.servantID), " победил ")},
                            {numlib::grouped(info.num), gColor::red},
                            {' ' + std::string(russian::agreeing(info.num, servantsBeaten))}});
            line("score", {{std::string(flow.variant().texts.scoreName)}, gain(info.score)});
            // A gain of nothing is left out.
            if (info.skillExp != 0)
                line("skillExp", {{"Опыт навыка "}, gain(info.skillExp)});
            if (info.waterNum != 0)
                line("stars", {{"★ ", gColor::deepYellow}, gain(info.waterNum)});
            if (info.bookExp != 0)
                line("bookExp", {{"Опыт знаний "}, gain(info.bookExp)});
            if (static_cast<int>(flow.counters().fightType) == chaseType)
                line("chase", {{"Бонус преследования: противник теряет вдвое больше баллов", gColor::red}});
        }
        layout::column(lines, {.gap = 14, .y = -90, .anchor = anchor::top});
        // Tests the first entry for the whole row: an empty reward, or one that opens with an
        // amount of 0, shows no icons. The test for emptiness has to come first, because front
        // needs an entry.
        if (isWon && !info.reward.empty() && info.reward.front().amount > 0) {
            std::vector<Handle<DisplayObject>> icons;
            for (const AwardEntry& award : info.reward)
                icons.push_back(gUI::createIconWithNum({.parent = panel, .award = award}));
            layout::row(icons, {.gap = 20, .y = 250});
        }
        // Counted from the end of the building, so the tap that confirmed the arrest can't close
        // the summary before it is seen.
        after(lockTime, [this] { isLocked = false; });
    }

    // Does nothing while locked. After that it closes this popup, then removes the pre-fight
    // screen, then builds the main view, so that the new view isn't created under the old screens.
    void dismiss() override
    {
        if (isLocked)
            return;
        // Host and screen are taken into locals because the callback runs as the popup closes and
        // so must not rely on its members.
        DuelHost& owner = host;
        const auto screen = gParent;
        closeAtOnce([&owner, screen] {
            screen.remove();
            owner.createMainView();
        });
    }

private:
    DuelHost& host;
    // The screen the arrest was started from; dismiss removes it.
    Handle<Group> gParent;
    bool isLocked = true;
};

} // namespace

// Asks for confirmation, sends the request and shows the summary on its answer. The screen passed
// in is the one the question belongs to, and the summary later removes it.
void createOneKeyFightView(DuelHost& host, Handle<Group> gParent)
{
    const FightInfo& info = host.flow().fightInfo();
    std::vector<gUI::Paragraph> texts{
        {"1. Мгновенный арест автоматически вызовет первого советника противоположной стороны", gColor::green},
        {"2. Автоматическое получение награды за серию побед", gColor::green}};
    // The red warning is for a series that hasn't brought a win yet and has no bonus bought. With
    // a bonus level of 1, or with one opposing servant already beaten, the two green paragraphs
    // stand alone.
    if (info.player.buyLevel == 0 && info.enemyInfo.deadServantNum == 0)
        texts.push_back({"Временный бонус не куплен. Всё равно начать?", gColor::red});
    const auto dialog = gUI::showTextOption({.name = "oneKey",
                                             .text = "Использовать мгновенный арест?",
                                             .texts = texts,
                                             .okListener = gParent->whileShown([&host, gParent] {
                                                 // Both this listener and the answer to the request
                                                 // are bound to the pre-fight screen and not to the
                                                 // dialog, as the summary needs that screen and the
                                                 // dialog is finished with once confirmed.
                                                 host.flow().reqOneKeyFight(gParent->whileShown([&host, gParent] {
                                                     host.layer()->add<OneKeyResult>(host, gParent);
                                                 }));
                                             })});
    // Ties the question to the screen, so it doesn't stay behind when the screen goes.
    dialog->closesWith(gParent);
    // In a contest the question stands at its own level over the pre-fight screen's, and Back takes it away.
    if (const DuelPopupLevel level = popupLevel(host, host.flow().variant().levels.oneKey); level.closesOnBack)
        gUI::sceneJump(dialog, level.level, [dialog] {
            // The Back action plays the button's sound itself, then dismisses the dialog without
            // sending the request.
            gMusic().playEffect("button");
            dialog->dismiss();
        });
}

} // namespace duelFlow
