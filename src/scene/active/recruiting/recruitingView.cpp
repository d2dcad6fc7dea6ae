/*
 * Shows the servants on offer for one family as a column of cards and carries out a recruitment.
 * create() checks that the event is open, keeps its offers and calls buildCards(), which fills
 * each card through addCard(). The button on a card opens a confirmation, and accepting it leads
 * to recruit(), which checks the cost again, sends the request, stamps the card and, after the
 * celebration, rebuilds the list. Cards are named by servant, and recruit() finds its card by that
 * name.
 */
#include "scene/active/recruiting/recruitingView.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/celebrations/celebrations.hpp"
#include "gamelib/dialogs/screenFrame.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/events/eventRegistry.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/navigation/countdown.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "model/names.hpp"
#include "model/timelib.hpp"
#include "model/userModel.hpp"
#include "rules/bookRules.hpp"
#include "rules/servantRules.hpp"
#include "rules/tables/rows/bookRow.hpp"
#include "rules/tables/rows/servantRow.hpp"
#include "ui/animations.hpp"
#include "ui/layers.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace recruiting {
namespace {

constexpr Rect area = gUI::ScreenFrame::area;
constexpr Size cardSize{710, 540};
constexpr float cardGap = 20;
// Card coordinates start from the centre: the information column runs from -40 to 330 on a card
// whose right edge is at 355.
constexpr float infoLeft = -40;
constexpr float infoWidth = 370, bookColumn = infoWidth / 2, bookGap = 12;
/// A book's name is not set smaller than this share of its size.
constexpr float smallestBookScale = 0.8f;
constexpr Point buttonAt{245, 200};
/// What a recruitment takes is written to the left of its button.
constexpr float costWidth = buttonAt.x - 90 - 12 - infoLeft;

/// What the families differ in: their names, their colours and the token that the confirmation offers.
struct Family {
    int openType;
    std::string_view title;
    Color accent;
    int token;
};

// The first entry also stands in for an openType that is not listed and gives the title of a
// closed event.
const Family looks[] = {
    {4, "Призыв героев", gColor::deepYellow, 174},      {6, "Призыв мудрецов", gColor::green, 171},
    {7, "Призыв героинь", gColor::golden, 170},         {14, "Призыв воинов", gColor::lightWhite, 402},
    {18, "Призыв сановников", gColor::deepYellow, 638}, {21, "Призыв легенд", gColor::green, 712},
};

const Family& familyOf(int openType)
{
    const auto* found = std::ranges::find(looks, openType, &Family::openType);
    return found == std::end(looks) ? looks[0] : *found;
}

std::string art(std::string_view file)
{
    return fmt::format("assets/image/recruiting/{}", file);
}

std::vector<TextRun> timeLeft(Seconds end)
{
    const Seconds left = end - timelib::getCurTime();
    if (left <= 0)
        return {{"Событие завершено"}};
    return {{"Осталось: "}, {timelib::format(left), gColor::green}};
}

/// Two books to a line, each in its half while it fits there; a longer name takes the room its neighbour leaves, and
/// only a line too short for both shrinks the two alike.
/// The scale at which a line of one or two books fits the card.
float pairScale(const std::vector<Handle<Text>>& books)
{
    // `books` must hold at least one text. Widths of 200 and 180 give 358 / 380, about 0.94; 200
    // and 250 give 358 / 450, just under 0.8, which makes addCard() split the line. A single text
    // of up to 370 keeps its full size.
    const float left = books.front()->width();
    const float right = books.size() > 1 ? books.back()->width() : 0;
    return std::min(1.f, (infoWidth - (books.size() > 1 ? bookGap : 0)) / (left + right));
}

void placeBookPair(const std::vector<Handle<Text>>& books)
{
    const float left = books.front()->width();
    const float right = books.size() > 1 ? books.back()->width() : 0;
    const float scale = pairScale(books);
    for (const auto& book : books)
        book->setScale(scale);
    // The second book starts at the middle, 185, if it fits there. Widths of 100 and 220 move it
    // left to 150, so that it ends at 370; widths of 200 and 100 push it right to 212, the gap of
    // 12 after the first.
    if (books.size() > 1)
        books.back()->setX(std::max(left * scale + bookGap, std::min(bookColumn, infoWidth - right * scale)));
}

} // namespace

