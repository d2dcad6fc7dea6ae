// A ranking: column heads, a scrolling list with medals, and the player's own line pinned below it.
//
//     gUI::createRankList({.parent = content, .area = area(), .columns = {{"Игрок", 3}, {"Баллы", 2}},
//                          .lines = {{.cells = {"Лю Бо", "120"}}}, .own = gUI::RankLine{.place = 7, .cells = {...}}});
#pragma once

#include "gamelib/widgets/rowView.hpp"
#include "util/russian.hpp"

namespace gUI {

/// Gold, silver or bronze for the first three places, a plain badge with the number for the rest; about 64 across.
Handle<Group> createRankMedal(Handle<Group> parent, int place, float x = 0, float y = 0);
std::string rankMedalPicture(int place);
/// The medal of a place on the podium; none for the others.
std::vector<std::string> podiumPictures(int place);
/// Between «Места» and the places' digits: the digits' pictures add their own margin to it, so it reads as one blank.
constexpr float placesGap = 4;
/// «Места 4–10» or «Место 7» in golden words and digit pictures of that kind, set one blank apart.
Handle<Group> createPlacesHeading(Handle<Group> parent, std::int64_t first, std::int64_t last, float size, int digits);
/// Of the texts of a place: one colour each for the first three.
Color rankColor(int place);

struct RankColumn {
    std::string title;
    /// The columns divide the width that the medals leave in these proportions.
    float share = 1;
    /// `anchor::left`, `center` or `right`.
    Point anchor = anchor::center;
    /// Of the cell that each line has in it, when one is read by name, such as the own score.
    std::string name;
};

/// A text, or whatever a function builds, such as a name with a title. Either is made to fit its column.
struct RankCell {
    RankCell(const char* text) : text(text) {}
    RankCell(std::string text) : text(std::move(text)) {}
    /// The function gets an empty group and the line's colour.
    template <std::invocable<Handle<Group>, Color> Build>
    RankCell(Build build, std::vector<std::string> pictures = {})
        : build(std::move(build)), pictures(std::move(pictures))
    {
    }

    std::string text;
    Callback<Handle<Group>, Color> build;
    /// The files that `build` draws, readied before a scroll brings the line in.
    std::vector<std::string> pictures;
};

struct RankLine {
    /// At 0, a line of the list takes its position, and the own line reads `unranked`.
    int place = 0;
    /// One for each column.
    std::vector<RankCell> cells;
    /// Marks the player, or the player's alliance or server, within the list.
    bool isOwn = false;
    /// Of its texts, in place of that of its place.
    std::optional<Color> color;
    Callback<> onTap;
};

struct RankListOptions {
    Handle<Group> parent;
    std::string name = "ranking";
    /// Shown while there are no lines.
    std::string text = "Данных пока нет";
    /// In the parent, for heads, list and own line together.
    Rect area;
    /// The head of the medals' column. Without any heads, there is no row for them.
    std::string placeTitle = "Рейтинг";
    /// Those after the medals.
    std::vector<RankColumn> columns;
    std::vector<RankLine> lines;
    std::optional<RankLine> own;
    /// The own line then shows only while the list's own line is out of sight.
    bool hidesOwnInView = false;
    std::string unranked{russian::unranked};
    /// Otherwise a place is written out: "1.".
    bool hasMedals = true;
    /// A list in another order than by place (guests as they came) sets no gold, silver and bronze rows.
    bool isByPlace = true;
    float rowHeight = 76;
    float size = 22;
};

/// Its lines are named "rank1", "rank2" and so on by position, and "own". Only those in view exist.
class RankList : public Group {
public:
    explicit RankList(RankListOptions options);

    /// Shows another ranking under the same heads, from its top.
    void setLines(std::vector<RankLine> lines, std::optional<RankLine> own = {});

    Handle<RowView> list;

private:
    void addHeads();
    void fillLine(Handle<Group> row, const RankLine& line, int place) const;
    /// The name of the band under the line, a file of the rankings' folder.
    std::string bandOf(const RankLine& line, int place) const;
    std::vector<std::string> linePictures(int index) const;
    void placeCell(Handle<DisplayObject> cell, std::size_t slot) const;
    /// With `hidesOwnInView`: the own line shows while the bottom of the list's own line is off the window.
    void showOwnWhileOutOfSight();

    RankListOptions options;
    /// The room of the medal and of each cell, about the middle of a line.
    std::vector<Rect> slots;
    float listTop = 0;
    Handle<Group> ownLine;
};
Handle<RankList> createRankList(const RankListOptions& options);

} // namespace gUI
