/*
 * Shows who can be met in one building. The residents are first resolved into a flat list, wives
 * through the server's table and townspeople from the building's own row. That list decides
 * between a toast and a window, sets the window's height and then feeds its rows.
 */
#include "scene/map/outings/placePopup.hpp"

#include "data/serverData.hpp"
#include "engine/display/image.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/familyFigure.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "rules/tables/rows/wifeRow.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"

namespace outings {
namespace {

constexpr float rowHeight = 360;
constexpr float tallestWindow = 1000;
constexpr Size figureRoom{230, 320};
constexpr float figureX = -195;
constexpr float textLeft = -60;
constexpr float textWidth = 355;

// `person` matters for townspeople only, whose picture it selects. It stays 0 for a wife, whose
// figure is found by her id.
struct Listed {
    Resident resident;
    int person = 0;
};

std::vector<Listed> listResidents(const PlaceRow& place)
{
    const auto wives = serverData().table<WifeRow>();
    std::vector<Listed> listed;
    for (int index = 0; const Resident& resident : place.residents) {
        // Counted before anyone is left out, so that a wife unknown to the server still uses up
        // her number. In building 3 the second resident is 3 * 10 + 1 + 1 = 32, whoever the first
        // one is.
        const int person = place.personAt(index++);
        // A wife missing from the server's table is skipped without a word; one who is found takes
        // her texts from there.
        if (resident.wifeID == 0)
            listed.push_back({resident, person});
        else if (const WifeRow* wife = wives.find(resident.wifeID))
            listed.push_back(
                {{wife->wifeID, wife->name, wife->sIdentity, wife->info, "Как встретить: " + wife->unLock}});
    }
    return listed;
}

void fillRow(Handle<Group> row, const Listed& listed, float width)
{
    const Resident& resident = listed.resident;
    const auto card = gUI::createPlate({.parent = row, .width = width, .height = rowHeight - 12});
    newImage(card, artPath("niche"), figureX, 0);
    const auto figure = resident.wifeID == 0
                            ? newImage(card, personPicture(listed.person))
                            : figures::wife::createFullBody(card, figures::wife::Look::own(resident.wifeID));
    figure->shrinkToFit(figureRoom);
    figure->setX(figureX);

    const auto addText = [&](const std::string& text, float size, Color color) {
        return ui::newText(
            {.parent = card, .text = text, .size = size, .color = color, .width = textWidth, .anchor = anchor::left});
    };
    layout::column({addText(resident.name, 30, gColor::golden), addText(resident.identity, 22, gColor::muted),
                    addText(resident.intro, 22, gColor::lightWhite), addText(resident.event, 21, gColor::green)},
                   {.gap = 16, .x = textLeft, .anchor = anchor::left});
}

} // namespace

void introducePlace(Handle<Group> parent, const PlaceRow& place)
{
    const std::vector<Listed> listed = listResidents(place);
    if (listed.empty()) {
        gUI::toast("Прошу подождать");
        return;
    }
    const auto count = static_cast<int>(listed.size());
    // Two residents give 2 * 360 + 20 = 740. Three would need 1100, so from there on the height
    // stays at 1000.
    const auto window = parent->add<WindowPopup>(
        WindowOptions{.name = "place",
                      .text = place.title,
                      .width = 690,
                      .height = std::min(tallestWindow, static_cast<float>(count) * rowHeight + 20)});
    const Rect area = window->area();
    // The row function captures the list and the area by value, because it may be called after
    // this function has returned.
    gUI::createRowView(
        {.parent = window->content,
         .area = area,
         .rowNum = count,
         .rowHeight = rowHeight,
         .createItemFunc = [=](Handle<Group> row, int index) { fillRow(row, listed[index], area.width()); }});
}

} // namespace outings
