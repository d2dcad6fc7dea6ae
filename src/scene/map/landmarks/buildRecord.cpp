/*
 * Builds the building record popup in one pass, all inside the constructor: a header with the
 * builder's name, the award for finishing if there is one, a ranked table, and the player's own
 * figures at the bottom. The blocks hang from the top and bottom edges of the popup's area, and
 * the table takes the height left between them. Everything is read from the view model, so its
 * ranking, landmark row and own place must be filled in before the popup is constructed.
 */
#include "scene/map/landmarks/buildRecord.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/ranking/rankList.hpp"
#include "gamelib/widgets/labels.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/names.hpp"
#include "model/userModel.hpp"
#include "rules/landmarkRules.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"
#include "util/russian.hpp"

#include <fmt/format.h>

namespace landmarks {
namespace {

constexpr float recordWidth = 680, recordHeight = 1000;
constexpr float rowHeight = 70;
// Horizontal centres shared by the headings and the row cells, so that changing one value moves a
// heading together with the figures below it.
constexpr std::array columns{-240.f, -80.f, 90.f, 230.f};
// One colour for each badged place; `at` in the row callback throws if `badgedPlaces` grows past
// this list.
constexpr std::array placeColors{gColor::red, gColor::deepYellow, gColor::deepGreen};
constexpr int badgedPlaces = 3;

} // namespace

BuildRecord::BuildRecord(const FamousBulidViewModel& model)
    : WindowPopup({.name = "buildRecord",
                   .titlePath = "assets/image/famousBulid/recordTitle.png",
                   .width = recordWidth,
                   .height = recordHeight})
{
    const FamousBuildRow& row = model.myInit;
    const Rect room = area();
    float top = room.top + 30;
    // Without an award line the header moves down 25 to fill part of the gap; the table's headings
    // stay at a fixed offset either way.
    if (row.finallyAward.empty())
        top += 25;
    ui::newText(
        {.parent = content,
         .name = "header",
         .text = fmt::format("Построено: {}. Строительство завершено игроком {}", row.famousBuildName, model.kill),
         .size = 22,
         .fitWidth = room.width() - 20,
         .y = top});
    if (!row.finallyAward.empty())
        ui::newText({.parent = content,
                     .name = "finalAward",
                     .texts = {{"Награда: "}, {gFunc::getAwardToStr(row.finallyAward, " ×"), gColor::green}},
                     .size = 22,
                     .fitWidth = room.width() - 20,
                     .y = top + 40});
    const std::string attribute(landmarkRules::indexChangePrope(row.famousBuildPrope));
    // Each element is a `std::string` because the array's type is deduced and needs one common
    // type.
    const std::array heads{std::string("Рейтинг"), std::string("Игрок"), attribute, std::string("Почёт")};
    const float headsY = room.top + 120;
    for (std::size_t index = 0; index < heads.size(); ++index)
        ui::newText({.parent = content,
                     .text = heads[index],
                     .size = 20,
                     .color = gColor::muted,
                     .fitWidth = 150,
                     .x = columns[index],
                     .y = headsY});
    // The row callback captures its own copy of the ranking, so rows drawn after this constructor
    // ends don't depend on the model's list staying unchanged.
    const std::vector<ContributionRow> rows = model.ranking;
    gUI::createRowView(
        {.parent = content,
         .area = {room.left, headsY + 30, room.right, room.bottom - 90},
         .rowNum = static_cast<int>(rows.size()),
         .rowHeight = rowHeight,
         .isTableView = true,
         .createItemFunc =
             [rows](Handle<Group> line, int index) {
                 const ContributionRow& entry = rows.at(static_cast<std::size_t>(index));
                 gUI::createPlate({.parent = line, .kind = gUI::PlateKind::row, .width = 620, .height = 60});
                 // `index` counts from 0 and places from 1: indexes 0 to 2 get the three place
                 // colours, while index 3 is place 4, drawn in light white.
                 const bool isBadged = index < badgedPlaces;
                 const Color color = isBadged ? placeColors.at(static_cast<std::size_t>(index)) : gColor::lightWhite;
                 const auto badge = newImage(line, gUI::rankMedalPicture(index + 1), columns[0], 0);
                 badge->shrinkToFit({54, 54});
                 // From place 4 on, the number is added at the badge's own position, after the
                 // badge.
                 if (!isBadged)
                     ui::newText({.parent = line, .text = numlib::grouped(index + 1), .x = columns[0]});
                 ui::newText(
                     {.parent = line, .text = entry.nickName, .color = color, .fitWidth = 170, .x = columns[1]});
                 ui::newText({.parent = line, .text = numlib::Y(entry.total), .color = color, .x = columns[2]});
                 ui::newText({.parent = line, .text = numlib::Y(entry.exp), .color = color, .x = columns[3]});
             },
         .picturesOf = [](int index) { return std::vector{gUI::rankMedalPicture(index + 1)}; }});
    const OwnPlace& own = model.ownPlace;
    // Rank 0 means the player has no place, so both figures read "нет" instead of a number.
    const auto value = [&](auto number) { return own.rank == 0 ? std::string("нет") : numlib::Y(number); };
    gUI::createFigureRow({.parent = content,
                          .name = "own",
                          .figures = {{{"Игрок: "}, {userModel().nickName}},
                                      {{"Рейтинг: "}, {russian::placeOrUnranked(own.rank)}},
                                      {{std::string(attribute) + ": "}, {value(own.hurt)}},
                                      {{"Почёт: "}, {value(own.zhji)}}},
                          .size = 20,
                          .width = room.width() - 20,
                          .y = room.bottom - 45});
}

} // namespace landmarks
