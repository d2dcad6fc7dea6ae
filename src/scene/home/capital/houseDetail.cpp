/*
 * Shows one building of the capital, with its holder and its yield, and starts the plunder of it.
 * refresh removes the whole box and builds it again from the model: on opening, on the view's
 * renewed signal and after the answers to its requests. Residences and points share the holder's
 * half and differ below it: a residence is fought by one request and a replay, a point through
 * DispatchPanel. Both first check what the fight costs, attempts or energy, and turn to offerItem
 * when it is short.
 */
#include "scene/home/capital/houseDetail.hpp"

#include "data/serverData.hpp"
#include "engine/display/shapes.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/awards/restorePopup.hpp"
#include "gamelib/dialogs/textDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "model/labels.hpp"
#include "model/player.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/items.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "scene/home/capital/capitalArt.hpp"
#include "scene/home/capital/dispatchPanel.hpp"
#include "scene/home/capital/houseFight.hpp"
#include "ui/gColor.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

namespace capital {
namespace {

constexpr float boxWidth = 680, boxHeight = 900;
constexpr float textX = -300;
constexpr Color ownName = Color::rgb(0xffe958), allyName = Color::rgb(0x4db6f9);

} // namespace

// Nothing is requested here: the box is drawn from the model's houseInfo, which must already
// describe this building.
HouseDetail::HouseDetail(BattlefieldView& view, BuildingRef building)
    : Popup({.dim = 0.7f, .closesOnBack = false}), view(view), building(building)
{
    setName("houseDetail");
    refresh();
    view.renewed.connect(this, [this] { refresh(); });
}

void HouseDetail::refresh()
{
    // The first call has no body yet; later calls must remove the old box, or the new one would be
    // laid over it.
    if (body)
        body.remove();
    const auto box = gUI::createCommonBox({.parent = panel,
                                           .name = "box",
                                           .text = model().getName(building.kind, building.level),
                                           .width = boxWidth,
                                           .height = boxHeight,
                                           .onClose = [this] { close(); }});
    body = box;
    const auto content = box->content;
    // Residences have backdrops by level up to 3, so level 5 uses the one of level 3; the other
    // kinds each use their backdrop numbered 0.
    newImageRect(content,
                 art::path(fmt::format("backdrop{}_{}", static_cast<int>(building.kind),
                                       building.kind == Kind::residence ? std::min(building.level, 3) : 0)),
                 {boxWidth - 60, 380}, 0, 200);
    addHolder(content, 20);
    if (building.kind == Kind::residence)
        addResidence(content, 420);
    else
        addPoint(content, 420);
}

void HouseDetail::addHolder(Handle<Group> box, float top)
{
    const auto& holder = model().houseInfo;
    if (!holder) {
        newImageRect(box, art::path("plate"), {300, 50}, 0, top + 330);
        ui::newText({.parent = box, .text = "Никем не занято", .size = 24, .y = top + 330});
        return;
    }
    const auto figure = newGroup(box, -150, top + 190);
    figure->setScale(0.42f);
    figures::createBody(figure, {holder->figureID, holder->officeLV, holder->honorID});
    if (const auto title = figures::createHonorImg(box, holder->honorID))
        title->setPosition(-150, top + 40);
    const Relation relation = model().judgePer(holder->userID, holder->areaType);
    const Color colour = relation == Relation::own    ? ownName
                         : relation == Relation::ally ? allyName
                                                      : gColor::lightWhite;
    const float x = 10;
    newRoundedRect(box, {x - 14, top + 40, x + 310, top + 240}, 12, Color::rgb(0x1a0d0a, 0.72f));
    ui::newText({.parent = box,
                 .name = "holder",
                 .text = gFunc::withServer(holder->nickName, holder->areaType),
                 .size = 26,
                 .color = colour,
                 .fitWidth = 300,
                 .x = x,
                 .y = top + 70,
                 .anchor = anchor::left});
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"", player::getOfficeName(holder->officeLV)},
        {"Союз: ", holder->allianceName.empty() ? "нет" : holder->allianceName},
        {"Влияние: ", numlib::Y(holder->influence)}};
    float y = top + 120;
    for (const auto& [label, value] : lines) {
        ui::newText({.parent = box,
                     .texts = {{label}, {value, gColor::deepYellow}},
                     .size = 22,
                     .fitWidth = 300,
                     .x = x,
                     .y = y,
                     .anchor = anchor::left});
        y += 40;
    }
}

