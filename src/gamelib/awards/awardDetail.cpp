/*
 * Turns an award into a title and a text and shows them in a popup. createAwardDetail asks
 * detailOf for the words, which come from the table rows for resources and items and from the name
 * functions for the rest; servants and wives share personDetail, each with its own Telling. An
 * empty name is the sign that there is nothing to tell, and then no window opens. Otherwise
 * DetailPopup lays out the icon and name in a head of fixed height and puts the text in a
 * scrolling page below.
 */
#include "gamelib/awards/awardDetail.hpp"

#include "data/serverData.hpp"
#include "engine/lists/scrollView.hpp"
#include "gamelib/awards/awardIcons.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/plates.hpp"
#include "model/names.hpp"
#include "rules/tables/rows/baseAttrRow.hpp"
#include "rules/tables/rows/propRow.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

#include <fmt/format.h>

namespace gUI {
namespace {

// The icon and the name are centred in this strip, 4 above its middle, at 71; the description
// takes the room from 150 down.
constexpr float headHeight = 150;
constexpr float textMargin = 22;
constexpr Color descriptionColor = Color::rgb(0xd7d7d7);

// The default height suits one paragraph. A Detail left as {} has an empty name, which
// createAwardDetail reads as nothing to show.
struct Detail {
    int level = 0;
    float height = 450;
    std::string name;
    std::string effect;
    std::string approach;
};

/// How an award to a servant, or to a wife, is told.
struct Telling {
    int level;
    std::string_view arrival;
    /// The one whose arrival comes with a few words more.
    int famousID;
    std::string_view biography;
};

// The person's name is put straight after `arrival` and a full stop straight before `biography`,
// so the first must end with a blank and the second begin with one.
constexpr Telling servantTelling{
    .level = 2005,
    .arrival = "Получен редкий советник ",
    .famousID = 23,
    .biography = " Учёный и сановник империи Цин, прославившийся остроумием. Почти полвека он служил императору "
                 "Цяньлуну. По его указу он возглавил составление величайшего собрания книг Поднебесной."};
constexpr Telling wifeTelling{
    .level = 2006,
    .arrival = "Получена редкая красавица ",
    .famousID = 25,
    .biography = " В ней узнают и героиню новелл Пу Сунлина, и госпожу Ли, чью тень не мог забыть ханьский император."};

// The label tells the two cases apart. When it equals the person's name, the award is the person,
// and his arrival is told; when it differs, the award is something that he gains, and the amount
// is told.
Detail personDetail(const AwardEntry& award, const std::string& person, const Telling& telling)
{
    const std::string label = getFormatName(award);
    if (label != person) {
        // A fruit's label is the only one that does not begin with a blank.
        const std::string_view gap = person.empty() || label.starts_with(' ') ? "" : " ";
        // With the person "A", the amount 3 and the label " B", the text is "A B + 3"; the label
        // "B" gets the blank from `gap` and reads the same. Without a person it is "B + 3", with
        // no blank in front.
        return {.level = telling.level,
                .name = label,
                .effect = fmt::format("{}{}{} + {}", person, gap, label, award.amount)};
    }
    // The amount isn't told here. For the one famousID the text goes on after the full stop with
    // the biography; for others it ends there.
    return {.level = telling.level,
            .name = label,
            .effect =
                fmt::format("{}{}.{}", telling.arrival, person, award.id == telling.famousID ? telling.biography : "")};
}

/// Without a name when there is nothing to tell.
Detail detailOf(const AwardEntry& award)
{
    // An id without a row in the tables gives an empty Detail, so an award that the tables don't
    // know opens no window rather than an empty one.
    const TableSet& tables = serverData().tables();
    switch (award.kind) {
    case AwardKind::resource:
        if (const auto* row = tables.find<BaseAttrRow>(award.id))
            return {.level = 2004, .name = row->name, .effect = row->centent};
        return {};
    case AwardKind::item:
        // Items alone fill `approach`, which adds a second paragraph, hence the greater height.
        if (const auto* row = tables.find<PropRow>(award.id))
            return {.level = 2003, .height = 500, .name = row->name, .effect = row->effect, .approach = row->approach};
        return {};
    case AwardKind::servant: return personDetail(award, getServantName(award.id), servantTelling);
    case AwardKind::wife: return personDetail(award, getWifeName(award.id), wifeTelling);
    case AwardKind::outfit:
        return {.level = 2007, .name = getSkinIndexName(award.id), .effect = getToSkinIndexText(award.id)};
    default: return {};
    }
}

class DetailPopup : public WindowPopup {
public:
    // Everything is built here from `detail`, which is a local of createAwardDetail; the class
    // keeps no reference to it, and must not, as the popup outlives that call.
    DetailPopup(const AwardEntry& award, const Detail& detail)
        : WindowPopup({.name = "detail",
                       .titlePath = "assets/image/title/title22.png",
                       .level = detail.level,
                       .dim = 0.5f,
                       .height = detail.height})
    {
        const Rect room = area();
        const Point iconAt{room.left + 20 + iconSize / 2, headHeight / 2 - 4};
        newImage(content, "assets/image/awards/halo.png", iconAt.x, iconAt.y);
        createIcon(content, award, iconAt.x, iconAt.y);
        // The name's ribbon starts 24 right of the icon and takes the width that remains up to 10
        // short of the room's right edge, so it follows the popup's width.
        const float nameLeft = iconAt.x + iconSize / 2 + 24;
        createPlate({.parent = content,
                     .name = "name",
                     .text = detail.name,
                     .kind = PlateKind::ribbon,
                     .size = 24,
                     .width = room.right - 10 - nameLeft,
                     .height = 56,
                     .x = nameLeft,
                     .y = iconAt.y,
                     .anchor = anchor::left});
        addDescription({room.left, headHeight, room.right, room.bottom}, detail);
    }

private:
    // The plate fills the whole room; the page is set 6 in from it on each side, so that scrolled
    // text stays off the plate's edge.
    void addDescription(Rect room, const Detail& detail)
    {
        createPlate({.parent = content,
                     .kind = PlateKind::well,
                     .width = room.width(),
                     .height = room.height(),
                     .y = room.center().y});
        const auto page = newScrollView(content, {.area = room.inset(6), .padding = {textMargin, 14, textMargin, 14}});
        // Heading and body are one text with a line break between, so they wrap and are measured
        // as one block. The body has no colour of its own and takes descriptionColor. The width
        // leaves out both side margins, 44 in all, to match the page's padding.
        const auto paragraph = [&](std::string heading, const std::string& text) {
            return ui::newText({.parent = page->content(),
                                .texts = {{std::move(heading) + "\n", gColor::golden}, {text}},
                                .size = 24,
                                .color = descriptionColor,
                                .lineGap = 4,
                                .width = page->viewSize().width - 2 * textMargin,
                                .anchor = anchor::topLeft});
        };
        const auto effect = paragraph("Эффект", detail.effect);
        // The second paragraph is placed against the first one's measured bottom, 18 below, so
        // `effect` has to be laid out before it. Without an approach its heading is left out too.
        if (!detail.approach.empty())
            layout::bottom(paragraph("Способы получения", detail.approach), effect, 18);
    }
};

} // namespace

Handle<Popup> createAwardDetail(const AwardEntry& award)
{
    // The words are found before any window is made, so an award with nothing to tell costs no
    // popup and gives back an empty handle.
    const Detail detail = detailOf(award);
    if (detail.name.empty())
        return {};
    return openPopup<DetailPopup>(award, detail);
}

} // namespace gUI
