// The tribunal's ranking of the server's players by points, with the player's own place.
#include "gamelib/widgets/labels.hpp"
#include "scene/map/tribunal/yamenView.hpp"

#include "engine/display/image.hpp"
#include "gamelib/dialogs/windowPopup.hpp"
#include "gamelib/figures/playerFigure.hpp"
#include "gamelib/widgets/plates.hpp"
#include "gamelib/widgets/rowView.hpp"
#include "model/player.hpp"
#include "model/userModel.hpp"
#include "ui/text.hpp"
#include "util/numlib.hpp"

namespace tribunal {
namespace {

constexpr float rowHeight = 70;
// Column positions shared by the heads and the rows, so moving one here keeps both in line.
constexpr float placeX = -250, nameX = -110, rankX = 90, scoreX = 240;
/// An office name fills the room between the names and the scores.
constexpr float officeWidth = 190;
// Must not exceed the number of placeColors, which addRow indexes by place - 1; each of these
// places also needs a medal picture.
constexpr int medals = 3;
constexpr Color placeColors[] = {gColor::red, gColor::deepYellow, gColor::deepGreen};

// Filled once, in the constructor, from the ranking as it stands then; a later answer does not
// change an open window.
class RankPopup : public WindowPopup {
public:
    explicit RankPopup(const duelFlow::TribunalRanking& ranking)
        : WindowPopup(
              {.name = "tribunalRanking", .text = "Рейтинг трибунала", .dim = 0.7f, .width = 680, .height = 1000})
    {
        gUI::holdBack(this);
        const auto head = [&](std::string text, float x) {
            ui::newStrokeText({.parent = content,
                               .text = std::move(text),
                               .size = 22,
                               .color = gColor::yellow,
                               .fitWidth = 150,
                               .x = x,
                               .y = 30});
        };
        head("Рейтинг", placeX);
        head("Игрок", nameX);
        head("Ранг", rankX);
        head("Баллы трибунала", scoreX);
        // Copied here and again into both callbacks, because the row view may call them after the
        // constructor has returned and the reference to the ranking is no longer theirs to use.
        // The place is not read from a row but follows from its position: index 0 is place 1.
        const auto rows = ranking.playerRank;
        // The list begins 60 below the top, under the heads, and ends at 60 + height - 160, that
        // is 100 above the bottom, which leaves room for the player's own line at 50. An empty
        // ranking shows the text instead of rows.
        gUI::createRowView(
            {.parent = content,
             .name = "ranks",
             .text = "Данных пока нет",
             .area = Rect::at({area().left, 60}, {area().width(), area().height() - 160}),
             .rowNum = static_cast<int>(rows.size()),
             .rowHeight = rowHeight,
             .isTableView = true,
             .createItemFunc = [rows](Handle<Group> row, int index) { addRow(row, rows[index], index + 1); },
             .picturesOf = [rows](int index) { return rowPictures(rows[index], index + 1); }});
        gUI::createFigureRow({.parent = content,
                              .name = "own",
                              .figures = {{{"Игрок: "}, {userModel().nickName, gColor::orange}},
                                          {{"Рейтинг: " + numlib::grouped(ranking.ownPlace)}},
                                          {{"Баллы трибунала: " + numlib::grouped(ranking.ownScore)}}},
                              .size = 22,
                              .width = 620,
                              .y = area().height() - 50});
    }

private:
    // Used both for listing a row's pictures and for drawing them, so the two cannot name
    // different files.
    static std::string medalPath(int place) { return duelFlow::duelArt(fmt::format("medal{}.png", place)); }

    // Has to name the pictures that addRow will draw for the same row and place: the honor's, and
    // a medal for the first three. A picture added to one belongs in the other too.
    static std::vector<std::string> rowPictures(const duelFlow::TribunalRankRow& rank, int place)
    {
        auto files = figures::honorImgPictures(rank.honorID);
        if (place <= medals)
            files.push_back(medalPath(place));
        return files;
    }

    static void addRow(Handle<Group> row, const duelFlow::TribunalRankRow& rank, int place)
    {
        // At 64 high in a row of 70, the plate leaves a gap of 6 between neighbours.
        gUI::createPlate({.parent = row, .kind = gUI::PlateKind::row, .width = 630, .height = rowHeight - 6});
        if (place <= medals)
            newImage(row, medalPath(place), placeX, 0);
        else
            ui::newStrokeText({.parent = row,
                               .text = numlib::grouped(place),
                               .size = 24,
                               .color = gColor::yellow,
                               .strokeColor = gColor::black,
                               .x = placeX});
        // The check keeps the index in range: place 1 reads entry 0, red, and place 3 reads entry
        // 2. From place 4 on there is no color, and name and score fall back to light white.
        const std::optional<Color> color = place <= medals ? std::optional(placeColors[place - 1]) : std::nullopt;
        ui::newStrokeText({.parent = row,
                           .text = rank.nickName,
                           .size = 22,
                           .color = color.value_or(gColor::lightWhite),
                           .fitWidth = 180,
                           .x = nameX});
        // An honor that yields a picture takes the rank column; otherwise the office name stands
        // there. That name takes the place's color only when the player has no honor at all, so an
        // honor without a picture leaves it light white even in the first three places.
        if (const auto title = figures::createHonorImg(row, rank.honorID)) {
            title->setPosition(rankX, 0);
            title->setScale(0.9f);
        } else {
            ui::newStrokeText({.parent = row,
                               .text = player::getOfficeName(rank.officeLV),
                               .size = 20,
                               .color = rank.honorID == 0 ? color.value_or(gColor::lightWhite) : gColor::lightWhite,
                               .fitWidth = officeWidth,
                               .x = rankX});
        }
        ui::newStrokeText({.parent = row,
                           .text = numlib::grouped(rank.score),
                           .size = 22,
                           .color = color.value_or(gColor::lightWhite),
                           .x = scoreX});
    }
};

} // namespace

void tribunalRankPopup(YamenView& view)
{
    // The popup is added only in the callback, as its constructor reads the ranking at once;
    // opened earlier, it would show whatever the flow held before the answer.
    view.flow().reqRank(view.whileShown([&view] { view.add<RankPopup>(view.flow().ranking()); }));
}

} // namespace tribunal