// Gives the reason a plunder is refused, or an empty string when it is allowed. Titles decide
// first, and the office counts only between equal titles: a player with title level 3 and office 5
// is refused against title 4, or title 3 with office 7, but allowed against title 2 with office 9.
// Full equality is allowed too, and a residence without a holder counts as title 0.
std::string HouseDetail::plunderGate() const
{
    const auto& holder = model().houseInfo;
    const int mine = model().titleLevel(userModel().honorID);
    const int theirs = holder ? model().titleLevel(holder->honorID) : 0;
    if (theirs > mine)
        return "Звание противника выше — грабить нельзя";
    if (holder && theirs == mine && holder->officeLV > userModel().officeLV)
        return "Ранг противника выше — грабить нельзя";
    return {};
}

void HouseDetail::addResidence(Handle<Group> box, float top)
{
    const EnergyRates rates = model().ratesOf(building.level);
    ui::newText({.parent = box,
                 .texts = {{"Эффект резиденции: восстанавливает "},
                           {numlib::grouped(rates.perHour), gColor::green},
                           {" ед. боевого духа в час и поднимает его предел до "},
                           {numlib::grouped(rates.limit), gColor::green}},
                 .size = 22,
                 .width = boxWidth - 80,
                 .x = textX,
                 .y = top,
                 .anchor = anchor::topLeft});
    if (model().isHeldByPlayer())
        return;
    const auto area = newGroup(box, 0, top + 160);
    area->setName("action");
    // A refusal takes the button's place, but a lack of attempts does not: the button stays, and
    // plunderResidence then offers an item for them.
    if (const std::string reason = plunderGate(); !reason.empty()) {
        ui::newText({.parent = area, .name = "blocked", .text = reason, .size = 24, .color = gColor::red});
    } else {
        gUI::createCommonButton(
            {.parent = area, .name = "plunder", .text = "Грабёж", .onRelease = [this] { plunderResidence(); }});
    }
    ui::newText({.parent = area,
                 .text = "При грабеже сравниваются звания, ранги и почёт",
                 .size = 20,
                 .color = gColor::muted,
                 .y = 60});
    ui::newText(
        {.parent = area,
         .texts = {{"Осталось попыток грабежа: "},
                   {fmt::format("{}/{}", numlib::grouped(model().myFightTimes), numlib::grouped(model().fightLimit)),
                    gColor::green}},
         .size = 22,
         .y = 100});
}

