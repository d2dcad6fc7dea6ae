/*
 * Draws the alliance boss popup: one tab lists the ordinary bosses, and a second, present only
 * when the alliance level and a flag on the user allow it, shows the elite one. Both refresh
 * methods clear the shared page, send reqRaid and draw from the view's data in the reply; the
 * window keeps no boss list of its own. Waking a boss, closing a fight and the passing of a time
 * limit all lead back to one of these refreshes. The code expects the elite entry at the end of
 * bossList and the bosses the alliance has opened at its start.
 */
#include "scene/map/alliance/bossWindow.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/effects.hpp"
#include "gamelib/figures/skeletonRole.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/progressBar.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/allianceRules.hpp"
#include "scene/map/alliance/mainScreen.hpp"
#include "scene/map/alliance/windows.hpp"
#include "ui/animations.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace alliance {
namespace {

using allianceRules::eliteBossLV;

// Space given to one row of the list. The plate is drawn 16 shorter, which leaves a gap between
// neighbouring rows.
constexpr float rowHeight = 210;
constexpr float margin = 20;
constexpr float buttonWidth = 170;
constexpr Millis emptyDelay = 100;
// The value of traBtn() that asks for the elite tab. It is not the tab's index, which is 1.
constexpr int eliteTab = 2;
constexpr std::string_view eliteName = "Упырь-монах";
// drawElite makes a separate text of each entry, so the numbers are part of the strings and must
// be kept in sequence by hand.
constexpr std::string_view eliteRules[] = {
    "1. Открывает глава или заместитель главы союза",
    "2. Открывается, когда побеждены все открытые боссы союза",
    "3. Выходы советников общие с боями против других боссов союза",
    "4. Здоровье босса не ограничено; бой закроется сам в 23:30 того же дня",
    "5. Награды здесь меньше, чем за других боссов союза",
};

// Health below zero counts as zero, so -50 of 1000 gives the same text as 0 of 1000.
std::string percentText(Amount health, Amount maxBlood)
{
    return numlib::percentText(numlib::percentOf(std::max<Amount>(health, 0), maxBlood));
}

// Seconds left until the escape moment, held at 0 once it has passed so that the countdowns do not
// show a negative time.
Seconds untilEscape()
{
    const Seconds now = timelib::getCurTime();
    return std::max<Seconds>(allianceRules::bossEscapeAt(now) - now, 0);
}

// The level alone is not enough: the flag on the user must be set as well, otherwise the window
// has a single tab.
bool hasElite(const AllianceViewModel& data)
{
    return data.allianceInfo.base.lv >= allianceRules::eliteBossLevel && userModel().isOpenEliteBoss;
}

// Does nothing when the view has no main screen at the moment.
void refreshMain(AllianceView& view)
{
    if (const auto main = view.mainScreen())
        main->refresh();
}

} // namespace

BossWindow::BossWindow(AllianceView& view)
    : WindowPopup({.name = "bosses", .text = "Боссы союза", .height = 1100}), view(view)
{
    std::vector<gUI::TabEntry> entries{{"normal", "Боссы"}};
    if (hasElite(view.data()))
        entries.push_back({"elite", "Элитный босс"});
    tabs = gUI::createTabBar(
        {.parent = content, .tabs = entries, .width = area().width(), .y = 34, .onSelect = [this](int index) {
             if (index == 0)
                 refreshBoss();
             else
                 refreshEliteBoss();
         }});
    // The tab callback clears page and draws into it, so page has to exist before a tab is
    // selected at the end of the constructor.
    page = newGroup(content);
    ui::newText({.parent = content,
                 .text = "*Чтобы победить, убейте босса до 23:30 дня пробуждения",
                 .size = 18,
                 .color = gColor::gray,
                 .y = area().bottom - 50});
    ui::newText({.parent = content,
                 .text = "*Поднимите уровень союза, чтобы открыть новых боссов!",
                 .size = 18,
                 .color = gColor::gray,
                 .y = area().bottom - 22});
    // A request for the elite tab counts only if that tab was added. With a single entry, index 1
    // would not exist, so the window falls back to tab 0.
    const bool opensElite = view.data().traBtn() == eliteTab && entries.size() > 1;
    tabs->select(opensElite ? 1 : 0);
}

