// The tomb as its players dig it: the entrance, then one row of six plots for every floor, in one list whose rows
// exist only while they are seen; the chances, the rank board under the list, and the floor chooser. A player
// without the pass sees a notice in its place.
#pragma once

#include "gamelib/eventPanels/chances.hpp"
#include "gamelib/eventPanels/rankBoard.hpp"
#include "gamelib/navigation/popup.hpp"
#include "gamelib/tomb/tombModel.hpp"

class Skeleton;
class TableView;

namespace tomb {

/// Back levels of the entry screen and of the grid.
constexpr int entryLevel = 4;
constexpr int gridLevel = 7;
constexpr int floorPickerLevel = 12;

/// The vault under the earth, behind the entry screen; the grid and the collapse show it darker.
inline constexpr std::string_view vaultPicture = "assets/tomb/entryBg.jpg";

/// Row 0 is the entrance, row n the floor n.
constexpr float entranceHeight = 690;
constexpr float floorHeight = 120;
constexpr float plotPitch = 105;
constexpr float listHeight = 1030;

/// The row of the list that brings a chosen floor to the top: the floor above it, or the entrance for the first.
int rowOfFloor(int floor);

struct DigGridOptions {
    TombModel& model;
    /// Once the grid has gone, however it was closed.
    Callback<> onClosed;
    /// The day's hours ended while it was open, and its dialog was confirmed.
    Callback<> onEnded;
};

/// "digGrid", with the list "floors" of rows "floor<n>" and their plots "plot<x>"; "skip", "chances", "rankBoard".
class DigGrid : public Popup {
public:
    explicit DigGrid(DigGridOptions options);

    void dismiss() override;
    /// Builds the list around a floor and brings it to the top.
    void goToFloor(int floor);

private:
    float listBottom() const;
    void buildList();
    void buildNotice();
    void fillRow(Handle<Group> row, int index);
    void addPlot(Handle<Group> row, int x, int y);
    /// The files that `fillRow` shows in that row.
    std::vector<std::string> rowPictures(int index);
    void tapPlot(int x, int y);
    void digAt(int x, int y);
    void openCell(const TombCell& cell);
    void redrawFloor(int y);
    void refreshRankData();
    void openFloorPicker();
    void tick();
    /// Tells once that the event is over, and closes the floors when the player has read it.
    void end();
    void shake(Handle<DisplayObject> plot);

    DigGridOptions options;
    TombModel& model;
    Handle<Group> page;
    Handle<TableView> list;
    Handle<DisplayObject> skip;
    Handle<eventPanels::ChanceCounter> chances;
    Handle<eventPanels::RankBoard> board;
    Handle<Text> noticeCountdown;
    bool hasEnded = false;
};

/// The pictures that the grid's first frame may show, for the entry screen to prepare while it stands: for a player the
/// plots of every kind, for another the notice.
std::vector<std::string> gridPictures(const TombVariant& variant, bool isPlayer);

/// The tomb's surface, its picture with its bats and horse, from the parent's origin down; gives the horse.
Handle<Skeleton> createEntrance(Handle<Group> parent);

/// The tomb falls in on the first visit of a participant, then fades; `onComplete` once it has gone.
Handle<Group> createCollapse(Handle<Group> parent, Callback<> onComplete);

} // namespace tomb
