// One level of the capital's map: a window of rows of buildings that grows as the player scrolls and is rebuilt past
// a threshold, with its row numbers, level picker, zoom, countdowns and, on the overview, the notice strip; and the
// controls laid over it.
#pragma once

#include "ui/maskLayer.hpp"

#include "engine/display/image.hpp"
#include "engine/lists/scrollView.hpp"
#include "scene/home/capital/battlefieldView.hpp"

namespace capital {

enum class Direction { up = 0, down = 1 };
/// A block built with `restart` begins the window; one built with `extend` is appended to it.
enum class Mode { extend = 0, restart = 1 };

class CapitalLevel : public Group {
public:
    CapitalLevel(BattlefieldView& view, LevelOptions options);

    /// Empties the map and builds it anew from `firstRow`.
    void createView(int firstRow, Direction direction, Mode mode, int pickedLevel = 0);
    /// One zoom step: the content at the viewport's middle stays in place.
    void zoomMap(float newScale);
    /// The top bar's enthusiasm and residence, drawn again from the model.
    void refreshTop();
    /// Redraws a building's plate from its cell.
    void redrawBuilding(GridCell cell);

    const Kind kind;
    float scale() const { return currentScale; }

private:
    struct BuildingView {
        Handle<Group> group;
        Handle<Image> image;
        Handle<Group> plate;
    };

    BattlefieldViewModel& model() const { return view.model(); }
    const Grid& grid() const { return model().grid(kind); }
    float viewportHeight() const;

    // The window.
    void buildRows(int start, Direction direction, Mode mode);
    Handle<Group> createRow(int row);
    void addBuilding(Handle<Group> rowGroup, int row, int column, int count);
    void drawPlate(BuildingView& building, GridCell cell);
    void tapBuilding(GridCell cell);
    void onMapScroll(Point position);
    void loadNear(Point position);
    void loadAbove();
    void loadBelow();
    void placeJumpTarget(const LevelOptions& options);
    void resizeContent();
    /// Makes `from` the window's first row, dropping the rows above it and keeping those below as they are built.
    void dropRowsAbove(int from);
    void cullRows();
    /// On the stage, the row without buildings that is wholly in view nearest to `y`, if one is.
    std::optional<Rect> decorRowNear(float y) const;
    /// Keeps `rider`, which is `height` high, on such a row, where it hides no holder's name, and no higher than it.
    void rideDecorRows(Handle<DisplayObject> rider, float height);
    /// Where the map's viewport ends: what stands at its foot stands below it.
    float mapBottom() const;

    // The layer over the map.
    void createLevelTop();
    void addClouds();
    void addZoomButtons();
    void createLevelPicker(int jumpLevel);
    void pickLevel(int level);
    void openPicker();
    void closePicker();
    void slidePicker(float step);
    void rebuildNoticeStrip();
    void startTicker();
    void offerEnthusiasm();

    BattlefieldView& view;
    float currentScale = 0.5f;
    float rememberedX = 0;
    int actualIndex = 0;
    int jumpColumn = 1;

    Handle<ScrollView> map;
    Handle<Group> numbers;
    int firstRow = 1;
    int blockFirst = 1;
    int lastBuilt = 0;
    bool beginsAtTop = false;
    bool isPending = false;
    bool isRebuilding = false;
    /// By row and column: each point's countdown, run by one timer.
    std::map<std::pair<int, int>, Callback<>> countdowns;
    std::map<std::pair<int, int>, BuildingView> buildings;
    std::map<int, Handle<Group>> rows;
    /// By row: the number beside it; decor rows have none.
    std::map<int, Handle<DisplayObject>> rowNumbers;

    Handle<Group> topValues;
    Handle<Group> holdingsButton;
    Handle<Group> pickerCaption;
    Handle<Group> pickerList;
    Handle<ui::MaskLayer> pickerMask;
    Timer pickerSlider;
    bool isPickerClosing = false;
    Handle<Group> noticeStrip;
    Handle<DisplayObject> zoomIn, zoomOut;
};

} // namespace capital
