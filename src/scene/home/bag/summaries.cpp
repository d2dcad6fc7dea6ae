/*
 * Turns the answer to a use into a window of results. getWindomType chooses the kind of window
 * from the awards, and gainsOf splits an amount into what one use gave and how many uses gave it.
 * IconSummary puts those gains into a single grid in the order of the answer, while FigureSummary
 * groups them by owner and sets the cards two to a row in a table. The functions for a card's
 * height, its drawing and its pictures work separately from the same gains, so a change to one
 * usually needs the others changed too.
 */
#include "scene/home/bag/summaries.hpp"

#include "engine/display/image.hpp"
#include "engine/display/shapes.hpp"
#include "engine/lists/tableView.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/celebrations/celebration.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/figures/servantFigure.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/numImg.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "scene/home/bag/levels.hpp"
#include "ui/gMusic.hpp"
#include "ui/layout.hpp"
#include "ui/press.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace bag {
namespace {

constexpr const char* title = "Получено";
constexpr int usesDigits = 67;
constexpr std::string_view servantScenery = "assets/image/bag/servantCard.jpg";
constexpr std::string_view wifeScenery = "assets/image/bag/wifeCard.jpg";
constexpr Millis tapDelay = 50;

constexpr Size windowSize{296, 270};
constexpr float cardWidth = 320;
// Leaves 20 between two cards side by side, the same as rowGap leaves between rows.
constexpr float cardPitch = 340;
constexpr float cardMargin = 12;
// The window spans 12 to 282 from the card's top, and the ribbon centred on its lower edge reaches
// 303, so lines that start at 312 stay clear of the name.
constexpr float linesTop = windowSize.height + 42;
constexpr float lineHeight = 38;
constexpr float rowGap = 20;
/// Of the banner and the total above the cards.
constexpr float headHeight = 226;
constexpr float highestList = 980;

// An amount of 30 over 3 uses becomes 10 with a count of 3. An amount of 31 over 3 can't be split
// evenly, so it stays whole with a count of 0.
std::vector<Gain> gainsOf(const PropYield& yield)
{
    std::vector<Gain> gains;
    for (std::size_t index = 0; index < yield.awards.size(); ++index) {
        Gain gain{yield.awards[index]};
        // `uses` is either empty or runs parallel to `awards`; a shorter list would be read past
        // its end.
        const Amount uses = yield.uses.empty() ? 0 : yield.uses[index];
        // The test for a positive count comes first, as it also keeps the remainder from dividing
        // by zero.
        if (uses > 0 && gain.award.amount % uses == 0) {
            gain.award.amount /= uses;
            gain.uses = uses;
        }
        gains.push_back(gain);
    }
    return gains;
}

Handle<Text> addTotal(Handle<Group> parent, const Outcome& outcome)
{
    return ui::newStrokeText(
        {.parent = parent,
         .texts = {{"Всего использовано: "}, {russian::times(outcome.propName, outcome.num), gColor::yellow}},
         .size = 24,
         .fitWidth = 600});
}

std::string usesText(const Gain& gain)
{
    return "×" + numlib::grouped(gain.uses);
}

Handle<DisplayObject> addUses(Handle<Group> parent, const Gain& gain)
{
    // An empty handle stands for no count, and IconSummary tests for it before aligning.
    if (gain.uses == 0)
        return {};
    return gUI::createNumImg({.parent = parent, .name = "uses", .text = usesText(gain), .imgType = usesDigits});
}

// Builds its list from the same text and digit set as addUses, so the files named are those of the
// digits drawn.
std::vector<std::string> usesPictures(const Gain& gain)
{
    return gain.uses == 0 ? std::vector<std::string>{} : gUI::numImgPictures(usesText(gain), usesDigits);
}

// Three gains give 312 + 114 + 12 = 438. Both the card's plate and the row of the table take their
// height from here.
float cardHeight(const std::vector<Gain>& gains)
{
    return linesTop + lineHeight * static_cast<float>(gains.size()) + cardMargin;
}

/// The one or two cards that stand side by side.
std::span<const std::vector<Gain>> rowOf(std::span<const std::vector<Gain>> cards, int row)
{
    // Of five cards, row 2 starts at index 4 and gets the one left over. The row must exist, since
    // subspan may not start past the end, and the result only points into the caller's cards,
    // which have to outlive it.
    const auto rest = cards.subspan(2 * static_cast<std::size_t>(row));
    return rest.first(std::min<std::size_t>(rest.size(), 2));
}

/// The figure from the waist up, and the name; only the scenery for what is nobody's.
void addOwner(Handle<Group> card, const AwardEntry& award)
{
    const bool isServant = award.kind == AwardKind::servant;
    const auto window = newContainer(card, windowSize, 0, cardMargin + windowSize.height / 2);
    newImage(window, isServant ? servantScenery : wifeScenery);
    const std::string name = isServant ? getServantName(award.id) : getWifeName(award.id);
    // An award of any other kind has had its id looked up among the wives above, so a name alone
    // proves nothing; the kind is tested too, lest a chance match put a wife on the card.
    if (name.empty() || (!isServant && award.kind != AwardKind::wife))
        return;
    const auto figure = isServant ? figures::servant::createFullBody(window, figures::servant::Look::own(award.id))
                                  : figures::wife::createFullBody(window, figures::wife::Look::own(award.id));
    figure->setScale(isServant ? 0.56f : 0.46f);
    figure->setAnchor(anchor::top);
    // The container's origin is its middle, so minus half its height is its top edge, where the
    // figure's own top is hung.
    figure->setY(-windowSize.height / 2);
    gUI::createPlate({.parent = card,
                      .text = name,
                      .kind = gUI::PlateKind::ribbon,
                      .width = 250,
                      .height = 42,
                      .y = cardMargin + windowSize.height});
}

/// The files that `addOwner` shows.
std::vector<std::string> ownerPictures(const AwardEntry& award)
{
    const bool isServant = award.kind == AwardKind::servant;
    std::vector files{std::string(isServant ? servantScenery : wifeScenery)};
    if (!isServant && award.kind != AwardKind::wife)
        return files;
    const auto figure = isServant ? figures::servant::fullBodyPictures(figures::servant::Look::own(award.id))
                                  : figures::wife::fullBodyPictures(figures::wife::Look::own(award.id));
    files.insert(files.end(), figure.begin(), figure.end());
    return files;
}

/// `card` has its origin in the middle of the top edge.
void fillCard(Handle<Group> card, const std::vector<Gain>& gains)
{
    gUI::createPlate({.parent = card, .width = cardWidth, .height = cardHeight(gains), .anchor = anchor::top});
    // A group is never empty, as gainsByOwner creates it together with its first gain. All its
    // gains share kind and id, so the first award can stand for the owner.
    addOwner(card, gains.front().award);
    float y = linesTop + lineHeight / 2;
    for (const Gain& gain : gains) {
        // Each line takes the present y and moves it on by one line: the first is centred at 331,
        // the second at 369.
        const auto line = newGroup(card, 0, std::exchange(y, y + lineHeight));
        const std::string amount = (gain.uses > 0 ? " + " : " +") + numlib::grouped(gain.award.amount);
        layout::row({ui::newText({.parent = line, .texts = {{getFormatName(gain.award)}, {amount, gColor::green}}}),
                     addUses(line, gain)},
                    {.gap = 8});
        // Comes after the row is laid out, when the width of text and count together is known; a
        // long name then shrinks instead of leaving the card.
        line->shrinkToFit({windowSize.width, lineHeight});
    }
}

} // namespace