void RecruitingView::create()
{
    // While the event is closed the model's openType is not used; the frame takes the first
    // family's title, no backdrop and no cards.
    const bool isOpen = model().getIsOpen(model().params<EventParams>().openType);
    const int family = isOpen ? model().openType : looks[0].openType;
    const auto frame = gUI::createScreenFrame({.parent = this,
                                               .text = std::string(familyOf(family).title),
                                               .path = isOpen ? art(fmt::format("bg{}.jpg", family)) : ""});
    if (!isOpen)
        return;
    offers = getOpenAcctive(model().openType);
    const auto view = newScrollView(frame->content, {.area = area});
    view->setName("offers");
    list = view->content();
    buildCards();
}

void RecruitingView::buildCards()
{
    // Clears the old cards, as this also runs after a recruitment. Card tops then lie at 0, 560,
    // 1120 and so on, their centres 270 lower.
    list->removeChildren();
    float top = 0;
    for (const ActiveTimeDetail& offer : offers) {
        const auto card = newGroup(list, area.width() / 2, top + cardSize.height / 2);
        card->setName(fmt::format("servant{}", offer.smallType));
        card->fixBounds(Rect::around({}, cardSize));
        addCard(card, offer);
        top += cardSize.height + cardGap;
    }
}

void RecruitingView::addCard(Handle<Group> card, const ActiveTimeDetail& offer)
{
    const int servantID = offer.smallType;
    const TableSet& tables = serverData().tables();
    const ServantRow* row = tables.find<ServantRow>(servantID);
    if (!row)
        return;
    newImage(card, art(fmt::format("card{}.png", model().openType)));
    const auto figure = figures::servant::createFullBody(card, servantID);
    figure->shrinkToFit({300, 480});
    figure->setPosition(-cardSize.width / 2 + 170, 0);

    const Family& family = familyOf(model().openType);
    // Made from the tables, so the books and their sum are those of a new servant, not those of
    // the player's own.
    const Servant servant = newServant(tables, servantID);
    // Kept under its own handle, because `lines` holds plain display objects and the timer below
    // needs the text's setRuns().
    const auto countdown =
        ui::newText({.parent = card, .name = "countdown", .texts = timeLeft(offer.aEnd), .size = 21});
    std::vector<Handle<DisplayObject>> lines{
        ui::newStrokeText({.parent = card, .text = row->name, .size = 34, .color = family.accent, .isBold = true}),
        ui::newText({.parent = card,
                     .text = "Время проведения события: " + timelib::formatDays(offer.aStart, offer.aEnd),
                     .size = 19,
                     .color = gColor::muted,
                     .fitWidth = infoWidth}),
        countdown,
        ui::newText({.parent = card,
                     .texts = {{"Сумма способностей: "},
                               {numlib::grouped(getBookAttrs(tables, servant.books).total()), gColor::deepYellow}},
                     .size = 22})};
    // Two books share a line while both read at four fifths of their size or more; a longer one has its own.
    for (std::size_t first = 0; first < servant.books.size();) {
        // Each round takes one or two books. If the second does not fit at the smallest scale it
        // is dropped from this line and opens the next, so three books may take two or three
        // lines.
        const auto pair = newGroup(card);
        pair->setName("books");
        std::vector<Handle<Text>> books;
        for (std::size_t index = first; index < std::min(first + 2, servant.books.size()); ++index) {
            const BookRow& book = tables.row<BookRow>(servant.books[index].bookID);
            books.push_back(
                ui::newText({.parent = pair,
                             .texts = {{book.name + " "}, {fmt::format("★×{}", book.star), gColor::deepYellow}},
                             .size = 18,
                             .anchor = anchor::left}));
        }
        // Removed from both the group and the vector: the text would otherwise stay on the card,
        // and placeBookPair() and the step below would still count it.
        if (books.size() > 1 && pairScale(books) < smallestBookScale) {
            books.back()->removeSelf();
            books.pop_back();
        }
        first += books.size();
        placeBookPair(books);
        lines.push_back(pair);
    }
    layout::column(lines, {.gap = 10, .x = infoLeft, .y = -cardSize.height / 2 + 36, .anchor = anchor::topLeft});
    // Tied to the countdown text; the end is copied, as the timer runs on after the offer
    // reference is gone.
    gFunc::everySecond(countdown, [countdown, end = offer.aEnd] { countdown->setRuns(timeLeft(end)); });

    if (userModel().servants.contains(servantID)) {
        newImage(card, art("recruited.png"), buttonAt.x, buttonAt.y)->setName("recruited");
        return;
    }
    const AwardEntry cost = row->unLockFormat.empty() ? AwardEntry{} : row->unLockFormat.front();
    const Amount held = gUI::heldNumber(cost);
    gUI::createCommonButton({.parent = card,
                             .name = "recruit",
                             .text = "Призвать",
                             .width = 180,
                             .x = buttonAt.x,
                             .y = buttonAt.y - 20,
                             .onRelease = [this, servantID, cost] {
                                 // The frame shows the family's token with this servant's amount;
                                 // recruit() runs only once it is accepted.
                                 gUI::createItemFrame({.prop = familyOf(model().openType).token,
                                                       .num = cost.amount,
                                                       .text1 = "Использовать",
                                                       .text2 = ", чтобы завербовать советника?",
                                                       .okListener = [this, servantID] { recruit(servantID); }});
                             }});
    // costWidth is 245 - 90 - 12 + 40 = 183, which ends the text 12 short of the left edge of the
    // 180 wide button.
    ui::newText({.parent = card,
                 .name = "tokens",
                 .texts = {{"Стоимость: ", gColor::muted},
                           {russian::timesHeld(getFormatName(cost), cost.amount, held),
                            held < cost.amount ? gColor::warning : gColor::green}},
                 .size = 20,
                 .width = costWidth,
                 .x = infoLeft,
                 .y = buttonAt.y - 20,
                 .anchor = anchor::left});
}