// The page is emptied at once and filled only in the reply, so the old rows and their buttons
// cannot be tapped while the request is under way.
void BossWindow::refreshBoss()
{
    page->removeChildren();
    view.data().reqRaid(whileShown([this] { drawList(); }));
}

// Same course as refreshBoss, but the reply draws the elite panel.
void BossWindow::refreshEliteBoss()
{
    page->removeChildren();
    view.data().reqRaid(whileShown([this] { drawElite(); }));
}

// Checks once a second whether fewer than threshold seconds remain before the escape moment plus
// its lead. With an escape at 1000 and a lead of 300 the end is 1300: a threshold of 300 fires
// from 1001, just after the escape, and a threshold of 0 fires from 1301. The owner is removed
// when this happens, so it must be a group made for the watch alone.
void BossWindow::watch(Handle<Group> owner, Seconds threshold, Callback<> redraw)
{
    // Worked out once, when the watch starts, so each tick measures against the same moment.
    const Seconds midnight = allianceRules::bossEscapeAt(timelib::getCurTime()) + allianceRules::bossEscapeLead;
    gFunc::everySecond(owner, [owner, threshold, midnight, redraw] {
        if (midnight - timelib::getCurTime() < threshold) {
            // Removing the owner ends its ticking, so redraw is called once and not again every
            // second while the reply is awaited.
            owner->removeSelf();
            redraw();
        }
    });
}

// Shows the first count entries of bossList as rows and brings an awake boss into view.
void BossWindow::drawList()
{
    // Cleared here as well as in refreshBoss, because several requests can be in flight, for
    // example when the watches of several rows fire together. Without this the second reply would
    // draw its list over the first.
    page->removeChildren();
    const AllianceViewModel& data = view.data();
    const auto bosses = serverData().table<AllianceBossRow>();
    // Counts the entries that have a table row and whose opening level the alliance has reached.
    // Only the number is kept, not which entries matched, so addRow relies on these entries
    // standing first in the list.
    int count = 0;
    for (const BossEntry& entry : data.bossList)
        if (const auto* row = bosses.find(entry.bossLV); row && row->openLV <= data.allianceInfo.base.lv)
            ++count;
    // Exactly two more than the alliance level is cut to one more: at level 5, a count of 7
    // becomes 6. Other counts pass unchanged.
    if (count == data.allianceInfo.base.lv + 2)
        count = data.allianceInfo.base.lv + 1;
    // The elite boss has a tab of its own, so the list never has more rows than there are ordinary
    // entries. With 8 entries, one of them elite, at most 7 rows are made.
    count = std::min<int>(count, static_cast<int>(std::ranges::count_if(data.bossList, [](const BossEntry& entry) {
                              return entry.bossLV != eliteBossLV;
                          })));
    const auto list =
        gUI::createRowView({.parent = page,
                            .area = {area().left, 80, area().right, area().bottom - 80},
                            .rowNum = count,
                            .rowHeight = rowHeight,
                            .createItemFunc = [this](Handle<Group> row, int index) { addRow(row, index); }});
    // The position in bossList is also the row's index. An awake elite boss is passed over, since
    // it has no row here to scroll to.
    const auto awake = std::ranges::find(data.bossList, BossState::awake, &BossEntry::state);
    if (awake != data.bossList.end() && awake->bossLV != eliteBossLV)
        list->scrollToRow(static_cast<int>(awake - data.bossList.begin()));
}