void HouseDetail::addPoint(Handle<Group> box, float top)
{
    // Without a config row there is nothing to count by, so the section stays empty, plunder
    // button included.
    const ResConfigRow* row = model().pointRowOf(building.kind, building.level);
    if (!row)
        return;
    const std::string name = model().getAddTip(static_cast<int>(building.kind));
    const auto& holder = model().houseInfo;
    const Seconds now = timelib::getCurTime();
    // A point without a holder has zeros for all three times, and an end of 0 is read below as no
    // collection running: the time left is then the full collectionSec, and neither of the clocks
    // is started.
    const Seconds start = holder ? holder->start : 0, last = holder ? holder->last : 0, end = holder ? holder->end : 0;
    const Amount waiting = awaitingUnits(*row, start, last, end, now);
    const Seconds left = end == 0 ? row->collectionSec : end - now;
    // resPerSec is the seconds one unit takes, not units a second, as the first line words it. A
    // value of 1 gets its own word because the phrase then carries no number.
    const std::vector<std::vector<TextRun>> lines = {
        {{model().getName(building.kind, building.level) + ". Эффект: "},
         {name + " +1 раз в ", gColor::red},
         {row->resPerSec == 1 ? std::string("секунду") : timelib::seconds(static_cast<double>(row->resPerSec)),
          gColor::green}},
        {{"Будет собрано: "}, {russian::timesOrNothing(name, waiting), gColor::green}},
        {{"Осталось на точке (" + name + "): "},
         {fmt::format("{} / {}", surplusUnits(*row, end, now), allUnits(*row)), gColor::green}},
    };
    float y = top;
    for (const auto& runs : lines) {
        const auto text = ui::newText({.parent = box,
                                       .texts = runs,
                                       .size = 22,
                                       .width = boxWidth - 80,
                                       .x = textX,
                                       .y = y,
                                       .anchor = anchor::topLeft});
        y += text->localBounds().height() + 12;
    }
    // deductPercent is a fraction, multiplied by 100 for the text, so 0.2 stands for 20 percent.
    // The player's own point leaves the line out, and what follows moves up by 40.
    if (!model().isHeldByPlayer()) {
        ui::newText(
            {.parent = box,
             .text = "(Успешный грабёж забирает " + numlib::percentText(model().deductPercent * 100) + " ресурсов)",
             .size = 22,
             .color = gColor::green,
             .x = textX,
             .y = y,
             .anchor = anchor::topLeft});
        y += 40;
    }
    const auto remaining = ui::newText({.parent = box,
                                        .name = "remaining",
                                        .texts = {{"До конца сбора: "}, {timelib::format(left), gColor::green}},
                                        .size = 22,
                                        .x = textX,
                                        .y = y,
                                        .anchor = anchor::topLeft});
    // The time follows the clock while there is a holder, the player too.
    if (holder && end != 0)
        gFunc::everySecond(remaining, [remaining, end] {
            remaining->setRuns({{"До конца сбора: "}, {timelib::format(end - timelib::getCurTime()), gColor::green}});
        });
    if (model().isHeldByPlayer())
        return;
    const auto area = newGroup(box, 0, y + 110);
    area->setName("action");
    gUI::createCommonButton(
        {.parent = area, .name = "plunder", .text = "Грабёж", .onRelease = [this] { plunderPoint(); }});
    // Only colours the cost. The button works without enough energy too, since plunderPoint then
    // offers the item that restores it.
    const bool isAffordable = row->costEnergy <= model().ownEnergy;
    ui::newText({.parent = area,
                 .texts = {{"Расход боевого духа: "},
                           {russian::withHeld(numlib::grouped(row->costEnergy), numlib::grouped(model().ownEnergy)),
                            isAffordable ? gColor::green : gColor::red}},
                 .size = 22,
                 .y = 60});
    // Hides the button once the collection is over, and the check each second does the same while
    // the box stands open. Both leave it up in the second when end equals the clock: left is 0
    // here, and end is not yet below the time there.
    area->setVisible(left >= 0);
    if (holder && end != 0)
        gFunc::everySecond(area, [area, end] {
            if (end < timelib::getCurTime())
                area->setVisible(false);
        });
}

