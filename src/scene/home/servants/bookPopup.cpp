/*
 * Shows one book of a servant with its present effect and the effect after a raise, and lists the
 * means of raising it. `refresh` rebuilds the summary and a row per offer from the current data. A
 * tap goes through `raise`, where `obstacleTo` either gives a message to show or lets the request
 * go out. `showResult` then informs the owner, plays the effect of a success or a failure and
 * redraws the content, holding touches meanwhile.
 */
#include "scene/home/servants/bookPopup.hpp"

#include "engine/display/image.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/bookIcon.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "rules/outfitRules.hpp"
#include "rules/tables/rows/bookRow.hpp"
#include "rules/tables/tableSet.hpp"
#include "rules/trainingRules.hpp"
#include "scene/home/servants/detailFrame.hpp"
#include "scene/home/servants/upgradeEffects.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace servants {
namespace {

constexpr int bookLevel = 9;
constexpr float rowWidth = 640;
constexpr float summaryHeight = 280;
constexpr float offerHeight = 142;
constexpr float pictureX = -214;
// The lines start at -104 and may be 410 wide, so they end by 306, inside the well's right edge at
// 320.
constexpr float summaryX = -104;
constexpr float summaryWidth = 410;
constexpr Point effectPlace{0, 220};
constexpr Millis failurePause = 200;
/// The book's picture and lines, which the light of a success shines over.
constexpr std::string_view summaryName = "summary";

} // namespace

BookPopup::BookPopup(DetailFrame& frame, int bookID, Callback<> onChanged)
    : WindowPopup({.name = "book", .text = "Улучшение книги", .level = bookLevel, .dim = 0.6f, .width = 690}),
      frame(frame),
      bookID(bookID),
      onChanged(std::move(onChanged)),
      body(newGroup(content))
{
    refresh();
    // Fitted once, though `refresh` runs again later: the summary has a fixed height, and the
    // number of offers depends on the book, not on its level.
    fitToContent();
}

const Book& BookPopup::book() const
{
    // Looked up afresh at each call, so the level is the current one. The servant must have a book
    // with this id, since the result is dereferenced at once.
    return *frame.servant().findBook(bookID);
}

std::vector<BookPopup::Offer> BookPopup::offers() const
{
    const auto ofItem = [](BookMeans means, std::string name, int propID, int chance) {
        const Amount held = userModel().propNumber(propID);
        return Offer{means,  std::move(name), propID, russian::timesHeld(getPropName(propID), 1, held),
                     chance, held > 0};
    };
    const Amount bookExp = frame.servant().bookExp;
    const Amount cost = getBookExpCost(tables(), bookID);
    // The experience offer has no `propID`, by which `addOffer` chooses a fixed picture, and keeps
    // the default chance of 100. Holding exactly the cost is enough.
    std::vector<Offer> all{
        ofItem(BookMeans::specialtyItem, "item", getStrongBookProp(tables(), bookID), getBookUpRatio(tables(), bookID)),
        {.means = BookMeans::experience,
         .name = "experience",
         .label = fmt::format("Опыт знаний: {} (у вас {})", numlib::grouped(cost), numlib::grouped(bookExp)),
         .isAffordable = bookExp >= cost}};
    // A book may have no scripture, and then the popup has two rows instead of three.
    if (const auto scripture = getScriptureProp(tables(), bookID))
        all.push_back(ofItem(BookMeans::scripture, "scripture", *scripture, 100));
    return all;
}

void BookPopup::refresh()
{
    body->removeChildren();
    // These handles point at labels under `body`, so they must go when its children do.
    // `addSummary` fills the list again.
    values.clear();
    addSummary();
    // Rows are placed by their middle: the first at 280 + 71 + 6 = 357, then 499 and 641.
    float y = summaryHeight + offerHeight / 2 + 6;
    for (const Offer& offer : offers())
        addOffer(offer, std::exchange(y, y + offerHeight));
}