void RecruitingView::recruit(int servantID)
{
    const AwardEntry cost = serverData().table<ServantRow>().at(servantID).unLockFormat.front();
    // Counted again, since the holdings may have changed after the card was drawn.
    if (gUI::heldNumber(cost) < cost.amount)
        return void(gUI::toast("Не хватает предметов для вербовки"));
    // The shield goes up with the request and comes down when the stamp's animation ends, covering
    // the wait for the answer as well.
    model().reqRecruit(servantID, whileShown([this, servantID, shield = ui::touchShield("recruiting")] {
                           const auto card = list->find(fmt::format("servant{}", servantID)).as<Group>();
                           const auto stamp = newImage(card, art("recruited.png"), buttonAt.x, buttonAt.y);
                           stamp->setName("recruited");
                           // Both controls go at once, so the card matches what addCard() draws
                           // for an owned servant; find() is tested since a control may be absent.
                           for (const char* name : {"recruit", "tokens"})
                               if (const auto control = card->find(name))
                                   control->removeSelf();
                           // Rebuilding waits for the celebration to finish, as buildCards()
                           // removes the very card that carries the stamp.
                           animations::seal(stamp, {.onComplete = [this, shield] {
                                                shield.release();
                                                gUI::showUnLockServant(
                                                    {.onDone = whileShown([this] { buildCards(); })});
                                            }});
                       }));
}

} // namespace recruiting