// Draws the parts that every state shares, then hands the column positions to addStateParts for
// the rest. The index goes straight into bossList.
void BossWindow::addRow(Handle<Group> row, int index)
{
    const BossEntry entry = view.data().bossList[static_cast<std::size_t>(index)];
    const auto* boss = serverData().table<AllianceBossRow>().find(entry.bossLV);
    // A boss without a table row leaves its row empty. The wake button is therefore made only for
    // bosses that the table knows, and wake relies on that when it looks up the same row.
    if (!boss)
        return;
    row->setName(fmt::format("boss{}", entry.bossLV));
    const float width = area().width();
    // X runs from the middle of the row, so its left edge is at minus half the width.
    const float pictureX = -width / 2 + 90, textX = -width / 2 + 180;
    const auto plate =
        gUI::createPlate({.parent = row,
                          .kind = entry.state == BossState::awake ? gUI::PlateKind::chosen : gUI::PlateKind::card,
                          .width = width,
                          .height = rowHeight - 16});
    if (entry.state == BossState::awake)
        animations::breathingAlpha(plate, {.showAlpha = 1, .hideAlpha = 0.75f});
    const auto picture = newImage(row, fmt::format("assets/image/alliance/boss{}.png", boss->imageID), pictureX, 0);
    picture->shrinkToFit({150, 170});
    ui::newText({.parent = row,
                 .text = boss->bossName,
                 .size = 24,
                 .color = gColor::deepYellow,
                 .x = textX,
                 .y = -70,
                 .anchor = anchor::left});
    ui::newText({.parent = row,
                 .texts = {{"Награда за победу: ", gColor::muted},
                           {fmt::format("Общий вклад +{}", numlib::grouped(boss->contribution)), gColor::green}},
                 .size = 18,
                 .x = textX,
                 .y = -38,
                 .anchor = anchor::left});
    ui::newText({.parent = row,
                 .text = fmt::format("Опыт союза +{}", numlib::grouped(boss->exp)),
                 .size = 18,
                 .color = gColor::green,
                 .x = textX,
                 .y = -14,
                 .anchor = anchor::left});
    // The bar ends a margin short of the button.
    const float buttonX = width / 2 - margin - buttonWidth / 2;
    // Takes the space left between the text column and the button. At a width of 700, textX is
    // -170 and buttonX is 245; the bar is then 310 wide, from -170 to 140, and the button begins
    // at 160.
    const float barWidth = buttonX - buttonWidth / 2 - margin - textX;
    // The bar is placed by its middle, while the texts above it start at textX.
    const float barX = textX + barWidth / 2;
    const auto bar = gUI::pakProgress({.parent = row,
                                       .name = "health",
                                       .color = gUI::BarColor::vermilion,
                                       .width = barWidth,
                                       .height = 24,
                                       .x = barX,
                                       .y = 26});
    // The bar takes a percentage: 250 of 1000 gives 25. A maximum of zero gives an empty bar and
    // avoids the division.
    bar->setValue(boss->maxBlood > 0 ? static_cast<float>(entry.health) * 100 / static_cast<float>(boss->maxBlood) : 0);
    const bool isOver = entry.state == BossState::defeated || entry.state == BossState::escaped;
    // A finished boss gets no percentage, because addStateParts lays the outcome text over the
    // bar.
    bar->setText(isOver ? "" : percentText(entry.health, boss->maxBlood));
    addStateParts(row, entry, picture,
                  {.pictureX = pictureX, .textX = textX, .barX = barX, .barWidth = barWidth, .buttonX = buttonX});
}

