/*
 * Runs the campaign screen and the way from its map into a fight. `refreshMainView` does not
 * update pieces: it throws the frame away and builds it anew from the model. A tap on the current
 * marker goes through `openStronghold`, which lets a due story play, and then `openFight`, which
 * adds the boss's page or the stronghold's. Both pages come back through a callback that rebuilds
 * the map. The guide's steps are reported along this path, so their order follows the player's
 * moves.
 */
#include "scene/map/campaign/fightView.hpp"

#include "data/serverData.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/userModel.hpp"
#include "rules/campaignRules.hpp"
#include "scene/map/campaign/autoBattle.hpp"
#include "scene/map/campaign/bossPage.hpp"
#include "scene/map/campaign/campaignArt.hpp"
#include "scene/map/campaign/campaignStory.hpp"
#include "scene/map/campaign/chapterCards.hpp"
#include "scene/map/campaign/chapterMap.hpp"
#include "scene/map/campaign/standingBar.hpp"
#include "scene/map/campaign/strongholdPage.hpp"
#include "ui/gMusic.hpp"
#include "ui/text.hpp"

namespace campaign {
namespace {

constexpr int ruleStyle = 2;
constexpr Rect textPanel{10, 1152, 740, 1324};

gUI::Rules rules()
{
    return {{"Обычный бой: ",
             "Чем выше мощь, тем меньше задействованных солдат (при победе есть шанс получить ягоды характеристик)"},
            {"Бой с главарём: ", "Уровень советника и мощь влияют на боеспособность советника, каждое утро число "
                                 "вылазок советников сбрасывается (при победе есть шанс получить набор свитков)"}};
}

void addChapterText(Handle<Group> parent, const MapRow& chapter)
{
    const auto panel = gUI::createPlate({.parent = parent,
                                         .name = "chapter",
                                         .kind = gUI::PlateKind::panel,
                                         .width = textPanel.width(),
                                         .height = textPanel.height(),
                                         .x = textPanel.center().x,
                                         .y = textPanel.center().y});
    gUI::createHeading({.parent = panel, .text = fmt::format("{}. {}", chapter.mapID, chapter.title), .y = -48});
    // The text hangs from its top edge, so it starts just below the heading whatever its length,
    // and the limit of 84 ends it at y 66.
    ui::newText({.parent = panel,
                 .text = chapter.bossSynopsis,
                 .align = Align::left,
                 .lineGap = 4,
                 .fitHeight = 84,
                 .width = 640,
                 .y = -18,
                 .anchor = anchor::top});
}

} // namespace

void FightView::create()
{
    gMusic().rePlayBGM("card");
    // Comes before the guide calls below, so that the map and its current marker exist by the time
    // the guide may point at them.
    refreshMainView();
    // The boss's sorties come with the entry, which a new day gives anew; the boss's page reads them when the
    // player next picks a servant, and nothing else on the screen changes with the day.
    gFunc::everyDay(this, [this] { model().reqEnter(whileShown([] {})); });
    gGuide().checkRun({guideStep::openCampaign});
    // Read after `checkRun`, so that a step ended just above counts. The intro is shown here only
    // to a player at this step, and the guide's trigger waits until the card has closed.
    if (gGuide().guideID() == guideStep::pickStronghold)
        createChapterIntro(this, [] { gGuide().checkTrigger({guideStep::pickStronghold}); });
}

void FightView::leave()
{
    // Reported while the view is still whole, before the base class leaves it.
    gGuide().checkRun({guideStep::leaveCampaign});
    View::leave();
}

void FightView::refreshMainView(std::optional<int> justTaken)
{
    // Fetched before the old frame is removed: this call throws when the player's stage has no
    // chapter, and the screen then keeps what it had.
    const MapRow chapter = shownChapter();
    mainView.remove();
    const auto frame = gUI::createScreenFrame({.parent = this,
                                               .text = chapter.name,
                                               .path = chapterPicture(chapter.imageID),
                                               .rules = rules(),
                                               .ruleStyle = ruleStyle});
    mainView = frame;
    // A new frame is added last and would cover whatever else this view holds, such as a page
    // whose callback asked for the refresh.
    mainView->toBack();

    // The model has already moved past a stronghold that was just taken. If 3 was taken it says 4,
    // and a map drawn from it would show 3 sealed at once. Passing 3 draws it once more as the
    // current marker, ready to be stamped.
    const auto map = frame->content->add<ChapterMap>(chapter, justTaken.value_or(userModel().map.strongholdID),
                                                     [this] { openStronghold(); });
    addStandingBar(frame->content);
    addChapterText(frame->content, chapter);
    if (model().isAutoFightOpen())
        frame->content->add<AutoBattle>(model(), this, [this] { refreshMainView(); });
    // The second refresh has no number, so it draws from the model and does not seal again. It
    // also removes the very map whose callback is running.
    if (justTaken)
        map->sealCurrent([this] { refreshMainView(); });
}

void FightView::openStronghold()
{
    gGuide().checkRun({guideStep::pickStronghold});
    // The fight is opened from the story's callback, not after this line, because a story takes
    // time to play.
    playDueStory(this, model(), [this] { openFight(); });
}

void FightView::openFight()
{
    // Looked up at the moment of opening, since earlier fights may have moved the player on since
    // the map was drawn.
    const MapStrongholdRow stronghold = strongholdAt(serverData().tables(), userModel().map);
    if (stronghold.isBoss) {
        add<BossPage>(model(), [this](bool isBeaten) {
            // The map was removed when the page opened, so it has to be rebuilt before the hints
            // for the newly reached gates are checked.
            refreshMainView();
            if (isBeaten)
                gHint().checkTrigger2({Gate::prison, Gate::expedition});
        });
        // Only the boss's page takes the map away; the stronghold's page leaves it in place until
        // the refresh.
        mainView.remove();
    } else {
        add<StrongholdPage>(model(), stronghold, [this](std::optional<int> taken) {
            refreshMainView(taken);
            // However the page has closed: the last wave of a stronghold does so by itself.
            gGuide().checkRun({guideStep::closeFightResult});
            gGuide().checkTrigger({guideStep::leaveCampaign});
        });
        gGuide().checkTrigger({guideStep::fight, guideStep::closeFightResult});
    }
}

} // namespace campaign
