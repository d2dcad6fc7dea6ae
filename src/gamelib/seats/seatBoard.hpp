// The seats of a screen, two to a row on a ground that grows with them, with their counter and the way to buy more.
#pragma once

#include "engine/lists/scrollView.hpp"
#include "gamelib/seats/seatTile.hpp"

namespace gUI {
class ValueLine;
}

namespace seats {

struct BoardOptions {
    /// The folder with "scene.jpg" for the top, "ground.jpg" for the rows, and "spare.png" for a cell without a seat.
    std::string_view art;
    /// How many rows one "ground.jpg" holds.
    int rowsPerStrip = 2;
    bool isWindy = false;
    /// On the stage.
    float bottom = 0;
    std::string counterCaption;
    /// What follows the price in the question before a purchase.
    std::string buyQuestion;
    std::function<Handle<SeatTile>(Handle<Group> parent, int seatID)> createTile;
};

/// It stands at the stage's origin, and holds "counter" and "addSeat".
class SeatBoard : public Group {
public:
    SeatBoard(SeatsViewModel& model, BoardOptions options);

    /// Builds the ground and every tile anew.
    void rebuild();
    void refreshCounter();
    /// Empty for a seat that has not been drawn.
    Handle<SeatTile> tile(int seatID) const;

    /// After the counter has been redrawn, which follows every change of the seats.
    Callback<> onCounted;

private:
    void addCounter();
    void offerSeat();

    SeatsViewModel& model;
    BoardOptions options;
    Handle<ScrollView> scroll;
    std::vector<Handle<SeatTile>> tiles;
    Handle<gUI::ValueLine> counter;
    Handle<Group> buyButton;
};

/// The path of a picture in a screen's folder.
std::string artPath(std::string_view art, std::string_view file);
/// The top and the ground of the board in that folder, which its first frame draws whatever the seats.
std::vector<std::string> boardPictures(std::string_view art);

/// Asks whether so much gold is to be spent; the price stands between the two texts.
void confirmGold(Amount price, std::string before, std::string after, Callback<> onConfirm);

} // namespace seats