// An asleep boss gets only its wake button. An awake one gets the fight button, a countdown and an
// effect around the picture, and a finished one a grey picture, its outcome and the report button.
void BossWindow::addStateParts(Handle<Group> row, const BossEntry& entry, Handle<DisplayObject> picture,
                               const RowColumns& at)
{
    // Runs only within this call, so it may hold row and at by reference. The actions handed to it
    // run on a later tap and must not do the same.
    const auto button = [&](std::string name, std::string text, gUI::Btn type, Callback<> action) {
        gUI::createCommonButton({.parent = row,
                                 .name = std::move(name),
                                 .text = std::move(text),
                                 .btnType = type,
                                 .size = 20,
                                 .width = buttonWidth,
                                 .height = 56,
                                 .x = at.buttonX,
                                 .y = 40,
                                 .onRelease = std::move(action)});
    };
    switch (entry.state) {
    case BossState::asleep:
        // The entry is captured by value, since the parameter refers to a local of addRow that is
        // gone by the time of the tap.
        button("wake", "Разбудить", gUI::Btn::vermilion, [this, entry] { wake(entry.bossLV); });
        break;
    case BossState::awake: {
        button("enter", "В бой", gUI::Btn::gold, [this, entry] { enter(entry.bossLV); });
        const auto countdown = ui::newText({.parent = row,
                                            .name = "closing",
                                            .size = 18,
                                            .color = gColor::gray,
                                            .x = at.textX,
                                            .y = 56,
                                            .anchor = anchor::left});
        const auto show = [countdown] { countdown->setText("До закрытия: " + timelib::format(untilEscape())); };
        // Called once directly so that the label has its text at once and does not wait for a
        // tick.
        show();
        gFunc::everySecond(countdown, show);
        gUI::createEffectSprite({.parent = row, .name = "box_light", .x = at.pictureX, .time = 1000, .loop = forever});
        break;
    }
    case BossState::defeated:
    case BossState::escaped:
        gUI::fillGrey(picture);
        // It lies over the health bar, whose red it must stand out from.
        ui::newStrokeText({.parent = row,
                           .name = "outcome",
                           .text = entry.state == BossState::defeated ? "Босс уже побеждён" : "Босс уже сбежал",
                           .size = 20,
                           .color = gColor::lightWhite,
                           .fitWidth = at.barWidth - 16,
                           .x = at.barX,
                           .y = 26});
        // The report opens through the same enter as a fight, so closing it also redraws the tab.
        button("report", "Военная сводка", gUI::Btn::jade, [this, entry] { enter(entry.bossLV); });
        break;
    }
    // An awake boss waits for the escape moment and a finished one for the later end of the
    // period. An asleep boss has no time to wait for. The watch gets a fresh empty group because
    // it removes its owner, and passing row itself would take the whole row away.
    if (entry.state != BossState::asleep)
        watch(newGroup(row), entry.state == BossState::awake ? allianceRules::bossEscapeLead : 0,
              whileShown([this] { refreshBoss(); }));
}

// Opens a popup with the ways to pay. Nothing is sent until one of them is chosen, and the list
// and the main screen are redrawn only in the reply.
void BossWindow::wake(int bossLV)
{
    AllianceViewModel& data = view.data();
    if (!data.checkCanOpenBoss())
        return;
    const auto* boss = serverData().table<AllianceBossRow>().find(bossLV);
    const auto popup = add<WindowPopup>(WindowOptions{.name = "wake", .text = "Пробуждение босса", .height = 560});
    const auto box = popup->content;
    ui::newText({.parent = box, .text = "Разбудить босса: " + boss->bossName, .size = 24, .y = 30});
    // Builds one way to pay. openType is the value sent with the request, 1 for alliance wealth
    // and 2 for gold, and it also picks the button's name. right points to the member of the
    // position row that permits this payment, so one piece of code serves both checks.
    const auto option = [&](float y, Resource resource, std::string title, std::string need, std::string held,
                            int openType, bool AlliancePositionRow::* right, std::string refusal) {
        const auto plate = gUI::createPlate(
            {.parent = box, .kind = gUI::PlateKind::card, .width = popup->area().width(), .height = 190, .y = y});
        gUI::createIcon(plate, AwardEntry::resource(resource, 0), -220, 0);
        ui::newText({.parent = plate,
                     .text = std::move(title),
                     .size = 22,
                     .color = gColor::deepYellow,
                     .x = -150,
                     .y = -50,
                     .anchor = anchor::left});
        ui::newText({.parent = plate, .text = std::move(need), .size = 20, .x = -150, .y = -8, .anchor = anchor::left});
        ui::newText({.parent = plate,
                     .text = std::move(held),
                     .size = 20,
                     .color = gColor::muted,
                     .x = -150,
                     .y = 28,
                     .anchor = anchor::left});
        // Everything the tap needs is captured by value, because the arguments of option and the
        // locals of wake no longer exist when it runs.
        gUI::createCommonButton({.parent = plate,
                                 .name = openType == 1 ? "byWealth" : "byGold",
                                 .text = "Выбор",
                                 .width = 150,
                                 .height = 56,
                                 .x = 210,
                                 .y = 20,
                                 .onRelease = [this, popup, bossLV, openType, right, refusal] {
                                     // The right is read at the tap and not when the popup is
                                     // drawn, so a position changed in the meantime counts.
                                     if (!(view.data().rights().*right)) {
                                         gUI::toast(refusal);
                                         return;
                                     }
                                     view.data().reqOpenRaid(bossLV, openType, whileShown([this, popup] {
                                                                 popup->close();
                                                                 refreshBoss();
                                                                 refreshMain(view);
                                                             }));
                                 }});
    };
    option(170, Resource::allianceWealth, "Разбудить за богатство союза",
           fmt::format("Нужно богатства: {}", numlib::grouped(boss->wealth)),
           fmt::format("Богатство союза: {}", numlib::grouped(userModel().alliance.wealth)), 1,
           &AlliancePositionRow::isOpenBossWealth, "Будить босса могут только глава союза и заместители");
    // With isGoldClose set, the popup offers alliance wealth alone.
    if (!userModel().isGoldClose)
        option(380, Resource::gold, "Разбудить за золотые слитки",
               fmt::format("Нужно слитков: {}", numlib::grouped(boss->gold)),
               fmt::format("Слитков у вас: {}", numlib::grouped(userModel().gold)), 2,
               &AlliancePositionRow::isOpenBossGold, "Будить босса могут только глава союза,\nзаместители и элита");
    // Has to follow the options, since the height depends on whether the gold one was added.
    popup->fitToContent();
}

