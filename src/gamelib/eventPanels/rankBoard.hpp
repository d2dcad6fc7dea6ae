// The strip under an event's grid or hub with its two rankings, a tab each, and the player's own line: redrawn after
// every dig, blow or search. With one tab it is the small score view of a hunt.
#pragma once

#include "engine/display/group.hpp"
#include "gamelib/eventPanels/panelModel.hpp"
#include "util/russian.hpp"

namespace eventPanels {

/// One line of a board.
struct BoardLine {
    std::string name;
    /// A server's label, or empty.
    std::string server;
    Amount score = 0;
    bool isOwn = false;
    /// The line's player, or its server alone in a ranking of servers.
    PlayerKey player;
};

/// The colour of a full ranking's line. On one server the first three places in red, deep yellow and green; across
/// servers, given the server that the event knows as the player's, its lines in blue and the others in a red that reads
/// on the dark rows.
Color lineColor(std::optional<int> ownServer, int place, const BoardLine& line);

struct BoardRanking {
    /// In place order.
    std::vector<BoardLine> lines;
    /// The player's own place, or a text such as `russian::unranked`; and score.
    std::string ownPlace;
    Amount ownScore = 0;
    /// The player's own name, or his alliance's or server's, as the ranking names it; empty for none.
    std::string ownName;
};

struct BoardTab {
    std::string caption;
    /// Before the own score, as "Всего получено баллов".
    /// Before a colon and the score: "Всего получено баллов".
    std::string scoreText;
    /// The event's request for this ranking: the first completion runs only on success, the second after a fault of
    /// the line once the player has confirmed it, for the board to ask again.
    Callback<Callback<const BoardRanking&>, Callback<>> reqRanking;
};

struct RankBoardOptions {
    Handle<Group> parent;
    Rect area;
    std::vector<BoardTab> tabs;
    /// The tab shown first, from 1; kept by the event and told of every change.
    int selected = 1;
    Callback<int> onSelect;
    /// Shown, without the own line, in place of an empty ranking; none: the own line, under a notice that no one has
    /// points yet.
    std::string emptyText;
};

/// What a board shows of its own whatever its lines, for a screen to prepare before it opens.
std::vector<std::string> rankBoardPictures();

/// "rankBoard", with tabs "boardTab1", "boardTab2" and the lines "boardLine1" on.
class RankBoard : public Group {
public:
    explicit RankBoard(RankBoardOptions options);

    /// Sends the shown tab's request again and redraws on its answer.
    void refresh();
    /// Redraws from a ranking already answered, for the tab shown.
    void show(const BoardRanking& ranking);

private:
    void select(int tab);

    RankBoardOptions options;
    /// The tab whose ranking is drawn, which lags the one selected until its answer comes; none before the first.
    int drawnTab = 0;
    Handle<Group> lines;
};
Handle<RankBoard> createRankBoard(RankBoardOptions options);

} // namespace eventPanels
