/*
 * Shows the war's rewards in three tabs: bands of places for the playoff and for the qualifiers,
 * each with a bar for claiming, and a shop that trades points. show() empties the page and builds
 * the chosen tab; on a reward tab the bar then refreshes itself each second from the schedule's
 * claim window. The popup keeps its own two flags of rewards still waiting, which a claim lowers
 * and which both the button and the red dots obey. The shop is drawn only after its counts have
 * arrived, so each late answer checks which tab is selected. The rankings and the notice of a
 * claimed award open on the layer, beside this popup and not inside it.
 */
#include "scene/active/war/warAwards.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/claim.hpp"
#include "gamelib/eventKit/eventPhase.hpp"
#include "gamelib/eventKit/shopCards.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/marks.hpp"
#include "gamelib/widgets/tabs.hpp"
#include "model/labels.hpp"
#include "model/timelib.hpp"
#include "rules/commands/war.hpp"
#include "rules/warRewards.hpp"
#include "scene/active/war/recordPopup.hpp"
#include "scene/active/war/warLooks.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

namespace war {
namespace {

// The numbers follow the order in which the tabs are listed to the tab bar, since show() compares
// the tab it is given with them.
constexpr int finalTab = 0, qualifierTab = 1, exchangeTab = 2;
// Positions in the panel are counted from its centre; subtracting this turns a distance from the
// top into one, so 64 becomes -603.
constexpr float half = 667;
constexpr Rect pageArea{-350, -470, 350, 470};
constexpr float barY = 560;
constexpr float cardWidth = 680, headingHeight = 78, captionHeight = 38, iconSize = 96, iconGap = 18;
constexpr float cardGap = 20;
constexpr int iconsPerLine = 5;
// Shared by the claim button, the mark that replaces it and the red dot at its corner, so that
// they move together.
constexpr Point claimAt{225, barY - 14};
constexpr std::string_view passName = "Свидетельство об участии";

// Kind 2 is the playoff and 1 the qualifiers. The exchange tab would come out as 1 too, so callers
// rule it out first.
int kindOf(int tab)
{
    return tab == finalTab ? 2 : 1;
}

/// The heading of a band: a plate for the first places, else its places written out.
Handle<DisplayObject> addHeading(Handle<Group> card, const WarAwardBand& band, int kind, float y)
{
    std::string plate;
    // A qualifier band starting at 1 or 2 gets a plate whatever its end, one starting at 3 only if
    // it also ends there: 3 to 3 gives "place3", while 3 to 5 is written out. In the playoff the
    // bands starting at 1 and 2 have plates.
    if (kind == 1 && (band.min <= 3 && (band.min < 3 || band.max == 3)))
        plate = "place" + std::to_string(band.min);
    else if (kind == 2 && band.min <= 2)
        plate = band.min == 1 ? "champion" : "runnerUp";
    if (!plate.empty())
        return newImage(card, artPath(plate), 0, y);
    // A final band holds the alliances that stopped in one round: the band of 4 lost the semifinals.
    const std::string text = kind == 2              ? roundName(playoffRounds(band.max))
                             : band.min == band.max ? russian::place(band.max)
                                                    : russian::bandOfPlaces(band.min, band.max);
    newImage(card, artPath("bandHeading"), 0, y);
    return ui::newStrokeText(
        {.parent = card, .name = "places", .text = text, .size = 28, .color = gColor::yellow1, .y = y});
}

// Rounds up to whole lines and never gives less than one: 0 and 5 awards take 1 line, 6 take 2, 11
// take 3.
int linesOf(const Awards& awards)
{
    return std::max(1, (static_cast<int>(awards.size()) + iconsPerLine - 1) / iconsPerLine);
}

class AwardNotice : public Popup {
public:
    AwardNotice(const std::string& place, const Awards& awards) : Popup({.dim = 0.7f, .closesOnTap = true})
    {
        setName("awardNotice");
        // One line of icons fits in 330, and each further line adds 96 + 18 = 114, so 6 awards
        // make the box 444 high. The positions below count from the centre, hence -height / 2 for
        // the top edge.
        const float height = 330 + (iconSize + iconGap) * static_cast<float>(linesOf(awards) - 1);
        gUI::createCommonBox({.parent = panel, .text = "Награда", .width = 640, .height = height});
        ui::newText({.parent = panel,
                     .name = "place",
                     .text = "Поздравляем, вы заняли " + russian::place(place),
                     .size = 25,
                     .color = gColor::golden,
                     .fitWidth = 580,
                     .y = -height / 2 + 80});
        gUI::createAwardGrid({.parent = panel,
                              .awards = awards,
                              .size = iconSize,
                              .gap = iconGap,
                              .y = -height / 2 + 120,
                              .anchor = anchor::top});
    }
};

} // namespace

// The two waiting flags are copied from the model on opening. From then on the popup goes by its
// copies, which claim() lowers as soon as an award is granted.
WarAwardPopup::WarAwardPopup(WarViewModel& model, Handle<Group> layer, Callback<> onClose)
    : Popup({.dim = 1}),
      model(model),
      layer(layer),
      isQualifierWaiting(model.redInfo.isQualifierWaiting),
      isFinalWaiting(model.redInfo.isFinalWaiting)
{
    setName("warAwards");
    onClosed = std::move(onClose);
    newImage(panel, artPath("bg", ".jpg"));
    newImage(panel, artPath("titleBar"), 0, 64 - half);
    newImage(panel, artPath("awardTitle"), 0, 64 - half);
    gUI::createRoundButton({.parent = panel, .x = 325, .y = 64 - half, .onRelease = [this] { dismiss(); }});
    newImage(panel, artPath("awardFrame"), 0, 20);
    tabs = gUI::createTabBar(
        {.parent = panel,
         .tabs = {{"tabFinal", "Турнир на выбывание"}, {"tabQualifier", "Отбор"}, {"tabExchange", "Обмен"}},
         .width = 660,
         .y = -half + 150,
         .onSelect = [this](int tab) { show(tab); }});
    page = newGroup(panel);
    // Comes last because show() empties and fills `page`, and its red dots are set on `tabs`; both
    // must exist by then.
    tabs->select(finalTab);
}

void WarAwardPopup::show(int tab)
{
    page->removeChildren();
    // The old bar went with the page's children. Emptying the handle tells refreshRedFun() that
    // there is no bar to put a dot on, which is how the exchange tab stays.
    bar = {};
    if (tab == exchangeTab)
        buildExchange();
    else {
        buildBands(kindOf(tab));
        buildBar(kindOf(tab));
    }
    refreshRedFun(tab);
}

// Lays out one card per band from top to bottom, each with its heading and up to two captioned
// grids of awards.
void WarAwardPopup::buildBands(int kind)
{
    auto list = newScrollView(page, {.area = pageArea, .padding = {.top = 10, .bottom = 10}});
    list->setName("bands");
    float top = 0;
    const auto& bands = model.bandsOf(kind);
    const std::string_view captions[] = {"Награда главе союза", "Награда участникам союза"};
    for (std::size_t index = 0; index < bands.size(); ++index) {
        const WarAwardBand& band = bands[index];
        // The height is summed before anything is drawn, as the card's background needs it first.
        // Rewards of 3 and 6 icons give 78 + (38 + 114) + (38 + 228) = 496, and the next card
        // starts 20 below that.
        float height = headingHeight;
        for (const WarBandReward& reward : band.reward2)
            height += captionHeight + (iconSize + iconGap) * static_cast<float>(linesOf(reward.reward));
        auto card = newGroup(list->content(), pageArea.width() / 2, top);
        card->setName("band" + std::to_string(index + 1));
        newImageRect(card, artPath("bandCard"), {cardWidth, height}, 0, height / 2);
        addHeading(card, band, kind, headingHeight / 2);
        float y = headingHeight;
        // Bounded by both arrays: a band may have fewer sections than there are captions, and no
        // caption is read past the second.
        for (std::size_t section = 0; section < band.reward2.size() && section < std::size(captions); ++section) {
            ui::newText({.parent = card,
                         .name = "caption" + std::to_string(section + 1),
                         .text = std::string(captions[section]),
                         .size = 19,
                         .color = gColor::yellow2,
                         .y = y + captionHeight / 2 - 4});
            y += captionHeight;
            gUI::createAwardGrid({.parent = card,
                                  .name = "awards" + std::to_string(section + 1),
                                  .awards = band.reward2[section].reward,
                                  .fillsRows = true,
                                  .size = iconSize,
                                  .gap = iconGap,
                                  .y = y,
                                  .anchor = anchor::top});
            // Uses the same line count as the height above; if one changes without the other, the
            // grids no longer fit their card.
            y += (iconSize + iconGap) * static_cast<float>(linesOf(band.reward2[section].reward));
        }
        top += height + cardGap;
    }
}

// Builds the bar under the bands in one of three forms: a notice for a player without the pass, a
// mark for an award already claimed, or the claim button with its countdown. The ranking button
// stands in all of them, and only the last form starts the timer.
void WarAwardPopup::buildBar(int kind)
{
    bar = newGroup(page);
    bar->setName("bar");
    newImage(bar, artPath("awardBar"), 0, barY);
    const Seconds now = timelib::getCurTime();
    const std::string& rank = kind == 1 ? model.myAlliancsecondeRank : model.myAllianceRankThefinal;
    const bool isHolder = model.isPlayer;
    // In phases 0 and 1 the playoff ranking cannot be opened; the qualifier ranking always can.
    const bool isEarly = model.schedule().dispatchPhase(now) == 0 || model.schedule().dispatchPhase(now) == 1;
    gUI::createCommonButton({.parent = bar,
                             .name = "ranking",
                             .text = "Весь рейтинг",
                             .btnType = gUI::Btn::lacquer,
                             .isAvailable = kind == 1 || !isEarly,
                             .width = 200,
                             .height = 58,
                             .x = -220,
                             .y = barY + 30,
                             .onRelease = [this, kind] { openRanking(kind); }});
    // Returns before the claim button and the status texts are made, so no timer is started that
    // would write to them.
    if (!isHolder) {
        ui::newText({.parent = bar,
                     .name = "noPass",
                     .texts = {{"У вас нет предмета «"},
                               {std::string(passName), gColor::yellow1},
                               {"».\nБез него в событии не участвовать"}},
                     .size = 19,
                     .color = gColor::red,
                     .fitWidth = 420,
                     .x = 120,
                     .y = barY});
        return;
    }
    // The rank is kept as text; one that gives no place becomes 0, which goes to the wording for
    // the unranked.
    ui::newText(
        {.parent = bar,
         .name = "ownRank",
         .texts = {{"Место моего союза: "}, {russian::placeOrUnranked(placeFrom(rank).value_or(0)), gColor::green}},
         .size = 21,
         .x = -320,
         .y = barY - 32,
         .anchor = anchor::left});
    // State 2 is an award already claimed: the mark takes the button's place and nothing is left
    // to count down.
    if (model.getIsGetAward(now).state(kind) == 2) {
        newImage(bar, gUI::mark::claimed, claimAt.x, claimAt.y)->setName("claimed");
        return;
    }
    claimButton = gUI::createCommonButton({.parent = bar,
                                           .name = "claim",
                                           .text = "Получить награду",
                                           .btnType = gUI::Btn::gold,
                                           .width = 210,
                                           .height = 60,
                                           .x = claimAt.x,
                                           .y = claimAt.y,
                                           .onRelease = [this, kind] { claim(kind); }});
    status = ui::newText({.parent = bar,
                          .name = "status",
                          .size = 17,
                          .fitWidth = 330,
                          .x = 236,
                          .y = barY + 40,
                          .anchor = anchor::right});
    timeLeft = ui::newText({.parent = bar,
                            .name = "time",
                            .size = 17,
                            .color = gColor::green,
                            .x = 242,
                            .y = barY + 40,
                            .anchor = anchor::left});
    // Run only now, since it writes to the button and to both texts made above.
    refreshTypeFun(kind);
}

// Refreshes once at once, so the texts are not blank for the first second, and then each second.
// The timer is given the bar and not the popup, because a change of tab discards the bar along
// with its texts.
void WarAwardPopup::refreshTypeFun(int kind)
{
    refreshStateChange(kind);
    gFunc::everySecond(bar, [this, kind] { refreshStateChange(kind); });
}

void WarAwardPopup::refreshStateChange(int kind)
{
    // claim() hides the status once the award is granted, and that ends the refreshing; otherwise
    // the next second would bring the countdown back.
    if (!status || !status->isVisible())
        return;
    const Seconds now = timelib::getCurTime();
    const Countdown window = model.schedule().claimWindow(kind, now);
    const bool isEligible = model.getIsGetAward(now).isInBand(kind);
    // The popup's own flag, not the model's, so a claim made here counts at once.
    const bool isWaiting = kind == 1 ? isQualifierWaiting : isFinalWaiting;
    std::string label = "Событие завершено", time;
    bool isOpen = false;
    // State 1 is the time for claiming, 2 the wait for results, 3 the countdown to the end. Any
    // other state keeps the text for a finished event, and at 0 the time is hidden.
    switch (window.state) {
    case 1:
        label = isEligible ? "До получения награды осталось: " : "Условия награды не выполнены";
        time = isEligible ? timelib::format(window.value) : "";
        // The button opens only when three things hold together: the claim window is running, the
        // place lies within a rewarded band, and the award is still waiting. An ineligible player
        // sees the reason in place of the countdown.
        isOpen = isEligible && isWaiting;
        break;
    case 2:
        label = "До подведения итогов осталось: ";
        time = timelib::format(window.value);
        break;
    case 3:
        label = std::string(eventKit::endCountdownText);
        time = timelib::format(window.value);
        break;
    default: break;
    }
    status->setText(label);
    timeLeft->setText(time);
    timeLeft->setVisible(window.state != 0);
    claimButton->setAvailable(isOpen);
}

// Sends the request through the shared claim helper. When the awards come, the countdown is
// hidden, this kind's flag is lowered, the dots are redrawn and the notice opens with the place
// that earned them.
void WarAwardPopup::claim(int kind)
{
    gUI::claim({.button = claimButton,
                .fliesUp = false,
                .request = [this, kind](gUI::Granted granted) { model.reqOnceAward(kind, std::move(granted)); },
                .onDone =
                    [this, kind](const Awards& awards) {
                        status->setVisible(false);
                        timeLeft->setVisible(false);
                        (kind == 1 ? isQualifierWaiting : isFinalWaiting) = false;
                        // Asks for the tab selected now, as the player may have changed it while
                        // the request was under way.
                        refreshRedFun(tabs->selected());
                        layer->add<AwardNotice>(kind == 1 ? model.myAlliancsecondeRank : model.myAllianceRankThefinal,
                                                awards);
                    }});
}

// Sets the dots of both reward tabs whichever is open, and the one on the claim button if the open
// tab has a bar.
void WarAwardPopup::refreshRedFun(int tab)
{
    const RewardStates states = model.getIsGetAward(timelib::getCurTime());
    const auto dotOf = [&](int kind) {
        const bool isWaiting = kind == 1 ? isQualifierWaiting : isFinalWaiting;
        // A dot needs all four: a pass, state 1, a place within a band, and an award not yet
        // claimed in this popup.
        return model.isPlayer && states.state(kind) == 1 && states.isInBand(kind) && isWaiting;
    };
    tabs->setRedDot(finalTab, dotOf(2));
    tabs->setRedDot(qualifierTab, dotOf(1));
    // The exchange tab is ruled out before kindOf(), which would take it for the qualifiers.
    if (bar && claimButton && tab != exchangeTab)
        gUI::setRedDot(bar, dotOf(kindOf(tab)), Point{claimAt.x + 95, claimAt.y - 26});
}

// Asks for the bought counts first and builds the shop from the answer, so the page stays empty
// until then. The exchanges come from the server's table, the counts and the points from the war
// model.
void WarAwardPopup::buildExchange()
{
    model.activityaward(whileShown([this](const eventKit::ShopCounts& counts) {
        std::vector<eventShop::Exchange> exchanges;
        // Rows without a reward are left out, since front() may not be called on an empty list; of
        // the others only the first reward is shown.
        for (const WarExchangeRow& row : serverData().tables().table<WarExchangeRow>())
            if (!row.rewardFormat.empty())
                exchanges.push_back({.exchangeID = row.exchangeID,
                                     .reward = row.rewardFormat.front(),
                                     .integral = row.integral,
                                     .limitTimes = row.limitTimes});
        // The `reread` function holds a shared pointer to the war model, so that model lives at
        // least as long as the shop model that may call it.
        exchangeModel = std::make_shared<eventKit::ShopViewModel>(eventKit::ShopOptions{
            .source = eventKit::ServerShop{.commands = {.exchange = std::string(war::exchange.code)},
                                           .fields = model.warFields()},
            .exchanges = std::move(exchanges),
            .pointsShort = "Не хватает монет лавки",
            .exchangeLayout = eventKit::ExchangeCards{.namesItems = true},
            .reread = [war = std::static_pointer_cast<WarViewModel>(model.shared_from_this())](
                          Callback<const eventKit::ShopCounts&> onRead) { war->activityaward(onRead); }});
        exchangeModel->counts = counts;
        // After a purchase or another renewal the tab is drawn anew, but only while it is the one
        // selected; otherwise the redraw would wipe the bands of another tab.
        exchangeModel->renewed.connect(this, [this] {
            if (tabs->selected() != exchangeTab)
                return;
            page->removeChildren();
            drawExchange();
        });
        // Another tab chosen while the counts were asked for keeps its page.
        if (tabs->selected() == exchangeTab)
            drawExchange();
    }));
}

// Needs `exchangeModel`, so it is called only from the answer in buildExchange() or from the shop
// model's own signal.
void WarAwardPopup::drawExchange()
{
    // Clear of the frame's corners.
    constexpr Rect shelves{pageArea.left + 16, pageArea.top, pageArea.right - 16, pageArea.bottom};
    eventKit::createExchangeTab({.parent = page, .model = *exchangeModel, .area = shelves, .top = shelves.top});
}

// The qualifier ranking is taken from the model as it stands, so its popup opens at once. The
// playoff ranking has to be requested first, because the popup reads model.finalRanking while it
// is being built.
void WarAwardPopup::openRanking(int kind)
{
    if (kind == 1) {
        layer->add<WarRankingPopup>(model, layer, kind);
        return;
    }
    model.reqRankList(kind, whileShown([this, kind] { layer->add<WarRankingPopup>(model, layer, kind); }));
}

// Lists the alliances of one kind of ranking and, below the list, the player's own alliance. All
// of it is read once, on opening; `model` is held by reference in the tap handlers and must
// outlive the popup.
WarRankingPopup::WarRankingPopup(WarViewModel& model, Handle<Group> layer, int kind) : Popup({.dim = 0.5f})
{
    setName(kind == 1 ? "warRanking" : "warFinalRanking");
    constexpr float width = 690, height = 1060, ownHeight = 150;
    const auto box = gUI::createCommonBox({.parent = panel,
                                           .text = kind == 1 ? "Рейтинг отбора" : "Рейтинг турнира на выбывание",
                                           .width = width,
                                           .height = height,
                                           .onClose = [this] { dismiss(); }});
    const Rect area = box->area();
    const std::optional<std::vector<EntryRow>> rows = kind == 1 ? model.qualifierRanking() : model.finalRanking;
    const int warType = model.schedule().warType(timelib::getCurTime());
    std::vector<gUI::RankLine> lines;
    int wins = 0;
    // `rows` is tested first in the condition, so a missing ranking skips the loop and leaves the
    // list to its notice.
    for (std::size_t index = 0; rows && index < rows->size(); ++index) {
        const EntryRow& row = (*rows)[index];
        const bool isOwn = model.ownAlliance && model.ownAlliance->allianceID == row.allianceID;
        // The own wins are picked up on the way through the list; an alliance that is not in it
        // keeps 0.
        if (isOwn)
            wins = row.wins;
        // The place is the position in the list, counted from 1. The tap handler copies `row` and
        // `layer`, as the vector is local and gone by the time of a tap.
        lines.push_back({.place = static_cast<int>(index) + 1,
                         .cells = {row.name, gFunc::getPlatString(row.areaType), numlib::grouped(row.fame),
                                   numlib::grouped(row.wins)},
                         .isOwn = isOwn,
                         .onTap = [this, &model, layer, row, warType] {
                             model.reqBattleInfo(
                                 row.areaType, warType, row.allianceID, whileShown([&model, layer, row, warType] {
                                     layer->add<RecordPopup>(
                                         model, RecordParams{row.allianceID, row.name, row.areaType}, warType);
                                 }));
                         }});
    }
    gUI::createRankList({.parent = box->content,
                         .text = rows ? "" : "Союзов в рейтинге пока нет",
                         .area = {area.left, area.top, area.right, area.bottom - ownHeight},
                         .columns = {{"Название союза", 3}, {"Сервер", 2}, {"Известность", 2}, {"Количество побед", 2}},
                         .lines = std::move(lines),
                         .rowHeight = 66,
                         .size = 19});
    // Without taking part, each own line except the server says so, and the whole block turns
    // grey.
    const bool takesPart = model.playTou;
    const Color grey = gColor::gray2;
    const std::string rank = kind == 1 ? model.myAlliancsecondeRank : model.myAllianceRankThefinal;
    const std::pair<std::string, std::string> own[] = {
        {takesPart ? "Название союза: " : "Ваш союз: ", takesPart ? model.isName : std::string("не участвует")},
        {"Сервер: ", gFunc::getPlatQu(crossServer::loginArea())},
        {"Место союза: ",
         takesPart ? russian::placeOrUnranked(placeFrom(rank).value_or(0)) : std::string("не участвует")},
        {"Побед: ", takesPart ? numlib::grouped(wins) : std::string("не участвует")}};
    for (std::size_t index = 0; index < std::size(own); ++index) {
        // The name on a line of its own, then two to a line.
        const auto line = static_cast<float>(index == 0 ? 0 : (index + 1) / 2);
        const auto column = static_cast<float>(index == 0 ? 0 : (index - 1) % 2);
        ui::newText({.parent = box->content,
                     .name = "own" + std::to_string(index + 1),
                     .texts = {{own[index].first}, {own[index].second, takesPart ? gColor::green : grey}},
                     .size = 19,
                     .color = takesPart ? gColor::lightWhite : grey,
                     .fitWidth = index == 0 ? area.width() - 20 : area.width() / 2 - 20,
                     .x = area.left + 10 + column * area.width() / 2,
                     .y = area.bottom - ownHeight + 28 + 40 * line,
                     .anchor = anchor::left});
    }
}

Handle<WarAwardPopup> createWarAwardView(WarViewModel& model, Handle<Group> layer, Callback<> onClose)
{
    return layer->add<WarAwardPopup>(model, layer, std::move(onClose));
}

} // namespace war