// Draws the elite panel from the last entry of bossList and the elite table row. The panel's parts
// depend on the state: a moving figure and a countdown while the boss is awake, a still picture
// and the price otherwise.
void BossWindow::drawElite()
{
    page->removeChildren();
    const AllianceViewModel& data = view.data();
    const AllianceBossRow* boss = data.getEliteBoss();
    // The page stays empty if either is lacking. This check must come before back(), which may not
    // be called on an empty vector.
    if (data.bossList.empty() || !boss)
        return;
    const BossEntry entry = data.bossList.back();
    // The panel's origin lies 520 down the page, and the parts are placed from there: a y of -140
    // stands at 380, a y of 220 at 740.
    const auto panel = newGroup(page, 0, 520);
    panel->setName("elite");
    if (entry.state == BossState::awake)
        gUI::newSkeletonRole({.parent = panel, .skeletonName = "gboos", .x = -120, .y = -140});
    else
        newImage(panel, fmt::format("assets/image/alliance/boss{}.png", boss->imageID), -120, -140)
            ->shrinkToFit({300, 380});
    // Half the window's width. The ribbon uses it to find the left edge and the rules to find the
    // right one.
    const float half = area().width() / 2;
    constexpr float plateWidth = 60;
    const auto plate = gUI::createPlate({.parent = panel,
                                         .kind = gUI::PlateKind::ribbon,
                                         .width = plateWidth,
                                         .height = 320,
                                         .x = -half + margin + plateWidth / 2,
                                         .y = -160});
    // Along the ribbon, read from its foot up as a spine is.
    ui::newText({.parent = plate, .text = std::string(eliteName), .size = 22, .fitWidth = 300})->setRotation(-90);
    // Left edge of the rules. Their width is what remains up to a margin from the right side: with
    // a half of 350 it is 290, which ends at 330.
    constexpr float rulesX = 40;
    layout::Objects rules;
    rules.push_back(ui::newText(
        {.parent = panel, .text = "Правила боя", .size = 18, .color = gColor::gray, .anchor = anchor::left}));
    for (const std::string_view line : eliteRules)
        rules.push_back(ui::newText({.parent = panel,
                                     .text = std::string(line),
                                     .size = 18,
                                     .color = gColor::gray,
                                     .width = half - margin - rulesX,
                                     .anchor = anchor::left}));
    // Stacks the texts after they are made, so a rule that wraps onto more lines pushes the next
    // ones down.
    layout::column(rules, {.gap = 8, .x = rulesX, .y = -330, .anchor = anchor::topLeft});
    if (entry.state == BossState::awake) {
        const auto countdown =
            ui::newText({.parent = panel, .name = "closing", .size = 22, .color = gColor::green, .y = 140});
        const auto show = [countdown] { countdown->setText("До закрытия: " + timelib::format(untilEscape())); };
        show();
        gFunc::everySecond(countdown, show);
    } else {
        ui::newText({.parent = panel,
                     .name = "cost",
                     .texts = {{"Цена пробуждения: "},
                               {fmt::format("{} ед. богатства союза", numlib::grouped(boss->wealth)), gColor::green}},
                     .size = 22,
                     .y = 140});
    }
    // The elite boss can be entered while awake and after it has escaped. When defeated it has no
    // button.
    if (entry.state == BossState::asleep)
        gUI::createCommonButton(
            {.parent = panel, .name = "wake", .text = "Разбудить", .y = 220, .onRelease = [this] { wakeElite(); }});
    else if (entry.state == BossState::awake || entry.state == BossState::escaped)
        gUI::createCommonButton({.parent = panel,
                                 .name = "enter",
                                 .text = "В бой",
                                 .btnType = gUI::Btn::gold,
                                 .y = 220,
                                 .onRelease = [this] { enter(eliteBossLV); }});
    // The same two moments as in the list: the escape for an awake boss, the end of the period for
    // an escaped one. The group is again made for the watch alone.
    if (entry.state == BossState::awake || entry.state == BossState::escaped)
        watch(newGroup(panel), entry.state == BossState::awake ? allianceRules::bossEscapeLead : 0,
              whileShown([this] { refreshEliteBoss(); }));
}