// Offers an item to make up for missing attempts or energy; the toast with none answers when the
// item is not in the table. isNeeded is asked again on each renewed signal, so it must read the
// model afresh and not a value taken at the call.
void HouseDetail::offerItem(int propID, int cap, std::string_view purpose, std::string_view none,
                            std::function<bool()> isNeeded)
{
    const auto& items = serverData().tables().table<PropRow>();
    if (!items.contains(propID))
        return void(gUI::toast(none));
    const Amount held = userModel().propNumber(propID);
    const auto use = [this, propID](int count) {
        model().reqUseProp(propID, count, 0, whileShown([this] { refresh(); }));
    };
    Handle<Popup> offer;
    // With two or more held, RestorePopup passes use a count; with one or none, the frame spends a
    // single item.
    if (held > 1)
        offer = view.add<gUI::RestorePopup>(propID, cap, use);
    else
        offer = gUI::createItemFrame(
            {.prop = propID, .text1 = "Потратить", .text2 = std::string(purpose), .okListener = [use, propID] {
                 // Read again at the press and not taken from held, which may be out of date by
                 // then and can be 0 from the start.
                 if (userModel().propNumber(propID) < 1)
                     return void(gUI::toast("Не хватает предметов"));
                 use(1);
             }});
    gUI::holdBack(offer);
    // A new day may give back what the item would buy; the offer then goes, as it goes with the detail.
    offer->closesWith(this);
    view.renewed.connect(offer, [offer, isNeeded = std::move(isNeeded)] {
        if (offer && !isNeeded())
            offer->close();
    });
}

void HouseDetail::plunderResidence()
{
    if (model().myFightTimes <= 0)
        return offerItem(Item::raidOrder, model().fightLimit, ", чтобы получить попытки грабежа резиденций?",
                         "Не хватает попыток", [this] { return model().myFightTimes <= 0; });
    // Asks first when the player's own level number is lower than this one's, as 2 against 4. The
    // value -1 is kept out because it lies below any level from 0 up and would bring the question
    // each time.
    if (model().ownHouseLevel != -1 && model().ownHouseLevel < building.level)
        return void(
            gUI::holdBack(gUI::showTextOption({.text = "У вас уже есть резиденция выше уровнем. Всё равно грабить?",
                                               .okListener = [this] { sendPlunder(); }})));
    sendPlunder();
}

void HouseDetail::sendPlunder()
{
    // Taken before the request, since the answer may change houseInfo; it decides whether there is
    // a fight to show.
    const bool hadHolder = model().houseInfo.has_value();
    const auto afterwards = [this] {
        if (model().isWin == Verdict::won)
            model().refreshHouseView(building);
        refresh();
        tryCall(view.refreshMyHousePlate);
    };
    // With no holder the outcome is shown at once. With one, the replay opens on houseInfo as it
    // stands after the answer, and only when the replay is done is the detail requested anew and
    // afterwards run. The last callback just redraws the box.
    model().reqHouseFight(building, whileShown([this, hadHolder, afterwards] {
                              if (!hadHolder)
                                  return afterwards();
                              view.add<HouseFight>(view, *model().houseInfo, [this, afterwards] {
                                  model().reqHouseDetail(building, whileShown(afterwards));
                              });
                          }),
                          whileShown([this] { refresh(); }));
}

void HouseDetail::plunderPoint()
{
    if (building.kind == Kind::trade && userModel().alliance.allianceID == 0)
        return void(gUI::toast("Вступите в союз, чтобы сражаться"));
    const ResConfigRow* row = model().pointRowOf(building.kind, building.level);
    // The cap is the number of these items held. The check handed over looks up the row and the
    // energy again, so the offer closes on a renewed signal once the energy covers the cost; a
    // missing row counts as no need.
    if (row && row->costEnergy > model().ownEnergy) {
        const int held = static_cast<int>(userModel().propNumber(Item::warDrum));
        return offerItem(Item::warDrum, held, ", чтобы пополнить боевой дух?", "Не хватает боевого духа", [this] {
            const ResConfigRow* now = model().pointRowOf(building.kind, building.level);
            return now && now->costEnergy > model().ownEnergy;
        });
    }
    // The outcome is read from isSuccess here, while a residence's fight is read from isWin. The
    // redraw comes last, after the building's view and the settlement have been dealt with.
    view.add<DispatchPanel>(view, building, [this] {
        if (model().isSuccess == Verdict::won)
            model().refreshHouseView(building);
        view.openSettlementOnce();
        refresh();
    });
}

} // namespace capital