void BookPopup::addSummary()
{
    const auto& info = tables().row<BookRow>(bookID);
    const auto well = gUI::createPlate({.parent = body,
                                        .name = std::string(summaryName),
                                        .kind = gUI::PlateKind::well,
                                        .width = rowWidth,
                                        .height = summaryHeight,
                                        .anchor = anchor::top});
    layout::column({figures::createBookIcon(well, info.specialtyID, figures::BookSize::large),
                    figures::createStars(well, info.star)},
                   {.gap = 4, .x = pictureX});

    const AcademyBonus academy = getAcademyBonus(tables(), userModel().academyLv);
    // `bookLV` already holds the outfit's levels, so they are taken off and listed apart: 12 with
    // 2 from the outfit shows as level 10 and a bonus of 2.
    const int fromOutfit = getOutfitBookLV(tables(), frame.servant(), bookID).value_or(0);
    layout::Objects lines{ui::newText({.parent = well,
                                       .name = "level",
                                       .text = fmt::format("«{}»\nур. {}", info.name, book().bookLV - fromOutfit),
                                       .size = 28,
                                       .color = gColor::yellow,
                                       .isBold = true,
                                       .fitWidth = summaryWidth,
                                       .anchor = anchor::left})};
    const auto addBonus = [&](std::string_view text, int levels) {
        if (levels != 0)
            lines.push_back(ui::newText({.parent = well,
                                         .text = fmt::format("{}: +{} ур.", text, levels),
                                         .size = 20,
                                         .color = gColor::blue,
                                         .fitWidth = summaryWidth}));
    };
    addBonus("Бонус облика", fromOutfit);
    addBonus("Бонус академии Ханьлинь", getHanlinBookLV(academy, bookID));

    const auto addEffect = [&](const std::string& text, int level, Color color) {
        const auto line = newGroup(well);
        const auto label = ui::newText({.parent = line,
                                        .text = text + getSpecialtyName(static_cast<int>(info.specialtyID)),
                                        .size = 21,
                                        .color = gColor::muted});
        // Computed for a book with the same id and the given level, so one function serves both
        // the present and the next effect.
        const Amount value = getBookAttr(tables(), {bookID, level}, academy);
        values.push_back(
            ui::newText({.parent = line, .text = numlib::grouped(value), .size = 24, .color = color, .isBold = true}));
        layout::row({label, values.back()}, {.gap = 8});
        line->shrinkToFit({summaryWidth, summaryHeight});
        lines.push_back(line);
    };
    addEffect("Текущий эффект: ", book().bookLV, gColor::orange);
    // At the cap there is no next level to show, so `values` holds one label instead of two.
    if (!isBookAtCap(tables(), frame.servant(), book()))
        addEffect("После повышения: ", book().bookLV + 1, gColor::green);
    layout::column(lines, {.gap = 10, .x = summaryX, .anchor = anchor::left});
}

void BookPopup::addOffer(const Offer& offer, float y)
{
    const auto row =
        gUI::createPlate({.parent = body, .name = offer.name, .width = rowWidth, .height = offerHeight - 12, .y = y});
    const auto icon = newGroup(row, -256);
    if (offer.propID)
        gUI::createIcon(icon, AwardEntry::item(*offer.propID));
    else
        newImage(icon, "assets/image/props/servant_prop/11.png");
    icon->shrinkToFit({98, 98});
    const auto line = [=](std::string text, float size, Color color) {
        return ui::newText({.parent = row, .text = std::move(text), .size = size, .color = color, .fitWidth = 310});
    };
    layout::column({line(offer.label, 23, offer.isAffordable ? gColor::green : gColor::warning),
                    line("Шанс успеха: " + numlib::percentText(offer.chance), 20, gColor::muted)},
                   {.gap = 10, .x = -192, .anchor = anchor::left});
    // The handler copies the offer, because the list built in `refresh` is gone by the time of a
    // tap.
    gUI::createCommonButton({.parent = row,
                             .name = "raise",
                             .text = "Повысить",
                             .width = 176,
                             .height = 58,
                             .x = 218,
                             .onRelease = [=, this] { raise(offer); }});
}

std::string_view BookPopup::obstacleTo(const Offer& offer) const
{
    // The order of the checks decides the message. At the cap with too little to spend, experience
    // and scripture report the shortage, while the specialty's item passes this check and reports
    // the maximum level.
    if (!offer.isAffordable && offer.means != BookMeans::specialtyItem)
        return offer.means == BookMeans::experience ? "Не хватает опыта знаний" : "Не хватает предметов";
    if (isBookAtCap(tables(), frame.servant(), book()))
        return getNextHonor(tables(), frame.servant()) ? "Максимальный уровень. Титул советника поднимет предел"
                                                       : "Максимальный уровень";
    return offer.isAffordable ? "" : "Не хватает предметов";
}

void BookPopup::raise(const Offer& offer)
{
    if (const std::string_view obstacle = obstacleTo(offer); !obstacle.empty())
        gUI::toast(obstacle);
    else
        frame.model.reqUpBook(frame.servantID, bookID, offer.means,
                              whileShown([this](bool hasRisen) { showResult(hasRisen); }));
}

void BookPopup::showResult(bool isSuccess)
{
    // Runs on success and failure alike, before the effect, so the owner can update what it shows
    // whichever way the attempt ended.
    onChanged();
    const Guard shield = ui::touchShield("book upgrade");
    if (!isSuccess) {
        // Redraws the amounts held straight away, unlike a success, which waits for its effect.
        // Touches return after 200 ms.
        refresh();
        playBookFailure(content, effectPlace);
        after(failurePause, [shield] { shield.release(); });
        return;
    }
    // The old summary must stay until the effect ends, because the effect is given its name to
    // shine over it.
    after(playBookSuccess(content, effectPlace, tables().row<BookRow>(bookID), summaryName), [=, this] {
        shield.release();
        refresh();
        // `refresh` has just put new labels in `values`, so these pulse and not the removed ones.
        // The two yoyo iterations double the scale and bring it back, 200 ms each way.
        for (const auto& value : values)
            value->tween({.scale = 2, .time = 200, .iterations = 2, .isYoyo = true});
    });
}

} // namespace servants