// Asks for confirmation in a dialog, as there is only one way to pay. Its button is drawn only
// after drawElite has found the elite row, which is why the row is used here without another
// check.
void BossWindow::wakeElite()
{
    if (!view.data().checkCanOpenBoss())
        return;
    const AllianceBossRow* boss = view.data().getEliteBoss();
    // The price named and compared is the elite row's own.
    gUI::showTextOption(
        {.texts = {gUI::Paragraph({{"Потратить "},
                                   {numlib::grouped(boss->wealth), gColor::green},
                                   {" ед. богатства союза, чтобы разбудить элитного босса?"}}),
                   gUI::Paragraph(fmt::format("Богатство союза: {}", numlib::grouped(userModel().alliance.wealth)),
                                  gColor::muted)},
         .okListener = [this] {
             AllianceViewModel& data = view.data();
             // Checked at the confirmation, with the right first and the state of the other bosses
             // second. Either refusal shows its reason and sends nothing.
             if (!data.rights().isOpenBossWealth) {
                 gUI::toast("Будить за богатство союза могут только глава и заместители");
                 return;
             }
             if (!data.isEliteBoss) {
                 gUI::toast("Сначала победите всех открытых боссов");
                 return;
             }
             // The 1 is the same openType that wake sends for payment with alliance wealth.
             data.reqOpenRaid(eliteBossLV, 1, whileShown([this] {
                                  refreshEliteBoss();
                                  refreshMain(view);
                              }));
         }});
}

// Opens the fight or the report with the first servant, in sortie order, that getNotCombat
// returns, or with 0 if there is none.
void BossWindow::enter(int bossLV)
{
    const std::vector<int> free = view.data().servants.getNotCombat(view.data().sortieOrder());
    const int servantID = free.empty() ? 0 : free.front();
    // On closing, the tab that the boss belongs to is requested again. This is what refills the
    // page emptied below, and it also brings the new health and state.
    openBossFight(view, servantID, bossLV, whileShown([this, bossLV] {
                      if (bossLV == eliteBossLV)
                          refreshEliteBoss();
                      else
                          refreshBoss();
                  }));
    // The rows are removed shortly after the fight has been opened over them, and the countdowns
    // and watches attached to them go too.
    page->after(emptyDelay, [this] { page->removeChildren(); });
}

void openBossWindow(AllianceView& view)
{
    // The window is created only in the reply. The callback is bound to content, because no window
    // exists yet to bind it to.
    view.data().reqRaid(view.content->whileShown([&view] { view.content->add<BossWindow>(view); }));
}

} // namespace alliance