// Only the first award decides on figures, even if others of another kind follow. Otherwise a
// single award flies up and two or more go into the icon window.
ResultWindow getWindomType(const Awards& awards)
{
    if (awards.empty())
        return ResultWindow::none;
    if (awards.front().kind == AwardKind::servant || awards.front().kind == AwardKind::wife)
        return ResultWindow::figures;
    return awards.size() > 1 ? ResultWindow::icons : ResultWindow::flyUp;
}

// Awards for servant 5, wife 2 and servant 5 again give two groups, the first with two gains and
// the second with one.
std::vector<std::vector<Gain>> gainsByOwner(const PropYield& yield)
{
    std::vector<std::vector<Gain>> groups;
    // Holds positions in `groups`, not pointers, because the vector may move its elements as it
    // grows. For a known key try_emplace leaves the stored position alone, so the size passed in
    // matters only for a new owner.
    std::map<std::pair<AwardKind, int>, std::size_t> places;
    for (const Gain& gain : gainsOf(yield)) {
        const auto [place, isNew] = places.try_emplace({gain.award.kind, gain.award.id}, groups.size());
        if (isNew)
            groups.emplace_back();
        groups[place->second].push_back(gain);
    }
    return groups;
}

Summary::Summary(const PopupOptions& options) : Popup(options)
{
    setName("summary");
    // The effect starts here, while the closure is being made; the closure keeps the channel so
    // that closing stops this very sound.
    onClosed = [channel = gMusic().playEffect("up_bgm")] { gMusic().stopChannel(channel); };
    gUI::sceneJump(this, options.level, [this] { closeAtOnce(); });
    celebration::addTapPrompt(this);
}

