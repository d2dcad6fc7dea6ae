/*
 * Builds the tabbed popup where a player looks through the countries, reads their bonuses and asks
 * to move to another one. Picking a tab empties one shared content group and builds that page
 * anew, so handles kept from the previous page are dropped at the same moment. The ranking page
 * stacks one card per country under a default card, and records for each ranked card a bubble
 * entry that the scroll callback later reads to reveal manifestos. A request to change passes a
 * local check, then a confirmation, then the model's answer, which ends in a welcome popup or a
 * short waiting plate and returns to the first tab.
 */
#include "scene/active/state/countryList.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/navigation/scenes.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "ui/layout.hpp"
#include "ui/maskLayer.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

namespace state {
namespace {

constexpr float tabsY = 165;
// Edges in the order left, top, right, bottom: the list is 710 wide, so a 700-wide card centred at
// 355 keeps 5 free on both sides.
constexpr Rect listArea{20, 205, 730, 1100};
constexpr float cardWidth = 700, cardHeight = 300, cardGap = 20;
/// Beside the population, right of the texts.
constexpr float actionY = -22;
/// The action stands between the lines above and below it, clear of both.
constexpr float actionHeight = 44;
/// The ruler's three lines stand a little lower than a button would, below his name.
constexpr float rulerNoteDrop = 14;
/// The manifesto stands over the figure and stops short of the card's lines.
constexpr float manifestoWidth = 212, manifestoGap = 12;
// The own-country panel is centred here with height 170, so it starts at 1120, 20 below the bottom
// edge of the list. ownColumn is the width given to its left column of texts.
constexpr float panelY = 1205, ownColumn = 400;
constexpr int shownBonusLines = 2;
constexpr float figureScale = 0.42f;
// Bubble times run in sequence: 300 to fade in, 5000 at full strength, 500 to fade out. The list's
// glow on the own card has its own, separate time.
constexpr Millis glowTime = 2200, bubbleShown = 5000, bubbleIn = 300, bubbleOut = 500;
/// A card's trigger line lies this far above its middle.
constexpr float triggerLead = 200;
constexpr Millis plateFade = 100, plateShown = 1000;

// Joins at most the first `most` lines, numbered from 1 and each ending in a line break. An empty
// list gives the word for "none", so the card's bonus text is not left blank. With three lines and
// most = 2, the result holds "1. …" and "2. …", and the third is reached through checkMore().
std::string numbered(const std::vector<std::string>& lines, std::size_t most)
{
    if (lines.empty())
        return "нет";
    std::string text;
    for (std::size_t n = 0; n < std::min(most, lines.size()); ++n)
        text += numlib::grouped(n + 1) + ". " + lines[n] + "\n";
    return text;
}

/// The medal of the first three, the place of the others.
void addPlace(Handle<Group> card, int position)
{
    // Positions count from 1, so 1 to 3 pick medal1.png to medal3.png and 4 onwards prints the
    // number. The default card is passed position 0 but returns from createCard() before reaching
    // this.
    if (position <= 3)
        newImage(card, "assets/image/state/medal" + std::to_string(position) + ".png", cardWidth / 2 - 50, -110);
    else
        gUI::createPlate({.parent = card,
                          .text = std::to_string(position),
                          .kind = gUI::PlateKind::ribbon,
                          .size = 24,
                          .width = 70,
                          .x = cardWidth / 2 - 50,
                          .y = -110});
}

} // namespace

// The content group and the tab bar have to exist before btnTime() runs, because it selects
// through the tab bar and the page is built inside the content group. The notice about a lost
// country comes last, after the first page has been asked for.
CountryList::CountryList(CountryView& view)
    : Popup({.level = backLevel::screen, .dim = 0.7f, .popsIn = false, .popsOut = false}), view(view)
{
    setName("countryList");
    const bool isRuler = view.data().isRulerRole();
    const auto frame = gUI::createScreenFrame(
        {.parent = this, .text = "Государства", .rules = rulesOf(view.data()), .ruleStyle = 19, .onClose = [this] {
             dismiss();
         }});
    // The index of an entry is cast straight to Tab, so this order has to match the order of the
    // enum's values. The founding tab is left out for a ruler; as it is the last entry, the
    // indexes of the other two do not shift.
    std::vector<gUI::TabEntry> entries = {{"own", "Моё государство"}, {"ranking", "Рейтинг государств"}};
    if (!isRuler)
        entries.push_back({"found", "Основать государство"});
    content = newGroup(this);
    tabs = gUI::createTabBar(
        {.parent = this, .tabs = entries, .width = 710, .x = stageCenter.x, .y = tabsY, .onSelect = [this](int index) {
             select(static_cast<Tab>(index));
         }});
    btnTime();
    const MyStanding& standing = view.data().standing();
    if (standing.isLostShown)
        showStateLostNotice(standing.lostKind, standing.lostRuler, standing.lostState, {});
}

// Closing means different things by role: a player who is not a ruler leaves the whole country
// view, while a ruler drops just this popup and returns to the view, whose base info is refreshed
// first.
void CountryList::dismiss()
{
    if (!view.data().isRulerRole())
        return view.leave();
    view.refreshBaseInfo();
    closeAtOnce();
}

// Goes back to the own-country tab. It asks the tab bar instead of calling select() directly, so
// the bar takes part in the change too. Used for the first page and after the answer to a change
// request.
void CountryList::btnTime()
{
    tabs->select(static_cast<int>(Tab::own));
}

// The bubble entries point at children of the content group, so they are cleared together with it.
// The set of showing ids must go as well: an id left from the old page would keep the rebuilt
// card's bubble from appearing.
void CountryList::select(Tab tab)
{
    content->removeChildren();
    bubbles.clear();
    showing.clear();
    switch (tab) {
    case Tab::own: return createMyCountryPage();
    case Tab::ranking: return createRanking();
    case Tab::founding: return createFoundCountryPage();
    }
}

// Stacks the cards from the top, with y as the running upper edge of the next one. The default
// card comes first and stands in as the own card until a row with the player's country id is
// found, so the scroll at the end has a target even when no row matches.
void CountryList::createRanking()
{
    ranking = newScrollView(content, {.area = listArea, .onScroll = [this](Point) { showBubbles(); }});
    ranking->setName("states");
    ownPanel = gUI::createPlate({.parent = content,
                                 .name = "own",
                                 .kind = gUI::PlateKind::panel,
                                 .width = 710,
                                 .height = 170,
                                 .x = stageCenter.x,
                                 .y = panelY});
    float y = 0;
    Handle<Group> own = createCard(ranking->content(), nullptr, 0, y);
    y += own->height() + cardGap;
    for (int position = 1; const CountryRow& row : view.data().rows()) {
        const auto card = createCard(ranking->content(), &row, position++, y);
        // createCard() has just pushed this row's entry, so back() belongs to this card. With card
        // height 300, the first ranked card starts at y = 320 and gets the trigger 320 + 160 - 200
        // = 280; the second starts at 640 and gets 600.
        bubbles.back().trigger = y + (card->height() + cardGap) / 2 - triggerLead;
        if (row.id == view.data().standing().countryID)
            own = card;
        y += card->height() + cardGap;
    }
    refreshCountryID();
    ranking->scrollToItem(own, {.edge = ScrollEdge::center, .time = 1});
    // Checks the bubbles once right away, without waiting for a scroll callback.
    showBubbles();
}

// Builds one card whose upper edge is at y. A null row means the default country, which counts as
// id 0: it is marked as the player's own when the standing holds country id 0. Children are placed
// relative to the card's centre, so x runs from -350 to 350.
Handle<Group> CountryList::createCard(Handle<Group> parent, const CountryRow* row, int position, float y)
{
    const bool isOwn = (row ? row->id : 0) == view.data().standing().countryID;
    const auto card = gUI::createPlate({.parent = parent,
                                        .name = row ? "state" + std::to_string(row->id) : "defaultState",
                                        .kind = isOwn ? gUI::PlateKind::chosen : gUI::PlateKind::card,
                                        .width = cardWidth,
                                        .height = cardHeight,
                                        .x = cardWidth / 2 + 5,
                                        .y = y + cardHeight / 2});
    if (isOwn) {
        // A golden sheet over the whole card draws the eye to the player's own country, then fades
        // out and removes itself.
        const auto glow =
            newRect(card, {-cardWidth / 2, -cardHeight / 2, cardWidth / 2, cardHeight / 2}, gColor::golden);
        glow->setAlpha(0.25f);
        glow->tween({.alpha = 0, .time = glowTime, .onComplete = [glow] { glow->removeSelf(); }});
    }
    // The container spans x from -340 to -140, and the texts start at -120, which leaves a gap of
    // 20 between figure and text.
    const auto figureClip = newContainer(card, {200, cardHeight - 20}, -cardWidth / 2 + 110, 0);
    const auto figure = figures::createBody(
        figureClip,
        {.figureID = row ? row->figureID : defaultFigure, .officeLV = row ? row->officeLV : 1, .honorID = rulerRobe});
    figure->setScale(figureScale);
    figure->setY(40);

    constexpr float textX = -cardWidth / 2 + 230;
    ui::newStrokeText({.parent = card,
                       .name = "name",
                       .text = row ? row->name : std::string(stateRules::defaultStateName),
                       .size = 30,
                       .color = isOwn ? gColor::blue : gColor::golden,
                       .x = textX,
                       .y = -110,
                       .anchor = anchor::left});
    // The default card ends here, without place, ruler, action or bubble entry. That keeps the
    // bubbles list in step with the ranked rows alone.
    if (!row) {
        addDefaultFacts(card, textX);
        return card;
    }
    addPlace(card, position);
    ui::newText({.parent = card,
                 .texts = {{"Правитель: "},
                           {row->leaderName, gColor::golden},
                           {" (" + gFunc::getPlatString(row->leaderServer) + ")"}},
                 .x = textX,
                 .y = -65,
                 .anchor = anchor::left});
    ui::newText(
        {.parent = card,
         .name = "population",
         .texts = {{"Подданные: "},
                   {numlib::grouped(row->population) + "/" + numlib::grouped(view.data().capOf(*row)), gColor::green}},
         .x = textX,
         .y = -25,
         .anchor = anchor::left});
    addBonuses(card, *row, textX);

    // An entry is pushed even when there is no manifesto and the handle is empty: createRanking()
    // writes the trigger into the last entry and showBubbles() relies on neighbouring entries
    // being neighbouring cards. The trigger is filled in by createRanking() after this returns.
    bubbles.push_back({.bubble = manifestoOf(card, *row, textX), .countryID = row->id});
    addAction(card, *row, isOwn);
    return card;
}

void CountryList::addAction(Handle<Group> card, const CountryRow& row, bool isOwn)
{
    // The own country is tested first, so a ruler sees the "you are here" pill on his own card and
    // the note about not joining on the others. Everyone else gets the button there.
    if (isOwn) {
        gUI::createPlate({.parent = card,
                          .name = "here",
                          .text = "Вы в этом государстве",
                          .kind = gUI::PlateKind::pill,
                          .size = 17,
                          .x = cardWidth / 2 - 145,
                          .y = actionY});
    } else if (view.data().isRulerRole()) {
        ui::newText({.parent = card,
                     .name = "rulerNote",
                     .text = "Правитель не может присоединиться к другому государству",
                     .size = 18,
                     .width = 200,
                     .x = cardWidth / 2 - 120,
                     .y = actionY + rulerNoteDrop});
    } else {
        // The callback keeps its own copy of the row, so a later tap does not depend on the
        // reference passed in here.
        gUI::createCommonButton({.parent = card,
                                 .name = "change",
                                 .text = "Поменять государство",
                                 .width = 230,
                                 .height = actionHeight,
                                 .x = cardWidth / 2 - 130,
                                 .y = actionY,
                                 .onRelease = [this, chosen = row] { changeTo(chosen); }});
    }
}

void CountryList::addDefaultFacts(Handle<Group> card, float textX)
{
    ui::newText({.parent = card,
                 .texts = {{"Подданные: "}, {numlib::grouped(view.data().settings().defaultPopulation), gColor::green}},
                 .x = textX,
                 .y = -50,
                 .anchor = anchor::left});
    ui::newText({.parent = card, .text = "Государственный бонус: нет", .x = textX, .y = 0, .anchor = anchor::left});
    gUI::createPlate(
        {.parent = card, .text = "Государство по умолчанию", .kind = gUI::PlateKind::pill, .x = textX + 200, .y = 90});
}

// Returns an empty handle when the country has no manifesto; showBubbles() skips such entries.
// Otherwise the bubble is built hidden and waits there to be revealed.
Handle<Group> CountryList::manifestoOf(Handle<Group> card, const CountryRow& row, float textX)
{
    const std::string manifesto = view.data().manifestoOf(row.id);
    if (manifesto.empty())
        return {};
    // With textX = -120 the centre lies at -120 - 12 - 106 = -238, so the bubble reaches from -344
    // to -132 and ends 12 before the texts.
    const auto bubble = gUI::createPlate({.parent = card,
                                          .name = "manifesto",
                                          .kind = gUI::PlateKind::paper,
                                          .width = manifestoWidth,
                                          .height = 96,
                                          .x = textX - manifestoGap - manifestoWidth / 2,
                                          .y = 90});
    ui::newText({.parent = bubble,
                 .text = manifesto,
                 .size = 20,
                 .color = gColor::ink,
                 .fitWidth = manifestoWidth - 20,
                 .fitHeight = 80,
                 .width = manifestoWidth - 20});
    bubble->setVisible(false);
    return bubble;
}

void CountryList::addBonuses(Handle<Group> card, const CountryRow& row, float x)
{
    const std::vector<std::string> lines = view.data().getTextActiveInfo(row.bonuses);
    ui::newText({.parent = card, .text = "Государственный бонус: ", .x = x, .y = 15, .anchor = anchor::left});
    ui::newText({.parent = card,
                 .name = "bonuses",
                 .text = numbered(lines, shownBonusLines),
                 .size = 19,
                 .color = gColor::green,
                 .fitHeight = 84,
                 .width = 440,
                 .x = x,
                 .y = 35,
                 .anchor = anchor::topLeft});
    // The link appears from the third bonus on; with two or fewer the card already shows them all.
    // The thin rectangle below is its underline, 140 wide and centred under the text at x = 250.
    if (lines.size() > shownBonusLines) {
        const auto more = ui::newText({.parent = card,
                                       .text = "Посмотреть ещё",
                                       .size = 20,
                                       .color = gColor::blue,
                                       .x = cardWidth / 2 - 100,
                                       .y = 115});
        newRect(card, {cardWidth / 2 - 170, 128, cardWidth / 2 - 30, 130}, gColor::blue);
        gFunc::setTap(more, [this, row] { checkMore(row); }, {.name = "more"});
    }
}

// Opens a window with the full bonus list, which the card cuts to its first lines. The scroll view
// stops 60 above the bottom of the area to leave room for the footnote at 30 above it.
void CountryList::checkMore(const CountryRow& row)
{
    const auto popup = add<WindowPopup>(WindowOptions{
        .name = "bonuses", .text = row.name, .level = backLevel::popup + 17, .width = 710, .height = 580});
    const Rect area = popup->area();
    ui::newText({.parent = popup->content,
                 .texts = {{"Правитель: "}, {row.leaderName, gColor::golden}},
                 .x = area.left,
                 .y = 30,
                 .anchor = anchor::left});
    const auto list = newScrollView(popup->content, {.area = {area.left, 70, area.right, area.bottom - 60}});
    const std::vector<std::string> lines = view.data().getTextActiveInfo(row.bonuses);
    for (int n = 0; n < std::ssize(lines); ++n) {
        const float line = layout::rowOf(n, 2);
        // Even indexes go to the left column and odd ones to the right, so the numbers read
        // across: 1 and 2 side by side, then 3 and 4. Rows are 64 apart while a text is fitted to
        // 52, which keeps neighbours from touching.
        const float column = n % 2 == 0 ? 0.f : 1.f;
        ui::newText({.parent = list->content(),
                     .text = numlib::grouped(n + 1) + ". " + lines[static_cast<std::size_t>(n)],
                     .size = 20,
                     .color = gColor::green,
                     .fitHeight = 52,
                     .width = area.width() / 2 - 14,
                     .x = column * area.width() / 2,
                     .y = 10 + line * 64.f,
                     .anchor = anchor::topLeft});
    }
    if (const std::string& footnote = view.data().settings().footnote; !footnote.empty())
        ui::newText({.parent = popup->content,
                     .text = footnote,
                     .size = 18,
                     .color = gColor::gray,
                     .width = area.width(),
                     .y = area.bottom - 30});
}

// Obstacles known to the model are reported before any question is asked: one with a remaining
// wait shows the waiting plate, any other shows its text as a toast. The request is sent after the
// player confirms. The nested callbacks each capture the row by value, since they run after this
// method has returned.
void CountryList::changeTo(const CountryRow& row)
{
    if (const auto obstacle = view.data().obstacleToChange(row)) {
        if (obstacle->wait > 0)
            return showWaiting(obstacle->wait);
        gUI::toast(obstacle->text);
        return;
    }
    gUI::showTextOption({.text = "Вы действительно хотите поменять государство?", .okListener = [this, row] {
                             view.data().reqChangeKing(row.id,
                                                       whileShown([this, row](ChangeResult result, Seconds until) {
                                                           // `until` is a point in time, so the current time is
                                                           // subtracted to get what is left. Every result other
                                                           // than joined takes this path, and both paths then
                                                           // return to the own-country tab.
                                                           if (result == ChangeResult::joined)
                                                               showJoined(row);
                                                           else
                                                               showWaiting(until - timelib::getCurTime());
                                                           btnTime();
                                                       }));
                         }});
}

// Shows the remaining wait on a plate that goes away by itself. The group holds the mask and the
// plate, so removing it clears both.
void CountryList::showWaiting(Seconds left)
{
    const auto shield = newGroup(this);
    shield->setName("waiting");
    ui::newMaskLayer(shield, 0.01f);
    const auto plate = gUI::createPlate({.parent = shield,
                                         .kind = gUI::PlateKind::panel,
                                         .width = 560,
                                         .height = 90,
                                         .x = stageCenter.x,
                                         .y = stageCenter.y});
    // The time left is clamped to zero, because a moment that has already passed gives a negative
    // value: until = 100 and now = 130 would be -30 and is shown as 0.
    ui::newText({.parent = plate,
                 .texts = {{"Сменить государство можно через "},
                           {timelib::parseToDayHour(std::max<Seconds>(left, 0)), gColor::green}},
                 .fitWidth = 520});
    plate->setAlpha(0);
    plate->tween({.alpha = 1, .time = plateFade});
    // The timer starts together with the fade-in, so its delay covers the fade and the full
    // display: fade-out begins after 100 + 1000 and the group is removed about 100 later.
    shield->after(plateFade + plateShown, [shield, plate] {
        plate->tween({.alpha = 0, .time = plateFade, .onComplete = [shield] { shield->removeSelf(); }});
    });
}

void CountryList::showJoined(const CountryRow& row)
{
    const auto popup = add<Popup>(PopupOptions{.level = backLevel::popup + 2, .closesOnTap = true});
    popup->setName("joined");
    gUI::createPlate({.parent = popup->panel, .kind = gUI::PlateKind::panel, .width = 730, .height = 220, .y = -10});
    gUI::createPlate({.parent = popup->panel,
                      .text = "Добро пожаловать!",
                      .kind = gUI::PlateKind::ribbon,
                      .size = 30,
                      .width = 520,
                      .y = -70});
    ui::newText({.parent = popup->panel,
                 .texts = {{"Правитель "},
                           {row.leaderName, gColor::green},
                           {" принимает вас в государство "},
                           {row.name, gColor::green}},
                 .size = 26,
                 .fitWidth = 700,
                 .y = 20});
}

// Fills the panel under the list. The old texts are removed first, so a repeated call replaces
// them and does not stack new ones on top.
void CountryList::refreshCountryID()
{
    ownPanel->removeChildren();
    const CountryViewModel::OwnState own = view.data().textRank();
    // The place comes from the order of the rows: the third row gives 2 + 1 = 3. A country that is
    // not among them gives 0, which is handed to placeOrUnranked() as the unranked case.
    const auto rank = std::ranges::find(view.data().rows(), view.data().standing().countryID, &CountryRow::id);
    const std::string position =
        russian::placeOrUnranked(rank == view.data().rows().end() ? 0 : rank - view.data().rows().begin() + 1);
    const std::pair<std::string_view, std::string> lines[] = {
        {"Государство пребывания: ", own.name},
        {"Правитель: ", own.leaderName},
        {"Рейтинг государства: ", position},
        {"Население государства: ", numlib::grouped(own.population)}};
    // Lays the four lines out two by two. Even n starts at -340 with width 400 and ends at 60; odd
    // n starts at 400 - 310 = 90 with width 680 - 400 - 30 = 250 and ends at 340. The first two
    // lines form the upper row.
    for (int n = 0; const auto& [label, value] : lines) {
        ui::newText({.parent = ownPanel,
                     .name = "own" + std::to_string(n),
                     .texts = {{std::string(label)}, {value, gColor::green}},
                     .size = 20,
                     .fitWidth = n % 2 == 0 ? ownColumn : 680 - ownColumn - 30,
                     .x = n % 2 == 0 ? -340.f : ownColumn - 310,
                     .y = n < 2 ? -45.f : -5.f,
                     .anchor = anchor::left});
        ++n;
    }
    if (!view.data().settings().footnote.empty())
        ui::newText({.parent = ownPanel,
                     .text = view.data().settings().footnote,
                     .size = 18,
                     .color = gColor::gray,
                     .width = 680,
                     .y = 50});
}

// Runs over all entries on each scroll callback, so it must be harmless to call repeatedly; the
// showing set takes care of that. The content moves to negative y as the list scrolls down, hence
// the sign change.
void CountryList::showBubbles()
{
    // A card's bubble shows once the list has scrolled past the trigger line of the card before it.
    const float scrolled = -ranking->contentPosition().y;
    // Comparing k + 1 with the size, and not k with size - 1, keeps an empty list from wrapping
    // around in unsigned arithmetic.
    for (std::size_t k = 0; k + 1 < bubbles.size(); ++k) {
        if (scrolled <= bubbles[k].trigger)
            continue;
        const Bubble& next = bubbles[k + 1];
        // The handle is tested before the insert, so a country without a manifesto does not enter
        // the set. A failed insert means this bubble is already on its way in or out, and
        // restarting it would make it flicker.
        if (!next.bubble || !showing.insert(next.countryID).second)
            continue;
        const Handle<Group> bubble = next.bubble;
        bubble->setAlpha(0);
        bubble->setVisible(true);
        bubble->tween({.alpha = 1, .time = bubbleIn});
        // The wait includes the fade-in because both start at once. The id is copied, as `next`
        // refers into a vector that select() may clear before the timer fires. It leaves the set
        // after the fade-out has finished, and from then on a scroll past the trigger can show the
        // bubble again.
        bubble->after(bubbleIn + bubbleShown, [this, bubble, id = next.countryID] {
            bubble->tween({.alpha = 0, .time = bubbleOut, .onComplete = [this, bubble, id] {
                               bubble->setVisible(false);
                               showing.erase(id);
                           }});
        });
    }
}

} // namespace state
