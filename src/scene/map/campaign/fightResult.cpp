#include "scene/map/campaign/fightResult.hpp"

#include "engine/effects/emitter.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/warmHint.hpp"
#include "gamelib/widgets/widgets.hpp"
#include "model/player.hpp"
#include "scene/home/bag/api.hpp"
#include "scene/map/campaign/campaignArt.hpp"

namespace campaign {
namespace {

constexpr int fightResultLevel = 7;
constexpr int gameResultLevel = 12;
constexpr float panelWidth = 710;
constexpr float textWidth = 650;
constexpr float headRoom = 84;
constexpr float footRoom = 48;

/// A panel under a title picture, as high as what is put on it.
class ResultPopup : public Popup {
public:
    ResultPopup(int level, float dim, Callback<> onComplete)
        : Popup({.level = level, .dim = dim, .closesOnTap = true}), body(newGroup(panel))
    {
        setName("result");
        onClosed = std::move(onComplete);
    }

    void addLine(std::vector<TextRun> runs, float size = 26)
    {
        ui::newText({.parent = body, .texts = std::move(runs), .size = size, .lineGap = 5, .width = textWidth});
    }

    void addAwards(const Awards& awards, bool opensDetail)
    {
        if (!awards.empty())
            gUI::createAwardGrid(
                {.parent = body, .awards = awards, .maxRows = 3, .opensDetail = opensDetail, .size = 104, .gap = 24});
    }

    /// After the last line. `particles` is the emitter that plays about the title, if any.
    void frame(std::string_view title, bool isWin, std::string_view particles = {})
    {
        const Rect content = layout::column(body->childHandles(), {.gap = 22});
        const float top = content.top - headRoom;
        const auto plate = gUI::createPlate({.parent = panel,
                                             .kind = gUI::PlateKind::panel,
                                             .width = panelWidth,
                                             .height = content.height() + headRoom + footRoom,
                                             .y = top,
                                             .anchor = anchor::top});
        plate->setGray(!isWin);
        plate->toBack();
        if (isWin) {
            const auto rays = newImage(panel, artPath("rays"), 0, top - 10);
            animations::circle(rays, 16'000);
            rays->toBack();
        }
        newImage(panel, artPath(fmt::format("title/{}", title)), 0, top - 14)->setName(std::string(title));
        if (!particles.empty())
            particleDesigner::newEmitter(panel, fmt::format("assets/particle/{}.json", particles), 0, top - 14);
    }

private:
    Handle<Group> body;
};

std::vector<TextRun> prestigeLine()
{
    const MapRow* cleared = player::getPreMapConfig();
    const auto gain = fmt::format("+{}", shownChapter().prestige - (cleared ? cleared->prestige : 0));
    return {{"Известность"}, {gain, gColor::green}, {",Ежедневное получение известности"}, {gain, gColor::green}};
}

} // namespace

void createFightResult(Handle<Group> parent, FightKind kind, const Outcome& outcome, Callback<> onComplete)
{
    const bool isAutomatic = kind == FightKind::automatic;
    const bool isWin = isAutomatic || outcome.isWin();
    const auto popup = parent->add<ResultPopup>(fightResultLevel, 0.5f, std::move(onComplete));
    gMusic().playEffect(isWin ? "fight_success" : "fight_fail");

    if (isWin) {
        const bool isAllGo = !isAutomatic && outcome.jump == Jump::chapter;
        if (isAutomatic)
            popup->addLine({{"Автоматическая битва завершилась"}});
        popup->addAwards(outcome.awards, !isAutomatic);
        if (isAllGo)
            popup->addLine(prestigeLine(), 22);
        popup->frame(isAllGo ? "cleared" : "victory", true, isAllGo ? "4" : "3");
    } else if (kind == FightKind::boss) {
        popup->addLine({{"против "},
                        {shownChapter().bossName, gColor::yellow},
                        {" нанесено "},
                        {std::to_string(outcome.damage), gColor::warning},
                        {" урона"}});
        popup->frame("bossStands", false);
    } else {
        popup->addLine({{"Битва проиграна"}}, 30);
        popup->addLine({{"Будьте старательнее!", gColor::muted}});
        popup->frame("defeat", false);
        showArmyAdvice();
    }
}

void createGameResult(Handle<Group> parent, const std::string& plain, const Awards& gameAward, Callback<> onComplete)
{
    const bool judgeWin = std::ranges::none_of(gameAward, [](const AwardEntry& award) { return award.amount < 0; });
    const auto popup = parent->add<ResultPopup>(gameResultLevel, 0.2f, std::move(onComplete));
    popup->addLine({{plain}}, 22);
    popup->addAwards(gameAward, false);
    popup->frame(judgeWin ? "verdict" : "mistake", judgeWin);
}

void showArmyAdvice()
{
    gUI::createWarmHint(
        {.tText = {"1.Улучшая советников и повышая их мощь, можно сократить число задействованных солдат",
                   "2.Улучшая советников и повышая их харизму, можно увеличить число вербуемых солдат",
                   "3.За управление собственностью можно получить солдат!"},
         .txtBtn2 = "Предметы",
         .txtBtn2Url = "home.propsView",
         .btn2Params = bag::Params{.res = bag::Shortage::soldiers}});
}

} // namespace campaign
