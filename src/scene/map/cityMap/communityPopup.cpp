/*
 * Cuts the route data's community links down to those that can be drawn, and lists them in a
 * window with a row for each link. The button of a row opens the link's address on the device. The
 * settings window calls the same filter to decide whether to offer this window, so its button and
 * the list agree.
 */
#include "scene/map/cityMap/communityPopup.hpp"

#include "data/runtimeData.hpp"
#include "engine/display/image.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/resources.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "gamelib/widgets/commonBox.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"

namespace cityMap {
namespace {

constexpr int level = 6;
constexpr float rowHeight = 156;
constexpr int mostRowsInView = 4;

std::string iconPath(const CommunityLink& link)
{
    return "assets/image/button/russiaBtn/mapbtn/" + link.picture + ".png";
}

void fillRow(Handle<Group> row, const CommunityLink& link)
{
    row->setName(link.picture);
    // The plate is 142 high in a row of 156, which leaves a gap of 14 between neighbours.
    gUI::createPlate({.parent = row, .width = 610, .height = rowHeight - 14});
    newImage(row, iconPath(link), -215)->shrinkToFit({110, 110});
    // A link without a label shows its picture name instead. The address is copied into the
    // handler, which runs long after this call has returned.
    const auto button = gUI::createCommonButton({.parent = row,
                                                 .name = "open",
                                                 .text = link.label.empty() ? link.picture : link.label,
                                                 .btnType = gUI::Btn::jade,
                                                 .size = 26,
                                                 .width = 380,
                                                 .x = 80,
                                                 .onRelease = [url = link.url] { device().openUrl(url); }});
    if (link.label.empty())
        button->label->markFileNameShown(link.picture);
}

} // namespace

std::vector<CommunityLink> shownCommunityLinks()
{
    std::vector<CommunityLink> links = runtimeData().other().urlCommunity;
    // The name is checked first, and the path is built only from a name that passes, so nothing
    // but a plain file name is looked up.
    std::erase_if(links, [](const CommunityLink& link) {
        return !filelib::isPlainFileName(link.picture) || !resources().exists(iconPath(link));
    });
    return links;
}

CommunityPopup::CommunityPopup()
    : WindowPopup({.name = "communityWindow",
                   .text = "Сообщество",
                   .skin = gUI::BoxSkin::contest,
                   .level = level,
                   .width = 680})
{
    const std::vector<CommunityLink> links = shownCommunityLinks();
    const int count = static_cast<int>(links.size());
    // The height follows the number of links between one row and four: none gives 180, two give
    // 336, and nine give 648, as four do.
    box->setHeight(rowHeight * static_cast<float>(std::clamp(count, 1, mostRowsInView)) + 24);
    gUI::createRowView({.parent = content,
                        .area = area(),
                        .rowNum = count,
                        .rowHeight = rowHeight,
                        .createItemFunc = [links](Handle<Group> row, int index) {
                            // The handler owns a copy of the links, since the local list is gone
                            // once the constructor ends.
                            fillRow(row, links[static_cast<std::size_t>(index)]);
                        }});
}

} // namespace cityMap
