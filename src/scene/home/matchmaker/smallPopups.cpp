/*
 * Fills three marriage popups from their constructors, each adding its widgets to the base's
 * content group. The first two hand the caller's callbacks on to buttons or dowry cards and then
 * fit the popup to what was added. The third lays a ranking list and a line about in-laws into the
 * popup's given area instead.
 */
#include "scene/home/matchmaker/smallPopups.hpp"

#include "engine/display/image.hpp"
#include "gamelib/playerCard/playerCard.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/buttons.hpp"
#include "scene/home/matchmaker/api.hpp"
#include "ui/layout.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace matchmaker {

ChoicePopup::ChoicePopup(Callback<> onSearch, Callback<> onPropose) : MarriagePopup("choice", "Сватать", 400, 560)
{
    // Both callbacks are moved into the buttons, so the parameters must not be used after this
    // call.
    layout::column({newImage(content, "assets/image/marriage/knot.png"),
                    gUI::createCommonButton({.parent = content,
                                             .name = "search",
                                             .text = "Найти пару",
                                             .btnType = gUI::Btn::jade,
                                             .width = 400,
                                             .onRelease = std::move(onSearch)}),
                    gUI::createCommonButton({.parent = content,
                                             .name = "propose",
                                             .text = "Предложить брак",
                                             .btnType = gUI::Btn::gold,
                                             .width = 400,
                                             .onRelease = std::move(onPropose)})},
                   {.y = 14, .anchor = anchor::top});
    // Comes last, since the fit depends on what the column has put into the content.
    fitToContent();
}

DowryPopup::DowryPopup(int identityID, Callback<const Dowry&> onChoose) : MarriagePopup("dowry", "Приданое", 300)
{
    addDowries(content, identityID, 10, std::move(onChoose));
    fitToContent();
}

RecordsPopup::RecordsPopup(const std::vector<MarryRecordRow>& records, int marriagesForInLaws)
    : MarriagePopup("records", "Летопись браков", 760)
{
    std::vector<gUI::RankLine> lines;
    // The cells follow the order of the columns below: name, then marriages. The tap copies the
    // user's ID, because the records belong to the caller and may be gone by then.
    for (const MarryRecordRow& record : records)
        lines.push_back({.cells = {record.nickName, numlib::grouped(record.marriages)},
                         .onTap = [userID = record.userID] { gUI::playerInfo(userID); }});
    Rect room = area();
    // Keeps 60 units under the list for the in-laws line, which stands 32 below the list's new
    // bottom.
    room.bottom -= 60;
    gUI::createRankList({.parent = content,
                         .text = "",
                         .area = room,
                         .columns = {{"Игрок", 3}, {"Свадеб", 2}},
                         .lines = std::move(lines)});
    ui::newText({.parent = content,
                 .text = matchmaker::inLawsWay(marriagesForInLaws),
                 .size = 20,
                 .color = gColor::muted,
                 .fitWidth = room.width() - 40,
                 .y = room.bottom + 32});
}

} // namespace matchmaker