IconSummary::IconSummary(const Outcome& outcome) : Summary({.level = level::iconSummary, .closesOnTap = true})
{
    const auto box = gUI::createCommonBox({.parent = panel, .text = title, .width = 670});
    const std::vector<Gain> gains = gainsOf(outcome.yield);
    Awards shown;
    std::ranges::transform(gains, std::back_inserter(shown), &Gain::award);
    const auto grid = gUI::createAwardGrid({.parent = box->content,
                                            .awards = shown,
                                            .columns = 4,
                                            .maxRows = 6,
                                            .hasGlow = false,
                                            .size = gUI::iconSize,
                                            .gap = 35});
    layout::column({addTotal(box->content, outcome), grid}, {.gap = 36, .y = 24, .anchor = anchor::top});
    box->fitToContent();
    // Relies on the grid having its cells in the order of the awards, so that a cell and a gain
    // share an index. The grid itself was given only the amounts per use.
    for (std::size_t index = 0; index < gains.size(); ++index)
        if (const auto uses = addUses(grid->cells[index], gains[index]))
            layout::align(uses, grid->cells[index]->localBounds(), anchor::topRight);
    // Needs the box at its final height, as the particles are placed at its top edge; the box is
    // then brought back in front of them.
    celebration::addParticles(panel, "3", {0, box->boundsInParent().top});
    box->toFront();
}

FigureSummary::FigureSummary(const Outcome& outcome)
    : Summary({.level = level::figureSummary, .dim = 1, .popsIn = false, .popsOut = false, .closesOnTap = true})
{
    const auto cards = gainsByOwner(outcome.yield);
    // Rounds up, so five cards make three rows.
    const int rows = static_cast<int>(cards.size() + 1) / 2;
    // The taller card sets the row's height: one gain beside three gives max(362, 438) + 20 = 458.
    // For a lone card front and back are the same. The lambda owns a copy of the cards, since the
    // table keeps using it after the constructor.
    const auto heightOf = [=](int row) {
        return std::max(cardHeight(rowOf(cards, row).front()), cardHeight(rowOf(cards, row).back())) + rowGap;
    };
    float height = 0;
    // Two rows of 458 make 916, and a third stops at 980; the rest is reached by scrolling.
    for (int row = 0; row < rows; ++row)
        height = std::min(height + heightOf(row), highestList);

    // Centres head and list together on the panel, then lifts them by 20: a list 458 high puts the
    // top at -362.
    const float top = -(height + headHeight) / 2 - 20;
    celebration::addRays(panel, celebration::theme::gold, {0, top + 70});
    celebration::addBanner(panel, celebration::theme::gold, title, {0, top + 70});
    const auto totalPlate = gUI::createPlate({.parent = panel,
                                              .kind = gUI::PlateKind::card,
                                              .width = 2 * cardPitch - rowGap,
                                              .height = 56,
                                              .y = top + headHeight - 44});
    addTotal(totalPlate, outcome);
    const auto list = newTableView(
        panel, {.area = Rect::at({-cardPitch, top + headHeight}, {2 * cardPitch, height}),
                .rowCount = rows,
                .heightOf = heightOf,
                .buildRow =
                    [=, this](Handle<Group> holder, int row) {
                        // Covers the whole row, gaps included, so that a tap on the list closes
                        // the window as well. It goes through dismiss, and so obeys the same
                        // delay.
                        gFunc::touchRelease(newTouchArea(holder, Rect::at({}, {2 * cardPitch, heightOf(row)})),
                                            [this] { dismiss(); });
                        const auto pair = rowOf(cards, row);
                        // A lone card stands in the middle of the 680 at 340, and a pair at 170
                        // and 510.
                        float x = pair.size() == 1 ? cardPitch : cardPitch / 2;
                        for (const auto& gains : pair)
                            fillCard(newGroup(holder, std::exchange(x, x + cardPitch)), gains);
                    },
                .picturesOf =
                    [=](int row) {
                        // Follows what fillCard draws for each card of the row: the owner's
                        // pictures, then the digits of each count.
                        std::vector<std::string> files;
                        for (const auto& gains : rowOf(cards, row)) {
                            const auto owner = ownerPictures(gains.front().award);
                            files.insert(files.end(), owner.begin(), owner.end());
                            for (const Gain& gain : gains)
                                for (auto& digit : usesPictures(gain))
                                    files.push_back(std::move(digit));
                        }
                        return files;
                    }});
    list->setName("cards");
    after(tapDelay, [this] { takesTap = true; });
}

// Until tapDelay has passed since the window was built, a tap is dropped, not remembered for
// later.
void FigureSummary::dismiss()
{
    if (takesTap)
        close();
}

} // namespace bag
