/*
 * Hosts one servant's screen: a card, a tab bar and a page whose content show() swaps. The outer
 * shell is built once, while all that hangs under body is thrown away and rebuilt by
 * refreshServantDetail(), which a promotion calls. Tabs and popups keep a reference to the frame
 * and reach back through it, for instance to renew the card and the red dots after a raise.
 */
#include "scene/home/servants/detailFrame.hpp"

#include "gamelib/awards/resourcePlate.hpp"
#include "gamelib/dialogs/rulesPopup.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/outfits/skinCarousel.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/userModel.hpp"
#include "rules/haloRules.hpp"
#include "scene/home/servants/bookTab.hpp"
#include "scene/home/servants/haloTab.hpp"
#include "scene/home/servants/servantCard.hpp"
#include "scene/home/servants/skillTab.hpp"
#include "ui/gMusic.hpp"

namespace servants {
namespace {

constexpr Point moneyPlace{620, 134};
constexpr float tabsY = 738;
constexpr Rect tabPanel{8, 764, 742, 1326};
constexpr float headerY = 796;
constexpr Millis outfitTabHold = 1000;

} // namespace

DetailFrame::DetailFrame(ServantViewModel& model, int servantID, const gUI::Rules& rules, Callback<> onClose)
    : model(model), servantID(servantID)
{
    setName("servant");
    const auto frame = gUI::createScreenFrame(
        {.parent = this, .text = "Советник", .rules = rules, .ruleStyle = 1, .onClose = onClose});
    // Popups are added to the frame and the money plate to the shell's content, both outside body,
    // so emptying body leaves them in place.
    body = newGroup(frame->content);
    gUI::createResourcePlate({.parent = frame->content, .x = moneyPlace.x, .y = moneyPlace.y});
    gUI::sceneJump(this, backLevel::popup, [=] {
        gMusic().playEffect("button");
        onClose();
    });
    refreshServantDetail();
}

// show() uses the card, the tabs, the header and the page, so all four must exist before the last
// line. Their handles are replaced here; one copied before a refresh no longer leads to what is on
// screen.
void DetailFrame::refreshServantDetail()
{
    body->removeChildren();
    card = body->add<ServantCard>(*this);
    addTabs();
    gUI::createPlate({.parent = body,
                      .kind = gUI::PlateKind::panel,
                      .width = tabPanel.width(),
                      .height = tabPanel.height(),
                      .x = tabPanel.center().x,
                      .y = tabPanel.center().y});
    header = newGroup(body, stageCenter.x, headerY);
    page = newGroup(body);
    show(Page::books);
}

void DetailFrame::addTabs()
{
    // pages runs parallel to entries, because a tab's index is not its Page: without halos the
    // outfits tab has index 2, while Page::outfits is 3. Add to both together.
    std::vector<Page> pages{Page::books, Page::skills};
    std::vector<gUI::TabEntry> entries{{"books", "Способности"}, {"skills", "Навыки"}};
    if (getIsHadHonorAdd(tables(), servant())) {
        pages.push_back(Page::halos);
        entries.push_back({"halos", "Аура"});
    }
    if (userModel().isOpenServantSkin && !outfits::outfitsOf(SkinType::servant, servantID).empty()) {
        pages.push_back(Page::outfits);
        entries.push_back({"outfit", "Облик"});
    }
    tabs = gUI::createTabBar(
        {.parent = body, .tabs = std::move(entries), .x = stageCenter.x, .y = tabsY, .onSelect = [=, this](int index) {
             show(pages[index]);
         }});
}

void DetailFrame::refreshServantTopDetail()
{
    card->refresh();
    // The enum value can serve as an index here because books and skills are always the first two
    // tabs.
    tabs->setRedDot(static_cast<int>(Page::books), isCanUpBookByExp(servant()));
    tabs->setRedDot(static_cast<int>(Page::skills), isCanUpSkill(servant()));
}

void DetailFrame::setHeader(std::string title, std::string value)
{
    header->removeChildren();
    gUI::createValueLine({.parent = header,
                          .name = "header",
                          .text = std::move(title),
                          .value = std::move(value),
                          .size = 24,
                          .valueColor = gColor::yellow,
                          .anchor = anchor::center});
}

void DetailFrame::show(Page chosen)
{
    page->removeChildren();
    header->removeChildren();
    card->slideAside(chosen == Page::outfits);
    // Puts back the skin he really wears, which a preview on the outfits tab may have replaced.
    card->topServantChange(servant().skinID, false);
    refreshServantTopDetail();
    switch (chosen) {
    case Page::books: page->add<BookTab>(*this); break;
    case Page::skills: page->add<SkillTab>(*this); break;
    case Page::halos: page->add<HaloTab>(*this); break;
    case Page::outfits: addOutfits(); break;
    }
}

void DetailFrame::addOutfits()
{
    const auto preview = [this](int skinID, bool isShengJi) {
        card->topServantChange(skinID, true, isShengJi);
        refreshServantTopDetail();
    };
    page->add<outfits::SkinCarousel>(
            outfits::CarouselOptions{.goalID = servantID, .effects = card->effects, .onShow = preview})
        ->setPosition(stageCenter.x, tabPanel.top + 18);
    // The shield is taken as the tab opens and held for the full second, whatever the carousel
    // does meanwhile.
    after(outfitTabHold, [shield = ui::touchShield("outfit tab")] { shield.release(); });
}

} // namespace servants
