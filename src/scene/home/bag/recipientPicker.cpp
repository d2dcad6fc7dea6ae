/*
 * Lets the player pick who receives an item, and use it again and again from the same window. The
 * constructor derives the stat from the item, fetches the candidates for it once, and hands the
 * table lambdas that build a row and list its pictures by index. A press on a row's button runs
 * through offerUse, which may first ask for a count, to use, which sends the request. The
 * completion rewrites the heading, shows the gain and lets the row count up to its new value; the
 * order of the list stays as it was at opening.
 */
#include "scene/home/bag/recipientPicker.hpp"

#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/awards/flyUp.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/userModel.hpp"
#include "scene/home/bag/itemActions.hpp"
#include "scene/home/bag/levels.hpp"
#include "scene/home/bag/recipientRow.hpp"
#include "ui/animations.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

#include <fmt/format.h>

namespace bag {
namespace {

constexpr float windowWidth = 690;
constexpr float headerHeight = 128;
constexpr float iconSide = 96;
constexpr float rowHeight = RecipientRow::size.height + 10;
/// The window is as high as its rows, up to so many.
constexpr float mostRowsInView = 5.4f;
constexpr float gainRise = 100;

// The words before the plus sign on the ribbon. Any other sub gives an empty text, so a gain of 5
// then reads just "+5".
std::string_view getWifeTypeIndex(const AwardEntry& award)
{
    switch (static_cast<WifeSub>(award.sub)) {
    case WifeSub::favor: return "Близость ";
    case WifeSub::charm: return "Обаяние ";
    case WifeSub::exp: return "Опыт красавицы";
    default: return "";
    }
}

} // namespace

RecipientPicker::RecipientPicker(PropsViewModel& model, PropRow item, Recipient recipient)
    : WindowPopup({.name = "picker",
                   .text = recipient == Recipient::wife ? "Выбор красавицы" : "Выбор советника",
                   .level = recipient == Recipient::wife ? level::wifePicker : level::servantPicker,
                   .width = windowWidth}),
      model(model),
      prop(std::move(item)),
      recipient(recipient)
{
    Rect room = area();
    const float textLeft = room.left + iconSide + 32;
    // The icon takes 12 to 108 from the left edge, and the texts start at 128, which leaves 20
    // between them.
    gUI::createIcon(content, AwardEntry::item(prop.propID), room.left + iconSide / 2 + 12, headerHeight / 2)
        ->setScale(iconSide / gUI::iconSize);
    heading = ui::newText({.parent = content,
                           .name = "held",
                           .size = 26,
                           .color = gColor::orange,
                           .fitWidth = room.right - textLeft,
                           .x = textLeft,
                           .y = 34,
                           .anchor = anchor::left});
    ui::newText({.parent = content,
                 .text = prop.effect,
                 .fitHeight = 60,
                 .width = room.right - textLeft,
                 .x = textLeft,
                 .y = 56,
                 .anchor = anchor::topLeft});
    // The heading was created without a text; this call gives it the first one.
    refresh();

    const Stat stat = statRaisedBy(prop.propID, recipient);
    // The lambdas below copy this list and the stat, because the table can call them after the
    // constructor has returned.
    const std::vector<int> people = candidatesFor(stat);
    room.top = headerHeight;
    // With rows of 170, three people make a list 510 high and twenty make one of 918, where the
    // cut sixth row hints that there is more below. With nobody the height is still that of one
    // row.
    room.bottom = room.top + rowHeight * std::clamp(static_cast<float>(people.size()), 1.f, mostRowsInView);
    gUI::createRowView({.parent = content,
                        .area = room,
                        .rowNum = static_cast<int>(people.size()),
                        .rowHeight = rowHeight,
                        .isTableView = true,
                        .createItemFunc =
                            [=, this](Handle<Group> slot, int index) {
                                const int personID = people[index];
                                const auto row = slot->add<RecipientRow>(personID, stat);
                                row->button->onRelease = [=, this] { offerUse(row, personID); };
                            },
                        .picturesOf = [=](int index) { return RecipientRow::pictures(people[index], stat); }});
    fitToContent();
}

// Reads the held number from the user model at each call instead of keeping a count here that
// could drift from it.
void RecipientPicker::refresh()
{
    // What is held, as the item's detail says it: a sign × would count what the use takes.
    heading->setText(
        fmt::format("{} (в наличии: {})", prop.name, numlib::grouped(userModel().propNumber(prop.propID))));
}

void RecipientPicker::offerUse(Handle<RecipientRow> row, int personID)
{
    // The row's handle and the person's id travel with the callback, so the count, once given,
    // goes to the person whose button was pressed.
    if (offersCount(prop.propID))
        askCount(this, prop, [=, this](int count) { use(row, personID, count); });
    else
        use(row, personID, 1);
}

void RecipientPicker::use(Handle<RecipientRow> row, int personID, Amount count)
{
    // The answer comes later and the completion works on this picker's members, so it is wrapped
    // in whileShown rather than passed bare.
    model.reqUse({prop.propID, count, personID}, whileShown([=, this](const PropYield& yield) {
                     refresh();
                     // The list may have rolled on, and the row gone with it.
                     showGain(row ? row->localToStage() : stageCenter, yield.awards);
                     if (row)
                         row->showValueEffect();
                 }));
}

void RecipientPicker::showGain(Point at, const Awards& awards)
{
    // Servants get all the awards flown up. Wives get one ribbon for the first award alone, such
    // as "Близость +5", and an empty list shows nothing.
    if (recipient == Recipient::servant) {
        gUI::createAwardFullEffectFast({.parent = this, .awards = awards, .x = at.x, .y = at.y});
    } else if (!awards.empty()) {
        const auto label = gUI::createPlate(
            {.parent = this,
             .name = "gain",
             .text = fmt::format("{}+{}", getWifeTypeIndex(awards[0]), numlib::grouped(awards[0].amount)),
             .kind = gUI::PlateKind::ribbon,
             .size = 28,
             .x = at.x,
             .y = at.y});
        label->mayOverlap = true;
        // The ribbon removes itself when the animation ends; otherwise each use would leave one
        // more in the open window.
        animations::upToDisappera(label, {.y = gainRise, .onComplete = [label] { label.remove(); }});
    }
}

} // namespace bag
