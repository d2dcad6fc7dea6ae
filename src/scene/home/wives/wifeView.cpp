/*
 * Runs the wives' hall: a frame, a tab bar and one content group that holds the tab on show.
 * Choosing a tab empties the group and builds that tab from nothing, so a tab keeps no state of
 * its own between visits. Wife pages are added to the view itself and lie outside the content
 * group. On entry the hall either opens the wife named by a quest, shows a guide, or plays its
 * theme.
 */
#include "scene/home/wives/wifeView.hpp"

#include "gamelib/guide/gGuide.hpp"
#include "gamelib/guide/pictureGuide.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/userModel.hpp"
#include "scene/home/wives/titles.hpp"
#include "scene/home/wives/titlesTab.hpp"
#include "scene/home/wives/wifeCards.hpp"
#include "scene/home/wives/wifePage.hpp"
#include "scene/home/wives/wivesTab.hpp"
#include "ui/gMusic.hpp"

namespace wives {
namespace {

// These are indices into the tab bar, so they must follow the order of the entries in create. The
// titles come last because their tab is optional, which leaves met and unmet at 0 and 1 without
// it.
enum Tab { met, unmet, titled };

constexpr float tabsY = 150;
constexpr Millis pageDelay = 200;

} // namespace

void WifeView::create()
{
    gGuide().checkRun({guideStep::openWives});
    gGuide().checkTrigger({guideStep::meetWife});

    const auto frame = createHallFrame(this, "Красавицы", backdrop);
    content = newGroup(frame->content);
    std::vector<gUI::TabEntry> entries{{"met", "Мои красавицы"}, {"unmet", "Незнакомки"}};
    if (userModel().isOpenWifeIdentity)
        entries.push_back({"titles", "Титулы"});
    tabs = gUI::createTabBar(
        {.parent = frame->content, .tabs = entries, .x = stageCenter.x, .y = tabsY, .onSelect = [this](int index) {
             showTab(index);
         }});
    // Needs the content group, and positionRed needs the tab bar, so both come after those are
    // built.
    showTab(met);
    positionRed();

    // A quest's wife is opened only if the player has her and she is not in the laundry, the same
    // limit that the cards in the list keep. The shield holds off touches during the delay and is
    // released just before her page opens.
    const int wifeID = model().questEntry().wifeID;
    if (userModel().wives.contains(wifeID) && !isInLaundry(wifeID))
        after(pageDelay, [this, wifeID, shield = ui::touchShield("a wife's page is about to open")] {
            shield.release();
            openWife(wifeID);
        });
    else if (gGuide().guideID() == guideStep::meetWife)
        gUI::createGuide(guidePages::wives, {}, this);
    else
        themeChannel = gMusic().playEffect("wife");
}

void WifeView::leave()
{
    gGuide().checkRun({guideStep::leaveWives});
    View::leave();
}

void WifeView::hide()
{
    gMusic().stopChannel(std::exchange(themeChannel, 0));
}

// The old tab is removed before the new one is added, so only one is ever in the group.
void WifeView::showTab(int index)
{
    content->removeChildren();
    if (index == met)
        wivesTab = content->add<WivesTab>(model(), this, [this](int wifeID) { openWife(wifeID); });
    else if (index == unmet)
        createFriend();
    else
        content->add<TitlesTab>(model(), this, [this] { positionRed(); });
}

void WifeView::createFriend()
{
    // The row builder below keeps its own copy of this list, since rows may be built after this
    // function has returned.
    const std::vector<int> strangers = getUnmetWives();
    gUI::createRowView(
        {.parent = content,
         .text = "Все красавицы уже знакомы",
         .area = {listArea.left, listArea.top, listArea.right, stageSize.height},
         .rowNum = static_cast<int>(strangers.size()),
         .rowHeight = cardPitch,
         .delayRow = 4,
         .createItemFunc = [strangers](Handle<Group> row, int index) { createStrangerCard(row, strangers[index]); }});
}

void WifeView::openWife(int wifeID)
{
    // The theme gives way to the wife's voice, and the zeroed channel keeps hide from stopping
    // that number again.
    gMusic().stopChannel(std::exchange(themeChannel, 0));
    add<WifePage>(model(), wifeID)->onClosed = [this, wifeID] {
        if (wivesTab)
            wivesTab->refreshMakeWife(wifeID);
    };
}

// Uses the same condition as create, since without the titles tab the bar has no entry at that
// index.
void WifeView::positionRed()
{
    if (userModel().isOpenWifeIdentity)
        tabs->setRedDot(titled, canAnyoneRise());
}

} // namespace wives
